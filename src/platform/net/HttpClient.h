#pragma once
// Non-blocking HTTP client for the backend link. Transfers run inside the library while the game plays;
// Poll, called once a frame on the main thread, moves them on and calls each completion there, so no
// callback ever runs on another thread or inside Send.
//
// https always verifies the server's certificate and name. Plain http goes only to loopback hosts (the
// stand-in backend on this machine); any other http address is refused without being contacted.

#include "platform/core/Event.h"
#include "platform/net/HttpRequest.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class HttpClient {
public:
    using TransferId = std::uint64_t;
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Transfers still running are dropped without calling their completions.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a POST. The completion is called from a later Poll, exactly once, whatever happens,
    // unless the transfer is aborted or the client is destroyed first.
    TransferId Post(HttpRequest request, Completion completion);

    // Stops a transfer in flight. Its completion is called from the next Poll with a ConnectionError,
    // as a timed-out transfer would be. Unknown or finished ids are ignored; answers whether one stopped.
    bool Abort(TransferId id);

    // Moves every transfer on without waiting and calls the completions of those that ended.
    void Poll();

    // Waits at most the given time for network activity, then polls. For tools and tests that have no
    // frame loop; the game only calls Poll.
    void WaitAndPoll(std::chrono::milliseconds atMost);

    // Polls this client in the input phase of every frame while the subscription is held; the client
    // must outlive it.
    [[nodiscard]] Subscription PollEveryFrame();

    std::size_t InFlight() const;

    // Whether the client would send to this address at all: https anywhere, http only to loopback.
    static bool IsAllowedUrl(std::string_view url, std::string* reason = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
