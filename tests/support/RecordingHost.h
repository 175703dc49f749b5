#pragma once

#include "utils/ZQBridge.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

/// The game's host for as long as it lives: writes down every request and gives the answers that the test has set.
/// `engine::resetShared` makes the game forget its host; `attach` again after it.
class RecordingHost : public Host {
public:
    struct Request {
        HostAction action;
        std::string argument;
        int tag = 0; ///< Of a request that takes a callback.

        bool operator==(const Request&) const = default;
        friend std::ostream& operator<<(std::ostream& stream, const Request& request)
        {
            return stream << static_cast<int>(request.action) << " \"" << request.argument << "\" tag " << request.tag;
        }
    };

    RecordingHost() { attach(); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;
    ~RecordingHost() override { ZQBridge::setHost(nullptr); }

    void attach() { ZQBridge::setHost(this); }

    /// The arguments of all requests for one action, oldest first.
    std::vector<std::string> argumentsOf(HostAction action) const
    {
        std::vector<std::string> arguments;
        for (const Request& request : requests) {
            if (request.action == action)
                arguments.push_back(request.argument);
        }
        return arguments;
    }

    void perform(HostAction action, std::string_view argument) override { performWithCallback(action, 0, argument); }

    void performWithCallback(HostAction action, int tag, std::string_view argument) override
    {
        requests.push_back({action, std::string(argument), tag});
    }

    std::string answer(HostAction action, std::string_view argument) override
    {
        perform(action, argument);
        return answers[action];
    }

    std::vector<Request> requests;
    std::map<HostAction, std::string> answers;
};
