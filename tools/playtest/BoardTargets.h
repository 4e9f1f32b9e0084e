#pragma once
// Targets on the combat board for the playtest driver: "cell:3,4" is the cell in column 3, row 4, or the
// unit or item standing on it, where a finger would touch it through the board camera. As the end of a
// drag it is the cell's ground, where a dragged figure or item is let go to land on that cell.
// "zone:sell" and "zone:sellall" are the two sell zones, where a dragged hero is let go to sell it.
// In the castle, "hero:hr_knight" is that hero's figure, where a finger takes it, and "squad:3" the fourth
// squad cell, where a dragged hero is let go.

namespace playtest {

void RegisterBoardTargets();

}  // namespace playtest
