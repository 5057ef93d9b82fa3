// Load and save of a full player's storage through each back-end: 5,000 level results, 500 board
// flags, the daily and weekly streak maps, 100 sessions and a few dozen settings.
//   Codec/*    encoding and decoding in memory only
//   Storage/*  the real file path: read + decode, encode + atomic write (with fsync)
//   Snapshot/* what a frame pays when the saver writes soon after a change: the copy of the
//              dictionary taken on the main thread (the encode and the write run on the save
//              thread); beside it, the encode alone, which the main thread no longer pays
// The file sizes are printed as counters (bytes).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/log.h"
#include "data_manager/binary_data_codec.h"
#include "data_manager/binary_data_storage.h"
#include "data_manager/json_data_codec.h"
#include "data_manager/json_data_storage.h"

using namespace Packs;

namespace {

// Builds the same dictionary on each call, with no random or clock input, so the codecs and
// storages are measured on equal data.
DataDict PlayerDict() {
    DataDict d;
    auto scores = std::make_shared<StringIntMap>();
    // Keys run from 100000 to 134993 in steps of 7, so none collide. The comparison adds 1 when i
    // divides by 3: i = 3 gives "100021" the value 2, i = 4 gives "100028" the value 1.
    for (int i = 0; i < 5000; ++i) (*scores)[std::to_string(100000 + i * 7)] = 1 + (i % 3 == 0);
    d.SetData("ScoreDictionary", scores);
    auto boards = std::make_shared<StringBoolMap>();
    // Joining the quotient and the remainder gives 500 distinct keys: i = 7 becomes "07" and i =
    // 123 becomes "123".
    for (int i = 0; i < 500; ++i) (*boards)[std::to_string(i / 10) + std::to_string(i % 10)] = true;
    d.SetData("BoardLevelDictionaryKey", boards);
    auto packs = std::make_shared<IntBoolMap>();
    for (int i = 0; i < 60; ++i) (*packs)[i] = i % 2 == 0;
    d.SetData("CompletePackDictionary", packs);
    auto playing = std::make_shared<IntStringMap>();
    for (int i = 0; i < 60; ++i) (*playing)[i] = std::to_string(100000 + i);
    d.SetData("LevelIdPlayingOfPackDictKey", playing);
    for (const char* streak : {"DailyPuzzle", "WeeklyPuzzle"}) {
        const bool daily = std::string(streak) == "DailyPuzzle";
        const int periods = daily ? 365 : 52;
        auto picks = std::make_shared<IntIntListMap>();
        auto won = std::make_shared<IntStringSetMap>();
        for (int p = 0; p < periods; ++p) {
            std::vector<int> list;
            StringSet ids;
            for (int k = 0; k < (daily ? 4 : 10); ++k) {
                // The step of 13 is larger than the longest list (10), so ids of different periods
                // never overlap. For p = 1, k = 2 the pick is 15 and the won id "200015"; even k
                // are won, which is 2 of 4 or 5 of 10.
                list.push_back(p * 13 + k);
                if (k % 2 == 0) ids.insert(std::to_string(200000 + p * 13 + k));
            }
            (*picks)[738885 + p] = std::move(list);
            (*won)[738885 + p] = std::move(ids);
        }
        d.SetData(streak, picks);
        d.SetData(std::string(streak) + "Won", won);
    }
    auto sessions = std::make_shared<SessionDataList>();
    // The day stays within 1 to 28 and the hour within 0 to 23, so the dates are valid: i = 30
    // gives day 3, hour 6.
    for (int i = 0; i < 100; ++i)
        sessions->push_back({DateTime::From(2024, 1, 1 + i % 28, i % 24, 0, 0), 300.0 + i});
    d.SetData("Sessions", sessions);
    for (int i = 0; i < 40; ++i) d.SetData("setting" + std::to_string(i), std::int32_t{i});
    d.SetData("Money", 1234.5);
    d.SetData("PlayerName", std::string("Player"));
    return d;
}

template <typename Codec>
void BM_Codec(benchmark::State& state) {
    const DataDict dict = PlayerDict();
    // Encoded once outside the timed loop, just for the size counter.
    std::string bytes = Codec::Encode(dict);
    for (auto _ : state) {
        std::string out = Codec::Encode(dict);
        // A new dictionary per pass makes the decoder fill an empty one; creating and destroying
        // it is part of the measured time.
        DataDict back;
        std::string error;
        bool ok = Codec::Decode(out, back, error);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

template <typename Storage>
void BM_Storage(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Warning);
    const std::string folder = (std::filesystem::temp_directory_path() / "pipework-bench-storage").string();
    std::filesystem::create_directories(folder);
    {
        // The inner scope destroys the seeding storage before timing starts, so the loop depends
        // on the file and not on this object.
        Storage seed(folder, "player.dat");
        const DataDict dict = PlayerDict();
        for (const auto& [k, v] : dict.Entries()) seed.SetData(k, v);
        seed.SaveData(true);
    }
    for (auto _ : state) {
        Storage storage(folder, "player.dat");
        storage.LoadData();  // read + decode
        // The key is already in the seeded data with the same type, so the number of entries does
        // not grow from pass to pass.
        storage.SetData("setting0", std::int32_t{1});
        storage.SaveData(false);  // encode + atomic write
    }
    // The size has to be read before the folder is removed, because file_size throws when the file
    // does not exist.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder + "/player.dat"));
    std::filesystem::remove_all(folder);
    Log::SetMinLevel(LogLevel::Info);
}

// The main thread's share of a save by the coalescing saver.
template <typename Storage>
void BM_Snapshot(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Warning);
    const std::string folder = (std::filesystem::temp_directory_path() / "pipework-bench-snapshot").string();
    std::filesystem::remove_all(folder);
    Storage storage(folder, "player.dat");
    const DataDict dict = PlayerDict();
    for (const auto& [k, v] : dict.Entries()) storage.SetData(k, v);
    for (auto _ : state) {
        storage.SetData("setting0", std::int32_t{1});
        auto snapshot = storage.TakeSnapshot();
        benchmark::DoNotOptimize(snapshot);
    }
    std::filesystem::remove_all(folder);
    Log::SetMinLevel(LogLevel::Info);
}

template <typename Codec>
void BM_EncodeOnly(benchmark::State& state) {
    const DataDict dict = PlayerDict();
    for (auto _ : state) {
        std::string out = Codec::Encode(dict);
        benchmark::DoNotOptimize(out);
    }
}

BENCHMARK(BM_Snapshot<JsonDataStorage>)->Name("Snapshot/copy_on_main_thread")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeOnly<JsonDataCodec>)
    ->Name("Snapshot/json_encode_on_save_thread")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeOnly<BinaryDataCodec>)
    ->Name("Snapshot/binary_encode_on_save_thread")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Codec<BinaryDataCodec>)->Name("Codec/binary")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Codec<JsonDataCodec>)->Name("Codec/json")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Storage<BinaryDataStorage>)->Name("Storage/binary")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Storage<JsonDataStorage>)->Name("Storage/json")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
