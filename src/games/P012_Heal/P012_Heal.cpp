#include "games/P012_Heal/P012_Heal.h"

#include "core/nurse/AnimationObject.h"
#include "core/page/TTip.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kSteps = 5;
constexpr float kEyeRange = 8;
constexpr int kAnimationTrack = 0;

} // namespace

P012_Heal::~P012_Heal()
{
    TTip::end();
}

bool P012_Heal::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {kSkeleton});
    if (!TPBase::init() || !initSceneJson(kLayout))
        return false;
    constexpr std::pair<const char*, int> kUnits[] = {
        {kReducingLump, 1}, {kBandaging, 1}, {kRemovingBranch, 5}, {kPreening, 18}, {kCleaningBlots, 4}};
    for (const auto& [step, units] : kUnits)
        if (!m_steps.add(step, units))
            return false;
    if (!initParrot())
        return false;
    LayoutParts parts(*m_sceneJson);
    if (!initWeeds(parts) || !initDisease(parts) || !initSmallDish(parts) || !initParrotHead() || !initTools(parts))
        return false;

    setHealCount(kSteps);
    setNextSceneId(kPage);
    schedule(&P012_Heal::updatePoint);
    TTip::sharedTip()->setTipParent(this);
    return true;
}

bool P012_Heal::initParrot()
{
    LayoutParts parts(*m_sceneJson);
    m_parrotBox = parts.sprite("parrot");
    if (!parts.areAllThere())
        return false;
    m_parrotBox->setIgnoreAnchorPointForPosition(false);
    m_parrotRect = m_parrotBox->getContentRectInWorld();

    m_animal = AnimationObject::create(m_sceneJson, "ani_parrot", kSkeleton);
    if (!m_animal)
        return false;
    parrot()->setOnSkeletonCompleted(this, &P012_Heal::aniCompleted);
    play("aniIll2", true);
    setLeftEye(m_animal, kEyeRange);
    return true;
}

// The overlays ride her bones; a ruffled feather sticks out at its own angle until it is combed flat.
void P012_Heal::updatePoint(float /*seconds*/)
{
    resetLeftEye(m_animal);
    resetNodePoint("lump", "fascia", {0, 8}, 0);
    resetNodePoint("lump_ok", "fascia", {-5, 5}, 0);
    for (int i = 0; i < 4; ++i)
        resetNodePoint(fmt::format("blot_{}", i), fmt::format("blot{:02}", i + 1), {}, 0);
    for (int i = 0; i < 5; ++i)
        resetNodePoint(fmt::format("branch_{}", i), fmt::format("branch{:02}", i + 1), {}, 0);
    for (int i = 0; i < 18; ++i) {
        const std::string name = fmt::format("feather_{}", i);
        auto* feather = m_sceneJson->tryFind<ZQSprite>(name);
        if (!feather)
            continue;
        const bool isRuffled = Common::getUserDataAsInt(feather) > 0;
        const float degrees = isRuffled ? static_cast<float>(static_cast<int>(feather->userTag) + 90) : 90.f;
        const std::string bone = i < 14 ? fmt::format("feather01-{}", i + 1) : fmt::format("feather02-{}", i - 13);
        resetNodePoint(name, bone, {}, degrees);
    }
}

void P012_Heal::aniCompleted(ZQSkeletonAnimation* skeleton, int track)
{
    if (skeleton->getAnimationName(track) == "aniWake")
        play("aniPain", true);
}

ZQSkeletonAnimation* P012_Heal::parrot() const
{
    return m_animal->querySkeleton();
}

void P012_Heal::play(std::string_view animation, bool loop) const
{
    parrot()->setToSetupPose();
    parrot()->playAnimation(animation, loop, kAnimationTrack);
}

void P012_Heal::gameFinished()
{
    play("aniHappy", true);
}
