#pragma once
// DataDictTree: the one layout that both storage back-ends write, as a JSON tree:
//
//   {"format": "pipework-data", "version": 1,
//    "entries": [[key, kind, value], ...]}          entries in dictionary order
//
// kind is the value's KindName; the value is
//   bool, int, string              the JSON value
//   float, double                  a number, or "NaN" / "Infinity" / "-Infinity"
//   color, date, position, vector2 an object with the record's fields by name
//   map<K,V>                       an array of [key, value] pairs, in map order
//   set<string>, list<int>         an array
//   list<SessionData>              an array of {"time": "YYYY-MM-DDTHH:MM:SS", "length": seconds}
//
// The binary back-end writes this tree as CBOR, the JSON back-end as text. Reading is strict: a
// value that does not fit its kind, a duplicate key, or an unknown kind makes the whole file
// unreadable, so a damaged file is never half loaded.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data_manager/data_dict.h"

namespace Packs {

class DataDictTree {
  public:
    static constexpr const char* kFormat = "pipework-data";
    static constexpr int kVersion = 1;
    // Deeper input is refused before it is parsed (the layout needs six levels).
    static constexpr int kMaxDepth = 16;

    static nlohmann::json ToTree(const DataDict& dict);
    static nlohmann::json EntryToTree(const std::string& key, const DataValue& value);
    static bool FromTree(const nlohmann::json& tree, DataDict& out, std::string& error);

    // Parses JSON text or CBOR bytes into a tree, refusing input nested deeper than kMaxDepth.
    static bool ParseText(std::string_view text, nlohmann::json& tree, std::string& error);
    static bool ParseCbor(std::string_view bytes, nlohmann::json& tree, std::string& error);

  private:
    static bool FillFromTree(const nlohmann::json& tree, DataDict& out, std::string& error);
};

}  // namespace Packs
