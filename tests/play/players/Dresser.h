/*
 * Gives a test the moves for dressing the child: open a category, tap or drag an item, press the
 * photo buttons. It chooses nothing by itself, and the taps and drags let the game run on so that
 * their effect can be seen afterwards.
 */
#pragma once

#include "core/nurse/DressModel.h"
#include "core/world/Progress.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/UserDefaults.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P018_Dress/P018_Dress.h"
#include "play/runner/Play.h"
#include "services/ui/VDSnapshotLayer.h"
#include "utils/ZQUtils.h"

#include <fmt/format.h>

namespace dressing {

using namespace engine;
using enum P018_Dress::Category;

constexpr Vec2 kOffCentre{9, -7};

/// The child in the tent.
class Dresser : public Player {
public:
    // The finger is kept by reference and must outlive the dresser.
    explicit Dresser(Finger& finger) : m_finger(finger) {}
    void doNextThing() override {}

    using Player::part;
    Vec2 item(int number) const
    {
        return centerOf(*part<Node>("barLayer").getChildByTag(DressModel::kItemTagBase + number)) + kOffCentre;
    }
    // Dereferenced unchecked, so call it only while a snapshot layer is open below the page.
    VDSnapshotLayer& photo() const { return *findBelow<VDSnapshotLayer>(page()); }

    void tapAt(Vec2 point, float seconds = 0.5f)
    {
        m_finger.tap(point);
        GameTest::run(seconds);
    }
    void tapButton(std::string_view name) { tapAt(centerOf(part(name)) + kOffCentre, 1.1f); }
    void tapPhotoButton(int tag) { tapAt(centerOf(*photo().getChildByTag(tag))); }
    // The number is padded to two digits: category 3 opens "btn03".
    void open(int category) { tapButton(fmt::format("btn{:02}", category)); }
    void drag(int number, Vec2 target)
    {
        m_finger.drag(item(number), target);
        GameTest::run(0.5f);
    }

    /// Ends in the second item of every category, whatever she wore.
    void dressUp(const std::function<void(int category)>& afterEach)
    {
        for (int category = kMask; category <= kBackground; ++category) {
            open(category);
            // Item 1 goes on first, so that item 2 is a change even if she wore it already.
            tapAt(item(1));
            // Odd categories are dragged and even ones tapped, so both ways are used.
            category % 2 ? drag(2, centerOf(part("frame"))) : tapAt(item(2));
            afterEach(category);
        }
    }

private:
    Finger& m_finger;
};

} // namespace dressing
