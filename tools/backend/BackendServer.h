#pragma once
// The stand-in backend on HTTP: binds to 127.0.0.1 only and hands every POST to the service.
#include "backend/BackendService.h"

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace backend {

class BackendServer {
public:
    explicit BackendServer(BackendService& service);
    ~BackendServer();
    // Binds to loopback on the port (0: one the system picks) and answers on a thread of its own.
    int Start(int port);
    // Answers on the calling thread until Stop.
    int Listen(int port);
    void Stop();
    int Port() const { return _port; }

private:
    BackendService& _service;
    std::unique_ptr<httplib::Server> _http;
    std::thread _thread;
    int _port = 0;
};

}  // namespace backend
