#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/Letterbox.h"
#include "hosts/desktop/Links.h"
#include "hosts/desktop/NoticeView.h"
#include "support/FileTest.h"
#include "utils/ZQUtils.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

class DesktopHostTest : public FileTest {
protected:
    DesktopHostTest()
    {
        setenv("HOME", root.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        ZQUtils::setHost(&host);
    }

    DesktopHost host;
};

} // namespace

TEST_F(DesktopHostTest, OffersOnlySafeLinksThatAreSet)
{
    const std::tuple<int, const char*, const char*> cases[]{
        {1, "https://example.org/a?b=1", "https://example.org/a?b=1"},
        {1, "", ""},
        {1, "http://example.org", ""},
        {1, "file:///etc/passwd", ""},
        {1, "--help", ""},
        {1, "https://example.org/ a\nb", ""},
        {2, "help@example.org|V1 & é?", "mailto:help@example.org?subject=V1%20%26%20%C3%A9%3F&body="},
        {2, "|Feedback", ""},
        {2, "|Hi|a\nb|/tmp/p.jpg", "mailto:?subject=Hi&body=a%0Ab"},
        {8, "|/tmp/p.jpg|", ""},
        {23, ",Rate it, please,https://example.org/a,b,0", "https://example.org/a,b"},
        {23, ",Rate it, please,,0", ""},
        {63, "K4TQ8ZRWN3PEVB|", ""},
        {63, "K4TQ8ZRWN3PEVB|https://example.org/parents", "https://example.org/parents"},
    };
    // A request that has nothing to open in this copy shows the parents' page, and no notice shows a path.
    for (const auto& [action, argument, link] : cases) {
        ZQUtils::callaction_void(HostAction{action}, argument);
        const auto notice = host.takeNotice();
        ASSERT_TRUE(notice) << argument;
        EXPECT_EQ(notice->link, link);
        EXPECT_EQ(notice->isPage, notice->link.empty()) << argument;
        EXPECT_THAT(notice->text, Not(AnyOf(HasSubstr("/tmp"), HasSubstr("K4TQ"))));
    }
    EXPECT_FALSE(links::open("file:///etc/passwd"));
}

TEST_F(DesktopHostTest, NeverInterruptsUnasked)
{
    ZQUtils::checkRatingOnStartup({}, "Rate it", "https://example.org", false);
    ZQUtils::showMoreGameDialog("key", "https://example.org");
    EXPECT_FALSE(host.takeNotice());
    EXPECT_FALSE(ZQUtils::isMoreGameEnabled() || ZQUtils::isAdsReallyVisible() || ZQUtils::isSmallScreen());

    // The privacy button of a copy without links, and the parents' button.
    ZQUtils::openURL("");
    const std::optional<Notice> privacy = host.takeNotice();
    ZQUtils::showForParentDialog("K4TQ8ZRWN3PEVB", "");
    for (const std::optional<Notice>& page : {privacy, host.takeNotice()}) {
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title, "For parents");
        for (const char* says : {"collects nothing", "no advertising", "no connection", "progress.xml", "Version",
                                 "copyright 2011 The Quicksand Project Authors", "SIL Open Font License 1.1",
                                 "S. Christian Collins", "MIT licence", "Carnegie Mellon University"})
            EXPECT_THAT(page->text, HasSubstr(says));
    }
}

TEST_F(DesktopHostTest, RemovesItsSplashAndAsksBeforeItLeaves)
{
    EXPECT_TRUE(host.isShowingSplash());
    ZQUtils::callaction_void(HostAction::SplashFinished);
    EXPECT_FALSE(host.isShowingSplash());

    // A tap on the large button, beside the two, or on the panel stays; only the door leaves.
    const std::pair<Vec2, NoticeView::Outcome> taps[]{
        {NoticeView::kStayButton.center(), NoticeView::Outcome::Dismissed},
        {{100, 100}, NoticeView::Outcome::Dismissed},
        {{1000, 560}, NoticeView::Outcome::Dismissed},
        {NoticeView::kLeaveButton.center(), NoticeView::Outcome::Confirmed},
    };
    for (const auto& [at, outcome] : taps) {
        ZQUtils::callaction_void(HostAction::Exit);
        EXPECT_FALSE(director().hasEnded());
        const std::optional<Notice> question = host.takeNotice();
        ASSERT_TRUE(question && question->asksToLeave);
        const auto view = make<NoticeView>(*question);
        view->press(at);
        EXPECT_EQ(view->outcome(), outcome) << at.x << ", " << at.y;
    }
    EXPECT_GT(NoticeView::kStayButton.width * NoticeView::kStayButton.height,
              4 * NoticeView::kLeaveButton.width * NoticeView::kLeaveButton.height);
    DesktopHost::grantExit();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(DesktopHostTest, SignsOnceForEachPhotoSavedToTheAlbum)
{
    EXPECT_FALSE(host.takePhotoSaved());
    ZQUtils::callaction_void(HostAction::AlbumSaved);
    EXPECT_TRUE(host.takePhotoSaved());
    EXPECT_FALSE(host.takePhotoSaved());
    EXPECT_FALSE(host.takeNotice()) << "the sign is no notice: the game goes on under it";
}

// A grown-up who taps the album button looks up to see the sign: the photo in its folder stays a good while.
TEST_F(DesktopHostTest, APhotosSignStaysLongEnoughToBeSeen)
{
    const auto sign = make<PhotoSign>();
    scene().addChild(sign.get());
    const auto isWhole = [&] {
        const auto parts = sign->getChildren();
        return sign->getParent() && std::ranges::all_of(parts, [](const engine::Ref<Node>& part) {
                   return part->isVisible() && part->getScale() >= 0.4f;
               });
    };
    float seen = 0;
    for (const float look : {1.5f, 2.5f, 3.5f}) {
        run(look - seen);
        seen = look;
        EXPECT_TRUE(isWhole()) << look << " s after the tap";
    }
    run(PhotoSign::kSeconds - seen + 0.1f);
    EXPECT_EQ(sign->getParent(), nullptr) << "it goes by itself";
}

TEST_F(DesktopHostTest, AnswersWithFoldersThatExist)
{
    const auto album = [](std::string_view name) {
        const std::string folder = ZQUtils::callaction_retstr(HostAction::AlbumFolder, name);
        return fs::is_directory(folder) ? folder : "missing";
    };
    EXPECT_EQ(album("Zoo"), root / "Pictures/Zoo");
    write(root / ".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
    EXPECT_EQ(album("../Zoo"), root / "Meine Bilder/Vandrelo");
    write(root / "Meine Bilder/Zoo", "a file in the way");
    EXPECT_EQ(album("Zoo"), data / "Zoo");

    EXPECT_THAT(ZQUtils::getTemporaryFolderPath(), EndsWith("/"));
    EXPECT_TRUE(fs::is_directory(ZQUtils::getTemporaryFolderPath()));

    for (const char* name : {"zoo/b.png", "zoo/a.png", "zoo/a.json"})
        writeAsset(name, "");
    Texts files;
    ZQUtils::getFolderFiles("zoo", files, ".png", ZQFileOrder::AsFound);
    EXPECT_THAT(files, ElementsAre("zoo/a.png", "zoo/b.png"));
}

TEST_F(DesktopHostTest, OnlyAnUnbrokenHoldConfirmsALink)
{
    using enum NoticeView::Outcome;
    const auto view = make<NoticeView>(Notice{"Title", "Text", "https://example.org"});
    const auto outcomeAfter = [&](int milliseconds) {
        pass(milliseconds);
        view->follow();
        return view->outcome();
    };
    const Vec2 button = NoticeView::kHoldButton.center();

    view->press(button);
    EXPECT_EQ(outcomeAfter(2999), Pending);
    view->release();
    EXPECT_EQ(outcomeAfter(5000), Pending);
    view->press(button);
    view->drag({0, 0});
    EXPECT_EQ(outcomeAfter(5000), Pending);
    view->press(button);
    EXPECT_EQ(outcomeAfter(3000), Confirmed);
}

TEST_F(DesktopHostTest, ATapBesideANoticeLeadsBackToTheGame)
{
    const auto view = make<NoticeView>(Notice{"Title", "Text", ""});
    view->press({100, 100});
    EXPECT_EQ(view->outcome(), NoticeView::Outcome::Dismissed);
}

TEST(LetterboxTest, TheGameSeesItsWholeDesignAndTouchesLandRight)
{
    for (const Size window : {Size{1363, 768}, Size{800, 800}, Size{2561, 700}, Size{333, 187}}) {
        const Letterbox box(window);
        const Rect surface = box.surface();
        const Viewport viewport{.frameSize = surface.size()};
        EXPECT_NEAR(viewport.visibleRect().width, 1363, 0.01);
        EXPECT_NEAR(viewport.visibleRect().height, 768, 0.01);
        EXPECT_NEAR(std::min(window.width - surface.width, window.height - surface.height), 0, 0.01);

        const Vec2 pixel = surface.origin() + Vec2{100, 700} * viewport.scale();
        EXPECT_LT(distance(box.toWorld({pixel.x / window.width, 1 - pixel.y / window.height}), {100, 700}), 0.01f);
    }
}
