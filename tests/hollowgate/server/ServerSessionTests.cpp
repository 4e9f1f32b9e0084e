// Sessions and the server clock against a scripted backend: a 403 in a session, a hello refused with a
// status that is not retried, and the clock anchored by the hello.
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/server/Server.h"
#include "platform/core/Time.h"
#include "platform/net/LoopbackServer.h"
#include "platform/services/Base64.h"
#include "platform/services/HmacMd5.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Hollowgate;

namespace {

// Both sides key the HMAC with this Base64 text, not with the decoded bytes. Serve hands the same
// string to the client.
const std::string SignKey = platform::Base64::Encode(platform::Bytes(63, 11));

// Hashes the body and then the session. With no session, as for a hello answer, the body alone is
// signed.
std::string Sign(const platform::Bytes& body, const std::string& session) {
    platform::HmacMd5 hmac(platform::AsBytes(SignKey));
    hmac.Update(body);
    if (!session.empty()) hmac.Update(platform::AsBytes(session));
    return platform::Base64::Encode(hmac.Finish());
}

// The session must be the one the request was sent in, since the client checks the signature
// against it; a hello is answered with an empty one. The status is left alone and goes out as 200.
template <typename Record>
void Reply(httplib::Response& response, const Record& record, const std::string& session) {
    const auto body = SerializeBson(record);
    response.set_header(Server::SIGN_HEADER, Sign(body, session));
    response.set_content(std::string(body.begin(), body.end()), "application/octet-stream");
}

// Scripted handlers run on the server's threads while the test thread runs frames, so whatever
// they share has to be atomic or guarded by the mutex.
class ServerSessionTest : public hollowgate_tests::FrameworkTest {
protected:
    // The route is registered before the server starts, and the port is read after it. Call this
    // before StartFramework, so the first hello already goes to the scripted backend.
    void Serve(std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        loopback.Routes().Post(R"(/.*)", std::move(handler));
        loopback.Start();
        auto deployment = Deployment::Current();
        deployment.signKey = SignKey;
        deployment.endpoints = {"http://127.0.0.1:" + std::to_string(loopback.Port())};
        Deployment::SetCurrent(deployment);
    }
    // A handler that keeps its answer back until the test lets it go, as a silent backend does.
    void Hold(httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The predicate covers spurious wakeups and a release that came before the wait. The limit
        // of 60 s is longer than any wait of the tests that use it, so the 500 below does not
        // reach them as an answer.
        released.wait_for(lock, std::chrono::seconds(60), [this] { return release; });
        response.status = 500;
    }
    // Held handlers are let go first, so that none is still waiting when the server stops. The
    // flag changes under the mutex, or a handler between its test and its wait could miss the
    // notification.
    void TearDown() override {
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        // The server has to stop here and not in its destructor: members are destroyed in reverse
        // order, so the mutex and the condition variable used by the handlers would be gone before
        // it.
        loopback.Stop();
        FrameworkTest::TearDown();
    }
    // Tests the condition before each frame and once after the last. Real time passes between
    // frames for the transfers; with dt at 0.1 the limit of 3000 frames is 300 s of virtual time.
    bool RunUntil(const std::function<bool()>& done, double dt = 1.0 / 30.0, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            RunFrames(1, dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void AnswerHello(httplib::Response& response, const std::string& sid) {
        Server::HelloResponsePacket hello;
        hello.sid = sid;
        hello.time = DateTime::Now();
        Reply(response, hello, "");
    }
    testing_support::LoopbackServer loopback;
    std::mutex mutex;
    std::condition_variable released;
    // Guarded by the mutex. Once set it stays set, so a handler that arrives during the teardown
    // does not block.
    bool release = false;
};

TEST_F(ServerSessionTest, AForbiddenRequestWaitsForANewSessionAndIsSignedForIt) {
    // Counted on a server thread and read on the test thread, hence atomic; the vector below is
    // guarded by the mutex instead.
    std::atomic<int> hellos{0};
    std::vector<std::pair<std::string, bool>> times;  // session, signature valid
    Serve([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/hello") {
            Server::HelloResponsePacket hello;
            // The counter makes the names "session-1" and "session-2", so the handler can tell the
            // old session from the new one.
            hello.sid = "session-" + std::to_string(++hellos);
            hello.time = DateTime::Now();
            Reply(response, hello, "");
            return;
        }
        const auto session = request.get_header_value("Authorization");
        const auto body = platform::ToBytes(request.body);
        {
            std::lock_guard lock(mutex);
            // The signature is checked against the session the request itself names. A retry that
            // changed the session but kept its old signature would be recorded as false.
            times.emplace_back(session, request.get_header_value(Server::SIGN_HEADER) == Sign(body, session));
        }
        // Just the first session is refused, so the same request goes through once a second hello
        // has replaced it.
        if (session == "session-1") {
            response.status = 403;
            return;
        }
        Server::GetTimeResponse answer;
        answer.time = DateTime::Now();
        Reply(response, answer, session);
    });
    StartFramework();
    auto* server = Server::Instance();
    ASSERT_TRUE(RunUntil([&] { return server->IsInitialized(); }));
    bool answered = false;
    server->SendGetTimeRequest([&answered](const Server::GetTimeResponse&) { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; }, 0.1));
    EXPECT_EQ(hellos.load(), 2);
    // A handler thread fills the vector, so it is read under the same mutex.
    std::lock_guard lock(mutex);
    ASSERT_EQ(times.size(), 2u);
    // The order shows the whole path: one attempt in the old session, then one in the new, both
    // signed correctly.
    EXPECT_EQ(times[0], (std::pair<std::string, bool>{"session-1", true}));
    EXPECT_EQ(times[1], (std::pair<std::string, bool>{"session-2", true}));
}

TEST_F(ServerSessionTest, AHelloRefusedOutrightIsSentAgainTenSecondsLater) {
    std::atomic<int> hellos{0};
    Serve([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path != "/hello") return;
        // The first hello gets a 500, and the second one is accepted.
        if (++hellos == 1) {
            response.status = 500;
            return;
        }
        Server::HelloResponsePacket hello;
        hello.sid = "late";
        hello.time = DateTime::Now();
        Reply(response, hello, "");
    });
    testing_support::ExpectLoggedError("ProtocolError: 500");
    StartFramework();
    ASSERT_TRUE(RunUntil([&] { return hellos == 1; }));
    // Taken when the test first sees that the hello arrived, which can be some frames away from
    // the moment the client handles the refusal. The bound of 9.5 s below leaves room for that.
    const double refusedAt = platform::Time::Now();
    ASSERT_TRUE(RunUntil([] { return Server::Instance()->IsInitialized(); }, 0.1));
    EXPECT_GE(platform::Time::Now() - refusedAt, 9.5);
    // Exactly one more hello was needed, so the client did not keep asking during the ten seconds.
    EXPECT_EQ(hellos.load(), 2);
    // The first hello failed, so the clock stays the local one for this run.
    EXPECT_FALSE(Server::IsServerTimeReady());
}

TEST_F(ServerSessionTest, TheServerClockRunsFromTheHellosTimeByUptime) {
    const DateTime serverTime{1'600'000'000'000};
    Serve([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path != "/hello") return;
        Server::HelloResponsePacket hello;
        hello.sid = "s";
        hello.time = serverTime;
        Reply(response, hello, "");
    });
    StartFramework();
    // Before the hello is answered the server clock gives the local time. Both sides are cut to
    // whole seconds so that milliseconds do not matter.
    EXPECT_EQ(Server::CurrentTime().unixMilliseconds / 1000, DateTime::Now().unixMilliseconds / 1000);
    ASSERT_TRUE(RunUntil([] { return Server::IsServerTimeReady(); }));
    clock->SetWallClock(clock->WallClockUnixSeconds() + 86400);  // the device clock jumps; the server clock does not
    // 30 frames of 0.1 s are 3 s of uptime. The bounds of 2 and 5 s allow for frames around the
    // anchoring; had the clock followed the jump of a day, the difference would be above
    // 86,000,000 ms.
    RunFrames(30, 0.1);
    const auto elapsed = Server::CurrentTime().unixMilliseconds - serverTime.unixMilliseconds;
    EXPECT_GE(elapsed, 2000);
    EXPECT_LE(elapsed, 5000);
}

TEST_F(ServerSessionTest, ASuccessAnswerWithoutASignatureIsAProtocolErrorForTheCaller) {
    Serve([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/hello") return AnswerHello(response, "s");
        Server::GetTimeResponse answer;
        answer.time = DateTime::Now();
        const auto body = SerializeBson(answer);
        // The body is a valid answer with a success status, so the absent signature header is the
        // sole reason to refuse it.
        response.set_content(std::string(body.begin(), body.end()), "application/octet-stream");
    });
    testing_support::ExpectLoggedError("Sign header from server, empty");
    StartFramework();
    auto* server = Server::Instance();
    ASSERT_TRUE(RunUntil([&] { return server->IsInitialized(); }));
    bool succeeded = false;
    std::optional<ServerError> failure;
    int completed = 0;
    // Subscribed after the session is ready, so the count starts with the request below.
    auto watch = ::Hollowgate::Hollowgate::RequestCompleted().Subscribe([&](const void*) { ++completed; });
    server->SendGetTimeRequest([&](const Server::GetTimeResponse&) { succeeded = true; },
                               [&](const ServerError& error) {
                                   failure = error;
                                   return true;  // asking for a retry changes nothing: the answer is not trusted
                               });
    ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }, 0.1));
    // Three more seconds of play, in which a retry or a late success would have time to show up.
    RunFrames(30, 0.1);
    EXPECT_FALSE(succeeded);
    // The caller sees a protocol error although the status was a success, and the request does not
    // count as completed.
    EXPECT_EQ(failure->Kind, ServerErrorKind::ProtocolError);
    EXPECT_EQ(completed, 0);
}

TEST_F(ServerSessionTest, AHelloThatCannotConnectMovesToTheNextEndpoint) {
    std::atomic<int> hellos{0};
    Serve([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/hello") {
            ++hellos;
            return AnswerHello(response, "s");
        }
        Server::GetTimeResponse answer;
        answer.time = DateTime::Now();
        Reply(response, answer, "s");
    });
    // Nothing listens on the first endpoint.
    auto deployment = Deployment::Current();
    // Put in front of the endpoint that Serve has already set, so it is tried first and the
    // working one stays second. Done before Serve, it would be overwritten.
    deployment.endpoints.insert(deployment.endpoints.begin(), "http://127.0.0.1:1");
    Deployment::SetCurrent(deployment);
    StartFramework();
    auto* server = Server::Instance();
    ASSERT_TRUE(RunUntil([&] { return server->IsInitialized(); }));
    // One hello reached the working endpoint, so the client moved on after the failed connection
    // and did not ask twice.
    EXPECT_EQ(hellos.load(), 1);
    bool answered = false;
    server->SendGetTimeRequest([&answered](const Server::GetTimeResponse&) { answered = true; });
    // The request after the hello is answered too, so the client stays with the endpoint that
    // worked.
    ASSERT_TRUE(RunUntil([&] { return answered; }, 0.1));
}

TEST_F(ServerSessionTest, WhileTheLinkIsDownOneClockRequestAtMostIsOutstanding) {
    ::Hollowgate::HollowgateSettings::Override(::Hollowgate::HollowgateSettings::Parse(
        R"({"langs": ["EN", "RU"], "syncServerTime": true, "syncTimeInterval": 1})", {}, {}));
    std::atomic<int> clockRequests{0};
    Serve([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/hello") return AnswerHello(response, "s");
        // Counted on arrival, before the answer is held back, so a second request sent while the
        // first is outstanding would raise the count.
        if (request.path == Server::GET_TIME_ENDPOINT) ++clockRequests;
        Hold(response);
    });
    StartFramework();
    ASSERT_TRUE(RunUntil([] { return Server::Instance()->IsInitialized(); }));
    ASSERT_TRUE(RunUntil([&] { return clockRequests > 0; }, 0.1));
    RunUntil([] { return false; }, 0.1, 150);  // 15 s of play with a request every second due
    EXPECT_EQ(clockRequests.load(), 1);
}

TEST_F(ServerSessionTest, APlainRequestThatGetsNoAnswerFailsAsAConnectionErrorAfterThirtySeconds) {
    Serve([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/hello") return AnswerHello(response, "s");
        Hold(response);
    });
    StartFramework();
    auto* server = Server::Instance();
    ASSERT_TRUE(RunUntil([&] { return server->IsInitialized(); }));
    // The transfer's limit is on the wall clock, so this test waits it out.
    const auto sent = std::chrono::steady_clock::now();
    std::optional<ServerError> failure;
    // The callback returns false, so no retry is asked for and the first failure is final.
    server->SendGetTimeRequest([](const Server::GetTimeResponse&) {},
                               [&](const ServerError& error) {
                                   failure = error;
                                   return false;
                               });
    // The limit of 45 s lies between the transfer's 30 s and the 60 s of Hold. If Hold ended
    // first, its 500 would arrive as a protocol error and hide the timeout.
    while (!failure && std::chrono::steady_clock::now() - sent < std::chrono::seconds(45)) {
        RunFrames(1, 0.1);
        // At most about 50 frames run in a real second, so the virtual clock moves up to five
        // times as fast as the wall clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Kind, ServerErrorKind::ConnectionError);
    // A lower bound shows that the time limit ended the request and not an immediate connection
    // failure; 29 leaves a second of tolerance.
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::seconds(29));
}

}  // namespace
