#include "hub/entities/MiniGame.h"

#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "hub/MainScene.h"
#include "services/Common.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kBoardDistance = 150.f;
constexpr float kBoardFadeSeconds = 0.3f;
constexpr int kOnTheGround = 100;

int entryOf(const utils::CommaList& list, int index)
{
    list.ensureStored();
    return list.at(index);
}

/// Puts the picture of three empty places on a board, and over it the one with `count` of them filled.
void addTally(Node& board, std::string_view pictures, int count, Vec2 shares, float scale)
{
    const auto add = [&](int filled, int zOrder) {
        ZQSprite* tally = ZQSprite::createOrBlank(fmt::format("{}0{}.png", pictures, filled));
        tally->setOpacity(0);
        tally->setScale(scale);
        tally->setPosition(board.getContentSize().at(shares));
        board.addChild(tally, zOrder);
    };
    add(0, 0);
    if (count > 0)
        add(std::min(count, 3), 2);
}

} // namespace

MiniGame* MiniGame::create(int entityId, int instanceId)
{
    return create({.instanceId = instanceId, .entityId = entityId, .state = static_cast<int>(kMiniGameState::Locked)});
}

MiniGame* MiniGame::create(const EntityInstance& saved)
{
    auto* site = rebuild<MiniGame>(saved);
    if (!site)
        return nullptr;
    // It may have been paid for since it was saved; and a visit must not start again by itself.
    const auto state = static_cast<kMiniGameState>(saved.state);
    const bool opens = state == kMiniGameState::Start || (state == kMiniGameState::Locked && site->isUnLock());
    site->setState(opens ? kMiniGameState::Open : state);
    return site;
}

EntityInstance MiniGame::save() const
{
    EntityInstance saved = Entity::save();
    saved.state = static_cast<int>(m_state);
    return saved;
}

void MiniGame::onAfterReset()
{
    blockTouches(0);
    updateStarNum();
    updateArchivePayNum();
    m_sparkle = replaceSparkle(m_sparkle);
}

void MiniGame::setState(kMiniGameState state)
{
    m_skeleton->setOpacity(255);
    if (state == kMiniGameState::Locked || state == kMiniGameState::Open) {
        playAnimation(kAnimation::Ill, true);
    } else if (state == kMiniGameState::Done) {
        m_isUnlockLayerShow = false;
        playAnimation(kAnimation::Idle, true);
    } else if (state == kMiniGameState::Start) {
        playAnimation(kAnimation::Start, false);
        Common::sound.play("MainScene:minigame");
    }
    m_state = state;
}

void MiniGame::onNotifyAnimationCompleted(kAnimation role)
{
    if (role == kAnimation::Start)
        GameConsole::shared()->queryGameWorld()->enterMiniGame();
}

void MiniGame::tick(float seconds)
{
    Entity::tick(seconds);
    const bool wantsBoard = m_state != kMiniGameState::Done && isCarWithin(kBoardDistance);
    if (wantsBoard && !m_boardIsShown && !m_isUnlockLayerShow)
        fadeInTips(kBoardFadeSeconds);
    else if (!wantsBoard && m_boardIsShown)
        fadeOutTips(kBoardFadeSeconds);

    if (isOnScreen() || m_state == kMiniGameState::Locked || m_state == kMiniGameState::Open)
        return;
    setState(kMiniGameState::Open);
    // The tent that was pitched lies flat again.
    if (m_entityId == entity::kCampSite)
        setZOrder(kOnTheGround);
}

bool MiniGame::isUnLock() const
{
    return entryOf(progress::kSitesUnlocked, siteIndex()) == 1;
}

void MiniGame::unLock()
{
    if (m_sparkle)
        m_sparkle->restart();
    setState(kMiniGameState::Open);
    Common::sound.play("MainScene:new");
    m_payBoard->setVisible(false);
}

void MiniGame::updateStarNum()
{
    m_starBoard = replaceBoard(m_starBoard, "game/MainScene/tips/1013.png", 0.6f);
    m_boardIsShown = false;
    makeTip(*m_starBoard);
    const int stars = entryOf(progress::kSiteStars, siteIndex());
    addTally(*m_starBoard, "game/commond/Progressbar/star", stars, {0.5f, 0.6f}, 0.6f);
    addChild(m_starBoard);
}

void MiniGame::updateArchivePayNum()
{
    m_payBoard = replaceBoard(m_payBoard, "game/MainScene/tips/1014.png", 0.3f);
    const int paid = entryOf(progress::kSiteMedalsPaid, siteIndex());
    addTally(*m_payBoard, "game/MainScene/tips/xunzhang", paid, {0.5f, 0.5f}, 1.f);
    addChild(m_payBoard);
}

ZQSprite* MiniGame::replaceBoard(ZQSprite* old, std::string_view picture, float scale)
{
    removeChild(old);
    ZQSprite* board = ZQSprite::createOrBlank(picture);
    board->setOpacity(0);
    board->setScale(scale);
    board->setPosition(getContentSize().center());
    return board;
}

void MiniGame::fadeInTips(float seconds)
{
    m_boardIsShown = true;
    fadeBoard(seconds, 255);
    if (m_state != kMiniGameState::Locked)
        bob(*m_starBoard);
}

void MiniGame::fadeOutTips(float seconds)
{
    m_boardIsShown = false;
    fadeBoard(seconds, 0);
}

void MiniGame::fadeBoard(float seconds, std::uint8_t opacity)
{
    m_starBoard->stopAllActions();
    ZQSprite* board = m_state == kMiniGameState::Locked ? m_payBoard : m_starBoard;
    std::vector<Ref<Node>> pictures = board->getChildren();
    pictures.emplace_back(board);
    for (Node* picture : pictures) {
        picture->stopAllActions();
        picture->runAction(fadeTo(seconds, opacity));
    }
}
