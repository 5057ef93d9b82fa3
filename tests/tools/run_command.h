#pragma once
// RunCommand: runs a shell command of a tool test and collects what it prints to stdout, with its
// exit code (-1 when it did not exit normally). Commands are fixed strings of the tests: no outside
// input reaches the shell.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace ToolTests {

struct ToolRun {
    int exitCode = -1;
    std::string output;
};

inline ToolRun RunCommand(const std::string& command) {
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace ToolTests
