/*
 * Finds, copies and deletes files, and builds file names or takes them apart. The functions for
 * names work on the text alone and do not look at the disk. Numbered names go through
 * createFileName, and both forms of addFileSuffix rest on removeFileSuffix.
 */
#include "utils/ZQFiles.h"

#include "engine/storage/Files.h"
#include "utils/ZQTexts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

using namespace engine;

namespace {

constexpr auto npos = std::string_view::npos;
constexpr mode_t kFolderMode = 0755;

} // namespace

bool ZQFiles::fileExists(std::string_view path)
{
    return files::exists(path);
}

std::string ZQFiles::getWritableFolderPath(std::string_view subFolder)
{
    const std::string root = files::writableFolder();
    std::string path = root + std::string(subFolder);
    // Makes just the last folder of the path, so its parents must exist. The result is ignored, as
    // the folder may be there already; the path is returned either way.
    if (!root.empty() && !subFolder.empty())
        ::mkdir(path.c_str(), kFolderMode);
    return path;
}

std::string ZQFiles::getCachesFolderPath(std::string_view subFolder)
{
    return getWritableFolderPath(subFolder);
}

int ZQFiles::deleteFile(std::string_view path)
{
    // Zero means that the file was deleted.
    return std::remove(std::string(path).c_str());
}

void ZQFiles::copyFile(std::string_view source, std::string_view destination)
{
    const std::string from = files::fullPath(source);
    std::ifstream input(from, std::ios::binary);
    std::error_code ignored;
    // Opening the output empties it, so a file copied onto itself would be lost. For a destination
    // that does not exist yet the comparison is false, and the copy goes ahead.
    if (input && !std::filesystem::equivalent(from, destination, ignored))
        std::ofstream(std::string(destination), std::ios::binary) << input.rdbuf();
}

std::vector<std::string> ZQFiles::createFileList(std::string_view prefix, int count, int first, int digits)
{
    std::vector<std::string> names;
    // A negative count would turn into a huge size and make reserve throw.
    names.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        names.push_back(createFileName(prefix, first + i, digits));
    return names;
}

std::string ZQFiles::createFileName(std::string_view prefix, int number, int digits, std::string_view suffix)
{
    return ZQTexts::stringAddInt(prefix, number, digits).append(suffix);
}

std::string ZQFiles::createFileNameSuffix(std::string_view prefix, int first, int second, int digits)
{
    // The inner name ends in a dash instead of the usual suffix: "a", 2 and 5 with one digit begin
    // the name with "a2-5".
    return createFileName(createFileName(prefix, first, digits, "-"), second, digits);
}

std::string ZQFiles::removeFileSuffix(std::string_view path, std::string_view suffix)
{
    const auto start = path.rfind(suffix);
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    std::string result(path);
    // Cuts from the last occurrence of the suffix up to the last dot: "img/a_2.png" with "_"
    // becomes "img/a.png". If the dot comes earlier, the cut runs to the end. A match in the
    // folder part, or a path without a dot, changes nothing.
    if (start != npos && dot != npos && (slash == npos || start >= slash))
        result.erase(start, dot < start ? npos : dot - start);
    return result;
}

std::string ZQFiles::addFileSuffix(std::string_view path, std::string_view separator, std::string_view suffix)
{
    // Removing the old suffix first makes this a replacement: "a_1.png" with "_" and "2" becomes
    // "a_2.png". Without a dot nothing is added.
    std::string result = removeFileSuffix(path, separator);
    if (const auto dot = result.rfind('.'); dot != npos)
        result.insert(dot, std::string(separator).append(suffix));
    return result;
}

std::string ZQFiles::addFileSuffix(std::string_view path, std::string_view separator, int number)
{
    return addFileSuffix(path, separator, std::to_string(number));
}

std::string ZQFiles::getFilePath(std::string_view path)
{
    const auto slash = path.rfind('/');
    // The closing slash is kept, and a path without one gives an empty text, so getFileName can
    // simply skip this length.
    return std::string(path.substr(0, slash == npos ? 0 : slash + 1));
}

std::string ZQFiles::getFileName(std::string_view path)
{
    return std::string(path.substr(getFilePath(path).size()));
}

std::string ZQFiles::getFileBaseName(std::string_view path)
{
    const std::string name = getFileName(path);
    // Only the last ending goes, so "a.tar.gz" gives "a.tar"; a name without a dot stays whole.
    return name.substr(0, name.rfind('.'));
}

int ZQFiles::getFileNameNo(std::string_view path)
{
    // Needs both a slash and a dot: "img/12.png" gives 12, but "12.png" gives -1.
    return path.find('/') == npos || path.find('.') == npos ? -1 : ZQTexts::parseInt(getFileBaseName(path));
}
