// The engine's boundary: game code (everything under src/ but src/platform)
// reaches SDL, Box2D and Bullet only through the engine, and never includes an
// engine-internal header (one that says "Engine-internal" at its top) or an
// app-layer header (src/platform/app; only the program's main may).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the source tree as text and reports each include that crosses the engine's boundary.
// internalHeaders collects the marked headers under src/platform, and boundaryFaults holds the
// include lines of one text against the library pattern, that set and the app-layer prefix. The
// tree test feeds it the game's .cpp and .hpp files; the other test feeds it made-up lines, so a
// pattern that stops matching fails there instead of letting the tree pass unnoticed. Header paths
// are relative to src with forward slashes, the form the includes are compared in.
const fs::path sourceRoot = fs::path(VESKELIN_SOURCE_ASSETS).parent_path() / "src";

// A file that can't be opened gives an empty string, not an error.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The engine headers that game code must not include.
std::set<std::string> internalHeaders()
{
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / "platform")) {
        if (entry.path().extension() != ".hpp") continue;
        // Only the first 400 characters count, so the marker must stand near the top; a mention
        // further down doesn't make a header internal.
        const std::string head = readAll(entry.path()).substr(0, 400);
        if (head.find("Engine-internal") != std::string::npos) {
            out.insert(fs::relative(entry.path(), sourceRoot).generic_string());
        }
    }
    return out;
}

// What a file of game code may not include, one line per offending include.
std::vector<std::string> boundaryFaults(const std::string& file, const std::string& text,
                                        const std::set<std::string>& internal, bool mayUseAppLayer)
{
    // Spaces may stand around the #, but nothing else before it, so an include behind // is no
    // match. The group captures the path without its quotes or brackets.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    // Anchored at the start of the path: SDL.h and SDL_mixer.h match through SDL[_.],
    // btBulletDynamicsCommon.h through btBullet.
    static const std::regex library(R"(^(SDL2?/|SDL[_.]|box2d/|btBullet|Bullet(Collision|Dynamics|SoftBody)/|LinearMath/|bullet/))");
    std::vector<std::string> out;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string header = m[1];
        const std::string where = file + ":" + std::to_string(number) + " includes " + header;
        // The three tests are independent, so one include can yield several lines, such as an
        // app-layer header that is also marked internal.
        if (std::regex_search(header, library)) out.push_back(where + " (only src/platform uses SDL, Box2D and Bullet)");
        if (internal.contains(header)) out.push_back(where + " (an engine-internal header)");
        if (!mayUseAppLayer && header.starts_with("platform/app/")) out.push_back(where + " (the app layer)");
    }
    return out;
}

} // namespace

TEST(IncludeBoundaryTest, TheCheckCatchesEveryKindOfForbiddenInclude)
{
    const std::set<std::string> internal{"platform/physics2d/ContactTracker2D.hpp"};
    struct Case {
        const char* line;
        bool fault;
    };
    const std::vector<Case> cases = {
        {"#include <SDL.h>", true},
        {"#include <SDL2/SDL_mixer.h>", true},
        {"#include <box2d/box2d.h>", true},
        {"#include <btBulletDynamicsCommon.h>", true},
        {"#include <BulletCollision/CollisionShapes/btBoxShape.h>", true},
        {"#include <LinearMath/btVector3.h>", true},
        {"#  include \"platform/physics2d/ContactTracker2D.hpp\"", true},
        {"#include \"platform/app/App.hpp\"", true},
        {"#include \"platform/physics2d/Physics2D.hpp\"", false},
        {"#include <vector>", false},
        {"// #include <SDL.h> in a comment after code", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(boundaryFaults("f.cpp", c.line, internal, false).empty(), !c.fault);
    }
    // The last argument lifts the app-layer rule alone; the library and internal-header rules
    // still bind main.cpp.
    EXPECT_TRUE(boundaryFaults("main.cpp", "#include \"platform/app/App.hpp\"", internal, true).empty());
}

TEST(IncludeBoundaryTest, GameCodeReachesLibrariesAndEngineInternalsOnlyThroughTheEngine)
{
    // Stops with the path in the message when the tree isn't there; the directory iterators
    // further on would throw.
    ASSERT_TRUE(fs::is_directory(sourceRoot / "platform")) << sourceRoot;
    const std::set<std::string> internal = internalHeaders();
    // Behaviours change the scene's look through SceneLook.hpp, never the render subsystem itself.
    EXPECT_TRUE(internal.contains("platform/render/RenderSystem.hpp"));
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const fs::path& path = entry.path();
        const std::string relative = fs::relative(path, sourceRoot).generic_string();
        // The slash keeps the skip to the platform folder itself, not to names that merely begin
        // with the word.
        if (relative.starts_with("platform/") || (path.extension() != ".cpp" && path.extension() != ".hpp")) continue;
        ++files;
        // The path is compared whole, so a main.cpp in a subfolder gets no exemption.
        for (const std::string& fault : boundaryFaults(relative, readAll(path), internal, relative == "main.cpp")) {
            ADD_FAILURE() << fault;
        }
    }
    // A walk that met no game file would report no faults either, so the count proves that
    // something was checked.
    EXPECT_GT(files, 0);
}
