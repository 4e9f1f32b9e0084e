/*
 * Runs HttpClient against a real HTTP server inside the test process and checks how each outcome
 * is classed: success, protocol error, connection error or data processing error. Completions are
 * delivered by polling, so a test queues a transfer with Post and then drives the client, mostly
 * through PumpUntil, until its callback has stored the answer. The fixture's routes reflect the
 * request, return a chosen status, stall, or send a large body. Those handlers run on the server's
 * threads while the test's own thread polls. Later tests cover the URL rules, an untrusted TLS
 * certificate, the reachability override and delivery from the engine's frame loop.
 */
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/NetworkReachability.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <optional>
#include <stdexcept>

using namespace platform;
using testing_support::LoopbackServer;

namespace {

using Clock = std::chrono::steady_clock;

// Polls like the frame loop would, until the condition holds or five seconds have passed.
template <typename Condition>
bool PumpUntil(HttpClient& client, Condition condition) {
    auto deadline = Clock::now() + std::chrono::seconds(5);
    // The condition is tested before the first poll, so one that already holds returns true
    // without touching the client.
    while (!condition()) {
        if (Clock::now() > deadline) {
            // The deadline is looked at only between polls, so the real wait can run past five
            // seconds by the length of one poll.
            return false;
        }
        client.WaitAndPoll(std::chrono::milliseconds(20));
    }
    return true;
}

// Sends one request and waits for its answer.
HttpResponse PostAndWait(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> answer;
    client.Post(std::move(request), [&](const HttpResponse& response) { answer = response; });
    EXPECT_TRUE(PumpUntil(client, [&] { return answer.has_value(); }));
    // A time-out is recorded by EXPECT_TRUE but does not stop the test. The caller then gets a
    // default HttpResponse, and its own checks run against that.
    return answer.value_or(HttpResponse{});
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& routes = server.Routes();
        // The test sees only the response, so this route copies what the server received into
        // x-got-* headers. A missing request header is read as an empty string, which is why
        // Authorization is tested with has_header instead.
        routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 200;
            response.set_header("x-got-sign", request.get_header_value("x-hollowgate-sign"));
            response.set_header("x-got-content-type", request.get_header_value("Content-Type"));
            response.set_header("x-got-authorization", request.has_header("Authorization") ? "yes" : "no");
            response.set_content(request.body, "application/octet-stream");
        });
        routes.Post(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            // The first capture group holds the digits of the path, so a post to /status/503 is
            // answered with status 503.
            response.status = std::stoi(request.matches[1]);
            response.set_content("status body", "text/plain");
        });
        // Stalls until TearDown sets releaseSlow, or for three seconds at most, so a test that
        // never releases it still ends.
        routes.Post("/slow", [this](const httplib::Request&, httplib::Response& response) {
            auto deadline = Clock::now() + std::chrono::seconds(3);
            while (!releaseSlow && Clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            response.set_content("late", "text/plain");
        });
        routes.Post("/big", [](const httplib::Request&, httplib::Response& response) {
            // The size matters to the limit test, which sets one limit below 4096 bytes and one
            // exactly on it.
            response.set_content(std::string(4096, 'x'), "application/octet-stream");
        });
        server.Start();
    }

    void TearDown() override {
        // Release the stalled handler before stopping. Stop joins the listening thread, which
        // waits for running handlers, so the other order could hold up teardown for as long as
        // /slow keeps waiting.
        releaseSlow = true;
        server.Stop();
    }

    HttpRequest Request(const std::string& path) {
        HttpRequest request;
        // The URL contains the port, which is known only once SetUp has started the server.
        // Everything else keeps the defaults of HttpRequest.
        request.url = server.Url(path);
        return request;
    }

    // Written by the test's thread and read by the /slow handler on a server thread, hence atomic.
    // It is declared before the server so that it is destroyed after it.
    std::atomic<bool> releaseSlow{false};
    LoopbackServer server;
    HttpClient client;
};

}  // namespace

TEST_F(HttpClientTest, PostsRawBodyAndHeadersAndCollectsTheAnswer) {
    HttpRequest request = Request("/echo");
    request.headers = {{"Content-Type", "application/octet-stream"}, {"x-hollowgate-sign", "c2lnbmF0dXJl"}};
    // The zero bytes show that the body is sent by length: handled as a C string, it would end
    // before its first byte. 0xFF shows that it need not be valid text.
    request.body = {0x00, 0x01, 0xFF, 0x00, 0x7F};
    HttpResponse response = PostAndWait(client, request);

    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, request.body);
    // The server set this name in lower case, so the upper-case lookup shows that Header ignores
    // case.
    EXPECT_EQ(response.Header("X-GOT-SIGN"), "c2lnbmF0dXJl");
    EXPECT_EQ(response.Header("x-got-content-type"), "application/octet-stream");
    EXPECT_EQ(response.Header("x-got-authorization"), "no");
    // A header that was not sent gives an empty optional, which differs from a header sent with an
    // empty value.
    EXPECT_FALSE(response.Header("x-never-sent").has_value());
    EXPECT_TRUE(response.error.empty());
}

// Some HTTP libraries label a POST as application/x-www-form-urlencoded unless told otherwise.
// This request sets no headers, so any such default would show up in the echo.
TEST_F(HttpClientTest, AddsNoFormContentTypeOfItsOwn) {
    HttpResponse response = PostAndWait(client, Request("/echo"));
    EXPECT_EQ(response.result, HttpResult::Success);
    // Header returns an optional, so equality with "" means that the echo header did arrive and
    // was empty. A missing header would fail here.
    EXPECT_EQ(response.Header("x-got-content-type"), "");
}

TEST_F(HttpClientTest, ErrorStatusesAreProtocolErrorsWithStatusAndBody) {
    for (int status : {400, 403, 500, 502, 503}) {
        HttpResponse response = PostAndWait(client, Request("/status/" + std::to_string(status)));
        // The status is streamed into the message because a failure inside the loop would not
        // otherwise say which pass it came from.
        EXPECT_EQ(response.result, HttpResult::ProtocolError) << status;
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(ToText(response.body), "status body");
    }
    // Success is not limited to 200.
    EXPECT_EQ(PostAndWait(client, Request("/status/204")).result, HttpResult::Success);
}

TEST_F(HttpClientTest, NoAnswerIsAConnectionErrorWithoutStatus) {
    // Starting and stopping a second server yields a port that was just free and that nothing
    // listens on any more, so the connection fails without relying on a fixed port number.
    LoopbackServer closed;
    closed.Start();
    std::string url = closed.Url("/echo");
    closed.Stop();

    HttpRequest request;
    request.url = url;
    HttpResponse response = PostAndWait(client, request);
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    // Status 0 means that no HTTP answer was received; the reason is given in the error text
    // instead.
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, TimeOutEndsASilentTransferAsAConnectionError) {
    HttpRequest request = Request("/slow");
    request.timeout = std::chrono::milliseconds(100);
    auto started = Clock::now();
    HttpResponse response = PostAndWait(client, request);
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_EQ(response.status, 0);
    // The handler stalls for up to three seconds, so finishing in under two shows that the 100 ms
    // limit ended the transfer and not a late answer.
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(2));
}

TEST_F(HttpClientTest, AbortStopsATransferAndReportsItOnTheNextPoll) {
    std::vector<HttpResponse> answers;
    auto id = client.Post(Request("/slow"), [&](const HttpResponse& response) { answers.push_back(response); });
    // One poll gets the transfer going. It stays in flight because /slow does not answer yet.
    client.Poll();
    EXPECT_EQ(client.InFlight(), 1u);

    EXPECT_TRUE(client.Abort(id));
    // The first Abort already ended this transfer, so the same id is now refused.
    EXPECT_FALSE(client.Abort(id));
    // Abort takes the transfer out of the in-flight count at once but does not call the completion
    // itself. That waits for the next Poll, so callers are not re-entered from inside Abort.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(client.InFlight(), 0u);

    client.Poll();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, HttpResult::ConnectionError);
    // An abort shares its result value with other connection failures; only the text tells them
    // apart.
    EXPECT_NE(answers[0].error.find("aborted"), std::string::npos);
    // Further polls must not deliver the same completion again.
    for (int i = 0; i < 5; ++i) {
        client.Poll();
    }
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(HttpClientTest, AnswerPastTheSizeLimitIsADataProcessingError) {
    HttpRequest request = Request("/big");
    request.maxResponseBytes = 1000;
    HttpResponse response = PostAndWait(client, request);
    EXPECT_EQ(response.result, HttpResult::DataProcessingError);
    // An oversized answer is dropped whole, not cut to the first 1000 bytes.
    EXPECT_TRUE(response.body.empty());

    // The limit is inclusive: a body of exactly 4096 bytes passes a limit of 4096.
    request.maxResponseBytes = 4096;
    EXPECT_EQ(PostAndWait(client, request).result, HttpResult::Success);
}

TEST_F(HttpClientTest, CompletionsRunOnlyFromAPollAndNeverInsideIt) {
    testing_support::ExpectLoggedError("loopback");
    int calls = 0;
    std::optional<HttpResponse> second;
    HttpRequest refused;
    // Plain HTTP to a host other than loopback is refused by the client itself, so this completion
    // is ready at the first Poll and the test does not depend on network timing.
    refused.url = "http://example.invalid/hello";
    client.Post(refused, [&](const HttpResponse&) {
        ++calls;
        // A transfer started from a completion finishes in a later Poll, not this one.
        client.Post(Request("/echo"), [&](const HttpResponse& response) { second = response; });
    });
    // Even a request refused at once does not call back from inside Post.
    EXPECT_EQ(calls, 0);
    client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(second.has_value());
    EXPECT_TRUE(PumpUntil(client, [&] { return second.has_value(); }));
    EXPECT_EQ(second->result, HttpResult::Success);
}

TEST_F(HttpClientTest, ACompletionThatThrowsLosesNoOtherCompletion) {
    testing_support::ExpectLoggedError("loopback");
    HttpRequest refused;
    refused.url = "http://192.0.2.1/";
    bool secondCalled = false;
    client.Post(refused, [](const HttpResponse&) { throw std::runtime_error("handler failed"); });
    client.Post(refused, [&](const HttpResponse&) { secondCalled = true; });
    // The exception leaves Poll before the second completion has had its turn. That one must stay
    // queued, and the next Poll delivers it.
    EXPECT_THROW(client.Poll(), std::runtime_error);
    EXPECT_FALSE(secondCalled);
    client.Poll();
    EXPECT_TRUE(secondCalled);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsTransfersInFlight) {
    bool called = false;
    {
        // The inner scope makes the client's destructor run before the check. A transfer still in
        // flight is then dropped without its completion being called.
        HttpClient local;
        local.Post(Request("/slow"), [&](const HttpResponse&) { called = true; });
        local.Poll();
    }
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, PlainHttpToAnotherHostIsRefusedWithoutContactingIt) {
    testing_support::ExpectLoggedError("refused http://198.51.100.7:8080/hello");
    HttpRequest request;
    request.url = "http://198.51.100.7:8080/hello";
    HttpResponse response = PostAndWait(client, request);
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    // A failed connection would also give ConnectionError. The word "loopback" in the text shows
    // that the URL rule refused the request.
    EXPECT_NE(response.error.find("loopback"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, HeadersThatCouldSplitTheRequestAreRefused) {
    testing_support::ExpectLoggedError("is not a valid HTTP header");
    HttpRequest request = Request("/echo");
    // CR LF ends a header line, so sent as it stands this value would add a second header,
    // X-Injected, to the request.
    request.headers = {{"x-hollowgate-sign", "abc\r\nX-Injected: 1"}};
    HttpResponse response = PostAndWait(client, request);
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_NE(response.error.find("header"), std::string::npos);

    // A space is not allowed in a header name, so names are checked as well as values.
    request.headers = {{"Bad Name", "x"}};
    EXPECT_EQ(PostAndWait(client, request).result, HttpResult::ConnectionError);
}

TEST(HttpClientUrls, PlainHttpIsAllowedOnlyToLoopback) {
    // HTTPS may go to any host, plain HTTP only to loopback, and other schemes are refused even on
    // loopback. Several refused entries are near misses, such as a host name that merely begins
    // with localhost, which a prefix comparison would let through.
    const std::pair<std::string_view, bool> cases[] = {
        {"https://backend.example.com/hello", true},
        {"https://198.51.100.7/hello", true},
        {"http://127.0.0.1:8080/hello?proj=x", true},
        {"http://127.20.30.40/", true},
        {"http://localhost:9000/", true},
        {"http://LOCALHOST/", true},
        {"http://[::1]:9000/", true},
        {"http://10.0.0.1/", false},
        {"http://192.168.1.1/", false},
        {"http://backend.example.com/", false},
        {"http://localhost.example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://[::2]/", false},
        {"http://[::ffff:10.0.0.1]/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        std::string reason;
        EXPECT_EQ(HttpClient::IsAllowedUrl(url, &reason), allowed) << url;
        // A reason is written exactly when the URL is refused. The string is new for each case, so
        // text from an earlier refusal cannot satisfy the check.
        EXPECT_EQ(reason.empty(), allowed) << url << ": " << reason;
    }
}

namespace {

// A throw-away self-signed certificate, so that the test can show an untrusted server is refused.
struct SelfSigned {
    // Both pointers are owned by this struct and freed in its destructor.
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;

    SelfSigned() {
        key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Validity starts a minute ago and lasts an hour, so the dates are in order and trust is
        // the only ground for refusal that the test is after.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Using the subject as its own issuer, and signing with its own key, is what makes the
        // certificate self-signed.
        X509_set_issuer_name(certificate, name);
        // Signing comes last because the signature covers the fields set above; changing one
        // afterwards would invalidate it.
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

}  // namespace

TEST(HttpClientTls, AServerWhoseCertificateIsNotTrustedIsRefused) {
    SelfSigned credentials;
    ASSERT_NE(credentials.key, nullptr);
    LoopbackServer server(std::make_unique<httplib::SSLServer>(credentials.certificate, credentials.key));
    // Set only if a request gets through to the handler, so it shows whether the client gave up
    // during the TLS handshake or sent its request first.
    bool reached = false;
    server.Routes().Post("/hello", [&](const httplib::Request&, httplib::Response& response) {
        reached = true;
        response.set_content("should not be read", "text/plain");
    });
    server.Start();

    HttpClient client;
    HttpRequest request;
    request.url = server.Url("https", "/hello");
    HttpResponse response = PostAndWait(client, request);
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_EQ(response.status, 0);
    // Tells a rejected certificate from a server that could not be reached, since both are
    // connection errors.
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    EXPECT_FALSE(reached);
    server.Stop();
}

TEST(NetworkReachability, TheOverrideReplacesTheSystemAnswer) {
    NetworkReachability::SetOverride(false);
    EXPECT_FALSE(NetworkReachability::IsReachable());
    NetworkReachability::SetOverride(true);
    EXPECT_TRUE(NetworkReachability::IsReachable());
    // Clearing the override also matters to later tests, because it is static and would otherwise
    // outlive this one.
    NetworkReachability::SetOverride(std::nullopt);
    NetworkReachability::IsReachable();  // the system's answer, whatever this machine has
}

class HttpClientFrameTest : public testing_support::EngineTest {};

TEST_F(HttpClientFrameTest, TheFrameLoopDeliversCompletionsWhenAsked) {
    LoopbackServer server;
    server.Routes().Post("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hi", "text/plain");
    });
    server.Start();
    HttpClient client;
    // Nothing below calls Poll on the client; the answer can only come through the frames that
    // RunFrames runs.
    auto polling = client.PollEveryFrame();
    std::optional<HttpResponse> answer;
    HttpRequest request;
    request.url = server.Url("/hello");
    client.Post(request, [&](const HttpResponse& response) { answer = response; });
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!answer && Clock::now() < deadline) {
        RunFrames(1);
        // The short sleep gives the server's thread time to answer between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(ToText(answer->body), "hi");
}
