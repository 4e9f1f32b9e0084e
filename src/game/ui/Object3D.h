#pragma once
// The one 3D preview stage of a scene: an orthographic camera that sees only the preview layer renders
// one model into the image of a dialog, framed as that dialog's mode asks, and the model idles there.
// UI3DDragRotateY lets the player spin the model by dragging across the image, with inertia.

#include "game/app/Singleton.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/UIBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Camera;
class Model;
class Picture;
class RenderTexture;
}  // namespace platform

namespace Game {

class Object3D : public Singleton<Object3D> {
public:
    struct ModeSettingsItem {
        std::string ModeId;
        glm::vec3 ObjectCameraPosition{0.0f};
        float ObjectCameraOrthographicSize = 0.0f;
    };

    platform::Handle<platform::Camera> objectCamera;
    platform::Handle<platform::GameObject> objectContainer;
    platform::Handle<platform::GameObject> sceneContainer;
    std::vector<ModeSettingsItem> modeSettingsItems;
    std::shared_ptr<platform::RenderTexture> renderTexture;
    platform::Handle<platform::GameObject> object3D;

    // Builds the stage far below the scene, with the framing of the screens that show models.
    static Object3D& Create(platform::GameObject* parent = nullptr);
    // A unit kind's figure, from the game's models.
    static std::shared_ptr<const platform::Model> UnitModel(const std::string& unitKind);

    platform::Transform* Target() const;
    void Assign(platform::Picture& image, std::shared_ptr<const platform::Model> model, glm::vec3 localPosition,
                const std::string& modeId, float scaleFactor);
    void Clear(platform::Picture& image);

    void Init() {}
    void Dispose() {}

protected:
    void Update() override;

private:
    std::shared_ptr<const platform::Model> _model;
    float _idleTime = 0;
};

class UI3DDragRotateY : public platform::UIBehaviour,
                        public platform::IPointerDownHandler,
                        public platform::IDragHandler,
                        public platform::IPointerUpHandler {
public:
    platform::Handle<platform::Transform> target;
    float degreesPerScreenWidth = 180.0f;
    float inertia = 8.0f;
    float maxSpeed = 720.0f;

    float YawVelocity() const { return _yawVel; }
    bool IsDragging() const { return _dragging; }

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;

protected:
    void Update() override;

private:
    void Turn(float degrees);
    float _yawVel = 0.0f;
    glm::vec2 _lastPos{0.0f};
    bool _dragging = false;
};

}  // namespace Game
