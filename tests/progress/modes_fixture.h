#pragma once
// Shared pieces for the play-mode tests: the results store over an in-memory storage, packs built
// from small index and level texts shaped like the shipped daily, weekly and time-trial packs
// (ids "<pack>-<board>-<n>", boards of one size each), and a frame loop for level loads.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/main_thread_dispatcher.h"
#include "data_manager/memory_data_storage.h"
#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_string_object.h"
#include "level_data/level_data_object.h"
#include "level_data/text_asset.h"
#include "pack_test_support.h"
#include "progress/level_score_store.h"
#include "progress/post_score_rank_store.h"

namespace ModesTests {

struct Results {
    Results() = default;
    Results(const Results&) = delete;

    void Win(const std::string& id, GameComponents::PassedEnum result = GameComponents::PassedEnum::Passed) {
        GameComponents::LevelData level;
        level.id = id;
        level.col = level.row = 5;
        scores.SetLevelScore(level, result);
    }

    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject total{&storage, "PostScoreRank", 0};
    Packs::SavedDataStringObject awards{&storage, "StepEarnPostScore", ""};
    GameComponents::PostScoreRankStore rank{{total, awards}};
    GameComponents::LevelScoreStore scores{storage, rank};
};

// One board of a pack: its page id, level size and number of levels.
struct BoardLayout {
    int idPage = 0;
    int size = 5;
    int count = 3;
    int cellType = 0;
};

inline std::string LevelId(const std::string& pack, int idPage, int n) {
    return pack + "-" + std::to_string(idPage) + "-" + std::to_string(n);
}

// Index text "id|page|type,..." and level text of a pack, boards in the given order.
inline std::string IndexText(const std::string& pack, const std::vector<BoardLayout>& boards) {
    std::string text;
    for (const auto& b : boards)
        for (int n = 0; n < b.count; ++n)
            text += (text.empty() ? "" : ",") + LevelId(pack, b.idPage, n) + "|" + std::to_string(b.idPage) +
                    "|" + std::to_string(b.cellType);
    return text;
}
inline std::string LevelText(const std::string& pack, const std::vector<BoardLayout>& boards) {
    std::string text = "[";
    for (const auto& b : boards)
        for (int n = 0; n < b.count; ++n) {
            if (text.size() > 1) text += ",";
            text += R"({"id":")" + LevelId(pack, b.idPage, n) + R"(","row":)" + std::to_string(b.size) +
                    R"(,"col":)" + std::to_string(b.size) + R"(,"idP":)" + std::to_string(b.idPage) + "}";
        }
    return text + "]";
}

// Packs whose level texts the test hands over by hand (Load) or on demand (Serve).
class PackSet {
  public:
    GameComponents::LevelDataObject& Add(int id, const std::string& name, std::vector<BoardLayout> boards) {
        auto pack = std::make_unique<GameComponents::LevelDataObject>(
            id, GameComponents::TextAsset::FromText(name, IndexText(name, boards)), name + ".json",
            dispatcher, loader);
        texts.push_back({name + ".json", LevelText(name, boards)});
        packs.push_back(std::move(pack));
        return *packs.back();
    }
    std::vector<GameComponents::LevelDataObject*> All() const {
        std::vector<GameComponents::LevelDataObject*> out;
        for (const auto& p : packs) out.push_back(p.get());
        return out;
    }
    // Answers every open level-text load and runs frames until the packs have parsed them.
    void ServeAll() {
        for (;;) {
            while (loader.completed < loader.requests.size()) {
                const std::string& path = loader.requests[loader.completed].path;
                std::string text = "[]";
                for (const auto& [p, t] : texts)
                    if (p == path) text = t;
                loader.Complete(text.c_str());
            }
            // Hand-backs may start further loads; those are answered in the next round.
            ASSERT_TRUE(TestPacks::DrainUntil(dispatcher, [&] {
                if (OpenLoads() > 0) return true;
                for (const auto& p : packs)
                    if (p->isCalculatingDataLevels()) return false;
                return true;
            }));
            if (OpenLoads() == 0) return;
        }
    }
    std::size_t OpenLoads() const { return loader.requests.size() - loader.completed; }

    Packs::MainThreadDispatcher dispatcher;
    TestPacks::ManualTextLoader loader;
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::unique_ptr<GameComponents::LevelDataObject>> packs;
};

}  // namespace ModesTests
