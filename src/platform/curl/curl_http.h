#pragma once
// CurlHttp: IHttp on libcurl. Requests run concurrently on one worker thread (curl's multi
// interface); each completion is posted to the main-thread dispatcher, so callbacks run on the
// main thread during a later frame. TLS peers and host names are verified; redirects are
// followed (at most 5) only to http and https.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "core/main_thread_dispatcher.h"
#include "engine/i_http.h"

namespace Packs {

class CurlHttp : public IHttp {
  public:
    explicit CurlHttp(MainThreadDispatcher& dispatcher);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Get(const std::string& url, double timeoutSeconds, HttpCallback done) override;
    void PostForm(const std::string& url, const FormFields& fields, double timeoutSeconds,
                  HttpCallback done) override;
    void PostJson(const std::string& url, const std::string& json, double timeoutSeconds,
                  HttpCallback done) override;

    // "a=1&b=x%20y": names and values percent-encoded.
    static std::string EncodeForm(const FormFields& fields);

  private:
    struct Request {
        std::string url;
        bool post = false;
        bool json = false;
        std::string body;
        long timeoutMs = 0;
        HttpCallback done;
    };
    void Add(Request request);
    void Run();

    MainThreadDispatcher& dispatcher_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> incoming_;
    bool stop_ = false;
    void* multi_ = nullptr;
    std::thread worker_;
};

}  // namespace Packs
