/*
 * Sets up the draggable building parts and carries each from touch to release. A touch lifts the
 * part and makes the marks of its kind glow; a release ends the glow and looks for a place under
 * the part. A free place is filled and the part leaves the tray, while a miss or a filled place
 * makes it fall and then fly home. Ropes leave this path at release and go to `dropRope`.
 * `m_falls` keeps a count per tool, by which a delayed return knows whether it still applies.
 */
#include "games/P017_BuildBridge/P017_BuildBridge.h"

#include "engine/actions/Actions.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kHeldZOrder = 100;
constexpr int kRaisedTrayZOrder = 10;
/// The outlines are white; where a held part may go they turn warm and swell a little, again and again.
constexpr Color3 kGlowColour{0xff, 0xb3, 0x47};
constexpr float kGlowSeconds = 0.4f;
constexpr float kGlowScale = 1.08f;
constexpr int kGlowTag = 1017;

struct TrayKind {
    const char* name;
    int count;
    int kind;
};

} // namespace

bool P017_BuildBridge::initTools(LayoutParts& parts)
{
    m_tools.setHandlers({.pickUp = [this](Tool& tool, const Touch&) { buttonOnTouchAble(tool); },
                         .release = [this](Tool& tool, ZQTouchEvent&) { buttonOnMoveEnded2(tool); },
                         .landed = [](Tool&) { Common::sound.play("general:sfx_04"); }});
    const TrayKind kinds[] = {{kPier, 4, static_cast<int>(Kind::Pier)},
                              {kFloor, 3, static_cast<int>(Kind::Floor)},
                              {kRope, 2, static_cast<int>(Kind::Rope)},
                              {kNail, 4, static_cast<int>(Kind::Nail)}};
    for (const TrayKind& kind : kinds) {
        for (int number = 1; number <= kind.count; ++number) {
            Tool* tool = m_tools.add(parts, fmt::format("{}_{}", kind.name, number),
                                     {.kind = kind.kind, .step = kind.name, .isHinted = false});
            if (!tool)
                return false;
            Common::setUserData2AsInt(&tool->sprite(), number);
        }
        // A rope lights no marks when touched and is handled by `dropRope` when released, so no
        // places are set up for it here.
        if (kind.kind != static_cast<int>(Kind::Rope) && !initPlaces(parts, kind.name, kind.count))
            return false;
    }
    return true;
}

void P017_BuildBridge::buttonOnTouchAble(Tool& tool)
{
    // A tool caught on its way back to the tray is the child's again.
    tool.sprite().stopAllActions();
    // Puts a pending return from an earlier fall out of date: if that fall took count 2, its
    // callback now finds 3 and leaves the tool in the child's hand.
    ++m_falls[&tool];
    tool.sprite().setZOrder(kHeldZOrder);
    m_isHit = false;
    // Z-order counts among siblings, so the tool's own 100 cannot lift it above what lies outside
    // its tray; the tray has to rise too.
    if (Node* tray = tool.sprite().getParent())
        tray->setZOrder(kRaisedTrayZOrder);
    if (!tool.is(static_cast<int>(Kind::Rope)))
        glowMarks(tool.record().name, true);
}

void P017_BuildBridge::buttonOnMoveEnded2(Tool& tool)
{
    const Kind kind = tool.kind<Kind>();
    if (kind == Kind::Rope)
        return dropRope(tool);
    const std::string& name = tool.record().name;
    glowMarks(name, false);
    const int spot = placeUnder(tool, name, record(name).flag, true);
    m_isHit = spot > 0;
    // A visible place is already filled, since `placeTool` is what shows it. Such a release still
    // counts as a hit in `m_isHit`, but the part falls.
    if (!m_isHit || place(name, spot)->isVisible())
        return fallingButton(tool);
    placeTool(tool, name, spot);
}

// Tries the places by rising number and returns the first within reach, or 0 for none, which is
// free to mean that because numbers start at 1. The place is taken into world space through its
// own parent, as the tool may hang under another.
int P017_BuildBridge::placeUnder(const Tool& tool, std::string_view kind, int places, bool atSavedPosition) const
{
    for (int number = 1; number <= places; ++number) {
        ZQSprite* spot = place(kind, number);
        if (!spot)
            continue;
        const Vec2 at = atSavedPosition ? spot->getSavedPosition() : spot->getPosition();
        const Vec2 inWorld = spot->getParent()->convertToWorldSpace(at);
        if (isOneCollideWithOne(inWorld, &tool.sprite(), true, kPlaceReach, kPlaceReach))
            return number;
    }
    return 0;
}

void P017_BuildBridge::placeTool(Tool& tool, std::string_view kind, int spot)
{
    place(kind, spot)->setVisible(true);
    place(kind, spot, "_mark")->setVisible(false);
    tool.sprite().removeFromParent();
    if (tool.kind<Kind>() == Kind::Nail) {
        // The nail counts once its hammer has driven it in.
        ZQSprite* hammer = place(kHammer, spot, "");
        hammer->setVisible(true);
        hammer->setEnabled(true);
        hammer->clickAble = true;
        return;
    }
    Common::sound.play("P017:wood");
    if (countOff(kind))
        checkRopeTip();
}

void P017_BuildBridge::glowMarks(std::string_view kind, bool glows)
{
    for (int number = 1; number <= record(kind).flag; ++number) {
        ZQSprite* mark = place(kind, number, "_mark");
        // The old pulse is stopped and the scale put back before a new one starts, so that
        // repeated calls do not stack pulses and a mark stopped halfway at 1.04 does not stay
        // swollen.
        mark->stopActionByTag(kGlowTag);
        mark->setColor(glows ? kGlowColour : kWhite);
        mark->setScale(1);
        if (glows && mark->isVisible())
            mark->runAction(
                tagged(kGlowTag, forever(sequence(scaleTo(kGlowSeconds, kGlowScale), scaleTo(kGlowSeconds, 1)))));
    }
}

void P017_BuildBridge::fallingButton(Tool& tool)
{
    Common::sound.play("general:sfx_05");
    ZQSprite& sprite = tool.sprite();
    const int fall = ++m_falls[&tool];
    const Vec2 from = sprite.getPosition();
    // At or below the floor there is no way left to fall, and the time worked out below would be
    // zero or negative.
    if (from.y <= kFallFloor)
        return restoreButton(tool);
    // Distance over speed gives all falls the same pace: twice the height takes twice the time.
    const float seconds = (from.y - kFallFloor) / kFallSpeed;
    sprite.runAction(moveTo(seconds, {from.x, kFallFloor}));
    // The return is the page's, so that nothing the tool does can lose it; a child who takes the tool ends it.
    runAction(after(seconds, [this, &tool, fall] {
        if (m_falls[&tool] == fall)
            restoreButton(tool);
    }));
}

void P017_BuildBridge::restoreButton(Tool& tool)
{
    m_tools.sendHome(tool, kFlightSeconds);
    Common::sound.play("general:sfx_04");
}
