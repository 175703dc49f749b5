#include "engine/actions/Actions.h"
#include "games/P016_PitchTent/P016_PitchTent.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

using namespace engine;

namespace {

/// From the top right corner of what is visible.
constexpr Vec2 kHover{-150, -200};
constexpr float kFlightSeconds = 0.5f;
constexpr float kBob = 5;
constexpr float kBobSeconds = 0.3f;
constexpr float kDropSeconds = 0.2f;
constexpr float kBagLine = 140;
constexpr float kHammerFlightSeconds = 0.1f;
/// From the right edge of what is visible, at half its height.
constexpr float kHammerFromRight = 90;

struct Hint {
    Vec2 from, to;
    float rotation;
};
constexpr std::array<Hint, 2> kPoleHints{Hint{{248, 134}, {398, 188}, 0}, Hint{{1120, 137}, {962, 175}, 45}};

} // namespace

bool P016_PitchTent::initParrot()
{
    LayoutParts parts(*m_sceneJson);
    m_parrot = parts.sprite("parrot");
    m_material = parts.sprite("material");
    if (!parts.areAllThere())
        return false;

    m_parrot->saveCurrentPosition();
    const Vec2 hover = m_visibleOrigin + m_visibleSize.at({1, 1}) + kHover;
    m_parrot->runAction(moveTo(kFlightSeconds, m_parrot->getParent()->convertToNodeSpace(hover)));
    m_parrot->runAction(forever(sequence(moveBy(kBobSeconds, {0, kBob}), moveBy(kBobSeconds, {0, -kBob}))));

    m_material->saveCurrentPosition();
    m_material->saveCurrentRotate();
    setPiece(m_material, Piece::Material, kFirstPole);
    addListenerTo(m_material);
    return true;
}

void P016_PitchTent::touchMaterial()
{
    stopTipArrow();
    Common::sound.play("general:sfx_03");
    const int number = numberOf(m_material);
    if (number <= kSecondPole) {
        m_material->setRotation(pole(number)->getRotation());
    } else if (number <= kLastPeg) {
        if (const ZQSprite* peg = firstHiddenPeg())
            m_material->setRotation(peg->getRotation());
    } else {
        m_material->setScale(1);
        m_material->setRotation(0);
    }
}

// Held over its place, a pole or a peg is delivered at once; the sleeping bag only when it is let go.
void P016_PitchTent::moveMaterial()
{
    if (!m_material->isVisible())
        return;
    const int number = numberOf(m_material);
    const Rect held = m_material->getContentRectInWorld();
    bool isOver = false;
    if (number <= kSecondPole)
        isOver = held.contains(pole(number)->getWorldPosition());
    else if (number <= kLastPeg)
        isOver = std::ranges::any_of(
            m_pegs, [&](const ZQSprite* peg) { return !peg->isVisible() && held.contains(peg->getWorldPosition()); });
    if (!isOver)
        return;
    m_material->setVisible(false);
    m_material->moveAble = false;
    deliverMaterial();
}

// Let go anywhere, it still goes where it belongs. It is locked at once, so that no second touch delivers it twice.
void P016_PitchTent::deliverMaterial()
{
    m_material->moveAble = false;
    const int number = numberOf(m_material);
    if (number <= kSecondPole) {
        ZQSprite* target = pole(number);
        m_material->runAction(
            sequence(moveTo(kDropSeconds, target->getPosition()), call([this, number] { studdleStart(number); })));
        const Hint& hint = kPoleHints.at(number - 1);
        m_tipFrom = hint.from;
        m_tipTo = hint.to;
        m_tipRotation = hint.rotation;
        return addTipLater(2);
    }
    if (number <= kLastPeg) {
        const auto hit = std::ranges::find_if(m_pegs, [&](const ZQSprite* peg) {
            return !peg->isVisible() && isOneCollideWithOne(peg->getWorldPosition(), m_material);
        });
        if (hit == m_pegs.end()) {
            if (ZQSprite* first = firstHiddenPeg())
                nailStart(static_cast<int>(std::ranges::find(m_pegs, first) - m_pegs.begin()) + 1);
            return;
        }
        const int peg = static_cast<int>(hit - m_pegs.begin()) + 1;
        m_material->runAction(
            sequence(moveTo(kDropSeconds, (*hit)->getPosition()), call([this, peg] { nailStart(peg); })));
        return;
    }
    const Vec2 below{m_material->getWorldPosition().x, kBagLine};
    m_material->runAction(sequence(moveTo(kDropSeconds, m_material->getParent()->convertToNodeSpace(below)),
                                   call([this] { bagStart(); })));
}

void P016_PitchTent::takeMaterialBack()
{
    m_material->setVisible(false);
    m_material->setEnabled(false);
    m_material->restoreSavedPosition(0);
    m_material->restoreSavedRotate(0);
    setPiece(m_material, Piece::Material, numberOf(m_material) + 1);
}

void P016_PitchTent::studdleStart(int number)
{
    takeMaterialBack();
    pole(number)->setVisible(true);
    pole(number)->setEnabled(true);
}

void P016_PitchTent::nailStart(int number)
{
    takeMaterialBack();
    peg(number)->setVisible(true);
    Common::setUserData2AsInt(m_hammer, number);
    m_hammer->setVisible(true);
    m_hammer->setEnabled(true);
    m_hammer->moveAble = true;
    const Vec2 rest = m_visibleOrigin + Vec2{m_visibleSize.width - kHammerFromRight, m_visibleSize.height / 2};
    m_hammer->runAction(moveTo(kHammerFlightSeconds, m_hammer->getParent()->convertToNodeSpace(rest)));
}

// Where the bag came down is read before the material goes back to the parrot.
void P016_PitchTent::bagStart()
{
    const float x = m_bag->getParent()->convertToNodeSpace(m_material->getWorldPosition()).x;
    takeMaterialBack();
    m_bag->setPosition({x, m_bag->getSavedPosition().y});
    m_bag->setVisible(true);
    m_bag->setEnabled(true);
}

void P016_PitchTent::parrotFlyAway(Look next)
{
    switch (next) {
    case Look::Pole:
        m_material->loadSpriteTexture("game/P016/studdle_1.png");
        break;
    case Look::Peg:
        m_material->loadSpriteTexture("game/P016/nail_1.png");
        m_material->setRotation(-100);
        break;
    case Look::Bag:
        m_material->loadSpriteTexture("game/P016/sleepbag_1.png");
        m_material->setRotation(120);
        m_material->setPositionY(m_material->getPosition().y - 70);
        m_material->setScale(0.5f);
        break;
    }
    m_material->setEnabled(true);
    m_material->moveAble = true;
    const Vec2 hover = m_parrot->getParent()->convertToNodeSpace(m_visibleOrigin + m_visibleSize.at({1, 1}) + kHover);
    m_parrot->runAction(
        sequence(moveTo(kFlightSeconds, m_parrot->getSavedPosition()), moveTo(kFlightSeconds, hover), call([this] {
                     addTipListen();
                     m_material->setVisible(true);
                 })));
}
