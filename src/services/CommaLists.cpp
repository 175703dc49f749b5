/*
 * Reads and writes lists of whole numbers as comma-joined text in the user defaults. CommaList
 * lays a fixed length over that text, and changing one number reads the whole list, alters it and
 * stores all of it again.
 */
#include "services/CommaLists.h"

#include "engine/storage/UserDefaults.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace utils {
namespace {

// A comma goes in only once some text stands before it, so no values give empty text.
std::string joined(const std::vector<int>& values)
{
    std::string text;
    for (const int value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

} // namespace

std::vector<int> getUnLockInfoVecByKey(std::string_view key)
{
    std::vector<int> values;
    if (const std::string text = userDefaults().getString(key); !text.empty())
        ZQUtils::parseIntString(text, values);
    return values;
}

void setDataByKey(std::string_view key, const std::vector<int>& values)
{
    userDefaults().setString(key, joined(values));
    userDefaults().flush();
}

std::vector<int> CommaList::read() const
{
    std::vector<int> values = getUnLockInfoVecByKey(key);
    // Pads or cuts: for a length of 3, "5,7" reads as 5, 7, 0, and a fourth number is dropped.
    values.resize(length);
    return values;
}

int CommaList::at(int index) const
{
    return index >= 0 && index < length ? read()[index] : 0;
}

void CommaList::set(int index, int value) const
{
    setWithoutFlush(index, value);
    userDefaults().flush();
}

void CommaList::setWithoutFlush(int index, int value) const
{
    if (index < 0 || index >= length)
        return;
    std::vector<int> values = read();
    values[index] = value;
    userDefaults().setString(key, joined(values));
}

void CommaList::ensureStored() const
{
    // A short list that holds a number stays as it is; otherwise read supplies the zeros.
    if (getUnLockInfoVecByKey(key).empty())
        setDataByKey(key, read());
}

} // namespace utils
