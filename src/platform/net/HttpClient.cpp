/*
 * Runs HTTP POSTs through curl's multi interface, on the caller's thread and without blocking it,
 * except for the wait in WaitAndPoll. Post checks the address and headers, then gives a Transfer's
 * easy handle to the multi handle. Harvest drives the transfers and moves each one that ends from
 * the active map to the finished queue, from which Poll calls the completions. Refused requests
 * and aborts use the same queue, so no completion runs inside Post or Abort. Nothing here is
 * locked, so one client must not be used from two threads at once.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>

namespace platform {
namespace {

// Both the constructor and the static IsAllowedUrl come through here, since either may be the
// first to need curl. If the initialisation throws, the flag stays unset and the next call tries
// again.
void InitialiseLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("the HTTP library could not be initialised");
        }
    });
}

// The casts matter: passing a negative char to tolower is undefined behaviour.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Judges the text alone, without a name lookup: localhost, a bracketed IPv6 loopback, or an IPv4
// address whose first byte is 127, such as 127.1.2.3. Another name is refused even if it resolves
// to this machine.
bool IsLoopbackHost(std::string_view host) {
    if (EqualsNoCase(host, "localhost")) {
        return true;
    }
    std::string text(host);
    if (text.size() > 2 && text.front() == '[' && text.back() == ']') {
        in6_addr address6{};
        return inet_pton(AF_INET6, text.substr(1, text.size() - 2).c_str(), &address6) == 1 &&
               IN6_IS_ADDR_LOOPBACK(&address6);
    }
    in_addr address4{};
    return inet_pton(AF_INET, text.c_str(), &address4) == 1 && (ntohl(address4.s_addr) >> 24) == 127;
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// curl allocates the string and the caller must release it with curl_free, so it is copied first.
// A missing part gives an empty string.
std::string GetPart(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr) {
        return {};
    }
    std::string text(value);
    curl_free(value);
    return text;
}

// A null handle means the address was refused and the reason says why; otherwise the reason is
// empty.
struct CheckedUrl {
    UrlHandle handle;
    bool loopbackHttp = false;
    std::string reason;
};

// The same parsed handle is given to the transfer, so what is checked here is exactly what is contacted.
CheckedUrl CheckUrl(std::string_view url) {
    CheckedUrl checked;
    checked.handle.reset(curl_url());
    if (!checked.handle) {
        checked.reason = "out of memory while reading the address";
        return checked;
    }
    std::string text(url);
    // Without flags curl does not guess a scheme, so an address that lacks one fails here.
    if (curl_url_set(checked.handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        checked.handle.reset();
        checked.reason = "not a valid address: " + text;
        return checked;
    }
    std::string scheme = GetPart(checked.handle.get(), CURLUPART_SCHEME);
    std::string host = GetPart(checked.handle.get(), CURLUPART_HOST);
    if (EqualsNoCase(scheme, "https")) {
        return checked;
    }
    if (EqualsNoCase(scheme, "http")) {
        if (IsLoopbackHost(host)) {
            checked.loopbackHttp = true;
            return checked;
        }
        checked.handle.reset();
        checked.reason = "plain http is allowed only to loopback hosts; refused " + text + " (use https)";
        return checked;
    }
    checked.handle.reset();
    checked.reason = "only http and https addresses are supported; refused " + text;
    return checked;
}

bool IsHeaderToken(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

// Each header is passed on as one C string: a CR or LF would split it into two lines, and a NUL
// would cut it short.
bool IsHeaderValue(std::string_view value) {
    return value.find_first_of("\r\n") == std::string_view::npos && value.find('\0') == std::string_view::npos;
}

}  // namespace

struct HttpClient::Impl {
    // While a transfer runs, curl holds raw pointers to this object, its URL, header list, request
    // body and error buffer. It therefore lives on the heap and must neither move nor die before
    // its easy handle has left the multi handle.
    struct Transfer {
        TransferId id = 0;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        UrlHandle url;
        HttpRequest request;
        HttpResponse response;
        Completion completion;
        // Lets Complete tell a body over the limit from other write errors, which carry the same
        // curl code.
        bool tooLarge = false;
        char errorText[CURL_ERROR_SIZE] = {};

        // A handle that was added to the multi handle must have been removed by now. The URL is a
        // member, so it is released after the easy handle that refers to it.
        ~Transfer() {
            curl_slist_free_all(headerList);
            if (easy != nullptr) {
                curl_easy_cleanup(easy);
            }
        }
    };

    CURLM* multi = nullptr;
    TransferId nextId = 1;
    std::map<TransferId, std::unique_ptr<Transfer>> active;
    // Answers waiting for Poll, oldest first. Their transfers are no longer active, so Abort does
    // not find them.
    std::deque<std::pair<Completion, HttpResponse>> finished;

    void Finish(Completion completion, HttpResponse response) {
        finished.emplace_back(std::move(completion), std::move(response));
    }

    // Refused addresses and headers are reported as ConnectionError as well, although nothing was
    // sent.
    void Fail(Completion completion, std::string error) {
        Log::Error("[http] {}", error);
        HttpResponse response;
        response.result = HttpResult::ConnectionError;
        response.error = std::move(error);
        Finish(std::move(completion), std::move(response));
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        std::size_t length = size * count;
        auto& body = transfer->response.body;
        // Compares with the room left instead of adding, which could overflow. With a limit of
        // 1000 and 900 bytes held, 100 more fit and 101 are refused. The min keeps the subtraction
        // from wrapping below zero.
        if (length > transfer->request.maxResponseBytes - std::min(body.size(), transfer->request.maxResponseBytes)) {
            transfer->tooLarge = true;
            return 0;
        }
        // An exception must not pass through curl's C code. Returning fewer bytes than were given
        // makes curl end the transfer with a write error.
        try {
            body.insert(body.end(), reinterpret_cast<std::uint8_t*>(data),
                        reinterpret_cast<std::uint8_t*>(data) + length);
        } catch (...) {
            return 0;
        }
        return length;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        std::size_t length = size * count;
        std::string_view line(data, length);
        // curl hands over one header line per call, with its line ending and without a terminating
        // NUL.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        try {
            if (line.starts_with("HTTP/")) {
                // A new status line starts a new answer (after an interim one); keep only the last.
                transfer->response.headers.clear();
            } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
                // Splits at the first colon, so the value may contain more of them: "Location:
                // a:b" gives the value "a:b". Repeated names stay separate entries, and the blank
                // line that ends the headers has no colon and is skipped.
                std::string_view value = line.substr(colon + 1);
                while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
                    value.remove_prefix(1);
                }
                while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
                    value.remove_suffix(1);
                }
                transfer->response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
            }
        } catch (...) {
            return 0;
        }
        return length;
    }

    // Sorts the outcome into a result. An answer with an error status is still a complete
    // transfer, so a 404 is a ProtocolError that keeps its status and body; a transfer that broke
    // off loses whatever part of the body had arrived.
    void Complete(Transfer& transfer, CURLcode code) {
        HttpResponse& response = transfer.response;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK) {
            response.status = status;
            if (status >= 200 && status < 300) {
                response.result = HttpResult::Success;
            } else {
                response.result = HttpResult::ProtocolError;
                response.error = "HTTP status " + std::to_string(status);
            }
            return;
        }
        // The buffer has the more exact message, but curl does not fill it for each failure.
        std::string detail = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
        // Must be tested before the codes below, because stopping in OnBody also ends as
        // CURLE_WRITE_ERROR.
        if (transfer.tooLarge) {
            response.result = HttpResult::DataProcessingError;
            response.status = status;
            response.error = "answer larger than " + std::to_string(transfer.request.maxResponseBytes) + " bytes";
        } else if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_OUT_OF_MEMORY) {
            response.result = HttpResult::DataProcessingError;
            response.status = status;
            response.error = detail;
        } else {
            response.result = HttpResult::ConnectionError;
            // Zero even when a status had arrived: a connection lost halfway through a 200 answer
            // must not look like an answer.
            response.status = 0;
            response.error = detail;
        }
        response.body.clear();
    }

    void Harvest() {
        int running = 0;
        // Does the work that is possible now and returns without waiting; OnBody and OnHeader run
        // inside this call.
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Copied first, because removing the handle makes the message invalid.
            CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            // Taking ownership before erasing keeps the transfer alive until its response has been
            // queued; it is then freed at the end of this round.
            auto owned = std::move(active.at(transfer->id));
            active.erase(transfer->id);
            Complete(*owned, code);
            Finish(std::move(owned->completion), std::move(owned->response));
        }
    }
};

HttpClient::HttpClient() : _impl(std::make_unique<Impl>()) {
    InitialiseLibraryOnce();
    _impl->multi = curl_multi_init();
    if (_impl->multi == nullptr) {
        throw std::runtime_error("the HTTP client could not be created");
    }
}

HttpClient::~HttpClient() {
    // Handles must leave the multi handle before they are cleaned up, and the multi handle goes
    // last. Completions not yet delivered are dropped without being called.
    for (auto& [id, transfer] : _impl->active) {
        curl_multi_remove_handle(_impl->multi, transfer->easy);
    }
    _impl->active.clear();
    curl_multi_cleanup(_impl->multi);
}

// Applies the same check as Post and contacts nothing. On success the reason is overwritten with
// an empty string.
bool HttpClient::IsAllowedUrl(std::string_view url, std::string* reason) {
    InitialiseLibraryOnce();
    CheckedUrl checked = CheckUrl(url);
    if (reason != nullptr) {
        *reason = checked.reason;
    }
    return checked.handle != nullptr;
}

HttpClient::TransferId HttpClient::Post(HttpRequest request, Completion completion) {
    // The id is taken before the checks, so a refused request has one too, but Abort returns false
    // for it.
    TransferId id = _impl->nextId++;
    CheckedUrl checked = CheckUrl(request.url);
    if (!checked.handle) {
        _impl->Fail(std::move(completion), std::move(checked.reason));
        return id;
    }
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->id = id;
    transfer->url = std::move(checked.handle);
    transfer->request = std::move(request);
    transfer->completion = std::move(completion);

    bool hasContentType = false;
    bool hasExpect = false;
    for (const auto& [name, value] : transfer->request.headers) {
        if (!IsHeaderToken(name) || !IsHeaderValue(value)) {
            _impl->Fail(std::move(transfer->completion), "header '" + name + "' is not a valid HTTP header");
            return id;
        }
        hasContentType = hasContentType || EqualsNoCase(name, "Content-Type");
        hasExpect = hasExpect || EqualsNoCase(name, "Expect");
        // "Name;" is how the library sends a header with an empty value; "Name:" would remove it.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // curl copies the line, so the local string may go.
        transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
    }
    // Without these the library would label the body as a form and wait for a 100 Continue.
    if (!hasContentType) {
        transfer->headerList = curl_slist_append(transfer->headerList, "Content-Type:");
    }
    if (!hasExpect) {
        transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
    }

    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr || transfer->headerList == nullptr) {
        _impl->Fail(std::move(transfer->completion), "the transfer could not be created");
        return id;
    }
    CURL* easy = transfer->easy;
    // curl does not copy the body given as POSTFIELDS, so this must refer to the transfer's own
    // request, which lives as long as the transfer.
    const Bytes& body = transfer->request.body;
    curl_easy_setopt(easy, CURLOPT_CURLU, transfer->url.get());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect would lead to an address that CheckUrl has not seen. It is not followed, so a 302
    // reaches the caller as a ProtocolError.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (checked.loopbackHttp) {
        // A proxy from the environment must not carry loopback traffic off the machine.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
    // Keeps curl from using signals for its timeouts, which does not go well with other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // An empty body's data may be null, and curl would then ask a read callback for the body, so a
    // non-null pointer is passed. The explicit size lets a body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
    if (transfer->request.timeout) {
        // curl takes 0 as no limit, so a timeout of zero or less becomes 1 ms. Without a timeout
        // in the request, no overall limit is set.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(std::max<std::int64_t>(1, transfer->request.timeout->count())));
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // Harvest gets the Transfer back from the easy handle through this pointer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    if (curl_multi_add_handle(_impl->multi, easy) != CURLM_OK) {
        _impl->Fail(std::move(transfer->completion), "the transfer could not be started");
        return id;
    }
    // The map takes over the Transfer, but its address stays the one curl was given.
    _impl->active.emplace(id, std::move(transfer));
    return id;
}

// Returns false for an id that is unknown, already finished or already aborted. Otherwise the
// completion still runs, at the next Poll, with a fresh response that holds nothing received so
// far.
bool HttpClient::Abort(TransferId id) {
    auto found = _impl->active.find(id);
    if (found == _impl->active.end()) {
        return false;
    }
    auto transfer = std::move(found->second);
    _impl->active.erase(found);
    // Must come before the transfer goes out of scope, as its destructor cleans up the easy
    // handle.
    curl_multi_remove_handle(_impl->multi, transfer->easy);
    // Aborting is the caller's decision, not a fault, so it is not logged as one.
    HttpResponse response;
    response.result = HttpResult::ConnectionError;
    response.error = "transfer aborted";
    _impl->Finish(std::move(transfer->completion), std::move(response));
    return true;
}

void HttpClient::Poll() {
    _impl->Harvest();
    // Only what had finished before this call; anything a completion starts waits for the next Poll.
    // Each item leaves the queue before it runs, so a completion that throws loses no other.
    for (std::size_t count = _impl->finished.size(); count > 0 && !_impl->finished.empty(); --count) {
        // A completion may itself call Poll and drain the queue, which is why the loop tests for
        // empty as well as counting.
        auto [completion, response] = std::move(_impl->finished.front());
        _impl->finished.pop_front();
        // A request may come without a completion; its answer is then discarded.
        if (completion) {
            completion(response);
        }
    }
}

void HttpClient::WaitAndPoll(std::chrono::milliseconds atMost) {
    // Waits only when nothing is ready to deliver and something is in flight. The wait ends early
    // on network activity, so one call need not finish a transfer.
    if (_impl->finished.empty() && !_impl->active.empty()) {
        curl_multi_poll(_impl->multi, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
    }
    Poll();
}

Subscription HttpClient::PollEveryFrame() {
    // The hook holds a bare pointer to this client, so it must not run after the client is gone.
    return FrameLoop::AddHook(FramePhase::Input, [this] { Poll(); });
}

// Answers that have finished but still wait for Poll are not counted.
std::size_t HttpClient::InFlight() const { return _impl->active.size(); }

}  // namespace platform
