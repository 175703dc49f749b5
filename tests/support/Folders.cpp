#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::string bakedAssetsFolder()
{
    return VANDRELO_ASSETS_DIR "/";
}

std::string screensFolder()
{
    fs::create_directories(VANDRELO_SCREENS_DIR);
    return VANDRELO_SCREENS_DIR "/";
}

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "vandrelo-test-XXXXXX")
{
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), m_path);
    m_path += '/';
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TemporaryFolder::prepare(std::string_view file) const
{
    const fs::path full = fs::path(m_path) / file;
    fs::create_directories(full.parent_path());
    return full;
}

void TemporaryFolder::write(std::string_view file, std::string_view content) const
{
    std::ofstream(prepare(file), std::ios::binary) << content;
}
