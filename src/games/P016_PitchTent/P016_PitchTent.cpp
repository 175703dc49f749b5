/*
 * Holds the frame of the tent game: start-up, step counting, the glove that demonstrates a move,
 * and the routing of touches. The pieces share one toolbox, whose handlers look at a piece's kind
 * and pass the touch on to the method for that kind. A finished job is reported through countDown,
 * which closes its step when no jobs are left. The demonstration reads its path from shared
 * fields, so these must be set before addTip runs.
 */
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
    // The handlers are set before the parts below add their pieces to the toolbox.
    initToolbox();
    if (!initStuddle() || !initNail() || !initParrot())
        return false;
    initCamp();
    initSleepBag();
    // initCamp and initSleepBag return nothing, so what they had to find is checked here.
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
    // Each record is given its number of jobs twice, as the count that countDown lowers and as its
    // flag. The heal count below is the number of steps in this list, not of jobs, and must follow
    // any change to it.
    for (const auto& [step, jobs] :
         {std::pair{kPoles, kPoleCount}, {kTentUp, 1}, {kPegs, kPegCount}, {kSleepingBag, 1}})
        m_steps.add(step, jobs)->flag = jobs;
    setHealCount(4);
}

// To be called once for each finished job, with a step that initRecords added, as the record is
// used without a null check. For a step of four jobs, three calls leave 3, 2 and 1 and return
// false; the fourth reaches 0, finishes the step and returns true.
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
    pointTipArrowAt(m_material->sprite().getWorldPosition(), kArrowScale);
}

void P016_PitchTent::addTip()
{
    m_tipGlove->setVisible(true);
    m_tipGlove->setRotation(m_tipRotation);
    // A demonstration still running is stopped first, so that two never move the glove at once.
    m_tipGlove->stopAllActions();
    tipHandAction(m_tipGlove, m_tipFrom, m_tipTo);
}

void P016_PitchTent::addTipLater(float seconds)
{
    // A new request replaces one still waiting, so at most one demonstration is pending and the
    // delay counts from the latest call.
    stopActionByTag(kAddTipTag);
    runAction(tagged(kAddTipTag, after(seconds, [this] { addTip(); })));
}

// Ends both a demonstration that is still waiting and one already on show; stopping only the glove
// would let the waiting one bring it back.
void P016_PitchTent::cancelTip()
{
    stopActionByTag(kAddTipTag);
    m_tipGlove->stopAllActions();
    m_tipGlove->setVisible(false);
}

// What every piece does, by what it is.

void P016_PitchTent::initToolbox()
{
    m_tools.setTouching(
        {.swallows = std::nullopt, .isRelative = false, .isAnnounced = false, .releasesOnlyFromADrag = true});
    m_tools.setHandlers({
        .pickUp = [this](Tool& piece, const Touch&) { buttonOnTouchAble(piece); },
        .drag =
            [this](Tool& piece, ZQTouchEvent& event) {
                // The piece is moved before its own handler runs, because handlers such as
                // moveHammer test for contact at the sprite's present position.
                piece.sprite().setPosition(event.position());
                buttonOnMoving(piece, event);
                return false;
            },
        .release = [this](Tool& piece, ZQTouchEvent&) { buttonOnMoveEnded(piece); },
        .landed = [](Tool&) { Common::sound.play("general:sfx_04"); },
    });
}

// The number is stored on the sprite for numberOf to read back, and the kind returns through
// kind<Piece>() in the handlers. A null sprite gets no number but is still passed on, and initNail
// takes a null result as failure.
Tool* P016_PitchTent::addPiece(ZQSprite* sprite, Piece piece, std::string_view step, int number)
{
    if (sprite)
        Common::setUserData2AsInt(sprite, number);
    // The page's own demonstrations show the way, not the idle hint.
    return m_tools.add(sprite, {.kind = static_cast<int>(piece), .step = step, .isHinted = false});
}

void P016_PitchTent::buttonOnTouchAble(const Tool& piece)
{
    switch (piece.kind<Piece>()) {
    case Piece::Material:
        return touchMaterial();
    case Piece::Cushion:
        return touchCushion();
    // The child has taken a pole, so the glove need not show the move any longer.
    case Piece::Pole:
        return cancelTip();
    case Piece::Hammer:
        Common::sound.play("general:sfx_03");
        return;
    case Piece::Bag:
        return;
    }
}

void P016_PitchTent::buttonOnMoving(Tool& piece, ZQTouchEvent& event)
{
    switch (piece.kind<Piece>()) {
    case Piece::Pole:
        return movePole(piece, numberOf(piece));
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

void P016_PitchTent::buttonOnMoveEnded(Tool& piece)
{
    switch (piece.kind<Piece>()) {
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

int P016_PitchTent::numberOf(const Tool& piece)
{
    return Common::getUserData2AsInt(&piece.sprite());
}
