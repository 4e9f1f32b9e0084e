#pragma once
// The "Save/Load" tab of the administrator's panel: keeps snapshots of the current save on the backend
// under a name and a comment, lists the latest ones or those matching the name field, loads one into the
// running game, opens another player's game by its id and sends the changes made to it back.

#include "hollowgate/admin/AdminRequestsImpl.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
class InputField;
}  // namespace platform

namespace Game {

class AdminSaveLoadPanelController : public platform::Component {
public:
    static constexpr int MaxLatestSavesCount = 10;

    struct SaveViewData {
        platform::Bytes Id;
        std::string Name;
        std::string Comment;
        Hollowgate::DateTime Timestamp;
    };

    platform::Handle<platform::InputField> _saveNameField;
    platform::Handle<platform::InputField> _saveCommentField;
    platform::Handle<platform::InputField> _latestCountField;
    platform::Handle<platform::InputField> _gameIdField;
    platform::Handle<platform::GameObject> _savesList;

    // Builds the tab's layout into the container.
    static void BuildLayout(platform::GameObject& container);
    void Init(platform::GameObject& panelRoot);

    void OnSaveClicked();
    void OnGetLatestClicked();
    void OnSearchClicked();
    void OnLoadGameClicked();
    void OnSaveUserGameClicked();
    void LoadSnapshot(const platform::Bytes& id);
    const std::vector<SaveViewData>& Listed() const { return _listed; }

private:
    static Hollowgate::Server::AdminRequestsImpl* Requests();
    void RequestLatest(int count);
    void ShowSaves(const std::vector<Hollowgate::Server::AdminRequestsImpl::SaveMeta>& saves);
    void ClearFields();

    std::vector<SaveViewData> _listed;
};

}  // namespace Game
