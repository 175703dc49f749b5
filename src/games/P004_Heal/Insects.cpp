/*
 * Runs the close-up of the ear hole, where the child shoots roaming insects with a laser. Touching
 * the insect in the ear with the tool opens it through onKillingInsects. Each click then goes from
 * earBugOnClick, which aims and stretches the beam, to addLaser, which tests for a hit, and a hit
 * goes on to removeEarBug, which counts down and ends the step at zero. The step's record is under
 * way as long as the close-up is open, and leaveEarHole takes that back without restoring insects
 * already hit.
 */
#include "engine/actions/Actions.h"
#include "engine/math/Geometry.h"
#include "engine/system/Log.h"
#include "games/P004_Heal/P004_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kDialogPriority = -129;
constexpr int kDialogZOrder = 129;
constexpr int kEarHolePriority = -130;
constexpr float kPeepingOut = 0.25f; ///< The ear insect can be caught above this scale.
constexpr int kLegs = 10;
// In units per second: a leg of 200 units takes half a second.
constexpr float kInsectSpeed = 400;
constexpr Vec2 kRoam{200, 187};

/// A lap about the ear hole, from the insect's place and back to it. It hides now and then, to pop up elsewhere.
ActionRef roamingFrom(Vec2 home, Size window)
{
    std::vector<ActionRef> legs;
    Vec2 from = home;
    // The points are drawn once, here, so each lap of one insect repeats the same path. Legs 1, 4
    // and 7 end in hiding, so the insect crosses legs 2, 5 and 8 unseen and shows itself where
    // they end.
    for (int leg = 0; leg < kLegs; ++leg) {
        Vec2 to = home;
        // The last leg leads home because the first leg's time was worked out from there. Ending
        // elsewhere would change the insect's speed at the start of the next lap.
        if (leg < kLegs - 1) {
            const float turn = toRadians(static_cast<float>(ZQUtils::randomInt(360)));
            const auto rx = static_cast<float>(ZQUtils::randomInt(static_cast<int>(kRoam.x)));
            const auto ry = static_cast<float>(ZQUtils::randomInt(static_cast<int>(kRoam.y)));
            to = {window.width * 0.5f + rx * std::sin(turn), window.height * 0.5f + ry * std::cos(turn)};
        }
        legs.push_back(moveTo(distance(from, to) / kInsectSpeed, to));
        legs.push_back(leg == 1 || leg == 4 || leg == 7 ? hide() : show());
        from = to;
    }
    return forever(sequence(std::move(legs)));
}

} // namespace

bool P004_Heal::initEarHole()
{
    if (!m_earHoleCloseUp.load(kEarHoleLayout))
        return false;
    ZQLayerJson& layout = *m_earHoleCloseUp.layout();
    m_earHole = layout.find<ZQSprite>("ear_hole");
    m_laser = layout.find<ZQSprite>("lase");
    m_laserBeam = layout.find<ZQSprite>("lase_0");
    m_laserRect = layout.find("laser_rect");
    // The steps must be registered before this, as the record says how many insects to look for: a
    // count of 5 asks for ear_bug_0 to ear_bug_4.
    std::vector<ZQSprite*> insects;
    for (int i = 0; i < findMedicalRecord(kKillingInsects)->count; ++i)
        insects.push_back(layout.find<ZQSprite>("ear_bug_" + std::to_string(i)));
    if (!m_earHole || !m_laser || !m_laserBeam || !m_laserRect || std::ranges::count(insects, nullptr) > 0) {
        log::error("{} lacks a part of the ear hole", kEarHoleLayout);
        return false;
    }

    // In the page from the start, so that the insects roam in it before it is first shown.
    m_earHoleCloseUp.dialog()->setNewTouchPriority(kDialogPriority);
    m_earHoleCloseUp.addTo(*this, kDialogZOrder);
    m_earHoleCloseUp.setOnBackKey([this] { leaveEarHole(); });

    m_earHole->clickAble = true;
    m_earHole->setNewTouchPriority(kEarHolePriority);
    m_earHole->noClickMoveEffect();
    m_earHole->setOnClick(this, &P004_Heal::earBugOnClick);

    // Comes before the loop because roamingFrom draws its random points as soon as it is called.
    ZQUtils::randomize();
    for (ZQSprite* insect : insects) {
        m_insects.add(insect);
        insect->runAction(roamingFrom(insect->getPosition(), m_winSize));
    }
    // The beam has no length until earBugOnClick stretches it.
    m_laserBeam->setScaleY(0);
    return true;
}

void P004_Heal::onKillingInsects(ZQSprite* tool)
{
    // The insect in the ear is null once the step is done and hidden while the close-up is open,
    // so dragging on opens nothing a second time.
    if (!m_earInsect || !m_earInsect->isVisible())
        return;
    if (!tool->getContentRectInWorld().intersects(m_earInsect->getContentRectInWorld()) ||
        m_earInsect->getScale() <= kPeepingOut)
        return;
    stopTipArrow();
    recordOf(tool).state = heal_state::UnderWay;
    showEarHole();
    // Tools and lamp stay off until removeEarBug or leaveEarHole turns them on again.
    setToolsEnabled(false);
    m_lamp->setEnabled(false, true);
}

// The insect tool stays where it was caught: its step is under way, so letting go does not send it home.
void P004_Heal::showEarHole()
{
    // Hidden rather than removed, so that the back key can bring it back.
    m_earInsect->setVisible(false);
    m_earHoleCloseUp.showSilently(*this);
    setMyToolVisible(toolOf(kKillingInsects), false, 0);
}

void P004_Heal::earBugOnClick(ZQSprite* hole, const Touch& touch)
{
    // One shot at a time: addLaser makes the hole clickable again.
    hole->clickAble = false;
    const Vec2 aim = hole->getParent()->convertToWorldSpace(convertToNodeSpace(touch.location));
    const Vec2 way = aim - m_laser->getPosition();
    // At 0 the laser points up and to the left.
    float degrees = way.x == 0 ? (way.y >= 0 ? 45.f : -135.f) : -toDegrees(std::atan(way.y / way.x)) - 45;
    // The arctangent gives the same angle for opposite directions, so a click to the right needs
    // half a turn more. A way of (100, 100) gives -45 - 45 + 180 = 90, from up left to up right,
    // while (-100, 100) gives 45 - 45 = 0.
    if (way.x > 0)
        degrees += 180;
    m_laser->runAction(rotateTo(0.1f, degrees));
    Node* beam = m_laserBeam;
    // The scale is the distance over the beam's own height, so a beam 50 high stretches to 4 for a
    // click 200 away. The hit is tested only when it has its full length.
    beam->runAction(sequence(fadeIn(0.1f), scaleTo(0.3f, 1, way.length() / beam->getContentSize().height),
                             call([this, beam] { addLaser(beam); })));
}

void P004_Heal::addLaser(Node* beam)
{
    Common::sound.play("P004:laser_4");
    beam->runAction(sequence(fadeOut(0.3f), delay(0.5f), scaleTo(0.1f, 0)));
    const Rect ray = ZQBase::convertToZQBase(m_laserRect)->getContentRectInWorld();
    if (ZQSprite* insect = m_insects.firstTouching(ray)) {
        addParticleEffect("particles/smoke1.plist", insect->getWorldPosition(), m_earHoleCloseUp.layout());
        // The roaming must end here, or it would go on moving and hiding the insect that has been
        // hit.
        insect->stopAllActions();
        insect->runAction(sequence(show(), call([this] { removeEarBug(); }), removeSelf()));
        // Taken off the list at once, so that no later shot can count it again.
        m_insects.remove(insect);
    }
    m_earHole->clickAble = true;
}

void P004_Heal::removeEarBug()
{
    MedicalRecord& record = *findMedicalRecord(kKillingInsects);
    if (--record.count > 0)
        return;
    m_earHoleCloseUp.close();
    if (m_earInsect) {
        m_earInsect->removeFromParent();
        m_earInsect = nullptr;
    }
    record.state = heal_state::Done;
    ZQSprite* tool = toolOf(kKillingInsects);
    setMyToolVisible(tool, true, 0.3f);
    // The release handling is called by hand with an empty event. As the state is already Done and
    // no units are left, it sends the tool home and reports the step.
    ZQTouchEvent release;
    toolOnMoveEnded(tool, release);
    setToolsEnabled(true);
    m_lamp->setEnabled(true, true);
}

void P004_Heal::leaveEarHole()
{
    MedicalRecord& record = *findMedicalRecord(kKillingInsects);
    if (record.state != heal_state::UnderWay || !m_earHoleCloseUp.isOpen())
        return;
    m_earHoleCloseUp.close();
    // The count is kept: after two hits out of five, the next visit needs three more.
    record.state = heal_state::NotBegun;
    if (m_earInsect)
        m_earInsect->setVisible(true);
    ZQSprite* tool = toolOf(kKillingInsects);
    setMyToolVisible(tool, true, 0.3f);
    m_toolbox.sendHome(toolFor(tool));
    setToolsEnabled(true);
    m_lamp->setEnabled(true, true);
}
