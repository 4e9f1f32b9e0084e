// The players' save documents, one JSON document a store. The first byte picks the store's record; the
// rest is the document. A document that reads must write back to one that reads the same.

#include "fuzz/FuzzTarget.h"

#include "game/state/BarracksEnv.h"
#include "game/state/BaseStorageBehaviour.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/DailyRewardEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnv.h"

#include <cstdlib>
#include <exception>
#include <tuple>

namespace {

using Records = std::tuple<Game::UserSave, Game::BarracksSave, Game::BlessingSave, Game::CastleSave, Game::CombatSave,
                           Game::DailyQuestSave, Game::DailyRewardSave, Game::DungeonSave, Game::ShopSave>;
// Taken from the tuple, so a record added to Records widens both the first byte's range and the
// seeds.
constexpr std::size_t RecordCount = std::tuple_size_v<Records>;

// Only the first read may refuse the document. An exception from writing, or from reading back
// what was just written, leaves the function and counts as a fault.
template <typename T>
void ReadWriteRead(const Game::SaveBytesData& document) {
    T first;
    try {
        first = Game::JsonDeserializer<T>().Deserialize(document);
    } catch (const std::exception&) {
        return;  // refused with a reason
    }
    const auto written = Game::JsonSerializer<T>().Serialize(first);
    const T second = Game::JsonDeserializer<T>().Deserialize(written);
    // Compares the written bytes, so the records themselves need no equality operator.
    if (Game::JsonSerializer<T>().Serialize(second) != written) std::abort();
}

// Turns a run-time index into a compile-time type: the fold tests every I, and just the matching
// one reads. The void() gives both branches of the conditional the same type.
template <std::size_t... I>
void ReadAs(std::size_t which, const Game::SaveBytesData& document, std::index_sequence<I...>) {
    ((which == I ? ReadWriteRead<std::tuple_element_t<I, Records>>(document) : void()), ...);
}

template <std::size_t... I>
std::vector<fuzz::Input> EmptyDocuments(std::index_sequence<I...>) {
    std::vector<fuzz::Input> seeds;
    (
        [&] {
            fuzz::Input seed{static_cast<std::uint8_t>(I)};
            const auto document = Game::JsonSerializer<std::tuple_element_t<I, Records>>().Serialize({});
            seed.insert(seed.end(), document.begin(), document.end());
            seeds.push_back(seed);
        }(),
        ...);
    return seeds;
}

}  // namespace

namespace fuzz {

std::vector<Input> Seeds() { return EmptyDocuments(std::make_index_sequence<RecordCount>()); }

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const Game::SaveBytesData document(data + 1, data + size);
    // Nine records make every first byte valid: 9 reads as UserSave again and 255 % 9 = 3 as
    // CastleSave. A lone first byte gives an empty document.
    ReadAs(data[0] % RecordCount, document, std::make_index_sequence<RecordCount>());
    return 0;
}
