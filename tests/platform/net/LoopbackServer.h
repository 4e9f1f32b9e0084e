#pragma once
// A small HTTP server on 127.0.0.1 that runs inside a test, on a port the system picks, and stops when
// the test ends. The answers it gives are the handlers each test installs.

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace testing_support {

class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)) {
        // One request per connection, so that stopping never waits for an idle keep-alive to time out.
        _server->set_keep_alive_max_count(1);
    }

    ~LoopbackServer() { Stop(); }

    httplib::Server& Routes() { return *_server; }

    void Start() {
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!_server->is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Stop() {
        if (_thread.joinable()) {
            _server->stop();
            _thread.join();
        }
    }

    int Port() const { return _port; }
    std::string Url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(_port) + path;
    }
    std::string Url(const std::string& path) const { return Url("http", path); }

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace testing_support
