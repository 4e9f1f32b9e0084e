#pragma once
// State of the backend client that outlives any one client: the endpoint choice, the request-id counter
// and the server clock. Shared by the client's source files only.
#include "hollowgate/server/Server.h"
#include "hollowgate/server/ServerTimeSynchronizer.h"
#include "platform/core/Object.h"

namespace Hollowgate {

struct ServerStatics {
    std::unique_ptr<Server> instance;
    std::vector<std::function<void(Server&)>> onInitialized;
    bool useDevel = false;
    std::size_t currentUrlIndex = 0;
    std::string proj;
    std::int32_t nextRequestId = 1;
    bool isServerTimeReady = false;
    platform::Handle<ServerTimeSynchronizer> synchronizer;
};

ServerStatics& ServerState();

}  // namespace Hollowgate
