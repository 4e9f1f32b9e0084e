// The shared store steps: documents round-trip, old documents migrate one version at a time, newer ones
// are reported and read, and a document that does not fit its record never loads half way.
#include "game/state/BaseStorageBehaviour.h"

#include "game/state/CastleSceneVariant.h"
#include "game/state/DictionarySave.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Bytes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

// A small record with one field of each sort the tests need: a plain number, an optional text, a
// 64-bit number and a nested dictionary.
struct NoteSave : BaseStorageContent {
    std::int32_t Count = 0;
    std::optional<std::string> Name;
    std::int64_t Stamp = 0;
    std::optional<DictionarySave<CastleSceneVariant, bool>> Flags;

    // The order of these calls is the order of the keys in the written text, which the round-trip
    // test compares exactly.
    template <typename V>
    void VisitFields(V& v) {
        v("ContentVersion", ContentVersion);
        v("Count", Count);
        v("Name", Name);
        v("Stamp", Stamp);
        v("Flags", Flags);
    }
};

// A minimal store whose version and migration can be changed by a test, and which notes the
// version each migration step started from.
class NoteStore : public BaseStorageBehaviour<NoteSave, NoteStore> {
public:
    std::int32_t version = 3;
    bool migrates = true;
    std::vector<std::int32_t> migratedFrom;

    std::int32_t count = 0;
    std::optional<std::string> name;
    std::int64_t stamp = 0;
    platform::OrderedMap<CastleSceneVariant, bool> flags;

protected:
    std::string fileName() const override { return "note"; }
    std::int32_t saveVersion() const override { return version; }
    void ResetContent() override {
        count = 0;
        name.reset();
        stamp = 0;
        flags.clear();
    }
    // InitContent() gives 7 and ResetContent() gives 0, so a test can tell a new game from an
    // emptied store.
    void InitContent() override { count = 7; }
    void SaveContent(NoteSave& record) override {
        record.Count = count;
        record.Name = name;
        record.Stamp = stamp;
        record.Flags = DictionarySave<CastleSceneVariant, bool>(flags);
    }
    void LoadContent(NoteSave& record) override {
        count = record.Count;
        name = record.Name;
        stamp = record.Stamp;
        // A document without flags leaves the map as it was before the call.
        if (record.Flags) record.Flags->Load(flags);
    }
    void MigrateSave(NoteSave& record) override {
        if (!migrates) {
            // Runs the base implementation, which throws because it has no migration to offer.
            BaseStorageBehaviour::MigrateSave(record);
            return;
        }
        migratedFrom.push_back(record.ContentVersion);
        // Adding 100 per step makes the number of steps visible in the loaded count.
        record.Count += 100;
    }
};

class BaseStorageBehaviourTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = &platform::GameObject::Create("notes").AddComponent<NoteStore>();
        store->RegisterFileName();
        // The subscription is kept in a member so that it outlasts SetUp() and records events
        // during the test.
        subscription = store->SaveLoadedChanged().Subscribe([this](bool value) { raised.push_back(value); });
    }
    std::string Saved() { return platform::ToText(store->SaveBytes()); }
    void Load(const std::string& text) { store->LoadBytes(platform::ToBytes(text)); }

    NoteStore* store = nullptr;
    std::vector<bool> raised;
    platform::Subscription subscription;
};

TEST_F(BaseStorageBehaviourTest, ADocumentRoundTripsWithItsExactKeysAndRaisesLoadedTwice) {
    store->count = 42;
    store->name = "ä text";
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // change the last digit.
    store->stamp = 9007199254740993;
    store->flags.Set(CastleSceneVariant::Forge, true);
    store->flags.Set(CastleSceneVariant::Shop, false);
    const std::string text = Saved();
    // The keys come out as [4,0], in the order they were set and not sorted, with each value at
    // the same position as its key.
    EXPECT_EQ(text, R"({"ContentVersion":3,"Count":42,"Name":"ä text","Stamp":9007199254740993,)"
                    R"("Flags":{"Keys":[4,0],"Values":[true,false]}})");

    store->Clear();
    EXPECT_EQ(store->count, 7);
    EXPECT_FALSE(store->SaveLoaded());
    Load(text);
    // Loading reports false and then true. The Clear() before it raised nothing.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_TRUE(store->SaveLoaded());
    EXPECT_EQ(Saved(), text);
    EXPECT_TRUE(store->migratedFrom.empty());

    store->Clear();  // a new game keeps the loaded flag
    EXPECT_TRUE(store->SaveLoaded());
    EXPECT_EQ(store->count, 7);
}

TEST_F(BaseStorageBehaviourTest, OlderDocumentsMigrateOneStepAtATime) {
    Load(R"({"ContentVersion":1,"Count":1})");
    EXPECT_EQ(store->migratedFrom, (std::vector<std::int32_t>{1, 2}));
    // Version 1 to 3 takes two steps: 1 + 100 + 100 = 201.
    EXPECT_EQ(store->count, 201);
    EXPECT_NE(Saved().find(R"("ContentVersion":3)"), std::string::npos);

    store->migratedFrom.clear();
    Load(R"({"Count":1})");  // no version at all reads as 0
    EXPECT_EQ(store->migratedFrom, (std::vector<std::int32_t>{0, 1, 2}));

    store->migrates = false;
    try {
        Load(R"({"ContentVersion":2})");
        FAIL() << "a missing migration must fail the load";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), "Migration not implemented for " + store->DisplayText());
    }
    // The flag was true after the earlier loads, so a failed one takes it back.
    EXPECT_FALSE(store->SaveLoaded());
}

TEST_F(BaseStorageBehaviourTest, ANewerDocumentIsReportedAndReadWithItsKnownFields) {
    store->version = 1;
    testing_support::ExpectLoggedError("Incorrect Save (" + store->DisplayText() +
                                       "): file version 5 > client version 1");
    // A newer version is read without migration, and the unknown key is ignored.
    Load(R"({"ContentVersion":5,"Count":12,"SomethingNew":[1,2]})");
    EXPECT_EQ(store->count, 12);
    EXPECT_TRUE(store->migratedFrom.empty());
    EXPECT_TRUE(store->SaveLoaded());
}

TEST_F(BaseStorageBehaviourTest, ADocumentThatDoesNotFitFailsAndLeavesTheEmptyForm) {
    // Covers broken syntax, wrong types, a number above the 32-bit limit of 2147483647, null for a
    // plain number, and dictionaries with unequal, repeated or missing parts.
    const char* bad[] = {
        "not json",
        R"({"Count":"12"})",
        R"({"Count":1.5})",
        R"({"Count":3000000000})",
        R"({"Count":null})",
        R"({"Name":12})",
        R"({"Flags":{"Keys":[0,1],"Values":[true]}})",
        R"({"Flags":{"Keys":[0,0],"Values":[true,false]}})",
        R"({"Flags":{"Keys":[0]}})",
        R"({"Flags":[]})",
        R"([1,2])",
    };
    for (const char* text : bad) {
        // The value 99 shows what a failed load leaves behind: 0, the reset form, and neither the
        // old content nor the 7 of a new game.
        store->count = 99;
        raised.clear();
        EXPECT_THROW(Load(text), std::exception) << text;
        EXPECT_FALSE(store->SaveLoaded()) << text;
        EXPECT_EQ(store->count, 0) << text;
        // The loaded event stops at false; the true that follows a successful load must not
        // appear.
        EXPECT_EQ(raised, std::vector<bool>{false}) << text;
    }
}

TEST_F(BaseStorageBehaviourTest, AnEmptyDictionaryIsTwoEmptyArraysAndAbsentKeysGiveDefaults) {
    DictionarySave<CastleSceneVariant, bool> empty{platform::OrderedMap<CastleSceneVariant, bool>{}};
    EXPECT_EQ(SaveJson::ToJson(empty).dump(), R"({"Keys":[],"Values":[]})");
    EXPECT_TRUE(empty.Load().empty());
    // Looking up a key that is not there gives the value type's default, false here and 0 for the
    // numbers below, and does not throw.
    EXPECT_FALSE(empty.ValueByKey(CastleSceneVariant::Battle));
    platform::OrderedMap<std::string, std::int32_t> counts;
    counts.Set("a", 3);
    DictionarySave<std::string, std::int32_t> save(counts);
    EXPECT_EQ(save.ValueByKey("a"), 3);
    EXPECT_EQ(save.ValueByKey("b"), 0);
}

}  // namespace
