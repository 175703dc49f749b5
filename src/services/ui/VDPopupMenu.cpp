/*
 * Lets two rows of toolbar items slide out of a main item and back under it. The items are known
 * by tag and looked up at each use, so a tag without an item is passed over. Opening spreads the
 * rows towards the middle of the window, and closing folds them onto the main item, moving or at
 * once. Setting tags folds at once, to put the items in their resting place.
 */
#include "services/ui/VDPopupMenu.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMoveSeconds = 0.2f;

} // namespace

void VDPopupMenu::setMainItemTag(int tag)
{
    m_mainItemTag = tag;
    // Rows set before the main item was known could not be folded then, so both are folded now.
    fold(m_horizontalTags, true);
    fold(m_verticalTags, true);
}

void VDPopupMenu::setHorizontalItemTags(std::vector<int> tags)
{
    m_horizontalTags = std::move(tags);
    fold(m_horizontalTags, true);
}

void VDPopupMenu::setVerticalItemTags(std::vector<int> tags)
{
    m_verticalTags = std::move(tags);
    fold(m_verticalTags, true);
}

void VDPopupMenu::openMenu(bool notify)
{
    Node* main = mainItem();
    if (m_opened || !main)
        return;
    m_opened = true;

    const Size size = main->getBoundingBox().size();
    const auto space = static_cast<float>(m_buttonSpace);
    const Vec2 toMiddle = director().getWinSize().center() - main->getPosition();
    // With a window 800 wide, a main item at x 700 and 60 wide, and a space of 10, the step is
    // -70: the items land at 630 and 560.
    spread(m_horizontalTags, Vec2{toMiddle.x < 0 ? -1.f : 1.f, 0} * (size.width + space));
    spread(m_verticalTags, Vec2{0, toMiddle.y < 0 ? -1.f : 1.f} * (size.height + space));
    showState();
    if (notify)
        report(main);
}

void VDPopupMenu::closeMenu(bool notify, bool immediately)
{
    // An immediate close runs on a closed menu too, and so puts its items back in place.
    if (!m_opened && !immediately)
        return;
    m_opened = false;
    fold(m_horizontalTags, immediately);
    fold(m_verticalTags, immediately);
    showState();
    if (notify)
        report(mainItem());
}

void VDPopupMenu::toggleMenu()
{
    if (m_opened)
        closeMenu(false, false);
    else
        openMenu(false);
}

void VDPopupMenu::spread(const std::vector<int>& tags, Vec2 step)
{
    Vec2 position = mainItem()->getPosition();
    for (const int tag : tags) {
        if (Node* item = getItemByTag(tag)) {
            // A fold still under way ends by hiding the item, which must not happen once it is
            // spread again.
            item->stopAllActions();
            item->setVisible(true);
            item->runAction(eased(Ease::BackOut, moveTo(kMoveSeconds, position += step)));
        }
    }
}

void VDPopupMenu::fold(const std::vector<int>& tags, bool immediately)
{
    const Node* main = mainItem();
    int depth = 0;
    for (const int tag : tags) {
        Node* item = getItemByTag(tag);
        ++depth;
        if (!main || !item)
            continue;
        item->stopAllActions();
        if (immediately) {
            item->setVisible(false);
            item->setPosition(main->getPosition());
            // Each item lies one level below the one before it: under a main item at 5 they get 4,
            // 3 and so on.
            item->setZOrder(main->getZOrder() - depth);
        } else {
            item->runAction(sequence(moveTo(kMoveSeconds, main->getPosition()), hide()));
        }
    }
}

void VDPopupMenu::showState()
{
    auto* main = dynamic_cast<ZQSprite*>(mainItem());
    if (!main)
        return;
    if (m_opened)
        main->loadSpriteTextureAddSuffix("_", "opened", false);
    else
        main->loadSpriteTextureRemoveSuffix("_", false);
}

void VDPopupMenu::removeItem(int tag)
{
    Node* item = getItemByTag(tag);
    if (!item)
        return;
    if (m_opened) {
        // Folding stops the item's actions, so it has to come before the removal is started. The
        // 0.5 s leave time for the 0.2 s fold.
        closeMenu(true, false);
        item->runAction(sequence(delay(0.5f), removeSelf()));
    } else {
        item->removeFromParent();
    }
    // Off the lists, the item is no longer reached by opening or folding, which would cancel its
    // pending removal.
    for (std::vector<int>* tags : {&m_horizontalTags, &m_verticalTags}) {
        if (const auto first = std::ranges::find(*tags, tag); first != tags->end())
            tags->erase(first);
    }
}

void VDPopupMenu::onMenuClick(Node* item)
{
    if (item->getTag() == m_mainItemTag)
        toggleMenu();
    VDToolbar::onMenuClick(item);
}
