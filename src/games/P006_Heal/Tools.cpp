#include "games/P006_Heal/P006_Heal.h"

#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kToolPriority = -10;
constexpr int kRattrapPriority = -111;
constexpr int kReleasedZOrder = 6;
constexpr Vec2 kBelowTheBar{0, -150};

} // namespace

void P006_Heal::initTools(LayoutParts& parts)
{
    m_aurilave = initTool(parts, "aurilave", Tool::Aurilave, kNoseInSnivel);
    m_rattrap = initTool(parts, "rattrap", Tool::Rattrap, kCatchMouse);
    m_dropper = initTool(parts, "dropper", Tool::Dropper, kReducingTumor);
    m_shaver = initTool(parts, "shaver", Tool::Shaver, kShaveVibrissa);
    m_tweezers = initTool(parts, "tweezers", Tool::Tweezers, kRemoveAnt);
    m_waterpipe = initTool(parts, "waterpipe", Tool::Waterpipe, kWashNose);
    m_catchArea = parts.firstChild(m_rattrap);
    m_dropperTip = parts.firstChild(m_dropper);
    m_shaverTip = parts.firstChild(m_shaver);
    m_tweezersTip = parts.firstChild(m_tweezers);
    ZQSprite* antDish = parts.sprite("dishant");
    ZQSprite* mouseDish = parts.sprite("dish");
    m_antInDish = parts.firstChild(antDish);
    m_mouseInDish = parts.firstChild(mouseDish);
    Node* bar = parts.node("bottombar");
    const auto scenery = {parts.node("bg"), parts.node("pipe"), bar};
    if (!parts.areAllThere())
        return;

    for (Node* piece : scenery)
        piece->setVisible(true);
    m_antDish = initDish(antDish);
    m_mouseDish = initDish(mouseDish);
    for (ZQSprite* animal : {m_antInDish, m_mouseInDish}) {
        animal->saveCurrentPosition();
        animal->setVisible(false);
    }
    for (Node* child : m_waterpipe->getChildren())
        child->setVisible(true);
    bar->setPosition({667, 0});
    bar->runAction(moveBy(1, {0, bar->getBoundingBox().height / 2}));
}

ZQSprite* P006_Heal::initTool(LayoutParts& parts, std::string_view name, Tool kind, std::string_view step)
{
    ZQSprite* tool = parts.sprite(name);
    if (!tool)
        return nullptr;
    tool->setUserTag(static_cast<float>(kind));
    tool->setUserData(findMedicalRecordL(step));
    tool->setUserData2(parts.node("right_" + std::string(name)));
    initBtnProperty(tool);
    tool->setPosition(tool->getSavedPosition() + kBelowTheBar);
    initBtnAction(tool);
    return tool;
}

SlidingDish P006_Heal::initDish(ZQSprite* dish) const
{
    const float width = dish->getContentSize().width;
    dish->setVisible(true);
    dish->setPositionX(m_visibleOrigin.x - width / 2);
    dish->saveCurrentPosition();
    return {dish, dish->getPosition() + Vec2{width, 0}};
}

void P006_Heal::initBtnProperty(ZQSprite* tool)
{
    tool->moveAble = true;
    tool->swallowTouches = true;
    tool->touchPriority = kindOf(tool) == Tool::Rattrap ? kRattrapPriority : kToolPriority;
    tool->noClickMoveEffect();
    tool->setRelativeMove(true);
    tool->setOnTouchAble(this, &P006_Heal::onBtnTouchAble);
    tool->setOnWillMoveTo(this, &P006_Heal::onBtnMoving);
    tool->setOnTouchEnded(this, &P006_Heal::onBtnTouchEnded);
    saveToolStatus(tool);
}

void P006_Heal::initBtnAction(ZQSprite* tool)
{
    tool->setVisible(true);
    tool->restoreSavedPosition(1.5f);
}

std::array<ZQSprite*, 6> P006_Heal::tools() const
{
    return {m_aurilave, m_dropper, m_rattrap, m_shaver, m_waterpipe, m_tweezers};
}

void P006_Heal::onBtnTouchAble(ZQSprite* tool, const Touch& touch)
{
    stopToolSpriteGuide();
    // Whatever was moving it home would now pull against the finger.
    tool->stopAllActions();
    Common::sound.play("general:sfx_03");
    if (tool != m_waterpipe)
        tool->loadSpriteTextureAddSuffix("_", "1");
    if (glidesToFinger(tool))
        tool->runAction(moveTo(0.1f, touch.location));

    switch (kindOf(tool)) {
    case Tool::Aurilave:
        return pointAtNostril();
    case Tool::Rattrap:
        return;
    case Tool::Dropper:
        m_hasDropperHit = false;
        return pointAt(m_tumours.random());
    case Tool::Shaver:
        return startShaver();
    case Tool::Tweezers:
        m_wasAntDropped = false;
        return;
    case Tool::Waterpipe:
        return pointAt(m_washTargets.random());
    }
}

bool P006_Heal::glidesToFinger(ZQSprite* tool) const
{
    if (tool == m_waterpipe)
        return recordOf(tool).state == heal_state::NotBegun;
    return recordOf(tool == m_aurilave || tool == m_rattrap ? m_dropper : tool).state != heal_state::Done;
}

bool P006_Heal::onBtnMoving(ZQSprite* tool, ZQTouchEvent& event)
{
    m_toolDraggedLast = tool;
    tool->setZOrder(kHeldZOrder);
    m_shaverSkeleton->setZOrder(kHeldZOrder);
    if (tool == m_rattrap)
        resetPosInWindow(tool);
    if (!m_areAilmentsOut)
        return true;

    if (suckUpDrip(tool)) {
        if (tool == m_aurilave)
            TTip::sharedTip()->stop();
        if (m_drips.empty() && (tool == m_tweezers || tool == m_waterpipe))
            return true;
    }

    switch (kindOf(tool)) {
    case Tool::Aurilave:
        return moveAurilave();
    case Tool::Rattrap:
        return moveRattrap();
    case Tool::Dropper:
        return moveDropper();
    case Tool::Shaver:
        return moveShaver();
    case Tool::Tweezers:
        return moveTweezers(event.touch.location);
    case Tool::Waterpipe:
        return moveWaterpipe();
    }
    return false;
}

void P006_Heal::onBtnTouchEnded(ZQSprite* tool)
{
    tool->setZOrder(kReleasedZOrder);
    TTip::sharedTip()->stop();
    switch (kindOf(tool)) {
    case Tool::Aurilave:
        return releaseAurilave();
    case Tool::Rattrap:
        return releaseRattrap();
    case Tool::Dropper:
        return releaseDropper();
    case Tool::Shaver:
        return releaseShaver();
    case Tool::Tweezers:
        return releaseTweezers();
    case Tool::Waterpipe:
        if (m_washMode == 0)
            letGo(tool);
    }
}

void P006_Heal::letGo(ZQSprite* tool)
{
    restoreMyToolStatus(tool);
    Common::sound.play("general:sfx_04");
}

void P006_Heal::onNotifyOverToolRestored(Node* tool)
{
    setEnabled(true, true);
    convertToZQBase(tool)->restoreSavedZOrder();
}

void P006_Heal::enableToolsBut(const ZQSprite* exception, bool enabled)
{
    for (ZQSprite* tool : tools()) {
        if (tool != exception)
            tool->setEnabled(enabled, true);
    }
}

void P006_Heal::setToolsEnabled(bool enabled)
{
    for (ZQSprite* tool : tools()) {
        const bool usable = enabled && !recordOf(tool).finished;
        setMyToolMoveAble(tool, usable, 0);
        tool->setEnabled(usable, true);
    }
}

void P006_Heal::setMyToolMoveAble(ZQSprite* tool, bool movable, float wait)
{
    if (movable != tool->moveAble)
        runAction(after(wait, [tool, movable] { movable ? openMoveAble(tool) : closeMoveAble(tool); }));
}

void P006_Heal::resetPosInWindow(Node* node) const
{
    if (!node)
        return;
    const Vec2 anchor = node->getAnchorPointInPoints();
    const Vec2 least = m_visibleOrigin + anchor;
    const Vec2 most = least + m_visibleSize.at({1, 1}) - node->getContentSize().at({1, 1});
    const Vec2 place = node->getPosition();
    node->setPosition({std::min(std::max(place.x, least.x), most.x), std::max(std::min(place.y, most.y), least.y)});
}

Vec2 P006_Heal::topLeftOf(ZQSprite* tool)
{
    const Rect rect = tool->getContentRectInWorld();
    return {rect.x, rect.top()};
}

void P006_Heal::pointAt(const ZQSprite* target)
{
    if (target)
        TTip::sharedTip()->start(target, 0.5f);
}

void P006_Heal::dropInto(ZQSprite* dish, ZQSprite* animal, Vec2 from, std::function<void()> landed)
{
    animal->stopAllActions();
    animal->setVisible(true);
    animal->setPosition(dish->convertToNodeSpace(from));
    animal->runAction(sequence(jumpTo(0.5f, dish->getAnchorPointInPoints(), 20, 1),
                               moveTo(0.5f, animal->getSavedPosition()), landed ? call(std::move(landed)) : nullptr));
}
