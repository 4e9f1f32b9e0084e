/*
 * Runs the Save/Load tab: it stores the current game as a named snapshot on the backend, lists and
 * searches snapshots, loads one, and opens another player's game or sends changes to it.
 * BuildLayout creates the widgets and Init finds them by name, so it must follow BuildLayout on
 * the same container each time the tab is built. Button handlers read the fields, send a request
 * and return, and the answers arrive in callbacks. Lists of snapshots all end in ShowSaves, while
 * loaded data goes to the storage's AdminSaveLoadProxy.
 */
#include "game/admin/AdminSaveLoadPanelController.h"

#include "game/admin/AdminPanel.h"
#include "game/admin/AdminWidgets.h"
#include "game/state/SaveManager.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/server/Server.h"
#include "hollowgate/storage/Filesystem.h"
#include "hollowgate/storage/FilesystemGame.h"
#include "hollowgate/storage/Storage.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

namespace Game {

using Hollowgate::Server;
using platform::GameObject;
using platform::Handle;
using Requests = Server::AdminRequestsImpl;
namespace HGStorage = Hollowgate::HGStorage;

namespace {

// Times are shown in UTC, whatever the device's zone, and parts of a second are dropped: 1999
// milliseconds become 1 second, shown as "1970-01-01 00:00:01". gmtime_r writes into the local
// struct, so no static buffer is shared between calls.
std::string ShownTime(const Hollowgate::DateTime& time) {
    const auto seconds = static_cast<std::time_t>(time.unixMilliseconds / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", utc);
}

// A row of fields (with their labels above) or of buttons alone.
void Row(const std::string& name, GameObject& parent, const std::function<void(GameObject&)>& fill,
         bool labelled = true) {
    auto& row = Theme::Rect(name, parent);
    Theme::Row(row.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::LowerLeft);
    // A labelled row is taller by one line of label text and a small space. If TextSize were 30,
    // that would add 30 * 1.4 + 4 = 46 to RowHeight.
    Theme::Size(row.GetGameObject(), 0, AdminUi::RowHeight + (labelled ? AdminUi::TextSize * 1.4f + 4 : 0));
    fill(row.GetGameObject());
}

platform::InputField& Field(const std::string& name, GameObject& row, const std::string& label,
                            const std::string& hint) {
    // TextField gets the name with "-row" added, and the input itself is then given the plain
    // name, since Init looks for the input component under that name. The flexible width goes on
    // the parent, so fields side by side share the row evenly.
    auto& field = AdminUi::TextField(name + "-row", row, label, hint);
    field.GetGameObject().SetName(name);
    field.GetGameObject().Parent()->AddComponent<platform::LayoutElement>().SetFlexibleWidth(1);
    return field;
}

}  // namespace

// The names given here are what Init searches for, so a rename must be made in both places. A
// missing button makes Init throw, while a missing field only leaves an empty handle.
void AdminSaveLoadPanelController::BuildLayout(GameObject& container) {
    auto& root = AdminUi::Column("SaveLoadPanel", container, Theme::Step);
    auto& box = root.GetGameObject();
    AdminUi::AddStyleClass(box, "debug-option");
    Row("SnapshotRow", box, [](GameObject& row) {
        Field("save-name-field", row, "Name (also the search text)", "name");
        Field("save-comment-field", row, "Comment", "comment");
    });
    Row(
        "SnapshotButtons", box,
        [](GameObject& row) {
            AdminUi::Button("save-btn", row, "Save snapshot");
            AdminUi::Button("search-btn", row, "Search");
        },
        false);
    Row("LatestRow", box, [](GameObject& row) {
        Field("latest-count-field", row, "Latest count", "10");
        AdminUi::Button("get-latest-btn", row, "Get latest", 300);
    });
    Row("GameRow", box, [](GameObject& row) { Field("game-id-field", row, "Player's game id", "game id"); });
    Row(
        "GameButtons", box,
        [](GameObject& row) {
            AdminUi::Button("load-game-btn", row, "Open game");
            AdminUi::Button("save-user-game-btn", row, "Send game changes");
        },
        false);
    AdminUi::Text("SavesTitle", box, "Snapshots");
    // The list starts empty and is filled by ShowSaves.
    AdminUi::Column("saves-list", box, 8);
}

// Runs again whenever the tab is rebuilt and points the handles at the new widgets, as the old
// ones go away with the earlier content.
void AdminSaveLoadPanelController::Init(GameObject& panelRoot) {
    const auto field = [&panelRoot](const char* name) {
        auto* object = AdminUi::FindDeep(panelRoot, name);
        // A field that is not found gives an empty handle, which the click handlers read as empty
        // text.
        return Handle<platform::InputField>(object != nullptr ? object->GetComponent<platform::InputField>() : nullptr);
    };
    _saveNameField = field("save-name-field");
    _saveCommentField = field("save-comment-field");
    _latestCountField = field("latest-count-field");
    _gameIdField = field("game-id-field");
    _savesList = Handle<GameObject>(AdminUi::FindDeep(panelRoot, "saves-list"));
    const auto wire = [this, &panelRoot](const char* name, void (AdminSaveLoadPanelController::*handler)()) {
        auto* object = AdminUi::FindDeep(panelRoot, name);
        auto* button = object != nullptr ? object->GetComponent<UIButton>() : nullptr;
        // A button without its widget would be a dead control that nobody notices, so a missing
        // one stops the setup with its name in the message.
        if (button == nullptr) throw std::logic_error(std::string("the save and load layout has no ") + name);
        button->Clicked().Add(*button, [this, handler] { (this->*handler)(); });
    };
    wire("save-btn", &AdminSaveLoadPanelController::OnSaveClicked);
    wire("get-latest-btn", &AdminSaveLoadPanelController::OnGetLatestClicked);
    wire("search-btn", &AdminSaveLoadPanelController::OnSearchClicked);
    wire("load-game-btn", &AdminSaveLoadPanelController::OnLoadGameClicked);
    wire("save-user-game-btn", &AdminSaveLoadPanelController::OnSaveUserGameClicked);
    // The list is requested at once, so the tab opens with the latest snapshots without a click.
    RequestLatest(MaxLatestSavesCount);
}

// Looks the requests up afresh for each action, because the server owns them and this class does
// not keep the pointer. Callers must expect null and simply stop; the warning has been logged by
// then.
Requests* AdminSaveLoadPanelController::Requests() {
    auto* server = Server::Instance();
    auto* requests = server != nullptr ? server->AdminRequests.get() : nullptr;
    // Rights that came without the backend's admin requests (or no backend at all) can list nothing.
    if (requests == nullptr) platform::Log::Warning("[Hollowgate] the backend gave no administrator requests");
    return requests;
}

void AdminSaveLoadPanelController::RequestLatest(int count) {
    auto* requests = Requests();
    if (requests == nullptr) return;
    // The answer may come after the controller is gone; the handle then gives null and the answer
    // is dropped.
    const Handle<AdminSaveLoadPanelController> self(this);
    requests->GetLastSaves(
        [self](const std::vector<Requests::SaveMeta>& saves) {
            if (auto* controller = self.TryGet()) controller->ShowSaves(saves);
        },
        count);
}

// Replaces the whole list, for the latest snapshots and for search results alike. _listed is
// filled even when the list widget no longer exists, and only the buttons are skipped.
void AdminSaveLoadPanelController::ShowSaves(const std::vector<Requests::SaveMeta>& saves) {
    _listed.clear();
    auto* list = _savesList.TryGet();
    if (list != nullptr) AdminUi::Clear(*list);
    int index = 0;
    for (const auto& save : saves) {
        _listed.push_back({save.id, save.name, save.comment, save.timestamp});
        if (list == nullptr) continue;
        // The numbering starts again at snapshot-0 for each list, which cannot clash with earlier
        // buttons because they have just been cleared.
        auto& button =
            AdminUi::Button(fmt::format("snapshot-{}", index++), *list,
                            fmt::format("[{0}] {1} ({2})", ShownTime(save.timestamp), save.name, save.comment));
        if (auto* label = button.Label()) label->SetAlignment(platform::Alignment::MiddleLeft);
        const Handle<AdminSaveLoadPanelController> self(this);
        // The id is copied into the callback, since the list of saves belongs to the caller and
        // may be gone by the time of a click.
        button.Clicked().Add(button, [self, id = save.id] {
            if (auto* controller = self.TryGet()) controller->LoadSnapshot(id);
        });
    }
}

// Clears the name, comment and count but leaves the game id as typed. Setting the text without
// notifying keeps change listeners from reacting to the clearing.
void AdminSaveLoadPanelController::ClearFields() {
    for (auto* field : {_saveNameField.TryGet(), _saveCommentField.TryGet(), _latestCountField.TryGet()})
        if (field != nullptr) field->SetTextWithoutNotify("");
}

void AdminSaveLoadPanelController::OnSaveClicked() {
    const std::string name = _saveNameField ? _saveNameField->GetText() : std::string();
    const std::string comment = _saveCommentField ? _saveCommentField->GetText() : std::string();
    // A snapshot needs a name, a backend and a current filesystem. If one of them is missing the
    // method returns before ClearFields, so the typed text stays for another try.
    if (name.empty()) return;
    auto* requests = Requests();
    auto current = HGStorage::Storage::CurrentFSShared();
    if (requests == nullptr || !current) return;
    // The snapshot is the game as it stands: the stored files with what every store holds now laid over
    // them, since the saving rules keep some states (the first fights, a run) from the stored files.
    auto files = current->Files();
    if (SaveManager::HasInstance())
        for (auto& [name, bytes] : SaveManager::Instance().StoreContents())
            files[name] = std::make_shared<HGStorage::File>(nullptr, name, std::move(bytes));
    auto payload = HGStorage::FileSerializationHelper::SerializeFilesToBinary(files, current->Resources());
    const Handle<AdminSaveLoadPanelController> self(this);
    // The list is requested again from the completion callback and not right after sending, so
    // that the new snapshot can be in it.
    requests->SaveSave(name, comment, std::move(payload), [self] {
        if (auto* controller = self.TryGet()) controller->RequestLatest(MaxLatestSavesCount);
        platform::Log::Info("[Hollowgate] Save saved");
    });
    ClearFields();
}

void AdminSaveLoadPanelController::OnGetLatestClicked() {
    const auto count = platform::Numbers::ParseInt(_latestCountField ? _latestCountField->GetText() : std::string());
    // Text that gives no number ends here without a request. The "10" shown in the field is only a
    // hint and does not serve as a default.
    if (!count) return;
    RequestLatest(*count);
}

// The name field doubles as the search text. An empty one sends nothing, so the list on screen
// stays as it is.
void AdminSaveLoadPanelController::OnSearchClicked() {
    const std::string pattern = _saveNameField ? _saveNameField->GetText() : std::string();
    if (pattern.empty()) return;
    auto* requests = Requests();
    if (requests == nullptr) return;
    const Handle<AdminSaveLoadPanelController> self(this);
    requests->SearchSaves(pattern, [self](const std::vector<Requests::SaveMeta>& saves) {
        if (auto* controller = self.TryGet()) controller->ShowSaves(saves);
    });
}

void AdminSaveLoadPanelController::LoadSnapshot(const platform::Bytes& id) {
    auto* requests = Requests();
    if (requests == nullptr) return;
    // The callback captures nothing, so a snapshot that was asked for is loaded even if the tab
    // has been rebuilt or closed meanwhile. The panel is looked up when the answer arrives, and is
    // hidden to show the loaded game.
    requests->LoadSave(id, [](const platform::Bytes& data) {
        // The snapshot stays in memory: later saves of the game never write it to a file or the backend.
        HGStorage::Storage::AdminSaveLoadProxy().LoadSaveData(data);
        if (AdminPanel::HasInstance()) AdminPanel::Instance().HideInternalPanel();
        platform::Log::Info("[Hollowgate] Loaded save: {0} bytes", data.size());
    });
}

void AdminSaveLoadPanelController::OnLoadGameClicked() {
    const std::string gameId = _gameIdField ? _gameIdField->GetText() : std::string();
    if (gameId.empty()) return;
    Server::GetGame(gameId, [](const Hollowgate::GameSave& save) {
        // An answer with an empty id is taken as no such game, and the current game is left alone.
        if (save._id.IsEmpty()) return;
        HGStorage::Storage::AdminSaveLoadProxy().LoadGameSave(save);
    });
    // Runs once the request has been issued and does not depend on its outcome.
    ClearFields();
}

void AdminSaveLoadPanelController::OnSaveUserGameClicked() {
    // Holding the shared pointer keeps the filesystem alive through the call to Save, even if the
    // storage switches to another one.
    auto shared = HGStorage::Storage::CurrentFSShared();
    // Only a FilesystemGame can send changes to a player's game. dynamic_cast also gives null for
    // a null pointer, so having no filesystem at all ends in the same warning as having one of
    // another type.
    if (auto* game = dynamic_cast<HGStorage::FilesystemGame*>(shared.get())) game->Save();
    else
        platform::Log::Warning("[Hollowgate] Current filesystem type is not FilesystemGame");
    ClearFields();
}

}  // namespace Game
