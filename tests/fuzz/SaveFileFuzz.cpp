// The local save file as it is read at start-up: the metadata block, the payload length, the payload and its
// checksum. An input whose first byte is odd is taken as a payload alone and framed as the game writes it
// (with a right checksum, encrypted when its second bit is set), so that the fuzzer also reaches the
// named files and resource counters behind the checksum.

#include "fuzz/FuzzTarget.h"

#include "hollowgate/storage/BinaryIO.h"
#include "hollowgate/storage/Crypt.h"
#include "hollowgate/storage/FSMeta.h"
#include "hollowgate/storage/File.h"
#include "hollowgate/storage/Filesystem.h"

#include <array>
#include <exception>
#include <memory>

namespace HG = Hollowgate::HGStorage;

namespace {

void UseFuzzKeys() {
    if (HG::Crypt::HasKeys()) return;
    // A key of the fuzz runs only: no deployment has it.
    std::array<std::uint8_t, 32> key{};
    std::array<std::uint8_t, 16> iv{};
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i * 7 + 1);
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(i * 13 + 5);
    HG::Crypt::SetKeys(platform::ByteView(key.data(), key.size()), platform::ByteView(iv.data(), iv.size()));
}

platform::Bytes Frame(platform::ByteView payload, bool encrypted) {
    HG::FSMeta meta(Hollowgate::Guid{}, std::string("device"), std::string(), 3, 12, HG::FSMeta::FS_VERSION,
                    encrypted ? HG::FSMeta::FULLY_CRYPTED : 0);
    const platform::Bytes stored =
        encrypted ? HG::Crypt::EncryptStringToBytes_Aes(payload) : platform::Bytes(payload.begin(), payload.end());
    HG::BinaryWriter writer;
    meta.Write(writer);
    writer.U32(static_cast<std::uint32_t>(stored.size()));
    writer.Raw(stored);
    writer.U32(HG::Filesystem::GetCRC32(stored));
    return writer.Take();
}

platform::Bytes SamplePayload() {
    HG::FileMap files;
    files.Set("user", std::make_shared<HG::File>(nullptr, "user", platform::Bytes{'{', '}'}));
    files.Set("combat",
              std::make_shared<HG::File>(nullptr, "combat", platform::Bytes{'{', '"', 'a', '"', ':', '1', '}'}));
    return HG::FileSerializationHelper::SerializeFilesToBinary(files, {{"gold_coin", 250}, {"crystal", 7}});
}

}  // namespace

namespace fuzz {

std::vector<Input> Seeds() {
    UseFuzzKeys();
    const auto payload = SamplePayload();
    std::vector<Input> seeds;
    for (std::uint8_t mode : {1, 3}) {
        Input framed{mode};
        framed.insert(framed.end(), payload.begin(), payload.end());
        seeds.push_back(framed);
    }
    for (bool encrypted : {false, true}) {
        Input whole{0};
        const auto file = Frame(payload, encrypted);
        whole.insert(whole.end(), file.begin(), file.end());
        seeds.push_back(whole);
    }
    return seeds;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    UseFuzzKeys();
    if (size == 0) return 0;
    const platform::ByteView rest(data + 1, size - 1);
    try {
        if ((data[0] & 1) != 0) {
            const auto file = Frame(rest, (data[0] & 2) != 0);
            HG::Filesystem loaded{platform::ByteView(file.data(), file.size())};
        } else {
            HG::Filesystem loaded{rest};
        }
    } catch (const std::exception&) {
        // Refused with a reason, as start-up refuses a damaged file and falls back to the copy or backup.
    }
    return 0;
}
