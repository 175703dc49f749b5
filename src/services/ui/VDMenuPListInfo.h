/*
 * Gives typed access to the entries under "menuItems" in a property list. The overloads that take
 * an index fetch the entry first and pass it to those that take an entry, so both read the same
 * fields. An index out of range ends up at one shared empty entry.
 */
#pragma once

#include "engine/storage/PropertyList.h"

/// Reads a menu's description from a property list. An entry that is not there reads as empty.
class VDMenuPListInfo {
public:
    using Entry = engine::PropertyList;

    explicit VDMenuPListInfo(std::string_view path);

    /// The list's folder, with its closing slash.
    const std::string& getMenuPath() const { return m_folder; }
    int getMenuCount() const { return static_cast<int>(entries().size()); }
    const Entry& getMenuItemInfo(int index) const;
    /// -1 when no entry has that name.
    int getMenuItemIndexByName(std::string_view name) const;

    static std::string getMenuItemName(const Entry& entry) { return entry["name"].asString(); }
    // In the folder "ui/menu/" an entry named "main" gives "ui/menu/main/".
    std::string getMenuItemPath(const Entry& entry) const { return m_folder + getMenuItemName(entry) + "/"; }
    static int getMenuItemCount(const Entry& entry) { return entry["count"].asInt(); }
    static bool haveBackButton(const Entry& entry) { return entry["back"].asBool(); }

    std::string getMenuItemName(int index) const { return getMenuItemName(getMenuItemInfo(index)); }
    std::string getMenuItemPath(int index) const { return getMenuItemPath(getMenuItemInfo(index)); }
    int getMenuItemCount(int index) const { return getMenuItemCount(getMenuItemInfo(index)); }
    bool haveBackButton(int index) const { return haveBackButton(getMenuItemInfo(index)); }
    // The reference points into the loaded list, so it must not be kept longer than this object.
    const engine::PropertyList& getSubMenuItemsInfo(int index) const { return getMenuItemInfo(index)["subItems"]; }
    bool haveSubMenuItems(int index) const { return static_cast<bool>(getSubMenuItemsInfo(index)); }

private:
    // The count, the lookup and the search all read the list through here, so they agree on its
    // bounds.
    const std::vector<Entry>& entries() const { return m_list["menuItems"].items(); }

    std::string m_folder;
    engine::PropertyList m_list;
};
