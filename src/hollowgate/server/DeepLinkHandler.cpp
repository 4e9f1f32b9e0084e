#include "hollowgate/server/DeepLinkHandler.h"

#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/server/Server.h"
#include "hollowgate/server/UserEventsSystem.h"
#include "hollowgate/storage/Storage.h"
#include "platform/device/DeepLinks.h"

namespace Hollowgate {

void DeepLinkHandler::Initialize() {
    if (!HollowgateSettings::Get().useDeepLinkHandler) return;
    _gameSaveLoaded = HGStorage::Storage::GameSaveLoaded().Subscribe([this](const Server::GameInfo&) {
        if (_isGameLoaded) return;
        _isGameLoaded = true;
        auto queued = std::exchange(_deepLinksQueue, {});
        for (const auto& link : queued) ProcessDeepLink(link);
        _gameSaveLoaded.Reset();
    });
    _activated = platform::DeepLinks::Activated().Subscribe([this](std::string link) { OnDeepLinkActivated(link); });
    if (!platform::DeepLinks::LaunchLink().empty()) OnDeepLinkActivated(platform::DeepLinks::LaunchLink());
}

void DeepLinkHandler::OnDeepLinkActivated(const std::string& link) {
    if (_isGameLoaded) ProcessDeepLink(link);
    else
        _deepLinksQueue.push_back(link);
}

std::optional<std::string> DeepLinkHandler::EnsureHollowgateDeepLink(const std::string& link) {
    // scheme://host/path...; the scheme is any run of letters, digits, '+', '-' and '.' starting with a letter.
    const auto colon = link.find("://");
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(link[0])))
        return std::nullopt;
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(link[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    const auto authorityStart = colon + 3;
    const auto pathStart = link.find_first_of("/?#", authorityStart);
    auto host =
        link.substr(authorityStart, pathStart == std::string::npos ? std::string::npos : pathStart - authorityStart);
    if (auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    if (auto port = host.find(':'); port != std::string::npos) host = host.substr(0, port);
    for (auto& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host != HOLLOW_GATE_DEEP_LINK_HOST) return std::nullopt;
    if (pathStart == std::string::npos || link[pathStart] != '/') return std::nullopt;
    const auto pathEnd = link.find_first_of("?#", pathStart);
    const auto path = link.substr(pathStart, pathEnd == std::string::npos ? std::string::npos : pathEnd - pathStart);
    if (path.size() <= 1) return std::nullopt;
    const auto next = path.find('/', 1);
    return next == std::string::npos ? path.substr(1) : path.substr(1, next);
}

void DeepLinkHandler::ProcessDeepLink(const std::string& link) {
    if (auto id = EnsureHollowgateDeepLink(link)) SendProcessDeepLinkRequest(*id);
}

void DeepLinkHandler::SendProcessDeepLinkRequest(const std::string& id,
                                                 std::function<void(bool, const std::string&)> callback) {
    auto* server = Server::Instance();
    if (server == nullptr) return;
    auto onAnswer = [callback](const Server::ProcessDeepLinkResponse& answer) {
        if (answer.deep_link_event)
            if (auto* hg = Hollowgate::Instance(); hg != nullptr && hg->GetUserEventsSystem() != nullptr)
                hg->GetUserEventsSystem()->ProcessEvent(*answer.deep_link_event);
        if (callback) callback(true, "");
    };
    ServerErrorCallback onError;
    if (callback)
        onError = [callback](const ServerError& error) {
            callback(false, error.Message);
            return false;
        };
    server->SendProcessDeepLinkRequest(id, DateTime::Now(), onAnswer, onError);
}

}  // namespace Hollowgate
