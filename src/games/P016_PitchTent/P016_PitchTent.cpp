#include "games/P016_PitchTent/P016_PitchTent.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kChangeParticles = "particles/change01.plist";
constexpr Vec2 kCelebrationPoint{682, 384};
constexpr int kAddTipTag = 1016;
constexpr float kArrowScale = 0.8f;
constexpr int kTipGloveZOrder = 10;

} // namespace

bool P016_PitchTent::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout);
    if (!TPBase::init())
        return false;
    if (!initSceneJson(kLayout))
        return false;
    initRecords();
    if (!initStuddle() || !initNail() || !initParrot())
        return false;
    initCamp();
    initSleepBag();
    if (!m_tent || !m_bagInTent || !m_bag || !(m_tipGlove = m_sceneJson->find<ZQSprite>("tip")))
        return false;
    m_tipGlove->setVisible(false);
    m_tipGlove->setOpacity(0);
    m_tipGlove->setZOrder(kTipGloveZOrder);
    setNextSceneId(kPage);
    return true;
}

void P016_PitchTent::initRecords()
{
    for (const auto& [step, jobs] :
         {std::pair{kPoles, kPoleCount}, {kTentUp, 1}, {kPegs, kPegCount}, {kSleepingBag, 1}})
        m_steps.add(step, jobs)->flag = jobs;
    setHealCount(4);
}

bool P016_PitchTent::countDown(std::string_view step)
{
    MedicalRecord& record = *m_steps.record(step);
    record.state = heal_state::UnderWay;
    if (--record.count > 0)
        return false;
    m_steps.finish(step);
    return true;
}

void P016_PitchTent::celebrateStep()
{
    addParticleEffect(kChangeParticles, kCelebrationPoint);
}

// Hints.

void P016_PitchTent::addTipListen()
{
    m_tipFrom = m_tipTo = m_material->getWorldPosition();
    m_tipScale = kArrowScale;
    startTipArrow();
}

void P016_PitchTent::addTip()
{
    m_tipGlove->setVisible(true);
    m_tipGlove->setRotation(m_tipRotation);
    m_tipGlove->stopAllActions();
    tipHandAction(m_tipGlove, m_tipFrom, m_tipTo);
}

void P016_PitchTent::addTipLater(float seconds)
{
    stopActionByTag(kAddTipTag);
    runAction(tagged(kAddTipTag, after(seconds, [this] { addTip(); })));
}

void P016_PitchTent::cancelTip()
{
    stopActionByTag(kAddTipTag);
    m_tipGlove->stopAllActions();
    m_tipGlove->setVisible(false);
}

// What every piece does, by what it is.

void P016_PitchTent::addListenerTo(ZQSprite* sprite)
{
    sprite->noClickMoveEffect();
    sprite->setNewTouchPriority(0);
    sprite->setOnTouchAble(this, &P016_PitchTent::buttonOnTouchAble);
    sprite->setOnMoving(this, &P016_PitchTent::buttonOnMoving);
    sprite->setOnMoveEnded(this, &P016_PitchTent::buttonOnMoveEnded);
    saveToolStatus(sprite);
}

void P016_PitchTent::buttonOnTouchAble(ZQSprite* sprite)
{
    const Piece* piece = pieceOf(sprite);
    if (!piece)
        return;
    switch (*piece) {
    case Piece::Material:
        return touchMaterial();
    case Piece::Cushion:
        return touchCushion();
    case Piece::Pole:
        return cancelTip();
    case Piece::Hammer:
        Common::sound.play("general:sfx_03");
        return;
    case Piece::Bag:
        return;
    }
}

void P016_PitchTent::buttonOnMoving(ZQSprite* sprite, ZQTouchEvent& event)
{
    const Piece* piece = pieceOf(sprite);
    if (!piece)
        return;
    switch (*piece) {
    case Piece::Pole:
        return movePole(sprite, numberOf(sprite));
    case Piece::Cushion:
        return moveCushion(event.touch);
    case Piece::Hammer:
        return moveHammer();
    case Piece::Bag:
        return moveBag();
    case Piece::Material:
        return moveMaterial();
    }
}

void P016_PitchTent::buttonOnMoveEnded(ZQSprite* sprite)
{
    const Piece* piece = pieceOf(sprite);
    if (!piece)
        return;
    switch (*piece) {
    case Piece::Material:
        return deliverMaterial();
    case Piece::Cushion:
        return releaseCushion();
    case Piece::Bag:
        return releaseBag();
    case Piece::Pole:
    case Piece::Hammer:
        return; // They stay where they were let go.
    }
}

const P016_PitchTent::Piece* P016_PitchTent::pieceOf(Node* sprite)
{
    return sprite->getUserData<Piece>();
}

int P016_PitchTent::numberOf(ZQSprite* sprite)
{
    return Common::getUserData2AsInt(sprite);
}

void P016_PitchTent::setPiece(ZQSprite* sprite, Piece piece, int number)
{
    sprite->setUserData(piece);
    Common::setUserData2AsInt(sprite, number);
}
