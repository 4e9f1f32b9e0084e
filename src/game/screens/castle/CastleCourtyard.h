#pragma once
// The castle courtyard's 3D parts: the paved yard with the look's scenery, the hex flagstones of the
// roster and the squad with their drop highlights, and the heroes' figures.

#include <glm/vec4.hpp>

namespace platform {
class GameObject;
struct BoardLook;
}  // namespace platform

namespace Game {

class HexagonalCell;
class Unit;
struct UnitTemplate;

class CastleCourtyard {
public:
    static void Build(platform::GameObject& content, const platform::BoardLook& look);
    static HexagonalCell& MakeCell(platform::GameObject& parent, glm::vec4 stone);
    static Unit& MakeFigure(const UnitTemplate& unitTemplate, platform::GameObject& parent);
};

}  // namespace Game
