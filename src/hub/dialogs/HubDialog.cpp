/*
 * Gives the hub's pop-ups their shared opening, closing and touch handling. `show` wraps the
 * layout in a modal that passes the back key to `onBackKey`, and has to run before `closeDialog`,
 * which uses that modal unchecked. Before `show`, `isOpen` is simply false.
 */
#include "hub/dialogs/HubDialog.h"

#include "core/world/GameConsole.h"
#include "engine/scene/Director.h"
#include "hub/MainScene.h"
#include "services/ui/NodeUtils.h"
#include "services/ui/VDModalDialog.h"
#include "utils/ZQUtils.h"

#include <cmath>

using namespace engine;

bool HubDialog::isOpen() const
{
    return m_modal && m_modal->isShowing();
}

void HubDialog::initLayerJson()
{
    utils::centerAt(this, director().getWinSize().center());
    setScale(TO_SCALE_HEIGHT);
}

void HubDialog::show(Node* parent, int zOrder)
{
    m_modal = VDModalDialog::create(this);
    m_modal->setOnBackKey([this] { onBackKey(); });
    setNewTouchPriority(kFramePriority);
    parent->addChild(m_modal, zOrder);
    m_modal->show(VDModalDialogAnimationType::EaseBack);
}

void HubDialog::closeDialog()
{
    m_modal->close(true);
}

void HubDialog::makeButton(ZQBase& node, const ZQTouchHandler& onClick)
{
    node.blockTouches(kControlPriority);
    node.setOnClick(onClick);
}

void HubDialog::watchTouches(ZQBase& node, int priority)
{
    node.moveAble = true;
    node.swallowTouches = false;
    node.touchPriority = priority;
    node.noClickMoveEffect();
}

bool HubDialog::hasMoved(const ZQTouchEvent& drag, float distance)
{
    // Each axis is measured by itself: with a distance of 2, a drag of 1.5 both ways has not
    // moved, though it is about 2.1 long.
    return std::abs(drag.worldOffsetX) >= distance || std::abs(drag.worldOffsetY) >= distance;
}

std::string HubDialog::numbered(std::string_view name, int number)
{
    return ZQUtils::stringAddInt(std::string(name), number, 2);
}

Vec2 HubDialog::getNodePosInNode(const Node& node, const Node& space)
{
    return space.convertToNodeSpace(node.getWorldPosition());
}

void HubDialog::setHubStage(std::string_view name)
{
    // Without a hub scene the request is dropped.
    if (MainScene* hub = GameConsole::shared()->queryGameWorld())
        hub->setNextStage(name);
}
