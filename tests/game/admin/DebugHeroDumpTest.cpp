// The unit dump that an administrator opens on a board unit: its skill slots as the unit's templates
// fill them, between the unit line and its stars.

#include "../combat/run/RunFixture.h"

#include "game/admin/DebugHeroDialog.h"

namespace {

class DebugHeroDumpTest : public run_test::RunTest {};

TEST_F(DebugHeroDumpTest, TheDumpListsTheUnitsSkillSlots) {
    StartRun(0);
    LoadScene();
    Game::Unit* goblin = nullptr;
    for (auto* unit : Game::UnitManager::Instance().GetUnits())
        if (unit->Data()->Kind() == "en_goblin") goblin = unit;
    ASSERT_NE(goblin, nullptr);

    const std::string text = Game::DebugHeroDialog::StatsText(*goblin);
    // A kind of one spell casts it as its ultimate too, and no kind has an active skill.
    const std::string skills = "'Attack': 'sp_goblin_club'\n'Ultimate': 'sp_goblin_club'\n'Active': '-'\nStars: ";
    EXPECT_NE(text.find("), oindex=" + std::to_string(goblin->ObjectIndex()) + "\n" + skills), std::string::npos)
        << text;
}

}  // namespace
