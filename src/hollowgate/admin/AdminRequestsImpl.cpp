/*
 * Wraps each administrator action in a typed request, sends it to its own path on the backend and
 * unpacks the answer for the caller's callback. Results arrive only through these callbacks, since
 * the methods return nothing. Search and recent listing share one response type.
 */
#include "hollowgate/admin/AdminRequestsImpl.h"

#include "hollowgate/core/Hollowgate.h"
#include "platform/services/Base64.h"

#include <fmt/format.h>

namespace Hollowgate {

std::string Server::AdminRequestsImpl::SaveMeta::ToString() const {
    // The id is raw bytes, so it is encoded to be printable; the name and comment are put in as
    // they are.
    return fmt::format("[{0}:{1}:{2}]", platform::Base64::Encode(id), name, comment);
}

void Server::AdminRequestsImpl::SaveSave(const std::string& name, const std::string& comment, platform::Bytes data,
                                         std::function<void()> onDone) {
    Hollowgate::Log("SaveSave");
    SaveRequest request;
    request.name = name;
    request.comment = comment;
    // The snapshot is taken by value and moved on, which spares a second copy of a large buffer.
    request.data = std::move(data);
    _server->SendRequestToServer<SaveRequest, EmptyResponse>("/admin/save", request,
                                                             OnEmptyResponse(std::move(onDone)));
}

void Server::AdminRequestsImpl::LoadSave(platform::Bytes id, std::function<void(const platform::Bytes&)> onData) {
    // The callback is captured by copy, because the parameter is gone once this method returns. It
    // is called unchecked, so it must not be empty.
    _server->SendRequestToServer<LoadRequest, LoadResponse>("/admin/load", LoadRequest{std::move(id)},
                                                            [onData](const LoadResponse& answer) {
                                                                Hollowgate::Log("Save loaded");
                                                                onData(answer.data);
                                                            });
}

void Server::AdminRequestsImpl::SearchSaves(const std::string& pattern,
                                            std::function<void(const std::vector<SaveMeta>&)> onSaves) {
    SearchRequest request;
    request.pattern = pattern;
    // Only the list is handed on; the reference is to the answer's own vector, so a caller that
    // needs it later should copy it.
    _server->SendRequestToServer<SearchRequest, SavesResponse>(
        "/admin/search", request, [onSaves](const SavesResponse& answer) { onSaves(answer.saves); });
}

void Server::AdminRequestsImpl::GetLastSaves(std::function<void(const std::vector<SaveMeta>&)> onSaves,
                                             std::int32_t count) {
    Hollowgate::Log("GetLastSaves");
    LastSavesRequest request;
    request.count = count;
    _server->SendRequestToServer<LastSavesRequest, SavesResponse>(
        "/admin/last-saves", request, [onSaves](const SavesResponse& answer) { onSaves(answer.saves); });
}

void Server::AdminRequestsImpl::RaitingsAdjustHours(const std::string& kind, std::int32_t hours,
                                                    std::function<void()> onDone) {
    auto* server = Server::Instance();
    // This request goes through the current server instance instead of the stored one. With no
    // instance nothing is sent and onDone is not called.
    if (server == nullptr) return;
    server->SendRequestToServer<RaitingsAdjustHoursRequest, EmptyResponse>(
        "/admin/raitings-adjust-hours", RaitingsAdjustHoursRequest{kind, hours}, OnEmptyResponse(std::move(onDone)));
}

}  // namespace Hollowgate
