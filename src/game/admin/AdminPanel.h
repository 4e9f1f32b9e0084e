#pragma once
// The administrator's on-screen panel, drawn above every game screen while the tools are switched on:
// a small open button, and behind it a panel with a row of tab buttons, the current tab's options and a
// close button. The tabs come from the option classes; the panel adds the "Save/Load" tab.

#include "game/admin/DebugBoxBuilder.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace platform {
class Canvas;
class GameObject;
}  // namespace platform

namespace Game {

class AdminSaveLoadPanelController;
class UIButton;

class AdminPanel : public platform::Component {
public:
    static constexpr int SortingOrder = 10000;

    static AdminPanel& Instance();
    static bool HasInstance() { return static_cast<bool>(_instance); }

    // The persistent object that carries the service, the panel and the save and load tab.
    static platform::GameObject& CreateServices();

    void ShowInternalPanel();
    void HideInternalPanel();
    void Activate();
    void SetVisibility(bool visible);
    void RefreshInternal();
    void BuildSaveLoadContent(platform::GameObject& container);

    bool HasDocument() const { return _uiDocument.IsAlive(); }
    const std::string& TabKind() const { return _tabKind; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildDocument();
    std::string Describe() const;

    platform::Handle<platform::GameObject> _uiDocument;
    std::string _tabKind;
    std::unique_ptr<DebugBoxBuilder> _debugBoxBuilder;
    platform::Handle<AdminSaveLoadPanelController> _adminSaveLoadController;
    platform::Handle<UIButton> _openButton;
    platform::Handle<platform::GameObject> _panel;
    platform::Handle<platform::GameObject> _tabsContainer;
    platform::Handle<platform::GameObject> _contentContainer;
    platform::Handle<UIButton> _closeButton;
    std::uint64_t _visibilityId = 0;
    bool _subscribed = false;

    static inline platform::Handle<AdminPanel> _instance;
};

}  // namespace Game
