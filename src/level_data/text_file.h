#pragma once
// Reading whole text files (pack texts, scene data). A leading UTF-8 byte order mark is dropped.
// Only regular files are read, so a FIFO or a device given as a path is refused instead of blocking
// or filling the memory.

#include <cstddef>
#include <string>

namespace GameComponents {

struct TextFileResult {
    bool ok = false;
    std::string text;   // the file's text when ok
    std::string error;  // why it could not be read otherwise
};

// The largest text file read: far above the largest pack text shipped (under 2 MB).
inline constexpr std::size_t kMaxTextFileBytes = 64u << 20;

TextFileResult ReadTextFile(const std::string& path);

// The text without leading and trailing ASCII white space.
std::string TrimWhiteSpace(std::string text);

}  // namespace GameComponents
