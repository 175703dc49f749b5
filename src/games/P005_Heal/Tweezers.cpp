/*
 * Lets the tweezers pull teeth and carry them to the small dish, one at a time. The step's state
 * picks the half of the job: with no tooth held, onPullOutTooth looks for one under the tip; with
 * the state UnderWay it waits for the tip to reach the dish. A drop lowers the count, and
 * pullOutToothEnd puts the tools back in play once no tooth is left to pull.
 */
#include "engine/actions/Actions.h"
#include "games/P005_Heal/P005_Heal.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kTooth = "game/P005/conodont.png";

} // namespace

void P005_Heal::onPullOutTooth()
{
    ZQSprite* tweezers = tool(Kind::Tweezers);
    resetPosInWindow(tweezers);
    const Vec2 tip = tweezers->getContentRectInWorld().center() + kTweezersTip;
    MedicalRecord& step = record(Kind::Tweezers);

    if (step.state == heal_state::UnderWay) {
        if (!m_heldTooth || !m_smallDish->getContentRectInWorld().contains(tip))
            return;
        Common::sound.play("general:tray");
        tweezers->removeAllChildren();
        tweezers->loadSpriteTextureAddSuffix("_", "1");
        m_heldTooth = nullptr;
        serveOnSmallDish(kTooth, tip);
        --step.count;
        if (step.count <= 0) {
            step.state = heal_state::Done;
            endToolUse(tweezers, nullptr);
        } else {
            // Back to NotBegun, so that the next call searches m_teeth again instead of waiting at
            // the dish.
            step.state = heal_state::NotBegun;
        }
        runAction(sequence(delay(0.1f), call([this] { pullOutToothEnd(); })));
        return;
    }

    tweezers->loadSpriteTextureAddSuffix("_", "1");
    for (const auto& tooth : m_teeth) {
        const int index = tooth->getTag();
        // The tooth's tag also indexes m_fish and m_wounds. With 2 fish, tooth 1 is out of reach
        // while fish 1 is visible, and tooth 2 has no fish to cover it.
        const bool isUnderFish = index < static_cast<int>(m_fish.size()) && m_fish[index].node->isVisible();
        if (!tooth->isVisible() || isUnderFish || !tooth->getContentRectInWorld().contains(tip))
            continue;
        stopTipArrow();
        Common::sound.play("P005:tweezers_5_2");
        m_wounds[index].first = false;
        tweezers->loadSpriteTextureAddSuffix("_", "3");
        for (const auto& [picture, at] : {std::pair{kTooth, Vec2{32, 150}}, {"game/P005/tweezers_2.png", {64, 84}}}) {
            ZQSprite* held = ZQSprite::createOrBlank(picture);
            held->setPosition(at);
            tweezers->addChild(held);
        }
        m_heldTooth = tooth;
        tooth->setVisible(false);
        for (::Tool* other : m_tools) {
            if (&other->sprite() != tweezers)
                m_toolbox.lock(*other, true);
        }
        moveInSmallDish(true);
        step.state = heal_state::UnderWay;
        return;
    }
}

void P005_Heal::pullOutToothEnd()
{
    if (record(Kind::Tweezers).count <= 0)
        setToolsEnabled(true);
}
