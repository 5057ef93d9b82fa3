/*
 * Serves the score, configuration and event routes over HTTP and answers in JSON. The constructor
 * applies the settings and registers the routes; after that Bind must succeed before Run, and Stop
 * ends the serving. A request passes the rate limiter first, then its handler reads the fields,
 * checks them and only then calls the store, an operator file or the event sink. Handlers run on
 * several pool threads at once and share those objects. Failures the handlers do not answer
 * themselves get their JSON body from the error and exception handlers.
 */
#include "score_service.h"

#include <httplib.h>

#include <chrono>

#include "core/log.h"
#include "reply_json.h"
#include "score_input_rules.h"

namespace GameComponents {

namespace {

constexpr const char* kJson = "application/json";
// The refusal text in the /events route spells this number out, so change both together.
constexpr size_t kMaxEventsPerBatch = 1000;

void Send(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, kJson);
}

void Refuse(httplib::Response& res, int status, const std::string& code, const std::string& message) {
    Send(res, status, ReplyJson::Error(code, message));
}

// A form or query field; multipart form fields are accepted as well as url-encoded ones.
bool Field(const httplib::Request& req, const char* name, std::string& value) {
    if (req.has_param(name)) {
        value = req.get_param_value(name);
        return true;
    }
    if (req.has_file(name)) {
        value = req.get_file_value(name).content;
        return true;
    }
    return false;
}

// The replacement-app record for one app and platform: {"NAME": {"android": {...}, "iOS": {...},
// "*": {...}}}; unknown apps and platforms get the empty record (no new app).
nlohmann::ordered_json MoveNewVersion(const nlohmann::ordered_json* file, const std::string& name,
                                      const std::string& os) {
    // These defaults also decide which members can be set and with what type. An entry of
    // {"message": "Move", "is_cancelable": "no"} changes the message, while is_cancelable stays
    // true because a string does not match its boolean type; members not listed here are ignored.
    nlohmann::ordered_json record;
    record["is_force_update"] = false;
    record["message"] = "";
    record["image_url"] = "";
    record["android_url"] = "";
    record["ios_url"] = "";
    record["is_cancelable"] = true;
    if (!file || !file->is_object()) return record;
    const auto app = file->find(name);
    if (app == file->end() || !app->is_object()) return record;
    // The "*" entry is used only when the platform key is absent. The two are not merged, and a
    // platform entry that is not an object gives the plain defaults.
    auto entry = app->find(os);
    if (entry == app->end()) entry = app->find("*");
    if (entry == app->end() || !entry->is_object()) return record;
    for (auto& [key, value] : record.items()) {
        const auto given = entry->find(key);
        if (given != entry->end() && given->type() == value.type()) value = *given;
    }
    return record;
}

}  // namespace

// limiter_ reads settings_ because the parameter has been moved from, so settings_ must be
// declared before limiter_ in the class. The route handlers capture this, so the object must stay
// at its address while the server exists.
ScoreService::ScoreService(IScoreStore& store, ScoreSettings settings)
    : store_(store),
      settings_(std::move(settings)),
      limiter_(settings_.ratePerSecond, settings_.rateBurst),
      server_(std::make_unique<httplib::Server>()) {
    if (!settings_.appConfigFile.empty())
        appConfig_ = std::make_unique<OperatorFile>(settings_.appConfigFile);
    if (!settings_.remoteConfigFile.empty())
        remoteConfig_ = std::make_unique<OperatorFile>(settings_.remoteConfigFile);
    if (!settings_.eventsFile.empty()) {
        events_ = std::make_unique<EventSink>(settings_.eventsFile, settings_.eventsMaxBytes);
    }
    // Copied into a local so that the factory holds the number itself and no pointer to the
    // service. httplib takes ownership of the pool it returns.
    const int threads = settings_.threads;
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    server_->set_read_timeout(settings_.readTimeoutSeconds, 0);
    server_->set_write_timeout(settings_.writeTimeoutSeconds, 0);
    server_->set_keep_alive_timeout(settings_.keepAliveSeconds);
    server_->set_keep_alive_max_count(1000);
    server_->set_payload_max_length(settings_.maxBodyBytes);
    server_->set_tcp_nodelay(true);  // replies are small: do not hold them back for coalescing
    Routes();
}

ScoreService::~ScoreService() = default;

// With port 0 the system picks a free port and the return value tells which one; otherwise the
// result is port itself, or -1 with error filled in.
int ScoreService::Bind(const std::string& host, int port, std::string& error) {
    const int bound =
        port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    if (bound < 0) error = "cannot listen on " + host + ":" + std::to_string(port);
    return bound;
}

// Blocks the calling thread until the server stops, so Stop has to come from another thread.
bool ScoreService::Run() {
    return server_->listen_after_bind();
}

void ScoreService::Stop() {
    server_->stop();
}

void ScoreService::Routes() {
    httplib::Server& s = *server_;

    // Runs before the path is matched, so requests for unknown paths take tokens too. Clients that
    // reach the service from one peer address share a bucket.
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (limiter_.Allow(req.remote_addr, RateLimiter::Clock::now()))
            return httplib::Server::HandlerResponse::Unhandled;
        Refuse(res, 429, "rate_limited", "too many requests; try again later");
        return httplib::Server::HandlerResponse::Handled;
    });

    // httplib calls this for statuses of 400 and above. The explicit wrapper type selects the
    // overload whose handler returns a result; a bare lambda could match both overloads.
    s.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
            // A refusal written by a route already has a body and is left alone. Without this test
            // a 503 for a failed store would reach the default case and be reported as
            // bad_request.
            if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            switch (res.status) {
                case 404:
                    Refuse(res, 404, "not_found", "no such path");
                    break;
                case 413:
                    Refuse(res, 413, "too_large", "request is too large");
                    break;
                case 414:
                    Refuse(res, 414, "too_large", "request address is too long");
                    break;
                default:
                    Refuse(res, res.status, "bad_request", "the request could not be read");
                    break;
            }
            return httplib::Server::HandlerResponse::Handled;
        }));

    // The client gets a fixed text and the log only the path; the exception's own message goes to
    // neither.
    s.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
        Packs::Log::Error("pipework-scores: request {0} failed with an exception", req.path);
        Refuse(res, 500, "internal", "internal error");
    });

    // Rule failures answer 400 here, unlike in the update-info route. score is passed on only
    // after CheckScore has filled it.
    s.Get("/scores/top", [this](const httplib::Request& req, httplib::Response& res) {
        std::string deviceId, scoreText;
        if (!Field(req, "device_id", deviceId) || !Field(req, "score", scoreText)) {
            return Refuse(res, 400, "missing_field", "device_id and score are required");
        }
        std::string reason = ScoreInputRules::CheckDeviceId(deviceId);
        if (!reason.empty()) return Refuse(res, 400, "bad_device_id", reason);
        int64_t score = 0;
        reason = ScoreInputRules::CheckScore(scoreText, settings_.maxScore, score);
        if (!reason.empty()) return Refuse(res, 400, "bad_score", reason);
        std::string error;
        const auto reply = store_.SubmitScore(deviceId, score, settings_.sizes, settings_.newPlayer, error);
        if (!reply) {
            Packs::Log::Error("pipework-scores: store failed: {0}", error);
            return Refuse(res, 503, "store", "the score store is unavailable; try again later");
        }
        Send(res, 200, ReplyJson::TopScores(*reply));
    });

    // Rule failures answer 200 with status 0 so that the client shows the reason to the player.
    s.Post("/scores/update-info", [this](const httplib::Request& req, httplib::Response& res) {
        std::string deviceId, name, country;
        if (!Field(req, "device_id", deviceId) || !Field(req, "name", name) ||
            !Field(req, "country_code", country)) {
            return Refuse(res, 200, "missing_field", "device_id, name and country_code are required");
        }
        std::string reason = ScoreInputRules::CheckDeviceId(deviceId);
        if (!reason.empty()) return Refuse(res, 200, "bad_device_id", reason);
        reason = ScoreInputRules::CheckName(name);
        if (!reason.empty()) return Refuse(res, 200, "bad_name", reason);
        reason = ScoreInputRules::CheckCountry(country);
        if (!reason.empty()) return Refuse(res, 200, "bad_country_code", reason);
        std::string error;
        // A store failure is not something the player can correct, so it answers 503 rather than
        // 200.
        if (!store_.UpdateInfo(deviceId, name, country, settings_.newPlayer, error)) {
            Packs::Log::Error("pipework-scores: store failed: {0}", error);
            return Refuse(res, 503, "store", "the score store is unavailable; try again later");
        }
        Send(res, 200, ReplyJson::Ok());
    });

    s.Get("/app/config", [this](const httplib::Request& req, httplib::Response& res) {
        std::string name, os;
        if (!Field(req, "name", name) || !Field(req, "os", os) || name.empty() || os.empty() ||
            name.size() > 64 || os.size() > 64) {
            nlohmann::ordered_json j;
            j["data"] = nullptr;
            j["message"] = "name and os are required";
            // status is a string in both replies of this route, while the score and event routes
            // send a number.
            j["status"] = "0";
            return Send(res, 400, j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        }
        // file shares ownership of the document, so it stays alive while the record is built even
        // if another thread's Get swaps in a newer copy. With no configured path or no good copy
        // yet it is null, and the default record is sent.
        const auto file = appConfig_ ? appConfig_->Get() : nullptr;
        nlohmann::ordered_json j;
        j["data"] = MoveNewVersion(file.get(), name, os);
        j["message"] = "";
        j["status"] = "1";
        Send(res, 200, j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    });

    s.Get("/config/remote", [this](const httplib::Request&, httplib::Response& res) {
        // A missing document is not an error for the client: it receives an empty object with
        // status 200.
        const auto file = remoteConfig_ ? remoteConfig_->Get() : nullptr;
        Send(res, 200,
             file ? file->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) : "{}");
    });

    s.Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
        if (!events_) return Refuse(res, 503, "events_off", "event intake is not configured");
        const auto body = nlohmann::json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !(body.is_object() || body.is_array())) {
            return Refuse(res, 400, "bad_json", "the body must be a JSON object or an array of objects");
        }
        std::vector<std::string> lines;
        // Taken once, so all events of a batch carry the same receive time.
        const auto receivedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
        // A dump without indentation escapes line breaks inside strings, so each event becomes
        // exactly one line of text.
        auto add = [&](const nlohmann::json& event) {
            if (!event.is_object()) return false;
            nlohmann::ordered_json line;
            line["received_ms"] = receivedMs;
            line["event"] = event;
            lines.push_back(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
            return true;
        };
        if (body.is_array()) {
            if (body.empty() || body.size() > kMaxEventsPerBatch) {
                return Refuse(res, 400, "bad_json", "send 1 to 1000 events at a time");
            }
            // Lines are only collected here and appended after the loop, so one bad event among
            // 1000 refuses the batch with nothing stored.
            for (const auto& e : body) {
                if (!add(e)) return Refuse(res, 400, "bad_json", "every event must be a JSON object");
            }
        } else {
            add(body);
        }
        switch (events_->Append(lines)) {
            case EventSink::Result::Stored:
                break;
            case EventSink::Result::Full:
                return Refuse(res, 507, "events_full", "the event log is full");
            case EventSink::Result::Failed:
                Packs::Log::Error("pipework-scores: cannot write {0}", settings_.eventsFile);
                return Refuse(res, 503, "events_failed", "events cannot be stored now");
        }
        nlohmann::ordered_json j;
        j["status"] = 1;
        j["accepted"] = lines.size();
        Send(res, 200, j.dump());
    });
}

}  // namespace GameComponents
