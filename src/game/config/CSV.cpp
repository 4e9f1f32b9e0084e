/*
 * Turns the cell text of the balance tables into typed values, costs, rewards and requirements.
 * The cell getters start from GetString, which finds a column's cell through the shared header and
 * row, or takes the given text as it is, then trims and unquotes it. The composite getters split
 * that text and send the words back through the same getters with isColumn false. Headers and Rows
 * are static, so the table parser must set both before a column is read, and two tables must not
 * be parsed at once.
 */
#include "game/config/CSV.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/ConfUtils.h"
#include "game/config/VOCost.h"
#include "game/config/VORequirement.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <stdexcept>

namespace Game {

// Both rarity conversions below cast between an index here and TRarity, so the order must follow
// the enumeration: "epic" at index 2 becomes the value 2. Inserting a word would shift the meaning
// of the ones after it.
const std::array<std::string, 6> CSV::RarityList = {"common", "rare", "epic", "legend", "ancient", "all"};

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The raw text of a column of the current row, or of the value itself.
std::string_view RawText(std::string_view value, bool isColumn) {
    if (!isColumn) return value;
    if (!CSV::Headers) return {};
    const auto& headers = *CSV::Headers;
    for (std::size_t i = 0; i < headers.size(); ++i) {
        if (headers[i] != value) continue;
        // A short row fails only when one of its absent cells is asked for: with five headers and
        // three cells, the column at index 3 throws while the first three still read normally.
        if (!CSV::Rows || i >= CSV::Rows->size())
            throw std::out_of_range("CSV: the row has no cell for the column '" + std::string(value) + "'");
        return (*CSV::Rows)[i];
    }
    return {};
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// One item of a cost list or a cost cell: kind, then count (1 when absent, the default when empty).
CostPtr ReadCostItem(std::string_view item) {
    const auto words = CSV::Split(item, ' ');
    const std::string kind = CSV::GetString(words[0], false);
    const std::int32_t count = words.size() > 1 ? CSV::GetInt(words[1], false, 0) : 1;
    return std::make_shared<VOCost>(kind, count);
}

}  // namespace

std::string_view CSV::Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Copies the parts into strings, so they may outlive the text. "a;;b" gives "a", "" and "b", and
// empty text gives one empty part, which lets callers read words[0] without a check.
std::vector<std::string> CSV::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        parts.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string CSV::GetString(std::string_view value, bool isColumn) {
    std::string_view text = Trim(RawText(value, isColumn));
    // A quote only lets a value keep blanks at its ends: the first and the last character go, whatever
    // the last one is. A lone quote character reads as empty.
    if (!text.empty() && (text.front() == '"' || text.front() == '\'')) {
        if (text.size() < 2) return {};
        // Nothing is trimmed after this, so inner blanks survive. An unclosed 'abc has four
        // characters and keeps the two from index 1, giving ab.
        text = text.substr(1, text.size() - 2);
    }
    return std::string(text);
}

std::optional<std::string> CSV::GetNullString(std::string_view value, bool isColumn) {
    std::string text = GetString(value, isColumn);
    if (text.empty()) return std::nullopt;
    return text;
}

std::int32_t CSV::GetInt(std::string_view value, bool isColumn, std::int32_t defValue) {
    const std::string text = GetString(value, isColumn);
    if (text.empty()) return defValue;
    const auto number = platform::Numbers::ParseInt(text);
    if (!number) throw std::invalid_argument("The input string '" + text + "' was not in a correct format.");
    return *number;
}

float CSV::GetFloat(std::string_view value, bool isColumn, float defValue) {
    const std::string text = GetString(value, isColumn);
    if (text.empty()) return defValue;
    const auto number = platform::Numbers::ParseFloat(text);
    if (!number) throw std::invalid_argument("The input string '" + text + "' was not in a correct format.");
    return *number;
}

// The default comes before isColumn here, the reverse of GetInt and GetFloat, so arguments in
// their order would still compile with the two meanings swapped.
bool CSV::GetBool(std::string_view value, bool defValue, bool isColumn) {
    const std::string text = GetString(value, isColumn);
    if (text.empty()) return defValue;
    return text != "0";
}

TRarity CSV::GetRarity(std::string_view value, bool isColumn) {
    const std::string text = GetString(value, isColumn);
    if (text.empty()) return TRarity::Common;
    return GetRarityFromString(text);
}

// Matches exactly, on text already trimmed: "Epic" is not found, so it logs a warning and becomes
// Common. GetRarity handles the empty cell beforehand, which gives Common without a warning.
TRarity CSV::GetRarityFromString(const std::string& text) {
    for (std::size_t i = 0; i < RarityList.size(); ++i)
        if (RarityList[i] == text) return static_cast<TRarity>(i);
    Warn("bad rarity: '" + text + "'");
    return TRarity::Common;
}

const std::string& CSV::GetRarityString(TRarity rarity) {
    const auto index = static_cast<std::int32_t>(rarity);
    // A cast can hold a value outside the list, such as -1 or 6, and this check keeps it from
    // indexing past the array. The empty message selects the error's standard text.
    if (index < 0 || index >= static_cast<std::int32_t>(RarityList.size())) throw ArgumentOutOfRangeError("rarity", "");
    return RarityList[static_cast<std::size_t>(index)];
}

double CSV::GetTime(std::string_view column) { return ConfUtils::ParseTime(GetString(column)); }

std::chrono::sys_seconds CSV::GetDateTime(std::string_view column) {
    return ConfUtils::ParseDateTime(GetString(column), "+3:00");
}

CostPtr CSV::GetCost(std::string_view value, bool isColumn) {
    const std::string text = GetString(value, isColumn);
    if (text.empty()) return nullptr;
    return ReadCostItem(text);
}

std::optional<CostList> CSV::GetCostList(std::string_view value, bool isColumn) {
    const std::string text = GetString(value, isColumn);
    if (text.empty()) return std::nullopt;
    CostList costs;
    for (const auto& item : Split(text, ';')) costs.push_back(ReadCostItem(item));
    return costs;
}

std::shared_ptr<VOChanceCost> CSV::GetChanceCost(std::string_view value, bool isColumn) {
    const std::string text = GetString(value, isColumn);
    if (text.empty()) return nullptr;
    const auto words = Split(text, ' ');
    if (words.size() < 3) throw std::invalid_argument("Invalid chance cost: " + text);
    return std::make_shared<VOChanceCost>(GetString(words[0], false), GetInt(words[1], false, 0),
                                          GetInt(words[2], false, 0));
}

void CSV::GetComplexRewards(std::string_view value, CostList& rewards,
                            std::vector<std::shared_ptr<VORangeCost>>& rangeRewards) {
    const std::string text = GetString(value);
    if (text.empty()) return;
    for (const auto& item : Split(text, ';')) {
        const auto words = Split(item, ' ');
        const std::string kind = GetString(words[0], false);
        // Equipment and random hero cards go to the range list, with optional bounds:
        // "equip_random" gives 1 to 1, "equip_random 2" gives 2 to 2 and "equip_random 1 3" gives
        // 1 to 3.
        if (StartsWith(item, "equip") || StartsWith(item, "hero_card_random")) {
            switch (words.size()) {
                case 1: rangeRewards.push_back(std::make_shared<VORangeCost>(kind, 1, 1)); break;
                case 2: {
                    const std::int32_t count = GetInt(words[1], false, 0);
                    rangeRewards.push_back(std::make_shared<VORangeCost>(kind, count, count));
                    break;
                }
                case 3:
                    rangeRewards.push_back(
                        std::make_shared<VORangeCost>(kind, GetInt(words[1], false, 0), GetInt(words[2], false, 0)));
                    break;
                default: throw std::invalid_argument("Invalid equip_random count: " + text);
            }
        } else if (StartsWith(item, "card")) {
            if (words.size() != 3) throw std::invalid_argument("Invalid card_random count: " + text);
            rangeRewards.push_back(
                std::make_shared<VORangeCost>(kind, GetInt(words[1], false, 0), GetInt(words[2], false, 0)));
        } else if (auto cost = GetCost(item, false)) {
            // GetCost gives null for an empty item, so the empty part after the separator in "gold
            // 5;" adds nothing.
            rewards.push_back(std::move(cost));
        }
    }
}

std::shared_ptr<VORequirement> CSV::GetRequirement(std::string_view value, bool isColumn) {
    const std::string text = GetString(value, isColumn);
    if (text.empty()) return nullptr;
    const auto words = Split(text, ' ');
    // A lone word is reported and then treated like an empty cell: the caller gets no requirement.
    if (words.size() < 2) {
        Warn("bad requirement: " + text);
        return nullptr;
    }
    auto requirement = std::make_shared<VORequirement>();
    const std::string& variance = words[0];
    if (variance == "level") {
        requirement->Variance = VORequirement::LEVEL;
        requirement->IntValue = GetInt(words[1], false, 0);
    } else if (variance == "hero") {
        requirement->Variance = VORequirement::HERO;
        requirement->StringValue = GetString(words[1], false);
    } else if (variance == "hero_level") {
        if (words.size() < 3) throw std::invalid_argument("bad hero_level requirement: " + text);
        requirement->Variance = VORequirement::HERO_LEVEL;
        requirement->StringValue = GetString(words[1], false);
        requirement->IntValue = GetInt(words[2], false, 1);
    } else if (variance == "any_hero_level") {
        requirement->Variance = VORequirement::ANY_HERO_LEVEL;
        requirement->IntValue = GetInt(words[1], false, 1);
    } else if (variance == "defeat") {
        requirement->Variance = VORequirement::DEFEAT;
        requirement->IntValue = GetInt(words[1], false, 1);
    } else {
        // An unknown first word still yields an object, marked UNKNOWN and without its values, so
        // a test for null does not detect it.
        Warn("bad requirement variance: " + text);
        requirement->Variance = VORequirement::UNKNOWN;
    }
    return requirement;
}

void CSV::Warn(const std::string& message) {
    std::string row;
    // Rows is unset outside a table parse; the message is then logged with an empty row.
    if (Rows) {
        for (std::size_t i = 0; i < Rows->size(); ++i) {
            if (i > 0) row += ", ";
            row += (*Rows)[i];
        }
    }
    platform::Log::Warning("{} row: {}", message, row);
}

}  // namespace Game
