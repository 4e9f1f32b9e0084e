#pragma once
// The combat's visual-effect templates as data: for each element (fire, cold, poison, physical, magical,
// holy) its own colour and particle shapes for the caster's wind-up, the projectile, the hit burst, the
// beam of a chain, an area's highlight and hit, and its lingering loop; the loops of the effect kinds;
// and the unit events (spawn, upgrade, resurrection, death, holy-stack detonation, shield shatter).
// Every template is built once, on first use, and shared; callers play copies of it.

#include "game/combat/vfx/VFXSequence.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::VFX {

enum class VFXElement : std::uint8_t { Fire, Cold, Poison, Physical, Magical, Holy };

// The sequences of one element, one per kind of moment a skill template shows.
struct ElementVFX {
    VFXSequenceTemplate caster;
    VFXSequenceTemplate projectile;
    VFXSequenceTemplate hit;
    VFXSequenceTemplate chain;
    VFXSequenceTemplate areaHighlight;
    VFXSequenceTemplate areaHit;
    VFXSequenceTemplate linger;
};

class VFXPresets {
public:
    static const std::vector<VFXElement>& Elements();
    static std::string_view ElementName(VFXElement element);
    static const ElementVFX& ForElement(VFXElement element);

    static const VFXSequenceTemplate& Spawn();
    static const VFXSequenceTemplate& Upgrade();
    static const VFXSequenceTemplate& Resurrect();
    static const VFXSequenceTemplate& Death();
    static const VFXSequenceTemplate& HolyStackDetonate();
    static const VFXSequenceTemplate& ShieldShatter();
    // The effect kinds that show a loop on their unit while it carries them, with that loop.
    static const std::vector<std::pair<std::string, VFXSequenceTemplate>>& EffectLoops();
};

}  // namespace Game::VFX
