/*
 * Holds handlers weakly, so that an observer's own `Subscription` decides how long it is called.
 */
#include "engine/system/Notifications.h"

namespace engine {

Notifications::Subscription Notifications::observe(std::string name, Handler handler)
{
    std::erase_if(m_observers, [](const Observer& observer) { return observer.handler.expired(); });
    auto subscription = std::make_shared<const Handler>(std::move(handler));
    m_observers.push_back({std::move(name), subscription});
    return subscription;
}

void Notifications::post(const std::string& name, const std::string& text)
{
    // Walks a copy, because a handler may call `observe` and change the list. Locking each handler
    // at its turn skips those released earlier in this post.
    for (const Observer& observer : std::vector(m_observers)) {
        if (const Subscription handler = observer.handler.lock(); handler && observer.name == name)
            (*handler)(text);
    }
}

} // namespace engine
