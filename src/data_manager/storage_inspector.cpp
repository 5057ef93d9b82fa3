/*
 * Picks a codec from a file's bytes, decodes the content into a Result, and formats that Result as
 * JSON text. Inspect does the reading and decoding; ToReadableJson works on the finished Result
 * and uses the path only as a label. The two flags in Result tell a file that could not be read
 * from one that was read but did not decode.
 */
#include "data_manager/storage_inspector.h"

#include <nlohmann/json.hpp>

#include "data_manager/binary_data_codec.h"
#include "data_manager/data_dict_tree.h"
#include "data_manager/json_data_codec.h"
#include "data_manager/storage_file.h"

namespace Packs {

StorageInspector::Result StorageInspector::Inspect(const std::string& path) {
    Result r;
    std::string bytes;
    switch (StorageFile::ReadAll(path, bytes, r.error)) {
        case StorageFile::ReadStatus::Missing:
            r.error = "no such file: " + path;
            return r;
        case StorageFile::ReadStatus::Failed:
            return r;
        case StorageFile::ReadStatus::Ok:
            break;
    }
    r.readable = true;
    r.bytes = bytes.size();
    // JSON is the fallback: whatever the binary check turns down is labelled "json", even when the
    // decode then fails.
    if (BinaryDataCodec::LooksLike(bytes)) {
        r.backEnd = "binary";
        r.valid = BinaryDataCodec::Decode(bytes, r.dict, r.error);
    } else {
        r.backEnd = "json";
        r.valid = JsonDataCodec::Decode(bytes, r.dict, r.error);
    }
    return r;
}

std::string StorageInspector::ToReadableJson(const std::string& path, const Result& result) {
    using nlohmann::json;
    using nlohmann::ordered_json;
    ordered_json head;
    head["file"] = path;
    head["backEnd"] = result.backEnd;
    head["bytes"] = result.bytes;
    head["entryCount"] = result.dict.Size();
    // The replace handler writes U+FFFD for invalid UTF-8, where the default handler would throw;
    // damaged text can therefore still be shown.
    std::string text = head.dump(-1, ' ', false, json::error_handler_t::replace);
    text.pop_back();  // reopen the object for the entries
    text += ",\"entries\":[";
    bool first = true;
    for (const auto& [key, value] : result.dict.Entries()) {
        json entry = DataDictTree::EntryToTree(key, value);
        ordered_json line;
        line["key"] = key;
        line["kind"] = KindName(KindOf(value));
        line["value"] = entry[2];
        text += first ? "\n  " : ",\n  ";
        first = false;
        text += line.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    // Closes the array and then the header object whose brace was popped above; with no entries
    // the result is still valid JSON.
    text += "\n]}\n";
    return text;
}

}  // namespace Packs
