/*
 * Pins down both directions of the bridge between game and host. Outgoing calls are compared as
 * number and argument text with what `RecordingHost` wrote down, and some are checked to send
 * nothing. Incoming callbacks are fed to `ZQUtils::receiveCallback`: those of one kind wait for
 * the next step and go to the requester, others act at once on sound, notifications, textures or
 * the director.
 */
#include "engine/render/TextureCache.h"
#include "engine/system/Notifications.h"
#include "support/FileTest.h"
#include "support/RecordingHost.h"
#include "utils/CommonBase.h"
#include "utils/ZQUtils.h"

using namespace engine;
using namespace testing;

namespace {

class BridgeTest : public FileTest {
protected:
    /// The requests since the last call, as "number:argument".
    Texts takeRequests()
    {
        Texts texts;
        // Taking the list empties the host's record, so each check sees only what was asked since
        // the one before.
        for (const RecordingHost::Request& request : std::exchange(host.requests, {}))
            texts.push_back(fmt::format("{}:{}", static_cast<int>(request.action), request.argument));
        return texts;
    }

    // The default action is one whose callback waits for the next step and then goes to the
    // requester.
    static void callBack(int tag, std::string_view value, int action = 3)
    {
        ZQUtils::receiveCallback(tag, value, HostAction{action});
    }

    void ask() { ZQUtils::showMessageYesNo("Sure?", 1, &*requester); }

    Texts answersOfNextStep()
    {
        step();
        return std::exchange(answers, {});
    }

    RecordingHost host;
    Texts answers;
    // Declared after `answers`, which its callback writes to, so it is destroyed first.
    std::optional<ZQRequester> requester{
        [this](int tag, const std::string& value) { answers.push_back(fmt::format("{}:{}", tag, value)); }};
};

} // namespace

TEST_F(BridgeTest, RequestsHaveTheFormsThatHostsRelyOn)
{
    using Z = ZQUtils;
    using enum ZQAlignment;
    // With this frame one design unit makes two pixels, so 74 becomes 148 below. `Design` also
    // shifts x by -100, which turns 10 into 20 - 100 = -80, while `NearEdge` gives plain 20.
    director().setFrame({2526, 1536});
    const std::pair<const char*, void (*)()> cases[]{
        {"1:https://a", [] { Z::openURL("https://a"); }},
        {"2:|s|b|", [] { Z::sendEMail({}, "s", "b", {}); }},
        {"8:id|p.jpg|t", [] { Z::facebookUploadPhoto("p.jpg", "t", "id"); }},
        {"12:5,-2,-1,640,-1,unit,2,4",
         [] {
             // The width doubles to 640, but negative values pass unchanged. The last pair loses
             // its fraction before it is doubled: 1.9 gives 1 and then 2, and 2.9 gives 2 and then
             // 4.
             Z::showAds("unit", '5', -2, -1, 320, -1, Design, {1.9f, 2.9f});
         }},
        {"19:-80,-1,148,148,1,a,b", [] { Z::showMoreGameButton(10, -1, 74, 74, "a", "b", Design, '1'); }},
        {"19:20,40,1,2,1", [] { Z::showMoreGameButtonNew(10, 20, NearEdge, FarEdge, true); }},
        {"21:,1,key", [] { Z::updateMoreGameData({}, true, "key"); }},
        {"22:,m,l,0", [] { Z::checkRatingOnStartup({}, "m", "l", false); }},
        {"23:t,m,l,1", [] { Z::promptForRating("t", "m", "l", true); }},
        {"25:key,l", [] { Z::showMoreGameDialog("key", "l"); }},
        {"30:t|1|0|0|1|1|", [] { Z::showARCamera(1, "t", true, false, false, true, nullptr, true); }},
        {"31:2", [] { Z::showChartboostOnAppResume(false, true, 3); }},
        {"31:", [] { CommonBase::showChartBoost(false, true); }},
        {"43:n,a,b",
         [] {
             Z::umengEvent("n", {"a", "b"});
         }},
        {"45:1.000000,2.500000,3.000000,1,4.000000", [] { Z::talkingStartRecord(1, 2.5f, 3, true, 4, 1, nullptr); }},
        {"50:t|1.500000|0|x", [] { Z::addLocalNotification("t", 1.5f, false, "x"); }},
        {"63:a|b", [] { Z::showForParentDialog("a", "b"); }},
        {"102:5", [] { CommonBase::getAdsSize(); }},
    };
    for (const auto& [expected, request] : cases) {
        request();
        // Taken after each call, so this also proves that a call sends exactly one request.
        EXPECT_THAT(takeRequests(), ElementsAre(expected));
    }
    EXPECT_EQ(countLogLines("callaction_void: actiontype 63"), 1);

    Z::showMoreGameButtonNew(10, 20, Design, FarEdge, true);
    CommonBase::showChartBoost(true, false);
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(BridgeTest, DisabledAdvertisingIsNotAskedFor)
{
    ZQUtils::setAdsDisabled(true);
    ZQUtils::showAds("unit", '5', 0, 0, 1, 1, ZQAlignment::Design, {});
    ZQUtils::prepareAdsFullScreen("id");
    ZQUtils::showAdsFullScreen();
    ZQUtils::showChartboostOnAppResume(true, true, 1);
    // Nothing was even logged as an attempt. Hiding comes after this check because it still goes
    // to the host when advertising is disabled.
    EXPECT_EQ(countLogLines("actiontype"), 0);
    ZQUtils::hideAds();
    EXPECT_THAT(takeRequests(), ElementsAre("13:"));
}

TEST_F(BridgeTest, ThePlayButtonSparesTheFirstPlayAndQuickRepeats)
{
    // The check at the top of each round covers the call of the round before. The calls come at 0,
    // 3000 and 3001: the first is spared, 3000 is still too soon, and 3001 sends. So a spared
    // repeat does not start the wait again.
    for (const int wait : {0, 3000, 1}) {
        EXPECT_THAT(takeRequests(), IsEmpty());
        pass(wait);
        ZQUtils::showChartboostOnPlayButton(false, false, true, 1);
    }
    EXPECT_THAT(takeRequests(), ElementsAre("31:1"));
}

TEST_F(BridgeTest, ReadsAnswersAndKeepsTheFirstDeviceType)
{
    EXPECT_TRUE(ZQUtils::isMoreGameEnabled());
    EXPECT_EQ(CommonBase::getAdsSize(), Size{});
    EXPECT_FALSE(ZQUtils::isSmallScreen());

    director().setFrame({2726, 1536});
    host.answers = {{HostAction::DeviceType, "iPhone5"}, {HostAction::BannerSize, "{640,100}"}};
    EXPECT_EQ(CommonBase::getAdsSize(), (Size{320, 50}));
    EXPECT_TRUE(ZQUtils::isSmallScreen());
    EXPECT_TRUE(ZQUtils::isIPhone5());
    EXPECT_FALSE(ZQUtils::isLowPerformanceDevice());
    // The first check got no device type that it could keep, so the second asked again. The two
    // checks after it used the kept "iPhone5", which leaves two requests.
    EXPECT_THAT(host.argumentsOf(HostAction::DeviceType), SizeIs(2));
}

TEST_F(BridgeTest, ListsAFolderThroughTheHost)
{
    // An entry counts only when a bar ends it, so "unended" is dropped. The others come out in
    // reversed order, with the folder in front, and go before what the list already held.
    host.answers[HostAction::ListFolder] = "b.png|c.png|a.png|unended";
    Texts files{"z"};
    ZQUtils::getFolderFiles("f", files, ".png", ZQFileOrder::Reversed);
    EXPECT_THAT(files, ElementsAre("f/a.png", "f/c.png", "f/b.png", "z"));
    ZQUtils::getFolderFiles("/data/data/nowhere", files, ".png", ZQFileOrder::Reversed);
    EXPECT_EQ(files.back(), "z");
    // The second folder was not asked of the host at all.
    EXPECT_THAT(takeRequests(), ElementsAre("28:f|.png"));
}

TEST_F(BridgeTest, TheLastCallbackOfAStepReachesTheRequesterOnce)
{
    // Nobody has asked yet, so this value is dropped and must not reach the requester that
    // registers next.
    callBack(1, "unasked");
    ask();
    EXPECT_THAT(answersOfNextStep(), IsEmpty());

    callBack(1, "first");
    callBack(2, "second");
    // These actions are handled on arrival, so they must not push out the waiting "second".
    for (const int handledAtOnce : {54, 55, 76, 56})
        callBack(3, "other", handledAtOnce);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(answersOfNextStep(), ElementsAre("2:second"));
    EXPECT_THAT(answersOfNextStep(), IsEmpty());
}

TEST_F(BridgeTest, ARequesterThatWasClearedOrDestroyedIsNotCalled)
{
    ask();
    callBack(1, "yes");
    // A message without a requester clears the one before it, even though its answer has already
    // come in and waits for the step.
    ZQUtils::showMessage("Never mind");
    EXPECT_THAT(answersOfNextStep(), IsEmpty());

    ask();
    callBack(1, "yes");
    requester.reset();
    EXPECT_THAT(answersOfNextStep(), IsEmpty());
}

TEST_F(BridgeTest, CallbacksPostNotificationsAndPurgeTextures)
{
    Texts posts;
    const auto named = shared<Notifications>().observe("name", [&](const std::string& text) { posts.push_back(text); });
    const auto unnamed = shared<Notifications>().observe("", [&](const std::string& text) { posts.push_back(text); });
    // The text splits at the first comma into name and payload: "name,a,b" posts "a,b", and
    // "name," posts an empty text. Without a comma, or without a name before it, nothing is
    // posted; the observer of the empty name would otherwise catch ",payload".
    for (const char* value : {"name,a,b", "name,", "name", ",payload"})
        callBack(0, value, 56);

    shared<TextureCache>().add("unused", Image(1, 1));
    // With tag 15 the same action purges unused textures and posts nothing, so the posts stay at
    // two.
    callBack(15, "name,memory", 56);
    EXPECT_THAT(posts, ElementsAre("a,b", ""));
    EXPECT_EQ(shared<TextureCache>().find("unused"), nullptr);
}

TEST_F(BridgeTest, CallbacksPauseRestoreAndQuit)
{
    writeSound("tune.mp3", 100);
    ZQUtils::playBackgroundMusic("tune.mp3");
    callBack(0, "", 54);
    EXPECT_FALSE(audio().isMusicPlaying());
    callBack(0, "", 55);
    EXPECT_TRUE(audio().isMusicPlaying());

    ZQUtils::setIsEffectMute(true);
    // Silenced first, so that the return to 1 shows. The effects must stay at 0, because they were
    // muted through the game's own setting.
    audio().setMusicVolume(0.f);
    callBack(0, "", 76);
    EXPECT_EQ(audio().musicVolume(), 1.f);
    EXPECT_EQ(audio().effectsVolume(), 0.f);

    callBack(0, "", 16);
    EXPECT_TRUE(director().hasEnded());
}
