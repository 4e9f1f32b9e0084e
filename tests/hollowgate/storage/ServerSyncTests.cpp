// The save queue against a scripted backend: merging, retries, and what each answer does to the save.
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/server/Server.h"
#include "hollowgate/storage/Storage.h"
#include "platform/net/LoopbackServer.h"
#include "platform/services/Base64.h"
#include "platform/services/HmacMd5.h"

#include <mutex>
#include <thread>

using namespace Hollowgate;
using namespace Hollowgate::HGStorage;

namespace {

// The Base64 text itself serves as the HMAC key, not the bytes it encodes: 63 bytes become 84
// characters, and Sign uses those 84.
const std::string SignKey = platform::Base64::Encode(platform::Bytes(63, 3));
constexpr const char* Session = "session-7";

// The session is hashed after the body, with nothing between them. An empty session leaves a
// signature over the body alone.
std::string Sign(const platform::Bytes& body, const std::string& session) {
    platform::HmacMd5 hmac(platform::AsBytes(SignKey));
    hmac.Update(body);
    if (!session.empty()) hmac.Update(platform::AsBytes(session));
    return platform::Base64::Encode(hmac.Finish());
}

template <typename Record>
void Reply(httplib::Response& response, const Record& record, const std::string& session) {
    // Serialized once, so that the signature covers exactly the bytes that are sent.
    const auto body = SerializeBson(record);
    response.set_header(Server::SIGN_HEADER, Sign(body, session));
    response.set_content(std::string(body.begin(), body.end()), "application/octet-stream");
}

// Counts replacements of the save; the first one, reported by InitializationSuccess, sets the
// pointer but leaves changes at 0.
struct Listener final : IStorageListener {
    void InitializationSuccess(IFilesystem& fs) override { filesystem = &fs; }
    void CurrentFSChanged(IFilesystem& fs) override {
        filesystem = &fs;
        ++changes;
    }
    IFilesystem* filesystem = nullptr;
    int changes = 0;
};

class ServerSyncTest : public hollowgate_tests::FrameworkTest {
protected:
    // The order matters: the port is known once the loopback server runs, and the key and endpoint
    // have to be in the deployment before the framework starts and says hello. Storage comes last,
    // and frames are run until it has handed over its save.
    void SetUp() override {
        FrameworkTest::SetUp();
        loopback.Routes().Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/hello") {
                Server::HelloResponsePacket hello;
                hello.sid = Session;
                hello.time = DateTime::Now();
                // Signed without a session, as this reply is the one that hands the session out;
                // the other replies are signed with it.
                Reply(response, hello, "");
                return;
            }
            if (request.path == "/games/load") {
                Server::RespLoadGame load;
                Reply(response, load, Session);
                return;
            }
            // Requests are handled on the server's own threads while the test reads the lists. The
            // answer also runs under this lock, so tests replace it before their first Write, when
            // no save request is under way.
            std::lock_guard lock(mutex);
            if (request.path == "/games/save") {
                saves.push_back(DeserializeBson<Server::ReqSaveGame>(platform::ToBytes(request.body)));
                requestIds.push_back(request.get_header_value(Server::REQUEST_ID_HEADER));
                answer(response);
            }
        });
        loopback.Start();
        auto deployment = Deployment::Current();
        deployment.signKey = SignKey;
        deployment.endpoints = {"http://127.0.0.1:" + std::to_string(loopback.Port())};
        Deployment::SetCurrent(deployment);
        StartFramework();
        Storage::InitializeAsync(listener);
        ASSERT_TRUE(RunUntil([this] { return listener.filesystem != nullptr; }));
        // The tests need the concrete class for its meta and queue length. This pointer keeps
        // naming the first save even after the backend replaces it, so tests of a replacement ask
        // Storage for the current one.
        fs = std::dynamic_pointer_cast<Filesystem>(Storage::CurrentFSShared());
        ASSERT_NE(fs, nullptr);
    }
    void TearDown() override {
        // Stopped first, because its handler uses this fixture's members.
        loopback.Stop();
        FrameworkTest::TearDown();
    }

    // Each pass advances the game by a thirtieth of a second but sleeps a real millisecond, which
    // gives the server's threads time to answer. The default of 2000 passes is about 67 seconds of
    // game time. The last check covers a condition met by the final frame.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            RunFrames(1, 1.0 / 30.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    std::size_t SaveCount() {
        std::lock_guard lock(mutex);
        return saves.size();
    }
    void Write(const std::string& path, const std::string& text) {
        auto t = fs->CreateTransaction();
        t->Write(path, platform::ToBytes(text));
        t->End();
    }

    testing_support::LoopbackServer loopback;
    std::mutex mutex;
    std::vector<Server::ReqSaveGame> saves;
    std::vector<std::string> requestIds;
    std::function<void(httplib::Response&)> answer = [](httplib::Response& response) {
        Reply(response, Server::RespSaveGame{}, Session);
    };
    Listener listener;
    std::shared_ptr<Filesystem> fs;
};

TEST_F(ServerSyncTest, ChangeSetsOfOneFrameGoOutAsOneRequestAndConfirmationsCount) {
    Write("user", "1");
    Write("user", "2");
    Write("shop", "s");
    // Three writes without a frame between them merge by path: "user" keeps its later text, which
    // leaves two files. The request carries the counter from before the confirmation, 0, and the
    // confirmation raises it to 1, which the next request then sends.
    ASSERT_TRUE(RunUntil([&] { return fs->meta().SaveCounter == 1 && fs->QueueLength() == 0; }));
    ASSERT_EQ(SaveCount(), 1u);
    EXPECT_EQ(saves[0].files.ModifiedFiles.size(), 2u);
    EXPECT_EQ(platform::ToText(saves[0].files.ModifiedFiles.at("user")), "2");
    EXPECT_EQ(saves[0].save_counter, 0);
    Write("user", "3");
    ASSERT_TRUE(RunUntil([&] { return SaveCount() == 2 && fs->QueueLength() == 0; }));
    EXPECT_EQ(saves[1].save_counter, 1);
}

TEST_F(ServerSyncTest, AnUnavailableBackendGetsThreeSendsWithOneRequestId) {
    // After the third 503 the request leaves the queue, so the wait below ends although nothing
    // was confirmed and the counter stays 0. All sends of one request share an id, which lets a
    // backend recognize a repeat.
    answer = [](httplib::Response& response) { response.status = 503; };
    testing_support::ExpectLoggedError("ProtocolError: 503");
    Write("user", "1");
    ASSERT_TRUE(RunUntil([&] { return fs->QueueLength() == 0; }));
    ASSERT_EQ(SaveCount(), 3u);
    EXPECT_EQ(requestIds[0], requestIds[2]);
    EXPECT_EQ(fs->meta().SaveCounter, 0);
}

TEST_F(ServerSyncTest, AnHttpErrorDropsTheRequestAfterOneSend) {
    answer = [](httplib::Response& response) { response.status = 400; };
    testing_support::ExpectLoggedError("ProtocolError: 400");
    Write("user", "1");
    ASSERT_TRUE(RunUntil([&] { return fs->QueueLength() == 0; }));
    EXPECT_EQ(SaveCount(), 1u);
}

TEST_F(ServerSyncTest, ANewerGameWithoutItsSaveKeepsThePlayersSave) {
    answer = [](httplib::Response& response) {
        Server::RespSaveGame newer;
        // Result 1 announces a newer game, but the game itself is left unset.
        newer.result = 1;
        Reply(response, newer, Session);
    };
    testing_support::ExpectLoggedError("RespSaveGame should contain game");
    Write("user", "mine");
    ASSERT_TRUE(RunUntil([&] { return fs->QueueLength() == 0 && SaveCount() == 1; }));
    // Gives a late replacement a few frames to show itself before the test concludes that there
    // was none.
    RunFrames(5);
    EXPECT_EQ(Storage::CurrentFSShared(), fs);
    EXPECT_EQ(listener.changes, 0);
    EXPECT_EQ(platform::ToText(Storage::CurrentFS()->Load("user")->Data()), "mine");
}

TEST_F(ServerSyncTest, ANewerGameOnTheBackendReplacesTheSave) {
    GameSave newer;
    newer._id = Guid::NewGuid();
    newer.version = 7;
    newer.save_counter = 9;
    // The file list is optional and has to exist before anything is set in it.
    newer.files.emplace();
    newer.files->Set("user", platform::ToBytes("from the backend"));
    // Captured by value, since the answer runs later on another thread.
    answer = [newer](httplib::Response& response) {
        Server::RespSaveGame reply;
        reply.result = 1;
        reply.game = newer;
        Reply(response, reply, Session);
    };
    Write("user", "mine");
    ASSERT_TRUE(RunUntil([&] { return listener.changes == 1; }));
    EXPECT_EQ(Storage::CurrentFS()->ID(), GuidExt::Stringify(newer._id));
    EXPECT_EQ(platform::ToText(Storage::CurrentFS()->Load("user")->Data()), "from the backend");
}

TEST_F(ServerSyncTest, AFreshSaveOrderedByTheBackendStartsANewPlayer) {
    answer = [](httplib::Response& response) {
        Server::RespSaveGame reply;
        // Result 2 carries no game: the client makes an empty save itself, with a new id and
        // without the "user" file just written.
        reply.result = 2;
        Reply(response, reply, Session);
    };
    const auto oldId = fs->ID();
    Write("user", "mine");
    ASSERT_TRUE(RunUntil([&] { return listener.changes == 1; }));
    EXPECT_NE(Storage::CurrentFS()->ID(), oldId);
    EXPECT_FALSE(Storage::CurrentFS()->Exists("user"));
}

}  // namespace
