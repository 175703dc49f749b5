/*
 * Lines up the five tools in a column at the right edge and connects each to its step, its tick
 * and its handlers. The shared rules bring a tool forward while it is held and undo its grip when
 * it is let go; the handlers pass the touch on to the repair concerned. One row number ties
 * together the names, sprites, ticks, handlers and finished tools, so a change of order has to be
 * made in all of them.
 */
#include "games/P013_FixCar/P013_FixCar.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kTools = 5;
/// From the top right corner of what is visible.
constexpr Vec2 kFirstRest{-70, -200};
// With the visible top right corner at (1024, 768), the first tool rests at (954, 568) and the
// fifth at (954, 168).
constexpr Vec2 kToNextRest{0, -100};
constexpr Vec2 kRestToTick{10, 0};
constexpr Vec2 kGlovePoint{745.23f, 373.02f};
constexpr Vec2 kGrip{0.81f, 0.21f};
constexpr int kHeldZOrder = 4;

} // namespace

bool P013_FixCar::initTools()
{
    LayoutParts parts(*m_jsonLayer);
    const Targets rests = parts.numbered("toolbar", kTools);
    const Targets ticks = parts.numbered("right", kTools);
    const std::pair<const char*, const char*> column[kTools] = {
        {"lead", kCarLine}, {"hammer", kCarBroken}, {"lacquer", kCarWound}, {"pump", kCarTyre}, {"oilgun", kCarOil}};
    std::array<ZQSprite*, kTools> sprites{};
    for (int row = 0; row < kTools; ++row)
        sprites[row] = parts.sprite(column[row].first);
    // Row 1 is the hammer. Its first child is the part that moveHammer tests against the dents, so
    // the handle alone strikes nothing.
    m_hammerHead = parts.firstChild(sprites[1]);
    if (!parts.areAllThere())
        return false;

    m_tools.setTouching({.priority = kToolPriority, .swallows = true});
    m_tools.setRules({.pickUp = [](Tool& tool, const Touch&) { return toolOnTouchAble(tool); },
                      .drag = [](Tool& tool, ZQTouchEvent&) { return toolOnMoving(tool); },
                      .release = [](Tool& tool, ZQTouchEvent&) { return toolOnMoveEnded(tool); }});
    // In the order of the column above. The lambdas read members such as m_engine when a touch
    // comes, not when they are built here.
    const ToolHandlers handlers[kTools] = {
        {.pickUp =
             [this](Tool& tool, const Touch&) {
                 tool.sprite().setAnchorPoint(kGrip);
                 pointAt(m_engine);
             },
         .drag =
             [this](Tool&, ZQTouchEvent&) {
                 moveLead();
                 // The drag goes on whether or not the lead has reached the engine, unlike the
                 // hammer's and the pump's, which can answer false.
                 return true;
             },
         .release = [this](Tool&, ZQTouchEvent&) { releaseLead(); }},
        {.pickUp = [this](Tool&, const Touch& touch) { pickUpHammer(touch); },
         .drag = [this](Tool&, ZQTouchEvent&) { return moveHammer(); },
         .release = [this](Tool&, ZQTouchEvent&) { releaseHammer(); }},
        {.pickUp =
             [this](Tool& tool, const Touch&) {
                 tool.sprite().setAnchorPoint(kGrip);
                 // Chosen among the scratches still left, because moveLacquer takes each one off
                 // the list as it is sprayed.
                 pointAt(m_scratches.random());
             },
         .drag =
             [this](Tool&, ZQTouchEvent&) {
                 moveLacquer();
                 return true;
             },
         .release = [this](Tool&, ZQTouchEvent&) { releaseLacquer(); }},
        {.pickUp = [this](Tool&, const Touch&) { pickUpPump(); },
         .drag = [this](Tool&, ZQTouchEvent&) { return movePump(); },
         .release = [this](Tool&, ZQTouchEvent&) { releasePump(); }},
        {.pickUp = [this](Tool&, const Touch&) { pickUpOilGun(); },
         .drag =
             [this](Tool&, ZQTouchEvent&) {
                 moveOilGun();
                 return true;
             },
         .release = [this](Tool&, ZQTouchEvent&) { releaseOilGun(); }},
    };
    std::array<Tool*, kTools> tools{};
    Vec2 place = m_visibleOrigin + m_visibleSize.at({1, 1}) + kFirstRest;
    for (int row = 0; row < kTools; ++row, place += kToNextRest) {
        rests.at(row)->setPosition(place);
        // The tick sits 10 to the right of its tool's resting place, and stays hidden until the
        // repair shows it.
        ticks.at(row)->setPosition(place + kRestToTick);
        ticks.at(row)->setVisible(false);
        sprites[row]->setPosition(place);
        // The sprite has to be in its place by now, since the tool's home is where it stands when
        // it is added.
        tools[row] = addListenner(sprites[row], column[row].second, ticks.at(row), handlers[row]);
    }
    m_lead = tools[0];
    m_hammer = tools[1];
    m_lacquer = tools[2];
    m_pump = tools[3];
    m_oilGun = tools[4];
    // One tool that could not be added fails the whole page, which lets the repairs use m_hammer
    // and the others without a null check.
    return std::ranges::none_of(tools, [](const Tool* tool) { return !tool; });
}

Tool* P013_FixCar::addListenner(ZQSprite* sprite, std::string_view step, Node* tick, ToolHandlers handlers)
{
    return m_tools.add(sprite, {.step = step, .tick = tick, .hintPoint = kGlovePoint}, std::move(handlers));
}

bool P013_FixCar::toolOnTouchAble(Tool& tool)
{
    bringForward(tool);
    return true;
}

std::optional<bool> P013_FixCar::toolOnMoving(Tool& tool)
{
    bringForward(tool);
    // Gives no answer of its own, where the tools' drag handlers return true or false.
    return std::nullopt;
}

bool P013_FixCar::toolOnMoveEnded(Tool& tool)
{
    // Undoes the anchor that a pick-up may have moved to the grip, so that the tool is placed by
    // its middle again.
    tool.sprite().setAnchorPoint(kMiddle);
    stopPointing();
    return true;
}

// A tool in the hand is in front of the car.
void P013_FixCar::bringForward(Tool& tool)
{
    tool.sprite().setZOrder(kHeldZOrder);
}

void P013_FixCar::playPutDown()
{
    Common::sound.play("general:sfx_04");
}
