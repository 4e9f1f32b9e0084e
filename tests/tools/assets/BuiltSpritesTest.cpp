// Checks that every picture the screens ask for by address was built: plain pictures as files, atlas
// sprites as named entries of their atlas index. A missing picture fails here rather than showing an empty
// image in the game.

#include "platform/assets/SpriteAtlasIndex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::pair<int, int> PngSize(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) {
        return {0, 0};
    }
    auto be32 = [&](std::size_t at) {
        return static_cast<int>(
            (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
            (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

std::string Atlased(const std::string& atlas, const std::string& sprite) {
    return atlas + ".spriteatlasv2[" + sprite + "]";
}

// Every key below is a picture key as the screens compose it, relative to "Assets/2D".
std::vector<std::string> ExpectedKeys() {
    std::vector<std::string> keys;
    auto each = [&](const std::string& atlas, std::initializer_list<const char*> names, const std::string& prefix = "",
                    const std::string& suffix = "") {
        for (const char* name : names) {
            keys.push_back(Atlased(atlas, prefix + name + suffix));
        }
    };
    const auto rarities = {"common", "rare", "epic", "legend", "ancient"};

    // Resource icons by their icon names, and the kinds that name themselves.
    each("Rares/Rares",
         {"diamond_blue",  "coin_castle",    "energy_blue",    "steel",          "silver",          "mithril",
          "duranium",      "vibranium",      "coin_combat",    "shard_common",   "shard_rare",      "shard_epic",
          "shard_legend",  "key_lb_chest_0", "key_lb_chest_1", "key_lb_chest_2", "key_lb_chest_3",  "key_lb_chest_4",
          "key_lb_book_1", "key_lb_book_2",  "key_lb_book_3",  "equip_random",   "hero_card_random"});
    // Slot frames per rarity, plain and worn, and the three fusion pips.
    each("EquipmentSlot/EquipmentSlot", rarities, "slot_");
    each("EquipmentSlot/EquipmentSlot", rarities, "slot_", "_active");
    each("EquipmentSlot/EquipmentSlot", {"1", "2", "3"}, "merge_item_");
    // Stats in the item cells' order, then the hit-type icons.
    each("Combat/StatIcons/StatIcons", {"damage", "magic_damage", "heal", "shield", "crit", "crit_rate", "speed_attack",
                                        "fire", "freezing", "poison", "magic", "holy_damage"});
    for (const char* type : {"sword", "staff", "armor", "bow", "shield", "book"}) {
        each("Icons/EquipmentsCombat/EquipmentsCombat", {"common", "rare", "epic", "legend"}, std::string(type) + "_");
    }
    each("Barrack/BarrackIcon/BarrackIcon", {"random", "sword", "glove", "amulet", "helmet", "armor", "boots"},
         "icon_item_");
    each("Combat/SpecDialog/SpecDialog", rarities, "level_star_");
    each("Shop/ShopItemChest/ShopItemChest", rarities, "chest_");
    each("Shop/ShopItemChest/ShopItemChest", rarities, "chest_", "_openeffect");
    each("Settings/CountryFlags/CountryFlags", {"en", "ru"}, "lang_");
    each("TextIcons/TextIcons",
         {"icon_time", "icon_gold_coin", "icon_silver_coin", "icon_crystal", "icon_energy", "icon_steel"});
    each("UI/Markers/Markers", {"star_filled", "star_empty", "heart_full", "heart_empty", "alert", "check", "plus",
                                "upgrade", "lock", "info"});
    each("UI/Tutorial/Tutorial", {"hand_tap", "hand_hold"});

    for (const char* page : {"loading", "region_map", "barracks", "forge", "blessing", "shop"}) {
        keys.push_back(std::string("Backdrops/") + page + ".png");
    }
    keys.emplace_back("App/icon.png");
    return keys;
}

TEST(BuiltSprites, EveryAddressedPictureExists) {
    const fs::path build = fs::path(EV_BUILT_ASSETS).parent_path();
    std::map<std::string, platform::SpriteAtlasIndex> atlases;
    for (const std::string& key : ExpectedKeys()) {
        const std::string address = "Assets/2D/" + key;
        const auto split = platform::SpriteAtlasIndex::SplitAddress(address);
        if (!split) {
            EXPECT_GT(PngSize(build / address).first, 0) << "missing picture " << address;
            continue;
        }
        auto found = atlases.find(split->indexPath);
        if (found == atlases.end()) {
            const fs::path index = build / split->indexPath;
            ASSERT_TRUE(fs::exists(index)) << "missing atlas " << split->indexPath;
            found = atlases.emplace(split->indexPath, platform::SpriteAtlasIndex::Parse(ReadFile(index))).first;
        }
        EXPECT_NE(found->second.Find(split->spriteName), nullptr) << "missing sprite " << address;
    }
}

TEST(BuiltSprites, BackdropsFillThePortraitFrame) {
    const fs::path root = fs::path(EV_BUILT_ASSETS) / "2D";
    for (const char* page : {"loading", "region_map", "barracks", "forge", "blessing", "shop"}) {
        EXPECT_EQ(PngSize(root / "Backdrops" / (std::string(page) + ".png")), std::make_pair(1080, 1920)) << page;
    }
    EXPECT_EQ(PngSize(root / "App/icon.png"), std::make_pair(256, 256));
}

}  // namespace
