#pragma once

#include <string>
#include <string_view>

/// The numbered actions of the bridge. Hosts rely on the numbers and on the forms of the argument texts.
enum class HostAction : int {
    OpenLink = 1,
    SendMail = 2, ///< recipient|subject|body|attachment; the last two may be left out
    AskYesNo = 3,
    AlbumFolder = 5, ///< Takes the album's name; answers its folder, without a closing slash.
    ShowMessage = 7,
    SharePhoto = 8, ///< identifier|path|text
    ShowBanner = 12,
    HideBanner = 13,
    SplashFinished = 14,
    Exit = 16, ///< A request, and the callback with which the host grants it.
    AddToAlbum = 17,
    Version = 18,
    ShowMoreGamesButton = 19,
    HideMoreGamesButton = 20,
    UpdateMoreGamesData = 21,
    CheckRating = 22,
    PromptForRating = 23, ///< title,message,link,flag
    SetMoreGamesFolder = 24,
    ShowMoreGamesDialog = 25,
    ListFolder = 28, ///< Takes folder|suffix; answers the names, each ended by a bar.
    ShowAwardDialog = 29,
    ShowCamera = 30,
    ShowInterstitial = 31,
    BackPressed = 32,
    DeviceType = 33,
    AlbumSaved = 34,
    IsBannerVisible = 36,
    TemporaryFolder = 40, ///< Answers a folder with a closing slash.
    PrepareFullScreenAd = 41,
    ShowFullScreenAd = 42,
    AnalyticsEvent = 43,
    StartRecording = 45,
    StopRecording = 46,
    PlayRecording = 47,
    StopPlayingRecording = 48,
    ClearLocalNotifications = 49,
    AddLocalNotification = 50,
    PauseSound = 54,       ///< A callback.
    ResumeSound = 55,      ///< A callback.
    PostNotification = 56, ///< A callback: name,payload
    IsBannerOnScreen = 57,
    ShowParentsDialog = 63, ///< text|text
    IsNetworkAvailable = 64,
    RestoreSound = 76, ///< A callback.
    StoreName = 78,
    IsMoreGamesEnabled = 79,
    EnableMoreGamesCallback = 83,
    EnableRatingCallback = 86,
    EnableInterstitialParentControl = 97,
    BannerSize = 102,
    Channel = 126,
    SetNativeVersion = 136,
    UseReplacementInterstitial = 143,
};

/// What the game asks of the program that runs it. It is called on the main thread, and calls back on that thread
/// through `ZQUtils::receiveCallback`. Texts are UTF-8.
class Host {
public:
    virtual ~Host() = default;

    virtual void perform(HostAction action, std::string_view argument) = 0;

    /// The host may answer later, with a callback that carries `tag`.
    virtual void performWithCallback(HostAction action, int tag, std::string_view argument) = 0;

    /// Empty when the host has no answer.
    virtual std::string answer(HostAction action, std::string_view argument) = 0;
};
