#pragma once
// Sub-commands of pipework-levels. Each command lives in its own source file and registers itself:
//
//   static const Tools::CommandRegistrar reg{"render", "render INDEX_TEXT LEVEL_TEXT LEVEL_ID",
//                                             "print a level as text", &RunRender};
//
// A command returns the process exit code.

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace Tools {

struct Command {
    std::string name;
    std::string usage;
    std::string summary;
    std::function<int(const std::vector<std::string>& args)> run;
};

std::vector<Command>& Commands();

// A whole number from `least` to `most` that is the whole text: false for anything else (no
// number, trailing characters, out of range, or beyond what a long long holds).
inline bool ParseWholeNumber(const std::string& text, long long least, long long most, long long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || v < least || v > most) return false;
    value = v;
    return true;
}

struct CommandRegistrar {
    CommandRegistrar(std::string name, std::string usage, std::string summary,
                     std::function<int(const std::vector<std::string>&)> run) {
        Commands().push_back({std::move(name), std::move(usage), std::move(summary), std::move(run)});
    }
};

}  // namespace Tools
