#include "platform/assets/AssetCatalogue.h"

#include "platform/render/Image.h"
#include "platform/render/SpriteAssets.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

class AssetCatalogueTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = fs::temp_directory_path() / ("ev-assets-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Assets" / "conf" / "heroes");
        std::ofstream(root / "Assets" / "conf" / "heroes" / "heroes.csv") << "id,name\nhr_knight,Knight\n";
        std::ofstream(root / "Assets" / "conf" / "levels.csv") << "level\n1\n";
        std::ofstream(root / "secret.txt") << "outside";
        fs::create_symlink(root / "secret.txt", root / "Assets" / "escape.txt");
        AssetCatalogue::SetRoot(root / "Assets");
    }
    void TearDown() override {
        AssetCatalogue::Reset();
        AssetCatalogue::SetRoot(AssetCatalogue::DefaultRoot());
        fs::remove_all(root);
        EngineTest::TearDown();
    }
    fs::path root;
};

TEST_F(AssetCatalogueTest, LoadsTextsByAddressAndLabel) {
    EXPECT_EQ(AssetCatalogue::LoadTextAsync("Assets/conf/levels.csv").Result(), "level\n1\n");
    EXPECT_EQ(AssetCatalogue::AddressesWithLabel("Conf"),
              (std::vector<std::string>{"Assets/conf/heroes/heroes.csv", "Assets/conf/levels.csv"}));
    testing_support::ExpectLoggedError("Asset not found: 'Assets/conf/none.csv'");
    auto missing = AssetCatalogue::LoadTextAsync("Assets/conf/none.csv");
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), AssetError);
}

TEST_F(AssetCatalogueTest, NoAddressReachesOutsideTheFolder) {
    for (const char* address :
         {"Assets/../secret.txt", "/etc/passwd", "Assets/conf/../../secret.txt", "Assets/escape.txt", ""})
        EXPECT_THROW(AssetCatalogue::Resolve(address), AssetError) << address;
    EXPECT_FALSE(AssetCatalogue::Exists("Assets/escape.txt"));
    std::string sprite;
    const auto file = AssetCatalogue::Resolve("Assets/2D/Rares/Rares.spriteatlasv2[gold_coin]", &sprite);
    EXPECT_EQ(sprite, "gold_coin");
    EXPECT_EQ(file.filename(), "Rares.spriteatlasv2");
}

TEST_F(AssetCatalogueTest, SimulatedDownloadsReportProgressAndFailures) {
    AssetCatalogue::Simulation slow;
    slow.downloadBytes = 4 << 20;
    slow.bytesPerFrame = 1 << 20;
    AssetCatalogue::Simulate(slow);
    EXPECT_EQ(AssetCatalogue::GetDownloadSizeAsync("Preload").Result(), 4 << 20);
    auto download = AssetCatalogue::DownloadDependenciesAsync("Preload");
    RunFrames(2);
    EXPECT_EQ(download.GetDownloadStatus().downloadedBytes, 2 << 20);
    EXPECT_FALSE(download.IsDone());
    RunFrames(2);
    EXPECT_TRUE(download.IsDone());
    EXPECT_TRUE(download.GetDownloadStatus().isDone);
    EXPECT_EQ(AssetCatalogue::GetDownloadSizeAsync("Preload").Result(), 0);

    std::string seen;
    AssetCatalogue::SetExceptionHandler([&](const std::exception& e) { seen = e.what(); });
    testing_support::ExpectLoggedError("Download of 'Preload' failed");
    AssetCatalogue::Simulation broken;
    broken.downloadBytes = 2;
    broken.bytesPerFrame = 1;
    broken.failDownload = true;
    AssetCatalogue::Simulate(broken);
    auto failing = AssetCatalogue::DownloadDependenciesAsync("Preload");
    RunFrames(2);
    EXPECT_TRUE(failing.GetTask().IsFaulted());
    EXPECT_EQ(seen, "Download of 'Preload' failed");
}

TEST_F(AssetCatalogueTest, SpritesLoadFromPicturesAndAtlasesAndShareTheirAtlas) {
    platform::SpriteAssets::Register();
    fs::create_directories(root / "Assets" / "2D" / "Rares");
    platform::Image pixels(8, 4);
    pixels.SavePng((root / "Assets" / "2D" / "Rares" / "Rares.spriteatlasv2.png").string());
    pixels.SavePng((root / "Assets" / "2D" / "plain.png").string());
    std::ofstream(root / "Assets" / "2D" / "Rares" / "Rares.spriteatlasv2")
        << R"({"image": "Rares.spriteatlasv2.png", "width": 8, "height": 4, "pixelsPerUnit": 1,
              "sprites": {"gold": {"x": 0, "y": 0, "width": 4, "height": 4},
                          "gem": {"x": 4, "y": 0, "width": 4, "height": 4}}})";
    auto gold = AssetCatalogue::LoadAssetAsync<platform::Sprite>("Assets/2D/Rares/Rares.spriteatlasv2[gold]");
    auto gem = AssetCatalogue::LoadAssetAsync<platform::Sprite>("Assets/2D/Rares/Rares.spriteatlasv2[gem]");
    ASSERT_EQ(gold.Status(), AssetStatus::Succeeded);
    ASSERT_EQ(gem.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(gold.Result()->texture, gem.Result()->texture);  // one picture for the whole atlas
    EXPECT_EQ(gold.Result()->size, glm::vec2(4, 4));
    auto plain = AssetCatalogue::LoadAssetAsync<platform::Sprite>("Assets/2D/plain.png");
    ASSERT_EQ(plain.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(plain.Result()->size, glm::vec2(8, 4));

    testing_support::ExpectLoggedError("Sprite 'silver' is not in the atlas");
    auto missing = AssetCatalogue::LoadAssetAsync<platform::Sprite>("Assets/2D/Rares/Rares.spriteatlasv2[silver]");
    EXPECT_EQ(missing.Status(), AssetStatus::Failed);
}

TEST_F(AssetCatalogueTest, MissingFolderIsAClearError) {
    AssetCatalogue::SetRoot(root / "nothing");
    EXPECT_THROW(AssetCatalogue::CheckRoot(), AssetError);
}

}  // namespace
