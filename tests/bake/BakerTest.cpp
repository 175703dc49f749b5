/*
 * Bakes small drawings and checks three things: which jobs run again after a change, which outputs
 * are removed or kept, and what is reported for a fault. The tests change sources between runs in
 * the same folder, so each run builds on what the one before left in `baked` and `cache`.
 */
#include "bake/BakeTest.h"

using testing::HasSubstr;

namespace {

using Baker = BakeTest;

// Only the width varies, so the width of a baked picture tells which version of the source it came
// from.
std::string square(const std::string& attributes, int side = 10)
{
    return "<rect " + attributes + " width='" + std::to_string(side) + "' height='10'/>";
}

TEST_F(Baker, BakesAgainOnlyWhatDependsOnAChange)
{
    writeSource("part.svg", svg("", square("id='part'")));
    writeSource("user.svg", svg("", "<use data-file='user.png' href='part.svg#part'/>"));
    writeSource("other.svg", svg("", square("data-file='other.png'")));
    writeSource("verbatim/shader/a.fsh", "void main() {}");
    ASSERT_TRUE(bake()) << report;
    EXPECT_EQ(engine::files::read("shader/a.fsh"), "void main() {}");

    // Only part.svg changes, yet user.png must grow to 30, because it draws the part through its
    // reference.
    writeSource("part.svg", svg("", square("id='part'", 30)));
    ASSERT_TRUE(bake());
    EXPECT_THAT(report, HasSubstr("2 of 5 jobs run"));
    EXPECT_EQ(engine::Image::load("user.png")->width(), 30);

    // Back to the first content, and with one output deleted: both pictures must return without a
    // job being run, so earlier results have to be kept apart from the output folder.
    writeSource("part.svg", svg("", square("id='part'")));
    std::filesystem::remove(pathOf("baked/other.png"));
    ASSERT_TRUE(bake());
    EXPECT_THAT(report, HasSubstr("0 of 5 jobs run"));
    EXPECT_EQ(engine::Image::load("user.png")->width(), 10);
    EXPECT_TRUE(isBaked("other.png"));
}

TEST_F(Baker, RemovesWhatNoSourceMakesButKeepsWhatItWasNotAskedFor)
{
    writeSource("a.svg", svg("", square("data-file='old.png'")));
    writeSource("b.svg", svg("", square("data-file='b.png'")));
    ASSERT_TRUE(bake());
    writeSource("a.svg", svg("", square("data-file='new.png'")));
    writeSource("c.svg", svg("", square("data-file='c.png'")));
    // Only a.svg is asked for. Its former output old.png must go, b.png must stay although its
    // source was not named, and c.png must not be made yet.
    ASSERT_TRUE(bake("assets/a.svg")) << report;
    EXPECT_TRUE(isBaked("new.png") && isBaked("b.png"));
    EXPECT_FALSE(isBaked("old.png") || isBaked("c.png"));

    std::filesystem::remove(pathOf("assets/b.svg"));
    // The text breaks off inside a tag, so this source fails while b.svg is gone and c.svg is
    // baked for the first time.
    writeSource("a.svg", "<svg");
    EXPECT_FALSE(bake());
    EXPECT_TRUE(isBaked("new.png") && isBaked("c.png")) << "a faulty source keeps its outputs, and stops no other";
    EXPECT_FALSE(isBaked("b.png"));
}

TEST_F(Baker, NamesTheFileTheElementAndTheReasonOfAFault)
{
    // One faulty drawing, the line that goes under the motion `idle`, and a part of the message
    // expected for them.
    struct Case {
        std::string drawing;
        std::string animations;
        std::string message;
    };
    // A sound skeleton for the cases whose fault is in the animation: bone `arm`, and slot `hand`
    // with the single picture `fist`.
    const std::string rig =
        svg("data-skeleton='s'", "<g id='arm' data-bone='0 0' data-slot='hand'>" + square("id='fist'") + "</g>");
    const std::vector<Case> cases = {
        {svg("", "<g>\n</a>"), "", "bad.svg:3: Start-end tags mismatch"},
        {svg("", "<g id='x' data-sprit='x'/>"), "", "bad.svg:2 <g x>: unknown attribute data-sprit"},
        {svg("", "<use href='good.svg#nose'/>"), "", "bad.svg:2 <use>: there is no good.svg#nose"},
        {svg("", "<use href='gone.svg'/>"), "", "there is no file"},
        {svg("", "<use href='good.svg' data-show='nose'/>"), "", "good.svg has no part \"nose\""},
        {svg("", "<g id='a'><use href='#a'/></g>"), "", "#a includes itself"},
        {svg("", square("fill='url(#fur)'")), "", "this file defines no #fur"},
        {svg("", square("transform='rotate(1 2)'")), "", "no rotate takes 2 numbers"},
        {svg("", "<g data-file='a.png'/>"), "", "the picture is empty"},
        {svg("", square("data-file='a.png' data-canvas='1 2'")), "", "must be 4 numbers"},
        {svg("", square("data-file='../a.png'")), "", "not a path inside the assets"},
        {svg("", square("data-file='a.png'") + square("data-file='a.png'", 20)), "", "a.png is written twice"},
        {svg("", square("data-file='good.png'")), "", "good.png is also made by bad.svg"},
        {svg("data-skeleton='s'", "<g data-bone='0 0'/>"), "", "a bone needs an id"},
        {svg("data-skeleton='s'", square("data-parent='leg'")), "", "there is no bone \"leg\""},
        {rig, "leg.rotate: 5", "bad.anim.yaml:3 idle: there is no bone \"leg\"; there are: root arm"},
        {rig, "hand.show: palm", "the slot hand has no \"palm\"; it has: fist"},
        {rig, "arm.move: 0 1, 1 2", "arm.move: a key of move is a time and two values"},
        {rig, "arm.rotate: 2 0, 1 5", "earlier than the one before"},
        {rig, "do: idle", "there is no motion \"idle\""},
    };
    // Stays in place for all cases, as some of them refer to it or clash with its output.
    writeSource("good.svg", svg("", square("data-file='good.png'")));
    for (const Case& c : cases) {
        // svg() puts the content on the second line, which is why most numbered messages say 2;
        // the mismatched tag follows a line break and is on 3.
        writeSource("bad.svg", c.drawing);
        // Written for every case, so that no line of the previous one remains. The case's own line
        // is the third, as the expected "bad.anim.yaml:3" says.
        writeSource("bad.anim.yaml", "animations:\n  idle:\n    " + c.animations);
        EXPECT_FALSE(bake()) << c.message;
        EXPECT_THAT(report, HasSubstr(c.message));
    }
}

} // namespace
