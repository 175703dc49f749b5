#pragma once

#include "engine/actions/Action.h"

#include <functional>

/// A step that calls its function once in its life, even inside a repeat.
class VDCallBackBlock : public engine::InstantAction {
public:
    static VDCallBackBlock* create(std::function<void()> callback)
    {
        return engine::autoreleased<VDCallBackBlock>(std::move(callback));
    }

    explicit VDCallBackBlock(std::function<void()> callback) : m_callback(std::move(callback)) {}

    void execute() override
    {
        if (const auto callback = std::exchange(m_callback, nullptr))
            callback();
    }

private:
    std::function<void()> m_callback;
};
