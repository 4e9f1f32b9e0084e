#pragma once
// The asset catalogue: every asset of the game has an address ("Assets/conf/heroes.csv",
// "Assets/2D/Icons/Equipments/sword.png", an atlas sprite "Assets/2D/Rares/Rares.spriteatlasv2[gold]")
// and may carry labels ("Conf", "Preload"). Assets are read from the Assets folder that lies beside the
// program, never from the working directory, and no address can reach outside that folder.
//
// The game is built to load its content through a catalogue that can also download groups of assets.
// Here everything ships with the program, so nothing downloads; the operations still behave as a
// download would, with sizes, progress and failures, and tests can make them report any of these.

#include "platform/core/Task.h"

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class AssetStatus : std::uint8_t { None, Succeeded, Failed };

struct DownloadStatus {
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;
    bool isDone = false;
    float Percent() const {
        return totalBytes > 0 ? float(downloadedBytes) / float(totalBytes) : (isDone ? 1.0f : 0.0f);
    }
};

// A running or finished operation of the catalogue. Keep it while the result is used; Release lets the
// catalogue drop the asset once nobody holds it.
template <typename T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(Task<std::shared_ptr<T>> task) : _task(std::move(task)) {}

    bool IsValid() const { return _task.IsValid(); }
    bool IsDone() const { return _task.IsCompleted(); }
    AssetStatus Status() const {
        if (!_task.IsCompleted()) return AssetStatus::None;
        return _task.IsSucceeded() ? AssetStatus::Succeeded : AssetStatus::Failed;
    }
    // The loaded asset, or null while loading or after a failure.
    std::shared_ptr<T> Result() const { return _task.IsSucceeded() ? _task.Result() : nullptr; }
    std::exception_ptr OperationException() const { return _task.IsFaulted() ? _task.Exception() : nullptr; }
    const Task<std::shared_ptr<T>>& GetTask() const { return _task; }
    void Release() { _task = {}; }

private:
    Task<std::shared_ptr<T>> _task;
};

class DownloadHandle {
public:
    DownloadHandle() = default;
    DownloadHandle(std::shared_ptr<DownloadStatus> status, Task<void> task)
        : _status(std::move(status)), _task(std::move(task)) {}
    DownloadStatus GetDownloadStatus() const { return _status ? *_status : DownloadStatus{}; }
    bool IsDone() const { return _task.IsCompleted(); }
    const Task<void>& GetTask() const { return _task; }
    void Release() {
        _status.reset();
        _task = {};
    }

private:
    std::shared_ptr<DownloadStatus> _status;
    Task<void> _task;
};

class AssetCatalogue {
public:
    // Makes a T from the bytes at a file (and, for an atlas, the name of one sprite inside it).
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file, const std::string& subName)>;

    // The Assets folder beside the running program (its folder, or the folder above it).
    static std::filesystem::path DefaultRoot();
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // Fails with a clear message when the folder is missing or holds no assets.
    static void CheckRoot();

    // The file of an address, refusing any address that would lead outside the Assets folder. The
    // address may start with "Assets/" or not. An atlas sprite's "[name]" part is split off into subName.
    static std::filesystem::path Resolve(std::string_view address, std::string* subName = nullptr);
    static bool Exists(std::string_view address);

    static Task<void> InitializeAsync();
    // The catalogues that changed since they were last read; there are none to fetch here.
    static Task<std::vector<std::string>> CheckForCatalogUpdates();
    static Task<void> UpdateCatalogs(std::vector<std::string> catalogues);
    static Task<std::int64_t> GetDownloadSizeAsync(std::string label);
    static DownloadHandle DownloadDependenciesAsync(std::string label);

    // The addresses carrying a label, in a stable order. "Conf" is every table under Assets/conf;
    // "Preload" is everything; other labels come from Assets/labels.json ({"label": ["prefix", ...]}).
    static std::vector<std::string> AddressesWithLabel(std::string label);

    static Task<std::string> LoadTextAsync(std::string address);
    static std::string LoadText(std::string_view address);

    template <typename T>
    static void RegisterLoader(Loader<T> loader) {
        Loaders()[std::type_index(typeid(T))] = std::any(std::move(loader));
    }
    // Loads an asset of a registered type; a second load of the same address shares the first one.
    template <typename T>
    static AssetHandle<T> LoadAssetAsync(std::string address) {
        return AssetHandle<T>(LoadTyped<T>(std::move(address)));
    }

    // Called with the error of any catalogue operation that fails while it is set (start-up shows the
    // message on the loading screen); the operation still fails afterwards.
    static void SetExceptionHandler(std::function<void(const std::exception&)> handler);

    // For tests and the playtest tool: pretend that groups have something to download, at a rate of bytes
    // per frame, or that operations fail.
    struct Simulation {
        std::int64_t downloadBytes = 0;
        std::int64_t bytesPerFrame = 1 << 20;
        bool failDownload = false;
        bool failInitialize = false;
        std::vector<std::string> changedCatalogues;
    };
    static void Simulate(Simulation simulation);
    // Forgets loaded assets and test settings.
    static void Reset();

private:
    static std::map<std::type_index, std::any>& Loaders();
    static std::map<std::string, std::any>& Cache();
    static void Report(const std::exception& error);

    template <typename T>
    static Task<std::shared_ptr<T>> LoadTyped(std::string address) {
        auto& cache = Cache();
        const std::string key = std::string(typeid(T).name()) + "|" + address;
        if (auto it = cache.find(key); it != cache.end()) {
            if (auto existing = std::any_cast<std::weak_ptr<T>>(it->second).lock())
                return Task<std::shared_ptr<T>>::FromResult(existing);
        }
        try {
            auto found = Loaders().find(std::type_index(typeid(T)));
            if (found == Loaders().end()) throw AssetError("No loader for the asset type of '" + address + "'");
            std::string subName;
            const auto file = Resolve(address, &subName);
            if (!std::filesystem::exists(file)) throw AssetError("Asset not found: '" + address + "'");
            auto loaded = std::any_cast<Loader<T>&>(found->second)(file, subName);
            if (!loaded) throw AssetError("Asset could not be loaded: '" + address + "'");
            cache[key] = std::weak_ptr<T>(loaded);
            return Task<std::shared_ptr<T>>::FromResult(std::move(loaded));
        } catch (const std::exception& error) {
            Report(error);
            return FromException<std::shared_ptr<T>>(std::current_exception());
        }
    }
};

// Read-only resources of the application, loaded by name: the framework's settings, build information
// and language files, kept under Assets/Resources.
class ApplicationResources {
public:
    // The text of the resource with this name (any of .json, .txt or no extension), or nothing.
    static std::optional<std::string> LoadText(std::string_view name);
};

}  // namespace platform
