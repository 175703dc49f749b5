#pragma once

#include <string>
#include <string_view>
#include <vector>

class ZQRequester;

enum class ZQFileOrder { AsFound = 0, Ascending = 1, Reversed = 2 };

/// Links, mail, dialogs, device queries and the host's other services. Part of ZQUtils.
/// Texts go to the host as they are: a comma or a bar inside one reads as a separator there.
class ZQHostServices {
public:
    static void openURL(std::string_view link);
    /// Opens the page of the maker's other product.
    static void openPlumwick();
    static void openPlumwick(std::string_view link);
    static void sendEMail(std::string_view to, std::string_view subject, std::string_view body,
                          std::string_view attachment);
    static void facebookUploadPhoto(std::string_view path, std::string_view text, std::string_view id);

    static void checkRatingOnStartup(std::string_view title, std::string_view message, std::string_view link,
                                     bool flag);
    static void promptForRating(std::string_view title, std::string_view message, std::string_view link, bool flag);
    static void setRateClickCallbackEnabled(bool enabled);

    static void showMessage(std::string_view text);
    static void showMessageYesNo(std::string_view text, int tag, const ZQRequester* requester);
    static void showAwardDialog(std::string_view text1, std::string_view text2);
    static void showForParentDialog(std::string_view text1, std::string_view text2);
    static void showARCamera(int tag, std::string_view text, bool flag1, bool flag2, bool flag3, bool flag4,
                             const ZQRequester* requester, bool flag5, std::string_view extra = {});

    static void talkingStartRecord(float value1, float value2, float value3, bool flag, float value4, int tag,
                                   const ZQRequester* requester);
    static void talkingStopRecord();
    static void talkingStartPlayLast(float value, int tag, const ZQRequester* requester);
    static void talkingStopPlaying(bool flag);

    static void addLocalNotification(std::string_view text, float seconds, bool flag, std::string_view extra = {});
    static void clearAllLocalNotifications();

    static void umengEvent(std::string_view name, const std::vector<std::string>& texts);
    static void umengEvent0(std::string_view name);
    static void umengEvent1(std::string_view name, std::string_view text);

    /// Appends folder + "/" + name for each file with the suffix, then orders the whole list.
    static void getFolderFiles(std::string_view folder, std::vector<std::string>& files, std::string_view suffix,
                               ZQFileOrder order);
    /// Ends with a slash.
    static std::string getTemporaryFolderPath();

    static bool backPressed();
    static bool isNetworkAvailable();
    static bool isFirstRunAfterInstall();

    /// These three ask the host until it gives an answer, and keep that.
    static std::string getDeviceType();
    static std::string getPlatformStoreName();
    static std::string getZorvatChannel();

    static float getDeviceOSVersion() { return 0.f; }
    static bool isSmallScreen();
    static bool isIPhone5();
    static bool isLowPerformanceDevice();
    static bool isIosLowPerformanceDevice();
};
