/*
 * Builds the instant steps on a single action that hands its node to a callback. Having no
 * duration, it runs once per start and gives back all its time, so a sequence goes on to the next
 * step within the same call.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class Call final : public InstantAction {
public:
    explicit Call(std::function<void(Node&)> callback) : m_callback(std::move(callback)) {}

private:
    void execute() override
    {
        if (m_callback)
            m_callback(target());
    }

    std::function<void(Node&)> m_callback;
};

} // namespace

ActionRef call(std::function<void(Node&)> callback)
{
    return make<Call>(std::move(callback));
}

ActionRef call(std::function<void()> callback)
{
    // The wrapper itself is never empty, so the inner callback needs its own check.
    return call([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

ActionRef show()
{
    return call([](Node& node) { node.setVisible(true); });
}

ActionRef hide()
{
    return call([](Node& node) { node.setVisible(false); });
}

ActionRef place(Vec2 position)
{
    return call([position](Node& node) { node.setPosition(position); });
}

ActionRef removeSelf()
{
    return call([](Node& node) { node.removeFromParent(); });
}

} // namespace engine
