#pragma once
// Running the `veskelin` program from a test, as a player's or a tool's command
// would, and reading what it wrote.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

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

struct BoundedResult {
    int exitCode = -1;       // -1 when it did not exit by itself
    int signal = 0;          // the signal that ended it, 0 for none
    bool timedOut = false;   // killed at the time limit
    double seconds = 0;      // wall time
    long peakKilobytes = 0;  // peak resident memory
    std::string output;      // stdout and stderr together
};

// Runs the program without a shell (arguments as given) and kills it if it
// has not ended within `limitSeconds`.
inline BoundedResult runProgramWithin(std::vector<std::string> arguments, double limitSeconds,
                                      const std::vector<std::string>& environment = {})
{
    using Clock = std::chrono::steady_clock;
    BoundedResult result;
    arguments.insert(arguments.begin(), VESKELIN_BINARY);
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    pid_t child = 0;
    const auto start = Clock::now();
    const int spawned = posix_spawn(&child, VESKELIN_BINARY, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return result;
    }
    const auto deadline = start + std::chrono::duration<double>(limitSeconds);
    std::array<char, 4096> buffer{};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            result.timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        pollfd waiting{out[0], POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = read(out[0], buffer.data(), buffer.size());
        if (n <= 0) break;
        result.output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.peakKilobytes = usage.ru_maxrss;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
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
