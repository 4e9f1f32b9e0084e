#pragma once
// The two sell zones that appear over the bottom of the board while a hero is dragged: one sells the
// hero, the other every hero of its kind. Each is an ellipse round a HUD anchor, tested in canvas units;
// the zone under the hero lights up, and the two never light up together.

#include "platform/core/Object.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace platform {
class Material;
class Renderer;
class Transform;
}  // namespace platform

namespace Game {

class SellSphereContainer : public platform::Component {
public:
    platform::Handle<platform::Renderer> sellSphereRenderer;
    platform::Handle<platform::Renderer> sellAllSphereRenderer;
    platform::Handle<platform::Transform> sellUiAnchor;
    platform::Handle<platform::Transform> sellAllUiAnchor;
    std::shared_ptr<platform::Material> sellSphereMaterial;
    std::shared_ptr<platform::Material> sellSphereActiveMaterial;
    float radiusX = 450.0f;
    float radiusY = 280.0f;
    std::string activationSoundEvent;
    std::string deactivationSoundEvent;
    std::string sellHeroSoundEvent;

    bool IsSellIntersecting() const { return isSellIntersecting; }
    bool IsSellAllIntersecting() const { return isSellAllIntersecting; }

    // Whether the dragged hero's world point lies in the zone; with activation allowed the zone lights up
    // while the point is inside, without it the zone goes back to its normal look.
    bool IsSellOverlaps(const glm::vec3& worldPoint, bool canActivate);
    bool IsSellAllOverlaps(const glm::vec3& worldPoint, bool canActivate);
    void SellHeroSound() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool TestZone(const glm::vec3& worldPoint, bool canActivate, const platform::Handle<platform::Transform>& anchor,
                  const platform::Handle<platform::Renderer>& renderer, bool& flag, bool otherFlag);

    bool isSellIntersecting = false;
    bool isSellAllIntersecting = false;
    bool _started = false;
};

}  // namespace Game
