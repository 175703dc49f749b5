/*
 * Waters the planted seeds until they turn into young trees. Dragging the kettle only marks a
 * seed: moveKettle() tags the one below the spout and arms the growth, while waterSeeds(), which
 * update() calls while m_isWatering is set, scales the tagged seed up frame by frame. Picking the
 * kettle up therefore schedules the update, and letting it go unschedules it. Once the finished
 * steps reach kTrees, the kettle is locked and sent home.
 */
#include "engine/scene/ParticleSystem.h"
#include "games/P014_Heal/P014_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kWaterSound = "P014:water_14";
constexpr float kPouringDegrees = -30;
constexpr float kGrowthEachFrame = 1.005f;
constexpr float kGrownAboveScale = 1.6f;

} // namespace

bool P014_Heal::initKettle()
{
    LayoutParts parts(*m_jsonLayer);
    ZQSprite* sprite = parts.sprite("kettle");
    parts.node("kettleRect");
    m_spout = parts.child(sprite, kSpoutTag);
    m_water = parts.made(ParticleSystem::create("particles/PenWu.plist"));
    if (!parts.areAllThere() || !(m_kettle = addTool(sprite, Kind::Kettle, {})))
        return false;

    m_water->setAnchorPoint({0.5f, 0.5f});
    m_water->setSpace(ParticleSystem::Space::World);
    // Down from the spout, as the kettle leans.
    m_water->setAngle(215);
    m_water->setSpeed(150);
    m_water->stop();
    m_water->setPosition(m_spout->getPosition());
    sprite->addChild(m_water, sprite->getZOrder() - 1);
    return true;
}

void P014_Heal::pickUpKettle()
{
    ZQSprite& kettle = m_kettle->sprite();
    kettle.setRotation(kPouringDegrees);
    m_water->restart();
    Common::sound.play(kWaterSound);
    kettle.loadSpriteTextureAddSuffix("_", "1");
    m_isKettleOverSeed = false;
    m_isWatering = true;
    scheduleUpdate();
    Common::sound.play("general:sfx_03");
}

bool P014_Heal::moveKettle()
{
    if (!m_kettle->sprite().isEnabled())
        return false;
    const Rect spout = m_spout->getContentRectInWorld();
    for (const auto& seed : m_plantedSeeds.all()) {
        const Rect box = seed->getContentRectInWorld();
        // The pour point is taken from the seed's foot: a box centred on x 300 with its lower edge
        // at y 100 gives (380, 220), and that point must lie inside the spout's box.
        if (spout.contains({box.center().x + kPourOffset.x, box.y + kPourOffset.y})) {
            if (!m_isKettleOverSeed)
                m_isKettleOverSeed = m_isGrowthArmed = true;
            seed->setUserTag(kWateredTag);
            return true;
        }
        // Moving off a seed ends its growth through this tag; the two flags stay as they are.
        if (seed->getUserTag() == kWateredTag)
            seed->setUserTag(kDriedTag);
    }
    return true;
}

void P014_Heal::waterSeeds()
{
    if (!m_isGrowthArmed)
        return;
    for (const auto& seed : m_plantedSeeds.all()) {
        if (seed->getUserTag() != kWateredTag || !m_isKettleOverSeed)
            continue;
        seed->setScale(seed->getScale() * kGrowthEachFrame);
        // At 1.005 a frame, a seed that starts at scale 1 passes 1.6 on its 95th watered frame.
        if (seed->getScale() <= kGrownAboveScale)
            continue;
        std::string grown = seed->getSpriteFileName();
        if (const auto at = grown.find("seed"); at != std::string::npos)
            grown.replace(at, 4, "newtree");
        seed->loadSpriteTexture(grown);
        seed->setScale(1);
        m_plantedSeeds.remove(seed.get());
        oneStepFinished();
        // The next seed needs a new pass of the spout.
        m_isKettleOverSeed = m_isGrowthArmed = false;
    }
    // Checked in the same call as the growth: the last seed to grow clears m_isGrowthArmed, so the
    // next frame would return at the top.
    if (getFinishedSteps() != kTrees)
        return;
    m_tools.lock(*m_kettle, true);
    m_kettle->sprite().setEnabled(false);
    m_tools.sendHome(*m_kettle);
    unscheduleUpdate();
    stopWatering();
}

void P014_Heal::releaseKettle()
{
    ZQSprite& kettle = m_kettle->sprite();
    kettle.setRotation(0);
    m_isKettleOverSeed = false;
    m_tools.sendHome(*m_kettle);
    stopWatering();
    unscheduleUpdate();
    kettle.loadSpriteTextureRemoveSuffix("_");
}

void P014_Heal::stopWatering()
{
    Common::sound.stop(kWaterSound);
    m_water->stop();
    m_isWatering = false;
}
