// Backend records on the wire: keys, GUIDs, integers of either width, null against empty.
#include "hollowgate/server/Server.h"
#include "support/TestSupport.h"

using namespace Hollowgate;

namespace {

TEST(BsonRecordTest, ARecordSurvivesTheRoundTripWithItsWireForm) {
    Server::ReqLoadGame request;
    // One text is absent and the other empty, and the two must stay apart on the wire: the first
    // is written as Null, the second as a String.
    request.social_id = std::nullopt;
    request.useless = "";
    // Milliseconds since the Unix epoch. The trailing 123 would be lost if the time were cut to
    // whole seconds on the way.
    request.timestamp = DateTime{1'782'864'000'123};
    const auto document = DecodeBsonDocument(SerializeBson(request));
    // The comparison covers order as well as names, so reordering the record's fields on the wire
    // breaks this test.
    ASSERT_EQ(document.keys, (std::vector<std::string>{"game_id", "social_id", "filesystem_version", "timestamp",
                                                       "request_user_events", "request_nickname", "useless"}));
    EXPECT_EQ(document.Find("social_id")->type, BsonValue::Type::Null);
    EXPECT_EQ(document.Find("useless")->type, BsonValue::Type::String);
    EXPECT_EQ(document.Find("timestamp")->type, BsonValue::Type::DateTime);
    const auto back = DeserializeBson<Server::ReqLoadGame>(SerializeBson(request));
    EXPECT_FALSE(back.social_id.has_value());
    EXPECT_EQ(back.useless, "");
    // Not set above, so 7 is the record's own default and is sent along like any other value.
    EXPECT_EQ(back.filesystem_version, 7);
    EXPECT_EQ(back.timestamp, request.timestamp);
}

TEST(BsonRecordTest, GuidsAreBinarySubtypeFourInStoredOrder) {
    GameSave save;
    // The first three groups are stored with their bytes reversed, so 00112233 becomes 33 22 11 00
    // and 4455 becomes 55 44, while the last eight bytes keep their order.
    save._id = *Guid::ParseStandard("00112233-4455-6677-8899-aabbccddeeff");
    const auto document = DecodeBsonDocument(SerializeBson(save));
    const auto* id = document.Find("_id");
    ASSERT_EQ(id->type, BsonValue::Type::Binary);
    EXPECT_EQ(id->subtype, 4);
    EXPECT_EQ(id->binary, (platform::Bytes{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xaa, 0xbb, 0xcc,
                                           0xdd, 0xee, 0xff}));
    // Stringify prints the bytes as stored, so its text differs from the standard form parsed
    // above. Feeding it back to ParseStandard would give a different GUID.
    EXPECT_EQ(GuidExt::Stringify(save._id), "33221100-5544-7766-8899-aabbccddeeff");
    EXPECT_EQ(GuidExt::Stringify(Guid{}), "00000000-0000-0000-0000-000000000000");
}

TEST(BsonRecordTest, IntegersAreReadFromEitherWidthAndRangeChecked) {
    // The same field must read as 2 whether the sender chose 32 or 64 bits.
    for (auto type : {BsonValue::Type::Int32, BsonValue::Type::Int64}) {
        BsonValue document(BsonValue::Type::Document);
        BsonValue number(type);
        number.integer = 2;
        document.Add("result", number);
        EXPECT_EQ(DeserializeBson<Server::RespSaveGame>(EncodeBsonDocument(document)).result, 2);
    }
    BsonValue document(BsonValue::Type::Document);
    BsonValue huge(BsonValue::Type::Int64);
    // 2 to the power of 40 does not fit in 32 bits; cut down to them it would read as 0. The
    // reader throws instead.
    huge.integer = std::int64_t{1} << 40;
    document.Add("result", huge);
    EXPECT_THROW(DeserializeBson<Server::RespSaveGame>(EncodeBsonDocument(document)), BsonError);
}

TEST(BsonRecordTest, KeyValueListsKeepOrderAndTellNullFromEmpty) {
    Server::RespLoadGame answer;
    // "gold_coin" stands before "energy", against alphabetical order, so a sorted container
    // anywhere on the way would be noticed.
    answer.resources_init.items =
        std::vector<std::pair<std::string, std::uint64_t>>{{"gold_coin", 100}, {"energy", 20}};
    auto back = DeserializeBson<Server::RespLoadGame>(SerializeBson(answer));
    ASSERT_TRUE(back.resources_init.items);
    EXPECT_EQ(*back.resources_init.items,
              (std::vector<std::pair<std::string, std::uint64_t>>{{"gold_coin", 100}, {"energy", 20}}));
    // A list that was reset comes back as no list, while the one emplaced below comes back as a
    // list with no entries. Callers can rely on the difference.
    answer.resources_init.items.reset();
    EXPECT_FALSE(DeserializeBson<Server::RespLoadGame>(SerializeBson(answer)).resources_init.items);
    answer.resources_init.items.emplace();
    back = DeserializeBson<Server::RespLoadGame>(SerializeBson(answer));
    ASSERT_TRUE(back.resources_init.items);
    EXPECT_TRUE(back.resources_init.items->empty());
}

TEST(BsonRecordTest, DamagedDocumentsAreRefused) {
    EXPECT_THROW(DeserializeBson<Server::RespSaveGame>(platform::ToBytes("not bson at all")), BsonError);
    // Even an empty BSON document takes five bytes, its length and a terminator, so no bytes at
    // all is damage and not an empty record.
    EXPECT_THROW(DeserializeBson<Server::RespSaveGame>(platform::Bytes{}), BsonError);
    BsonValue document(BsonValue::Type::Document);
    BsonValue text(BsonValue::Type::String);
    // The document itself is well formed here; a text where a number belongs is refused, not
    // converted.
    text.text = "zero";
    document.Add("result", text);
    EXPECT_THROW(DeserializeBson<Server::RespSaveGame>(EncodeBsonDocument(document)), BsonError);
}

TEST(BsonRecordTest, ANullTextIsAbsentWhereTheRecordAllowsItAndRefusesTheRecordWhereItDoesNot) {
    // The session id of a hello answer is required: null there makes the answer unreadable.
    BsonValue hello(BsonValue::Type::Document);
    hello.Add("sid", BsonValue(BsonValue::Type::Null));
    // A readable second field, so that the null session id is what makes the record fail.
    hello.Add("admin", [] {
        BsonValue flag(BsonValue::Type::Bool);
        flag.boolean = true;
        return flag;
    }());
    EXPECT_THROW(DeserializeBson<Server::HelloResponsePacket>(EncodeBsonDocument(hello)), BsonError);

    // An optional member reads null as absent, which is not the same as empty.
    BsonValue game(BsonValue::Type::Document);
    game.Add("game_config", BsonValue(BsonValue::Type::Null));
    game.Add("sid", [] {
        BsonValue text(BsonValue::Type::String);
        text.text = "s";
        return text;
    }());
    // The document holds just two fields, and the record still reads: members that are not sent,
    // such as the time, do not refuse it.
    const auto read = DeserializeBson<Server::HelloResponsePacket>(EncodeBsonDocument(game));
    EXPECT_EQ(read.sid, "s");
    EXPECT_FALSE(read.game_config.has_value());
}

}  // namespace
