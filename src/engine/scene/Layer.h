#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node that can take touches and keys while it is in the running scene. Its position places its
/// bottom left corner; it scales about its middle.
class Layer : public Node, public TouchDelegate, public KeyDelegate {
public:
    static Layer* create() { return autoreleased<Layer>(); }

    Layer();

    void setTouchEnabled(bool enabled);
    /// Priority 0, targeted and not swallowing unless set.
    void setTouchOptions(const TouchOptions& options);

    void setKeypadEnabled(bool enabled);

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    TouchOptions m_touchOptions;
};

} // namespace engine
