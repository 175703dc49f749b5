/*
 * Checks that saving leaves the captured picture as it was, and that the host hears of an album
 * picture only after it was written.
 */
#include "engine/scene/ColorLayer.h"
#include "support/FileTest.h"
#include "support/RecordingHost.h"
#include "utils/ZQUtils.h"

using namespace engine;

using Screenshot = FileTest;

TEST_F(Screenshot, SavesTheSameTwiceAndAnnouncesOnlyAWrittenFile)
{
    RecordingHost host;
    ZQUtils::captureScreen(add(ColorLayer::create({100, 60, 20, 128})), {0, 0, 8, 8}, false);
    for (const char* name : {"first.png", "second.png"})
        ASSERT_TRUE(ZQUtils::saveLastScreenShot(root / name, false, true));
    EXPECT_EQ(contents(root / "first.png"), contents(root / "second.png"));

    allowErrors("first.png");
    // The album folder is a plain file here, so nothing can be written below it and the save has
    // to fail.
    host.answers[HostAction::AlbumFolder] = root / "first.png";
    EXPECT_FALSE(ZQUtils::saveLastScreenShotToSystemAlbum("Album", true, false));
    EXPECT_TRUE(host.argumentsOf(HostAction::AddToAlbum).empty());
    EXPECT_TRUE(host.argumentsOf(HostAction::AlbumSaved).empty());
}
