#pragma once
// A clean framework for one test: a fresh data folder, the shipped assets, fixed deployment values, the
// desktop device services, and nothing left of an earlier start.
#include "hollowgate/core/Deployment.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/storage/Crypt.h"
#include "hollowgate/storage/Filesystem.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <random>

namespace hollowgate_tests {

class FrameworkTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::random_device entropy;
        folder = std::filesystem::temp_directory_path() / ("ember-vale-hg-test-" + std::to_string(entropy()));
        std::filesystem::create_directories(folder);
        platform::DataDirectory::Open(folder);
        platform::Preferences::Reset();
        platform::Preferences::Load();
        platform::AssetCatalogue::SetRoot(std::filesystem::path(EV_SOURCE_DIR) / "Assets");
        platform::DeviceServices::InstallDesktop(folder);
        Hollowgate::Hollowgate::ResetForTests();
        Hollowgate::HollowgateSettings::Override(
            Hollowgate::HollowgateSettings::Parse(R"({"langs": ["EN", "RU"]})", {}, {}));
        Hollowgate::Deployment deployment;
        deployment.saveKey = platform::Bytes(32, 7);
        deployment.saveIv = platform::Bytes(16, 9);
        Hollowgate::Deployment::SetCurrent(deployment);
        Hollowgate::HGStorage::Crypt::SetKeys(deployment.saveKey, deployment.saveIv);
    }

    void TearDown() override {
        Hollowgate::Hollowgate::ResetForTests();
        EngineTest::TearDown();
        platform::DeviceServices::Clear();
        platform::Preferences::Reset();
        platform::DataDirectory::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The load hook and the framework object, run until start-up has completed.
    Hollowgate::Hollowgate& StartFramework() {
        Hollowgate::Hollowgate::Activate();
        auto& object = platform::GameObject::Create("Hollowgate");
        auto& hg = object.AddComponent<Hollowgate::Hollowgate>();
        RunFrames(2);
        return hg;
    }

    // As if the program ended and started again on the same data folder.
    void Restart() {
        platform::Preferences::Save();
        Hollowgate::Hollowgate::ResetForTests();
        testing_support::EngineTest::TearDown();
        testing_support::EngineTest::SetUp();
        platform::Preferences::Reset();
        platform::Preferences::Load();
    }

    std::filesystem::path SavesFolder() const { return folder / "saves"; }

    std::filesystem::path folder;
};

}  // namespace hollowgate_tests
