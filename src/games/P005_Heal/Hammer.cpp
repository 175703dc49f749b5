/*
 * Stuns a fish with the hammer, which readies it for the clamp. onStunFish2 hides the tool, swings
 * the hammer that is the fish's first child, and books hammerEnd, which swaps the picture, marks
 * the Entry as stunned and counts the step down. The step is UnderWay and the tools are disabled
 * in between, so one fish is done at a time. onStunFish, stunPiranhaEnd and stunFishFinished form
 * a second path that zooms in and counts taps instead.
 */
#include "core/nurse/AnimationObject.h"
#include "engine/actions/Actions.h"
#include "games/P005_Heal/P005_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr const char* kStunned = "game/P005/comapiranha.png";
constexpr float kSwing = 20;
constexpr int kBlows = 3;
// Must outlast the blows: each takes 0.4 s of turning and 0.5 s of rest, so three take 2.7 s, plus
// 0.1 s to move up.
constexpr float kSecondsOfHammering = 3;

// The knock comes at the far end of each swing, three times in all.
ActionRef blowsAbout(float rest, std::function<void()> knock)
{
    return repeat(sequence(rotateTo(0.1f, rest + kSwing), rotateTo(0.1f, rest), rotateTo(0.1f, rest - kSwing),
                           call(std::move(knock)), rotateTo(0.1f, rest), delay(0.5f)),
                  kBlows);
}

} // namespace

// Leaves out fish already pulled free, but not stunned ones, which callers must rule out by first.
// Null when nothing is hit.
P005_Heal::Entry* P005_Heal::fishHitBy(Vec2 point)
{
    for (Entry& fish : m_fish) {
        if (!fish.second && isOneCollideWithOne(point, fish.node, true, 20, 20))
            return &fish;
    }
    return nullptr;
}

void P005_Heal::onStunFish2()
{
    ZQSprite* hammerTool = tool(Kind::Hammer);
    Entry* fish = fishHitBy(hammerTool->getContentRectInWorld().center() + kHammerHead);
    if (!fish || fish->first || record(Kind::Hammer).state != heal_state::NotBegun)
        return;
    stopTipArrow();
    record(Kind::Hammer).state = heal_state::UnderWay;
    hammerTool->setVisible(false);
    // Holds the monkey still, and with him the bones the fish rides on, while it is struck.
    setMonkeyTimeScale(0);

    auto* hammer = dynamic_cast<ZQSprite*>(fish->node->getChildAt(0));
    hammer->setVisible(true);
    hammer->runAction(sequence(moveTo(0.1f, hammer->getSavedPosition()),
                               blowsAbout(hammer->getSavedRotate(), [this] { playHammerSound(); })));
    runAction(sequence(delay(kSecondsOfHammering), call([this, hammer] { hammerEnd(hammer); })));
    setToolsEnabled(false);
}

void P005_Heal::playHammerSound()
{
    Common::sound.play("P005:knockfish");
}

void P005_Heal::hammerEnd(ZQSprite* hammer)
{
    auto* fish = dynamic_cast<ZQSprite*>(hammer->getParent());
    fish->loadSpriteTexture(kStunned);
    hammer->setVisible(false);
    for (Entry& entry : m_fish) {
        // Tags are the indices given in initDisease. From here on the pliers can pull this fish
        // without causing pain.
        if (entry.node->getTag() == fish->getTag())
            entry.first = true;
    }
    MedicalRecord& step = record(Kind::Hammer);
    --step.count;
    step.state = step.count <= 0 ? heal_state::Done : heal_state::NotBegun;
    setMonkeyTimeScale(1);
    tool(Kind::Hammer)->setVisible(true);
    endToolUse(tool(Kind::Hammer), nullptr);
    setToolsEnabled(true);
}

// A way of stunning that the game does not use: the fish comes up close and is tapped three times.

void P005_Heal::onStunFish()
{
    ZQSprite* hammerTool = tool(Kind::Hammer);
    Entry* fish = fishHitBy(hammerTool->getContentRectInWorld().center() + kHammerHead);
    if (!fish || fish->first || record(Kind::Hammer).state != heal_state::NotBegun)
        return;
    record(Kind::Hammer).state = heal_state::UnderWay;
    const Vec2 centre = m_visibleOrigin + Vec2{m_visibleSize.width, m_visibleSize.height} * 0.5f;
    // With the centre at (512, 384), a zoom of 2 and the fish at (300, 200) the shift is (-88,
    // -16).
    const Vec2 shift = centre - fish->node->getWorldPosition() * m_zoomScale;
    m_sceneJson->runAction(spawn(scaleTo(0.8f, m_zoomScale), moveTo(0.8f, m_sceneJson->getPosition() + shift)));
    setMonkeyTimeScale(0);
    if (auto* hammer = dynamic_cast<ZQSprite*>(fish->node->getChildAt(0)))
        hammer->runAction(fadeOut(0.3f));
    setToolsEnabled(false);
    setToolsVisible(false);
    if (Node* dish = m_sceneJson->tryFind<Node>("dish"))
        dish->setVisible(false);
    fish->node->setEnabled(true);
    fish->node->setOnClick(this, &P005_Heal::stunPiranhaEnd);
    m_hitCounter = 0;
}

void P005_Heal::stunPiranhaEnd(ZQSprite* fish)
{
    if (++m_hitCounter < kBlows)
        return;
    fish->loadSpriteTexture(kStunned);
    // A further tap would count the step down again.
    fish->setEnabled(false);
    for (Entry& entry : m_fish) {
        if (entry.node == fish)
            entry.first = true;
    }
    m_sceneJson->runAction(sequence(spawn(scaleTo(0.8f, 1), moveTo(0.8f, m_sceneJson->getSavedPosition())),
                                    call([this] { stunFishFinished(); })));
}

void P005_Heal::stunFishFinished()
{
    MedicalRecord& step = record(Kind::Hammer);
    --step.count;
    step.state = step.count <= 0 ? heal_state::Done : heal_state::NotBegun;
    setMonkeyTimeScale(1);
    endToolUse(tool(Kind::Hammer), nullptr);
    setToolsEnabled(true);
    setToolsVisible(true);
    if (Node* dish = m_sceneJson->tryFind<Node>("dish"))
        dish->setVisible(true);
}
