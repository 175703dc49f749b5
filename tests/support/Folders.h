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

/// While this lives, a file of the process that grows beyond a few bytes fails to, as on a full disk.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    unsigned long m_limit = 0;
    void (*m_handler)(int) = nullptr;
};

/// While this lives, nothing can be made, renamed or removed in the folder, by the superuser neither. False from
/// `holds` where the file system cannot refuse that.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

    bool holds() const;

private:
    std::string m_path;
    bool m_isImmutable = false;
};
