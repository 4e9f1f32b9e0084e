/*
 * Turns asset addresses into files under one root folder, lists the files a label covers, and
 * reads text from them. Exists and LoadText both go through Resolve, which refuses addresses that
 * lead outside the root. The root, the simulated download settings and the error handler sit in
 * one process-wide state, and Reset clears all of it except the root. Asynchronous calls return
 * tasks that are already complete, apart from a simulated download, which advances frame by frame.
 * A failure to initialise, download or load text goes to the handler first and then to the caller
 * through the task.
 */
#include "platform/assets/AssetCatalogue.h"

#include "platform/core/Log.h"
#include "platform/core/StableSort.h"
#include "platform/scene/FrameLoop.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

struct CatalogueState {
    fs::path root;
    // Tells a root that was never chosen from one that was, so that Root() works out the default
    // only once.
    bool rootSet = false;
    AssetCatalogue::Simulation simulation;
    std::function<void(const std::exception&)> exceptionHandler;
};

CatalogueState& State() {
    static CatalogueState state;
    return state;
}

// Follows the Linux link to the running executable, so the result does not depend on where the
// program was started. The current directory is used only when that link cannot be read.
fs::path ProgramFolder() {
    std::error_code error;
    const auto exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : exe.parent_path();
}

// Compares whole path components, not just leading text: with root "/g/Assets", "/g/Assets/a.png"
// passes but "/g/AssetsOld/a.png" fails because the character after the prefix is not a slash. The
// root itself does not count as inside.
bool IsInside(const fs::path& root, const fs::path& file) {
    const auto rootText = root.lexically_normal().string();
    const auto fileText = file.lexically_normal().string();
    return fileText.size() > rootText.size() && fileText.compare(0, rootText.size(), rootText) == 0 &&
           (rootText.back() == '/' || fileText[rootText.size()] == '/');
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError("Cannot read '" + file.string() + "'");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string AddressOf(const fs::path& file) {
    return "Assets/" + fs::relative(file, AssetCatalogue::Root()).generic_string();
}

// Lists regular files at any depth, as addresses. An empty extension accepts every file, and a
// missing folder gives an empty list, not an error.
std::vector<std::string> FilesUnder(const fs::path& folder, std::string_view extension = {}) {
    std::vector<std::string> addresses;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return addresses;
    for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file()) continue;
        if (!extension.empty() && it->path().extension() != extension) continue;
        addresses.push_back(AddressOf(it->path()));
    }
    // Directory iteration has no defined order, so sorting is what makes the result repeatable
    // between machines.
    StableSort(addresses);
    return addresses;
}

}  // namespace

fs::path AssetCatalogue::DefaultRoot() {
    const fs::path folder = ProgramFolder();
    for (const auto& candidate : {folder / "Assets", folder.parent_path() / "Assets"})
        if (fs::is_directory(candidate)) return fs::weakly_canonical(candidate);
    // Neither folder exists, but a path is still returned so that CheckRoot can name it in its
    // message.
    return fs::weakly_canonical(folder.parent_path() / "Assets");
}

void AssetCatalogue::SetRoot(fs::path root) {
    // Kept in canonical form because Resolve compares it, as text, with canonical file paths.
    State().root = fs::weakly_canonical(std::move(root));
    State().rootSet = true;
}

const fs::path& AssetCatalogue::Root() {
    auto& state = State();
    if (!state.rootSet) {
        state.root = DefaultRoot();
        state.rootSet = true;
    }
    return state.root;
}

void AssetCatalogue::CheckRoot() {
    std::error_code error;
    if (!fs::is_directory(Root(), error) || fs::is_empty(Root(), error))
        throw AssetError("The game's assets are missing: no Assets folder at '" + Root().string() + "'");
}

fs::path AssetCatalogue::Resolve(std::string_view address, std::string* subName) {
    std::string path(address);
    if (subName != nullptr) subName->clear();
    // For "a[gold]" the bracket is at 1 and the size is 7, so four characters from index 2 give
    // "gold" and the path becomes "a". The suffix is cut off even when the caller passes no
    // subName.
    if (const auto open = path.find('['); open != std::string::npos && path.back() == ']') {
        if (subName != nullptr) *subName = path.substr(open + 1, path.size() - open - 2);
        path.resize(open);
    }
    if (path.starts_with("Assets/")) path.erase(0, 7);
    const fs::path relative(path);
    if (path.empty() || relative.is_absolute())
        throw AssetError("Invalid asset address: '" + std::string(address) + "'");
    // Refused before the path is normalised, so even "a/../b", which would stay inside the root,
    // is an error.
    for (const auto& part : relative)
        if (part == "..") throw AssetError("Asset address leaves the Assets folder: '" + std::string(address) + "'");
    const fs::path file = Root() / relative;
    // Links inside the folder could still point outside it.
    std::error_code error;
    const fs::path real = fs::weakly_canonical(file, error);
    // The canonical path has its links followed, so this judges where the file really is.
    if (error || !IsInside(Root(), real))
        throw AssetError("Asset address leaves the Assets folder: '" + std::string(address) + "'");
    return real;
}

// An address that Resolve refuses counts as absent, and so does a folder.
bool AssetCatalogue::Exists(std::string_view address) {
    try {
        std::string subName;
        return fs::is_regular_file(Resolve(address, &subName));
    } catch (const AssetError&) {
        return false;
    }
}

Task<void> AssetCatalogue::InitializeAsync() {
    try {
        if (State().simulation.failInitialize) throw AssetError("Asset catalogue failed to initialise");
        CheckRoot();
    } catch (const std::exception& error) {
        Report(error);
        // The failure travels in the task instead of being thrown, so callers meet it when they
        // use the task.
        return FromException(std::current_exception());
    }
    return Task<void>::CompletedTask();
}

Task<std::vector<std::string>> AssetCatalogue::CheckForCatalogUpdates() {
    return Task<std::vector<std::string>>::FromResult(State().simulation.changedCatalogues);
}

Task<void> AssetCatalogue::UpdateCatalogs(std::vector<std::string>) {
    // Once applied, the changes are no longer reported by CheckForCatalogUpdates.
    State().simulation.changedCatalogues.clear();
    return Task<void>::CompletedTask();
}

Task<std::int64_t> AssetCatalogue::GetDownloadSizeAsync(std::string) {
    return Task<std::int64_t>::FromResult(State().simulation.downloadBytes);
}

// Nothing is transferred: the coroutine raises the byte count in a status object shared with the
// returned handle. With 3,000,000 bytes at the default 1,048,576 per frame, it finishes on the
// third frame.
DownloadHandle AssetCatalogue::DownloadDependenciesAsync(std::string label) {
    auto status = std::make_shared<DownloadStatus>();
    const auto simulation = State().simulation;
    status->totalBytes = simulation.downloadBytes;
    if (simulation.downloadBytes <= 0) {
        status->isDone = true;
        return DownloadHandle(status, Task<void>::CompletedTask());
    }
    // The lambda captures nothing and takes its values as parameters, because the coroutine
    // outlives the lambda object and only parameters are copied into its frame.
    auto run = [](std::shared_ptr<DownloadStatus> progress, std::int64_t perFrame, bool fail,
                  std::string group) -> Task<void> {
        while (progress->downloadedBytes < progress->totalBytes) {
            co_await NextFrame();
            // Moving at least one byte per frame ends the loop even at a rate of zero or less, and
            // the cap keeps progress from passing the total.
            progress->downloadedBytes =
                std::min(progress->totalBytes, progress->downloadedBytes + std::max<std::int64_t>(1, perFrame));
            // Fails at the first step that reaches half the total, which is the second frame in
            // the example above. The last step always meets this condition, so a download set to
            // fail cannot complete.
            if (fail && progress->downloadedBytes * 2 >= progress->totalBytes) {
                progress->isDone = true;
                AssetError error("Download of '" + group + "' failed");
                Report(error);
                throw error;
            }
        }
        progress->isDone = true;
        State().simulation.downloadBytes = 0;  // what was downloaded stays downloaded
    };
    return DownloadHandle(status, run(status, simulation.bytesPerFrame, simulation.failDownload, std::move(label)));
}

// "Conf" and "Preload" are built in and never looked up in labels.json. For other labels, a
// missing or damaged file, or an unknown label, gives an empty list.
std::vector<std::string> AssetCatalogue::AddressesWithLabel(std::string label) {
    if (label == "Conf") return FilesUnder(Root() / "conf", ".csv");
    if (label == "Preload") return FilesUnder(Root());
    std::vector<std::string> addresses;
    const fs::path labels = Root() / "labels.json";
    if (!fs::exists(labels)) return addresses;
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches.
    const auto table = nlohmann::json::parse(ReadFile(labels), nullptr, false);
    if (table.is_discarded() || !table.is_object()) {
        Log::Error("Asset labels file is damaged: {}", labels.string());
        return addresses;
    }
    auto it = table.find(label);
    if (it == table.end() || !it->is_array()) return addresses;
    // Results follow the order of the prefixes and are sorted within each one. A file matching two
    // prefixes is listed twice. Prefixes are compared with full addresses, so they must begin with
    // "Assets/".
    for (const auto& prefix : *it) {
        if (!prefix.is_string()) continue;
        for (auto& address : FilesUnder(Root()))
            if (address.starts_with(prefix.get<std::string>())) addresses.push_back(address);
    }
    return addresses;
}

Task<std::string> AssetCatalogue::LoadTextAsync(std::string address) {
    try {
        return Task<std::string>::FromResult(LoadText(address));
    } catch (const std::exception& error) {
        Report(error);
        return FromException<std::string>(std::current_exception());
    }
}

// Throws directly without calling the exception handler; LoadTextAsync adds that step.
std::string AssetCatalogue::LoadText(std::string_view address) {
    const auto file = Resolve(address);
    if (!fs::is_regular_file(file)) throw AssetError("Asset not found: '" + std::string(address) + "'");
    return ReadFile(file);
}

void AssetCatalogue::SetExceptionHandler(std::function<void(const std::exception&)> handler) {
    State().exceptionHandler = std::move(handler);
}

void AssetCatalogue::Simulate(Simulation simulation) { State().simulation = std::move(simulation); }

// The root and the registered loaders stay in place. The cache holds weak pointers, so assets
// still in use survive, but the next load of their address makes a new copy.
void AssetCatalogue::Reset() {
    State().simulation = {};
    State().exceptionHandler = nullptr;
    Cache().clear();
}

std::map<std::type_index, std::any>& AssetCatalogue::Loaders() {
    static std::map<std::type_index, std::any> loaders;
    return loaders;
}

std::map<std::string, std::any>& AssetCatalogue::Cache() {
    static std::map<std::string, std::any> cache;
    return cache;
}

void AssetCatalogue::Report(const std::exception& error) {
    // Works on a copy, so a handler that replaces or clears itself while running does not destroy
    // the function being executed.
    if (auto handler = State().exceptionHandler) {
        try {
            handler(error);
        } catch (...) {
            // The handler hands the error back; the failing operation reports it to its caller.
        }
    }
}

std::optional<std::string> ApplicationResources::LoadText(std::string_view name) {
    // The order decides which file wins: "x.json" comes before "x.txt", and the bare name is tried
    // last.
    for (const char* extension : {".json", ".txt", ""}) {
        const std::string address = "Resources/" + std::string(name) + extension;
        if (AssetCatalogue::Exists(address)) return AssetCatalogue::LoadText(address);
    }
    return std::nullopt;
}

}  // namespace platform
