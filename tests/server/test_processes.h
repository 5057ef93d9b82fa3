#pragma once
// Helpers for the score service tests: child processes (the service, redis-server) started and
// stopped by the test itself, on free loopback ports.

#include <sys/types.h>

#include <string>
#include <vector>

namespace GameComponents::Testing {

// A free TCP port on 127.0.0.1 at the time of asking.
int FreeLoopbackPort();

class ChildProcess {
  public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts `argv[0]` with its standard output on a pipe (standard error is inherited).
    bool Start(const std::vector<std::string>& argv);
    // Reads standard output up to the next line break; false at the end of output.
    bool ReadLine(std::string& line);
    void Signal(int signalNumber);
    // Waits for the exit and returns the wait status.
    int Wait();
    bool running() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffered_;
};

// redis-server with persistence off on a free loopback port, stopped on destruction.
class RedisTestServer {
  public:
    static bool Installed();
    // Starts it and waits until it answers PING; false with `error` when it cannot.
    bool Start(std::string& error);
    int port() const { return port_; }
    ~RedisTestServer();

  private:
    ChildProcess process_;
    int port_ = 0;
};

// The service binary started on a store; parses its "listening on" line for the port.
class ServiceProcess {
  public:
    bool Start(const std::string& store, const std::vector<std::string>& extraArgs, std::string& error);
    int port() const { return port_; }
    ChildProcess& process() { return process_; }

  private:
    ChildProcess process_;
    int port_ = 0;
};

}  // namespace GameComponents::Testing
