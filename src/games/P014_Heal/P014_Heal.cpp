/*
 * Builds the burnt-trees page and passes the toolbox's touches on to the code of the tool they
 * hold. The three toolOn... methods choose by the tool's kind, so each tool keeps its own pick-up,
 * drag and release. Picking up the extinguisher or the kettle schedules update(), which then
 * sprays or waters frame by frame until a release, a cancelled touch or the end of the time
 * unschedules it. The tool layer starts lowered and comes up only when the last scorched tree has
 * been dug out. The helpers at the end make a waiting tool bob and keep a dropped one within
 * reach.
 */
#include "games/P014_Heal/P014_Heal.h"

#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "services/Common.h"

using namespace engine;

namespace {

// Each bob is two moves of half a second, so 200 of them last 200 seconds unless the tool's
// actions are stopped earlier, as picking it up does.
constexpr int kBobs = 200;
constexpr float kBobHeight = 50;
constexpr float kBobSeconds = 0.5f;
constexpr float kSlideSeconds = 0.2f;

} // namespace

bool P014_Heal::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {kFireSkeleton, kExtinguisherSkeleton});
    if (!PBase::init() || !initScene())
        return false;
    initRecords();
    if (!initTools())
        return false;
    setHealCount(kTrees);
    return true;
}

bool P014_Heal::initScene()
{
    if (!initSceneWithJson(kLayout))
        return false;
    Common::sound.play("P014:fire");
    return true;
}

void P014_Heal::initRecords()
{
    for (const char* step : {steps::kExtinguish, steps::kShovel, steps::kPlanting})
        m_steps.add(step, 1);
}

bool P014_Heal::initTools()
{
    m_tools.setTouching({.priority = 0, .swallows = false, .isRelative = true, .isAnnounced = false});
    m_tools.setHandlers({.pickUp = [this](Tool& tool, const Touch&) { toolOnTouchAble(tool); },
                         .drag = [this](Tool& tool, ZQTouchEvent& event) { return toolOnMoving(tool, event); },
                         .release =
                             [this](Tool& tool, ZQTouchEvent&) {
                                 // As a drag's end: only while the tool may still be dragged.
                                 if (tool.sprite().moveAble)
                                     toolOnMoveEnded(tool);
                             }});

    m_toolLayer = m_jsonLayer->find<ZQLayer>("toolLayer");
    if (!m_toolLayer)
        return false;
    // Saved before the layer is lowered, because digNext() later raises it to this saved position;
    // saved afterwards, it would stay 200 too low.
    m_toolLayer->saveCurrentPosition();
    m_toolLayer->setPosition(m_toolLayer->getSavedPosition() - Vec2{0, 200});

    if (!initExtinguisher())
        return false;
    initScorchtree();
    if (!initShovel())
        return false;
    initSeed();
    return initKettle();
}

void P014_Heal::forEachNamedNode(const std::function<void(Node&, const std::string&)>& visit) const
{
    for (int index = 0; index < m_jsonLayer->getSubNodeCount(); ++index) {
        Node* node = m_jsonLayer->getSubNodeByIndex(index);
        if (!node)
            continue;
        const std::string name = m_jsonLayer->getSubKeyByIndex(index);
        if (name.empty())
            return;
        visit(*node, name);
    }
}

Tool* P014_Heal::addTool(ZQSprite* sprite, Kind kind, std::string_view step)
{
    Tool* tool = m_tools.add(sprite, {.kind = static_cast<int>(kind), .step = step, .isHinted = false});
    if (!tool)
        return nullptr;
    // For a seed this tag is only a start: the kettle's code overwrites it with kWateredTag or
    // kDriedTag, which lie well clear of the kinds 0 to 3.
    sprite->setUserTag(static_cast<float>(kind));
    // A cancelled touch ends as a release does, which stops what the tool set going.
    sprite->setOnTouchCancelled([this] { unscheduleUpdate(); });
    return tool;
}

void P014_Heal::toolOnTouchAble(Tool& tool)
{
    switch (tool.kind<Kind>()) {
    case Kind::Extinguisher:
        return pickUpExtinguisher();
    case Kind::Shovel:
        return pickUpShovel();
    case Kind::Kettle:
        return pickUpKettle();
    case Kind::Seed:
        return;
    }
}

bool P014_Heal::toolOnMoving(Tool& tool, ZQTouchEvent& event)
{
    // Kept for digNext(), which brings the shovel back to the finger after a dig has carried it
    // away.
    m_lastTouchPoint = event.touch.location;
    switch (tool.kind<Kind>()) {
    case Kind::Extinguisher:
        return moveExtinguisher();
    case Kind::Shovel:
        return moveShovel();
    case Kind::Seed:
        return moveSeed(tool);
    case Kind::Kettle:
        return moveKettle();
    }
    return true;
}

void P014_Heal::toolOnMoveEnded(Tool& tool)
{
    switch (tool.kind<Kind>()) {
    case Kind::Extinguisher:
        return releaseExtinguisher();
    case Kind::Seed:
        return releaseSeed(tool);
    case Kind::Kettle:
        return releaseKettle();
    case Kind::Shovel:
        // It stays where it was let go, in sight.
        return slideIntoSight(tool.sprite());
    }
}

void P014_Heal::update(float /*seconds*/)
{
    // What runs while a tool is held stops with the time.
    if (isTimeOver())
        return stopForTimeOver();
    if (m_isSpraying)
        sprayFires();
    if (m_isWatering)
        waterSeeds();
}

// Ends both kinds of work, so it need not ask which tool is held.
void P014_Heal::stopForTimeOver()
{
    stopSpraying();
    stopWatering();
    unscheduleUpdate();
}

void P014_Heal::onExit()
{
    // The page can be left while any of these still plays. The last two repeat the names held in
    // Extinguisher.cpp and Kettle.cpp and must change together with them.
    for (const char* loop : {"P014:fire", "P014:extinguisher", "P014:water_14"})
        Common::sound.stop(loop);
    PBase::onExit();
}

void P014_Heal::bob(Node& tool, float wait)
{
    tool.runAction(
        sequence(delay(wait),
                 repeat(sequence(moveBy(kBobSeconds, {0, kBobHeight}), moveBy(kBobSeconds, {0, -kBobHeight})), kBobs)));
}

Vec2 P014_Heal::inSight(ZQSprite& tool, Vec2 place) const
{
    const Node& parent = *tool.getParent();
    const Vec2 there = parent.convertToWorldSpace(place);
    // The box the tool would fill at `place`: its present box, moved by the way from here to
    // there.
    const Rect box = tool.getContentRectInWorld().moved(there - tool.getWorldPosition());
    const Rect screen = Rect::from(m_visibleOrigin, {m_visibleSize.width, m_visibleSize.height - kTopControls});
    // How far a span must shift to fit: on a screen from 0 to 1024, 980 to 1080 gives -56, -40 to
    // 60 gives 40, and a span already inside gives 0. When both ends stick out, the low end
    // decides.
    const auto into = [](float low, float high, float lowest, float highest) {
        return low < lowest ? lowest - low : high > highest ? highest - high : 0.f;
    };
    const Vec2 back{into(box.x, box.right(), screen.x, screen.right()), into(box.y, box.top(), screen.y, screen.top())};
    return parent.convertToNodeSpace(there + back);
}

void P014_Heal::slideIntoSight(ZQSprite& tool) const
{
    const Vec2 place = inSight(tool, tool.getPosition());
    if (place != tool.getPosition())
        tool.runAction(moveTo(kSlideSeconds, place));
}
