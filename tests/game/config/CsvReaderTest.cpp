/*
 * Pins down how table text becomes records and how single cells are read. Parse lets a record's
 * Assign read its columns by name through the static CSV::Headers and CSV::Rows; rows that Assign
 * accepts are compared through CheckEqual to drop duplicates. Many cell readers also take a false
 * flag, which makes them read the given text itself instead of a named column. Because the reader
 * state is static, tests that fill it by hand also clear it.
 */
#include "ConfFixture.h"

#include "game/config/CSV.h"
#include "game/config/VOCost.h"
#include "game/config/VORequirement.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using config_test::Parse;
using testing_support::Logged;

// A record of three columns whose key is its name; rows named "skip" are left out by their reader.
class NameRow : public VOEqual {
public:
    std::string Name;
    std::int32_t Count = 0;
    std::string Extra;

    // Returning false leaves the row out before it is compared with the others. The default of -1
    // sets a missing count column apart from a real 0.
    bool Assign() override {
        Name = CSV::GetString("name");
        Count = CSV::GetInt("count", true, -1);
        Extra = CSV::GetString("extra");
        return Name != "skip";
    }
    bool CheckEqual(const VOEqual& other) const override {
        const auto* row = dynamic_cast<const NameRow*>(&other);
        return row && row->Name == Name;
    }
};

std::vector<std::string> Names(const Conf::Table<NameRow>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row->Name);
    return names;
}

TEST(CsvReader, BlankAndCommentLinesEndTheTable) {
    EXPECT_TRUE(Parse<NameRow>("").empty());
    EXPECT_TRUE(Parse<NameRow>("\nname,count\na,1").empty());
    EXPECT_TRUE(Parse<NameRow>("name,count\n\na,1").empty());
    // Rows after the gap are lost without an error: b and c do not reach the result.
    EXPECT_EQ(Names(Parse<NameRow>("name,count\na,1\n\nb,2\nc,3")), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Names(Parse<NameRow>("name,count\na,1\n// later rows\nb,2")), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Names(Parse<NameRow>("// a comment first\nname,count\na,1")), (std::vector<std::string>{}));
}

TEST(CsvReader, CarriageReturnsReadLikePlainLineFeeds) {
    // The last column is the sensitive one: a carriage return left on it would make the header
    // differ from extra, and the value would read as empty.
    const auto rows = Parse<NameRow>("name,count,extra\r\na,1,x\r\nb,2,y\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->Name, "b");
    EXPECT_EQ(rows[1]->Count, 2);
    EXPECT_EQ(rows[1]->Extra, "y");
}

TEST(CsvReader, HeaderCellsAreMatchedUntrimmedAndMissingColumnsReadTheirDefault) {
    // The blank before extra is part of the header name, so the column counts as missing although
    // the row has an x for it.
    const auto rows = Parse<NameRow>("name,count, extra\na,1,x");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Extra, "");
    EXPECT_EQ(Parse<NameRow>("name\na")[0]->Count, -1);
}

TEST(CsvReader, ReaderStateIsClearedAfterAParseEvenWhenItFails) {
    Parse<NameRow>("name,count\na,1");
    EXPECT_FALSE(CSV::Headers.has_value());
    EXPECT_FALSE(CSV::Rows.has_value());
    // The text x fails while the row is being read. State left over from it would be visible to
    // the next read by column name.
    EXPECT_THROW(Parse<NameRow>("name,count\na,x"), std::invalid_argument);
    EXPECT_FALSE(CSV::Headers.has_value());
    EXPECT_FALSE(CSV::Rows.has_value());
}

TEST(CsvReader, ARowTooShortForAColumnFailsTheTable) {
    // The header has count as its third column, but the row holds two cells. That is an error,
    // unlike a column missing from the header, which reads its default.
    EXPECT_THROW(Parse<NameRow>("name,extra,count\na,b"), std::out_of_range);
}

TEST(CsvReader, TrimsAndUnquotesEveryCellAndWord) {
    struct Case {
        const char* raw;
        const char* text;
    };
    // Outer blanks are trimmed before the quotes go, so blanks inside quotes survive. The first
    // character alone decides about quoting: 'abc loses its last letter along with the quote and
    // reads ab.
    const Case cases[] = {
        {"  plain  ", "plain"},
        {"\"quoted\"", "quoted"},
        {"' keeps blanks '", " keeps blanks "},
        {"'abc", "ab"},
        {"'", ""},
        {"\"", ""},
        {"''", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CSV::GetString(c.raw, false), c.text) << c.raw;
    EXPECT_EQ(CSV::GetInt(" 12 ", false), 12);
    EXPECT_EQ(CSV::GetInt("", false, 7), 7);
    EXPECT_FLOAT_EQ(CSV::GetFloat("1.5", false), 1.5f);
    // The whole cell must be a number; trailing text or a decimal comma is refused.
    EXPECT_THROW(CSV::GetInt("12a", false), std::invalid_argument);
    EXPECT_THROW(CSV::GetFloat("1,5", false), std::invalid_argument);
    EXPECT_FALSE(CSV::GetNullString("  ", false).has_value());
}

TEST(CsvReader, AnyTextButZeroIsTrue) {
    // The second argument is the default for an empty cell. Text other than 0 reads as true, even
    // the word false.
    EXPECT_TRUE(CSV::GetBool("", true, false));
    EXPECT_FALSE(CSV::GetBool("", false, false));
    EXPECT_FALSE(CSV::GetBool("0", true, false));
    EXPECT_TRUE(CSV::GetBool("1", false, false));
    EXPECT_TRUE(CSV::GetBool("false", false, false));
}

TEST(CsvReader, ADuplicateKeyIsDroppedWithAWarningAndTheFirstRowStays) {
    const auto rows = Parse<NameRow>("name,count\na,1\nb,2\nc,3\na,4", "combat/things");
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(rows[0]->Count, 1);
    EXPECT_TRUE(Logged("CSV Equals: combat/things at a,4"));
}

TEST(CsvReader, SkippedRowsTakeNoPartInTheDuplicateCheck) {
    const auto rows = Parse<NameRow>("name,count\nskip,1\nskip,2\na,3");
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(Logged("CSV Equals"));
}

TEST(CsvReader, RarityWords) {
    EXPECT_EQ(CSV::GetRarityFromString("legend"), TRarity::Legend);
    EXPECT_EQ(CSV::GetRarityFromString("all"), TRarity::All);
    EXPECT_EQ(CSV::GetRarity("", false), TRarity::Common);
    // Words are case-sensitive. An unknown one warns and falls back to common; no row is loaded
    // here, so the row part of the message is empty.
    EXPECT_EQ(CSV::GetRarityFromString("Legend"), TRarity::Common);
    EXPECT_TRUE(Logged("bad rarity: 'Legend' row: "));
    EXPECT_EQ(CSV::GetRarityString(TRarity::Epic), "epic");
    EXPECT_THROW(CSV::GetRarityString(static_cast<TRarity>(6)), std::out_of_range);
}

TEST(CsvReader, CostCells) {
    EXPECT_EQ(CSV::GetCost("", false), nullptr);
    const auto one = CSV::GetCost("gold_coin", false);
    EXPECT_EQ(one->Kind, "gold_coin");
    EXPECT_EQ(one->Count(), 1);
    // Two blanks give an empty second word, which counts as 0, whereas a missing second word
    // counts as 1.
    EXPECT_EQ(CSV::GetCost("gold_coin  5", false)->Count(), 0);
    EXPECT_EQ(CSV::GetCost("crystal 5 extra words", false)->Count(), 5);

    EXPECT_FALSE(CSV::GetCostList("", false).has_value());
    const auto list = CSV::GetCostList("steel 20;silver 5", false);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->Kind, "steel");
    EXPECT_EQ((*list)[0]->Count(), 20);
    EXPECT_EQ((*list)[1]->Kind, "silver");
    EXPECT_EQ((*list)[1]->Count(), 5);
    // A blank after the semicolon makes the kind the count word.
    EXPECT_THROW(CSV::GetCostList("steel 20; silver 5", false), std::invalid_argument);
    // The empty item is kept as a cost without a kind, and having no count word it gets 1.
    const auto withEmptyItem = CSV::GetCostList("steel 1;;silver 2", false);
    EXPECT_EQ((*withEmptyItem)[1]->Kind, "");
    EXPECT_EQ((*withEmptyItem)[1]->Count(), 1);
}

TEST(CsvReader, ChanceCostCells) {
    EXPECT_EQ(CSV::GetChanceCost("", false), nullptr);
    const auto chance = CSV::GetChanceCost("shard_rare 2 30", false);
    EXPECT_EQ(chance->Kind, "shard_rare");
    EXPECT_EQ(chance->Count(), 2);
    EXPECT_EQ(chance->Chance, 30);
    EXPECT_THROW(CSV::GetChanceCost("shard_rare 2", false), std::invalid_argument);
}

TEST(CsvReader, ComplexRewardCells) {
    // Builds a one-column table around the cell, since the reader looks the column up by name.
    // When GetComplexRewards throws, the two resets at the end are skipped.
    const auto read = [](const std::string& cell, CostList& plain, std::vector<std::shared_ptr<VORangeCost>>& ranges) {
        CSV::Headers = std::vector<std::string>{"prize"};
        CSV::Rows = std::vector<std::string>{cell};
        CSV::GetComplexRewards("prize", plain, ranges);
        CSV::Headers.reset();
        CSV::Rows.reset();
    };
    CostList plain;
    std::vector<std::shared_ptr<VORangeCost>> ranges;
    // Draw kinds go to the ranges: no number means 1..1, one number n gives n..n, two give
    // min..max. The crystal item lands in the plain list.
    read("equip_random;hero_card_random 2;card_random 1 3;crystal 5", plain, ranges);
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ((std::pair{ranges[0]->Min, ranges[0]->Max}), (std::pair{1, 1}));
    EXPECT_EQ((std::pair{ranges[1]->Min, ranges[1]->Max}), (std::pair{2, 2}));
    EXPECT_EQ((std::pair{ranges[2]->Min, ranges[2]->Max}), (std::pair{1, 3}));
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]->Kind, "crystal");
    EXPECT_EQ(plain[0]->Count(), 5);

    CostList none;
    std::vector<std::shared_ptr<VORangeCost>> noRanges;
    read("", none, noRanges);
    EXPECT_TRUE(none.empty() && noRanges.empty());

    try {
        read("crystal 5;card_random 1", none, noRanges);
        FAIL() << "a card item with one number must fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid card_random count: crystal 5;card_random 1");
    }
    // The exception left the helper early, so the state is cleared here by hand.
    CSV::Headers.reset();
    CSV::Rows.reset();
    try {
        read("equip_random 1 2 3", none, noRanges);
        FAIL() << "an equipment item with four words must fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid equip_random count: equip_random 1 2 3");
    }
    CSV::Headers.reset();
    CSV::Rows.reset();
}

TEST(CsvReader, RequirementCells) {
    struct Case {
        const char* cell;
        std::int32_t variance;
        std::int32_t intValue;
        const char* stringValue;
    };
    // Doubled or trailing blanks produce empty words, which read as a default: 0 for level, 1 for
    // hero_level and defeat. In the case with 9 the empty word takes the number's place, so 9 is
    // ignored.
    const Case cases[] = {
        {"level 2", VORequirement::LEVEL, 2, ""},
        {"level  ", VORequirement::LEVEL, 0, ""},
        {"hero hr_paladin", VORequirement::HERO, 0, "hr_paladin"},
        {"hero_level hr_knight 4", VORequirement::HERO_LEVEL, 4, "hr_knight"},
        {"hero_level hr_knight ", VORequirement::HERO_LEVEL, 1, "hr_knight"},
        {"any_hero_level 3", VORequirement::ANY_HERO_LEVEL, 3, ""},
        {"defeat  9", VORequirement::DEFEAT, 1, ""},
        {"defeat 4", VORequirement::DEFEAT, 4, ""},
    };
    for (const auto& c : cases) {
        // The single quotes protect trailing blanks from trimming; without them the second case
        // would arrive as a bare level.
        const auto requirement = CSV::GetRequirement(std::string("'") + c.cell + "'", false);
        ASSERT_NE(requirement, nullptr) << c.cell;
        EXPECT_EQ(requirement->Variance, c.variance) << c.cell;
        EXPECT_EQ(requirement->IntValue, c.intValue) << c.cell;
        EXPECT_EQ(requirement->StringValue, c.stringValue) << c.cell;
    }
    EXPECT_EQ(CSV::GetRequirement("", false), nullptr);
    // Without the trailing blank there is no third word at all, which throws instead of giving 1.
    EXPECT_THROW(CSV::GetRequirement("hero_level hr_knight", false), std::invalid_argument);
    EXPECT_THROW(CSV::GetRequirement("level two", false), std::invalid_argument);
}

TEST(CsvReader, AMalformedRequirementWarnsWithItsRow) {
    CSV::Headers = std::vector<std::string>{"kind", "requirement"};
    CSV::Rows = std::vector<std::string>{"sh_pack", "levl 2"};
    // An unknown word still gives an object, marked UNKNOWN, while a known word without its
    // argument gives null. Both warn with the full row.
    const auto unknown = CSV::GetRequirement("requirement");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->Variance, VORequirement::UNKNOWN);
    EXPECT_TRUE(Logged("bad requirement variance: levl 2 row: sh_pack, levl 2"));

    CSV::Rows = std::vector<std::string>{"sh_pack", "level"};
    EXPECT_EQ(CSV::GetRequirement("requirement"), nullptr);
    EXPECT_TRUE(Logged("bad requirement: level row: sh_pack, level"));
    CSV::Headers.reset();
    CSV::Rows.reset();
}

}  // namespace
