#pragma once
// The 3D figure of a board object, made from its template before the object is initialised, so that its
// looks (materials, animator, effect anchors) are there when the object first reads them: a unit's
// posed model with its animator, blob shadow and the "Body" and "WeaponHand" anchors its effects fly
// from, an item's model on its cell. Both take the pointer through a collider round the figure.

#include "platform/core/Object.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace platform {
class GameObject;
class Model;
class SkinnedMeshRenderer;
}  // namespace platform

namespace Game {

struct BuffTemplate;
struct UnitTemplate;

class UnitFigure : public platform::Component {
public:
    // A unit's figure under the object: its model (the template's name under Models/Figures), the
    // animator the unit plays its clips through and the timings of those clips.
    static UnitFigure& CreateUnitFigure(platform::GameObject& unitObject, const UnitTemplate& unitTemplate);
    // An item's model on its cell (the template's name under Models/Items).
    static UnitFigure& CreateBuffFigure(platform::GameObject& buffObject, const BuffTemplate& buffTemplate);

    platform::SkinnedMeshRenderer* Renderer() const;

protected:
    // The effect anchors follow the posed figure.
    void LateUpdate() override;

private:
    static UnitFigure& Attach(platform::GameObject& object, const std::shared_ptr<const platform::Model>& model,
                              float scale);

    platform::Handle<platform::SkinnedMeshRenderer> _renderer;
    platform::Handle<platform::GameObject> _body;
    platform::Handle<platform::GameObject> _weaponHand;
};

}  // namespace Game
