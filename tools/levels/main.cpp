// pipework-levels: level tools (validate, render, play, solve, generate …).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"

namespace Tools {
// The list is built on the first call, so code that runs during static initialisation can add to
// it whatever order the source files are initialised in.
std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}
}  // namespace Tools

namespace {
void PrintUsage(std::FILE* out) {
    // Sorts a copy: the listing is alphabetical while the shared list keeps its order.
    auto commands = Tools::Commands();
    std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::fprintf(out, "usage: pipework-levels COMMAND [ARGS...]\n\ncommands:\n");
    for (const auto& c : commands) std::fprintf(out, "  %-60s %s\n", c.usage.c_str(), c.summary.c_str());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        PrintUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    const std::string name = argv[1];
    for (const auto& c : Tools::Commands()) {
        // argv + 2 skips the program and command names; with argc 2 the range is empty and the
        // command gets no arguments.
        if (c.name == name) return c.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "pipework-levels: unknown command '%s'\n\n", name.c_str());
    PrintUsage(stderr);
    return 2;
}
