/*
 * Turns a storage dictionary into JSON text and back, leaving the shape of an entry to
 * DataDictTree both ways. Encode writes the outer object by hand and dumps one entry at a time,
 * while Decode parses the whole text before handing over the tree.
 */
#include "data_manager/json_data_codec.h"

#include "data_manager/data_dict_tree.h"

namespace Packs {

std::string JsonDataCodec::Encode(const DataDict& dict) {
    using nlohmann::json;
    std::string out = std::string("{\"format\":\"") + DataDictTree::kFormat +
                      "\",\"version\":" + std::to_string(DataDictTree::kVersion) + ",\"entries\":[";
    bool first = true;
    for (const auto& [key, value] : dict.Entries()) {
        out += first ? "\n" : ",\n";
        first = false;
        // The default handler would throw on invalid UTF-8 instead of replacing it.
        out += DataDictTree::EntryToTree(key, value).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    out += "\n]}\n";
    return out;
}

bool JsonDataCodec::Decode(std::string_view text, DataDict& out, std::string& error) {
    // Reset first, so a failed parse leaves no old entries behind.
    out = DataDict();
    if (text.empty()) {
        error = "the file is empty";
        return false;
    }
    nlohmann::json tree;
    if (!DataDictTree::ParseText(text, tree, error)) {
        error = "not valid JSON: " + error;
        return false;
    }
    return DataDictTree::FromTree(tree, out, error);
}

}  // namespace Packs
