/*
 * Treats the red eyes, which updateRedEyes keeps on the monkey's eye bones. A treatment is a chain
 * of timed calls: onEyeDrops turns the bottle over the eye, addDroplet lets a drop fall, and
 * redEyeEnd heals the eye and frees the tools. The step stays UnderWay through the chain, so no
 * second eye can start meanwhile. startCloseUp and endCloseUp zoom in on the monkey and out again.
 */
#include "core/nurse/AnimationObject.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P005_Heal/P005_Heal.h"
#include "services/Common.h"

#include <algorithm>

#include <fmt/format.h>

using namespace engine;

namespace {

/// A red eye is drawn larger than the healthy one beneath, so that it covers it.
constexpr float kRedEyeScale = 1.4782609f;
constexpr float kCloseUpScale = 1.5f;
constexpr float kCloseUpDrop = 250;
constexpr int kEyes = 2;

std::string slotOfEye(int index)
{
    // Index 0 gives eye01; the same name serves for the bone and for the slot.
    return fmt::format("eye{:02}", index + 1);
}

} // namespace

void P005_Heal::startCloseUp()
{
    m_isCloseUp = true;
    moveDishTool2(-300);
    setMonkeyTimeScale(0);
    m_animal->runAction(spawn(scaleTo(0.8f, kCloseUpScale), moveBy(0.8f, {0, -kCloseUpDrop})));
    tool(Kind::EyeDrops)->loadSpriteTextureAddSuffix("_", "1");
}

// Undoes startCloseUp by equal and opposite moves, so the two must be called in pairs or dish and
// monkey drift.
void P005_Heal::endCloseUp()
{
    moveDishTool2(300);
    setMonkeyTimeScale(1);
    m_animal->runAction(spawn(scaleTo(0.8f, 1), moveBy(0.8f, {0, kCloseUpDrop})));
    m_isCloseUp = false;
}

void P005_Heal::initRedEyes()
{
    for (int i = 0; i < kEyes; ++i) {
        auto* eye = m_sceneJson->tryFind<ZQSprite>(fmt::format("red_eye_{}", i));
        if (Bone* bone = eye ? monkey()->findBone(slotOfEye(i)) : nullptr)
            m_redEyeRiders.push_back({eye, BoneRider(*eye, *m_animal, slotOfEye(i), {.turns = true}), bone, i});
    }
}

void P005_Heal::updateRedEyes()
{
    for (const RedEyeRider& eye : m_redEyeRiders) {
        if (eye.node->getUserTag() == kDone) {
            eye.bone->scaleX = eye.bone->scaleY = 1;
            continue;
        }
        monkey()->setSlotTexture(slotOfEye(eye.index),
                                 fmt::format("game/P005/{}.png", eye.index == 0 ? "left" : "right"));
        eye.bone->scaleX = eye.bone->scaleY = kRedEyeScale;
        eye.rider.follow();
    }
}

void P005_Heal::onEyeDrops()
{
    MedicalRecord& step = record(Kind::EyeDrops);
    if (step.state == heal_state::UnderWay)
        return;
    ZQSprite* drops = tool(Kind::EyeDrops);
    const Rect box = drops->getContentRectInWorld();
    const Vec2 nozzle{box.center().x, box.top()};
    const auto eye = std::ranges::find_if(
        m_redEyes, [&](const auto& each) { return each->getContentRectInWorld().contains(nozzle); });
    if (eye == m_redEyes.end())
        return;
    // The eye leaves the list at once, so it is not treated twice; this reference keeps the sprite
    // alive for the calls to come.
    const Ref<ZQSprite> treated = *eye;
    stopTipArrow();
    setToolsEnabled(false);
    m_redEyes.erase(eye);
    lockTool(Kind::EyeDrops, true);
    // The bottle is in place after 0.5 s, is squeezed and let go between 1 s and 2 s, and only
    // then does the drop fall.
    drops->runAction(spawn(sequence(delay(1), scaleTo(0.5f, 0.8f, 1.0f), scaleTo(0.5f, 1, 1),
                                    call([this, treated] { addDroplet(treated); })),
                           moveTo(0.5f, treated->getPosition() + Vec2{-4, 150}), rotateTo(0.5f, -180)));
    step.state = heal_state::UnderWay;
}

void P005_Heal::addDroplet(ZQSprite* eye)
{
    Common::sound.play("P005:eyewash");
    ZQSprite* drop = ZQSprite::createOrBlank("game/P005/droplet.png");
    drop->setPosition(eye->getPosition() + Vec2{0, 60});
    eye->getParent()->addChild(drop, eye->getZOrder());
    drop->runAction(sequence(moveBy(0.5f, {0, -50}), delay(0.5f), fadeOut(0.3f), removeSelf()));
    const Ref<ZQSprite> kept = eye;
    // The drop is gone after 1.3 s, before the eye heals at 1.5 s. The wait runs on the page, as
    // the drop removes itself.
    runAction(sequence(delay(1.5f), call([this, kept] { redEyeEnd(kept); })));
}

void P005_Heal::redEyeEnd(ZQSprite* eye)
{
    eye->setVisible(false);
    // Without this tag updateRedEyes would set the slot's texture again on its next run.
    eye->setUserTag(kDone);
    monkey()->clearSlotTexture(slotOfEye(eye->getTag()));
    MedicalRecord& step = record(Kind::EyeDrops);
    --step.count;
    step.state = step.count <= 0 ? heal_state::Done : heal_state::NotBegun;
    endToolUse(tool(Kind::EyeDrops), nullptr);
    setToolsEnabled(true);
}
