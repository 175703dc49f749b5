/*
 * Plays the dressing game through a Dresser that drags and taps as a child would, then checks the
 * result in the nurse's skeleton slots, the stored selection and the answers of the host. The
 * outfit check is shared: it is made in the tent, after a restart on other screens, and after
 * random play. Other tests cover pieces that are dropped, taken off or toggled, and the layout
 * under a banner and on a wide surface.
 */
#include "hub/title/Welcome.h"
#include "play/players/Dresser.h"
#include "play/runner/Mischief.h"

using namespace engine;
using namespace dressing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Compares texture identity, not names: the slot's region must use the very texture the shared
// cache holds for that picture. A slot with nothing attached gives false, but the slot itself must
// exist.
bool shows(DressModel& nurse, std::string_view slot, std::string_view picture)
{
    const Attachment* shown = nurse.querySkeleton()->findSlot(slot)->attachment;
    return shown && shown->region->texture == shared<TextureCache>().find(fmt::format("game/dress/{}.png", picture));
}

// Expects picture 02 in all four slots, which is what dressUp() leaves on. A missing nurse ends
// only this helper, so the calling test goes on.
void expectOutfit(const Node& holder, std::string_view where)
{
    DressModel* nurse = findBelow<DressModel>(holder);
    ASSERT_TRUE(nurse) << where;
    EXPECT_TRUE(shows(*nurse, "kouzhao", "mask/mask02")) << where;
    EXPECT_TRUE(shows(*nurse, "erhuan", "earrings/earrings02")) << where;
    EXPECT_TRUE(shows(*nurse, "maozi", "hat/hat02")) << where;
    EXPECT_TRUE(shows(*nurse, "weijin", "scarf/scarf02")) << where;
}

} // namespace

TEST_F(Play, DressUp)
{
    Dresser child(finger);
    const PBase& tent = begin(P018_Dress::kPage, child);
    saveScreen("dress-0-start");
    child.dressUp([](int category) { saveScreen(fmt::format("dress-{}-worn", category)); });
    expectOutfit(tent, "in the tent");
    EXPECT_EQ(child.part("framebg").getSpriteFileName(), "game/dress/background/background02.png");

    child.tapButton("camera");
    saveScreen("dress-6-photo");
    // Tapped at once after the camera, the album button must do nothing; the same tap counts after
    // two seconds.
    child.tapPhotoButton(PBase::kAlbumTag);
    EXPECT_THAT(host.argumentsOf(HostAction::AddToAlbum), IsEmpty()) << "too soon after the camera";
    run(2);
    child.tapPhotoButton(PBase::kAlbumTag);
    child.tapPhotoButton(PBase::kMailTag);
    EXPECT_THAT(host.argumentsOf(HostAction::AddToAlbum), ElementsAre(testing::EndsWith(".jpg")));
    EXPECT_THAT(host.argumentsOf(HostAction::SendMail), ElementsAre(testing::StartsWith("|Vandrelo!|Look at")));
    child.tapPhotoButton(VDSnapshotLayer::kCloseTag);
    EXPECT_EQ(child.part<Node>("dressLayer").getPosition(), Vec2{});

    child.tapButton("back");
    hub.waitUntilHome();
    // Leaving by the back button is expected to count no completed game here, while the next test
    // leaves by the back key and expects 1.
    EXPECT_EQ(userDefaults().getInt(progress::kMedalCount), 0);
    EXPECT_EQ(PBase::s_gameCompletedCount, 0);

    // The outfit has to outlast the restart and show on nurses built by other screens.
    restart();
    const Welcome& title = waitFor<Welcome>();
    run(3);
    expectOutfit(title, "on the title");
    saveScreen("dress-7-title");
    expectOutfit(hub.enter(), "in the car");
    saveScreen("dress-8-car");
    hub.visit(1001);
    run(1);
    expectOutfit(*introduction(), "in an introduction");
    saveScreen("dress-9-introduction");
}

TEST_F(Play, DressUpWearsOnlyWhatReachesTheNurseAndTakesItOffAgain)
{
    Dresser child(finger);
    const PBase& tent = begin(P018_Dress::kPage, child);
    const int children = tent.getChildrenCount();
    const Vec2 place = child.item(3);

    // Neither drop reaches the nurse: one is too short, the other goes straight up. The selection
    // stays 0 and the piece returns to its place.
    child.drag(3, place + Vec2{25, 25});
    child.drag(3, place + Vec2{0, 200});
    EXPECT_EQ(DressModel::getItemSelect("mask"), 0);
    EXPECT_EQ(child.item(3), place);

    // The first copy is still fading on the nurse during the short drag.
    finger.drag(place, centerOf(child.part("frame")));
    child.drag(4, child.item(4) + Vec2{25, 0});
    EXPECT_EQ(DressModel::getItemSelect("mask"), 3);
    // Tapping the place of the piece being worn takes it off, so the selection goes from 3 back to
    // 0.
    child.tapAt(place);
    EXPECT_EQ(DressModel::getItemSelect("mask"), 0);

    child.open(kBackground);
    // The same tap toggles: the first shows the background, the second hides it.
    for (const bool shown : {true, false}) {
        child.tapAt(child.item(1));
        EXPECT_EQ(child.part("framebg").isVisible(), shown);
    }
    EXPECT_EQ(tent.getChildrenCount(), children) << "a copy stayed behind";

    pressBackKey();
    hub.waitUntilHome();
    EXPECT_EQ(PBase::s_gameCompletedCount, 1);
}

TEST_F(Play, DressUpButtonsMakeWayForABanner)
{
    Dresser child(finger);
    begin(P018_Dress::kPage, child);
    const Node& camera = child.part("camera");
    const float rest = camera.getPosition().y;
    // The size is set before the banner is reported on screen. With a height of 50, a button
    // resting at y 600 would move to 550 and later return.
    host.answers[HostAction::BannerSize] = "{320,50}";

    host.answers[HostAction::IsBannerOnScreen] = "Y";
    run(1);
    EXPECT_NEAR(camera.getPosition().y, rest - 50, 0.1f);
    host.answers[HostAction::IsBannerOnScreen] = "N";
    run(1);
    EXPECT_NEAR(camera.getPosition().y, rest, 0.01f);
}

TEST_F(Play, DressUpPhotoFitsAWideScreen)
{
    // Resized before the game begins, so that the scene is built for the wide surface.
    resizeSurface({1600, 720});
    Dresser child(finger);
    begin(P018_Dress::kPage, child);
    child.tapButton("camera");
    saveScreen("dress-7-wide-photo");
    const Rect seen = director().getViewport().visibleRect();
    for (const int tag : std::array<int, 2>{VDSnapshotLayer::kCloseTag, PBase::kAlbumTag})
        EXPECT_TRUE(seen.contains(centerOf(*child.photo().getChildByTag(tag)))) << tag;

    const Image* photo = ZQUtils::getLastScreenShotImage();
    ASSERT_TRUE(photo);
    // Checks the four corner pixels, which must be opaque and strongly blue.
    for (const int x : {0, photo->width() - 1}) {
        for (const int y : {0, photo->height() - 1}) {
            const Color4 corner = photo->at(x, y);
            EXPECT_TRUE(corner.a == 255 && corner.b > 240) << "no glass at " << x << ", " << y;
        }
    }
}

TEST_F(Play, DressUpSurvivesMischief)
{
    Dresser child(finger);
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // The Ref keeps the tent alive after mischief leaves it, so comparing it with the running
        // scene stays valid.
        const Ref<PBase> tent = &begin(P018_Dress::kPage, child);
        Mischief mischief(seed);
        for (int burst = 0; burst < 20 && running() == tent; ++burst)
            mischief.burst(finger, *tent);
        run(1.5f);
        // Mischief may find the way out.
        if (running() == tent) {
            // An open photo is closed first, so that the pieces can be reached for dressing.
            if (child.photo().isVisible())
                child.tapPhotoButton(VDSnapshotLayer::kCloseTag);
            child.dressUp([](int) {});
            expectOutfit(*tent, "after mischief");
            child.tapButton("back");
        }
        hub.waitUntilHome();
    }
}
