#pragma once

#include "engine/storage/Files.h"
#include "engine/system/Clock.h"
#include "support/HeadlessTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

/// For tests that work with files on disk themselves.
class FileTest : public HeadlessTest {
private:
    TemporaryFolder m_root;

protected:
    using Texts = std::vector<std::string>;

    /// Moves the clock on without a step.
    static void pass(int milliseconds)
    {
        engine::shared<engine::Clock>().advance(std::chrono::milliseconds(milliseconds));
    }

    static void write(const std::filesystem::path& path, std::string_view bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string contents(const std::filesystem::path& path)
    {
        return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
    }

    /// Writes an asset that holds one level for its whole length, as a WAV file whatever its name.
    void writeSound(std::string_view path, int milliseconds, std::int16_t level = 8000) const
    {
        constexpr int kRate = 44100;
        const auto number = [](int value, int bytes) {
            return std::string(reinterpret_cast<const char*>(&value), bytes);
        };
        const int size = kRate * milliseconds / 1000 * 2;
        std::string wave = "RIFF" + number(36 + size, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
                           number(kRate, 4) + number(2 * kRate, 4) + number(2, 2) + number(16, 2) + "data" +
                           number(size, 4);
        for (int i = 0; i < size; i += 2)
            wave += number(level, 2);
        writeAsset(path, wave);
    }

    /// An empty folder that the engine knows nothing of.
    const std::filesystem::path root = m_root.path();
    const std::filesystem::path data = dataFolder();
};
