#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P014_Heal/P014_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kSpraySound = "P014:extinguisher";
/// It rests this far left of where the layout has it, off the screen.
constexpr Vec2 kComingIn{-500, 0};
constexpr float kShrinkEachFrame = 0.98f;
constexpr float kOutBelowScale = 0.1f;
/// A fire shrinks as it is sprayed, but one that still burns is drawn no smaller than this share of its first size,
/// so that a child never takes a fire sprayed in part for one that is out.
constexpr float kSmallestFlame = 0.4f;
constexpr int kFlameTag = 1;

/// The flame drawn for a fire of that scale: from its full size down to the smallest, in proportion.
void drawFlameOf(Node& fire)
{
    const float scale = fire.getScale();
    if (Node* flame = fire.getChildByTag(kFlameTag); flame && scale > 0)
        flame->setScale((kSmallestFlame + (1 - kSmallestFlame) * scale) / scale);
}

} // namespace

bool P014_Heal::initExtinguisher()
{
    LayoutParts parts(*m_jsonLayer);
    ZQSprite* sprite = parts.sprite("extinguish");
    m_sprayArea = parts.sprite("extinguishRect");
    m_nozzle = parts.made(ZQSkeletonAnimation::createWithFile(std::string(kExtinguisherSkeleton) + ".json",
                                                              std::string(kExtinguisherSkeleton) + ".atlas"));
    m_spray = parts.made(ParticleSystem::create("particles/PenWu.plist"));
    if (!parts.areAllThere() || !(m_extinguisher = addTool(sprite, Kind::Extinguisher, steps::kExtinguish)))
        return false;

    sprite->runAction(moveBy(0.2f, kComingIn));
    bob(*sprite, 1);
    const Size size = sprite->getContentSize();
    m_nozzle->setPosition({size.width / 2, size.height / 2 - 20});
    sprite->addChild(m_nozzle);
    m_spray->setPosition({0, size.height - 50});
    m_spray->setAnchorPoint({0.5f, 0.5f});
    m_spray->stop();
    m_spray->setVisible(false);
    sprite->addChild(m_spray);
    return true;
}

void P014_Heal::initScorchtree()
{
    forEachNamedNode([this](Node& node, const std::string& name) {
        if (!name.starts_with("scorchtree"))
            return;
        auto* tree = dynamic_cast<ZQSprite*>(&node);
        ZQSkeletonAnimation* flame = ZQSkeletonAnimation::createWithFile(std::string(kFireSkeleton) + ".json",
                                                                         std::string(kFireSkeleton) + ".atlas");
        if (!tree || !flame)
            return;
        // The fire's own scale says how far it has been sprayed; its flame is drawn by `drawFlameOf`.
        Node* fire = Node::create();
        const Size size = tree->getContentSize();
        fire->setPosition({size.width / 2, size.height / 2 - 5});
        flame->playAnimation("aniFire", true, 0);
        fire->addChild(flame, 0, kFlameTag);
        fire->setTag(kFireTag);
        fire->setVisible(true);
        tree->addChild(fire);
        m_scorchtrees.add(tree);
    });
    m_firesOut = 0;
}

void P014_Heal::pickUpExtinguisher()
{
    m_extinguisher->sprite().stopAllActions();
    m_nozzle->playAnimation("aniStart", false, 0);
    m_spray->restart();
    if (!Common::sound.isPlaying(kSpraySound))
        Common::sound.play(kSpraySound);
    m_isSpraying = true;
    scheduleUpdate();
}

bool P014_Heal::moveExtinguisher()
{
    if (m_hasHandedOver || m_firesOut == m_scorchtrees.size())
        return false;
    const Rect spray = m_sprayArea->getContentRectInWorld();
    for (const auto& tree : m_scorchtrees.all()) {
        const bool isSprayed = spray.contains(tree->getWorldPosition());
        if (Node* fire = tree->getChildByTag(isSprayed ? kFireTag : kSprayedFireTag))
            fire->setTag(isSprayed ? kSprayedFireTag : kFireTag);
    }
    return true;
}

void P014_Heal::sprayFires()
{
    m_spray->setVisible(true);
    for (const auto& tree : m_scorchtrees.all()) {
        Node* fire = tree->getChildByTag(kSprayedFireTag);
        if (!fire)
            continue;
        fire->setScale(fire->getScale() * kShrinkEachFrame);
        drawFlameOf(*fire);
        if (fire->getScale() < kOutBelowScale && fire->isVisible()) {
            fire->setVisible(false);
            ++m_firesOut;
        }
        // Once, when the count first reaches the number of trees: a later sprayed tree must not hand over again.
        if (m_firesOut == m_scorchtrees.size())
            return handOverToShovel();
    }
}

void P014_Heal::handOverToShovel()
{
    if (std::exchange(m_hasHandedOver, true))
        return;
    // Locked as it leaves, so that no touch takes it back or cancels its way out.
    m_tools.lock(*m_extinguisher, true);
    ZQSprite& sprite = m_extinguisher->sprite();
    sprite.stopAllActions();
    sprite.runAction(sequence(delay(0.2f), moveTo(0.3f, m_extinguisher->home()), call([this] { shovelOut(); })));
    m_nozzle->clearAllAnimation();
    m_nozzle->playAnimation("aniEnd", false, 2);
    stopSpraying();
    Common::sound.stop("P014:fire");
}

void P014_Heal::releaseExtinguisher()
{
    // It stays where it was let go, in sight.
    slideIntoSight(m_extinguisher->sprite());
    m_nozzle->clearAllAnimation();
    m_nozzle->playAnimation("aniEnd", false, 2);
    stopSpraying();
    unscheduleUpdate();
}

void P014_Heal::stopSpraying()
{
    Common::sound.stop(kSpraySound);
    m_spray->stop();
    m_isSpraying = false;
}
