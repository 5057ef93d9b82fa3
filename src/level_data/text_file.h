#pragma once
// Reading whole text files (pack texts, scene data). A leading UTF-8 byte order mark is dropped.

#include <string>

namespace Packs {

struct TextFileResult {
    bool ok = false;
    std::string text;   // the file's text when ok
    std::string error;  // why it could not be read otherwise
};

TextFileResult ReadTextFile(const std::string& path);

// The text without leading and trailing ASCII white space.
std::string TrimWhiteSpace(std::string text);

}  // namespace Packs
