#pragma once
// The level editor's grid: the clickable hex cells of the enemy half of the board and what each holds
// (nothing, an obstacle or an enemy kind, with the combat items that enemy drops). It loads a level's
// layout text, lets the developer paint it cell by cell and prints it back in the form the game reads.

#include "game/app/Singleton.h"
#include "game/combat/board/CellPosition.h"
#include "platform/core/Event.h"

#include <glm/vec2.hpp>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Game {

class EditorCell;

class GameEditor : public Singleton<GameEditor> {
public:
    struct CellContent {
        CellPosition Position;
        std::string Type = "empty";  // "empty", "obstacle" or an enemy kind
        std::set<std::string> Drops;
    };

    // The words of the combat items an enemy may drop, as the layout writes them.
    static const std::vector<std::string>& DropWords();

    // Columns and rows of the grid; set before the editor starts.
    glm::ivec2 _arenaSize{7, 7};
    platform::Handle<platform::GameObject> container;
    // Makes one cell under the container.
    std::function<EditorCell&(platform::GameObject&)> cellTemplate;
    // Canvas units per hex radius: where the cells stand under the container.
    float cellUnit = 1.0f;

    // Replaces the grid's contents by a layout text; a cell outside the grid stops the load with an error.
    void LoadLevel(const std::string& layout);
    void SyncCells();
    void SyncSelected();
    std::string PrintMap() const;
    // How a layout prints once loaded into this grid: its groups in the grid's order, each cell once.
    std::string Normalise(const std::string& layout) const;
    void StartEdit() { _isEditing = true; }

    void OnValueChanged(int option);
    void OnBuffButtonClicked(const std::string& word);
    void OnButtonCloseClicked();
    void OnOnCellClicked(EditorCell& cell);

    bool IsEditing() const { return _isEditing; }
    EditorCell* CurrentCell() const { return currentCell.TryGet(); }
    const std::vector<CellContent>& Contents() const { return _arenaData; }
    const std::vector<platform::Handle<EditorCell>>& Cells() const { return _arenaCells; }
    // The content at a position of the grid, or null outside it.
    CellContent* ContentAt(CellPosition position);

protected:
    void Start() override;
    void ReleaseInstance() override;

private:
    static void Fill(std::vector<CellContent>& contents, const std::string& layout);
    static std::string Print(const std::vector<CellContent>& contents);
    CellContent* CurrentContent();

    std::vector<platform::Handle<EditorCell>> _arenaCells;
    std::vector<CellContent> _arenaData;
    std::vector<platform::Subscription> _cellClicks;
    bool _isEditing = false;
    platform::Handle<EditorCell> currentCell;
};

}  // namespace Game
