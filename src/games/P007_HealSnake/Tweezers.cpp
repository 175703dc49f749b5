/*
 * Picks the shell off the boa one piece at a time and carries it to the dish. The step's record
 * drives the drag: pickPiece sets it to UnderWay, and dropPiece counts the piece and so makes it
 * NotBegun again or Done. While a piece is held, the tweezers are hidden and a picture with the
 * same tag as the piece follows the finger. Lifting the finger before the dish is reached puts the
 * piece back on the boa.
 */
#include "engine/actions/Actions.h"
#include "games/P007_HealSnake/P007_HealSnake.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr const char* kEmptyPicture = "game/P007/tweezers.png";
constexpr const char* kHoldingPicture = "game/P007/tweezers_2.png";
constexpr int kMovingZOrder = 7;
constexpr int kHeldPictureZOrder = 10;
constexpr int kLetGoZOrder = 5;
constexpr float kPieceInDishScale = 0.5f;

/// What the dish shows of each piece.
std::string pictureInDish(int piece)
{
    // Piece 1 has a picture of its own; the others use their number in at least two digits, so 7
    // gives egs_07.png and 12 gives egs_12.png.
    return piece == 1 ? "game/P007/eggz_1.png" : fmt::format("game/P007/egsbeifen/egs_{:02}.png", piece);
}

} // namespace

void P007_HealSnake::onTweezersToolTouchAble(ZQSprite* tweezers, const Touch& touch)
{
    pickUp(tweezers, touch);
    ZQUtils::log("onTweezersToolTouchAble", "TOK!!!!!!!!!!!!!!");
    pointAtOneOf(m_pieces);
}

bool P007_HealSnake::onTweezersToolMoving(ZQSprite* tweezers, ZQTouchEvent& event)
{
    tweezers->setZOrder(kMovingZOrder);
    event.setPosition(tweezers->getParent()->convertToNodeSpace(event.touch.location));
    tweezers->setPosition(event.position());
    // pickPiece sets the state through its own lookup of the same record, so the dish test at the
    // end of this event already sees UnderWay.
    SMedicalRecord& record = *findMedicalRecordS(kBrokenEgg);
    if (record.finished)
        return true;

    // Both tests keep a second piece from being taken while one is held. After a drop both allow
    // it again, so one long drag can clear several pieces.
    if (record.state != heal_state::UnderWay && !m_isHolding) {
        const Vec2 tip = tweezersTip();
        for (const Rider& piece : m_pieces) {
            if (isOneCollideWithOne(tip, piece.sprite.get())) {
                pickPiece(piece.sprite.get());
                // Where pieces overlap, the first in the list wins.
                break;
            }
        }
    }
    if (m_isHolding)
        holdPiece(event.touch.location);
    // The hidden tweezers still follow the finger, so it is their sprite, not the holding picture,
    // that is tested against the dish.
    if (isOneCollideWithOne(m_tweezers, m_dish.sprite()) && record.state == heal_state::UnderWay)
        dropPiece();
    return true;
}

void P007_HealSnake::pickPiece(ZQSprite* piece)
{
    m_pieceTaken = piece;
    stopPointing();
    Common::sound.play("P007:tweezers_7");
    m_isHolding = true;
    ZQUtils::log("onTweezersToolMoving", "Checked!!!!!!!!!!!!!!!");
    // Hidden but still in m_pieces, so that an early release only has to show it again.
    piece->setVisible(false);
    m_tweezers->loadSpriteTexture(kHoldingPicture);
    m_tweezers->setOpacity(0);
    Common::sound.play("general:sfx_02_1");

    m_dish.slideIn(0.2f);
    const float edge = m_jsonLayer->convertToNodeSpace(m_visibleOrigin).x;
    const float pieceWidth = m_pieceInDish->getContentSize().width;
    // The x is counted from the left edge of the visible area in layer coordinates: with the edge
    // at 0 and a width of 100, the target is 120. The sprite stays hidden until dropPiece gives it
    // a picture.
    m_pieceInDish->runAction(moveTo(0.3f, {edge + pieceWidth / 2 + 70, m_pieceInDish->getPosition().y}));
    m_pieceInDish->setVisible(false);
    ZQUtils::log("onTweezersToolMoving", fmt::format("x:{:.2f}", m_dish.sprite()->getPosition().x));
    ZQUtils::log("onTweezersToolMoving", fmt::format("y:{:.2f}", m_dish.sprite()->getPosition().y));
    findMedicalRecordS(kBrokenEgg)->state = heal_state::UnderWay;
}

void P007_HealSnake::holdPiece(Vec2 finger)
{
    m_tweezers->setVisible(false);
    // The piece and its holding picture are matched by tag alone; without a match the tweezers
    // stay hidden and nothing is drawn at the finger.
    m_holdingPicture = pictureHolding(m_pieceTaken->getTag());
    if (!m_holdingPicture)
        return;
    m_holdingPicture->setPosition(m_holdingPicture->getParent()->convertToNodeSpace(finger));
    m_holdingPicture->setZOrder(kHeldPictureZOrder);
    showPicture(m_holdingPicture, true);
    m_holdingPicture->setVisible(true);
}

void P007_HealSnake::dropPiece()
{
    if (m_holdingPicture) {
        showPicture(m_holdingPicture, false);
        m_holdingPicture->setVisible(false);
    }
    m_isHolding = false;
    m_tweezers->setVisible(true);
    ZQUtils::log("onTweezersToolMoving", "OOOOOOOOOOOOOOO");
    Common::sound.play("general:tray");
    Common::sound.play("general:sfx_02_2");
    m_dish.slideOut(0.1f, 0.5f);

    ZQSprite* piece = m_pieceTaken;
    const Node* parent = m_pieceInDish->getParent();
    // The slide begun in pickPiece may still be running and would pull against the jump below.
    m_pieceInDish->stopAllActions();
    m_pieceInDish->loadSpriteTexture(pictureInDish(piece->getTag()));
    m_pieceInDish->setVisible(true);
    m_pieceInDish->setScale(kPieceInDishScale);
    // The 0.3 s jump and the 0.2 s rest add up to the 0.5 passed to slideOut, and the last 0.1 s
    // matches its other argument. Change these times together.
    m_pieceInDish->runAction(
        sequence(place(parent->convertToNodeSpace(tweezersTip())),
                 jumpTo(0.3f, parent->convertToNodeSpace(m_dish.sprite()->getWorldPosition()), 20, 1), delay(0.2f),
                 moveTo(0.1f, m_pieceInDish->getSavedPosition())));
    m_tweezers->loadSpriteTexture(kEmptyPicture);
    // Off the list, the piece can no longer be picked or pointed at, and it stays hidden.
    dismount(m_pieces, piece);
    removeEggPiece(piece);
}

void P007_HealSnake::removeEggPiece(ZQSprite* /*piece*/)
{
    if (countUnit(*findMedicalRecordS(kBrokenEgg)))
        completeStep(m_tweezers);
}

void P007_HealSnake::onTweezersToolTouchEnded(ZQSprite* tweezers)
{
    releaseTool(tweezers, true);
    m_isHolding = false;
    m_tweezers->loadSpriteTexture(kEmptyPicture);
    SMedicalRecord& record = *findMedicalRecordS(kBrokenEgg);
    // Still UnderWay means that the piece never reached the dish. After a drop the state is
    // NotBegun or Done, so the dropped piece is not shown again.
    if (record.state == heal_state::UnderWay) {
        // The piece goes back onto the boa, where it still rides its bone.
        ZQUtils::log("onTweezersToolTouchEnded", "moving!!!!!");
        if (ZQSprite* picture = m_holdingPicture ? pictureHolding(m_holdingPicture->getTag()) : nullptr) {
            picture->setOpacity(0);
            for (Node* child : picture->getChildren())
                child->setOpacity(0);
        }
        if (m_pieceTaken)
            m_pieceTaken->setVisible(true);
        m_tweezers->setZOrder(kLetGoZOrder);
        m_tweezers->setVisible(true);
        record.state = heal_state::NotBegun;
        m_dish.slideOut(0.2f);
    }
    m_pieceTaken = nullptr;
}

/// The top left corner of the tweezers, in the world.
Vec2 P007_HealSnake::tweezersTip() const
{
    const Rect box = m_tweezers->getContentRectInWorld();
    return {box.x, box.top()};
}

ZQSprite* P007_HealSnake::pictureHolding(int tag) const
{
    const auto found = std::ranges::find(m_holdingPictures, tag, &Node::getTag);
    return found == m_holdingPictures.end() ? nullptr : *found;
}

void P007_HealSnake::showPicture(ZQSprite* picture, bool shown)
{
    picture->setOpacity(shown ? 255 : 0);
    // Opacity is set on each direct child as well as on the picture; deeper nodes are not touched.
    for (Node* child : picture->getChildren()) {
        child->setVisible(shown);
        child->setOpacity(shown ? 255 : 0);
    }
}
