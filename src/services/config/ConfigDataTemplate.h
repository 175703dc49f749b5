#pragma once

#include "engine/memory/Shared.h"
#include "services/config/ConfigLanguageSetting.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A compiled-in table, built by its first reader and again when the language has changed. The row type `T` derives
/// from it, and has a text `key` and a `static std::vector<T> makeRows()`.
///
/// The table owns its rows: a pointer to one is good until the language changes.
template <class T>
class ConfigDataTemplate {
public:
    using Rows = std::map<std::string, T, std::less<>>;

    /// Makes sure that the table is built for the current language. The readers below all call it.
    static void InitData()
    {
        auto& table = engine::shared<Table>();
        std::string language = ConfigLanguageSetting::instance()->getCurLanguageName();
        if (language == table.lastLoadLanguage)
            return;
        table = {.lastLoadLanguage = std::move(language)};
        for (const T& row : T::makeRows())
            table.mapdata.emplace(row.key, row);
    }

    static const Rows& mapdata()
    {
        InitData();
        return engine::shared<Table>().mapdata;
    }

    /// Null for a key without a row.
    static const T* find(std::string_view key)
    {
        const Rows& rows = mapdata();
        const auto found = rows.find(key);
        return found == rows.end() ? nullptr : &found->second;
    }

    /// The rows of a group ("general" or "general:") in the order of their keys, or the one row of a whole key.
    static std::vector<const T*> Lis(std::string_view name)
    {
        const std::string prefix = std::string(name) + (name.ends_with(':') ? "" : ":");
        std::vector<const T*> rows;
        for (const auto& [key, row] : mapdata())
            if ((key + ':').starts_with(prefix))
                rows.push_back(&row);
        return rows;
    }

private:
    struct Table {
        Rows mapdata;
        std::string lastLoadLanguage = "None";
    };
};
