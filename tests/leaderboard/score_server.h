#pragma once
// A stand-in score service on the loopback interface for the client tests: it records every request
// and answers with the bodies the test sets.

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "wait_until.h"

namespace GameComponents::LeaderboardTest {

class ScoreServer {
  public:
    struct Top {
        std::string deviceId, score;
    };
    struct Post {
        std::string deviceId, name, countryCode, body;
    };

    ScoreServer() {
        server_.Get("/scores/top", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            tops_.push_back({req.get_param_value("device_id"), req.get_param_value("score")});
            res.status = topStatus_;
            res.set_content(topBody_, "application/json");
        });
        server_.Post("/scores/update-info", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            posts_.push_back({req.get_param_value("device_id"), req.get_param_value("name"),
                              req.get_param_value("country_code"), req.body});
            res.status = 200;
            res.set_content(updateBody_, "application/json");
        });
        // One request a connection: no connection is left waiting for a next request, so stopping
        // the server never waits out the keep-alive time (5 s).
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        PipeworkTest::WaitUntil([this] { return server_.is_running(); });
    }
    ~ScoreServer() { Stop(); }
    void Stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    void AnswerTop(std::string body, int status = 200) {
        std::lock_guard<std::mutex> lock(mutex_);
        topBody_ = std::move(body);
        topStatus_ = status;
    }
    void AnswerUpdate(std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        updateBody_ = std::move(body);
    }
    std::vector<Top> Tops() {
        std::lock_guard<std::mutex> lock(mutex_);
        return tops_;
    }
    std::vector<Post> Posts() {
        std::lock_guard<std::mutex> lock(mutex_);
        return posts_;
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Top> tops_;
    std::vector<Post> posts_;
    std::string topBody_ = "{}";
    int topStatus_ = 200;
    std::string updateBody_ = R"({"status":1,"message":""})";
    int port_ = -1;
};

}  // namespace GameComponents::LeaderboardTest
