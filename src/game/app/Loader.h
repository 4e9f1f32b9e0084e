#pragma once
// The loading screen: the title backdrop with one line of progress text, a progress bar and a retry
// button, in its own small scene "Load" that is loaded on top of whatever is shown and unloaded when the
// screen goes. At most one exists; Show hands out the one that is up. It also loads and unloads the two
// main scenes and runs the warm-up behind it with the bar showing its progress.

#include "game/app/MainScene.h"
#include "game/app/Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <string>

namespace platform {
class RectMask;
class Scene;
}  // namespace platform

namespace Game {

class UIButton;
class UIText;

class Loader : public Singleton<Loader> {
public:
    static constexpr const char* SceneName = "Load";
    static constexpr const char* ObjectName = "Loader";

    platform::Handle<platform::RectMask> m_ProgressMask;
    platform::Handle<UIText> m_ProgressText;
    platform::Handle<UIButton> m_RetryButton;

    // The screen that is up, or a new one with its retry button hidden.
    static platform::Task<Loader*> Show();
    // Removes the screen; throws "Loader already removed" when there is none.
    static platform::Task<void> Hide();

    void SetText(const std::string& text);
    std::string Text() const;
    void SetProgress(float fraction);
    void ChangeRetryButton(bool visible);
    bool RetryButtonVisible() const;
    platform::Event<>& RetryPressed() { return _retryPressed; }
    void OnRetryPressed();

    // Load a main scene beside the loading screen and answer its main component: the one on the scene's
    // object of the same name.
    static platform::Task<IMainSceneComponent*> LoadCastle();
    static platform::Task<IMainSceneComponent*> LoadCombat();
    static platform::Task<void> UnloadCastle();
    static platform::Task<void> UnloadCombat();
    // Warms shaders and effects of the scene with the bar showing how far it got.
    static platform::Task<void> PrewarmShaders(SceneVariance scene);

    // Builds the screen into a scene; the builder of "Load".
    static void BuildScene(platform::Scene& scene);

protected:
    void Start() override;
    void ReleaseInstance() override;

private:
    static platform::Task<IMainSceneComponent*> LoadMainScene(std::string name);

    platform::Event<> _retryPressed;
    std::uint64_t _retryListener = 0;
};

}  // namespace Game
