// pipework-scores: the score, configuration and event service of the game.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "score_service.h"
#include "score_settings.h"
#include "store_factory.h"

using namespace GameComponents;

namespace {

// Starts the score service from its command line and runs it until SIGINT or SIGTERM. Options are
// read first, then the settings file, then the numeric options are laid over it and the result is
// validated; only after that are the store opened and the address bound. The main thread stays in
// the service's Run while a watcher thread waits for a signal and calls Stop, which lets Run
// return and the process end with 0.
const char* const kUsage = R"(usage: pipework-scores --store sqlite:PATH|redis://HOST:PORT [options]

  --store STORE         where players are kept: sqlite:PATH (a file, created when missing)
                       or redis://HOST:PORT (Redis 6.2 or later)
  --listen HOST:PORT   address to serve on (default 127.0.0.1:8080; port 0 picks a free one)
  --settings FILE      settings file (JSON, see server/settings.json)
  --max-score N        the most rank points the game can award (overrides the settings)
  --tops N, --tops-country N, --greater N, --less N
                       reply list sizes (override the settings)
  --rate N             requests per second per client address (0: no limit)
  --threads N          worker threads
  --top-cache-ms N     Redis: reuse the top lists for up to N ms per process (0: never)
  --help               this text

Prints "pipework-scores: listening on HOST:PORT" once it accepts requests.
Exit codes: 0 stopped by SIGINT/SIGTERM, 1 cannot start, 2 bad options.
)";

// Returns the exit code for bad options, so main can report and leave in one statement.
int BadOption(const std::string& message) {
    std::cerr << "pipework-scores: " << message << "\n(see pipework-scores --help)\n";
    return 2;
}

// Accepts digits only, so a sign or a space is refused. The 18-digit limit keeps std::stoll from
// overflowing and throwing. `out` is written even when the range check then fails.
bool ParseInt(const std::string& text, long long low, long long high, long long& out) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoll(text);
    return out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
    std::string storeText, listen = "127.0.0.1:8080", settingsPath;
    struct Override {
        const char* flag;
        long long low, high;
        // -1 means the option was not given; it cannot clash with a real value, as ParseInt
        // refuses a minus sign.
        long long value = -1;
    };
    // The order matters: the settings below read these entries by index, 0 for --max-score up to 7
    // for --top-cache-ms.
    Override overrides[] = {
        {"--max-score", 1, 1LL << 50}, {"--tops", 0, 100},          {"--tops-country", 0, 100},
        {"--greater", 0, 100},         {"--less", 0, 100},          {"--rate", 0, 1000000},
        {"--threads", 1, 1024},        {"--top-cache-ms", 0, 60000}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        // Past --help every option takes a value, so a last argument standing alone is an error
        // whatever it is.
        if (i + 1 >= argc)
            return BadOption(arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown option " + arg);
        const std::string value = argv[++i];
        if (arg == "--store") {
            storeText = value;
        } else if (arg == "--listen") {
            listen = value;
        } else if (arg == "--settings") {
            settingsPath = value;
        } else {
            bool known = false;
            for (auto& o : overrides) {
                if (arg != o.flag) continue;
                known = true;
                if (!ParseInt(value, o.low, o.high, o.value)) {
                    return BadOption(arg + " needs a whole number from " + std::to_string(o.low) + " to " +
                                     std::to_string(o.high));
                }
            }
            if (!known) return BadOption("unknown option " + arg);
        }
    }
    if (storeText.empty()) return BadOption("--store is required");
    StoreFactory::Address address;
    std::string error;
    if (!StoreFactory::Parse(storeText, address, error)) return BadOption(error);
    // Splits at the last colon, so a host may contain colons itself: [::1]:8080 gives host [::1]
    // and port 8080.
    const auto colon = listen.rfind(':');
    long long port = 0;
    if (colon == std::string::npos || colon == 0 || !ParseInt(listen.substr(colon + 1), 0, 65535, port)) {
        return BadOption("--listen needs HOST:PORT, for example 127.0.0.1:8080");
    }
    const std::string host = listen.substr(0, colon);

    ScoreSettings settings;
    if (!settingsPath.empty() && !settings.Load(settingsPath, error)) return BadOption(error);
    // Applied after the file is loaded, so the command line wins. The test is >= 0 because 0 is a
    // real choice, such as --rate 0 for no limit.
    if (overrides[0].value >= 0) settings.maxScore = overrides[0].value;
    if (overrides[1].value >= 0) settings.sizes.tops = static_cast<int>(overrides[1].value);
    if (overrides[2].value >= 0) settings.sizes.tops_country = static_cast<int>(overrides[2].value);
    if (overrides[3].value >= 0) settings.sizes.users_greater = static_cast<int>(overrides[3].value);
    if (overrides[4].value >= 0) settings.sizes.users_less = static_cast<int>(overrides[4].value);
    if (overrides[5].value >= 0) settings.ratePerSecond = static_cast<double>(overrides[5].value);
    if (overrides[6].value >= 0) settings.threads = static_cast<int>(overrides[6].value);
    if (overrides[7].value >= 0) settings.topListsCacheMs = static_cast<int>(overrides[7].value);
    if (!settings.Validate(error)) return BadOption(error);

    // Signals are taken by one thread that stops the server; the workers never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before any thread is started: new threads inherit this mask, and sigwait needs the
    // signals blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Without this, writing to a connection the client has closed could kill the process; now the
    // write fails with an error instead.
    signal(SIGPIPE, SIG_IGN);

    auto store = StoreFactory::Open(address, settings.redisKeyPrefix, error, settings.topListsCacheMs);
    if (!store) {
        std::cerr << "pipework-scores: " << error << "\n";
        return 1;
    }
    ScoreService service(*store, settings);
    const int bound = service.Bind(host, static_cast<int>(port), error);
    if (bound < 0) {
        std::cerr << "pipework-scores: " << error << "\n";
        return 1;
    }
    std::thread watcher([&service, stopSignals] {
        int signalNumber = 0;
        sigwait(&stopSignals, &signalNumber);
        service.Stop();
    });
    // Prints the port that Bind returned, not the requested one, which may be 0.
    std::printf("pipework-scores: listening on %s:%d\n", host.c_str(), bound);
    // Output to a pipe or file is buffered, so a script waiting for this line would not see it
    // without the flush.
    std::fflush(stdout);
    const bool ok = service.Run();
    if (!ok) {
        std::cerr << "pipework-scores: the listening socket failed\n";
        // Returning here would destroy a std::thread that is still joinable, which calls
        // std::terminate, and joining it would block until a signal came.
        std::_Exit(1);  // the watcher thread still waits for a signal
    }
    watcher.join();
    std::printf("pipework-scores: stopped\n");
    return 0;
}
