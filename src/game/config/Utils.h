#pragma once
// Small operations of the game: the seed of a new run, the short text of a large number and the text of
// a remaining time.

#include <cstdint>
#include <string>

namespace Game {

class Utils {
public:
    // Uniform in 0 to 2147483646, from the platform's strong entropy.
    static std::int32_t CreateSeed();
    // "12K" for 12345 above a limit of 9999; the plain number at or below the limit.
    static std::string ConvertNumberToPrettyString(float number, std::int32_t largestPlain);
    // "01 : 02 : 05"; days and hours appear only when they are not zero.
    static std::string GetTimeLeftFormat1String(double seconds);
};

}  // namespace Game
