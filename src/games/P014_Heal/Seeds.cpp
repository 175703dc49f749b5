/*
 * Makes the layout's seeds into tools and plants each one in a free pit that its position falls
 * in. Planting hands the seed over to m_plantedSeeds, where the kettle finds it, and takes the pit
 * out of m_pits, so that a pit holds one seed. Filling the last pit finishes the planting record.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "games/P014_Heal/P014_Heal.h"
#include "services/Common.h"

using namespace engine;

namespace {

/// A seedling stands a little below the middle of its pit.
constexpr Vec2 kInThePit{0, -10};

} // namespace

void P014_Heal::initSeed()
{
    forEachNamedNode([this](Node& node, const std::string& name) {
        if (name.starts_with("pit")) {
            m_pits.add(dynamic_cast<ZQSprite*>(&node));
        } else if (name.starts_with("seed")) {
            if (Tool* seed = addTool(dynamic_cast<ZQSprite*>(&node), Kind::Seed, steps::kPlanting))
                seed->sprite().swallowTouches = true;
        }
    });
}

bool P014_Heal::moveSeed(Tool& seed)
{
    ZQSprite& sprite = seed.sprite();
    if (!sprite.isEnabled())
        return false;
    const Vec2 foot = sprite.getWorldPosition();
    for (const auto& pit : m_pits.all()) {
        if (!sprite.isEnabled() || !pit->getContentRectInWorld().contains(foot))
            continue;
        // Once disabled, the seed fails the check at the top, so no later drag can plant it again.
        sprite.setEnabled(false);
        m_tools.lock(seed, true);
        sprite.setZOrder(pit->getZOrder());
        m_plantedSeeds.add(&sprite);
        m_pits.remove(pit.get());
        if (m_pits.empty())
            seed.record().finished = true;
        // Goes through world coordinates, since the seed and the pit may have different parents.
        const Vec2 place = sprite.getParent()->convertToNodeSpace(pit->getWorldPosition()) + kInThePit;
        sprite.stopAllActions();
        sprite.runAction(sequence(moveTo(0.3f, place), call([] {
                                      if (!Common::sound.isPlaying("P014:plant"))
                                          Common::sound.play("P014:plant");
                                  })));
        return false;
    }
    return true;
}

void P014_Heal::releaseSeed(Tool& seed)
{
    m_tools.sendHome(seed);
}
