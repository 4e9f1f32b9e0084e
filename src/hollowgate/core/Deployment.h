#pragma once
// The values that belong to one deployment of the game rather than to its code: the save cipher's key and
// IV, the backend's signing key and endpoints, the development endpoint, the support address and the
// store pages. They live in "deployment.json" in the data folder, made at first start (owner-only) with a
// fresh random key and IV and no backend, so a new install plays offline. No key is in the program.
#include "platform/services/Bytes.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Hollowgate {

class DeploymentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Deployment {
    static constexpr const char* FileName = "deployment.json";

    platform::Bytes saveKey;  // 32 bytes
    platform::Bytes saveIv;   // 16 bytes
    std::string signKey;      // the text whose bytes key the request signatures; empty offline
    std::vector<std::string> endpoints;
    std::string developmentEndpoint;
    std::string supportAddress;
    std::map<std::string, std::string> storePages;

    // Reads the file in the folder, making it first when it is missing. A damaged file throws
    // DeploymentError with a message for the player; nothing else is touched then.
    static Deployment LoadOrCreate(const std::filesystem::path& folder);
    static Deployment Parse(const std::string& text);
    std::string ToJson() const;
    void Save(const std::filesystem::path& folder) const;

    // The values the framework runs with (set by the load hook, or by tests).
    static const Deployment& Current();
    static void SetCurrent(Deployment deployment);
    static bool HasCurrent();
};

}  // namespace Hollowgate
