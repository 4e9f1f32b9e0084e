// Sessions and the server clock against a scripted backend: a 403 in a session, a hello refused with a
// status that is not retried, and the clock anchored by the hello.
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/server/Server.h"
#include "platform/core/Time.h"
#include "platform/net/LoopbackServer.h"
#include "platform/services/Base64.h"
#include "platform/services/HmacMd5.h"

#include <atomic>
#include <mutex>
#include <thread>

using namespace Hollowgate;

namespace {

const std::string SignKey = platform::Base64::Encode(platform::Bytes(63, 11));

std::string Sign(const platform::Bytes& body, const std::string& session) {
    platform::HmacMd5 hmac(platform::AsBytes(SignKey));
    hmac.Update(body);
    if (!session.empty()) hmac.Update(platform::AsBytes(session));
    return platform::Base64::Encode(hmac.Finish());
}

template <typename Record>
void Reply(httplib::Response& response, const Record& record, const std::string& session) {
    const auto body = SerializeBson(record);
    response.set_header(Server::SIGN_HEADER, Sign(body, session));
    response.set_content(std::string(body.begin(), body.end()), "application/octet-stream");
}

class ServerSessionTest : public hollowgate_tests::FrameworkTest {
protected:
    void Serve(std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        loopback.Routes().Post(R"(/.*)", std::move(handler));
        loopback.Start();
        auto deployment = Deployment::Current();
        deployment.signKey = SignKey;
        deployment.endpoints = {"http://127.0.0.1:" + std::to_string(loopback.Port())};
        Deployment::SetCurrent(deployment);
    }
    void TearDown() override {
        loopback.Stop();
        FrameworkTest::TearDown();
    }
    bool RunUntil(const std::function<bool()>& done, double dt = 1.0 / 30.0, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            RunFrames(1, dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    testing_support::LoopbackServer loopback;
    std::mutex mutex;
};

TEST_F(ServerSessionTest, AForbiddenRequestWaitsForANewSessionAndIsSignedForIt) {
    std::atomic<int> hellos{0};
    std::vector<std::pair<std::string, bool>> times;  // session, signature valid
    Serve([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/hello") {
            Server::HelloResponsePacket hello;
            hello.sid = "session-" + std::to_string(++hellos);
            hello.time = DateTime::Now();
            Reply(response, hello, "");
            return;
        }
        const auto session = request.get_header_value("Authorization");
        const auto body = platform::ToBytes(request.body);
        {
            std::lock_guard lock(mutex);
            times.emplace_back(session, request.get_header_value(Server::SIGN_HEADER) == Sign(body, session));
        }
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
    std::lock_guard lock(mutex);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[0], (std::pair<std::string, bool>{"session-1", true}));
    EXPECT_EQ(times[1], (std::pair<std::string, bool>{"session-2", true}));
}

TEST_F(ServerSessionTest, AHelloRefusedOutrightIsSentAgainTenSecondsLater) {
    std::atomic<int> hellos{0};
    Serve([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path != "/hello") return;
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
    const double refusedAt = platform::Time::Now();
    ASSERT_TRUE(RunUntil([] { return Server::Instance()->IsInitialized(); }, 0.1));
    EXPECT_GE(platform::Time::Now() - refusedAt, 9.5);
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
    EXPECT_EQ(Server::CurrentTime().unixMilliseconds / 1000, DateTime::Now().unixMilliseconds / 1000);
    ASSERT_TRUE(RunUntil([] { return Server::IsServerTimeReady(); }));
    clock->SetWallClock(clock->WallClockUnixSeconds() + 86400);  // the device clock jumps; the server clock does not
    RunFrames(30, 0.1);
    const auto elapsed = Server::CurrentTime().unixMilliseconds - serverTime.unixMilliseconds;
    EXPECT_GE(elapsed, 2000);
    EXPECT_LE(elapsed, 5000);
}

}  // namespace
