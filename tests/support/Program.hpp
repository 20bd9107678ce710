#pragma once
// Running the `veskelin` program from a test, as a player's or a tool's command
// would, and reading what it wrote.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

struct ProgramResult {
    int exitCode = 0;
    std::string output; // stdout and stderr together
};

// A shell command line, its stderr merged into its stdout.
inline ProgramResult runCommand(const std::string& commandLine)
{
    const std::string command = commandLine + " 2>&1";
    ProgramResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start " + command};
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline ProgramResult runProgram(const std::string& arguments)
{
    return runCommand(std::string(VESKELIN_BINARY) + " " + arguments);
}

inline std::string readText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// tests/scenarios/<name>.txt with every OUT replaced by `out`, written into
// `out`; returns the written script's path.
inline std::filesystem::path writeScenario(const std::string& name, const std::filesystem::path& out)
{
    std::string script = readText(std::filesystem::path(VESKELIN_TEST_DATA) / ("../scenarios/" + name + ".txt"));
    for (std::size_t at = script.find("OUT"); at != std::string::npos; at = script.find("OUT", at)) {
        script.replace(at, 3, out.string());
        at += out.string().size();
    }
    const std::filesystem::path file = out / "script.txt";
    std::ofstream(file) << script;
    return file;
}

} // namespace testing_support
