#pragma once

#include "services/ui/VDToolbar.h"

/// A toolbar whose main item opens and closes two fans of further items, which grow towards the window's middle.
/// A tag without an item is passed over.
class VDPopupMenu : public VDToolbar {
public:
    static VDPopupMenu* create(ClickHandler onClick) { return engine::create<VDPopupMenu>(std::move(onClick)); }

    // Each of these folds what it changes under the main item at once.
    void setMainItemTag(int tag);
    void setHorizontalItemTags(std::vector<int> tags);
    void setVerticalItemTags(std::vector<int> tags);

    int getHorizontalItemCount() const { return static_cast<int>(m_horizontalTags.size()); }
    int getVerticalItemCount() const { return static_cast<int>(m_verticalTags.size()); }
    int getButtonSpace() const { return m_buttonSpace; }
    void setButtonSpace(int space) { m_buttonSpace = space; }

    bool isOpened() const { return m_opened; }
    /// With `notify`, a change is reported as a click on the main item.
    void openMenu(bool notify);
    /// `immediately` folds the fans without a move, and even when they are closed.
    void closeMenu(bool notify, bool immediately);
    void toggleMenu();
    void removeItem(int tag);

    void onMenuClick(engine::Node* item) override;

private:
    engine::Node* mainItem() const { return getItemByTag(m_mainItemTag); }
    void spread(const std::vector<int>& tags, engine::Vec2 step);
    void fold(const std::vector<int>& tags, bool immediately);
    void showState();

    int m_mainItemTag = kMainItemTag;
    std::vector<int> m_horizontalTags;
    std::vector<int> m_verticalTags;
    bool m_opened = false;
    int m_buttonSpace = 10;
};
