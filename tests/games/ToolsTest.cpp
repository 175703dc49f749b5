#include "games/common/Tools.h"
#include "core/PageTest.h"
#include "games/common/Rubbing.h"
#include "games/common/StepBook.h"
#include "games/common/Steps.h"

using namespace engine;

namespace {

/// Two tools on the kit: each finishes its step when it is let go over the sore, and the soap rubs away the dirt on
/// its way there. Any other release sends the tool home.
template <class Base>
class KitGame : public Base {
public:
    static constexpr Vec2 kSore{800, 400};
    static constexpr Vec2 kDirt{600, 250};
    enum Kind { kSoap = 1, kXray, kGauze };

    bool init() override
    {
        this->setPageNumber(GameConsole::shared()->getGameNo());
        if (!Base::init() || !this->initSceneWithJson("test/empty.json"))
            return false;
        this->m_jsonLayer->addChild(at({681.5f, 384}, "game/background/Loading.jpg"), -1);
        Targets dirt;
        for (const float x : {0.f, 30.f}) {
            ZQSprite* mark = at(kDirt + Vec2{x, 0}, "appIcon.png");
            this->m_jsonLayer->addChild(mark);
            dirt.add(mark);
        }
        m_dirt = RubAway(dirt, {.stroke = 60, .gone = 20, .effectMillis = 400});
        steps.add("Soap", 1);
        steps.add("Xray", 1);
        tools.setHandlers({.pickUp = [this](Tool&, const Touch&) { ++pickUps; },
                           .drag = [this](Tool& tool, ZQTouchEvent&) { return drag(tool); },
                           .release = [this](Tool& tool, ZQTouchEvent&) { release(tool); },
                           .landed = [this](Tool& tool) { landed.push_back(tool.kind<Kind>()); }});
        for (const auto& [kind, step, x] : {std::tuple{kSoap, "Soap", 400.f}, {kXray, "Xray", 600.f}}) {
            ZQSprite* sprite = at({x, 100}, "appIcon.png");
            this->m_jsonLayer->addChild(sprite);
            ZQSprite* tick = at({0, 0}, "appIcon.png");
            tick->setVisible(false);
            sprite->addChild(tick, 0, kTickTag);
            mine.push_back(tools.add(sprite, {.kind = kind, .step = step}));
        }
        if (s_locksAtStart)
            for (Tool* tool : mine)
                tools.lock(*tool, true);
        // A tool of no step, with a pick-up of its own, under a rule that may refuse it.
        tools.setRules({.pickUp = [this](Tool&, const Touch&) { return !refuses; }});
        ZQSprite* gauze = at({800, 100}, "appIcon.png");
        this->m_jsonLayer->addChild(gauze);
        this->gauze = tools.add(gauze, {.kind = kGauze}, {.pickUp = [this](Tool&, const Touch&) { ++gauzePickUps; }});
        return true;
    }

    bool drag(Tool& tool)
    {
        if (tool.is(kSoap))
            m_dirt.rub(tool.sprite().getContentRectInWorld(), [this](ZQSprite&) { ++effects; });
        return true;
    }

    void release(Tool& tool)
    {
        if (this->isOneCollideWithOne(kSore, &tool.sprite()))
            tools.finish(tool);
        else
            tools.sendHome(tool);
    }

    /// Its tools wait locked, before the page enters the scene, as in a tray that rises later.
    static inline bool s_locksAtStart = false;
    StepBook steps{*this};
    Toolbox tools{*this, steps};
    std::vector<Tool*> mine;
    Tool* gauze = nullptr;
    bool refuses = false;
    int gauzePickUps = 0;
    std::vector<Kind> landed;
    int pickUps = 0;
    int effects = 0;
    RubAway m_dirt;

protected:
    void tipStart() override { this->beginGuideListening(); }

private:
    static ZQSprite* at(Vec2 position, std::string_view picture)
    {
        ZQSprite* sprite = ZQSprite::create(picture);
        sprite->setPosition(position);
        return sprite;
    }
};

template <class Base>
class Kit : public PageTest {
protected:
    using Game = KitGame<Base>;

    Kit()
    {
        for (int number = 1001; number <= kDressUpPage; ++number)
            SceneTable::shared().games[number] = sceneOf<Game>;
    }

    Game& start() { return play<Game>(1001); }
};

using Bases = testing::Types<PBase, TPBase>;
TYPED_TEST_SUITE(Kit, Bases);

TYPED_TEST(Kit, SendsAToolHomeLockedWhileTheRestOfThePageStaysInPlay)
{
    auto& game = this->start();
    Tool& soap = *game.mine[0];
    ZQSprite& xray = game.mine[1]->sprite();
    const Vec2 home = soap.home();

    this->finger.drag(home, {300, 500}, 100);
    EXPECT_EQ(game.pickUps, 1);
    EXPECT_FALSE(soap.sprite().moveAble) << "locked at once";
    EXPECT_TRUE(game.isEnabled()) << "the page is never disabled for a tool";
    // The idle hint stops a tool's actions; the arrival must not hang on them.
    soap.sprite().stopAllActions();
    this->finger.drag(this->centerOf(xray), {300, 600}, 100);
    EXPECT_EQ(game.pickUps, 2) << "another tool may be taken meanwhile";

    this->run(0.4f);
    EXPECT_TRUE(soap.sprite().moveAble);
    EXPECT_THAT(game.landed, testing::ElementsAre(TestFixture::Game::kSoap, TestFixture::Game::kXray));
    EXPECT_THAT(xray.getPosition(), IsNear(game.mine[1]->home()));
    this->finger.drag(home, home + Vec2{0, 150}, 100);
    EXPECT_EQ(game.pickUps, 3);
}

TYPED_TEST(Kit, UnlocksAToolThatWasLockedBeforeThePageCameOnTheScreen)
{
    TestFixture::Game::s_locksAtStart = true;
    auto& game = this->start();
    TestFixture::Game::s_locksAtStart = false;
    Tool& soap = *game.mine[0];
    this->finger.drag(soap.home(), {300, 500}, 100);
    EXPECT_EQ(game.pickUps, 0);

    game.tools.lock(soap, false);
    this->finger.drag(soap.home(), {300, 500}, 100);
    EXPECT_EQ(game.pickUps, 1);
}

TYPED_TEST(Kit, CountsAFinishedToolsStepOnceAndLocksItAtOnce)
{
    auto& game = this->start();
    Tool& soap = *game.mine[0];
    this->finger.down(soap.home());
    this->finger.moveTo(TestFixture::Game::kSore, 100);
    this->finger.up();
    EXPECT_TRUE(soap.isDone());
    EXPECT_FALSE(soap.sprite().moveAble);
    EXPECT_TRUE(soap.tick()->isVisible());
    EXPECT_EQ(game.getFinishedSteps(), 1);

    // A second release in the same step, and a flight home, leave it locked and counted once.
    game.tools.sendHome(soap);
    EXPECT_FALSE(game.tools.finish(soap));
    this->finger.tap(this->centerOf(soap.sprite()));
    this->run(0.5f);
    EXPECT_FALSE(soap.sprite().moveAble);
    EXPECT_EQ(game.getFinishedSteps(), 1);
    EXPECT_EQ(game.pickUps, 1);
}

TYPED_TEST(Kit, RubsAwayItsMarksWithAThrottledEffect)
{
    auto& game = this->start();
    this->finger.down(game.mine[0]->home());
    this->finger.moveTo(TestFixture::Game::kDirt, 30);
    for (int stroke = 0; stroke < 6; ++stroke)
        this->finger.moveBy({stroke % 2 ? -20.f : 20.f, 0}, 30);
    EXPECT_EQ(game.m_dirt.rubbedAway(), 2);
    EXPECT_TRUE(game.m_dirt.isDone());
    EXPECT_EQ(game.effects, 1) << "the strokes came faster than the effect may";
    this->finger.up();
}

TYPED_TEST(Kit, FollowsTheRulesFirstAndThenWhatEachToolDoes)
{
    auto& game = this->start();
    game.refuses = true;
    this->finger.drag(game.gauze->home(), {300, 500}, 100);
    EXPECT_EQ(game.gauzePickUps, 0) << "the rule refused it";
    this->run(0.4f);

    game.refuses = false;
    this->finger.drag(game.gauze->home(), {300, 500}, 100);
    EXPECT_EQ(game.gauzePickUps, 1);
    EXPECT_EQ(game.pickUps, 0) << "its own pick-up stands in for the box's";
    this->run(0.4f);
    EXPECT_THAT(game.landed, testing::ElementsAre(TestFixture::Game::kGauze, TestFixture::Game::kGauze))
        << "the box's release and landing serve where it has none";
    EXPECT_FALSE(game.gauze->isDone());
}

TYPED_TEST(Kit, EndsTheFlightOfAToolTakenOnItsWay)
{
    auto& game = this->start();
    Tool& gauze = *game.gauze;
    const Vec2 away{300, 500};
    gauze.sprite().setPosition(away);
    game.tools.sendHome(gauze, 0.6f, true);
    this->run(0.2f);
    const Vec2 caught = this->centerOf(gauze.sprite());
    this->finger.down(caught);
    this->finger.moveTo(caught + Vec2{0, 100}, 100);
    this->run(0.6f);
    EXPECT_TRUE(game.landed.empty());
    EXPECT_FALSE(game.isFlyingHome(&gauze.sprite()));
    EXPECT_GT(distance(gauze.sprite().getPosition(), gauze.home()), 100) << "it stays in the hand";
    this->finger.up();
    this->run(0.4f);
    EXPECT_THAT(game.landed, testing::ElementsAre(TestFixture::Game::kGauze));
    EXPECT_THAT(gauze.sprite().getPosition(), IsNear(gauze.home()));
}

// Out of play, every tool but the excepted one is locked and takes no touch; back in play, a tool that its own step
// had locked is free again, while a finished one stays locked and out.
TYPED_TEST(Kit, TakesToolsOutOfPlayAndBackWithTheirLocksButKeepsTheFinishedOut)
{
    auto& game = this->start();
    Tool& soap = *game.mine[0];
    Tool& xray = *game.mine[1];
    Tool& gauze = *game.gauze;
    this->finger.down(soap.home());
    this->finger.moveTo(TestFixture::Game::kSore, 100);
    this->finger.up();
    ASSERT_TRUE(soap.isDone());

    game.tools.setToolsUsable(false, &gauze);
    for (const Tool* tool : {&soap, &xray}) {
        EXPECT_TRUE(tool->isLocked());
        EXPECT_FALSE(tool->sprite().moveAble);
        EXPECT_FALSE(tool->sprite().isEnabled());
    }
    EXPECT_FALSE(gauze.isLocked()) << "the excepted tool stays as it was";
    EXPECT_TRUE(gauze.sprite().isEnabled());
    this->finger.drag(xray.home(), {300, 500}, 100);
    EXPECT_EQ(game.pickUps, 1) << "only the soap's, before";

    game.tools.lock(gauze, true);
    game.tools.setToolsUsable(true);
    EXPECT_TRUE(soap.isLocked());
    EXPECT_FALSE(soap.sprite().isEnabled());
    for (const Tool* tool : {&xray, &gauze}) {
        EXPECT_FALSE(tool->isLocked());
        EXPECT_TRUE(tool->sprite().moveAble);
        EXPECT_TRUE(tool->sprite().isEnabled());
    }
    this->finger.drag(xray.home(), {300, 500}, 100);
    EXPECT_EQ(game.pickUps, 2);
}

// A tool that bobbed in its tray to be taken is put back in its place, which is no landing of a tool let go.
TYPED_TEST(Kit, PutsAToolBackInPlaceWithoutAnnouncingItsLanding)
{
    auto& game = this->start();
    Tool& gauze = *game.gauze;
    gauze.sprite().setPosition({300, 500});
    gauze.sprite().setRotation(30);
    game.tools.sendHome(gauze, 0, true, false);
    EXPECT_THAT(gauze.sprite().getPosition(), IsNear(gauze.home())) << "at once";
    this->run(0.2f);
    EXPECT_TRUE(game.landed.empty());
    EXPECT_FALSE(game.isFlyingHome(&gauze.sprite()));
    EXPECT_FLOAT_EQ(gauze.sprite().getRotation(), 0);
    EXPECT_TRUE(gauze.sprite().moveAble);

    game.tools.sendHome(gauze, 0.1f);
    this->run(0.2f);
    EXPECT_THAT(game.landed, testing::ElementsAre(TestFixture::Game::kGauze)) << "a flight home still announces it";
}

TYPED_TEST(Kit, GivesNoOtherStepsRecordForAMisspeltName)
{
    auto& game = this->start();
    this->expectError("there is no step \"Sope\"", 2);
    EXPECT_EQ(game.steps.record("Sope"), nullptr);
    EXPECT_EQ(game.tools.add(ZQSprite::create("appIcon.png"), {.step = "Sope"}), nullptr);
    this->expectError("no tool");
    EXPECT_EQ(game.tools.of(&game), nullptr);
    EXPECT_EQ(game.tools.of(&game.mine[1]->sprite()), game.mine[1]);
}

TYPED_TEST(Kit, AnOwnRecordMissedIsNullAndKeepsTheCurrentOne)
{
    auto& game = this->start();
    MedicalRecord* drips = game.steps.addOwn("Drips", 2);
    game.steps.addOwn("Ants", 3);
    EXPECT_EQ(game.steps.currentOwn(), nullptr);
    EXPECT_EQ(game.steps.findOwn("Drips"), drips);
    EXPECT_EQ(game.steps.currentOwn(), drips);
    this->expectError("the game keeps no step \"Ant\" of its own");
    EXPECT_EQ(game.steps.findOwn("Ant"), nullptr) << "not the current record";
    EXPECT_EQ(game.steps.currentOwn(), drips);
}

} // namespace
