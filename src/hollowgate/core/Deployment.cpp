/*
 * Reads, creates and writes the deployment settings, and holds the single set the process runs
 * with. LoadOrCreate either makes and saves fresh values or hands the file's text to Parse, whose
 * failures surface as DeploymentError. Loading does not install anything: SetCurrent has to follow
 * before Current may be called.
 */
#include "hollowgate/core/Deployment.h"

#include "platform/device/PrivateFile.h"
#include "platform/services/Base64.h"
#include "platform/services/SecureRandom.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>

namespace Hollowgate {
namespace {

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of globals.
std::optional<Deployment>& Held() {
    static std::optional<Deployment> current;
    return current;
}

// The size is checked after decoding: a 32-byte key is 44 Base64 characters with padding. A
// missing or non-text entry throws a JSON exception instead, which Parse converts.
platform::Bytes DecodeKey(const nlohmann::json& json, const char* name, std::size_t size) {
    const auto text = json.at(name).get<std::string>();
    auto bytes = platform::Base64::Decode(text);
    if (!bytes || bytes->size() != size)
        throw DeploymentError(std::string("'") + name + "' must be " + std::to_string(size) + " bytes in Base64");
    return *bytes;
}

}  // namespace

Deployment Deployment::Parse(const std::string& text) {
    try {
        const auto json = nlohmann::json::parse(text);
        Deployment d;
        d.saveKey = DecodeKey(json, "saveKey", 32);
        d.saveIv = DecodeKey(json, "saveIv", 16);
        // From here on a missing entry becomes empty, but one present with the wrong type still
        // throws.
        d.signKey = json.value("signKey", std::string());
        d.endpoints = json.value("endpoints", std::vector<std::string>());
        d.developmentEndpoint = json.value("developmentEndpoint", std::string());
        d.supportAddress = json.value("supportAddress", std::string());
        d.storePages = json.value("storePages", std::map<std::string, std::string>());
        return d;
    } catch (const DeploymentError&) {
        // This handler must stand before the std::exception one, which would otherwise match too.
        throw;
    } catch (const std::exception& error) {
        throw DeploymentError(error.what());
    }
}

std::string Deployment::ToJson() const {
    // The ordered type writes the entries in the order they are set here.
    nlohmann::ordered_json json;
    json["saveKey"] = platform::Base64::Encode(saveKey);
    json["saveIv"] = platform::Base64::Encode(saveIv);
    json["signKey"] = signKey;
    json["endpoints"] = endpoints;
    json["developmentEndpoint"] = developmentEndpoint;
    json["supportAddress"] = supportAddress;
    json["storePages"] = storePages;
    return json.dump(2) + "\n";
}

void Deployment::Save(const std::filesystem::path& folder) const {
    platform::PrivateFile::WriteDurably(folder / FileName, ToJson());
}

Deployment Deployment::LoadOrCreate(const std::filesystem::path& folder) {
    const auto file = folder / FileName;
    // New keys are made only when the file is absent. Doing so for a damaged file would leave
    // existing saves undecipherable.
    if (!std::filesystem::exists(file)) {
        Deployment fresh;
        fresh.saveKey = platform::SecureRandom::Generate(32);
        fresh.saveIv = platform::SecureRandom::Generate(16);
        // Where the backend stand-in listens by default; used only when the development backend is chosen.
        fresh.developmentEndpoint = "http://127.0.0.1:8787";
        fresh.supportAddress = "support@embervale.example";
        fresh.storePages = {{"Google", "https://play.google.com/store/apps/details?id=com.embervale.game"}};
        // Saved before it is returned, so the keys are on disk before a save can be encrypted with
        // them.
        fresh.Save(folder);
        return fresh;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that could not be opened is reported as unreadable here instead of reaching Parse as
    // empty text.
    if (!in.good() && !in.eof()) throw DeploymentError("The deployment settings " + file.string() + " cannot be read.");
    try {
        return Parse(text.str());
    } catch (const DeploymentError& error) {
        throw DeploymentError("The deployment settings " + file.string() + " are damaged (" + error.what() +
                              "). The game stopped so that your saves stay as they are; restore the file or "
                              "remove it only if you have no saves to keep.");
    }
}

const Deployment& Deployment::Current() {
    if (!Held()) throw DeploymentError("The deployment settings have not been loaded");
    return *Held();
}
void Deployment::SetCurrent(Deployment deployment) { Held() = std::move(deployment); }
bool Deployment::HasCurrent() { return Held().has_value(); }

}  // namespace Hollowgate
