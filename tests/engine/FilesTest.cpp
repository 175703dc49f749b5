/*
 * Exercises asset lookup, folder listing, path confinement and property list parsing on real
 * files. The tests write their input through writeAsset() or straight below root, then read it
 * back through files:: or PropertyList. A failed read or parse gives an empty result and a logged
 * error, which expectError() announces ahead of the call that causes it.
 */
#include "engine/storage/PropertyList.h"
#include "support/FileTest.h"

using namespace engine;
using namespace testing;

using FilesTest = FileTest;

TEST_F(FilesTest, TheFolderAddedLastIsSearchedFirst)
{
    writeAsset("a/both.txt", "asset");
    // The length is given because the data begins with a NUL, where a plain C string would end.
    // The line ending must also come back unchanged.
    writeAsset("a/old.txt", std::string("\0\r\n", 3));
    write(root / "fixtures/a/both.txt", "fixture");
    write(root / "fixtures/a/deeper/hidden.txt", "");
    files::addAssetFolder((root / "fixtures").native());

    EXPECT_EQ(files::read("a/both.txt"), "fixture");
    EXPECT_EQ(files::read("a/old.txt"), std::string("\0\r\n", 3));
    EXPECT_EQ(files::read((root / "fixtures/a/both.txt").native()), "fixture");
    // The listing merges both folders: both.txt exists in each but appears once, and the subfolder
    // "deeper" is left out.
    EXPECT_THAT(files::list("a"), ElementsAre("both.txt", "old.txt"));
    files::setWritableFolder((root / "new/data").native());
    EXPECT_EQ(files::writableFolder(), root / "new/data/");
    EXPECT_TRUE(std::filesystem::is_directory(files::writableFolder()));
}

TEST_F(FilesTest, OnlyReadingWhatIsNoFileIsAnError)
{
    writeAsset("folder/file", "");
    for (const char* path : {"missing.png", "folder", ""}) {
        EXPECT_FALSE(files::exists(path));
        expectError(path);
        EXPECT_FALSE(files::read(path));
    }
    EXPECT_THAT(files::list("nowhere"), IsEmpty());
}

TEST_F(FilesTest, AnAssetsPathDoesNotLeadOutOfItsFolder)
{
    writeAsset("a/inside.txt", "inside");
    write(root / "outside.txt", "outside");
    // Dropping "inside.txt" and then "a" leaves the asset folder itself, from which the way out is
    // computed.
    const std::filesystem::path assets =
        std::filesystem::path(files::fullPath("a/inside.txt")).parent_path().parent_path();
    const std::string out = (root / "outside.txt").lexically_relative(assets).native();
    ASSERT_TRUE(out.starts_with("../")) << out;
    const std::string paths[] = {out, "a/../" + out, "a/b/../../" + out, "../../../../../../../../../../etc/passwd"};
    // Two errors per path, one from read() and one from load(); exists() answers without logging.
    expectError("no such file", 2 * std::ssize(paths));
    for (const std::string& path : paths) {
        EXPECT_FALSE(files::exists(path)) << path;
        EXPECT_FALSE(files::read(path)) << path;
        EXPECT_FALSE(PropertyList::load(path)) << path;
    }
    // A path may contain ".." as long as it ends up inside the folder.
    EXPECT_EQ(files::read("a/../a/inside.txt"), "inside");
}

TEST_F(FilesTest, APropertyListKeepsOrderAndConvertsScalars)
{
    writeAsset("a.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "PropertyList-1.0.dtd">
        <plist version="1.0"><dict>
            <key>z</key><real>-2.75</real>  <!-- a remark -->
            <key>frame</key><string>{{1, 2},{ 30.5,40 }}</string>
            <key>list</key><array><true/><string>12</string><dict><key>name</key><string>a &amp; b</string></dict></array>
            <key>huge</key><real>1e30</real>
        </dict></plist>)");
    const PropertyList list = PropertyList::load("a.plist");

    ASSERT_EQ(list.entries().size(), 4u);
    EXPECT_EQ(list.entries().front().key, "z");
    EXPECT_EQ(list["z"].asFloat(), -2.75f);
    // Conversion to int cuts towards zero, so -2.75 becomes -2 and not -3.
    EXPECT_EQ(list["z"].asInt(), -2);
    EXPECT_EQ(list["frame"].asRect(), (Rect{1, 2, 30.5f, 40}));
    const auto& items = list["list"].items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].asBool());
    EXPECT_EQ(items[1].asInt(), 12);
    EXPECT_EQ(items[2]["name"].asString(), "a & b");

    // A missing key gives a null value that can be indexed again, so a chain of lookups ends in
    // the fallback.
    EXPECT_EQ(list["no"]["such"].asInt(7), 7);
    // 1e30 does not fit an int, so the fallback is returned instead of an overflowing conversion.
    EXPECT_EQ(list["huge"].asInt(7), 7);
    EXPECT_EQ(list["z"].asPoint({3, 4}), (Vec2{3, 4}));
}

TEST_F(FilesTest, AMalformedPropertyListIsNullWithOneError)
{
    // Balanced tags, 100,000 levels deep: a parser that recursed once per level without a limit
    // could run out of stack here.
    std::string deep;
    for (const char* tag : {"<array>", "</array>"}) {
        for (int i = 0; i < 100'000; ++i)
            deep += tag;
    }
    for (const std::string& xml : Texts{"", "<plist><dict>", "<html/>", "<plist><dict><key>a</key></dict></plist>",
                                        "<plist><dict><true/></dict></plist>", "<plist><array><cat/></array></plist>",
                                        "<plist>" + deep + "</plist>"}) {
        expectError("bad.plist");
        EXPECT_FALSE(PropertyList::parse(xml, "bad.plist")) << xml.substr(0, 50);
    }
}
