/*
 * Makes random touches out of what the page shows at the moment. Each gesture walks the node tree
 * for the middles of visible sprites, then picks its start among those that take touches and its
 * further points among the rest. All choices come from one generator through below, so adding,
 * dropping or reordering a single draw changes everything that follows for a seed.
 */
#include "play/runner/Mischief.h"

#include "core/content/Design.h"
#include "framework/touch/ZQSprite.h"
#include "support/HeadlessTest.h"

using namespace engine;

namespace {

// The top left corner, as y grows upwards.
constexpr Rect kMenuCorner{0, kDesignSize.height - 150, 150, 150};
constexpr int kSpread = 20;

// A sprite's middle goes into one list or the other, not both. The points are taken once and do
// not follow a sprite that moves later.
struct Places {
    std::vector<Vec2> touchable;
    std::vector<Vec2> seen;
};

bool isInPlay(Vec2 point)
{
    return Rect::from({}, kDesignSize).contains(point) && !kMenuCorner.contains(point);
}

void collect(const Node& parent, Places& places)
{
    for (Node* child : parent.getChildren()) {
        // A hidden node hides all below it, so its children are left out too. A node out of play
        // is still searched, as its children may lie in play.
        if (!child->isVisible())
            continue;
        const Vec2 middle = HeadlessTest::centerOf(*child);
        if (const auto* sprite = dynamic_cast<ZQSprite*>(child); sprite && isInPlay(middle))
            (sprite->clickAble || sprite->moveAble ? places.touchable : places.seen).push_back(middle);
        collect(*child, places);
    }
}

} // namespace

void Mischief::burst(Finger& finger, const Node& page)
{
    // One to four gestures. Half of the pauses last 0 to 3 steps, so that touches come in quick
    // succession; the others last up to 29.
    for (int left = 1 + below(4); left > 0; --left) {
        gesture(finger, page);
        HeadlessTest::step(below(2) ? below(4) : below(30));
    }
}

std::optional<int> Mischief::slip()
{
    // Half the time a number from 0 to 89, otherwise none, and the gesture is not cut short.
    return below(2) ? std::optional(below(90)) : std::nullopt;
}

// Needs at least one finger, as below divides by the count. Every finger that goes down is lifted
// or cancelled before this returns.
void Mischief::chord(std::span<Finger> fingers, const Node& page)
{
    Places places;
    collect(page, places);
    for (Finger& finger : fingers)
        finger.down(onOneOf(places.touchable));
    for (int moves = below(12); moves > 0; --moves) {
        Finger& finger = fingers[below(static_cast<int>(fingers.size()))];
        const Vec2 way = onOneOf(places.seen) - finger.position();
        // Goes 0 to 99 hundredths of the way, so fingers mostly stop between things.
        finger.moveTo(finger.position() + way * (static_cast<float>(below(100)) / 100), 20);
    }
    std::vector<Finger*> down;
    for (Finger& finger : fingers)
        down.push_back(&finger);
    while (!down.empty()) {
        const auto leaving = down.begin() + below(static_cast<int>(down.size()));
        // One finger in four is cancelled instead of lifted.
        below(4) ? (*leaving)->up() : (*leaving)->cancel();
        down.erase(leaving);
    }
}

void Mischief::gesture(Finger& finger, const Node& page)
{
    Places places;
    collect(page, places);
    const Vec2 start = onOneOf(places.touchable);
    finger.down(start);
    // No legs make a plain tap, and half of those get a second tap at the same spot.
    const int legs = below(4);
    for (int leg = 0; leg < legs; ++leg) {
        const Vec2 end = onOneOf(places.seen);
        finger.moveTo(end, static_cast<float>(15 + below(60)));
    }
    below(10) ? finger.up() : finger.cancel();
    if (legs == 0 && below(2))
        finger.tap(start);
}

Vec2 Mischief::anywhere()
{
    const Vec2 point = kDesignSize.at({static_cast<float>(below(1000)) / 1000, static_cast<float>(below(1000)) / 1000});
    // Draws again until the point is in play, so the number of draws varies.
    return isInPlay(point) ? point : anywhere();
}

Vec2 Mischief::onOneOf(const std::vector<Vec2>& places)
{
    if (places.empty() || below(5) == 0)
        return anywhere();
    const Vec2 place = places[below(static_cast<int>(places.size()))];
    // From -20 to 19 on each axis. If that leads out of play, the place itself is used, which
    // collect has already checked.
    const auto miss = [this] { return static_cast<float>(below(2 * kSpread) - kSpread); };
    const Vec2 point = place + Vec2{miss(), miss()};
    return isInPlay(point) ? point : place;
}
