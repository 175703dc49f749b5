/*
 * Builds the page and keeps the parrot's animation and everything that rides on her in step. init
 * registers the steps first, then creates the parrot, then the weeds, ailments and tools, and last
 * binds the overlays to her bones. After that updatePoint moves the overlays on every tick, while
 * the tools change only counters and pictures. The animation goes from ill to waking when the
 * weeds are off, then to pain, and ends happy.
 */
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
    // Units of work per step; the loops in initRiders repeat the 5, 18 and 4, so these numbers
    // must change together.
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
    // Needs m_lump, m_lumpOk and each feather's userTag from initDisease, and dereferences sprites
    // unchecked because the lookups above have succeeded.
    initRiders(parts);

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
    // Measured once, as the fixed centre from which weedOnMoving takes its distances.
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
void P012_Heal::initRiders(LayoutParts& parts)
{
    m_riders.emplace_back(*m_lump, *m_animal, "fascia", BoneSeat{.offset = {0, 8}, .turns = true});
    m_riders.emplace_back(*m_lumpOk, *m_animal, "fascia", BoneSeat{.offset = {-5, 5}, .turns = true});
    for (int i = 0; i < 4; ++i)
        m_riders.emplace_back(*parts.sprite(fmt::format("blot_{}", i)), *m_animal, fmt::format("blot{:02}", i + 1),
                              BoneSeat{.turns = true});
    for (int i = 0; i < 5; ++i)
        m_riders.emplace_back(*parts.sprite(fmt::format("branch_{}", i)), *m_animal, fmt::format("branch{:02}", i + 1),
                              BoneSeat{.turns = true});
    for (int i = 0; i < 18; ++i) {
        ZQSprite& feather = *parts.sprite(fmt::format("feather_{}", i));
        // Feather 13 goes to feather01-14, feather 14 to feather02-1 and feather 17 to
        // feather02-4.
        const std::string bone = i < 14 ? fmt::format("feather01-{}", i + 1) : fmt::format("feather02-{}", i - 13);
        // A userTag of 40 gives 130 degrees against 90 when flat; the cast drops any fraction.
        const auto ruffled = static_cast<float>(static_cast<int>(feather.userTag) + 90);
        m_featherRiders.push_back({.feather = &feather,
                                   .ruffled = BoneRider(feather, *m_animal, bone, {.turns = true, .degrees = ruffled}),
                                   .flat = BoneRider(feather, *m_animal, bone, {.turns = true, .degrees = 90})});
    }
}

void P012_Heal::updatePoint(float /*seconds*/)
{
    resetLeftEye(m_animal);
    for (const BoneRider& rider : m_riders)
        rider.follow();
    // A feather with 2 or 1 strokes left follows its ruffled seat, and at 0 its flat one, so the
    // comb needs no call to lay it down.
    for (const FeatherRider& each : m_featherRiders)
        (Common::getUserDataAsInt(each.feather) > 0 ? each.ruffled : each.flat).follow();
}

void P012_Heal::aniCompleted(ZQSkeletonAnimation* skeleton, int track)
{
    // aniWake is started as a loop, so it is replaced here when a pass completes.
    if (skeleton->getAnimationName(track) == "aniWake")
        play("aniPain", true);
}

ZQSkeletonAnimation* P012_Heal::parrot() const
{
    return m_animal->querySkeleton();
}

void P012_Heal::play(std::string_view animation, bool loop) const
{
    // Clears what the previous animation left on the skeleton before the next one starts.
    parrot()->setToSetupPose();
    parrot()->playAnimation(animation, loop, kAnimationTrack);
}

void P012_Heal::gameFinished()
{
    play("aniHappy", true);
}
