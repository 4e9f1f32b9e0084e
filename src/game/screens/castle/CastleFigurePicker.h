#pragma once
// The courtyard's pointer hits: a finger over a hero's figure touches that figure, so that the figure
// takes the press, the drag and the click. A figure is hit inside the upright box it fills on screen.

#include "platform/input/PointerRaycaster.h"

namespace Game {

class CastleFigurePicker : public platform::PointerRaycaster {
public:
    // Half the width of a figure and its height, in world units.
    float halfWidth = 0.6f;
    float height = 1.7f;

    void Raycast(const platform::PointerEventData& pointer, std::vector<platform::RaycastResult>& results) override;
    const platform::Camera* EventCamera() const override;
};

}  // namespace Game
