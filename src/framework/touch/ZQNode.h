#pragma once

#include "framework/touch/ZQBase.h"

/// Joins an engine node class and `ZQBase`, and registers for touches while the node is in the running scene.
template <class EngineNode, ZQInstanceType kType>
class ZQNode : public EngineNode, public ZQBase {
public:
    using EngineNode::EngineNode;

    engine::Node* nodeInstance() final { return this; }
    ZQInstanceType getZQInstanceType() const final { return kType; }

protected:
    void onEnter() override
    {
        doOnEnter();
        if (autoRegisterTouchDelegate)
            addTouchDelegate();
        EngineNode::onEnter();
    }

    void onExit() override
    {
        doOnExit();
        if (autoRegisterTouchDelegate)
            removeTouchDelegate();
        EngineNode::onExit();
    }
};
