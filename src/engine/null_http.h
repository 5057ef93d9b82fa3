#pragma once
// NullHttp: no network. Given a dispatcher, every request fails as a connection error on the
// dispatcher's next drain (the next frame). Without one, requests wait in Pending() until a
// test answers them with Reply.

#include <string>
#include <vector>

#include "core/main_thread_dispatcher.h"
#include "engine/i_http.h"

namespace Packs {

class NullHttp : public IHttp {
  public:
    struct Request {
        std::string method;
        std::string url;
        FormFields fields;
        double timeout;
        HttpCallback done;
        std::string body;  // a JSON post's document
    };

    explicit NullHttp(MainThreadDispatcher* dispatcher = nullptr) : dispatcher_(dispatcher) {}

    void Get(const std::string& url, double timeoutSeconds, HttpCallback done) override {
        Add({"GET", url, {}, timeoutSeconds, std::move(done), {}});
    }
    void PostForm(const std::string& url, const FormFields& fields, double timeoutSeconds,
                  HttpCallback done) override {
        Add({"POST", url, fields, timeoutSeconds, std::move(done), {}});
    }
    void PostJson(const std::string& url, const std::string& json, double timeoutSeconds,
                  HttpCallback done) override {
        Add({"POST", url, {}, timeoutSeconds, std::move(done), json});
    }

    std::vector<Request>& Pending() { return pending_; }
    // Answers the oldest pending request.
    bool Reply(const HttpResponse& response) {
        if (pending_.empty()) return false;
        Request r = std::move(pending_.front());
        pending_.erase(pending_.begin());
        if (r.done) r.done(response);
        return true;
    }

  private:
    void Add(Request r) {
        if (dispatcher_ == nullptr) {
            pending_.push_back(std::move(r));
            return;
        }
        dispatcher_->Enqueue([done = std::move(r.done)] {
            HttpResponse res;
            res.connectionError = true;
            res.error = "No network in this run";
            if (done) done(res);
        });
    }

    MainThreadDispatcher* dispatcher_;
    std::vector<Request> pending_;
};

}  // namespace Packs
