#pragma once

#include "framework/layout/ZQLayerJson.h"

class VDModalDialog;

/// What the hub's pop-ups share: a layout in the middle of the darkened window, which eases in and out. Once shown, it
/// belongs to the node that it was opened on.
class HubDialog : public ZQLayerJson {
public:
    /// From being shown until it starts to close.
    bool isOpen() const;

protected:
    /// The layout swallows every touch that reaches it, so its controls are served just before it.
    static constexpr int kFramePriority = -10000;
    static constexpr int kControlPriority = kFramePriority - 1;

    void initLayerJson();
    void show(engine::Node* parent, int zOrder);
    void closeDialog();
    /// What the back key does while the dialog is open: what its own way of closing does.
    virtual void onBackKey() = 0;

    static void makeButton(ZQBase& node, const ZQTouchHandler& onClick);
    /// Lets the node follow a touch, without a pressed look, and leave it to others too.
    static void watchTouches(ZQBase& node, int priority);
    static bool hasMoved(const ZQTouchEvent& drag, float distance);
    /// ("icon_", 3) gives "icon_03".
    static std::string numbered(std::string_view name, int number);
    static engine::Vec2 getNodePosInNode(const engine::Node& node, const engine::Node& space);
    static void setHubStage(std::string_view name);

private:
    VDModalDialog* m_modal = nullptr;
};
