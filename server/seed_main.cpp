// pipework-scores-seed: loads N synthetic players into a store for load tests. It refuses the
// default store (the file name make serve and the game use, and the standard Redis port), so that a
// player's real leaderboard never fills with made-up players.
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "score_settings.h"
#include "store_factory.h"

using namespace GameComponents;

namespace {

const char* const kUsage =
    R"(usage: pipework-scores-seed --store sqlite:PATH|redis://HOST:PORT --players N [options]

  --players N      how many players to add (device ids seed0000000001, seed0000000002 ...)
  --max-score N    scores are drawn from 0..N (default 5000), skewed towards low totals
  --first N        number of the first player (default 1), to add to an earlier seeding
  --random-seed N  seed of the generator (default 1)
  --key-prefix P   Redis key prefix (default pw:)

Refuses sqlite files named scores.sqlite (the default store) and Redis on port 6379.
)";

// Compared with the file name alone, so a scores.sqlite in another folder is refused too.
constexpr const char* kDefaultStoreFile = "scores.sqlite";
const char* const kCountries[] = {"US", "VN", "DE", "FR", "GB", "JP", "BR", "IN", "CA", "AU", "ES", "IT"};

}  // namespace

// Parses the options, refuses the default stores, then generates and stores the players in
// batches. The exit code is 2 for bad usage or a refused store, 1 when the store cannot be opened
// or written, and 0 otherwise.
int main(int argc, char** argv) {
    std::string storeText, prefix = "pw:";
    long long players = -1, maxScore = 5000, first = 1, seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        // Every option except --help takes a value, so this test can come before the option's name
        // is examined.
        if (i + 1 >= argc) {
            std::cerr << "pipework-scores-seed: " << arg << " needs a value\n";
            return 2;
        }
        const std::string value = argv[++i];
        // std::stoll throws on text that does not start with a number and on one too large for
        // long long; both exceptions derive from std::exception.
        try {
            if (arg == "--store")
                storeText = value;
            else if (arg == "--key-prefix")
                prefix = value;
            else if (arg == "--players")
                players = std::stoll(value);
            else if (arg == "--max-score")
                maxScore = std::stoll(value);
            else if (arg == "--first")
                first = std::stoll(value);
            else if (arg == "--random-seed")
                seed = std::stoll(value);
            else {
                std::cerr << "pipework-scores-seed: unknown option " << arg << "\n";
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << "pipework-scores-seed: " << arg << " needs a number\n";
            return 2;
        }
    }
    if (storeText.empty() || players < 1 || players > 100000000 || maxScore < 0 || first < 1) {
        std::cerr << "pipework-scores-seed: --store and --players N (1 or more) are required\n";
        return 2;
    }
    StoreFactory::Address address;
    std::string error;
    if (!StoreFactory::Parse(storeText, address, error)) {
        std::cerr << "pipework-scores-seed: " << error << "\n";
        return 2;
    }
    // Both refusals have to stay ahead of StoreFactory::Open, so that a refused store is not even
    // opened.
    if (address.kind == StoreFactory::Address::Kind::Sqlite &&
        std::filesystem::path(address.path).filename() == kDefaultStoreFile) {
        std::cerr << "pipework-scores-seed: refusing " << address.path
                  << ": that is the default store; seed a file of another name\n";
        return 2;
    }
    if (address.kind == StoreFactory::Address::Kind::Redis && address.port == 6379) {
        std::cerr << "pipework-scores-seed: refusing the default Redis port 6379; seed a Redis of its own\n";
        return 2;
    }
    auto store = StoreFactory::Open(address, prefix, error);
    if (!store) {
        std::cerr << "pipework-scores-seed: " << error << "\n";
        return 1;
    }
    // The generator starts afresh in each run. A second run with a higher --first but the same
    // --random-seed therefore draws the same scores and countries again; pass another seed to vary
    // them.
    std::mt19937_64 rng(static_cast<uint64_t>(seed));
    // Rate 4 gives a mean of 0.25 before clipping. With the default maximum of 5000 about half the
    // scores fall below 870, and close to 2 percent of draws exceed 1 and are clipped to exactly
    // 5000.
    std::exponential_distribution<double> skew(4.0);
    // Both bounds are inclusive, hence the -1: twelve countries give indexes 0 to 11.
    std::uniform_int_distribution<size_t> pickCountry(0, std::size(kCountries) - 1);
    // Bounds the memory used and the size of each Seed call: 250000 players go in as 100000,
    // 100000 and 50000.
    constexpr long long kBatch = 100000;
    for (long long done = 0; done < players; done += kBatch) {
        std::vector<SeedPlayer> batch;
        for (long long i = done; i < std::min(players, done + kBatch); ++i) {
            char id[32];
            // Zero padding to ten digits makes text order match number order for ids of up to ten
            // digits. The buffer has room for "seed" and the longest positive long long, 19
            // digits. The same number yields the same id, and the SQLite store updates an existing
            // id, so adding players takes a higher --first.
            std::snprintf(id, sizeof id, "seed%010lld", first + i);
            const double x = std::min(1.0, skew(rng));
            batch.push_back({id, "Seed" + std::to_string(first + i), kCountries[pickCountry(rng)],
                             static_cast<int64_t>(x * static_cast<double>(maxScore))});
        }
        // Batches stored before a failure remain: the SQLite store commits each Seed call as its
        // own transaction.
        if (!store->Seed(batch, error)) {
            std::cerr << "pipework-scores-seed: " << error << "\n";
            return 1;
        }
    }
    // A failed count only changes the printed text to "?"; the players are already stored, so the
    // exit code stays 0.
    const auto count = store->PlayerCount(error);
    std::cout << "pipework-scores-seed: added " << players << " players; the store holds "
              << (count ? std::to_string(*count) : "?") << "\n";
    return 0;
}
