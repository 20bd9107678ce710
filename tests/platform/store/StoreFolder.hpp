/*
 * Base fixture for the store tests, with helpers to read and write files and to search the folder
 * and the log. SetUp() empties both the folder and the shared log, so what the searches find comes
 * from the running test.
 */
#pragma once
// A fresh folder per test, removed afterwards, and a quiet log whose lines the test can read.

#include "platform/core/Log.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class StoreFolder : public testing::Test {
protected:
    void SetUp() override
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Other characters could be unfit for a path. The cast is needed because isalnum() is
        // undefined for negative char values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        folder_ = testing_support::tempDir("veskelin-store-" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        platform::log().setEcho(false);
        platform::log().clear();
    }

    void TearDown() override
    {
        std::error_code ignored;
        // A test that stopped early may have left the folder read-only, which would block the
        // removal. Errors go into a code that is not looked at, so cleaning up does not throw.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
        platform::log().setEcho(true);
    }

    static std::string readText(const std::filesystem::path& path)
    {
        // Binary mode keeps each byte as it is, which the comparisons of damaged files rely on.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void writeText(const std::filesystem::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    // Files in the folder whose name contains `part`.
    std::vector<std::filesystem::path> filesNamed(const std::string& part) const
    {
        std::vector<std::filesystem::path> found;
        // Looks at the top level only and in no fixed order, so callers that compare several files
        // must sort.
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
        }
        return found;
    }

    // The log lines that mention every one of `parts`.
    std::vector<std::string> logLinesWith(const std::vector<std::string>& parts) const
    {
        std::vector<std::string> found;
        for (const std::string& line : platform::log().lines()) {
            bool all = true;
            for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
            if (all) found.push_back(line);
        }
        return found;
    }

    std::filesystem::path folder_;
};
