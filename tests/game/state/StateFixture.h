#pragma once
// A set of player-state stores on one scene object, registered with a save manager over an in-memory save
// that counts its transactions. A test can throw the whole set away and build a new one over the same
// save, as a restarted game would.

#include "game/app/TutorialManager.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/UserEnv.h"
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/storage/Filesystem.h"
#include "hollowgate/storage/Transaction.h"
#include "platform/services/Bytes.h"

#include <memory>
#include <string>

namespace state_tests {

namespace HG = Hollowgate::HGStorage;

// Passes everything to a real save and counts the transactions that were started.
class CountingFilesystem : public HG::IFilesystem {
public:
    explicit CountingFilesystem(std::shared_ptr<HG::Filesystem> inner) : inner(std::move(inner)) {}
    std::unique_ptr<HG::Transaction> CreateTransaction() override {
        ++transactions;
        return inner->CreateTransaction();
    }
    std::shared_ptr<HG::File> Load(const std::string& path) override { return inner->Load(path); }
    bool Exists(const std::string& path) override { return inner->Exists(path); }
    Hollowgate::Guid GameId() const override { return inner->GameId(); }
    std::string ID() const override { return inner->ID(); }
    std::int64_t Progress() const override { return inner->Progress(); }
    std::optional<std::string> Nickname() const override { return inner->Nickname(); }
    std::vector<std::shared_ptr<HG::File>> FilesCollection() const override { return inner->FilesCollection(); }
    const HG::ResourceList& Resources() const override { return inner->Resources(); }
    void ApplyResourceTransactions(std::vector<std::string> names, std::function<void(const HG::ResourceChanges&)> ok,
                                   std::function<void()> error) override {
        inner->ApplyResourceTransactions(std::move(names), std::move(ok), std::move(error));
    }
    void TrySetNickname(const std::string& nickname, std::function<void(bool)> callback) override {
        inner->TrySetNickname(nickname, std::move(callback));
    }

    std::string Text(const std::string& path) {
        auto file = inner->Load(path);
        return file ? platform::ToText(file->Data()) : std::string();
    }
    void Put(const std::string& path, const std::string& text) {
        auto t = inner->CreateTransaction();
        t->Write(path, platform::ToBytes(text));
        t->End();
    }

    std::shared_ptr<HG::Filesystem> inner;
    int transactions = 0;
};

class StateTest : public hollowgate_tests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // 2026-06-10 12:00 UTC
        clock->SetWallClock(1781092800.0);
        fs = std::make_unique<CountingFilesystem>(HG::Filesystem::CreateEmpty(std::nullopt));
    }
    void TearDown() override {
        DestroyStores();
        FrameworkTest::TearDown();
    }

    // The stores in their save order, without loading them.
    void CreateStores() {
        stores = &platform::GameObject::Create("stores");
        user = &stores->AddComponent<Game::UserEnv>();
        combat = &stores->AddComponent<Game::CombatEnv>();
        castle = &stores->AddComponent<Game::CastleEnv>();
        tutorial = &stores->AddComponent<Game::TutorialManager>();
        saves = &stores->AddComponent<Game::SaveManager>();
        saves->AddStorage(*user);
        saves->AddStorage(*combat);
        saves->AddStorage(*castle);
        saves->AddStorage(*tutorial);
    }
    // A started game: the stores loaded from the save (or cleared where it has no document).
    void StartGame() {
        CreateStores();
        saves->InitializationSuccess(*fs);
    }
    void FinishTutorials() {
        tutorial->SetSteps(Game::CombatTutorialStep::Completed, Game::CastleTutorialStep::Completed,
                           Game::Castle2TutorialStep::Completed);
    }
    void DestroyStores() {
        if (!stores) return;
        platform::Object::Destroy(*stores);
        stores = nullptr;
        RunFrames(1);
    }
    void Restart() {
        DestroyStores();
        StartGame();
    }

    std::unique_ptr<CountingFilesystem> fs;
    platform::GameObject* stores = nullptr;
    Game::UserEnv* user = nullptr;
    Game::CombatEnv* combat = nullptr;
    Game::CastleEnv* castle = nullptr;
    Game::TutorialManager* tutorial = nullptr;
    Game::SaveManager* saves = nullptr;
};

}  // namespace state_tests
