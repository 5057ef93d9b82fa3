#include "level_data/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Packs {

TextFileResult ReadTextFile(const std::string& path) {
    TextFileResult result;
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        result.error = errno ? std::strerror(errno) : "cannot open the file";
        return result;
    }
    char buffer[1 << 16];
    for (;;) {
        std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        result.text.append(buffer, got);
        if (got < sizeof buffer) break;
    }
    if (std::ferror(file.get())) {
        result.error = errno ? std::strerror(errno) : "cannot read the file";
        result.text.clear();
        return result;
    }
    if (result.text.compare(0, 3, "\xEF\xBB\xBF") == 0) result.text.erase(0, 3);
    result.ok = true;
    return result;
}

std::string TrimWhiteSpace(std::string text) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    std::size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1])) --end;
    std::size_t begin = 0;
    while (begin < end && isSpace(text[begin])) ++begin;
    return text.substr(begin, end - begin);
}

}  // namespace Packs
