#pragma once
// StorageInspector: reads any storage or preferences file of either back-end for the data tool:
// tells the back-end from the content, decodes it, and renders it as readable JSON.

#include <string>

#include "data_manager/data_dict.h"

namespace Packs {

class StorageInspector {
  public:
    struct Result {
        bool readable = false;  // the file could be read from disk
        bool valid = false;     // and decoded
        std::string backEnd;    // "binary" or "json" (a guess from the first bytes)
        std::string error;
        std::size_t bytes = 0;
        DataDict dict;
    };

    static Result Inspect(const std::string& path);
    // One line per entry: {"key": ..., "kind": ..., "value": ...}, inside a small header object.
    static std::string ToReadableJson(const std::string& path, const Result& result);
};

}  // namespace Packs
