// libFuzzer target: the leaderboard's reading of top-scores replies and of its own cache. Whatever
// reads must write back a cache text that reads to the same answer.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "leaderboard/score_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& answer :
         {GameComponents::TopScoreData::ParseReply(text), GameComponents::TopScoreData::Parse(text)}) {
        if (!answer) continue;
        const auto back = GameComponents::TopScoreData::Parse(answer->ToJson());
        if (!back || !(*back == *answer)) std::abort();
    }
    return 0;
}
