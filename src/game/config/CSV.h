#pragma once
// The cell reader of the balance tables. While one table is parsed it holds the table's header and the
// current row; a record's row reader pulls typed values out of the row by column name. The same getters
// also parse words inside a cell, so every cell and every word is trimmed and unquoted the same way.

#include "game/config/TRarity.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class VOCost;
class VORangeCost;
class VOChanceCost;
class VORequirement;

using CostPtr = std::shared_ptr<VOCost>;
using CostList = std::vector<CostPtr>;

class CSV {
public:
    // The header cells and the current row's cells exactly as split; empty outside a table parse.
    static inline std::optional<std::vector<std::string>> Headers;
    static inline std::optional<std::vector<std::string>> Rows;
    // The index of a text is the rarity it stands for.
    static const std::array<std::string, 6> RarityList;

    // The trimmed, unquoted text of a column of the current row (isColumn), or of the value itself.
    // A missing column reads as the empty text.
    static std::string GetString(std::string_view value, bool isColumn = true);
    // As GetString, with the empty text read as nothing.
    static std::optional<std::string> GetNullString(std::string_view value, bool isColumn = true);
    static std::int32_t GetInt(std::string_view value, bool isColumn = true, std::int32_t defValue = 0);
    static float GetFloat(std::string_view value, bool isColumn = true, float defValue = 0.0f);
    // "0" is false and any other text true, so "false" reads as true.
    static bool GetBool(std::string_view value, bool defValue, bool isColumn = true);
    static TRarity GetRarity(std::string_view value, bool isColumn = true);
    static TRarity GetRarityFromString(const std::string& text);
    static const std::string& GetRarityString(TRarity rarity);
    // A duration cell in seconds.
    static double GetTime(std::string_view column);
    // A date cell in the game's time zone (UTC+3), as a UTC instant.
    static std::chrono::sys_seconds GetDateTime(std::string_view column);

    static CostPtr GetCost(std::string_view value, bool isColumn = true);
    // An empty cell gives no list, which is not the same as an empty list.
    static std::optional<CostList> GetCostList(std::string_view value, bool isColumn = true);
    static std::shared_ptr<VOChanceCost> GetChanceCost(std::string_view value, bool isColumn = true);
    static void GetComplexRewards(std::string_view value, CostList& rewards,
                                  std::vector<std::shared_ptr<VORangeCost>>& rangeRewards);
    static std::shared_ptr<VORequirement> GetRequirement(std::string_view value, bool isColumn = true);

    // Logs the message with the current row's cells.
    static void Warn(const std::string& message);

    // Splits at every separator and keeps empty parts; the last part is always taken.
    static std::vector<std::string> Split(std::string_view text, char separator);
    // Leading and trailing white space removed.
    static std::string_view Trim(std::string_view text);
};

}  // namespace Game
