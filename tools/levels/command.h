#pragma once
// Sub-commands of pipework-levels. Each command lives in its own source file and registers itself:
//
//   static const Tools::CommandRegistrar reg{"render", "render INDEX_TEXT LEVEL_TEXT LEVEL_ID",
//                                             "print a level as text", &RunRender};
//
// A command returns the process exit code.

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

struct CommandRegistrar {
    CommandRegistrar(std::string name, std::string usage, std::string summary,
                     std::function<int(const std::vector<std::string>&)> run) {
        Commands().push_back({std::move(name), std::move(usage), std::move(summary), std::move(run)});
    }
};

}  // namespace Tools
