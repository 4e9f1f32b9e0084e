// The backend link over real HTTP on loopback: a save travels through the stand-in backend, and the load
// always finishes with the local save against a backend that misbehaves in any way.
#include "backend/BackendServer.h"

#include "hollowgate/FrameworkTest.h"
#include "hollowgate/admin/AdminRequestsImpl.h"
#include "hollowgate/server/Server.h"
#include "hollowgate/storage/Storage.h"
#include "platform/net/LoopbackServer.h"
#include "platform/services/Base64.h"
#include "platform/services/HmacMd5.h"

#include <chrono>
#include <thread>

using namespace Hollowgate;
using namespace Hollowgate::HGStorage;

namespace {

// The HMAC is keyed with this Base64 text itself, not with the bytes it encodes, so the client's
// deployment, the backend service and Sign must all be given the same string.
const std::string SignKey = platform::Base64::Encode(platform::Bytes(63, 5));

// Remembers the filesystem the storage reported last. The pointer is borrowed, and a change of
// filesystem moves it without counting as a success, so tests can wait for successes to reach
// exactly one.
struct Listener final : IStorageListener {
    void InitializationSuccess(IFilesystem& fs) override {
        ++successes;
        filesystem = &fs;
    }
    void CurrentFSChanged(IFilesystem& fs) override { filesystem = &fs; }
    int successes = 0;
    IFilesystem* filesystem = nullptr;
};

class BackendLinkTest : public hollowgate_tests::FrameworkTest {
protected:
    // Changes a copy of the current deployment, so its other settings are kept. Call it once the
    // port is known and before StartFramework, as the tests here do.
    void PointAt(int port) {
        auto deployment = Deployment::Current();
        deployment.signKey = SignKey;
        deployment.endpoints = {"http://127.0.0.1:" + std::to_string(port)};
        Deployment::SetCurrent(deployment);
    }

    // Frames on the virtual clock while the transfers take real time; bounded in both.
    bool RunUntil(const std::function<bool()>& done, double dt = 1.0 / 30.0, int maxFrames = 3000) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        // With the defaults, 3000 frames make 100 s of virtual time.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            RunFrames(1, dt);
            // Gives the server and transfer threads real time to work. Without it the virtual
            // clock could run through its timeouts before a loopback answer had any chance to
            // arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The last frame may have met the condition, so it is tested once more.
        return done();
    }

    void WriteUser(IFilesystem& fs, const std::string& text) {
        auto t = fs.CreateTransaction();
        t->Write("user", platform::ToBytes(text));
        t->End();
    }
};

TEST_F(BackendLinkTest, ASaveTravelsThroughTheStandInBackend) {
    backend::BackendStore store(":memory:");
    // The second option decides whether the service grants administrator rights; it is off here,
    // and IsAdmin is checked to be false below.
    backend::BackendService service(store, {SignKey, false});
    backend::BackendServer server(service);
    // Port 0 lets the system pick a free port, and Start returns the one it got.
    PointAt(server.Start(0));

    StartFramework();
    ASSERT_TRUE(RunUntil([] { return Server::Instance()->IsInitialized(); }));
    EXPECT_TRUE(Server::IsServerTimeReady());
    EXPECT_FALSE(::Hollowgate::Hollowgate::IsAdmin());
    Listener first;
    Storage::InitializeAsync(first);
    ASSERT_TRUE(RunUntil([&] { return first.successes == 1; }));
    // Copied before the restart, to be compared with the filesystem that the second start loads.
    const auto id = first.filesystem->ID();
    WriteUser(*first.filesystem, "from the first device");
    // The save counter and the queue length are read through the concrete class, so the interface
    // pointer is cast and checked first.
    auto* fs = dynamic_cast<Filesystem*>(first.filesystem);
    ASSERT_NE(fs, nullptr);
    // Both conditions matter: the write has to be counted and the queue has to be empty before the
    // local files go, or the second start might find nothing on the backend.
    ASSERT_TRUE(RunUntil([&] { return fs->meta().SaveCounter == 1 && fs->QueueLength() == 0; }));

    // A new device: no local files, so the save comes from the backend.
    Restart();
    // The files are deleted between the restart and the new start, so the second load has no local
    // save to fall back on. The same ID and text below can then have come only from the store.
    std::filesystem::remove_all(SavesFolder());
    StartFramework();
    Listener second;
    Storage::InitializeAsync(second);
    ASSERT_TRUE(RunUntil([&] { return second.successes == 1; }));
    EXPECT_EQ(second.filesystem->ID(), id);
    EXPECT_EQ(platform::ToText(second.filesystem->Load("user")->Data()), "from the first device");
    server.Stop();
}

TEST_F(BackendLinkTest, AdministratorRightsComeOnlyFromABackendThatGrantsThem) {
    backend::BackendStore store(":memory:");
    backend::BackendService service(store, {SignKey, true});
    backend::BackendServer server(service);
    PointAt(server.Start(0));
    // The callback is registered before the framework starts, so an activation during the first
    // hello is not missed, and the count shows that it fires once.
    int activated = 0;
    ::Hollowgate::Hollowgate::OnAdminActivated([&activated] { ++activated; });
    StartFramework();
    ASSERT_TRUE(RunUntil([] { return ::Hollowgate::Hollowgate::IsAdmin(); }));
    EXPECT_EQ(activated, 1);
    ASSERT_NE(Server::Instance()->AdminRequests, nullptr);
    bool listed = false;
    // The flag turns true only for an empty list, which is what a fresh in-memory store holds. Any
    // other answer leaves it false and the wait below runs out.
    Server::Instance()->AdminRequests->GetLastSaves([&listed](const auto& saves) { listed = saves.empty(); }, 10);
    ASSERT_TRUE(RunUntil([&] { return listed; }));
    server.Stop();
}

TEST_F(BackendLinkTest, TheStandInRefusesUnsignedRequestsAndUnknownSessions) {
    backend::BackendStore store(":memory:");
    backend::BackendService service(store, {SignKey, false});
    const auto body = SerializeBson(Server::EmptyRequest{});
    // A signature that does not match gives 400, while a good signature for an unknown session
    // gives 403 below, so the two refusals can be told apart.
    EXPECT_EQ(service.Handle("/gettime", "AAAAAAAAAAAAAAAAAAAAAA==", "", body).status, 400);
    // Signs the body first and then the session, the order the service expects. The made-up
    // session has to be signed correctly, or the request would stop at the signature with 400 and
    // never reach the session check.
    const auto sign = [&](const std::string& session) {
        platform::HmacMd5 hmac(platform::AsBytes(SignKey));
        hmac.Update(body);
        hmac.Update(platform::AsBytes(session));
        return platform::Base64::Encode(hmac.Finish());
    };
    EXPECT_EQ(service.Handle("/gettime", sign("made-up"), "made-up", body).status, 403);
    EXPECT_EQ(service.Handle("/admin/last-saves", sign("made-up"), "made-up", body).status, 403);
}

// Refuses means that nothing listens on the port, and Silent that the answer comes too late.
// Forbidden turns down the hello as well, while ForbidsTheLoad and Garbage grant a session first
// and misbehave afterwards.
enum class Misbehaviour { Refuses, Silent, Forbidden, ForbidsTheLoad, ServerError, Unavailable, WrongSign, Garbage };

struct MisbehaviourCase {
    Misbehaviour kind;
    const char* name;
    const char* reported;  // the error the client logs on the way, if any
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const MisbehaviourCase& c, std::ostream* out) { *out << c.name; }

class MisbehavingBackendTest : public BackendLinkTest, public ::testing::WithParamInterface<MisbehaviourCase> {};

// The session is hashed after the body. A hello answer is signed with an empty session, because
// the client learns its session id from that very answer.
std::string Sign(const platform::Bytes& body, const std::string& session) {
    platform::HmacMd5 hmac(platform::AsBytes(SignKey));
    hmac.Update(body);
    if (!session.empty()) hmac.Update(platform::AsBytes(session));
    return platform::Base64::Encode(hmac.Finish());
}

TEST_P(MisbehavingBackendTest, TheLoadStillFinishesWithTheLocalSave) {
    const auto kind = GetParam().kind;
    // The player's save is on this device already.
    auto local = Filesystem::CreateEmpty(std::nullopt);
    // Written before the framework starts, so the save is on the device when the load begins.
    WriteUser(*local, "kept on the device");

    testing_support::LoopbackServer loopback;
    // The handler runs on the server's own threads, so it takes the kind by value. An answer that
    // sets no status goes out as 200.
    loopback.Routes().Post(R"(/.*)", [kind](const httplib::Request& request, httplib::Response& response) {
        const bool hello = request.path == "/hello";
        auto answerHello = [&response] {
            Server::HelloResponsePacket packet;
            packet.sid = "session-1";
            packet.time = DateTime::Now();
            const auto body = SerializeBson(packet);
            response.set_header(Server::SIGN_HEADER, Sign(body, ""));
            response.set_content(std::string(body.begin(), body.end()), "application/octet-stream");
        };
        switch (kind) {
            case Misbehaviour::Refuses: break;
            // Frames of 0.1 s follow each other after a sleep of at least 1 ms, so 1.5 s of real
            // silence covers at most 1500 frames, or 150 s on the virtual clock.
            case Misbehaviour::Silent: std::this_thread::sleep_for(std::chrono::milliseconds(1500)); break;
            case Misbehaviour::Forbidden: response.status = 403; break;
            case Misbehaviour::ForbidsTheLoad:
                if (hello) answerHello();
                else
                    response.status = 403;
                break;
            case Misbehaviour::ServerError: response.status = 500; break;
            case Misbehaviour::Unavailable: response.status = 503; break;
            case Misbehaviour::WrongSign:
                // The status is a success and the header is present, so it is the comparison of
                // signatures that has to reject this answer.
                response.set_header(Server::SIGN_HEADER, "AAAAAAAAAAAAAAAAAAAAAA==");
                response.set_content("x", "application/octet-stream");
                break;
            case Misbehaviour::Garbage:
                if (hello) {
                    answerHello();
                } else {
                    const auto body = platform::ToBytes("this is not a document");
                    // The signature is valid for the session handed out by answerHello, so the
                    // answer passes the signature check and fails at decoding. Change the session
                    // name in one place and the case would test a wrong signature instead.
                    response.set_header(Server::SIGN_HEADER, Sign(body, "session-1"));
                    response.set_content(std::string(body.begin(), body.end()), "application/octet-stream");
                }
                break;
        }
    });
    loopback.Start();
    PointAt(loopback.Port());
    // Stopping after the start leaves a port number that was really assigned but has no listener
    // any more, so connections to it are refused.
    if (kind == Misbehaviour::Refuses) loopback.Stop();

    // The misbehaviour is reported as it happens; none of it may stop the load.
    if (GetParam().reported != nullptr) testing_support::ExpectLoggedError(GetParam().reported);
    StartFramework();
    Listener listener;
    Storage::InitializeAsync(listener);
    // Allows 2000 frames of 0.1 s, or 200 s of virtual time, for timeouts and retries to run their
    // course.
    ASSERT_TRUE(RunUntil([&] { return listener.successes == 1; }, 0.1, 2000)) << GetParam().name;
    // The ID shows that the local save itself was loaded and not a new, empty one.
    EXPECT_EQ(listener.filesystem->ID(), local->ID());
    EXPECT_EQ(platform::ToText(listener.filesystem->Load("user")->Data()), "kept on the device");
    loopback.Stop();
}

// The generator turns each case's name into part of the test name, so names must be unique and
// made of letters, digits or underscores. The third field is the error expected in the log; with
// nullptr none is registered.
INSTANTIATE_TEST_SUITE_P(
    Backends, MisbehavingBackendTest,
    ::testing::Values(MisbehaviourCase{Misbehaviour::Refuses, "Refuses", nullptr},
                      MisbehaviourCase{Misbehaviour::Silent, "Silent", nullptr},
                      MisbehaviourCase{Misbehaviour::Forbidden, "Forbidden", "ProtocolError: 403"},
                      MisbehaviourCase{Misbehaviour::ForbidsTheLoad, "ForbidsTheLoad", "ProtocolError: 403"},
                      MisbehaviourCase{Misbehaviour::ServerError, "ServerError", "ProtocolError: 500"},
                      MisbehaviourCase{Misbehaviour::Unavailable, "Unavailable", "ProtocolError: 503"},
                      MisbehaviourCase{Misbehaviour::WrongSign, "WrongSign", "Check response sign failed"},
                      MisbehaviourCase{Misbehaviour::Garbage, "Garbage", "Undecodable answer"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
