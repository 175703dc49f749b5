/*
 * Loads the list and finds its entries by index or by name.
 */
#include "services/ui/VDMenuPListInfo.h"

#include "utils/ZQUtils.h"

VDMenuPListInfo::VDMenuPListInfo(std::string_view path)
    : m_folder(ZQUtils::getFilePath(path)), m_list(engine::PropertyList::load(path))
{}

const VDMenuPListInfo::Entry& VDMenuPListInfo::getMenuItemInfo(int index) const
{
    // Static because a reference to it is returned, so it must outlive the call.
    static const Entry kNone;
    return index >= 0 && index < getMenuCount() ? entries()[index] : kNone;
}

int VDMenuPListInfo::getMenuItemIndexByName(std::string_view name) const
{
    for (int index = 0; index < getMenuCount(); ++index) {
        if (getMenuItemName(index) == name)
            return index;
    }
    return -1;
}
