/*
 * Starts the programs that the server tests talk to and makes sure they are gone afterwards.
 * ChildProcess forks a program with its standard output on a pipe; the two server classes build on
 * it and return from Start once their server is ready. Redis gets a port picked beforehand and is
 * polled until it answers, while the service picks its own port and prints it.
 */
#include "test_processes.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <hiredis/hiredis.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace GameComponents::Testing {

// Binding to port 0 makes the system choose a free port, which is read back and released. Another
// program may take it before the caller does, so RedisTestServer::Start tries again with a new
// one.
int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ::close(fd);
    return port;
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        // Killing alone would leave a zombie; Wait collects it.
        Signal(SIGKILL);
        Wait();
    }
    if (out_ >= 0) ::close(out_);
}

bool ChildProcess::Start(const std::vector<std::string>& argv) {
    int pipeFds[2];
    // With O_CLOEXEC, children started later don't inherit these ends; a stray write end would
    // keep ReadLine from seeing the end of output. The copy made by dup2 lacks the flag and
    // survives the exec.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (out_ >= 0) ::close(out_);
    out_ = pipeFds[0];
    buffered_.clear();
    pid_ = pid;
    return true;
}

bool ChildProcess::ReadLine(std::string& line) {
    // One read can bring several lines or part of one, so the buffer is searched before the pipe
    // is read again.
    for (;;) {
        const auto nl = buffered_.find('\n');
        if (nl != std::string::npos) {
            line = buffered_.substr(0, nl);
            buffered_.erase(0, nl + 1);
            return true;
        }
        char chunk[512];
        const ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffered_.append(chunk, static_cast<size_t>(n));
    }
}

void ChildProcess::Signal(int signalNumber) {
    // The guard matters: kill with a pid of -1 would signal every process this user may signal.
    if (pid_ > 0) ::kill(pid_, signalNumber);
}

int ChildProcess::Wait() {
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    // Forgets the pid, which the system may give to another process once this one is reaped.
    pid_ = -1;
    return status;
}

bool RedisTestServer::Installed() {
    return ::access("/usr/bin/redis-server", X_OK) == 0;
}

bool RedisTestServer::Start(std::string& error) {
    // Each attempt polls up to 500 times, 20 ms apart, so about ten seconds.
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = FreeLoopbackPort();
        if (!process_.Start({"redis-server", "--port", std::to_string(port_), "--bind", "127.0.0.1", "--save",
                             "", "--appendonly", "no", "--loglevel", "warning", "--daemonize", "no"})) {
            error = "cannot start redis-server";
            return false;
        }
        // Wait for it to answer (or to exit, for instance when the port was taken meanwhile).
        for (int i = 0; i < 500; ++i) {
            redisContext* c = redisConnect("127.0.0.1", port_);
            if (c && !c->err) {
                auto* reply = static_cast<redisReply*>(redisCommand(c, "PING"));
                const bool ok = reply && reply->type == REDIS_REPLY_STATUS;
                if (reply) freeReplyObject(reply);
                redisFree(c);
                if (ok) return true;
            } else if (c) {
                redisFree(c);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        process_.Signal(SIGKILL);
        process_.Wait();
    }
    error = "redis-server did not answer on a free port";
    return false;
}

RedisTestServer::~RedisTestServer() {
    if (process_.running()) {
        process_.Signal(SIGTERM);
        process_.Wait();
    }
}

bool ServiceProcess::Start(const std::string& store, const std::vector<std::string>& extraArgs,
                           std::string& error) {
    // Port 0 lets the service choose, so parallel tests can't collide.
    std::vector<std::string> argv = {PIPEWORK_SCORES_BIN, "--store", store, "--listen", "127.0.0.1:0"};
    argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
    if (!process_.Start(argv)) {
        error = "cannot start the service";
        return false;
    }
    std::string line;
    const std::string marker = "listening on 127.0.0.1:";
    while (process_.ReadLine(line)) {
        const auto at = line.find(marker);
        if (at != std::string::npos) {
            port_ = std::stoi(line.substr(at + marker.size()));
            return true;
        }
    }
    error = "the service exited before listening";
    process_.Wait();
    return false;
}

}  // namespace GameComponents::Testing
