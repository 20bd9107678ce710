// `cmake --install` into a temporary DESTDIR, as a packager or a player with
// `--prefix ~/.local` would: the tree's files, the desktop entry and metainfo
// as the desktop's own validators see them, and the installed program finding
// its assets beside itself from any working folder.

#include "support/Program.hpp"
#include "support/TempDir.hpp"
#include "platform/render/ImageFile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::readText;

using Shell = testing_support::ProgramResult;
using testing_support::runCommand;

// Makes one real install for the whole suite and lets the tests inspect the resulting tree, so
// they must leave everything below prefix as they found it. The build folder, the application id
// and the version come in as compile-time macros, and the build must be finished before the suite
// runs. File trees are compared as sets of paths relative to their roots, which makes trees in
// different places comparable but leaves out empty folders and file contents.
std::set<std::string> filesUnder(const fs::path& root)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).string());
    }
    return files;
}

class InstallTest : public ::testing::Test {
protected:
    static inline const fs::path dest = testing_support::tempDir("veskelin-install");
    // Built from dest, so it has to stay declared after it: these statics are initialised in the
    // order written.
    static inline const fs::path prefix = dest / "usr";
    static inline Shell install;

    // DESTDIR is put in front of the install prefix, so /usr lands in dest/usr, which is what
    // prefix names. The outcome is only stored here; SetUp judges it.
    static void SetUpTestSuite()
    {
        fs::remove_all(dest);
        // One install at a time: each writes the build folder's install manifest.
        install = runCommand("DESTDIR=" + dest.string() + " flock '" VESKELIN_BUILD_DIR "/install.lock' '" VESKELIN_CMAKE
                             "' --install '" VESKELIN_BUILD_DIR "' --prefix /usr");
    }
    static void TearDownTestSuite() { fs::remove_all(dest); }

    // A fatal failure in SetUp makes GoogleTest skip the test's body, so after a failed install
    // each test shows the install's output instead of missing files.
    void SetUp() override { ASSERT_EQ(install.exitCode, 0) << install.output; }
};

} // namespace

TEST_F(InstallTest, TheTreeHoldsTheProgramItsAssetsTheEntryTheIconsAndTheMetainfo)
{
    const std::string id = VESKELIN_APP_ID;
    EXPECT_NE(fs::status(prefix / "bin/veskelin").permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(filesUnder(prefix / "share/veskelin"), filesUnder(VESKELIN_SOURCE_ASSETS)) << "every asset, nothing else";
    std::set<std::string> expected = {"bin/veskelin", "share/applications/" + id + ".desktop", "share/metainfo/" + id + ".metainfo.xml"};
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = "share/icons/hicolor/" + folder + "/apps/" + id + ".png";
        expected.insert(icon.string());
        const platform::Image image = platform::loadPng(prefix / icon);
        EXPECT_EQ(image.width(), size) << icon;
        EXPECT_EQ(image.height(), size) << icon;
        // Samples the middle column at 14/16 of the height: pixel (8, 14) in the 16-pixel icon and
        // (128, 224) in the 256-pixel one.
        EXPECT_EQ(image.pixel(size / 2, size * 14 / 16).a, 255) << "the icon's floor is opaque";
        EXPECT_EQ(image.pixel(0, 0).a, 0) << "its corners are rounded off";
    }
    std::set<std::string> installed = filesUnder(prefix);
    // The assets were already compared with their source, so they are dropped here. What remains
    // must match exactly, so a newly installed file has to be added to expected.
    std::erase_if(installed, [](const std::string& file) { return file.starts_with("share/veskelin/"); });
    EXPECT_EQ(installed, expected);
}

TEST_F(InstallTest, TheDesktopEntryAndTheMetainfoPassTheirValidators)
{
    const std::string id = VESKELIN_APP_ID;
    const fs::path entry = prefix / ("share/applications/" + id + ".desktop");
    const Shell desktop = runCommand("desktop-file-validate '" + entry.string() + "'");
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
    EXPECT_EQ(desktop.output, "") << "no warnings either";
    const std::string text = readText(entry);
    // The closing newline pins the end of each value: "Exec=veskelin %U" would not match.
    for (const std::string& line : std::vector<std::string>{"Exec=veskelin\n", "Icon=" + id + "\n", "Categories=Game;ArcadeGame;\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }

    const fs::path metainfo = prefix / ("share/metainfo/" + id + ".metainfo.xml");
    // With --no-net the validator fetches no addresses, so it says nothing about whether the
    // screenshots exist; the loop at the end looks at the local pictures instead.
    const Shell appstream = runCommand("appstreamcli validate --no-net '" + metainfo.string() + "'");
    EXPECT_EQ(appstream.exitCode, 0) << appstream.output;
    const std::string xml = readText(metainfo);
    for (const std::string& part : std::vector<std::string>{"<id>" + id + "</id>", "<launchable type=\"desktop-id\">" + id + ".desktop</launchable>",
                                   "<description>", "<screenshot type=\"default\">", "<content_rating type=\"oars-1.1\">",
                                   "<release version=\"" VESKELIN_VERSION "\""}) {
        EXPECT_NE(xml.find(part), std::string::npos) << part;
    }
    // The pictures the metainfo names were taken by the headless runner at build time.
    for (const char* shot : {"title.png", "run.png"}) {
        const platform::Image image = platform::loadPng(fs::path(VESKELIN_BUILD_DIR) / "screenshots" / shot);
        EXPECT_EQ(image.width(), 1280) << shot;
        EXPECT_EQ(image.height(), 720) << shot;
    }
}

TEST_F(InstallTest, TheInstalledProgramFindsItsAssetsFromAnotherWorkingFolder)
{
    // Lies under dest, so the suite's teardown removes it, but outside prefix, so it can't disturb
    // the comparison of the installed tree.
    const fs::path work = dest / "elsewhere";
    fs::create_directories(work);
    std::ofstream(work / "look.txt") << "0.04 click Canvas/story_full/stfBg\n0.5 dump " << (work / "dump.json").string() << "\n";
    // The asset variable is removed from the environment so that it can't point the program
    // elsewhere and hide a failed search. The SDL drivers named here need neither a display nor a
    // sound device. The script's name is relative and resolves because of the cd.
    const Shell run = runCommand("cd '" + work.string() + "' && env -u VESKELIN_ASSETS SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                            (prefix / "bin/veskelin").string() + "' --headless --data-dir '" + (work / "data").string() +
                            "' --script look.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
    const auto dump = nlohmann::json::parse(readText(work / "dump.json"));
    EXPECT_EQ(dump["scene"], "veskelin");
    const std::string log = readText(work / "data/veskelin.log");
    // rfind with position 0 tests for a prefix, so this must be the very start of the log.
    EXPECT_EQ(log.rfind("veskelin " VESKELIN_VERSION ": assets " + (prefix / "share/veskelin").string() + ", data ", 0), 0u) << log;

    const Shell help = runCommand("cd / && env -u VESKELIN_ASSETS '" + (prefix / "bin/veskelin").string() + "' --help");
    EXPECT_NE(help.output.find("Assets: " + (prefix / "share/veskelin").string() + "\n"), std::string::npos) << help.output;
}
