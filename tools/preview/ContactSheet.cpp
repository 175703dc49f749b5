/*
 * Lays out the animations of a skeleton as a grid, with one row for each animation and its moments
 * from left to right. framesOf makes the posed figures row by row, and drawContactSheet finds one
 * scale and one offset that suit them all, places them with captions on a coloured sheet and
 * passes that to draw. The order of the frames is the only link between the two: a frame's index
 * alone decides its cell.
 */
#include "Preview.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/skeleton/SkeletonNode.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace preview {
namespace {

/// From the start to the end, both included. The steps are sevenths, which few motions repeat in.
constexpr int kFrames = 8;
// The most room that a figure gets in a cell, without the caption and the gap.
constexpr Size kLargestFigure{236, 300};
constexpr float kCaptionHeight = 20;
constexpr float kGap = 4;
constexpr Color4 kPaper{214, 236, 222, 255};

struct Frame {
    SkeletonNode* figure;
    std::string caption;
};

std::vector<Frame> framesOf(SkeletonData& data, const std::vector<std::string>& animations, const std::string& skin)
{
    std::vector<Frame> frames;
    for (const std::string& name : animations) {
        const SkeletonAnimation* animation = data.findAnimation(name);
        for (int i = 0; i < kFrames; ++i) {
            // Each frame needs a figure of its own, since all of them hold their poses until the
            // sheet is drawn in one go.
            SkeletonNode* figure = SkeletonNode::create(&data);
            if (!figure)
                return {};
            // For a duration of 1.4 the times are 0, 0.2, 0.4 and so on up to 1.4. An animation
            // that is not found gets 0 throughout.
            const float time = animation ? animation->duration * i / (kFrames - 1) : 0;
            figure->setSkin(skin);
            figure->setAnimation(0, name, false);
            figure->update(time);
            frames.push_back({figure, fmt::format("{} {:.2f}", name, time)});
        }
    }
    return frames;
}

} // namespace

Image drawContactSheet(const std::string& path, std::vector<std::string> animations, const std::string& skin)
{
    const Ref<SkeletonData> data = SkeletonData::fromFiles(path + ".json", path + ".atlas");
    if (!data)
        return {};
    if (animations.empty())
        std::ranges::transform(data->animations, back_inserter(animations), &SkeletonAnimation::name);
    // A skeleton without animations still gets one row.
    if (animations.empty())
        animations.emplace_back();
    const std::vector<Frame> frames = framesOf(*data, animations, skin);

    // Starts with a small area and not an empty one, so the divisions below have no zero to meet.
    Rect reach{0, 0, 1, 1};
    for (const Frame& frame : frames)
        reach = reach.united(frame.figure->getBoundingBox());
    // Figures are shrunk but not enlarged. A reach of 472 by 300 gives a scale of 0.5, cells of
    // 240 by 174 and, for two animations, a sheet of 1920 by 348.
    const float scale = std::min({1.f, kLargestFigure.width / reach.width, kLargestFigure.height / reach.height});
    const Size cell{kLargestFigure.width + kGap, reach.height * scale + kCaptionHeight + kGap};
    const Size size{cell.width * kFrames, cell.height * animations.size()};

    Node* sheet = ColorLayer::create(kPaper, size);
    for (size_t i = 0; i < frames.size(); ++i) {
        const size_t column = i % kFrames;
        const size_t row = i / kFrames;
        // The middle of the cell's lower edge. The y axis points up, so the first row has the
        // highest y. In the sheet of 1920 by 348, frame 10 is in column 2 of row 1, with its foot
        // at 600, 0.
        const Vec2 foot{cell.width * (column + 0.5f), size.height - cell.height * (row + 1)};
        frames[i].figure->setScale(scale);
        // Puts the bottom centre of the common reach, not of the single figure, just above the
        // caption. Movement from frame to frame therefore stays visible.
        frames[i].figure->setPosition(foot + Vec2{0, kCaptionHeight} - Vec2{reach.center().x, reach.y} * scale);
        sheet->addChild(frames[i].figure);
        Label* caption = Label::create(frames[i].caption, {}, 14);
        caption->setColor(kBlack);
        caption->setPosition(foot + Vec2{0, kCaptionHeight / 2});
        sheet->addChild(caption);
    }
    return draw(*sheet, size);
}

} // namespace preview
