#pragma once
// The sound events of the game's master bank, by what plays them. Scenes and templates take their event
// references from here, so that a renamed or missing event shows up in one place; the bank itself lives
// in Assets/Audio/Master.bank.json.

#include <array>
#include <string_view>

namespace Game::SoundEvents {

// The bank file, relative to the assets folder.
inline constexpr std::string_view MasterBank = "Audio/Master.bank.json";

// Background music: the castle and the fights.
inline constexpr std::string_view MusicCastle = "event:/Music/Castle";
inline constexpr std::string_view MusicCombat = "event:/Music/Combat";

// Buttons and dialogs. A button without a press sound of its own uses PressButton; the advert sound
// goes with every rewarded-advert button, the energy dialog's among them.
inline constexpr std::string_view PressButton = "event:/UI/PressButton";
inline constexpr std::string_view ExpandingPress = "event:/UI/ExpandingPress";
inline constexpr std::string_view LongPressCompleted = "event:/UI/LongPressCompleted";
inline constexpr std::string_view DialogOpen = "event:/UI/DialogOpen";
inline constexpr std::string_view EnergyDialogOpen = "event:/UI/EnergyDialogOpen";
inline constexpr std::string_view EnergyRefill = "event:/UI/EnergyRefill";
inline constexpr std::string_view Advert = "event:/UI/Advert";
inline constexpr std::string_view Reward = "event:/UI/Reward";
inline constexpr std::string_view ChestOpen = "event:/UI/ChestOpen";

// The combat board.
inline constexpr std::string_view InitMap = "event:/Combat/InitMap";
inline constexpr std::string_view MapVictory = "event:/Combat/MapVictory";
inline constexpr std::string_view MapDefeat = "event:/Combat/MapDefeat";
inline constexpr std::string_view UnitPositionChanged = "event:/Combat/UnitPositionChanged";
inline constexpr std::string_view SellZoneShow = "event:/Combat/SellZoneShow";
inline constexpr std::string_view SellZoneHide = "event:/Combat/SellZoneHide";
inline constexpr std::string_view SellHero = "event:/Combat/SellHero";

// Units: hurt and fallen.
inline constexpr std::string_view UnitHit = "event:/Unit/Hit";
inline constexpr std::string_view UnitDeath = "event:/Unit/Death";

// Skills: a cast and a hit for each way of fighting.
inline constexpr std::string_view CastMelee = "event:/Skill/CastMelee";
inline constexpr std::string_view CastRanged = "event:/Skill/CastRanged";
inline constexpr std::string_view CastMagic = "event:/Skill/CastMagic";
inline constexpr std::string_view CastUltimate = "event:/Skill/CastUltimate";
inline constexpr std::string_view HitMelee = "event:/Skill/HitMelee";
inline constexpr std::string_view HitRanged = "event:/Skill/HitRanged";
inline constexpr std::string_view HitMagic = "event:/Skill/HitMagic";

inline constexpr std::array All = {
    MusicCastle,  MusicCombat,      PressButton,  ExpandingPress, LongPressCompleted,
    DialogOpen,   EnergyDialogOpen, EnergyRefill, Advert,         Reward,
    ChestOpen,    InitMap,          MapVictory,   MapDefeat,      UnitPositionChanged,
    SellZoneShow, SellZoneHide,     SellHero,     UnitHit,        UnitDeath,
    CastMelee,    CastRanged,       CastMagic,    CastUltimate,   HitMelee,
    HitRanged,    HitMagic,
};

}  // namespace Game::SoundEvents
