#pragma once
// What every player-state store shares. A store is the one scene object that holds a piece of the player's
// state in memory and turns it into one JSON save document and back; the save manager drives it through
// IStorage. The base carries the load, migration, reset and save steps; a store fills in its document
// name, version and four content steps.

#include "game/app/Singleton.h"
#include "game/state/SaveJson.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Event.h"
#include "platform/services/Bytes.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game {

using SaveBytesData = platform::Bytes;

// The contract between a store and the save manager.
class IStorage {
public:
    virtual ~IStorage() = default;
    virtual std::string FileName() const = 0;
    virtual void RegisterFileName() = 0;
    virtual SaveBytesData SaveBytes() = 0;
    virtual void LoadBytes(const SaveBytesData& bytes) = 0;
    virtual void Clear() = 0;
};

// The base of every save document: the version it was written with. A document without the key reads
// as version 0.
struct BaseStorageContent {
    std::int32_t ContentVersion = 0;
};

// A record written as compact UTF-8 JSON without a byte-order mark.
template <typename T>
class JsonSerializer {
public:
    SaveBytesData Serialize(const T& record) const {
        const std::string text = SaveJson::ToJson(record).dump();
        return SaveBytesData(text.begin(), text.end());
    }
};

template <typename T>
class JsonDeserializer {
public:
    T Deserialize(const SaveBytesData& bytes) const {
        SaveJson::Json json;
        try {
            json = SaveJson::Json::parse(bytes.begin(), bytes.end());
        } catch (const nlohmann::json::parse_error& error) {
            throw SaveJson::FormatError(std::string("save document is not JSON: ") + error.what());
        }
        T record{};
        SaveJson::FromJson(json, record, "");
        return record;
    }
};

// The serialiser pair of one store. ReadBytes is the save direction, WriteBytes the load direction.
template <typename T>
class Storage {
public:
    explicit Storage(std::string fileName) : _fileName(std::move(fileName)) {}
    SaveBytesData ReadBytes(const T& record) const { return _jsonSerializer.Serialize(record); }
    T WriteBytes(const SaveBytesData& bytes) const { return _jsonDeserializer.Deserialize(bytes); }
    const std::string& FileNameForReference() const { return _fileName; }

private:
    JsonSerializer<T> _jsonSerializer;
    JsonDeserializer<T> _jsonDeserializer;
    std::string _fileName;
};

template <typename TSave, typename TSelf>
class BaseStorageBehaviour : public Singleton<TSelf>, public IStorage {
public:
    std::string FileName() const override { return fileName(); }
    void RegisterFileName() override { storage = std::make_unique<Storage<TSave>>(fileName()); }

    SaveBytesData SaveBytes() override {
        TSave record{};
        record.ContentVersion = saveVersion();
        SaveContent(record);
        return RequireStorage().ReadBytes(record);
    }

    void LoadBytes(const SaveBytesData& bytes) override {
        ResetContent();
        SetSaveLoaded(false);
        try {
            TSave record = RequireStorage().WriteBytes(bytes);
            CheckSaveForMigration(record, saveVersion());
            LoadContent(record);
        } catch (...) {
            // A document that fails half way never leaves half of its state behind.
            ResetContent();
            throw;
        }
        SetSaveLoaded(true);
    }

    void Clear() override {
        ResetContent();
        InitContent();
    }

    bool SaveLoaded() const { return _saveLoaded; }
    platform::Event<bool>& SaveLoadedChanged() { return _saveLoadedChanged; }

    // Brings an older document up to the current version one step at a time; a newer one is reported and
    // read as current.
    void CheckSaveForMigration(TSave& record, std::int32_t currentVersion) {
        if (record.ContentVersion > currentVersion) {
            Hollowgate::Hollowgate::ReportError(
                "[Save.CheckSaveForMigration]",
                fmt::format("Incorrect Save ({0}): file version {1} > client version {2}", this->DisplayText(),
                            record.ContentVersion, currentVersion));
            record.ContentVersion = currentVersion;
            return;
        }
        while (record.ContentVersion < currentVersion) {
            MigrateSave(record);
            record.ContentVersion += 1;
        }
    }

protected:
    virtual std::string fileName() const = 0;
    virtual std::int32_t saveVersion() const = 0;
    virtual void ResetContent() = 0;
    virtual void SaveContent(TSave& record) = 0;
    virtual void LoadContent(TSave& record) = 0;
    virtual void InitContent() {}
    // Raises the record by exactly one version; its ContentVersion still holds the old one.
    virtual void MigrateSave(TSave& /*record*/) {
        throw std::runtime_error(fmt::format("Migration not implemented for {0}", this->DisplayText()));
    }

    std::unique_ptr<Storage<TSave>> storage;

private:
    Storage<TSave>& RequireStorage() {
        if (!storage) throw std::logic_error(fileName() + ": the store was used before it was registered");
        return *storage;
    }
    void SetSaveLoaded(bool value) {
        _saveLoaded = value;
        _saveLoadedChanged.Raise(value);
    }

    bool _saveLoaded = false;
    platform::Event<bool> _saveLoadedChanged;
};

}  // namespace Game
