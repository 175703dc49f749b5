/*
 * Runs the delivery round on one material sprite, whose number from 1 to 7 says which piece it
 * stands for. A touch turns the piece to fit its place, a move or release leads to
 * deliverMaterial, and that ends in studdleStart, nailStart or bagStart. Each of those calls
 * takeMaterialBack, which raises the number, so the next touch already treats the sprite as the
 * following piece. parrotFlyAway then has to give it the matching picture and unlock it before it
 * can be delivered again.
 */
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
// Indexed by pole number minus one. The first hint leads right and the second left, as the two
// poles go in from opposite sides.
constexpr std::array<Hint, 2> kPoleHints{Hint{{248, 134}, {398, 188}, 0}, Hint{{1120, 137}, {962, 175}, 45}};

} // namespace

bool P016_PitchTent::initParrot()
{
    LayoutParts parts(*m_sceneJson);
    m_parrot = parts.sprite("parrot");
    ZQSprite* material = parts.sprite("material");
    if (!parts.areAllThere())
        return false;

    // Saved before the flight starts, because parrotFlyAway later sends the bird back to this
    // point.
    m_parrot->saveCurrentPosition();
    // A world point: with a visible area of 1280 by 720 from the origin it is (1130, 520). It is
    // converted before moveTo, which works in the parent's space.
    const Vec2 hover = m_visibleOrigin + m_visibleSize.at({1, 1}) + kHover;
    m_parrot->runAction(moveTo(kFlightSeconds, m_parrot->getParent()->convertToNodeSpace(hover)));
    // The two relative moves cancel out, 5 up and 5 down, so the endless bob adds no drift of its
    // own.
    m_parrot->runAction(forever(sequence(moveBy(kBobSeconds, {0, kBob}), moveBy(kBobSeconds, {0, -kBob}))));

    return (m_material = addPiece(material, Piece::Material, {}, kFirstPole)) != nullptr;
}

void P016_PitchTent::touchMaterial()
{
    stopTipArrow();
    Common::sound.play("general:sfx_03");
    ZQSprite& material = m_material->sprite();
    const int number = numberOf(*m_material);
    // Numbers 1 and 2 are poles, 3 to 6 pegs and 7 the bag. A pole's delivery number is also its
    // pole number, so it is passed on unchanged.
    if (number <= kSecondPole) {
        material.setRotation(pole(number).sprite().getRotation());
    } else if (number <= kLastPeg) {
        // The tilt comes from one hidden peg, though the child may drop the piece on another one.
        if (const ZQSprite* peg = firstHiddenPeg())
            material.setRotation(peg->getRotation());
    } else {
        // Undoes the half size and the turn that parrotFlyAway gives the bag while the parrot
        // carries it.
        material.setScale(1);
        material.setRotation(0);
    }
}

// Held over its place, a pole or a peg is delivered at once; the sleeping bag only when it is let go.
void P016_PitchTent::moveMaterial()
{
    ZQSprite& material = m_material->sprite();
    // The sprite is hidden as soon as a pole or peg is delivered, so the remaining moves of the
    // same drag end here.
    if (!material.isVisible())
        return;
    const int number = numberOf(*m_material);
    const Rect held = material.getContentRectInWorld();
    bool isOver = false;
    if (number <= kSecondPole)
        isOver = held.contains(pole(number).sprite().getWorldPosition());
    else if (number <= kLastPeg)
        isOver = std::ranges::any_of(
            m_pegs, [&](const ZQSprite* peg) { return !peg->isVisible() && held.contains(peg->getWorldPosition()); });
    if (!isOver)
        return;
    // Hidden first, so the short drop that follows is not seen. The drop still has to run, since
    // its last step brings out the real piece.
    material.setVisible(false);
    m_tools.lock(*m_material, true);
    deliverMaterial();
}

// Let go anywhere, it still goes where it belongs. It is locked at once, so that no second touch delivers it twice.
void P016_PitchTent::deliverMaterial()
{
    m_tools.lock(*m_material, true);
    ZQSprite& material = m_material->sprite();
    const int number = numberOf(*m_material);
    if (number <= kSecondPole) {
        const ZQSprite& target = pole(number).sprite();
        // The pole's position is used unconverted, so the material and the pole have to share one
        // coordinate space. The number is captured by value because takeMaterialBack changes the
        // stored one.
        material.runAction(
            sequence(moveTo(kDropSeconds, target.getPosition()), call([this, number] { studdleStart(number); })));
        // The hint shows how to slide in the pole just delivered, not how to take the next piece.
        const Hint& hint = kPoleHints.at(number - 1);
        m_tipFrom = hint.from;
        m_tipTo = hint.to;
        m_tipRotation = hint.rotation;
        return addTipLater(2);
    }
    if (number <= kLastPeg) {
        const auto hit = std::ranges::find_if(m_pegs, [&](const ZQSprite* peg) {
            return !peg->isVisible() && isOneCollideWithOne(peg->getWorldPosition(), &material);
        });
        // Dropped on no hidden peg, the piece goes to a free one without a flight. nailStart
        // counts from 1, so a peg found at index 1 is passed as 2.
        if (hit == m_pegs.end()) {
            if (ZQSprite* first = firstHiddenPeg())
                nailStart(static_cast<int>(std::ranges::find(m_pegs, first) - m_pegs.begin()) + 1);
            return;
        }
        const int peg = static_cast<int>(hit - m_pegs.begin()) + 1;
        material.runAction(
            sequence(moveTo(kDropSeconds, (*hit)->getPosition()), call([this, peg] { nailStart(peg); })));
        return;
    }
    // Only the x of the drop is kept; the height is a fixed world line.
    const Vec2 below{material.getWorldPosition().x, kBagLine};
    material.runAction(
        sequence(moveTo(kDropSeconds, material.getParent()->convertToNodeSpace(below)), call([this] { bagStart(); })));
}

void P016_PitchTent::takeMaterialBack()
{
    // Back in the parrot's beak out of sight, at once: no flight home, which would show it.
    ZQSprite& material = m_material->sprite();
    // Hiding lasts until parrotFlyAway has finished its round trip.
    material.setVisible(false);
    material.setEnabled(false);
    material.setPosition(m_material->home());
    // Undoes the tilt that touchMaterial copied from the pole or peg.
    material.setRotation(material.getSavedRotate());
    // This alone moves the sequence on: after the second pole 2 becomes 3, and the material counts
    // as a peg. It must run exactly once for each delivery.
    Common::setUserData2AsInt(&material, numberOf(*m_material) + 1);
}

void P016_PitchTent::studdleStart(int number)
{
    // The material goes back first, so that it and the real pole are never shown together.
    takeMaterialBack();
    pole(number).sprite().setVisible(true);
    pole(number).sprite().setEnabled(true);
}

void P016_PitchTent::nailStart(int number)
{
    takeMaterialBack();
    peg(number)->setVisible(true);
    ZQSprite& hammer = m_hammer->sprite();
    // The hammer takes over the number of the peg just brought out, which ties it to that peg.
    Common::setUserData2AsInt(&hammer, number);
    hammer.setVisible(true);
    hammer.setEnabled(true);
    m_tools.lock(*m_hammer, false);
    // With a visible area of 1280 by 720 from the origin, the hammer comes to rest at (1190, 360).
    const Vec2 rest = m_visibleOrigin + Vec2{m_visibleSize.width - kHammerFromRight, m_visibleSize.height / 2};
    hammer.runAction(moveTo(kHammerFlightSeconds, hammer.getParent()->convertToNodeSpace(rest)));
}

// Where the bag came down is read before the material goes back to the parrot.
void P016_PitchTent::bagStart()
{
    ZQSprite& bag = m_bag->sprite();
    const float x = bag.getParent()->convertToNodeSpace(m_material->sprite().getWorldPosition()).x;
    takeMaterialBack();
    // Only x follows the drop; the height is the bag's own home line, the same one releaseBag
    // returns it to.
    bag.setPosition({x, m_bag->home().y});
    bag.setVisible(true);
    bag.setEnabled(true);
}

// The picture is changed at once, but the material stays hidden until the bird has flown out and
// back, one second in all. Only then does the hint start listening.
void P016_PitchTent::parrotFlyAway(Look next)
{
    ZQSprite& material = m_material->sprite();
    switch (next) {
    case Look::Pole:
        material.loadSpriteTexture("game/P016/studdle_1.png");
        break;
    case Look::Peg:
        material.loadSpriteTexture("game/P016/nail_1.png");
        material.setRotation(-100);
        break;
    case Look::Bag:
        material.loadSpriteTexture("game/P016/sleepbag_1.png");
        material.setRotation(120);
        // Relative to where takeMaterialBack left it, so calling this twice without a return in
        // between would lower the bag by 140.
        material.setPositionY(material.getPosition().y - 70);
        material.setScale(0.5f);
        break;
    }
    material.setEnabled(true);
    m_tools.lock(*m_material, false);
    const Vec2 hover = m_parrot->getParent()->convertToNodeSpace(m_visibleOrigin + m_visibleSize.at({1, 1}) + kHover);
    m_parrot->runAction(
        sequence(moveTo(kFlightSeconds, m_parrot->getSavedPosition()), moveTo(kFlightSeconds, hover), call([this] {
                     addTipListen();
                     m_material->sprite().setVisible(true);
                 })));
}
