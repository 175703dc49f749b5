#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Named messages from anywhere to whoever listens: `shared<Notifications>()`.
class Notifications {
public:
    using Handler = std::function<void(const std::string& text)>;
    /// The handler is called for as long as the observer keeps this; `reset()` ends it.
    using Subscription = std::shared_ptr<const Handler>;

    [[nodiscard]] Subscription observe(std::string name, Handler handler);

    /// Calls the observers of `name` at once, in the order they came. They may subscribe and unsubscribe meanwhile.
    void post(const std::string& name, const std::string& text = {});

private:
    struct Observer {
        std::string name;
        std::weak_ptr<const Handler> handler;
    };

    std::vector<Observer> m_observers;
};

} // namespace engine
