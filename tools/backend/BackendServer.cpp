/*
 * Carries POST requests over HTTP to the service and its answers back. Start and Listen run the
 * same server, one on a thread it owns, the other on the caller's, and Stop ends either. The
 * service is held by reference and must outlive the server.
 */
#include "backend/BackendServer.h"

#include <chrono>
#include <iostream>

#include <httplib.h>

namespace backend {

BackendServer::BackendServer(BackendService& service) : _service(service), _http(std::make_unique<httplib::Server>()) {
    _http->set_keep_alive_max_count(1);
    // 64 << 20 is 67,108,864 bytes, or 64 MiB; httplib refuses a longer body.
    _http->set_payload_max_length(64u << 20);
    _http->Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        const platform::Bytes body(request.body.begin(), request.body.end());
        const auto answer = _service.Handle(request.path, request.get_header_value(Hollowgate::Server::SIGN_HEADER),
                                            request.get_header_value("Authorization"), body);
        response.status = answer.status;
        if (!answer.sign.empty()) response.set_header(Hollowgate::Server::SIGN_HEADER, answer.sign);
        response.set_content(std::string(answer.body.begin(), answer.body.end()), "application/octet-stream");
    });
}

BackendServer::~BackendServer() { Stop(); }

int BackendServer::Start(int port) {
    // Both ways of binding come down to one result: the port in use, or a negative number on
    // failure, in which case no thread is started.
    _port = port == 0 ? _http->bind_to_any_port("127.0.0.1") : (_http->bind_to_port("127.0.0.1", port) ? port : -1);
    if (_port < 0) return _port;
    _thread = std::thread([this] { _http->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!_http->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return _port;
}

int BackendServer::Listen(int port) {
    _port = port == 0 ? _http->bind_to_any_port("127.0.0.1") : (_http->bind_to_port("127.0.0.1", port) ? port : -1);
    if (_port < 0) return _port;
    std::cout << "ember-vale-backend listening on http://127.0.0.1:" << _port << std::endl;
    _http->listen_after_bind();
    return _port;
}

void BackendServer::Stop() {
    if (_http) _http->stop();
    // The join must follow the stop, as the thread ends only when listen_after_bind returns.
    if (_thread.joinable()) _thread.join();
}

}  // namespace backend
