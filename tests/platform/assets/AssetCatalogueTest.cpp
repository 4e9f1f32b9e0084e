/*
 * Runs the static asset catalogue against a small folder tree built in the temp directory before
 * each test and deleted after it. The fixture points the catalogue's root at the Assets subfolder
 * and leaves one file beside it, so the tests can tell reachable content from content outside the
 * root. Because root and simulation settings are shared static state, teardown resets the
 * catalogue and restores the default root. Download progress moves only as the tests run frames.
 */
#include "platform/assets/AssetCatalogue.h"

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
        // The name holds only the process id, so a run that died earlier may have left the same
        // folder; creating the symlink below would then throw.
        fs::remove_all(root);
        fs::create_directories(root / "Assets" / "conf" / "heroes");
        std::ofstream(root / "Assets" / "conf" / "heroes" / "heroes.csv") << "id,name\nhr_knight,Knight\n";
        std::ofstream(root / "Assets" / "conf" / "levels.csv") << "level\n1\n";
        std::ofstream(root / "secret.txt") << "outside";
        // The link's own path lies inside the root and only its target lies outside, so a check on
        // the address text alone would let it through.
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
    // The fixture creates no such atlas: Resolve() maps the address and splits off the bracketed
    // sprite name without needing the file to exist.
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
    // At 1 << 20 bytes a frame, two frames bring half of the 4 << 20 bytes and two more finish the
    // download.
    RunFrames(2);
    EXPECT_EQ(download.GetDownloadStatus().downloadedBytes, 2 << 20);
    EXPECT_FALSE(download.IsDone());
    RunFrames(2);
    EXPECT_TRUE(download.IsDone());
    EXPECT_TRUE(download.GetDownloadStatus().isDone);
    EXPECT_EQ(AssetCatalogue::GetDownloadSizeAsync("Preload").Result(), 0);

    std::string seen;
    AssetCatalogue::SetExceptionHandler([&](const std::exception& e) { seen = e.what(); });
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

TEST_F(AssetCatalogueTest, MissingFolderIsAClearError) {
    AssetCatalogue::SetRoot(root / "nothing");
    EXPECT_THROW(AssetCatalogue::CheckRoot(), AssetError);
}

}  // namespace
