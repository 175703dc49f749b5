/*
 * Gives each test a temporary folder with sources in `assets` and results in `baked`, and runs the
 * baker there as a separate process. A test writes its sources, bakes, and then looks at the
 * report or loads the results through the engine.
 */
#pragma once

#include "engine/storage/Files.h"
#include "support/HeadlessTest.h"

#include <cstdlib>
#include <filesystem>

/// Runs the real baker on a folder of sources of its own; the engine finds what it bakes.
class BakeTest : public HeadlessTest {
protected:
    BakeTest()
    {
        std::filesystem::create_directories(pathOf("assets"));
        engine::files::addAssetFolder(pathOf("baked"));
    }

    // The parts are joined without a separator, so the folder's path has to end in one.
    std::string pathOf(const std::string& file) const { return m_folder.path() + file; }
    bool isBaked(const std::string& file) const { return std::filesystem::exists(pathOf("baked/" + file)); }
    void writeSource(const std::string& file, const std::string& text) const { m_folder.write("assets/" + file, text); }

    static std::string svg(const std::string& attributes, const std::string& content)
    {
        return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' " + attributes + ">\n" + content +
               "</svg>";
    }

    /// Whether it succeeded; what it printed is in `report`.
    bool runBaker(const std::string& arguments)
    {
        // Changing the folder first lets the arguments name files relative to it. Both output
        // streams go to the report, which each run overwrites.
        const std::string command = "cd '" + m_folder.path() + "' && '" BAKE_PROGRAM "' " + arguments + " >report 2>&1";
        const bool succeeded = std::system(command.c_str()) == 0;
        report = engine::files::read(pathOf("report")).value_or("");
        return succeeded;
    }

    bool bake(const std::string& only = "") { return runBaker("--assets assets --output baked --cache cache " + only); }

    void bakeFixture()
    {
        // The constructor has already made `assets`, so the fixture's contents land directly in
        // it.
        std::filesystem::copy(BAKE_FIXTURE, pathOf("assets"), std::filesystem::copy_options::recursive);
        ASSERT_TRUE(bake()) << report;
    }

    std::string report;

private:
    TemporaryFolder m_folder;
};
