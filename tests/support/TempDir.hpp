#pragma once
// A temporary folder of this test process: two test runs on one machine (a
// developer's and CI's, or two suites side by side) never share one.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

inline std::filesystem::path tempDir(const std::string& stem)
{
    return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()));
}

} // namespace testing_support
