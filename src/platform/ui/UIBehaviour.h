#pragma once
// The base of UI components: a component that lives on an object with a RectTransform and hears when
// that rectangle changes size.

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class UIBehaviour : public Component {
public:
    // The object's rectangle; throws when the object was made without one.
    RectTransform& GetRectTransform() const;
    bool HasRect() const;

protected:
    friend class RectTransform;
    virtual void OnRectTransformDimensionsChange() {}
};

}  // namespace platform
