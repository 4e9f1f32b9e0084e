#include "game/combat/board/AbstractDragableObject.h"

#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"

namespace Game {

bool BaseDragableObject::IsAnyDialogOpen() { return !BaseDialog::List().empty(); }

float BaseDragableObject::DragLift() {
    return CanvasManager::HasInstance()
               ? static_cast<float>(CanvasManager::Instance().UISettings().DragableObjectOffset)
               : 0.0f;
}

}  // namespace Game
