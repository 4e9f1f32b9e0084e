#pragma once
// Shared set-up of the player-state tests: the small configuration tables of the configuration tests,
// loaded on a virtual clock, and the user and barracks stores on one scene object.

#include "../config/ConfFixture.h"

#include "game/state/BarracksEnv.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/state/UserEnv.h"
#include "platform/scene/Scene.h"
#include "support/TestSupport.h"

namespace roster_test {

class StateTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        config_test::LoadConf(ConfRoot());
        auto& object = platform::GameObject::Create("stores");
        user = &object.AddComponent<Game::UserEnv>();
        barracks = &object.AddComponent<Game::BarracksEnv>();
        barracks->ResetContent();
    }
    virtual std::filesystem::path ConfRoot() { return config_test::FixtureRoot(); }

    Game::BarracksEnv::ItemPtr Add(const std::string& kind, std::int32_t level = 1, std::int32_t fusion = 0) {
        return barracks->AddEquipment(Game::Equipment::GetType(kind), kind, level, fusion);
    }

    Game::UserEnv* user = nullptr;
    Game::BarracksEnv* barracks = nullptr;
};

}  // namespace roster_test
