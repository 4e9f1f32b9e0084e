/*
 * Builds and runs the loading screen, and loads the main scenes that take over from it. BuildScene
 * lays out the backdrop, progress bar, text and retry button and gives the Loader handles to the
 * parts it changes later. Show brings the screen up or returns the one already there, and Hide
 * unloads it, so callers reach it through the singleton in between. The setters do nothing when
 * their part is gone. The scene loaders rely on a root object that bears the scene's own name.
 */
#include "game/app/Loader.h"

#include "game/app/MainManager.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::SceneManager;

namespace {
// Above every scene's canvases and dialogs.
constexpr int LoaderSortOrder = 1000;
}  // namespace

// The root is named ObjectName because Show looks it up by that name after loading. The children
// are added from back to front: plain colour, picture, then the progress band.
void Loader::BuildScene(platform::Scene& /*scene*/) {
    Theme::Load();
    auto& canvas = platform::Canvas::CreateRoot(ObjectName);
    canvas.SetSortOrder(LoaderSortOrder);
    auto& root = canvas.GetGameObject();

    // The dusk valley under the title fills the screen, also beyond the safe area of a wide window;
    // the plain colour beneath shows only until the picture has loaded.
    auto& shade = Theme::Fill("Shade", root);
    shade.GetGameObject().AddComponent<platform::Picture>().SetColor(Theme::WellColor);
    auto& backdrop = Theme::Fill("Backdrop", root);
    auto& image = backdrop.GetGameObject().AddComponent<AddressableImage>();
    image.SetFittingMode(STRETCH_EXPAND);
    // The picture is decoration only and takes no pointer hits.
    image.SetRaycastTarget(false);
    image.Load("Backdrops/loading.png");

    // The progress block sits low on the screen, over the river, on a dark band for legibility.
    auto& band = Theme::Panel("ProgressPanel", root, PanelKind::Well);
    auto& bandRect = band.GetRectTransform();
    bandRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    bandRect.SetPivot({0.5f, 0.0f});
    // Only the width is fixed. The height of 0 is replaced by the size fitter, which follows the
    // column's content, and with the pivot at the bottom edge the band grows upwards from 216.
    bandRect.SetSizeDelta({888, 0});
    bandRect.SetAnchoredPosition({0, 216});
    Theme::Column(band.GetGameObject(), Theme::Gap, {Theme::Inset, Theme::Inset, Theme::Inset, Theme::Inset});
    band.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);

    auto& text = Theme::Label("ProgressText", band.GetGameObject(), "", TextRole::Body);
    text.SetOutline(4, Theme::Outline);
    Theme::Size(text.GetGameObject(), 0, 96);

    auto& frame = Theme::Rect("ProgressBar", band.GetGameObject());
    Theme::Size(frame.GetGameObject(), 0, 48);
    const Bar bar = Theme::MakeBar("Frame", frame.GetGameObject(), 1.0f);
    bar.frame->GetRectTransform().Stretch();
    // The fill is cut from the right by a mask, so it keeps its rounded ends at every length.
    auto& maskRect = Theme::Fill("Mask", bar.frame->GetGameObject(), 0);
    auto& mask = maskRect.GetGameObject().AddComponent<platform::RectMask>();
    // The fill moves from the bar's own frame to the mask, since a mask clips only what lies
    // beneath it.
    bar.fill->GetGameObject().SetParent(&maskRect.GetGameObject());

    auto& retry = Theme::Button("RetryButton", band.GetGameObject(), ButtonKind::Main, "lb_retry", 480);

    // The component is added after its parts, so the handles can be set before SetProgress and
    // ChangeRetryButton need them.
    auto& loader = root.AddComponent<Loader>();
    loader.m_ProgressMask = Handle<platform::RectMask>(&mask);
    loader.m_ProgressText = Handle<UIText>(&text);
    loader.m_RetryButton = Handle<UIButton>(&retry);
    loader.SetProgress(0.0f);
    // Hidden from the start: the chain may fail and show it before the screen's first frame.
    loader.ChangeRetryButton(false);
}

// The listener id is kept because both Hide and ReleaseInstance need it to unsubscribe.
void Loader::Start() {
    if (auto* button = m_RetryButton.TryGet())
        _retryListener = button->Clicked().Add(*this, [this] { OnRetryPressed(); });
}

// Covers a loader that goes away without Hide. After Hide the stored id is already 0. The button
// is dealt with before the base class gives up the instance.
void Loader::ReleaseInstance() {
    if (auto* button = m_RetryButton.TryGet()) button->Clicked().Remove(_retryListener);
    _retryListener = 0;
    Singleton<Loader>::ReleaseInstance();
}

platform::Task<Loader*> Loader::Show() {
    // A screen that is already up is returned as it is, with its text, progress and retry button
    // untouched.
    if (HasInstance()) co_return &Instance();
    auto* scene = co_await SceneManager::LoadSceneAsync(SceneName);
    auto* object = scene->FindRoot(ObjectName);
    auto* loader = object != nullptr ? object->GetComponent<Loader>() : nullptr;
    // Guards against a scene registered under this name whose root is missing or carries no
    // Loader.
    if (loader == nullptr) throw std::runtime_error("The loading screen has no Loader");
    loader->ChangeRetryButton(false);
    co_return loader;
}

// Hiding twice is an error and throws, unlike Show, which may be repeated.
platform::Task<void> Loader::Hide() {
    if (!HasInstance()) throw std::runtime_error("Loader already removed");
    auto& loader = Instance();
    // Unsubscribing before the unload keeps a late tap from restarting the chain while the screen
    // is going away. The loader reference is not used after the wait, as the unload destroys the
    // object.
    if (auto* button = loader.m_RetryButton.TryGet()) button->Clicked().Remove(loader._retryListener);
    loader._retryListener = 0;
    co_await SceneManager::UnloadSceneAsync(SceneName);
}

void Loader::SetText(const std::string& text) {
    if (auto* label = m_ProgressText.TryGet()) label->SetText(text);
}

// Gives an empty string when the label no longer exists.
std::string Loader::Text() const {
    const auto* label = m_ProgressText.TryGet();
    return label != nullptr ? label->GetText() : std::string();
}

void Loader::SetProgress(float fraction) {
    if (auto* mask = m_ProgressMask.TryGet()) UIHelper::UpdateProgress(*mask, fraction);
}

void Loader::ChangeRetryButton(bool visible) {
    if (auto* button = m_RetryButton.TryGet()) button->GetGameObject().SetActive(visible);
}

// Looks at the button's own active flag, so a hidden parent does not change the answer.
bool Loader::RetryButtonVisible() const {
    const auto* button = m_RetryButton.TryGet();
    return button != nullptr && button->GetGameObject().ActiveSelf();
}

// A press while nobody listens is dropped, not remembered for a later listener.
void Loader::OnRetryPressed() {
    if (_retryPressed.HasHandlers()) _retryPressed.Raise();
}

// The name is taken by value on purpose: LoadCastle and LoadCombat pass it in and return the task
// at once, so a reference could dangle when the coroutine resumes and uses the name again.
platform::Task<IMainSceneComponent*> Loader::LoadMainScene(std::string name) {
    auto* scene = co_await SceneManager::LoadSceneAsync(name);
    // The scene's builder must name its root after the scene and put an IMainSceneComponent on it;
    // otherwise the load ends in the exception below, with the scene itself already loaded.
    auto* object = scene->FindRoot(name);
    auto* component = object != nullptr ? object->GetComponent<IMainSceneComponent>() : nullptr;
    if (component == nullptr) throw std::runtime_error(fmt::format("Scene {}: no main component on '{}'", name, name));
    co_return component;
}

platform::Task<IMainSceneComponent*> Loader::LoadCastle() {
    return LoadMainScene(MainManager::SceneName(SceneVariance::Castle));
}
platform::Task<IMainSceneComponent*> Loader::LoadCombat() {
    return LoadMainScene(MainManager::SceneName(SceneVariance::Combat));
}
// Returns the unload task itself, so the caller decides whether to wait for it.
platform::Task<void> Loader::UnloadCastle() {
    return SceneManager::UnloadSceneAsync(MainManager::SceneName(SceneVariance::Castle));
}
platform::Task<void> Loader::UnloadCombat() {
    return SceneManager::UnloadSceneAsync(MainManager::SceneName(SceneVariance::Combat));
}

// Warms up the shaders for the given scene and shows the progress if the loading screen is up. The
// work is the same without a screen; only the text and the bar are skipped.
platform::Task<void> Loader::PrewarmShaders(SceneVariance scene) {
    if (HasInstance()) Instance().SetText(Hollowgate::Lang::Instance().GetString("loading_shaders"));
    // Reports reach the bar through the main thread's queue, on a later pass of it.
    auto progress = [](float fraction) {
        // The fraction is copied into the posted call, and the instance is checked again when that
        // runs, because the screen may have been hidden in the meantime.
        platform::FrameLoop::Post([fraction] {
            if (HasInstance()) Instance().SetProgress(fraction);
        });
    };
    co_await MainManager::Instance().PrewarmCombatScene(progress, scene);
}

}  // namespace Game
