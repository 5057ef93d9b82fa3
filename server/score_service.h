#pragma once
// ScoreService: the HTTP face of the score service.
//   GET  /scores/top?device_id=ID&score=N   records the score, answers with the lists
//   POST /scores/update-info                form fields device_id, name, country_code
//   GET  /app/config?name=NAME&os=OS        the replacement-app record from the operator's file
//   GET  /config/remote                     the remote-configuration document from the operator's file
//   POST /events                            analytics events (a JSON object or array), appended as lines
// Every answer is JSON; unknown paths get 404, too many requests from one address 429, bodies over
// the limit 413. Input that breaks a rule is refused with the reason and stores nothing.

#include <memory>
#include <string>

#include "event_sink.h"
#include "i_score_store.h"
#include "operator_file.h"
#include "rate_limiter.h"
#include "score_settings.h"

namespace httplib {
class Server;
}

namespace GameComponents {

class ScoreService {
  public:
    ScoreService(IScoreStore& store, ScoreSettings settings);
    ~ScoreService();

    // Binds the listening socket; port 0 picks a free port. Returns the port, or -1 with `error`.
    int Bind(const std::string& host, int port, std::string& error);
    // Serves until Stop(); false when the socket failed.
    bool Run();
    void Stop();

  private:
    void Routes();

    IScoreStore& store_;
    ScoreSettings settings_;
    RateLimiter limiter_;
    std::unique_ptr<OperatorFile> appConfig_;
    std::unique_ptr<OperatorFile> remoteConfig_;
    std::unique_ptr<EventSink> events_;
    std::unique_ptr<httplib::Server> server_;
};

}  // namespace GameComponents
