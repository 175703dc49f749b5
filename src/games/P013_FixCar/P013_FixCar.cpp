/*
 * Builds the page: the layout first, then the repair records, and last the parts that the player
 * touches. Each stage relies on the one before, as the later ones look up their sprites in
 * m_jsonLayer, and a stage that fails ends init with false. The gauge helpers at the end serve
 * both the tyres and the tank, and measure each move from the saved position.
 */
#include "games/P013_FixCar/P013_FixCar.h"

#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "games/common/LayoutParts.h"

using namespace engine;

namespace {

/// One for each tool, and the wash.
constexpr int kSteps = 6;
constexpr int kDents = 3;
constexpr int kScratches = 4;
constexpr int kTyres = 2;
constexpr int kWireEnds = 6;

} // namespace

bool P013_FixCar::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {ElephantShower::kSkeleton});
    if (!PBase::init() || !initScene())
        return false;
    initCureRecords();
    if (!initElephantAnimation() || !initEngine() || !initTools())
        return false;
    setHealCount(kSteps);
    TTip::sharedTip()->setTipParent(this);
    return true;
}

bool P013_FixCar::initScene()
{
    if (!initSceneWithJson(kLayout))
        return false;
    // Must come before the digits, the tip and the ticks are hidden, or it would show them again.
    for (Node* child : m_jsonLayer->getChildren())
        child->setVisible(true);

    LayoutParts parts(*m_jsonLayer);
    initTyreGauge(parts);
    initOilGauge(parts);
    initCarBroken(parts);
    initCarWound(parts);
    initCarTyre(parts);
    if (!parts.areAllThere())
        return false;

    initTtimer();
    initOilAndAirWatch();
    return true;
}

void P013_FixCar::initTtimer()
{
    showDigits(false);
    reSetTimer();
}

void P013_FixCar::initOilAndAirWatch()
{
    for (ZQSprite* part : {m_barometer, m_barometerFace, m_oilGauge, m_oilNeedle})
        parkGauge(part);
}

void P013_FixCar::initCarBroken(LayoutParts& parts)
{
    m_dents = parts.numbered("broken", kDents);
}

void P013_FixCar::initCarWound(LayoutParts& parts)
{
    m_scratches = parts.numbered("wound", kScratches);
}

// Each wheel has its own counter timer, by its tag.
void P013_FixCar::initCarTyre(LayoutParts& parts)
{
    m_flatWheels = parts.numbered("wheel", kTyres);
    // Counting from 1 matters: startPumping picks the first counter by comparing the tag with 1.
    int tag = 1;
    for (ZQSprite* wheel : m_flatWheels.all())
        wheel->setTag(tag++);
}

void P013_FixCar::initCureRecords()
{
    // The game's own first, which its tools' rules go by.
    m_steps.addOwn(kCarWound, kScratches);
    m_steps.addOwn(kCarBroken, kDents);
    m_steps.addOwn(kCarTyre, kTyres);
    m_steps.addOwn(kCarOil, 1);
    // Counted in ends, not wires: each join takes off 2, so three joins bring 6 to 0.
    m_steps.addOwn(kCarLine, kWireEnds);
    m_steps.add(kCarLine, kWireEnds);
    m_steps.add(kCarBroken, kDents);
    m_steps.add(kCarWound, kScratches);
    m_steps.add(kCarTyre, kTyres);
    m_steps.add(kCarOil, 1);
}

void P013_FixCar::parkGauge(ZQSprite* part)
{
    // Saved before the lift, so that the saved position is the one in the layout. A part at y 300
    // is parked at 1000, and slideGauge with a lift of 0 brings it back to 300.
    saveToolStatus(part);
    part->setPosition(part->getSavedPosition() + Vec2{0, kGaugeLift});
}

void P013_FixCar::slideGauge(ZQSprite* part, float lift, float seconds)
{
    // This also drops a delayed action on the part, such as the one in startPumping that shows the
    // digits.
    part->stopAllActions();
    part->runAction(moveTo(seconds, part->getSavedPosition() + Vec2{0, lift}));
}
