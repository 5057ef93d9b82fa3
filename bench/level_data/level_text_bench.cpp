// Parsing a pack's level text: a generated text of 1,000 levels of 15×15 cells, parsed by our reader
// (records built) and by a bare nlohmann-json parse (document tree) of the same text. Prints the levels
// per second of both and the ratio of the medians: our full parse should take at most 1.5 times the
// raw parse. Our reader builds the records from the parser's events without a document tree, so it
// is also compared with nlohmann-json's syntax check alone, the floor of any parse.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "level_data/pack_text_parser.h"

namespace {

constexpr int kLevels = 1000;
constexpr int kSide = 15;

// Levels shaped like shipped ones: every cell with its id and colour, dots at the ends of each colour,
// some walls, a few holes and bridges, one level in five hexagonal. Cells in id order, compact JSON.
const std::string& LevelText() {
    static const std::string text = [] {
        std::mt19937 random(20261223);
        nlohmann::json levels = nlohmann::json::array();
        for (int n = 0; n < kLevels; ++n) {
            const bool hexa = n % 5 == 4;
            const int colours = 8 + n % 8;
            nlohmann::json level;
            level["id"] = "bench_" + std::to_string(n);
            level["row"] = kSide;
            level["col"] = kSide;
            level["idP"] = n / 50;
            nlohmann::json iLC = nlohmann::json::array();
            for (int c = 0; c < colours; ++c) iLC.push_back(c);
            level["iLC"] = iLC;
            nlohmann::json cells = nlohmann::json::array();
            const int total = kSide * kSide;
            for (int id = 0; id < total; ++id) {
                const int colour = id * colours / total;
                nlohmann::json cell;
                cell["id"] = id;
                if (hexa) cell["cT"] = 1;
                cell["iC0"] = colour;
                const bool first = id == 0 || (id - 1) * colours / total != colour;
                const bool last = id == total - 1 || (id + 1) * colours / total != colour;
                if (first)
                    cell["aD"] = 1;
                else if (last)
                    cell["aD"] = 2;
                if (random() % 10 == 0) cell["ed"] = nlohmann::json::array({static_cast<int>(random() % 4)});
                if (random() % 60 == 0) cell["isL"] = true;
                if (id == total / 2 && n % 3 == 0) {
                    cell["isBr"] = true;
                    cell["ler"] = 1;
                    cell["iC1"] = (colour + 1) % colours;
                }
                cells.push_back(cell);
            }
            level["cls"] = cells;
            levels.push_back(level);
        }
        return levels.dump();
    }();
    return text;
}

void BM_RawJsonParse(benchmark::State& state) {
    const std::string& text = LevelText();
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations() * kLevels);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.SetLabel("bare nlohmann-json parse");
}

// The parser's floor: nlohmann-json reading the text without building anything.
void BM_RawJsonAccept(benchmark::State& state) {
    const std::string& text = LevelText();
    for (auto _ : state) {
        if (!nlohmann::json::accept(text)) {
            state.SkipWithError("the generated level text is not JSON");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kLevels);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.SetLabel("nlohmann-json syntax check only");
}

void BM_FullParse(benchmark::State& state) {
    const std::string& text = LevelText();
    for (auto _ : state) {
        auto result = GameComponents::PackTextParser::ParseLevels(text, 1);
        if (!result.ok || result.levels.size() != static_cast<std::size_t>(kLevels)) {
            state.SkipWithError("the generated level text did not parse");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * kLevels);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.SetLabel("our parse, records built");
}

BENCHMARK(BM_RawJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawJsonAccept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullParse)->Unit(benchmark::kMillisecond);

// Passes everything to the console and keeps the median (or, without repetitions, the only) real time
// per iteration of each benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && !medians_.count(name))
                singles_[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const {
        if (auto it = medians_.find(name); it != medians_.end()) return it->second;
        if (auto it = singles_.find(name); it != singles_.end()) return it->second;
        return 0;
    }

  private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("level text: %d levels of %dx%d cells, %.1f MB\n", kLevels, kSide, kSide,
                static_cast<double>(LevelText().size()) / 1e6);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double raw = reporter.Time("BM_RawJsonParse");
    const double full = reporter.Time("BM_FullParse");
    const double accept = reporter.Time("BM_RawJsonAccept");
    if (raw > 0 && full > 0) {
        // Times are in milliseconds per parse of the whole text.
        std::printf("median parse of %d levels: raw JSON %.1f ms, full %.1f ms\n", kLevels, raw, full);
        std::printf("levels per second: raw JSON %.0f, full parse %.0f\n", kLevels / (raw / 1e3),
                    kLevels / (full / 1e3));
        std::printf("full parse / raw JSON parse: %.2f (goal: at most 1.50) %s\n", full / raw,
                    full / raw <= 1.5 ? "ok" : "OVER GOAL");
        if (accept > 0)
            std::printf(
                "full parse / syntax check alone: %.2f (what building the records costs over reading)\n",
                full / accept);
    }
    benchmark::Shutdown();
    return 0;
}
