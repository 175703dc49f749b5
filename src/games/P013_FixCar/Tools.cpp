#include "games/P013_FixCar/P013_FixCar.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kTools = 5;
/// From the top right corner of what is visible.
constexpr Vec2 kFirstRest{-70, -200};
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
    m_ticks = parts.numbered("right", kTools);
    const std::pair<const char*, const char*> column[kTools] = {
        {"lead", kCarLine}, {"hammer", kCarBroken}, {"lacquer", kCarWound}, {"pump", kCarTyre}, {"oilgun", kCarOil}};
    std::array<ZQSprite*, kTools> sprites{};
    for (int row = 0; row < kTools; ++row)
        sprites[row] = parts.sprite(column[row].first);
    m_hammerHead = parts.firstChild(sprites[1]);
    if (!parts.areAllThere())
        return false;

    m_tools.setTouching({.priority = kToolPriority, .swallows = true});
    m_tools.setHandlers({.pickUp = [this](Tool& tool, const Touch& touch) { toolOnTouchAble(tool, touch); },
                         .drag = [this](Tool& tool, ZQTouchEvent&) { return toolOnMoving(tool); },
                         .release = [this](Tool& tool, ZQTouchEvent&) { toolOnMoveEnded(tool); }});
    std::array<Tool*, kTools> tools{};
    Vec2 place = m_visibleOrigin + m_visibleSize.at({1, 1}) + kFirstRest;
    for (int row = 0; row < kTools; ++row, place += kToNextRest) {
        rests.at(row)->setPosition(place);
        m_ticks.at(row)->setPosition(place + kRestToTick);
        m_ticks.at(row)->setVisible(false);
        sprites[row]->setPosition(place);
        tools[row] = m_tools.add(
            sprites[row],
            {.kind = row + 1, .step = column[row].second, .tick = m_ticks.at(row), .hintPoint = kGlovePoint});
    }
    m_lead = tools[0];
    m_hammer = tools[1];
    m_lacquer = tools[2];
    m_pump = tools[3];
    m_oilGun = tools[4];
    return std::ranges::none_of(tools, [](const Tool* tool) { return !tool; });
}

void P013_FixCar::toolOnTouchAble(Tool& tool, const Touch& touch)
{
    tool.sprite().setZOrder(kHeldZOrder);
    switch (tool.kind<Kind>()) {
    case Kind::Lead:
        tool.sprite().setAnchorPoint(kGrip);
        return pointAt(m_engine);
    case Kind::Hammer:
        return pickUpHammer(touch);
    case Kind::Lacquer:
        tool.sprite().setAnchorPoint(kGrip);
        return pointAt(m_scratches.random());
    case Kind::Pump:
        return pickUpPump();
    case Kind::OilGun:
        return pickUpOilGun();
    }
}

bool P013_FixCar::toolOnMoving(Tool& tool)
{
    tool.sprite().setZOrder(kHeldZOrder);
    switch (tool.kind<Kind>()) {
    case Kind::Hammer:
        return moveHammer();
    case Kind::Pump:
        return movePump();
    case Kind::Lead:
        moveLead();
        break;
    case Kind::Lacquer:
        moveLacquer();
        break;
    case Kind::OilGun:
        moveOilGun();
        break;
    }
    return true;
}

void P013_FixCar::toolOnMoveEnded(Tool& tool)
{
    tool.sprite().setAnchorPoint(kMiddle);
    stopPointing();
    switch (tool.kind<Kind>()) {
    case Kind::Lead:
        return releaseLead();
    case Kind::Hammer:
        return releaseHammer();
    case Kind::Lacquer:
        return releaseLacquer();
    case Kind::Pump:
        return releasePump();
    case Kind::OilGun:
        return releaseOilGun();
    }
}

void P013_FixCar::playPutDown()
{
    Common::sound.play("general:sfx_04");
}
