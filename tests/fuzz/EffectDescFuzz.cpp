// Effect descriptors, the short texts of the tables that name an effect and its values.

#include "fuzz/FuzzTarget.h"

#include "game/combat/effects/EffectDesc.h"

#include <exception>
#include <string_view>

namespace fuzz {

std::vector<Input> Seeds() {
    std::vector<Input> seeds;
    for (std::string_view text :
         {"inc_phys_damage 8", "inc_magic_damage 15", "inc_evasion 25", "stun 1.5", "shield_shatter 30", "heal 40 3",
          "on_hit_apply_effect 15 'stun 1'", "on_hit_apply_effect 20 'dec_magic_damage 20 3'", ""})
        seeds.push_back(Bytes(text.data(), text.size()));
    return seeds;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    try {
        (void)Game::EffectDesc::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        // refused with a reason
    }
    return 0;
}
