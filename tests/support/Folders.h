#pragma once

#include <string>
#include <string_view>

/// The baked assets, and where tests leave pictures for people to look at. Both end in a slash.
std::string bakedAssetsFolder();
std::string screensFolder();

/// A new empty folder that is deleted, with all in it, when this dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// With a closing slash.
    const std::string& path() const { return m_path; }

    /// The full path for a file inside, whose folders now exist.
    std::string prepare(std::string_view file) const;
    void write(std::string_view file, std::string_view content) const;

private:
    std::string m_path;
};
