/*
 * Sets up the page and holds what its parts share: the step records, the panda, the frame update,
 * the way into a close-up and the count towards the end. A tool's drag reaches showDialog, and its
 * finished work comes back through finishStepOf. When the last step is counted, cheerIfCured lets
 * the panda celebrate and then completes the game.
 */
#include "games/P008_Heal/P008_Heal.h"

#include "core/content/StepNames.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"

using namespace engine;

namespace {

/// The two foods count as one step.
constexpr int kSteps = 5;
// finishCure compares the number of plasters with this count.
constexpr int kWounds = 3;
constexpr int kBlots = 4;
constexpr int kDialSectors = 8;
constexpr float kEyeRadius = 5;

} // namespace

bool P008_Heal::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {"game/skeleton/panda/panda"});
    if (!TPBase::init() || !initScene())
        return false;
    // The records come first, because each tool is added under the name of a step.
    initRecords();
    if (!initTools() || !initPanda())
        return false;
    initRiders();
    setHealCount(kSteps);
    setNextSceneId(kPage);
    schedule(&P008_Heal::updatePoint);
    // Chosen once per page, so leaving the padlock and coming back does not change the answer.
    m_padlock.targetSector = ZQUtils::randomInt(kDialSectors);
    return true;
}

void P008_Heal::initRecords()
{
    m_steps.add(steps::kOpenLock, 1);
    m_steps.add(steps::kExpellingChain, 1);
    m_steps.add(steps::kCutNurse, kWounds);
    m_steps.add(steps::kCleaningBlot, kBlots);
    m_steps.add(steps::kFood1, 1);
    m_steps.add(steps::kFood2, 1);
}

bool P008_Heal::initPanda()
{
    LayoutParts parts(*m_sceneJson);
    ZQSprite* seat = parts.sprite("panda");
    m_panda = parts.made(
        ZQSkeletonAnimation::createWithFile("game/skeleton/panda/panda.json", "game/skeleton/panda/panda.atlas"));
    if (!parts.areAllThere())
        return false;

    m_panda->setSlotsToSetupPose();
    m_panda->playAnimation("aniIll", true);
    setLeftEye(m_panda, kEyeRadius);
    setRightEye(m_panda, kEyeRadius);
    // Only the seat's own picture is made clear; hiding the node would hide the panda, its child,
    // as well.
    seat->setOpacity(0);
    m_panda->setPosition({seat->getContentSize().width / 2 - 5, 45});
    m_panda->saveCurrentPosition();
    seat->addChild(m_panda);
    return true;
}

void P008_Heal::updatePoint()
{
    resetLeftEye(m_panda);
    resetRightEye(m_panda);
    for (const Ref<ZQSprite>& blot : m_blots.all()) {
        // A blot without a rider is left where it is. Wounds are not checked like this, so each
        // one in m_wounds needs a rider.
        if (const auto rider = m_riders.find(blot.get()); rider != m_riders.end())
            rider->second.follow();
    }
    for (const Ref<ZQSprite>& wound : m_wounds.all())
        m_riders[wound.get()].follow();
    // Counted here and not in the touch handler, because a finger that rests sends no moves.
    countDwell();
}

bool P008_Heal::showDialog(const std::string& layoutFile, layerJsonTag tag)
{
    if (!m_closeUp.load(layoutFile))
        return false;
    const bool isReady = tag == layerJsonTag::Padlock ? initLock()
                         : tag == layerJsonTag::Chain ? initChain()
                                                      : initNurseCut();
    if (tag == layerJsonTag::Padlock)
        m_closeUp.setOnBackKey([this] { leaveLock(); });
    else if (tag == layerJsonTag::Chain)
        m_closeUp.setOnBackKey([this] { leaveChain(); });
    if (isReady)
        m_closeUp.show(*this);
    return isReady;
}

void P008_Heal::finishStepOf(Tool& tool, float wait)
{
    // The callbacks keep a reference to the tool and may run after the wait, so the tool must
    // outlive them.
    m_steps.finish(
        tool.record().name, wait, [this, &tool] { seeRightMark(tool); },
        [this] {
            if (m_finishedSteps == m_healCount)
                stopToolSpriteGuide();
            cheerIfCured(true);
        });
}

void P008_Heal::cheerIfCured(bool loop)
{
    if (m_finishedSteps != m_healCount)
        return;
    m_panda->playAnimation("aniHappy", loop);
    // The base asks too, a little later; only the first request counts.
    m_panda->setOnSkeletonCompleted([this](int /*track*/) { completeGame(); });
}
