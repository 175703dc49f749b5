#pragma once

#include <string_view>
#include <vector>

/// Lists of numbers kept in the saved progress as "3,0,12".
namespace utils {

/// The list as it is stored; empty when the key is missing.
std::vector<int> getUnLockInfoVecByKey(std::string_view key);
/// Stores the list and flushes, along with whatever else was set before.
void setDataByKey(std::string_view key, const std::vector<int>& values);

/// A stored list of a known length. One that is missing, short or garbled reads as padded with zeros.
struct CommaList {
    std::string_view key;
    int length;

    std::vector<int> read() const;
    /// 0 outside the list.
    int at(int index) const;
    /// Stores and flushes. An index outside the list changes nothing.
    void set(int index, int value) const;
    /// The same, for a change that must reach the disk together with the next one.
    void setWithoutFlush(int index, int value) const;
    /// Stores zeros when nothing is stored yet.
    void ensureStored() const;
};

} // namespace utils
