// The backend's answers as the framework decodes them: the first byte picks the answer's record, the rest
// is the BSON document. An answer that decodes must encode to one that decodes the same.

#include "fuzz/FuzzTarget.h"

#include "hollowgate/server/Bson.h"
#include "hollowgate/server/ServerRecords.h"

#include <cstdlib>
#include <exception>
#include <tuple>

namespace {

using SR = Hollowgate::ServerRecords;
using Answers = std::tuple<SR::HelloResponsePacket, SR::GetTimeResponse, SR::RespSaveGame, SR::RespApplyTransactions,
                           SR::RespGetTransactions, SR::RespLoadGame, SR::GetGameResponse,
                           SR::CheckGameActualityResponse, SR::OnSetSocialIdPacket, SR::ChangeNicknameResponse,
                           SR::GetUserEventsResponse, SR::ProcessDeepLinkResponse>;
// Twelve at present. The order of Answers gives the first input byte its meaning, so reordering
// the tuple makes stored inputs decode as other records.
constexpr std::size_t AnswerCount = std::tuple_size_v<Answers>;

template <typename T>
void DecodeEncodeDecode(platform::ByteView document) {
    T first;
    try {
        first = Hollowgate::DeserializeBson<T>(document);
    } catch (const std::exception&) {
        return;  // refused with a reason
    }
    const auto encoded = Hollowgate::SerializeBson(first);
    // Outside the try on purpose: refusing bytes our own encoder produced is a failure, so the
    // exception must escape.
    const T second = Hollowgate::DeserializeBson<T>(encoded);
    // Compares the two encodings, not the input document, so the records need no equality
    // operator.
    if (Hollowgate::SerializeBson(second) != encoded) std::abort();
}

// The fold tests every index but decodes only for the one equal to which, turning a runtime number
// into a compile-time type.
template <std::size_t... I>
void DecodeAs(std::size_t which, platform::ByteView document, std::index_sequence<I...>) {
    ((which == I ? DecodeEncodeDecode<std::tuple_element_t<I, Answers>>(document) : void()), ...);
}

template <std::size_t... I>
std::vector<fuzz::Input> EmptyAnswers(std::index_sequence<I...>) {
    std::vector<fuzz::Input> seeds;
    (
        [&] {
            // The leading byte is the record's own index, so the entry point sends the seed back
            // to the type that encoded it.
            fuzz::Input seed{static_cast<std::uint8_t>(I)};
            const auto document = Hollowgate::SerializeBson(std::tuple_element_t<I, Answers>{});
            seed.insert(seed.end(), document.begin(), document.end());
            seeds.push_back(seed);
        }(),
        ...);
    return seeds;
}

}  // namespace

namespace fuzz {

std::vector<Input> Seeds() { return EmptyAnswers(std::make_index_sequence<AnswerCount>()); }

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    // The remainder keeps any byte in range: 14 % 12 = 2 picks RespSaveGame. A one-byte input
    // yields an empty document.
    DecodeAs(data[0] % AnswerCount, platform::ByteView(data + 1, size - 1), std::make_index_sequence<AnswerCount>());
    return 0;
}
