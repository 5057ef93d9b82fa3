#pragma once
// IHttp: web requests. Completions always run on the main thread, during a later frame.
// A connection error (no route, DNS, TLS, timeout) sets connectionError with the error text;
// any HTTP reply, whatever its status, is not a connection error.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Packs {

struct HttpResponse {
    bool connectionError = false;
    long status = 0;
    std::string body;
    std::string error;
    bool Ok() const { return !connectionError && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

class IHttp {
  public:
    virtual ~IHttp() = default;
    virtual void Get(const std::string& url, double timeoutSeconds, HttpCallback done) = 0;
    // application/x-www-form-urlencoded body of the fields, in order.
    virtual void PostForm(const std::string& url, const FormFields& fields, double timeoutSeconds,
                          HttpCallback done) = 0;
    // A JSON document as the body (application/json). A back end without it answers with a
    // connection error.
    virtual void PostJson(const std::string& url, const std::string& json, double timeoutSeconds,
                          HttpCallback done) {
        (void)url;
        (void)json;
        (void)timeoutSeconds;
        HttpResponse res;
        res.connectionError = true;
        res.error = "JSON posts are not supported here";
        if (done) done(res);
    }
};

// A request a task can wait on:
//   auto request = HttpRequest::Get(http, url, 10);
//   while (!request->isDone) co_await NextFrame();
// (not with Until and a lambda capturing `request` by value: g++ 12 destroys that lambda temporary
// of a co_await twice, which drops one reference too many).
struct HttpRequest {
    bool isDone = false;
    HttpResponse response;

    static std::shared_ptr<HttpRequest> Get(IHttp& http, const std::string& url, double timeoutSeconds) {
        auto r = std::make_shared<HttpRequest>();
        http.Get(url, timeoutSeconds, [r](const HttpResponse& res) {
            r->response = res;
            r->isDone = true;
        });
        return r;
    }
    static std::shared_ptr<HttpRequest> PostForm(IHttp& http, const std::string& url,
                                                 const FormFields& fields, double timeoutSeconds) {
        auto r = std::make_shared<HttpRequest>();
        http.PostForm(url, fields, timeoutSeconds, [r](const HttpResponse& res) {
            r->response = res;
            r->isDone = true;
        });
        return r;
    }
};

}  // namespace Packs
