/*
 * Gives content tests a running world plus a scene loader whose content folder is a temporary
 * directory named after the current test. A test passes scene text to load, which writes it to a
 * file under that folder and then loads the file into the world. The constructor registers the
 * classes that scenes may name, and the destructor deletes the folder again.
 */
#pragma once
// A world, a loader over a temporary content folder, and the classes that
// content tests put into scene files.

#include "support/TempDir.hpp"
#include "support/TestWorld.hpp"

#include "platform/content/SceneLoader.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// A behaviour with one field of each kind a scene file sets.
class Gauge : public platform::Behaviour {
public:
    static const platform::ClassInfo& info()
    {
        // Built on the first call and shared from then on. The quoted names are the ones by which
        // a scene file addresses the fields.
        static const platform::ClassInfo info = platform::ClassBuilder<Gauge>("Gauge")
                                                    .field("speed", &Gauge::speed)
                                                    .field("label", &Gauge::label)
                                                    .field("offset", &Gauge::offset)
                                                    .field("armed", &Gauge::armed)
                                                    .field("partner", &Gauge::partner)
                                                    .build();
        return info;
    }
    const platform::ClassInfo& classInfo() const override { return info(); }

    float speed = 1.5f;
    std::string label;
    platform::Vec3 offset;
    bool armed = false;
    platform::Ref<Probe> partner;
};

class ContentTest : public WorldTest {
protected:
    // Must stay declared before loader: members are initialised in order, and makeRoot assigns
    // this path while loader is being built.
    std::filesystem::path root;
    platform::ClassRegistry classes;
    platform::SceneLoader loader{classes, makeRoot()};

    ContentTest()
    {
        classes.add(Probe::info());
        classes.add(Gauge::info());
        // The log is shared by the whole process, so the destructor has to switch echoing on again
        // for later tests.
        platform::log().setEcho(false);
    }
    ~ContentTest() override
    {
        platform::log().setEcho(true);
        std::filesystem::remove_all(root);
    }

    // Writes a file under the content root and returns its path.
    std::filesystem::path write(const std::string& relative, const std::string& text)
    {
        std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the path is handed on.
        std::ofstream(file) << text;
        return file;
    }

    void load(const std::string& relative, const std::string& text) { loader.loadSceneFile(world, write(relative, text)); }

private:
    std::filesystem::path makeRoot()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "veskelin-content-" + std::string(test->test_suite_name()) + "-" + test->name();
        // Names of parameterised tests contain slashes, which would otherwise turn into nested
        // folders.
        std::replace(name.begin(), name.end(), '/', '_');
        root = testing_support::tempDir(name);
        // Clears whatever an interrupted run may have left under the same name.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        return root;
    }
};

} // namespace testing_support
