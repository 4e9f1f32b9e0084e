#pragma once
// The balance tables that ship with the game, read from the sources for screens that show real content,
// while the catalogue keeps serving pictures and fonts from wherever the fixture pointed it.

#include "game/config/Conf.h"
#include "platform/assets/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace screens_test {

inline void LoadShippedTables() {
    const auto pictures = platform::AssetCatalogue::Root();
    platform::AssetCatalogue::SetRoot((std::filesystem::path(EV_SOURCE_DIR) / "Assets").string());
    auto load = Game::Conf::Init("a", std::nullopt);
    platform::AssetCatalogue::SetRoot(pictures);
    ASSERT_TRUE(load.IsCompleted());
    load.Result();
}

}  // namespace screens_test
