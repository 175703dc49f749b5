#include "utils/ZQHostServices.h"

#include "engine/memory/Shared.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "utils/Product.h"
#include "utils/ZQBridge.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

using namespace engine;

namespace {

/// Folders below this one are the application's own files on a phone; the host lists all others.
constexpr std::string_view kPrivateFolders = "/data/data/";

struct DeviceFacts {
    std::map<HostAction, std::string> answers;
    std::optional<bool> isIPhone5;
    std::optional<bool> isSlow;
    std::optional<bool> isSlowIos;
};

template <class... Args>
void send(HostAction action, fmt::format_string<Args...> form, Args&&... args)
{
    ZQBridge::callaction_void(action, fmt::format(form, std::forward<Args>(args)...));
}

std::string keptAnswer(HostAction action)
{
    std::string& answer = shared<DeviceFacts>().answers[action];
    if (answer.empty())
        answer = ZQBridge::callaction_retstr(action);
    return answer;
}

/// Judges the device type once, and keeps the verdict.
bool keptVerdict(std::optional<bool>& verdict, bool (*judge)(std::string_view deviceType))
{
    if (!verdict)
        verdict = judge(ZQHostServices::getDeviceType());
    return *verdict;
}

std::vector<std::string> namesFromHost(std::string_view folder, std::string_view suffix)
{
    const std::string answer =
        ZQBridge::callaction_retstr(HostAction::ListFolder, fmt::format("{}|{}", folder, suffix));
    std::vector<std::string> names;
    for (std::size_t start = 0, bar = 0; (bar = answer.find('|', start)) != std::string::npos; start = bar + 1)
        names.push_back(answer.substr(start, bar - start));
    return names;
}

std::vector<std::string> namesOnDisk(std::string_view folder, std::string_view suffix)
{
    std::vector<std::string> names = files::list(folder);
    std::erase_if(names,
                  [suffix](const std::string& name) { return name.starts_with('.') || !name.ends_with(suffix); });
    return names;
}

} // namespace

void ZQHostServices::openURL(std::string_view link)
{
    ZQBridge::callaction_void(HostAction::OpenLink, link);
}

void ZQHostServices::openPlumwick()
{
    openURL(product::kOtherProductLink);
}

void ZQHostServices::openPlumwick(std::string_view link)
{
    openURL(link);
}

void ZQHostServices::sendEMail(std::string_view to, std::string_view subject, std::string_view body,
                               std::string_view attachment)
{
    send(HostAction::SendMail, "{}|{}|{}|{}", to, subject, body, attachment);
}

void ZQHostServices::facebookUploadPhoto(std::string_view path, std::string_view text, std::string_view id)
{
    send(HostAction::SharePhoto, "{}|{}|{}", id, path, text);
}

void ZQHostServices::checkRatingOnStartup(std::string_view title, std::string_view message, std::string_view link,
                                          bool flag)
{
    send(HostAction::CheckRating, "{},{},{},{:d}", title, message, link, flag);
}

void ZQHostServices::promptForRating(std::string_view title, std::string_view message, std::string_view link, bool flag)
{
    send(HostAction::PromptForRating, "{},{},{},{:d}", title, message, link, flag);
}

void ZQHostServices::setRateClickCallbackEnabled(bool enabled)
{
    send(HostAction::EnableRatingCallback, "{:d}", enabled);
}

void ZQHostServices::showMessage(std::string_view text)
{
    ZQBridge::callaction_void_callback(HostAction::ShowMessage, -1, text, nullptr);
}

void ZQHostServices::showMessageYesNo(std::string_view text, int tag, const ZQRequester* requester)
{
    ZQBridge::callaction_void_callback(HostAction::AskYesNo, tag, text, requester);
}

void ZQHostServices::showAwardDialog(std::string_view text1, std::string_view text2)
{
    send(HostAction::ShowAwardDialog, "{}|{}", text1, text2);
}

void ZQHostServices::showForParentDialog(std::string_view text1, std::string_view text2)
{
    send(HostAction::ShowParentsDialog, "{}|{}", text1, text2);
}

void ZQHostServices::showARCamera(int tag, std::string_view text, bool flag1, bool flag2, bool flag3, bool flag4,
                                  const ZQRequester* requester, bool flag5, std::string_view extra)
{
    const std::string argument =
        fmt::format("{}|{:d}|{:d}|{:d}|{:d}|{:d}|{}", text, flag1, flag2, flag3, flag4, flag5, extra);
    ZQBridge::callaction_void_callback(HostAction::ShowCamera, tag, argument, requester);
}

void ZQHostServices::talkingStartRecord(float value1, float value2, float value3, bool flag, float value4, int tag,
                                        const ZQRequester* requester)
{
    const std::string argument = fmt::format("{:f},{:f},{:f},{:d},{:f}", value1, value2, value3, flag, value4);
    ZQBridge::callaction_void_callback(HostAction::StartRecording, tag, argument, requester);
}

void ZQHostServices::talkingStopRecord()
{
    ZQBridge::callaction_void(HostAction::StopRecording);
}

void ZQHostServices::talkingStartPlayLast(float value, int tag, const ZQRequester* requester)
{
    ZQBridge::callaction_void_callback(HostAction::PlayRecording, tag, fmt::format("{:f}", value), requester);
}

void ZQHostServices::talkingStopPlaying(bool flag)
{
    send(HostAction::StopPlayingRecording, "{:d}", flag);
}

void ZQHostServices::addLocalNotification(std::string_view text, float seconds, bool flag, std::string_view extra)
{
    send(HostAction::AddLocalNotification, "{}|{:f}|{:d}|{}", text, seconds, flag, extra);
}

void ZQHostServices::clearAllLocalNotifications()
{
    ZQBridge::callaction_void(HostAction::ClearLocalNotifications);
}

void ZQHostServices::umengEvent(std::string_view name, const std::vector<std::string>& texts)
{
    std::string argument(name);
    for (const std::string& text : texts)
        argument += "," + text;
    ZQBridge::callaction_void(HostAction::AnalyticsEvent, argument);
}

void ZQHostServices::umengEvent0(std::string_view name)
{
    umengEvent(name, {});
}

void ZQHostServices::umengEvent1(std::string_view name, std::string_view text)
{
    umengEvent(name, {std::string(text)});
}

void ZQHostServices::getFolderFiles(std::string_view folder, std::vector<std::string>& files, std::string_view suffix,
                                    ZQFileOrder order)
{
    const bool isOnDisk = folder.starts_with(kPrivateFolders);
    if (std::error_code error; isOnDisk && !std::filesystem::is_directory(folder, error))
        return;
    for (const std::string& name : isOnDisk ? namesOnDisk(folder, suffix) : namesFromHost(folder, suffix))
        files.push_back(fmt::format("{}/{}", folder, name));
    if (order == ZQFileOrder::Ascending)
        std::ranges::sort(files);
    else if (order == ZQFileOrder::Reversed)
        std::ranges::reverse(files);
}

std::string ZQHostServices::getTemporaryFolderPath()
{
    return ZQBridge::callaction_retstr(HostAction::TemporaryFolder);
}

bool ZQHostServices::backPressed()
{
    return ZQBridge::callaction_retstr(HostAction::BackPressed).starts_with('1');
}

bool ZQHostServices::isNetworkAvailable()
{
    return ZQBridge::callaction_retstr(HostAction::IsNetworkAvailable) == "Y";
}

bool ZQHostServices::isFirstRunAfterInstall()
{
    return userDefaults().getBool("_firstRun", true);
}

std::string ZQHostServices::getDeviceType()
{
    return keptAnswer(HostAction::DeviceType);
}

std::string ZQHostServices::getPlatformStoreName()
{
    return keptAnswer(HostAction::StoreName);
}

std::string ZQHostServices::getZorvatChannel()
{
    return keptAnswer(HostAction::Channel);
}

bool ZQHostServices::isSmallScreen()
{
    return getDeviceType().starts_with("iPhone");
}

bool ZQHostServices::isIPhone5()
{
    return keptVerdict(shared<DeviceFacts>().isIPhone5, [](std::string_view type) { return type == "iPhone5"; });
}

bool ZQHostServices::isLowPerformanceDevice()
{
    return keptVerdict(shared<DeviceFacts>().isSlow,
                       [](std::string_view type) { return type == "iPhone" || type.starts_with("Android"); });
}

bool ZQHostServices::isIosLowPerformanceDevice()
{
    return keptVerdict(shared<DeviceFacts>().isSlowIos,
                       [](std::string_view type) { return type == "iPad1" || type == "iPhone"; });
}
