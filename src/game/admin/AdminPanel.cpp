/*
 * Puts the administrator's panel on screen and takes it away again as the admin service switches
 * the tools on and off. CreateServices makes the persistent object, Awake claims the single
 * instance, Start waits for the service's activation, and Activate creates the tab builder and
 * subscribes to visibility changes. Each change to visible builds a new document, and a change to
 * hidden destroys it. The builder and the chosen tab belong to the panel and not to the document,
 * so they outlast a rebuild.
 */
#include "game/admin/AdminPanel.h"

#include "game/admin/AdminSaveLoadPanelController.h"
#include "game/admin/AdminService.h"
#include "game/admin/AdminWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

#include <stdexcept>

namespace Game {

using HG = Hollowgate::Hollowgate;
using platform::GameObject;
using platform::Handle;

// Throws when no panel is alive, so code that can run without the admin tools asks HasInstance()
// first.
AdminPanel& AdminPanel::Instance() {
    if (auto* panel = _instance.TryGet()) return *panel;
    throw platform::MissingObjectError("AdminPanel instance missing");
}

GameObject& AdminPanel::CreateServices() {
    auto& object = GameObject::Create("Admin");
    GameObject::DontDestroyOnLoad(object);
    object.AddComponent<AdminService>();
    // The controller is added before the panel because the panel's Awake looks it up on the same
    // object. In the other order the lookup could find nothing, and the Save/Load tab would be
    // laid out without being wired.
    object.AddComponent<AdminSaveLoadPanelController>();
    object.AddComponent<AdminPanel>();
    return object;
}

std::string AdminPanel::Describe() const { return GetGameObject().Name() + " (AdminPanel)"; }

void AdminPanel::Awake() {
    HG::Log("[adminpanel] Awake");
    // A second panel only logs a warning and stays unregistered. Start and OnDestroy compare
    // themselves with _instance for the same reason, so a duplicate neither subscribes nor clears
    // the first panel's registration.
    if (auto* other = _instance.TryGet(); other != nullptr && other != this) {
        platform::Log::Warning("already has {0}='{1}', this={2}", "_instance", other->Describe(), Describe());
        return;
    }
    _instance = Handle<AdminPanel>(this);
    _adminSaveLoadController = Handle<AdminSaveLoadPanelController>(GetComponent<AdminSaveLoadPanelController>());
}

void AdminPanel::Start() {
    if (_instance.TryGet() != this) return;
    HG::Log("[adminpanel] Start");
    // Activation may come after this panel has been destroyed, so the callback holds a handle,
    // which then gives null, and not a bare pointer.
    const Handle<AdminPanel> self(this);
    AdminService::OnActivated([self] {
        if (auto* panel = self.TryGet()) panel->Activate();
    });
}

void AdminPanel::Activate() {
    HG::AdminLog("[adminpanel] Activate");
    _debugBoxBuilder = std::make_unique<DebugBoxBuilder>();
    // The callback may capture this because the builder that holds it is owned by the panel.
    _debugBoxBuilder->RegisterCustomTab("saveload", "Save/Load",
                                        [this](GameObject& container) { BuildSaveLoadContent(container); });
    // Activate can run again, and the earlier subscription must go first, or one change would call
    // SetVisibility twice. _visibilityId means something only while _subscribed is true.
    if (_subscribed) AdminService::EvAdminFeaturesChanged().Remove(_visibilityId);
    _subscribed = true;
    _visibilityId = AdminService::EvAdminFeaturesChanged().Add(*this, [this](bool visible) { SetVisibility(visible); });
}

void AdminPanel::SetVisibility(bool visible) {
    HG::AdminLog(std::string("[adminpanel] SetVisibility: ") + (visible ? "True" : "False"));
    if (visible) {
        BuildDocument();
    } else if (auto* document = _uiDocument.TryGet()) {
        // The document is switched off before it is destroyed, so it leaves the screen at once
        // even if the destruction is carried out later. Resetting the handle makes HasDocument()
        // false straight away.
        document->SetActive(false);
        platform::Object::Destroy(*document);
        _uiDocument.Reset();
    }
}

// Replaces any earlier document, so being told "visible" twice still leaves one panel. The handles
// stored near the end all move to the new widgets.
void AdminPanel::BuildDocument() {
    HG::Log("[adminpanel] Init");
    if (auto* old = _uiDocument.TryGet()) platform::Object::Destroy(*old);
    auto& canvas = platform::Canvas::CreateRoot("AdminPanelDocument");
    // The canvas is made a child of the panel's object, so it shares that object's life, including
    // surviving a change of scene.
    canvas.GetGameObject().SetParent(&GetGameObject());
    canvas.SetSortOrder(SortingOrder);
    _uiDocument = Handle<GameObject>(&canvas.GetGameObject());
    auto& root = canvas.GetGameObject();

    // A slim tab against the left edge: it is drawn above every screen, so it keeps to the dialogs' margin
    // rather than cover what they show.
    constexpr float openWidth = 72;
    auto& open = AdminUi::Button("open-button", root, "ADM", openWidth);
    auto& openRect = open.GetRectTransform();
    // Both anchors are the same point, so the button keeps its own size on every screen. With the
    // pivot in the middle of its left side, it touches the left edge and is centred at 0.64 of the
    // height.
    openRect.SetAnchors({0, 0.64f}, {0, 0.64f});
    openRect.SetPivot({0, 0.5f});
    openRect.SetAnchoredPosition({0, 0});
    openRect.SetSizeDelta({openWidth, AdminUi::RowHeight});
    if (auto* label = open.Label()) {
        label->SetAutoSize(true, 16, AdminUi::TextSize);
        label->GetRectTransform().SetOffsetMin({4, Theme::PressSink});
        label->GetRectTransform().SetOffsetMax({-4, 0});
    }

    const auto window = AdminUi::Window(root, "panel", "Admin", "close-button", Theme::Gap);
    auto& panel = *window.panel;
    auto& close = *window.close;

    auto& tabs = Theme::Rect("tabs-container", panel.GetGameObject());
    auto& grid = tabs.GetGameObject().AddComponent<platform::GridLayoutGroup>();
    // Four cells and the three steps between them fill the reference width of 1080 less four gaps.
    // If Gap were 24 and Step 12, a cell would be (1080 - 96 - 36) / 4 = 237 wide. The divisor and
    // the three steps must change together with the column count below.
    grid.SetCellSize({(1080 - Theme::Gap * 4 - Theme::Step * 3) / 4, 72});
    grid.SetSpacing({Theme::Step, Theme::Step});
    grid.SetConstraint(platform::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(4);
    tabs.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);

    auto& content = *AdminUi::ScrollColumn(panel.GetGameObject(), "Scroll", "content-container", Theme::Step).content;

    _openButton = Handle<UIButton>(&open);
    _panel = Handle<GameObject>(&panel.GetGameObject());
    _tabsContainer = Handle<GameObject>(&tabs.GetGameObject());
    _contentContainer = Handle<GameObject>(&content.GetGameObject());
    _closeButton = Handle<UIButton>(&close);
    open.Clicked().Add(open, [this] { ShowInternalPanel(); });
    close.Clicked().Add(close, [this] { HideInternalPanel(); });
    // The panel starts closed and its tabs empty; ShowInternalPanel fills them when it opens.
    panel.GetGameObject().SetActive(false);
    HG::Log("AdminPanel initialized");
}

// The contents are rebuilt at every opening, so the options show present values and not those of
// the last visit.
void AdminPanel::ShowInternalPanel() {
    HG::Log("[adminpanel] OpenButtonClicked");
    if (auto* panel = _panel.TryGet()) panel->SetActive(true);
    RefreshInternal();
}

void AdminPanel::HideInternalPanel() {
    HG::Log("[adminpanel] CloseButtonClicked");
    if (auto* panel = _panel.TryGet()) panel->SetActive(false);
}

void AdminPanel::RefreshInternal() {
    auto* tabs = _tabsContainer.TryGet();
    auto* content = _contentContainer.TryGet();
    // Without a document or before Activate there is nothing to fill, so a refresh at such a time
    // is harmlessly ignored.
    if (tabs == nullptr || content == nullptr || !_debugBoxBuilder) return;
    // Choosing a tab records its kind and refreshes again, which redraws both the tab row and the
    // content from _tabKind.
    _debugBoxBuilder->Refresh(*tabs, *content, _tabKind, [this](const std::string& kind) {
        _tabKind = kind;
        RefreshInternal();
    });
}

void AdminPanel::BuildSaveLoadContent(GameObject& container) {
    // The layout must exist before Init, which finds its fields and buttons by name inside the
    // container.
    AdminSaveLoadPanelController::BuildLayout(container);
    if (auto* controller = _adminSaveLoadController.TryGet()) controller->Init(container);
}

// Only the registered panel unsubscribes and clears the instance.
void AdminPanel::OnDestroy() {
    HG::Log("[adminpanel] OnDestroy");
    auto* registered = _instance.TryGet();
    if (registered != this) {
        platform::Log::Warning("other {0}='{1}', this={2}", "_instance",
                               registered != nullptr ? registered->Describe() : std::string("null"), Describe());
        return;
    }
    if (_subscribed) AdminService::EvAdminFeaturesChanged().Remove(_visibilityId);
    _instance.Reset();
}

}  // namespace Game
