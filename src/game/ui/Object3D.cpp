/*
 * Renders one model at a time into a texture that a dialog's image displays. Create builds the
 * stage with its camera and containers switched off; Assign sizes the texture to the image, places
 * the figure, frames it by mode and switches the stage on, and Clear undoes this. Between the two,
 * Update poses the figure from its idle clip on every frame. UI3DDragRotateY is independent of the
 * stage: it turns whatever transform its target handle holds, which Target can supply.
 */
#include "game/ui/Object3D.h"

#include "game/ui/Theme.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Time.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/Camera.h"
#include "platform/render/LayerMask.h"
#include "platform/render/Model.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Picture.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Game {

using platform::Handle;

namespace {

// Far below the board and the castle, where no other camera looks.
constexpr glm::vec3 StagePosition{0.0f, -5000.0f, 0.0f};

// The library is built on first use and then kept for the rest of the run, so every caller shares
// it.
platform::ModelLibrary& Models() {
    static platform::ModelLibrary library(platform::AssetCatalogue::Resolve("Assets/Models").string());
    return library;
}

}  // namespace

// Without a parent the stage becomes an object of its own. Its position is set after parenting,
// and the camera and both containers are its children, so they move with it.
Object3D& Object3D::Create(platform::GameObject* parent) {
    auto& root = parent != nullptr ? platform::GameObject::Create("Object3D", *parent)
                                   : platform::GameObject::Create("Object3D");
    root.GetTransform().SetPosition(StagePosition);
    auto& stage = root.AddComponent<Object3D>();
    auto& cameraObject = platform::GameObject::Create("ObjectCamera", root);
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.orthographic = true;
    // The camera draws the preview layer alone, which is why Assign must put the figure on that
    // layer.
    camera.cullingMask = platform::LayerMask::Bit(platform::LayerMask::UI3D);
    camera.backgroundColour = Theme::WellColor;
    camera.farClip = 40.0f;
    // The camera looks back at the figure's face, a little from above.
    cameraObject.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(8.0f, 180.0f, 0.0f))));
    // Nothing is rendered until Assign has given the camera a texture to draw into.
    cameraObject.SetActive(false);
    auto& container = platform::GameObject::Create("ObjectContainer", root);
    container.SetActive(false);
    auto& scene = platform::GameObject::Create("SceneContainer", root);
    scene.SetActive(false);
    stage.objectCamera = Handle<platform::Camera>(&camera);
    stage.objectContainer = Handle<platform::GameObject>(&container);
    stage.sceneContainer = Handle<platform::GameObject>(&scene);
    // Each entry gives the camera's position relative to the stage and its orthographic size; a
    // larger size shows more and makes the figure smaller. A dialog that passes a new mode id to
    // Assign needs an entry here.
    stage.modeSettingsItems = {{"HeroExtraInfoDialog", {0.0f, 1.95f, 8.0f}, 1.0f},
                               {"BarracksDialog", {0.0f, 2.0f, 8.0f}, 1.15f}};
    return stage;
}

// A failed lookup, or a failure to open the library, is reported and becomes null. Assign accepts
// null and then sets up a stage without a visible model.
std::shared_ptr<const platform::Model> Object3D::UnitModel(const std::string& unitKind) {
    try {
        return Models().Figure(unitKind);
    } catch (const std::exception& error) {
        Hollowgate::Hollowgate::ReportError("Object3D", "UnitModel: no figure for '" + unitKind + "': " + error.what());
        return nullptr;
    }
}

// Points at the figure now on stage, or is null when there is none. Each Assign creates a new
// figure, so a transform fetched earlier must be fetched again.
platform::Transform* Object3D::Target() const {
    auto* model = object3D.TryGet();
    return model != nullptr ? &model->GetTransform() : nullptr;
}

void Object3D::Assign(platform::Picture& image, std::shared_ptr<const platform::Model> model, glm::vec3 localPosition,
                      const std::string& modeId, float scaleFactor) {
    // The stage holds one figure, so a second Assign without Clear is reported and the old content
    // removed first.
    if (object3D) {
        Hollowgate::Hollowgate::ReportError("Object3D", "Assign: Already assigned content to Object3D");
        Clear(image);
    }
    const ModeSettingsItem* mode = nullptr;
    for (const auto& item : modeSettingsItems)
        if (item.ModeId == modeId) {
            mode = &item;
            break;
        }
    const glm::vec2 size = image.GetRectTransform().Size();
    // The texture takes the image's size in whole pixels, 300.6 becoming 301, and at least 1 each
    // way, so an image not yet laid out still gives a valid texture.
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    renderTexture = std::make_shared<platform::RenderTexture>(width, height, 16, "Object3D");
    auto* container = objectContainer.TryGet();
    if (container != nullptr) {
        container->GetTransform().SetLocalScale(glm::vec3(scaleFactor));
        // The figure object is made even for a null model, so object3D marks the stage as occupied
        // and Clear has something to remove.
        auto& figure = platform::GameObject::Create("Model", *container);
        figure.GetTransform().SetLocalPosition(localPosition);
        if (model) {
            auto& renderer = figure.AddComponent<platform::SkinnedMeshRenderer>();
            renderer.SetModel(model);
        }
        figure.SetLayerRecursively(platform::LayerMask::UI3D);
        object3D = Handle<platform::GameObject>(&figure);
    }
    _model = std::move(model);
    // Every newly assigned figure starts its idle clip from the beginning.
    _idleTime = 0;
    if (auto* camera = objectCamera.TryGet()) {
        camera->GetTransform().SetLocalPosition(mode != nullptr ? mode->ObjectCameraPosition : glm::vec3(0.0f));
        camera->orthographicSize = mode != nullptr ? mode->ObjectCameraOrthographicSize : 0.0f;
        camera->targetTexture = renderTexture;
        camera->GetGameObject().SetActive(true);
    }
    image.SetRenderTexture(renderTexture);
    if (container != nullptr) container->SetActive(true);
    if (auto* scene = sceneContainer.TryGet()) scene->SetActive(true);
}

void Object3D::Clear(platform::Picture& image) {
    // The camera is switched off before its texture is taken away, so it is never active without
    // one during the clean-up.
    if (auto* camera = objectCamera.TryGet()) {
        camera->GetGameObject().SetActive(false);
        camera->targetTexture = nullptr;
    }
    if (auto* container = objectContainer.TryGet()) container->SetActive(false);
    if (auto* scene = sceneContainer.TryGet()) scene->SetActive(false);
    // The image is emptied only if it still shows this stage's texture; a picture that someone
    // else has set since then stays.
    if (renderTexture && image.GetRenderTexture() == renderTexture) image.SetRenderTexture(nullptr);
    renderTexture.reset();
    if (auto* model = object3D.TryGet()) platform::Object::Destroy(*model);
    object3D.Reset();
    _model.reset();
}

void Object3D::Update() {
    // The shown figure breathes through its idle clip.
    auto* figure = object3D.TryGet();
    if (figure == nullptr || !_model) return;
    auto* renderer = figure->GetComponent<platform::SkinnedMeshRenderer>();
    const auto* clip = _model->FindClip("Idle");
    if (renderer == nullptr || clip == nullptr) return;
    // Unscaled time keeps the figure moving when game time is slowed or stopped.
    _idleTime += platform::Time::UnscaledDeltaTime();
    // Each frame starts from the rest pose, so nothing of the previous frame's pose carries over.
    auto pose = _model->RestPose();
    clip->Sample(_idleTime, _model->Plan().Bones(), pose);
    renderer->SetPose(pose);
}

void UI3DDragRotateY::OnPointerDown(platform::PointerEventData& data) {
    _dragging = true;
    _lastPos = data.position;
}

// Dragging 192 pixels on a screen 1920 wide turns the model 180 * 192 / 1920 = 18 degrees. In a
// frame of 0.016 seconds that is 1125 degrees per second, which is held to the default maximum of
// 720. The limit applies to the speed kept for the inertia; the drag itself turns the full 18
// degrees.
void UI3DDragRotateY::OnDrag(platform::PointerEventData& data) {
    if (!target) return;
    const float dx = data.position.x - _lastPos.x;
    _lastPos = data.position;
    const float screenWidth = static_cast<float>(std::max(1, platform::Screen::Width()));
    const float deltaDeg = degreesPerScreenWidth * dx / screenWidth;
    _yawVel = std::clamp(deltaDeg / std::max(platform::Time::UnscaledDeltaTime(), 0.0001f), -maxSpeed, maxSpeed);
    Turn(deltaDeg);
}

void UI3DDragRotateY::OnPointerUp(platform::PointerEventData&) {
    _dragging = false;
    // With inertia at zero or below, letting go stops the model; otherwise the last drag's speed
    // stays for Update to wear down.
    if (inertia <= 0) _yawVel = 0;
}

void UI3DDragRotateY::Update() {
    if (!target || _dragging || inertia <= 0) return;
    const float dt = platform::Time::UnscaledDeltaTime();
    // Exponential decay makes the slowing independent of frame rate: at inertia 8, 720 degrees per
    // second falls to about 324 after 0.1 seconds, however many frames that took.
    _yawVel *= std::exp(-inertia * dt);
    if (std::abs(_yawVel * dt) > 0.0001f) Turn(_yawVel * dt);
}

void UI3DDragRotateY::Turn(float degrees) {
    auto* transform = target.TryGet();
    if (transform == nullptr) return;
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    // The turn is multiplied from the left, so it goes about the world's vertical axis even if the
    // model itself is tilted.
    transform->SetRotation(turn * transform->Rotation());
}

}  // namespace Game
