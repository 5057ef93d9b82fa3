#pragma once
// JsonDataCodec: the JSON storage file, UTF-8 text of the dictionary's tree (DataDictTree) with
// one entry per line:
//
//   {"format":"pipework-data","version":1,"entries":[
//   ["HintCount","int",3],
//   ["ScoreDictionary","map<string,int>",[["1",2],["2",1]]]
//   ]}
//
// Text that is not valid UTF-8 inside a stored string is written as U+FFFD.

#include <string>
#include <string_view>

#include "data_manager/data_dict.h"

namespace Packs {

class JsonDataCodec {
  public:
    static std::string Encode(const DataDict& dict);
    static bool Decode(std::string_view text, DataDict& out, std::string& error);
};

}  // namespace Packs
