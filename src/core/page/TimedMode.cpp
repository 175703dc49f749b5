#include "core/page/PBase.h"
#include "engine/scene/ProgressBar.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kFeedingPage = 1015;
constexpr TimeLimits kUsualLimits{30, 60, 120};
constexpr int kTickMilliseconds = 100;
constexpr float kHurrySeconds = 5.05f;
constexpr std::string_view kHurrySound = "common:common14";

std::string barPicture(int number)
{
    return "game/commond/Progressbar/Progressbar02_" + std::to_string(number) + ".png";
}

} // namespace

void PBase::initMiniGameForGeneral()
{
    if (ZQUtils::isAdsReallyVisible())
        m_bannerSize = Common::getAdsSize();
    m_isMiniGame = true;
    m_miniGameCompleted = false;
    m_elapsed = 0;
    addTimeBar();
    addEndDialog();
}

void PBase::addTimeBar()
{
    m_timeBarFrame = ZQSprite::createOrBlank(barPicture(1));
    m_timeBarFrame->setPosition(
        {m_winSize.width / 2, m_winSize.height - 60 - (m_bannerShown ? m_bannerSize.height : 0)});
    addChild(m_timeBarFrame, 100);

    m_timeBar = autoreleased<ProgressBar>();
    m_timeBar->init(barPicture(2));
    m_timeBar->setMidpoint({0, 0});
    m_timeBar->setChangeRate({1, 0});
    m_timeBar->setPosition({247, 41});
    m_timeBar->setPercentage(100);
    m_timeBarFrame->addChild(m_timeBar);
}

void PBase::setMiniGameTotalTime()
{
    const TimeLimits limits = facts().limits.value_or(kUsualLimits);
    m_totalTime = limits.total;
    setMiniGameTimeRange(limits.threeMedals, limits.twoMedals);
}

void PBase::setMiniGameTimeRange(float threeMedals, float twoMedals, float oneMedal)
{
    m_medalMarks = {threeMedals, twoMedals, oneMedal};
    for (const float& mark : m_medalMarks) {
        // Where the bar's shrinking end will be by then.
        const Vec2 place = m_timeBar->getContentSize().at({(m_totalTime - mark) / m_totalTime, 0.5f});
        if (&mark != &m_medalMarks.back()) {
            ZQSprite* divider = ZQSprite::createOrBlank(barPicture(3));
            divider->setPosition(place - Vec2{5, 0});
            m_timeBar->addChild(divider);
        }
        ZQSprite* medal = ZQSprite::createOrBlank(barPicture(4));
        medal->setPosition(place - Vec2{0, 45});
        m_timeBar->addChild(medal, 1, static_cast<int>(mark));
    }
}

void PBase::miniGameTimer(float seconds)
{
    const std::int64_t now = ZQUtils::millisecond();
    // Time spent in the background or in a stall counts as one tick.
    if (const std::int64_t gap = now - std::exchange(m_lastTickMillis, now); static_cast<float>(gap) > seconds * 1000)
        m_startMillis += gap - kTickMilliseconds;
    m_elapsed = static_cast<float>(now - m_startMillis) / 1000;

    if (isTimeOver() || m_miniGameCompleted)
        return stopMiniGameTimer();
    setTimeBarPercentage();
    changeMiniGameStar();
    if (m_elapsed > m_totalTime - kHurrySeconds && !std::exchange(m_isHurrying, true))
        Common::sound.play(kHurrySound, 0, 0, true);
}

void PBase::stopMiniGameTimer()
{
    unschedule(&PBase::miniGameTimer);
    for (int index = 0; m_jsonLayer && index < m_jsonLayer->getSubNodeCount(); ++index) {
        if (ZQBase* node = convertToZQBase(m_jsonLayer->getSubNodeByIndex(index)))
            node->removeTouchDelegate();
    }
    if (getPageNumber() == kFeedingPage)
        unscheduleUpdate();
    scheduleOnce(&PBase::miniGameEnd, m_miniGameCompleted ? 2.5f : 0.5f);
    Common::sound.stop(kHurrySound);
}

void PBase::setTimeBarPercentage()
{
    m_timeBar->setPercentage((m_totalTime - m_elapsed) / m_totalTime * 100);
}

void PBase::changeMiniGameStar()
{
    for (const float mark : m_medalMarks) {
        if (mark < m_elapsed && greyMedalMarker(mark))
            Common::sound.play("common:common13");
    }
}

bool PBase::greyMedalMarker(float mark)
{
    Node* medal = m_timeBar->getChildByTag(static_cast<int>(mark));
    if (medal->getColor() == kPressedGrey)
        return false;
    medal->setColor(kPressedGrey);
    medal->setOpacity(200);
    return true;
}

bool PBase::isInTime() const
{
    return !m_isMiniGame || m_elapsed <= m_totalTime + 0.01f;
}

void PBase::miniGameCompleted(bool done)
{
    m_miniGameCompleted = done && isInTime();
}
