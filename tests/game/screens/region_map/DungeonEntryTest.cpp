// The dungeon's entry, opened by finger from the castle: its bar shows the share of today's levels
// cleared from the first time it opens.

#include "../hub/HubFixture.h"

#include "game/screens/castle/CastleUI.h"
#include "game/screens/region_map/EnterDungeon.h"
#include "game/state/DungeonEnv.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace castle_test {
namespace {

class DungeonEntry : public HubTest {};

TEST_F(DungeonEntry, TheBarShowsTheLevelsClearedTodayFromTheFirstOpening) {
    StartAll(5);
    OpenCastle();
    for (const int cleared : {0, 10}) {
        SCOPED_TRACE(cleared);
        dungeon->CompleteLevels(cleared);
        ASSERT_EQ(dungeon->CompletedLevels(), cleared);
        TapAndSettle(*hud->dungeonButton);
        auto* dialog = Open<Game::EnterDungeonDialog>();
        ASSERT_NE(dialog, nullptr);
        const auto& mask = *dialog->progressMask;
        const float width = mask.GetRectTransform().Size().x;
        ASSERT_GT(width, 100.0f);
        const float shown = 1.0f - mask.GetPadding().right / width;
        EXPECT_NEAR(shown, static_cast<float>(cleared) / static_cast<float>(dungeon->LevelsCount()), 0.01f);
        dialog->Close();
        RunFrames(30);
    }
}

}  // namespace
}  // namespace castle_test
