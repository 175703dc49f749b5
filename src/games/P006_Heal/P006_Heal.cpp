/*
 * Builds the page and runs its opening and its end. init loads the layout with its children
 * hidden, adds the step records and runs the setup methods in a fixed order, stopping at the first
 * missing part. gameStart then raises the trunk and, once it is up, enables the tools and calls
 * snot. The dropper and the rattrap report their finished step through finishTool. allCureIsOK
 * plays the happy animation, and the end of that completes the game.
 */
#include "games/P006_Heal/P006_Heal.h"

#include "core/page/Layouts.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"
#include "games/common/Steps.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kAntZOrder = 3;
constexpr float kSecondsToRise = 1.1f;

ZQSkeletonAnimation* createSkeleton(const std::string& name, std::string_view animation)
{
    const std::string stem = "game/skeleton/" + name;
    ZQSkeletonAnimation* skeleton = ZQSkeletonAnimation::createWithFile(stem + ".json", stem + ".atlas");
    if (skeleton)
        skeleton->playAnimation(animation, true);
    return skeleton;
}

/// The skeleton stands in for the tool's picture while the tool is at work.
void addHiddenTo(Node& tool, Node* skeleton)
{
    skeleton->setVisible(false);
    skeleton->setContentSize(tool.getContentSize());
    // With a content size of 100 x 60 this anchor puts the skeleton's origin at (50, 30), the
    // middle of the tool, instead of at its corner.
    skeleton->setAnchorPoint({-0.5f, -0.5f});
    tool.addChild(skeleton);
}

} // namespace

bool P006_Heal::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {"game/skeleton/elephant/elephant_z", "game/skeleton/shaver/shaver",
                               "game/skeleton/mouseclip/mouseclip", "game/skeleton/ant/ant"});
    if (!PBase::init() || !initScene())
        return false;
    initCureRecords();

    LayoutParts parts(*m_jsonLayer);
    // initTools has to precede initAnimation, which hangs skeletons on the shaver and the rattrap.
    // The check after each method keeps the next one from running on null parts.
    for (const auto setUp : {&P006_Heal::initNose, &P006_Heal::initElephant, &P006_Heal::initAilments,
                             &P006_Heal::initTools, &P006_Heal::initAnimation, &P006_Heal::initWaterProgress}) {
        (this->*setUp)(parts);
        if (!parts.areAllThere())
            return false;
    }
    gameStart();

    setHealCount(6);
    schedule(&P006_Heal::updateToolsrPos, 0.01f);
    return true;
}

bool P006_Heal::initScene()
{
    if (!initSceneWithJson(kLayout))
        return false;
    // The setup methods show what they need; markers such as "noseup" and the "elephant"
    // placeholder are read just for their position.
    for (Node* child : m_jsonLayer->getChildren())
        child->setVisible(false);
    return true;
}

void P006_Heal::initCureRecords()
{
    // A count is how often the work has to be done: cleanNostril takes off 1 for each of the 2
    // nostrils, removeTumor 1 for each of the 4 tumours.
    constexpr std::pair<std::string_view, int> kSteps[] = {{kNoseInSnivel, 2},   {kCatchMouse, 3}, {kReducingTumor, 4},
                                                           {kShaveVibrissa, 10}, {kRemoveAnt, 3},  {kWashNose, 2}};
    for (const auto& [name, count] : kSteps)
        m_steps.add(name, count);
    // The drips that the tools suck up on the way count for nothing.
    m_steps.addOwn(kSuckSnot, 2);
}

void P006_Heal::initNose(LayoutParts& parts)
{
    m_noseFresh = parts.sprite("nosefresh");
    m_noseOutline = parts.sprite("noseoutline");
    m_trunk = parts.sprite("nosedowntoup");
    const Node* top = parts.node("noseup");
    if (!parts.areAllThere())
        return;
    m_trunkTop = top->getPosition();
    for (ZQSprite* piece : {m_noseFresh, m_noseOutline, m_trunk}) {
        saveToolStatus(piece);
        piece->setVisible(true);
    }
}

void P006_Heal::initElephant(LayoutParts& parts)
{
    const Node* placeholder = parts.node("elephant");
    m_elephant = parts.made(createSkeleton("elephant/elephant_z", "aniIdle"));
    if (!parts.areAllThere())
        return;
    m_elephant->setScale(0.7f);
    m_elephant->setPosition(placeholder->getPosition() - Vec2{80, 250});
    m_elephant->setOnSkeletonCompleted(this, &P006_Heal::onAnimationCompleted);
    m_jsonLayer->addChild(m_elephant);
}

void P006_Heal::initAnimation(LayoutParts& parts)
{
    m_shaverSkeleton = parts.made(createSkeleton("shaver/shaver", "aniShaver"));
    m_mouseClip = parts.made(createSkeleton("mouseclip/mouseclip", "aniMouse"));
    // A reference, so that the new skeleton lands in m_antSkeletons and not in a copy of the
    // pointer.
    for (ZQSkeletonAnimation*& ant : m_antSkeletons)
        ant = parts.made(createSkeleton("ant/ant", "aniIdle"));
    if (!parts.areAllThere())
        return;
    addHiddenTo(m_shaver->sprite(), m_shaverSkeleton);
    addHiddenTo(m_rattrap->sprite(), m_mouseClip);
    for (ZQSkeletonAnimation* ant : m_antSkeletons) {
        ant->setVisible(false);
        m_jsonLayer->addChild(ant, kAntZOrder);
    }
}

void P006_Heal::gameStart()
{
    Common::sound.play("P006:elephan_6");
    const auto rise = [this](float above) { return moveTo(kSecondsToRise, m_trunkTop + Vec2{0, above}); };
    // Transparent, so the fresh nose rises unseen along with the other pieces.
    m_noseFresh->setOpacity(0);
    m_noseFresh->runAction(sequence(scaleTo(0.02f, 1.02f), rise(80)));
    m_noseOutline->runAction(sequence(rise(82), scaleTo(0.02f, 1.02f), call([this] {
                                          for (const Nostril& nostril : m_nostrils)
                                              nostril.snot->setVisible(true);
                                      })));
    // The trunk is up at 1.1 s and the ailments come out at 1.6 s, after the outline's sequence
    // has shown the snot at 1.12 s.
    m_trunk->runAction(sequence(rise(0), after(0.5f, [this] {
                                    m_tools.setToolsEnabled(true);
                                    snot();
                                })));
}

void P006_Heal::finishTool(Tool& tool, float tickWait)
{
    m_tools.lock(tool, true);
    tool.tick()->runAction(sequence(delay(tickWait), show()));
    m_steps.finish(tool.record().name);
}

void P006_Heal::allCureIsOK()
{
    m_elephant->playAnimation("aniHappy", false);
}

void P006_Heal::onAnimationCompleted(Node*, int track)
{
    // Read before "aniIdle" is started, or the happy animation would no longer be recognised and
    // the game not completed.
    const bool wasHappy = m_elephant->getAnimationName(track) == "aniHappy";
    m_elephant->playAnimation("aniIdle", true);
    if (wasHappy)
        completeGame();
}
