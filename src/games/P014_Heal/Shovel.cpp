/*
 * Digs out the scorched trees one at a time. The shovel comes in when the extinguisher hands over;
 * a drag that brings its blade onto a tree's root starts dig(), whose actions end in digNext(),
 * which gives the shovel back for the next tree. The record's state guards this cycle: UnderWay
 * refuses further digs until digNext() sets Done. After the last tree the shovel leaves, the tool
 * layer rises and the record is finished.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P014_Heal/P014_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

/// Between the shovel's working place and where it waits, off the screen.
constexpr Vec2 kOffScreen{500, 0};
constexpr std::int64_t kDigSoundMillis = 300;
constexpr int kWiggles = 3;
constexpr float kWiggleSeconds = 0.2f;

} // namespace

bool P014_Heal::initShovel()
{
    LayoutParts parts(*m_jsonLayer);
    ZQSprite* sprite = parts.sprite("shovel");
    m_blade = parts.sprite("shovelRect");
    return parts.areAllThere() && (m_shovel = addTool(sprite, Kind::Shovel, steps::kShovel));
}

void P014_Heal::pickUpShovel()
{
    // Ends the bobbing that shovelOut() began, which would otherwise go on moving the shovel
    // during the drag.
    m_shovel->sprite().stopAllActions();
    m_shovel->sprite().setEnabled(true);
}

bool P014_Heal::moveShovel()
{
    MedicalRecord& digging = m_shovel->record();
    if (!m_shovel->sprite().isEnabled() || digging.finished || digging.state == heal_state::UnderWay ||
        m_scorchtrees.empty())
        return false;
    const Rect blade = m_blade->getContentRectInWorld();
    for (const auto& tree : m_scorchtrees.all()) {
        auto* root = tree->getChildByTag<ZQSprite>(kRootTag);
        if (root && blade.intersects(root->getContentRectInWorld())) {
            dig(*tree);
            return false;
        }
        digging.state = heal_state::NotBegun;
    }
    return true;
}

void P014_Heal::dig(ZQSprite& tree)
{
    m_shovel->record().state = heal_state::UnderWay;
    const std::int64_t now = ZQUtils::millisecond();
    if (now - m_lastDigMillis > kDigSoundMillis) {
        Common::sound.play("P014:dig");
        m_lastDigMillis = now;
    }

    // Keeps the tree alive past its removal from m_scorchtrees, as the rest of the method still
    // uses it.
    const Ref<ZQSprite> held(&tree);
    m_scorchtrees.remove(&tree);
    tree.loadSpriteTextureAddSuffix("_", "1");
    if (Node* root = tree.getChildByTag(kRootTag))
        root->setVisible(false);

    const Size treeSize = tree.getContentSize();
    if (ParticleSystem* earth = ParticleSystem::create("particles/worm.plist")) {
        earth->setSpace(ParticleSystem::Space::Emitter);
        earth->setAutoRemove(true);
        earth->setPosition(tree.getPosition() - Vec2{0, treeSize.height / 2});
        m_jsonLayer->addChild(earth, tree.getZOrder());
    }

    ZQSprite& shovel = m_shovel->sprite();
    m_tools.lock(*m_shovel, true);
    const Size shovelSize = shovel.getContentSize();
    // For a tree of 100 by 160 at (500, 300) and a shovel of 200 by 300, the offset is (-220,
    // 250), so the shovel goes to (280, 550).
    const Vec2 atTheRoots = tree.getPosition() + Vec2{30 - shovelSize.width - treeSize.width * 0.5f,
                                                      30 + shovelSize.height - treeSize.height * 0.5f};
    const auto wiggle = [](float degrees, Vec2 offset) {
        return spawn(rotateBy(kWiggleSeconds, degrees), moveBy(kWiggleSeconds, offset));
    };
    shovel.stopAllActions();
    // The two halves of a wiggle cancel out, so the shovel ends where it began. With 0.2 seconds
    // to get there and three wiggles of 0.4, digNext() runs after 1.4 seconds.
    shovel.runAction(sequence(moveTo(0.2f, atTheRoots),
                              repeat(sequence(wiggle(20, {10, -20}), wiggle(-20, {-10, 20})), kWiggles),
                              call([this] { digNext(); })));

    // It topples away and falls out of the picture.
    tree.runAction(sequence(delay(0.6f), spawn(rotateBy(0.6f, 45), moveBy(0.6f, {30, 20}))));
    // Runs beside the action above; its delay of 1.2 seconds is that action's whole length, so the
    // fall starts as the toppling ends.
    tree.runAction(sequence(delay(1.2f), moveBy(1.2f, {0, -800})));
}

void P014_Heal::digNext()
{
    ZQSprite& shovel = m_shovel->sprite();
    // Back under the finger, but never with its blade or its handle off the screen.
    const Vec2 finger = inSight(shovel, shovel.getParent()->convertToNodeSpace(m_lastTouchPoint));
    shovel.runAction(sequence(moveTo(0.2f, finger), call([this, finger] {
                                  ZQSprite& shovel = m_shovel->sprite();
                                  if (!m_scorchtrees.empty())
                                      shovel.setPosition(finger);
                                  m_tools.lock(*m_shovel, false);
                                  m_shovel->record().state = heal_state::Done;
                                  if (!m_scorchtrees.empty())
                                      return;
                                  // No tree is left, so the lock just lifted goes back on before
                                  // the shovel slides away.
                                  m_tools.lock(*m_shovel, true);
                                  // The home was saved after shovelOut() had moved the shovel in
                                  // by -kOffScreen, so adding kOffScreen leads back to where it
                                  // waited.
                                  shovel.runAction(moveTo(0.2f, m_shovel->home() + kOffScreen));
                                  m_toolLayer->runAction(moveTo(0.5f, m_toolLayer->getSavedPosition()));
                                  m_shovel->record().finished = true;
                              })));
}

void P014_Heal::shovelOut()
{
    ZQSprite& shovel = m_shovel->sprite();
    shovel.runAction(sequence(delay(0.2f), moveBy(0.2f, -kOffScreen), call([this] { saveShovelPosition(); })));
    // The wait matters: the shovel arrives and its home is saved after 0.4 seconds, and the
    // bobbing starts at 0.6, so the saved height holds no part of a bob.
    bob(shovel, 0.6f);
}

void P014_Heal::saveShovelPosition()
{
    Toolbox::saveHome(*m_shovel);
}
