#include "games/P013_FixCar/P013_FixCar.h"

#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "games/common/LayoutParts.h"
#include "games/common/Steps.h"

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
    prefetchPictures(kLayout, {"game/skeleton/elephant/elephant"});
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
    for (Node* child : m_jsonLayer->getChildren())
        child->setVisible(true);

    LayoutParts parts(*m_jsonLayer);
    initTyreGauge(parts);
    initOilGauge(parts);
    m_dents = parts.numbered("broken", kDents);
    m_scratches = parts.numbered("wound", kScratches);
    m_flatWheels = parts.numbered("wheel", kTyres);
    if (!parts.areAllThere())
        return false;

    showDigits(false);
    loadTimeImage();
    for (ZQSprite* part : {m_barometer, m_barometerFace, m_oilGauge, m_oilNeedle})
        parkGauge(part);
    return true;
}

void P013_FixCar::initCureRecords()
{
    initMedicalRecord(kCarWound, kScratches, heal_state::NotBegun);
    initMedicalRecord(kCarBroken, kDents, heal_state::NotBegun);
    initMedicalRecord(kCarTyre, kTyres, heal_state::NotBegun);
    initMedicalRecord(kCarOil, 1, heal_state::NotBegun);
    initMedicalRecord(kCarLine, kWireEnds, heal_state::NotBegun);

    saveMedicalRecord(kCarLine, 1, heal_state::NotBegun);
    saveMedicalRecord(kCarBroken, kDents, heal_state::NotBegun);
    saveMedicalRecord(kCarWound, kScratches, heal_state::NotBegun);
    saveMedicalRecord(kCarTyre, kTyres, heal_state::NotBegun);
    saveMedicalRecord(kCarOil, 1, heal_state::NotBegun);
}

void P013_FixCar::initMedicalRecord(std::string_view name, int count, heal_state state)
{
    m_repairs.push_back({.name = std::string(name), .state = state, .count = count});
}

// NOLINTNEXTLINE(bugprone-virtual-near-miss)
P013_FixCar::CMedicalRecord* P013_FixCar::findMedicalRecordC(std::string_view name)
{
    if (const auto found = std::ranges::find(m_repairs, name, &CMedicalRecord::name); found != m_repairs.end())
        m_currentRepair = &*found;
    return m_currentRepair;
}

void P013_FixCar::finishRepair(std::string_view step)
{
    CMedicalRecord& repair = *findMedicalRecordC(step);
    repair.state = heal_state::Done;
    repair.finished = true;
    finishStep(*this, *findMedicalRecord(step), 0, [this] { oneStepFinished(); });
}

void P013_FixCar::showTickOf(Tool tool, float wait)
{
    ZQSprite* tick = m_ticks.at(static_cast<int>(tool) - 1);
    if (wait > 0)
        tick->runAction(sequence(delay(wait), show()));
    else
        tick->setVisible(true);
}

void P013_FixCar::parkGauge(ZQSprite* part)
{
    saveToolStatus(part);
    part->setPosition(part->getSavedPosition() + Vec2{0, kGaugeLift});
}

void P013_FixCar::slideGauge(ZQSprite* part, float lift)
{
    part->stopAllActions();
    part->runAction(moveTo(kGaugeSeconds, part->getSavedPosition() + Vec2{0, lift}));
}
