/*
 * Loads a size-limited text file and trims ASCII white space from texts.
 */
#include "level_data/text_file.h"

#include "core/bounded_file.h"

namespace GameComponents {

TextFileResult ReadTextFile(const std::string& path) {
    TextFileResult result;
    if (!Packs::ReadBoundedFile(path, kMaxTextFileBytes, result.text, result.error)) return result;
    // On a text shorter than three bytes, compare sees just what is there and reports a
    // difference, so nothing is erased.
    if (result.text.compare(0, 3, "\xEF\xBB\xBF") == 0) result.text.erase(0, 3);
    result.ok = true;
    return result;
}

std::string TrimWhiteSpace(std::string text) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    // The end moves first; for all-blank text it reaches 0 and the result is empty.
    std::size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1])) --end;
    std::size_t begin = 0;
    while (begin < end && isSpace(text[begin])) ++begin;
    return text.substr(begin, end - begin);
}

}  // namespace GameComponents
