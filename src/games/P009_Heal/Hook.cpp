#include "core/content/Design.h"
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "engine/math/Geometry.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P009_Heal/P009_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// The close-up is drawn larger than a window layout by this much.
constexpr float kCloseUpZoom = 0.3f;
/// The hook comes out when the finger has gone round this far beyond the forceps' set-up turn, and no less than the
/// first of these is taken.
constexpr float kLeastTurn = 25;
constexpr float kHookOutTurn = 140;
/// Where the hook hangs from the forceps' tips once it is out.
constexpr Vec2 kHookDropPoint{20, -50};
constexpr Vec2 kDishServed{-550, 100};
constexpr Vec2 kForcepsOverDish{-50, 30};
/// The arrow that shows which way the forceps turns breathes in and out until the hook is out.
constexpr float kArrowBreath = 0.6f;
constexpr std::uint8_t kArrowFaint = 150;

} // namespace

bool P009_Heal::moveForceps()
{
    if (isDone(steps::kForceps) || !isDone(steps::kCutNet))
        return false;
    MedicalRecord& forceps = record(steps::kForceps);
    if (forceps.state == heal_state::UnderWay || !m_hook ||
        !m_forceps->sprite().getContentRectInWorld().contains(m_hook->getWorldPosition()))
        return true;
    if (!showDialog())
        return true;
    stopPointing();
    forceps.state = heal_state::UnderWay;
    return false;
}

bool P009_Heal::showDialog()
{
    // Left by the back key, it opens again as it was.
    if (m_hookForceps)
        return reopenDialog();
    if (!m_closeUp.load(kCloseUpLayout))
        return false;
    ZQLayerJson& layout = *m_closeUp.layout();
    // The dialog opens to the scale that its content had when it was made.
    layout.setScale(TO_SCALE_HEIGHT + kCloseUpZoom);
    layout.saveCurrentScale();

    LayoutParts parts(layout);
    ZQSprite* hookForceps = parts.sprite("forceps_3");
    m_hookBox = parts.sprite("hookbox_3");
    m_dish = parts.sprite("dish02");
    m_turnArrow = parts.sprite("turnArrow");
    if (!parts.areAllThere())
        return false;
    m_hookForceps = m_tools.add(
        hookForceps, {.kind = static_cast<int>(Kind::HookForceps), .step = steps::kForceps2, .isHinted = false});
    if (!m_hookForceps)
        return false;
    hookForceps->touchPriority = CloseUp::kTouchPriority;
    hookForceps->setUserTag(static_cast<float>(Kind::HookForceps));
    m_hookBox->setZOrder(hookForceps->getSavedZOrder() + 1);
    m_dish->saveCurrentPosition();
    m_dish->setVisible(false);
    m_turnArrow->runAction(
        forever(sequence(fadeTo(kArrowBreath, kArrowFaint), fadeTo(kArrowBreath, 255), delay(kArrowBreath))));
    m_closeUp.setOnBackKey([this] { leaveDialog(); });
    return reopenDialog();
}

bool P009_Heal::reopenDialog()
{
    m_closeUp.show(*this);
    m_forceps->sprite().setVisible(false);
    m_tools.lock(*m_forceps, true);
    return true;
}

// Once the hook lies in the dish, the close-up ends by itself.
void P009_Heal::leaveDialog()
{
    if (m_isHookInDish)
        return;
    m_closeUp.close();
    record(steps::kForceps).state = heal_state::NotBegun;
    ZQSprite& forceps = m_forceps->sprite();
    forceps.setVisible(true);
    m_tools.lock(*m_forceps, false);
    m_tools.sendHome(*m_forceps);
}

void P009_Heal::pickUpHookForceps()
{
    if (!m_isHookOut)
        m_hookBox->setZOrder(m_hookForceps->sprite().getZOrder() + 1);
}

bool P009_Heal::pullHook(ZQTouchEvent& event)
{
    if (isDone(steps::kForceps))
        return false;
    ZQSprite& forceps = m_hookForceps->sprite();
    m_hookBox->setZOrder(forceps.getZOrder() + 1);
    // The close-up is drawn larger than its own coordinates, so the finger is tested on the screen.
    const bool isOnForceps = forceps.getContentRectInWorld().contains(event.touch.location);
    if (m_isHookOut)
        return carryHook(event);
    if (!isOnForceps)
        return false;

    const float rest = forceps.getSavedRotate();
    const Vec2 toFinger = forceps.locationInParent(event.touch) - forceps.getPosition();
    // Clockwise, as the engine turns a node.
    const float turn = -toDegrees(std::atan2(toFinger.y, toFinger.x));
    if (static_cast<int>(turn) % 30 == 0)
        Common::sound.play("P009:hook");
    const float held = std::clamp(turn, rest + kLeastTurn, rest + kHookOutTurn);
    forceps.setRotation(held + rest);
    if (held == rest + kHookOutTurn)
        hookOut();
    return false;
}

void P009_Heal::hookOut()
{
    m_dish->setVisible(true);
    m_dish->runAction(moveTo(0.2f, m_dish->getSavedPosition() + kDishServed));
    Common::sound.play("general:sfx_01_1");
    m_isHookOut = true;
    m_hookBox->setZOrder(m_hookForceps->sprite().getSavedZOrder() - 1);
    m_turnArrow->stopAllActions();
    m_turnArrow->setVisible(false);
}

bool P009_Heal::carryHook(ZQTouchEvent& event)
{
    ZQSprite& forceps = m_hookForceps->sprite();
    m_hookBox->setZOrder(forceps.getSavedZOrder() - 1);
    const Vec2 hook = forceps.getParent()->convertToWorldSpace(forceps.getPosition() + kHookDropPoint);
    if (!m_dish->getContentRectInWorld().contains(hook) || !forceps.isEnabled()) {
        keepInCloseUp(forceps, event);
        return true;
    }
    forceps.setEnabled(false, true);
    m_isHookInDish = true;
    Common::sound.play("general:tray");
    m_dish->runAction(sequence(delay(0.4f), moveTo(0.5f, m_dish->getSavedPosition())));
    Common::sound.play("general:sfx_01_2");
    forceps.runAction(sequence(moveTo(0.2f, m_dish->getPosition() + kForcepsOverDish), delay(0.2f),
                               moveTo(0.5f, m_dish->getSavedPosition())));
    // The close-up ends on the page, so that nothing the forceps does can keep it open.
    runAction(after(1.1f, [this] { dialogClose(); }));
    return true;
}

// The forceps' parent is the close-up's window, which clips what lies in it; the child's finger cannot take the
// forceps out of it.
void P009_Heal::keepInCloseUp(const ZQSprite& forceps, ZQTouchEvent& event)
{
    const Rect window = Rect::from({}, forceps.getParent()->getContentSize());
    const Rect box = forceps.getBoundingBox().moved(event.position() - forceps.getPosition());
    const Vec2 into{std::max(window.x - box.x, 0.f) - std::max(box.right() - window.right(), 0.f),
                    std::max(window.y - box.y, 0.f) - std::max(box.top() - window.top(), 0.f)};
    event.setPosition(event.position() + into);
}

void P009_Heal::dialogClose()
{
    if (isDone(steps::kForceps))
        return;
    m_closeUp.close();
    ZQSprite& forceps = m_forceps->sprite();
    forceps.setVisible(true);
    forceps.restoreSavedPosition();
    forceps.setScale(0.5f);
    m_tools.sendHome(*m_forceps);
    if (m_hook) {
        m_hook->setVisible(false);
        m_hook = nullptr;
    }
    m_dish->setVisible(false);
    m_hookForceps->sprite().setVisible(false);
    seeRightMark(*m_forceps, 0.5f);
    m_crocodile2->clearSlotTexture("redwound4");
    if (ZQSprite* last = m_wounds.last())
        last->setVisible(true);
}

void P009_Heal::releaseForceps()
{
    MedicalRecord& forceps = record(steps::kForceps);
    if (forceps.state == heal_state::UnderWay || forceps.finished)
        return;
    m_tools.sendHome(*m_forceps);
    forceps.state = heal_state::NotBegun;
}
