// Draws the theme's parts and the game's dialogs over a backdrop, in English and Russian, and saves
// each as a PNG picture, so that a change to a screen can be looked at before it ships.
//   ui_gallery [OUTPUT_DIR] [ASSETS_DIR] [WIDTHxHEIGHT]
#include "CombatPages.h"

#include "game/config/Conf.h"
#include "game/screens/app/AlertDialog.h"
#include "game/screens/app/SettingsDialog.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Hints.h"
#include "game/ui/StarsPanel.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Window.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace platform;
using namespace Game;

namespace {

void Shoot(const std::filesystem::path& file) {
    Image shot = RenderPipeline::Screenshot();
    if (shot.Empty()) throw std::runtime_error("nothing was drawn");
    shot.SavePng(file.string());
    fmt::print("{}\n", file.string());
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(1.0 / 60);
}

// A full-screen picture standing for the scene under the dialogs.
void Backdrop(const std::string& key) {
    auto& canvas = Canvas::CreateRoot("Scene");
    canvas.SetSortOrder(-1);
    auto& rect = Theme::Fill("Backdrop", canvas.GetGameObject());
    auto& image = rect.GetGameObject().AddComponent<AddressableImage>();
    image.SetFittingMode(STRETCH_EXPAND);
    image.Load(key);
}

// Every part of the theme on one page.
void PartsPage(GameObject& parent) {
    auto& page = Theme::Fill("Parts", parent, 0);
    auto& panel = Theme::Panel("Panel", page.GetGameObject());
    panel.GetRectTransform().Stretch();
    panel.GetRectTransform().SetOffsetMin({36, 96});
    panel.GetRectTransform().SetOffsetMax({-36, -96});
    Theme::Column(panel.GetGameObject(), Theme::Gap, {Theme::Inset, Theme::Inset, Theme::Step, Theme::Inset});
    Theme::Title("Title", panel.GetGameObject(), "lb_settings");
    auto& tabs = Theme::Rect("Tabs", panel.GetGameObject());
    Theme::Row(tabs.GetGameObject(), Theme::Step).SetChildForceExpandWidth(true);
    Theme::Size(tabs.GetGameObject(), 0, Theme::TabHeight);
    Theme::Tab("TabMusic", tabs.GetGameObject(), "lb_music", true);
    Theme::Tab("TabSound", tabs.GetGameObject(), "lb_sound", false);
    auto& well = Theme::Panel("Well", panel.GetGameObject(), PanelKind::Well);
    Theme::Size(well.GetGameObject(), 0, 168);
    Theme::Column(well.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    Theme::Label("Body", well.GetGameObject(), "lb_exit", TextRole::Body);
    auto& cells = Theme::Rect("Cells", panel.GetGameObject());
    Theme::Row(cells.GetGameObject(), Theme::Gap);
    Theme::Size(cells.GetGameObject(), 0, 168);
    for (int rarity = 0; rarity < 5; ++rarity) {
        auto& cell = Theme::Cell(fmt::format("Cell{}", rarity), cells.GetGameObject(), Theme::RarityColor(rarity));
        Theme::Size(cell.GetGameObject(), 144, 144);
        auto& stars = StarsPanel::Build(cell.GetGameObject(), 48);
        stars.GetRectTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
        stars.GetRectTransform().SetAnchoredPosition({0, 36});
        stars.RefreshStars(rarity * 2 + 1 + rarity % 2);
        auto& badge = Theme::Badge("Badge", cell.GetGameObject(), fmt::format("{}", rarity + 1));
        badge.GetRectTransform().SetAnchors({1, 1}, {1, 1});
        badge.GetRectTransform().SetAnchoredPosition({-12, -12});
    }
    auto bar = Theme::MakeBar("Bar", panel.GetGameObject(), 0.62f);
    (void)bar;
    Theme::Label("Value", panel.GetGameObject(), "", TextRole::Value)
        .SetText("<sprite name=\"icon_gold_coin\"> 1250   <sprite name=\"icon_crystal\"> 36");
    Theme::Button("Main", panel.GetGameObject(), ButtonKind::Main, "lb_ok");
    auto& pair = Theme::Rect("Pair", panel.GetGameObject());
    Theme::Row(pair.GetGameObject(), Theme::Gap).SetChildForceExpandWidth(true);
    Theme::Size(pair.GetGameObject(), 0, Theme::ButtonHeight);
    Theme::Button("Confirm", pair.GetGameObject(), ButtonKind::Confirm, "lb_yes");
    auto& danger = Theme::Button("Danger", pair.GetGameObject(), ButtonKind::Danger, "lb_no");
    danger.SetInteractable(false);
    Theme::Button("Advert", panel.GetGameObject(), ButtonKind::Advert, "lb_copy_id");
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "ui_gallery";
    std::filesystem::create_directories(out);
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
        AssetCatalogue::SetRoot(argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::path(EV_BUILT_ASSETS));
        // One window for every page: the theme's textures belong to its drawing context.
        WindowSettings settings;
        settings.width = 540;
        settings.height = 960;
        if (argc > 3 && std::sscanf(argv[3], "%dx%d", &settings.width, &settings.height) != 2)
            throw std::runtime_error("the size must look like 540x1260");
        // The run's pages show rows of the shipped tables.
        if (auto tables = Game::Conf::InitWithDefaultAB(); tables.IsCompleted()) tables.Result();
        settings.hidden = true;
        auto window = Window::Open(settings);
        RenderPipeline::Attach(window.get());
        CanvasRenderer::Install();
        for (const auto locale : {Hollowgate::Lang::Locale::EN, Hollowgate::Lang::Locale::RU}) {
            const std::string code = Hollowgate::Lang::CodeOf(locale);
            std::vector<std::pair<std::string, std::function<void(CanvasManager&)>>> pages = {
                {"parts", [](CanvasManager& ui) { PartsPage(ui.dialogRect->GetGameObject()); }},
                {"hint",
                 [](CanvasManager& ui) {
                     PartsPage(ui.dialogRect->GetGameObject());
                     Frames(2);
                     const auto& lang = Hollowgate::Lang::Instance();
                     auto* cell = ui.dialogRect->GetGameObject().Find("Parts/Panel/Cells/Cell3");
                     ui.textHintPanel->Show(lang.GetString("lb_exit_h"), lang.GetString("lb_exit"),
                                            static_cast<RectTransform&>(cell->GetTransform()),
                                            HintPanel::HintSide::Above);
                 }},
                {"alert",
                 [](CanvasManager& ui) {
                     const auto& lang = Hollowgate::Lang::Instance();
                     ui.ShowSettingsDialog();
                     ui.ShowYesNoAlert(lang.GetString("lb_exit_h"), lang.GetString("lb_exit"), [] {}, [] {}, true);
                 }},
                {"alert_ok",
                 [](CanvasManager& ui) {
                     const auto& lang = Hollowgate::Lang::Instance();
                     ui.ShowAlert(lang.GetString("lb_copy_id"), lang.GetString("lb_exit"));
                 }},
                {"settings", [](CanvasManager& ui) { ui.ShowSettingsDialog(); }},
                {"settings_music_on",
                 [](CanvasManager& ui) {
                     // The look of a switch that is on, without a sound device behind it.
                     auto& dialog = ui.ShowSettingsDialog();
                     dialog.m_MusicToggle->Assign(1, {false, false});
                     dialog.m_MusicDisabledIcon->SetActive(false);
                 }},
            };
            for (auto& page : ui_gallery::CombatPages()) pages.push_back(std::move(page));
            for (const auto& [name, build] : pages) {
                FrameLoop::ResetForTests();
                SceneManager::UnloadAllNow();
                BaseDialog::List().clear();
                RenderPipeline::Attach(window.get());
                CanvasRenderer::Install();
                auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
                camera.backgroundColour = Theme::WellColor;
                camera.isMain = true;
                GameObject::Create("EventSystem").AddComponent<EventSystem>();
                Hollowgate::Lang::SetLocale(locale);
                auto& ui = CanvasManager::Create();
                ui.GetGameObject().AddComponent<TextIconFallbackInstaller>();
                Backdrop("Backdrops/barracks.png");
                Frames(1);
                build(ui);
                Frames(30);
                if (std::getenv("GALLERY_DEBUG")) {
                    auto& bg = *BaseDialog::Bg;
                    fmt::print("bg active {} index {} parent {} children {}\n", bg.ActiveInHierarchy(),
                               bg.SiblingIndex(), bg.Parent()->Name(), bg.Parent()->ChildCount());
                    for (auto& g : ui.canvas->DrawnGraphics())
                        if (auto* gr = g.TryGet()) fmt::print("  {}\n", gr->GetGameObject().Name());
                }
                const std::string size =
                    settings.height == 960 ? std::string() : fmt::format("_{}x{}", settings.width, settings.height);
                Shoot(out / fmt::format("{}_{}{}.png", name, code, size));
                SceneManager::UnloadAllNow();
            }
        }
        RenderPipeline::Attach(nullptr);
    } catch (const std::exception& e) {
        fmt::print(stderr, "ui_gallery: {}\n", e.what());
        return 1;
    }
    return 0;
}
