#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <type_traits>

/// What a node calls when something happens to it: a lambda, a member function of a target, or `nullptr` for nothing.
///
/// It declares only what it needs: the node and the data, either alone, or neither. It may take the node as any class
/// that the node is (`engine::Node*`, `ZQSprite*`, `ZQBase*`), and gets null if it is not.
template <class Result, class... Data>
class ZQHandler {
public:
    ZQHandler() = default;
    ZQHandler(std::nullptr_t) {}

    template <class Callable>
    requires std::is_class_v<Callable> ZQHandler(Callable callable)
        : m_call([callable](engine::RefCounted*, engine::Node* node, Data... data) mutable {
              return callWithWhatItTakes(callable, node, data...);
          })
    {}

    template <class Method, class Target>
    requires std::is_function_v<Method> ZQHandler(Method Target::*method)
        : m_call([method](engine::RefCounted* target, engine::Node* node, Data... data) {
              return callWithWhatItTakes(std::bind_front(method, dynamic_cast<Target*>(target)), node, data...);
          }),
          m_fits([](engine::RefCounted* target) { return dynamic_cast<Target*>(target) != nullptr; })
    {}

    explicit operator bool() const { return static_cast<bool>(m_call); }

    /// Becomes `handler`, and makes a non-null `target` the shared one. Should the shared target later be of another
    /// class, a member function stays with the one it came with.
    void assign(const ZQHandler& handler, engine::RefCounted* target, engine::RefCounted*& sharedTarget)
    {
        *this = handler;
        if (target)
            sharedTarget = target;
        m_ownTarget = sharedTarget;
    }

    /// True when `call` would reach the handler.
    bool canCall(engine::RefCounted* target) const
    {
        return m_call && (!m_fits || (target && (m_fits(target) || m_fits(m_ownTarget))));
    }

    /// Without a handler, or without a target for a member function, nothing happens and a question is answered yes.
    Result call(engine::RefCounted* target, engine::Node* node, Data... data) const
    {
        if (!canCall(target))
            return static_cast<Result>(true);
        const auto running = m_call; // The handler may replace itself.
        return running(m_fits && !m_fits(target) ? m_ownTarget : target, node, data...);
    }

private:
    struct AnyKindOfNode {
        engine::Node* node;

        template <class Kind>
        operator Kind*() const
        {
            return dynamic_cast<Kind*>(node);
        }
    };

    template <class Callable>
    static Result callWithWhatItTakes(Callable&& callable, engine::Node* node, Data&... data)
    {
        if constexpr (std::is_invocable_v<Callable, AnyKindOfNode, Data&...>)
            return static_cast<Result>(callable(AnyKindOfNode{node}, data...));
        else if constexpr (std::is_invocable_v<Callable, AnyKindOfNode>)
            return static_cast<Result>(callable(AnyKindOfNode{node}));
        else if constexpr (std::is_invocable_v<Callable, Data&...>)
            return static_cast<Result>(callable(data...));
        else
            return static_cast<Result>(callable());
    }

    std::function<Result(engine::RefCounted*, engine::Node*, Data...)> m_call;
    bool (*m_fits)(engine::RefCounted*) = nullptr; ///< Only a member function has one.
    engine::RefCounted* m_ownTarget = nullptr;
};
