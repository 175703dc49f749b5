/*
 * Carries the game's requests to the host and sorts what the host calls back with. Low memory,
 * notifications and the sound and exit actions are dealt with at once; the rest waits in the
 * shared Bridge until a timer hands it to the current requester. There is one requester and one
 * waiting answer at a time.
 */
#include "utils/ZQBridge.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Timers.h"
#include "engine/system/Notifications.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

struct Bridge {
    Host* host = nullptr;
    bool adsDisabled = false;
    // Weak, so that the bridge does not keep a destroyed requester's handler alive.
    std::weak_ptr<ZQRequester::Handler> requester;
    int waitingTag = 0;
    std::string waitingValue;
    Timers timers;
};

Bridge& bridge()
{
    return shared<Bridge>();
}

/// Posts "name,payload".
void postNotification(std::string_view value)
{
    const auto comma = value.find(',');
    // The first comma divides, so "done,a,b" posts "done" with the payload "a,b". Text without a
    // comma or with an empty name is dropped.
    if (comma != std::string_view::npos && comma > 0)
        shared<Notifications>().post(std::string(value.substr(0, comma)), std::string(value.substr(comma + 1)));
}

void handOver(float /*seconds*/)
{
    // The handler may make the host call back again, which must not change the text that it is reading.
    const std::string value = std::exchange(bridge().waitingValue, {});
    // The lock keeps the handler alive during the call, even if the handler destroys its own
    // requester.
    if (const auto handler = bridge().requester.lock(); handler && *handler)
        (*handler)(bridge().waitingTag, value);
}

} // namespace

void ZQBridge::setHost(Host* host)
{
    bridge().host = host;
}

void ZQBridge::callaction_void(HostAction action, std::string_view argument)
{
    if (action == HostAction::ShowInterstitial && isAdsDisabled())
        return;
    ZQUtils::log("callaction_void", "actiontype", static_cast<int>(action));
    if (Host* host = bridge().host)
        host->perform(action, argument);
}

std::string ZQBridge::callaction_retstr(HostAction action, std::string_view argument)
{
    Host* host = bridge().host;
    return host ? host->answer(action, argument) : std::string();
}

void ZQBridge::callaction_void_callback(HostAction action, int tag, std::string_view argument,
                                        const ZQRequester* requester)
{
    ZQUtils::log("callaction_void_callback", "actiontype", static_cast<int>(action));
    // Set before the host is asked, because the host may answer from within that call. A null
    // requester leaves an empty pointer, which counts as expired, so later answers for a requester
    // are dropped.
    bridge().requester = requester ? requester->handler() : std::weak_ptr<ZQRequester::Handler>();
    if (Host* host = bridge().host)
        host->performWithCallback(action, tag, argument);
}

void ZQBridge::receiveCallback(int tag, std::string_view value, HostAction action)
{
    if (tag == kLowMemoryTag) {
        shared<TextureCache>().purgeUnused();
    } else if (action == HostAction::PostNotification) {
        postNotification(value);
    } else if (!handleActionCallback(action) && !bridge().requester.expired()) {
        bridge().waitingTag = tag;
        // Copied, since the host's text need not last until the timer fires.
        bridge().waitingValue = value;
        bridge().timers.scheduleOnce("handOver", 0.f, handOver);
    }
}

bool ZQBridge::handleActionCallback(HostAction action)
{
    switch (action) {
    case HostAction::Exit:
        // The game ends here, when the host grants the exit, and not when callaction_void asks for
        // it.
        director().end();
        return true;
    case HostAction::PauseSound:
        audio().pauseMusic();
        audio().pauseAllEffects();
        return true;
    case HostAction::ResumeSound:
        audio().resumeMusic();
        audio().resumeAllEffects();
        return true;
    case HostAction::RestoreSound:
        ZQUtils::restoreSound();
        return true;
    default:
        // Tells receiveCallback to keep the callback for the requester.
        return false;
    }
}

void ZQBridge::setAdsDisabled(bool disabled)
{
    bridge().adsDisabled = disabled;
}

bool ZQBridge::isAdsDisabled()
{
    return bridge().adsDisabled;
}
