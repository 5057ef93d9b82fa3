/*
 * Runs HTTP requests on one worker thread through libcurl's multi interface and hands finished
 * results to the dispatcher. The public calls only fill a Request and queue it under the mutex;
 * Run takes the queue, gives each request its own easy handle and drives them together. The
 * condition variable wakes an idle worker, curl_multi_wakeup one that is polling. Requests still
 * queued or running at destruction end without their callback.
 */
#include "platform/curl/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "core/log.h"

namespace Packs {

namespace {
// Reporting fewer bytes than were delivered would make libcurl abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Owns the buffers libcurl keeps raw pointers to, so it must stay at one address until the easy
// handle is cleaned up. The destructor frees only the headers; Run cleans up the handle.
struct Transfer {
    CURL* easy = nullptr;
    std::string body;
    std::string response;
    char error[CURL_ERROR_SIZE] = {0};
    HttpCallback done;
    curl_slist* headers = nullptr;
    ~Transfer() {
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

struct GlobalInit {
    GlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};
}  // namespace

CurlHttp::CurlHttp(MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {
    // A function-local static runs the global setup once, before the first multi handle, however
    // many clients are created.
    static GlobalInit init;
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { Run(); });
}

CurlHttp::~CurlHttp() {
    {
        // Setting the flag under the mutex keeps the worker from missing it between checking its
        // condition and going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (multi_ != nullptr) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // The worker uses the multi handle until it exits, so the join comes before the cleanup.
    if (worker_.joinable()) worker_.join();
    if (multi_ != nullptr) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Escapes names and values separately: a = "x y" and b = "1&2" give a=x%20y&b=1%262.
std::string CurlHttp::EncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        char* n = curl_easy_escape(nullptr, name.c_str(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
        out += n != nullptr ? n : "";
        out += '=';
        out += v != nullptr ? v : "";
        curl_free(n);
        curl_free(v);
    }
    return out;
}

void CurlHttp::Get(const std::string& url, double timeoutSeconds, HttpCallback done) {
    Request r;
    r.url = url;
    // The floor gives 1 ms for zero or negative timeouts, because libcurl takes 0 as no limit; 2.5
    // seconds gives 2500.
    r.timeoutMs = static_cast<long>(std::lround(std::max(0.001, timeoutSeconds) * 1000));
    r.done = std::move(done);
    Add(std::move(r));
}

void CurlHttp::PostForm(const std::string& url, const FormFields& fields, double timeoutSeconds,
                        HttpCallback done) {
    Request r;
    r.url = url;
    r.post = true;
    r.body = EncodeForm(fields);
    r.timeoutMs = static_cast<long>(std::lround(std::max(0.001, timeoutSeconds) * 1000));
    r.done = std::move(done);
    Add(std::move(r));
}

void CurlHttp::PostJson(const std::string& url, const std::string& json, double timeoutSeconds,
                        HttpCallback done) {
    Request r;
    r.url = url;
    r.post = true;
    r.json = true;
    r.body = json;
    r.timeoutMs = static_cast<long>(std::lround(std::max(0.001, timeoutSeconds) * 1000));
    r.done = std::move(done);
    Add(std::move(r));
}

void CurlHttp::Add(Request request) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        incoming_.push_back(std::move(request));
    }
    wake_.notify_all();
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttp::Run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    for (;;) {
        std::deque<Request> fresh;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Sleeps only when idle, since running transfers need the loop to keep turning.
            if (running.empty()) wake_.wait(lock, [&] { return stop_ || !incoming_.empty(); });
            if (stop_) break;
            fresh.swap(incoming_);
        }
        for (Request& r : fresh) {
            auto t = std::make_unique<Transfer>();
            t->easy = curl_easy_init();
            t->body = std::move(r.body);
            t->done = std::move(r.done);
            CURL* e = t->easy;
            curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
            curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, r.timeoutMs);
            curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Collect);
            curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->response);
            curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
            if (r.post) {
                curl_easy_setopt(e, CURLOPT_POST, 1L);
                // libcurl doesn't copy this body, which is why it was moved into the Transfer.
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->body.size()));
                if (r.json) {
                    // Replaces the form content type libcurl sends by default with a POST.
                    t->headers = curl_slist_append(nullptr, "Content-Type: application/json");
                    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
                }
            }
            curl_multi_add_handle(multi, e);
            running[e] = std::move(t);
        }
        int still = 0;
        curl_multi_perform(multi, &still);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* e = msg->easy_handle;
            auto it = running.find(e);
            if (it == running.end()) continue;
            std::unique_ptr<Transfer> t = std::move(it->second);
            running.erase(it);
            HttpResponse res;
            // Only transport failures land here; a 404 counts as a completed transfer and keeps
            // its status and body.
            if (msg->data.result != CURLE_OK) {
                res.connectionError = true;
                res.error = t->error[0] != '\0' ? t->error : curl_easy_strerror(msg->data.result);
            } else {
                curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &res.status);
                res.body = std::move(t->response);
            }
            curl_multi_remove_handle(multi, e);
            curl_easy_cleanup(e);
            // The lambda owns the callback and response, so it outlives the Transfer.
            dispatcher_.Enqueue([done = std::move(t->done), res = std::move(res)] {
                if (done) done(res);
            });
        }
        // Waits at most 100 ms for socket activity; a new request or shutdown ends the wait early.
        if (!running.empty()) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    // Unfinished handles are detached here, before the destructor cleans up the multi handle.
    for (auto& [e, t] : running) {
        curl_multi_remove_handle(multi, e);
        curl_easy_cleanup(e);
    }
}

}  // namespace Packs
