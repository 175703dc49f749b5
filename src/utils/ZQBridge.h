#pragma once

#include "utils/Host.h"

#include <functional>
#include <memory>

/// Receives the host's answer to a request. Whoever asks keeps one as a member: an answer that finds it destroyed is
/// dropped.
class ZQRequester {
public:
    using Handler = std::function<void(int tag, const std::string& value)>;

    explicit ZQRequester(Handler handler) : m_handler(std::make_shared<Handler>(std::move(handler))) {}
    ZQRequester(const ZQRequester&) = delete;
    ZQRequester& operator=(const ZQRequester&) = delete;

    std::weak_ptr<Handler> handler() const { return m_handler; }

private:
    std::shared_ptr<Handler> m_handler;
};

/// The one channel between the game and its host. Part of ZQUtils, and open to native code beside a Java host.
class [[gnu::visibility("default")]] ZQBridge
{
public:
    /// A callback with this tag, whatever its action, frees the textures that nothing uses.
    static constexpr int kLowMemoryTag = 15;

    /// The host must outlive its use. Without one, requests go nowhere and answers are empty.
    static void setHost(Host * host);

    static void callaction_void(HostAction action, std::string_view argument = {});
    static std::string callaction_retstr(HostAction action, std::string_view argument = {});

    /// Makes `requester`, which may be null, the one that all later answers go to.
    static void callaction_void_callback(HostAction action, int tag, std::string_view argument,
                                         const ZQRequester* requester);

    /// The host's way in. What is not acted on at once goes to the requester in the next step; of several such
    /// callbacks within one step, only the last does.
    static void receiveCallback(int tag, std::string_view value, HostAction action);

    /// Acts on the callbacks that need no requester; false for any other.
    static bool handleActionCallback(HostAction action);

    /// While set, no request to show or prepare an advertisement is sent.
    static void setAdsDisabled(bool disabled);
    static bool isAdsDisabled();
};
