// pipework-scores-query-bench: the cost of one top-scores query on a store, without HTTP: the
// player's rank overall and in the country, both top lists and the neighbours. Run by
// bench/server/run_server_bench.sh on a store seeded with pipework-scores-seed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "store_factory.h"

using namespace GameComponents;

// Times SubmitScore on a seeded store, one call at a time from a single thread, and prints the
// median and 99th percentile in microseconds. Each call submits 0 for a random seeded player,
// which cannot raise a best score, so what is measured is the ranks and lists of the reply. A
// failed call ends the run with exit code 1 and no figures.
int main(int argc, char** argv) {
    std::string storeText, prefix = "pw:";
    long long players = 0, requests = 2000, cacheMs = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--store")
            storeText = value;
        else if (arg == "--players")
            players = std::stoll(value);
        else if (arg == "--requests")
            requests = std::stoll(value);
        else if (arg == "--key-prefix")
            prefix = value;
        else if (arg == "--top-cache-ms")
            cacheMs = std::stoll(value);
    }
    StoreFactory::Address address;
    std::string error;
    if (players < 1 || !StoreFactory::Parse(storeText, address, error)) {
        std::cerr << "usage: pipework-scores-query-bench --store STORE --players N [--requests K] " << error
                  << "\n";
        return 2;
    }
    auto store = StoreFactory::Open(address, prefix, error, static_cast<int>(cacheMs));
    if (!store) {
        std::cerr << error << "\n";
        return 1;
    }
    // The fixed seed makes repeated runs with the same player count ask for the same players in
    // the same order.
    std::mt19937_64 rng(42);
    std::uniform_int_distribution<long long> pick(1, players);
    const ListSizes sizes;
    const NewPlayerDefaults defaults;
    std::vector<double> micros;
    // The first 200 calls are a warm-up, made but not recorded: the default 2000 requests mean
    // 2200 calls.
    for (long long k = 0; k < requests + 200; ++k) {
        char id[32];
        // Ten digits padded with zeros, so 42 becomes seed0000000042; an id the store does not
        // know would be created as a new player.
        std::snprintf(id, sizeof id, "seed%010lld", pick(rng));
        const auto t0 = std::chrono::steady_clock::now();
        const auto reply = store->SubmitScore(id, 0, sizes, defaults, error);
        const auto t1 = std::chrono::steady_clock::now();
        if (!reply) {
            std::cerr << error << "\n";
            return 1;
        }
        if (k >= 200) micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    // Needs the samples sorted. The index is rounded down: with 2000 samples, 0.99 * 1999 =
    // 1979.01 reads index 1979.
    const auto at = [&](double q) {
        return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    std::printf("query cost (%lld players, %zu queries): median %.1f us, p99 %.1f us\n", players,
                micros.size(), at(0.5), at(0.99));
    return 0;
}
