#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/storage/UserDefaults.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "hub/MainScene.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kCounterZOrder = 103;
constexpr int kCurtainZOrder = 10000;
constexpr int kCurtainPriority = -100000;
constexpr float kCurtainSeconds = 0.3f;
/// How far the counter's plate reaches beyond the figures on either side.
constexpr float kPlateMargin = 10.f;

} // namespace

void MainScene::initMedal()
{
    m_medalIcon = ZQSprite::createOrBlank("game/commond/xunzhang.png");
    m_medalIcon->setScale(TO_SCALE_HEIGHT);
    Label* label = Label::create({}, {}, 32);
    label->setAnchorPoint({0, 0.5f});
    label->setAlign(TextAlign::Left);
    m_medalLabel = label;

    const Vec2 corner = m_visibleOrigin + m_visibleSize.at({1, 1});
    m_medalIcon->setPosition(corner - m_medalIcon->getContentSize().at({1.6f, 0.6f}));
    m_medalLabel->setPosition(corner - m_medalIcon->getContentSize().at({1.f, 0.6f}));
    addChild(m_medalIcon, kCounterZOrder);
    addChild(m_medalLabel, kCounterZOrder);

    // White figures would be lost on the sky and the waterfall.
    m_medalPlate = ZQSprite::createOrBlank("game/MainScene/counter.png");
    label->addChild(m_medalPlate, -1);

    creditPendingMedals();
    showMedalCount();
}

// The medals are saved before any of the award is seen, so that no way of leaving it loses them.
void MainScene::creditPendingMedals()
{
    GameConsole& console = *GameConsole::shared();
    if (!console.getisTakeMedal())
        return;
    const int medals = userDefaults().getInt(progress::kLastGameMedals);
    const bool areCounted = console.arePendingMedalsCounted();
    console.setisTakeMedal(false);
    if (!areCounted)
        console.setmedalCount(progress::added(console.getmedalCount(), medals));
    // There is no award on the way in from the title.
    if (s_needLoadingPage)
        m_medalsInFlight = medals;
}

Label* MainScene::queryMedalLabel() const
{
    return static_cast<Label*>(m_medalLabel);
}

void MainScene::showMedalCount()
{
    const int count = GameConsole::shared()->getmedalCount() - m_medalsInFlight.value_or(0);
    queryMedalLabel()->setText(ZQUtils::stringAddInt("x", count, 1));
    fitMedalCount();
}

// The plate is made for three figures. It grows with a longer count, and the counter moves to the left by as much, so
// that every figure stays on the screen. Only x is set here: the banner moves the counter up and down.
void MainScene::fitMedalCount()
{
    const Size text = m_medalLabel->getContentSize();
    const Size plate = m_medalPlate->getContentSize();
    const float width = std::max(plate.width, text.width + 2 * kPlateMargin);
    m_medalPlate->setScaleX(width / plate.width);
    m_medalPlate->setPosition({width / 2 - kPlateMargin, text.height / 2});

    const float growth = width - plate.width;
    const float right = m_visibleOrigin.x + m_visibleSize.width;
    const Size icon = m_medalIcon->getContentSize();
    m_medalIcon->setPositionX(right - 1.6f * icon.width - growth);
    m_medalLabel->setPositionX(right - icon.width - growth);
}

void MainScene::setMedalCountVisible(bool visible)
{
    m_medalIcon->setVisible(visible);
    m_medalLabel->setVisible(visible);
}

void MainScene::onNotifyLoadingHide()
{
    // The last game's keys are never cleared, so they count only on the way back from a game just won.
    if (!isAwardingMedals()) {
        Common::showChartBoost(false, false);
        return;
    }
    takeMedal();
    countLastGame();
}

void MainScene::takeMedal()
{
    m_curtain = ColorLayer::create({0, 0, 0, 0}, {9999, 9999});
    m_curtain->runAction(sequence(fadeTo(kCurtainSeconds, 180), call([this] { onStartMedalAnimation(); })));
    addChild(m_curtain, kCurtainZOrder);

    ZQLayer* blocker = ZQLayer::create();
    blocker->blockTouches(kCurtainPriority);
    m_curtain->addChild(blocker);
}

void MainScene::onStartMedalAnimation()
{
    constexpr std::string_view kAnimation = "anixunzhang";
    ZQSkeletonAnimation* medal = ZQSkeletonAnimation::createWithFile("game/skeleton/xunzhang/xunzhang.json",
                                                                     "game/skeleton/xunzhang/xunzhang.atlas");
    if (!medal || !medal->hasAnimation(kAnimation)) {
        liftCurtain();
        return onTakeMedalSuccessed();
    }
    medal->playAnimation(kAnimation, false);
    medal->update(0);
    medal->setScale(TO_SCALE_HEIGHT);
    medal->setAnchorPoint({0.5f, 0.5f});
    medal->setPosition(m_winSize.center());
    medal->setOnSkeletonCompleted(this, &MainScene::onMedalAnimationEnded);
    addChild(medal, kCurtainZOrder + 1);
    Common::sound.play("general:medal");
}

void MainScene::onMedalAnimationEnded(Node* medal)
{
    liftCurtain();
    medal->runAction(sequence(eased(Ease::SineIn, moveTo(0.4f, m_medalIcon->getPosition())), fadeTo(0.15f, 0),
                              call([this] { onTakeMedalSuccessed(); }), removeSelf()));
}

void MainScene::liftCurtain()
{
    std::exchange(m_curtain, nullptr)->runAction(sequence(fadeTo(kCurtainSeconds, 0), removeSelf()));
}

void MainScene::onTakeMedalSuccessed()
{
    const float rest = TO_SCALE_HEIGHT;
    m_medalIcon->runAction(
        sequence(scaleTo(0.15f, rest + 0.2f), scaleTo(0.1f, rest), scaleTo(0.1f, rest + 0.1f), scaleTo(0.1f, rest)));
    m_medalLabel->runAction(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1.f)));
    m_medalsInFlight.reset();
    showMedalCount();
    Common::showChartBoost(false, false);
}
