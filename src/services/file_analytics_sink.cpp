/*
 * Writes each event or user property as a JSON line to a local file and, while sending is on,
 * gathers the same lines for posting. LogEvent and SetUserProperty build the line and pass it to
 * Write, which rotates and appends the file, trims the queue and calls Flush once a batch is full.
 * Flush posts the whole queue as one array and removes lines only after a successful answer;
 * posting_ keeps a second post from starting meanwhile.
 */
#include "services/file_analytics_sink.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace Packs {

namespace {
bool IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}
}  // namespace

FileAnalyticsSink::FileAnalyticsSink(Options options, std::string deviceId, const IServiceClock& clock,
                                     IHttp* http, std::function<bool()> sendingEnabled)
    : options_(std::move(options)),
      deviceId_(std::move(deviceId)),
      clock_(clock),
      http_(http),
      sendingEnabled_(std::move(sendingEnabled)) {
    intakeAllowed_ = IsWebAddress(options_.intakeUrl);
    if (!options_.intakeUrl.empty() && !intakeAllowed_) {
        Log::Warning("Analytics intake address refused (only http and https): {0}", options_.intakeUrl);
    }
    if (options_.batchSize == 0) options_.batchSize = 1;
    // The limit is brought into range first and the batch then capped to it; a batch larger than
    // the queue may grow would never fill. A limit of 5000 with a batch of 2000 becomes 1000 and
    // 1000.
    options_.maxPendingLines = std::min(std::max<std::size_t>(options_.maxPendingLines, 1), kMaxPostLines);
    options_.batchSize = std::min(options_.batchSize, options_.maxPendingLines);
}

std::string FileAnalyticsSink::DeviceId(IPrefs& prefs, const std::string& key) {
    std::string id = prefs.GetString(key, "");
    if (!id.empty()) return id;
    std::random_device device;
    static const char* digits = "0123456789abcdef";
    // Each draw modulo 16 gives one hex digit, so 32 of them make 128 bits.
    for (int i = 0; i < 32; ++i) id += digits[device() % 16];
    prefs.SetString(key, id);
    return id;
}

void FileAnalyticsSink::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json line;
    line["time"] = clock_.Now().ToIsoString();
    line["device"] = deviceId_;
    line["event"] = name;
    // Starts as an object so that an event without parameters writes {} instead of null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& p : parameters) {
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            params[p.name] = *text;
        } else {
            params[p.name] = std::get<std::int64_t>(p.value);
        }
    }
    line["params"] = params;
    // The replace handler substitutes invalid UTF-8; the default handler would throw.
    Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FileAnalyticsSink::SetUserProperty(const std::string& key, const std::string& value) {
    nlohmann::ordered_json line;
    line["time"] = clock_.Now().ToIsoString();
    line["device"] = deviceId_;
    line["property"] = key;
    line["value"] = value;
    Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FileAnalyticsSink::Write(const std::string& line) {
    if (!options_.filePath.empty()) {
        std::error_code ec;
        const auto size = std::filesystem::exists(options_.filePath, ec)
                              ? std::filesystem::file_size(options_.filePath, ec)
                              : std::uintmax_t{0};
        // The extra 1 is the line break. With a limit of 100 and 90 bytes present, a line of 9
        // fits and one of 10 moves the file. An empty file stays, so a line longer than the limit
        // is still written.
        if (!ec && size > 0 && size + line.size() + 1 > options_.maxFileBytes) {
            std::filesystem::rename(options_.filePath, options_.filePath + ".1", ec);
        }
        std::ofstream out(options_.filePath, std::ios::binary | std::ios::app);
        out << line << '\n';
        if (!out && !warnedWrite_) {
            warnedWrite_ = true;
            Log::Warning("Cannot write analytics to {0}", options_.filePath);
        }
    }
    if (!SendingOn()) {
        pending_.clear();
        return;
    }
    pending_.push_back(line);
    if (pending_.size() > options_.maxPendingLines) {
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(
                                                                pending_.size() - options_.maxPendingLines));
    }
    // After a failed post the queue is still at batch size, so the next line tries again.
    if (pending_.size() >= options_.batchSize) Flush();
}

void FileAnalyticsSink::Flush() {
    if (posting_ || pending_.empty() || !http_ || !intakeAllowed_ || !SendingOn()) return;
    // The intake takes a JSON array of event objects (1 to 1000 a post); every line is one.
    std::string events = "[";
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (i > 0) events += ',';
        events += pending_[i];
    }
    events += ']';
    const std::size_t count = pending_.size();
    // Set before the call, so an answer delivered inside PostJson still leaves it cleared.
    posting_ = true;
    std::weak_ptr<int> weak = life_;
    http_->PostJson(
        options_.intakeUrl, events, options_.timeoutSeconds,
        [this, weak, count](const HttpResponse& response) {
            if (weak.expired()) return;
            posting_ = false;
            if (response.Ok()) {
                const std::size_t sent = std::min(count, pending_.size());
                pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(sent));
            } else {
                Log::Warning("Analytics post failed: {0}",
                             response.connectionError ? response.error : std::to_string(response.status));
            }
        });
}

}  // namespace Packs
