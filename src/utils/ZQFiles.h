#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Files, folders and file names. Part of ZQUtils. Failures are quiet.
class ZQFiles {
public:
    static bool fileExists(std::string_view path);
    /// The writable folder with its closing slash, followed by the sub-folder, which is created.
    static std::string getWritableFolderPath(std::string_view subFolder = {});
    static std::string getCachesFolderPath(std::string_view subFolder = {});
    /// 0 on success.
    static int deleteFile(std::string_view path);
    /// Leaves the destination as it is when the source cannot be read or is the same file.
    static void copyFile(std::string_view source, std::string_view destination);

    /// ("a", 2, 9, 2) gives "a09.png" and "a10.png".
    static std::vector<std::string> createFileList(std::string_view prefix, int count, int first, int digits);
    static std::string createFileName(std::string_view prefix, int number, int digits,
                                      std::string_view suffix = ".png");
    /// ("a", 1, 2, 2) gives "a01-02.png".
    static std::string createFileNameSuffix(std::string_view prefix, int first, int second, int digits);

    /// Cuts the file's name from the last `suffix` up to its extension.
    static std::string removeFileSuffix(std::string_view path, std::string_view suffix);
    /// ("btn_n.png", "_", "s") and ("btn.png", "_", "s") both give "btn_s.png".
    static std::string addFileSuffix(std::string_view path, std::string_view separator, std::string_view suffix);
    static std::string addFileSuffix(std::string_view path, std::string_view separator, int number);

    /// The folder part, with its closing slash.
    static std::string getFilePath(std::string_view path);
    static std::string getFileName(std::string_view path);
    /// The file's name without folder and extension.
    static std::string getFileBaseName(std::string_view path);
    /// The base name as a number; -1 when the path has no slash or no dot.
    static int getFileNameNo(std::string_view path);
};
