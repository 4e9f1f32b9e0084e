#include "platform/assets/AssetCatalogue.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view AddressPrefix = "Assets/";

std::optional<std::string>& RootOverride() {
    static std::optional<std::string> root;
    return root;
}

fs::path DefaultRoot() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::path("Assets");
    return program.parent_path() / "Assets";
}

// The file an address names, or nothing when the address is not one of ours: it must start with
// "Assets/" and may not climb out of the folder.
std::optional<fs::path> Resolve(const std::string& address) {
    if (address.size() <= AddressPrefix.size() || address.compare(0, AddressPrefix.size(), AddressPrefix) != 0)
        return std::nullopt;
    const fs::path relative = fs::path(address.substr(AddressPrefix.size())).lexically_normal();
    if (relative.is_absolute() || relative.empty()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return fs::path(AssetCatalogue::Root()) / relative;
}

}  // namespace

void AssetCatalogue::SetRoot(std::string path) { RootOverride() = std::move(path); }

std::string AssetCatalogue::Root() { return RootOverride() ? *RootOverride() : DefaultRoot().string(); }

Task<std::string> AssetCatalogue::LoadTextAsync(std::string address) {
    const auto file = Resolve(address);
    std::error_code error;
    if (!file || !fs::is_regular_file(*file, error))
        return FromException<std::string>(
            std::make_exception_ptr(std::runtime_error("AssetCatalogue: no asset at '" + address + "'")));
    std::ifstream stream(*file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    if (!stream.good() && !stream.eof())
        return FromException<std::string>(
            std::make_exception_ptr(std::runtime_error("AssetCatalogue: cannot read '" + address + "'")));
    return Task<std::string>::FromResult(text.str());
}

std::vector<std::string> AssetCatalogue::AddressesWithLabel(std::string label) {
    std::string folder = label;
    std::transform(folder.begin(), folder.end(), folder.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<std::string> addresses;
    const fs::path base = fs::path(Root()) / folder;
    std::error_code error;
    if (!fs::is_directory(base, error)) return addresses;
    for (fs::recursive_directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        addresses.push_back(std::string(AddressPrefix) + fs::relative(it->path(), Root()).generic_string());
    }
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

bool AssetCatalogue::Exists(const std::string& address) {
    const auto file = Resolve(address);
    std::error_code error;
    return file && fs::is_regular_file(*file, error);
}

}  // namespace platform
