/*
 * Builds the page and keeps its bookkeeping for the four steps, which can be finished in any
 * order. init adds the records first, then sets up tools, ropes and hammers, whose handlers later
 * use countOff to close a step and place to find sprites by name. In each record the count falls
 * as places are filled, while the flag keeps the total.
 */
#include "games/P017_BuildBridge/P017_BuildBridge.h"

#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kSteps = 4;
constexpr float kSecondsPerCurve = 2;
constexpr const char* kFlights = "game/P017/bfly.plist";

} // namespace

bool P017_BuildBridge::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {"game/skeleton/title/butterfly"});
    if (!TPBase::init() || !initSceneJson(kLayout))
        return false;
    // record() dereferences what it finds without a check, so every step has to be added before a
    // handler can ask for it.
    initRecords();

    LayoutParts parts(*m_jsonLayer);
    // areAllThere comes last because it can answer only for sprites already asked for.
    if (!initTools(parts) || !initRope(parts) || !initHammers(parts) || !parts.areAllThere())
        return false;

    Common::sound.play("P017:river");
    setNextSceneId(kPage);
    // Started after that check, so a missing butterfly or flight leaves the page playable.
    flyButterflies(parts);
    return true;
}

void P017_BuildBridge::initRecords()
{
    m_steps.add(kPier, 4);
    m_steps.add(kFloor, 3);
    m_steps.add(kRope, 2);
    m_steps.add(kNail, 4);
    // Has to match the number of records added above, as checkRopeTip compares finished steps with
    // it.
    setHealCount(kSteps);
    // Each record keeps how many places of its kind there are beside the count of those still empty.
    for (const char* step : {kPier, kFloor, kRope, kNail})
        record(step).flag = record(step).count;
}

bool P017_BuildBridge::initPlaces(LayoutParts& parts, std::string_view kind, int count)
{
    for (int number = 1; number <= count; ++number) {
        ZQSprite* spot = parts.sprite(fmt::format("{}_{}_point", kind, number));
        // Its faint outline shows where the part goes until the part is there.
        ZQSprite* mark = parts.sprite(fmt::format("{}_{}_mark", kind, number));
        if (!spot || !mark)
            return false;
        // The part's sprite is in the layout from the start, so filling a place means showing it,
        // not creating it.
        spot->setVisible(false);
        spot->saveCurrentPosition();
        mark->setVisible(true);
    }
    return true;
}

void P017_BuildBridge::flyButterflies(LayoutParts& parts)
{
    auto flights = ZQUtils::readBezierActionPlist(kFlights, kSecondsPerCurve, false);
    auto* first = parts.node<ZQSkeletonAnimation>("butterfly_0");
    auto* second = parts.node<ZQSkeletonAnimation>("butterfly_1");
    // Both flights and both butterflies are needed; otherwise neither flies.
    if (flights.size() < 2 || !first || !second)
        return;
    first->runAction(forever(sequence(std::move(flights[0]))));
    second->setRotationY(180);
    second->runAction(forever(sequence(std::move(flights[1]))));
}

// With the three floor boards the first two calls return false and the third finishes the step. A
// further call is held at 0 and asks finish again.
bool P017_BuildBridge::countOff(std::string_view step)
{
    MedicalRecord& done = record(step);
    if (--done.count > 0)
        return false;
    done.count = 0;
    return m_steps.finish(step);
}

// The names follow one pattern: kind "rope", number 2 and suffix "_tip" look up "rope_2_tip".
ZQSprite* P017_BuildBridge::place(std::string_view kind, int number, std::string_view suffix) const
{
    return m_jsonLayer->tryFind<ZQSprite>(fmt::format("{}_{}{}", kind, number, suffix));
}
