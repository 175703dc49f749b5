/*
 * Runs the vertebra close-up, where pieces are either turned to an angle or dragged into gaps.
 * init loads and centres the layout and fails when a group is missing; setCureStateType then sets
 * up one of the two groups, so it is called once, after setParent. The touch handlers count
 * successes in m_turnedCount or m_joinedCount, and a full count leads to cureOK. That passes the
 * stored state to P011_Heal::cureIsOK, which closes the layer.
 */
#include "games/P011_Heal/P011_BoneCureLayer.h"
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Director.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kLayoutZOrder = 100;
// The loose pieces are img_bone3 to img_bone5 and their places img_bone6 to img_bone8, so this is
// also the step from a piece's number to its place's.
constexpr int kLoosePieces = 3;

} // namespace

P011_BoneCureLayer* P011_BoneCureLayer::create()
{
    return engine::create<P011_BoneCureLayer>();
}

P011_BoneCureLayer::~P011_BoneCureLayer() = default;

bool P011_BoneCureLayer::init()
{
    if (!ZQLayer::init())
        return false;
    // Needed before loadJsonFile, which centres the layout by it.
    m_winSize = director().getWinSize();
    loadJsonFile();
    return m_layout != nullptr;
}

void P011_BoneCureLayer::loadJsonFile()
{
    m_layout = ZQLayerJson::create(kLayout);
    if (!m_layout)
        return;
    m_layout->setScale(TO_SCALE_HEIGHT);
    m_layout->setIgnoreAnchorPointForPosition(false);
    m_layout->setAnchorPoint({0.5f, 0.5f});
    m_layout->setPosition(m_winSize.at({0.5f, 0.5f}));
    m_layout->noClickMoveEffect();
    m_layout->setCustomizeTouchRect({0, 0, 1024, 768}, true);
    m_layout->swallowTouches = true;
    addChild(m_layout, kLayoutZOrder);
    m_joinBoneLayer = m_layout->find<ZQLayer>("layer_joinbone");
    m_badBoneLayer = m_layout->find<ZQLayer>("layer_badBone");
    if (!m_joinBoneLayer || !m_badBoneLayer) {
        // A null layout is how init learns of the failure; the layout itself is already a child of
        // this layer.
        m_layout = nullptr;
        return;
    }
    // They grow from their middles, where they stay.
    for (Node* layer : {static_cast<Node*>(m_joinBoneLayer), static_cast<Node*>(m_badBoneLayer)}) {
        layer->setIgnoreAnchorPointForPosition(false);
        // With the anchor in force, the position means the anchor and not the corner, so its
        // offset is added: a 400 by 300 layer at (100, 50) with a middle anchor goes to (300, 200)
        // and covers the same area.
        layer->setPosition(layer->getPosition() + layer->getAnchorPointInPoints());
    }
}

void P011_BoneCureLayer::setParent(P011_Heal* game)
{
    if (game)
        m_game = game;
}

void P011_BoneCureLayer::setCureStateType(int state)
{
    m_cureState = state;
    if (state == kBadVertebra)
        initMoveBone();
    else if (state == kSlippedVertebra)
        initJoinBone();
}

void P011_BoneCureLayer::initMoveBone()
{
    m_badBoneLayer->setVisible(true);
    m_badBoneLayer->setScale(0);
    m_badBoneLayer->runAction(scaleTo(0.5f, 1));
    LayoutParts parts(*m_layout);
    m_firstPiece = parts.sprite("img_bone1");
    m_secondPiece = parts.sprite("img_bone2");
    if (!parts.areAllThere())
        return;
    m_firstPiece->setTag(kFirstPieceTag);
    m_secondPiece->setTag(kSecondPieceTag);
    // The layout holds the healed angles. They are read before registration, which overwrites them
    // with random ones.
    m_firstTarget = m_firstPiece->getRotation();
    m_secondTarget = m_secondPiece->getRotation();
    registMoveBoneTouch(m_firstPiece);
    registMoveBoneTouch(m_secondPiece);
}

void P011_BoneCureLayer::registMoveBoneTouch(ZQSprite* piece)
{
    piece->moveAble = true;
    ZQUtils::randomize();
    // A random angle may already lie inside the snap range; the piece still waits for a drag,
    // since the range is tested there.
    piece->setRotation(static_cast<float>(ZQUtils::randomInt(360)));
    piece->noClickMoveEffect();
    piece->setEnabled(true);
    piece->saveCurrentRotate();
    piece->swallowTouches = true;
    piece->setNewTouchPriority(kPiecePriority);
    piece->setOnTouchAble(this, &P011_BoneCureLayer::onTouchMoveBoneBegin);
    piece->setOnWillMoveTo(this, &P011_BoneCureLayer::onTouchMoveBoneMoving);
    piece->setOnTouchEnded(this, &P011_BoneCureLayer::onTouchMoveBoneEnd);
    piece->addTouchDelegate();
    saveToolStatus(piece);
}

void P011_BoneCureLayer::onTouchMoveBoneBegin(ZQSprite* /*piece*/, const Touch& /*touch*/) {}

/// The piece points at the finger while the finger is on it, and stays where it is.
bool P011_BoneCureLayer::onTouchMoveBoneMoving(ZQSprite* piece, ZQTouchEvent& event)
{
    if (!piece->isEnabled() || !piece->getParent())
        return false;
    // The box and position used below are in the parent's space, so the finger is brought there
    // too. Once it leaves the box, the piece stops turning.
    const Vec2 finger = piece->getParent()->convertToNodeSpace(event.touch.location);
    if (!piece->getBoundingBox().contains(finger))
        return false;
    const Vec2 towards = (finger - piece->getPosition()).normalized();
    const float phi = toDegrees(std::atan2(towards.y, towards.x));
    if (piece->getTag() == kFirstPieceTag) {
        // phi runs counter-clockwise and rotation clockwise, hence the minus sign. A finger at phi
        // -118 gives 118 - 90 = 28, inside 25 to 31, so the piece snaps.
        piece->setRotation(-phi - 90);
        if (snapsFirstPiece(piece->getRotation())) {
            Common::sound.play("P011:bones_11");
            snap(piece, m_firstTarget);
        }
    } else if (piece->getTag() == kSecondPieceTag) {
        // Here phi 51 gives -51 - 270 = -321, which is 39 with 360 added, inside 36 to 42.
        piece->setRotation(-phi - 270);
        if (snapsSecondPiece(piece->getRotation()))
            snap(piece, m_secondTarget);
    }
    if (m_turnedCount == 2)
        cureOK();
    return false;
}

void P011_BoneCureLayer::snap(ZQSprite* piece, float target)
{
    piece->setRotation(target);
    piece->stopAllActions();
    piece->clickAble = false;
    piece->moveAble = false;
    // A disabled piece is turned away by the moving handler, so it can't be counted twice.
    piece->setEnabled(false);
    ++m_turnedCount;
}

void P011_BoneCureLayer::onTouchMoveBoneEnd(ZQSprite* /*piece*/, ZQTouchEvent& /*event*/) {}

void P011_BoneCureLayer::initJoinBone()
{
    m_joinBoneLayer->setVisible(true);
    m_joinBoneLayer->setScale(0);
    m_joinBoneLayer->runAction(scaleTo(0.5f, 1));
    LayoutParts parts(*m_layout);
    for (int number = 3; number < 3 + kLoosePieces; ++number) {
        ZQSprite* piece = parts.sprite(ZQUtils::stringAddInt("img_bone", number, 1));
        // Number 4 pairs img_bone4 with img_bone7; the match during a drag is made by tag, not by
        // number.
        ZQSprite* place = parts.sprite(ZQUtils::stringAddInt("img_bone", number + kLoosePieces, 1));
        if (piece) {
            piece->setVisible(true);
            m_loosePieces.emplace_back(piece);
            registJoineBoneTouch(piece);
        }
        if (place) {
            place->setVisible(false);
            m_places.emplace_back(place);
        }
    }
}

void P011_BoneCureLayer::registJoineBoneTouch(ZQSprite* piece)
{
    piece->moveAble = true;
    piece->clickAble = true;
    piece->setEnabled(true);
    piece->noClickMoveEffect();
    piece->swallowTouches = true;
    piece->setNewTouchPriority(kPiecePriority);
    piece->setOnTouchAble(this, &P011_BoneCureLayer::onTouchJoinBoneBegin);
    piece->setOnMoving(this, &P011_BoneCureLayer::onTouchJoinBoneMoving);
    piece->setOnTouchEnded(this, &P011_BoneCureLayer::onTouchJoinBoneEnd);
    piece->addTouchDelegate();
    saveToolStatus(piece);
}

void P011_BoneCureLayer::onTouchJoinBoneBegin(ZQSprite* /*piece*/, const Touch& /*touch*/)
{
    m_joinedThisTouch = false;
}

void P011_BoneCureLayer::onTouchJoinBoneMoving(ZQSprite* piece, ZQTouchEvent& /*event*/)
{
    for (const Ref<ZQSprite>& place : m_places) {
        // A visible place is already filled. Showing it below therefore also keeps further moves
        // of this touch from counting the same join again.
        if (place->getTag() != piece->getTag() || place->isVisible() ||
            GetDistance(place.get(), piece) >= kJoinDistance)
            continue;
        Common::sound.play("P011:bones_11");
        piece->setVisible(false);
        piece->touchAble = false;
        piece->moveAble = false;
        piece->clickAble = false;
        place->setVisible(true);
        m_joinedThisTouch = true;
        ++m_joinedCount;
    }
}

void P011_BoneCureLayer::onTouchJoinBoneEnd(ZQSprite* piece, ZQTouchEvent& /*event*/)
{
    if (!m_joinedThisTouch && m_joinedCount < kLoosePieces)
        restoreToolStatus(piece, 0.3f, true);
    // Tested at release, so the report waits until the finger has let go of the last vertebra.
    if (m_joinedCount == kLoosePieces)
        cureOK();
}

void P011_BoneCureLayer::saveToolStatus(ZQSprite* piece)
{
    PBase::saveToolStatus(piece);
}

void P011_BoneCureLayer::restoreToolStatus(ZQSprite* piece, float seconds, bool stopFirst)
{
    // The veil keeps swallowing meanwhile, so nothing below is touched either.
    m_layout->setEnabled(false, true);
    // Both ways home lead to landed; without it the layout would stay disabled after the piece is
    // back.
    const auto landed = [this, piece] { onPieceHome(piece); };
    if (m_game) {
        m_game->flyToolHome(piece, seconds, stopFirst, landed);
        return;
    }
    piece->restoreSavedPosition();
    piece->restoreSavedRotate();
    piece->restoreSavedScale();
    landed();
}

void P011_BoneCureLayer::onPieceHome(ZQSprite* piece)
{
    m_layout->setEnabled(true, true);
    piece->restoreSavedZOrder();
}

/// Reports once, to the game it was given.
void P011_BoneCureLayer::cureOK()
{
    if (m_hasReported)
        return;
    // Set before the call, because cureIsOK closes this layer and leaveCloseUp reads the flag to
    // see that it is finished.
    m_hasReported = true;
    if (m_game)
        m_game->cureIsOK(static_cast<GiraffeCureState>(m_cureState));
}

float P011_BoneCureLayer::GetDistance(const Node* a, const Node* b)
{
    // World positions let nodes under different parents be compared.
    return distance(a->getWorldPosition(), b->getWorldPosition());
}
