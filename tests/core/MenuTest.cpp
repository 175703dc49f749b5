/*
 * Drives the page menu, the photo layer and the room made for a banner through real touches, and
 * checks the page, the saved state and the calls that reach the host. Whether a tool's drag
 * finishes a step shows whether an open menu or photo still takes the touches.
 */
#include "PageTest.h"
#include "engine/storage/Files.h"
#include "services/ui/VDSnapshotLayer.h"
#include "utils/ZQUtils.h"

using namespace engine;
using testing::SizeIs;

using PageMenu = PageTest;

TEST_F(PageMenu, MutesClosesOnATapBesideItAndLeadsBack)
{
    PlainGame& game = play(1001);
    tapMenuItem(VDToolbar::kMusicTag);
    EXPECT_TRUE(ZQUtils::getIsBGMusicMute() && ZQUtils::getIsEffectMute());
    run(0.3f);
    saveScreen("menu-open");
    // With the menu open this drag only closes it, so no step is finished.
    useTool(game.tools[0]);
    EXPECT_FALSE(game.m_popupMenu->isOpened());
    EXPECT_EQ(game.getFinishedSteps(), 0);

    tapMenuItem(PBase::kBackTag);
    waitFor<EmptyHub>();
    EXPECT_EQ(patientState(), EntityInstance::kWaiting);
    tapMenuItem(PBase::kBackTag);
    waitFor<EmptyTitle>();
    EXPECT_TRUE(console().getneedReload());
}

TEST_F(PageMenu, EveryButtonOfThePhotoWorks)
{
    PlainGame& game = play(1001);
    const auto press = [&](int tag) { finger.tap(centerOf(*game.m_snapshotLayer->getChildByTag(tag))); };
    tapMenuItem(PBase::kCameraTag);
    run(3.1f);
    saveScreen("snapshot");
    // The album button is pressed twice, yet only one picture may reach the host.
    for (const int tag : {PBase::kSocialTag, PBase::kMailTag, PBase::kAlbumTag, PBase::kAlbumTag})
        press(tag);
    EXPECT_THAT(host.argumentsOf(HostAction::SharePhoto), SizeIs(1));
    EXPECT_THAT(host.argumentsOf(HostAction::SendMail), SizeIs(1));
    // An ASSERT, because the first element is read just below.
    ASSERT_THAT(host.argumentsOf(HostAction::AddToAlbum), SizeIs(1));
    EXPECT_TRUE(files::exists(host.argumentsOf(HostAction::AddToAlbum)[0]));

    press(VDSnapshotLayer::kCloseTag);
    EXPECT_TRUE(game.m_popupMenu->isVisible());
    useTool(game.tools[0]);
    EXPECT_EQ(game.getFinishedSteps(), 1);
}

TEST_F(PageMenu, MakesWayForABannerWhichAPageWithoutMenuSurvives)
{
    PlainGame& game = play(1015);
    host.answers[HostAction::BannerSize] = "{320,50}";
    const Ref<PBase> bare = make<PBase>();
    EXPECT_EQ(bare->getPageNumber(), 0);
    for (const auto& [answer, y] : {std::pair{"Y", -50.f}, {"N", 0.f}}) {
        host.answers[HostAction::IsBannerOnScreen] = answer;
        // The call on a page without a menu must do no harm, while the game's menu moves down by
        // the banner's height of 50 and comes back once the banner is gone.
        bare->checkAdsVisible();
        run(0.5f);
        EXPECT_NEAR(game.m_popupMenu->getPosition().y, y, 0.1f);
    }
}
