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

    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);
    /// Priority 0, targeted and not swallowing unless set.
    const TouchOptions& getTouchOptions() const { return m_touchOptions; }
    void setTouchOptions(const TouchOptions& options);

    bool isKeypadEnabled() const { return m_keypadEnabled; }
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
