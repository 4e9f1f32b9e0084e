// Checks that every picture the screens ask for by address was built: plain pictures as files, atlas
// sprites as named entries of their atlas index. A missing picture fails here rather than showing an empty
// image in the game.

#include "BuiltFiles.h"

#include "game/config/VOCost.h"
#include "platform/assets/SpriteAtlasIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using built_files::PngSize;
using built_files::ReadFile;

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

    for (const char* page : {"loading", "region_map", "region_map_high", "barracks", "forge", "blessing", "shop"}) {
        keys.push_back(std::string("Backdrops/") + page + ".png");
    }
    keys.emplace_back("App/icon.png");
    return keys;
}

// The keys of `keys` that the build did not produce, each with what is missing.
std::vector<std::string> MissingPictures(const std::vector<std::string>& keys) {
    const fs::path build = fs::path(EV_BUILT_ASSETS).parent_path();
    std::map<std::string, platform::SpriteAtlasIndex> atlases;
    std::vector<std::string> missing;
    for (const std::string& key : keys) {
        const std::string address = "Assets/2D/" + key;
        const auto split = platform::SpriteAtlasIndex::SplitAddress(address);
        if (!split) {
            if (PngSize(build / address).first <= 0) {
                missing.push_back("picture " + address);
            }
            continue;
        }
        auto found = atlases.find(split->indexPath);
        if (found == atlases.end()) {
            const fs::path index = build / split->indexPath;
            if (!fs::exists(index)) {
                missing.push_back("atlas " + split->indexPath + " for " + address);
                continue;
            }
            found = atlases.emplace(split->indexPath, platform::SpriteAtlasIndex::Parse(ReadFile(index))).first;
        }
        if (found->second.Find(split->spriteName) == nullptr) {
            missing.push_back("sprite " + address);
        }
    }
    return missing;
}

TEST(BuiltSprites, EveryAddressedPictureExists) {
    for (const std::string& missing : MissingPictures(ExpectedKeys())) {
        ADD_FAILURE() << "missing " << missing;
    }
}

// A shipped table as rows of named cells; a cell beyond a short row reads as empty.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    std::vector<std::string> Column(const std::string& name) const {
        std::vector<std::string> cells;
        const auto at = std::find(header.begin(), header.end(), name);
        if (at == header.end()) {
            ADD_FAILURE() << "no column " << name;
            return cells;
        }
        const auto index = static_cast<std::size_t>(at - header.begin());
        for (const auto& row : rows) {
            if (index < row.size() && !row[index].empty()) {
                cells.push_back(row[index]);
            }
        }
        return cells;
    }
};

Table ReadTable(const std::string& relative) {
    const fs::path path = fs::path(EV_SOURCE_ASSETS) / "conf" / relative;
    Table table;
    std::istringstream lines(ReadFile(path));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) {
            cells.push_back(cell);
        }
        (table.header.empty() ? table.header : table.rows.emplace_back()) = std::move(cells);
    }
    EXPECT_FALSE(table.rows.empty()) << "empty or missing table " << path;
    return table;
}

// A skill's icon as the screens address it: enemy-only skills, other skills and passives each have an atlas.
std::string SpellIconKey(const std::string& kind) {
    if (kind.starts_with("sp_en_")) {
        return Atlased("Cards/EnemySpells/EnemySpells", kind);
    }
    if (kind.starts_with("sp_")) {
        return Atlased("Cards/Spells/Spells", kind);
    }
    if (kind.starts_with("pa_")) {
        return Atlased("Cards/Passives/Passives", kind);
    }
    ADD_FAILURE() << "a skill kind without a known prefix: " << kind;
    return kind;
}

// Every id that the shipped tables and texts name, at the address its screen composes for it.
std::vector<std::string> TableKeys() {
    std::vector<std::string> keys;
    for (const char* table : {"spells", "enemy_spells", "passive_spells", "passive_enemy_spells"}) {
        for (const std::string& kind : ReadTable(std::string("combat/") + table + ".csv").Column("kind")) {
            keys.push_back(SpellIconKey(kind));
        }
    }
    const Table passives = ReadTable("combat/passives.csv");
    for (const char* column : {"passive1_kind", "passive2_kind"}) {
        for (const std::string& kind : passives.Column(column)) {
            keys.push_back(SpellIconKey(kind));
        }
    }
    for (const std::string& icon : ReadTable("combat/effects.csv").Column("icon")) {
        keys.push_back(Atlased("Combat/StatIcons/StatIcons", icon));
    }
    // Every unit's portrait, rendered from its model.
    for (const std::string& kind : ReadTable("hero.csv").Column("kind")) {
        keys.push_back(Atlased("Avatars/Heroes/Heroes", kind));
    }
    for (const std::string& kind : ReadTable("combat/enemy.csv").Column("kind")) {
        keys.push_back(Atlased("Avatars/Enemies/Enemies", kind));
    }
    keys.push_back(Atlased("Avatars/Heroes/Heroes", "hero_card_random"));
    for (const std::string& kind : ReadTable("combat/blessings.csv").Column("kind")) {
        keys.push_back(Atlased("Icons/Blessings/Blessings", kind));
    }
    for (const char* table : {"weapon", "amulet", "armor", "boots", "gloves", "helmet", "special"}) {
        for (const std::string& kind : ReadTable(std::string("equipments/") + table + ".csv").Column("kind")) {
            keys.push_back("Icons/Equipments/" + kind + ".png");
        }
    }
    for (const std::string& kind : ReadTable("shop_items.csv").Column("kind")) {
        keys.push_back(Atlased("Shop/ShopOffers/ShopOffers", kind));
    }
    // Rewards and prices ("kind count" lists joined by ';') show the icon of each cost kind; random equipment
    // of any rarity or type shares one icon. Heroes given as rewards show their portraits and are left out here.
    const std::vector<std::pair<const char*, std::vector<const char*>>> costs = {
        {"shop_items.csv", {"rewards", "price"}},
        {"shop_daily_offers.csv", {"possible_reward"}},
        {"shop_loot_boxes.csv", {"init_reward", "normal_reward", "cool_reward", "open_price_1", "open_price_2"}},
        {"daily_quests/daily_quest_rewards.csv", {"reward"}},
        {"daily_quests/weekly_quest_rewards.csv", {"reward"}},
        {"daily_quests/daily_rewards.csv", {"rewards"}},
    };
    for (const auto& [file, columns] : costs) {
        const Table table = ReadTable(file);
        for (const char* column : columns) {
            for (const std::string& cell : table.Column(column)) {
                std::istringstream list(cell);
                for (std::string cost; std::getline(list, cost, ';');) {
                    const std::string kind = cost.substr(0, cost.find(' '));
                    keys.push_back(Game::VOCost::GetIconPath(Game::VOCost::GetGenericKind(kind)));
                }
            }
        }
    }
    // Help texts place icons with <icon="name">; other texts use __ICON_NAME__ markers for inline sprites.
    const std::regex helpIcon(R"(<icon=\\"([^"\\]+)\\")");
    const std::regex marker("__ICON_([A-Z0-9_]+)__");
    for (const auto& entry : fs::directory_iterator(fs::path(EV_SOURCE_ASSETS) / "Resources/Lang")) {
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator at(text.begin(), text.end(), helpIcon), end; at != end; ++at) {
            keys.push_back(Atlased("Icons/InfoItems/info_items", (*at)[1].str()));
        }
        for (std::sregex_iterator at(text.begin(), text.end(), marker), end; at != end; ++at) {
            std::string name = (*at)[1].str();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            keys.push_back(Atlased("TextIcons/TextIcons", "icon_" + name));
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

TEST(BuiltSprites, EveryTableIdHasItsPicture) {
    const std::vector<std::string> keys = TableKeys();
    // Some hundreds of ids: a reader that found none would pass without checking anything.
    EXPECT_GT(keys.size(), 200u);
    for (const std::string& missing : MissingPictures(keys)) {
        ADD_FAILURE() << "missing " << missing;
    }
}

TEST(BuiltSprites, BackdropsFillThePortraitFrame) {
    const fs::path root = fs::path(EV_BUILT_ASSETS) / "2D";
    for (const char* page : {"loading", "region_map", "region_map_high", "barracks", "forge", "blessing", "shop"}) {
        EXPECT_EQ(PngSize(root / "Backdrops" / (std::string(page) + ".png")), std::make_pair(1080, 1920)) << page;
    }
    EXPECT_EQ(PngSize(root / "App/icon.png"), std::make_pair(256, 256));
}

}  // namespace
