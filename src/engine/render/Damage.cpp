/*
 * Works out which pixels of the window must be drawn again by comparing the marks of two frames.
 * `find` strips the equal marks at both ends, matches the rest in order by hash and then by
 * content, and flags the tiles under each mark left without a partner. `boxesOfTiles` turns the
 * flags into boxes and `joinBoxes` cuts their number down. A frame that cannot be compared, or a
 * changed step that is not a draw, gives one box for the whole surface. The scratch vectors are
 * refilled on each use and carry nothing from one frame to the next.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

namespace engine {
namespace {

// The damage is gathered in squares of this many pixels.
constexpr int kTile = 32;
// More boxes than this are joined.
constexpr std::size_t kMostBoxes = 16;

bool isSameQuad(const Quad& a, const Quad& b)
{
    // Compares bytes, so 0.f and -0.f differ, which at worst adds damage.
    return std::memcmp(a.data(), b.data(), sizeof(Quad)) == 0;
}

} // namespace

float Renderer::Damage::area() const
{
    return std::transform_reduce(m_boxes.begin(), m_boxes.end(), 0.f, std::plus<>(),
                                 [](const PixelBox& box) { return float(box.width) * box.height; });
}

void Renderer::Damage::find(const Frame& last, const Frame& frame, const PixelBox& whole)
{
    m_boxes.clear();
    m_unchangedMarks = 0;
    if (!last.valid || last.pixels != frame.pixels || last.view != frame.view) {
        m_boxes.push_back(whole);
        return;
    }
    // Rounded up, so that a partial tile at the edge counts: 100 pixels need 4 tiles of 32.
    const int across = (whole.width + kTile - 1) / kTile;
    const int up = (whole.height + kTile - 1) / kTile;
    m_tiles.assign(static_cast<std::size_t>(across) * up, 0);
    bool everywhere = false;
    // Looks the mark up in the frame it came from, so a moved quad damages its old place as well
    // as its new one.
    const auto damaged = [&](const Frame& in, const Frame::Mark& mark) {
        const Step& step = in.steps[mark.step];
        if (step.kind != Step::Kind::Draw) {
            everywhere = true;
            return;
        }
        const PixelBox& box = step.boxes[mark.quad];
        if (box.isEmpty())
            return;
        // The last pixel is inclusive: x 30 and width 4 end at pixel 33 and flag columns 0 and 1.
        // The box must lie inside the surface, or the index leaves `m_tiles`.
        for (int row = box.y / kTile; row <= (box.y + box.height - 1) / kTile; ++row) {
            for (int column = box.x / kTile; column <= (box.x + box.width - 1) / kTile; ++column)
                m_tiles[static_cast<std::size_t>(row) * across + column] = 1;
        }
    };
    const auto same = [&](const Frame::Mark& old, const Frame::Mark& now) {
        // Unequal hashes settle it cheaply; equal ones may still collide, so the content decides.
        if (old.hash != now.hash)
            return false;
        const Step& before = last.steps[old.step];
        const Step& after = frame.steps[now.step];
        return before.looksLike(after) && (after.kind != Step::Kind::Draw ||
                                           isSameQuad(before.batch.quads[old.quad], after.batch.quads[now.quad]));
    };

    const std::vector<Frame::Mark>& before = last.marks;
    const std::vector<Frame::Mark>& after = frame.marks;
    std::size_t first = 0;
    while (first < before.size() && first < after.size() && same(before[first], after[first]))
        ++first;
    m_unchangedMarks = first;
    std::size_t oldEnd = before.size();
    std::size_t newEnd = after.size();
    while (oldEnd > first && newEnd > first && same(before[oldEnd - 1], after[newEnd - 1])) {
        --oldEnd;
        --newEnd;
    }

    // What is left is matched in order, each new mark with the next equal old one, and the rest is damage.
    m_oldMarks.clear();
    for (std::size_t i = first; i < oldEnd; ++i)
        m_oldMarks.emplace_back(before[i].hash, static_cast<std::uint32_t>(i));
    // Sorted by hash and then by index, which lets the search below begin at the first old mark of
    // a hash not before `next`.
    std::ranges::sort(m_oldMarks);
    m_matched.assign(oldEnd - first, false);
    std::size_t next = first;
    for (std::size_t i = first; i < newEnd && !everywhere; ++i) {
        auto candidate = std::ranges::lower_bound(m_oldMarks, std::pair{after[i].hash, std::uint32_t(next)});
        bool found = false;
        for (; candidate != m_oldMarks.end() && candidate->first == after[i].hash; ++candidate) {
            if (same(before[candidate->second], after[i])) {
                m_matched[candidate->second - first] = true;
                // Moving past the match keeps the order of drawing: for old A B and new B A, B is
                // matched, A is then sought after B and not found, and A is damaged in both
                // frames.
                next = candidate->second + 1;
                found = true;
                break;
            }
        }
        if (!found)
            damaged(frame, after[i]);
    }
    for (std::size_t i = first; i < oldEnd && !everywhere; ++i) {
        if (!m_matched[i - first])
            damaged(last, before[i]);
    }
    if (everywhere) {
        m_boxes.push_back(whole);
        return;
    }
    boxesOfTiles(across, up, whole);
}

// Turns the damaged tiles into a few boxes: runs along each row, each joined with a run of the same extent
// just below. Scattered damage is gathered in larger tiles first.
void Renderer::Damage::boxesOfTiles(int across, int up, const PixelBox& whole)
{
    // `joinBoxes` looks at every pair in each round; 64 boxes make 2016 pairs.
    constexpr std::size_t kTooManyToJoin = 64;
    // Each round starts again from the same `m_tiles` with groups twice as wide and high, and the
    // last possible one has a single group over the whole surface.
    for (int group = 1;; group *= 2) {
        m_boxes.clear();
        const int groupsAcross = (across + group - 1) / group;
        const int groupsUp = (up + group - 1) / group;
        const auto isDamaged = [&](int column, int row) {
            for (int y = row * group; y < std::min((row + 1) * group, up); ++y) {
                for (int x = column * group; x < std::min((column + 1) * group, across); ++x) {
                    if (m_tiles[static_cast<std::size_t>(y) * across + x])
                        return true;
                }
            }
            return false;
        };
        const int side = kTile * group;
        m_openBoxes.clear();
        for (int row = 0; row < groupsUp; ++row) {
            m_nextOpenBoxes.clear();
            for (int column = 0; column < groupsAcross;) {
                if (!isDamaged(column, row)) {
                    ++column;
                    continue;
                }
                int end = column;
                while (end < groupsAcross && isDamaged(end, row))
                    ++end;
                const PixelBox run{column * side, row * side, (end - column) * side, side};
                // Open boxes are those that reached the row before, held by index because
                // `push_back` may move the boxes. A run that does not go on in the next row closes
                // its box, so no box spans a gap.
                const auto below = std::ranges::find_if(m_openBoxes, [&](std::size_t index) {
                    return m_boxes[index].x == run.x && m_boxes[index].width == run.width;
                });
                if (below != m_openBoxes.end()) {
                    m_boxes[*below].height += side;
                    m_nextOpenBoxes.push_back(*below);
                } else {
                    m_nextOpenBoxes.push_back(m_boxes.size());
                    m_boxes.push_back(run);
                }
                column = end;
            }
            std::swap(m_openBoxes, m_nextOpenBoxes);
        }
        if (m_boxes.size() <= kTooManyToJoin || groupsAcross * groupsUp <= 1)
            break;
    }
    // Tiles reach past the surface: at 100 pixels the fourth ends at 128.
    for (PixelBox& box : m_boxes)
        box = box.overlap(whole);
    std::erase_if(m_boxes, [](const PixelBox& box) { return box.isEmpty(); });
    joinBoxes();
}

// Joins boxes, those that waste the least first, until there are few enough. They stay apart, since each box is
// drawn on its own and a pixel must not be drawn twice.
void Renderer::Damage::joinBoxes()
{
    const auto area = [](const PixelBox& box) { return std::int64_t{box.width} * box.height; };
    const auto around = [](const PixelBox& a, const PixelBox& b) {
        const int left = std::min(a.x, b.x);
        const int bottom = std::min(a.y, b.y);
        return PixelBox{left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
                        std::max(a.y + a.height, b.y + b.height) - bottom};
    };
    while (m_boxes.size() > kMostBoxes) {
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        std::int64_t leastWaste = std::numeric_limits<std::int64_t>::max();
        for (std::size_t a = 0; a < m_boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < m_boxes.size(); ++b) {
                // Pixels drawn for nothing: two boxes of 32 by 32 with 32 between them join to 96
                // by 32, so 3072 - 2048 = 1024 are wasted.
                const std::int64_t waste = area(around(m_boxes[a], m_boxes[b])) - area(m_boxes[a]) - area(m_boxes[b]);
                if (waste < leastWaste) {
                    leastWaste = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        PixelBox joined = around(m_boxes[bestA], m_boxes[bestB]);
        // The later index goes first: `bestA` is the smaller, so it still exists after the first
        // `pop_back`.
        m_boxes[bestB] = m_boxes.back();
        m_boxes.pop_back();
        m_boxes[bestA] = m_boxes.back();
        m_boxes.pop_back();
        // What the joined box now meets goes into it too.
        for (bool grew = true; grew;) {
            // Starts over after each growth, as the larger box may now meet one already passed.
            // Each growth removes a box, so this ends.
            grew = false;
            for (std::size_t i = 0; i < m_boxes.size(); ++i) {
                if (m_boxes[i].intersects(joined)) {
                    joined = around(joined, m_boxes[i]);
                    m_boxes[i] = m_boxes.back();
                    m_boxes.pop_back();
                    grew = true;
                    break;
                }
            }
        }
        m_boxes.push_back(joined);
    }
}

} // namespace engine
