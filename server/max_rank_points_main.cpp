// pipework-max-rank-points: the most rank points the shipped packs can award one player, the figure
// the score service takes as its highest acceptable score ("max_score" in its settings).
//
// Levels: every level of every pack won perfect the first time (its level points plus the second
// perfect award), or, when more, what the rebuild from stored results gives the same levels (one
// point more per 60 results, up to 3 more, plus the perfect bonus). Then every board and every pack
// completed once.
//
// The figure counts one pass through the content. A player who wins a perfect level again without
// perfect and then perfect once more earns the perfect bonus again, and a progress reset lets every
// level pay again, so real totals can exceed it; --headroom N multiplies it for such players.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "level_data/pack_files.h"
#include "progress/game_const.h"
#include "progress/post_score_rank_store.h"

using namespace GameComponents;

int main(int argc, char** argv) {
    std::string assets = std::string(PIPEWORK_SOURCE_DIR) + "/assets";
    long long headroom = 1;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout
                << "usage: pipework-max-rank-points [--assets DIR] [--headroom N] [--verbose]\n"
                   "Prints the most rank points the packs under DIR (default: the source tree's assets)\n"
                   "can award, times N (default 1).\n";
            return 0;
        }
        if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--headroom" && i + 1 < argc) {
            headroom = std::atoll(argv[++i]);
            if (headroom < 1 || headroom > 1000) {
                std::cerr << "pipework-max-rank-points: --headroom must be 1 to 1000\n";
                return 2;
            }
        } else {
            std::cerr << "pipework-max-rank-points: unknown option " << arg << "\n";
            return 2;
        }
    }
    std::ifstream in(assets + "/config/packs.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto catalog = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || catalog.is_discarded() || !catalog.contains("packs") || !catalog["packs"].is_array()) {
        std::cerr << "pipework-max-rank-points: cannot read " << assets << "/config/packs.json\n";
        return 1;
    }
    long long firstWins = 0, levels = 0, boards = 0, packs = 0;
    for (const auto& pack : catalog["packs"]) {
        const std::string name = pack.value("name", "");
        const int id = pack.value("id", 0);
        PackFiles files;
        std::string error;
        if (!PackFiles::Load(assets + "/packs/" + name + ".txt", assets + "/packs/" + name + ".json", id,
                             files, error)) {
            std::cerr << "pipework-max-rank-points: " << error << "\n";
            return 1;
        }
        std::set<int> pages;
        long long packPoints = 0;
        for (const auto& level : files.levels) {
            packPoints += PostScoreRankStore::PostScoreEarnByLevel(level, PassedEnum::PassedPerfect) +
                          GameConst::ScoreRankPerfectThenNormalPass;
            pages.insert(level.idPage);
        }
        firstWins += packPoints;
        levels += static_cast<long long>(files.levels.size());
        boards += static_cast<long long>(pages.size());
        ++packs;
        if (verbose) {
            std::printf("%-20s %4zu levels %3zu boards %6lld level points\n", name.c_str(),
                        files.levels.size(), pages.size(), packPoints);
        }
    }
    long long rebuilt = 0;
    for (long long p = 0; p < levels; ++p) {
        rebuilt += std::min<long long>(p / PostScoreRankStore::kRebuildTierSize,
                                       PostScoreRankStore::kRebuildMaxTier) +
                   1 + GameConst::ScoreRankPerfectThenNormalPass;
    }
    const long long total = std::max(firstWins, rebuilt) + boards * GameConst::ScoreRankByPassedBoard +
                            packs * GameConst::ScoreRankByPassedPack;
    if (verbose) {
        std::printf("levels %lld (first wins %lld, rebuild %lld), boards %lld, packs %lld\n", levels,
                    firstWins, rebuilt, boards, packs);
    }
    std::printf("%lld\n", total * headroom);
    return 0;
}
