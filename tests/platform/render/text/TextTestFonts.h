#pragma once
// The fonts the text tests use, from the system's font packages.

#include "platform/render/text/FontLibrary.h"

namespace platform::test {

inline constexpr const char* kManropeBold = "/usr/share/fonts/truetype/manrope/Manrope-Bold.ttf";
inline constexpr const char* kManropeExtraBold = "/usr/share/fonts/truetype/manrope/Manrope-ExtraBold.ttf";
inline constexpr const char* kVollkornBlack = "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf";
inline constexpr const char* kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Manrope ExtraBold as the main font, with the fallback the game uses for symbols Manrope lacks.
inline FontLibrary GameFonts() {
    FontLibrary fonts;
    fonts.Load("Manrope-ExtraBold", kManropeExtraBold);
    fonts.Load("Manrope-Bold", kManropeBold);
    fonts.Load("Vollkorn-Black", kVollkornBlack);
    fonts.AddFallback(fonts.Load("DejaVuSans-Bold", kDejaVuSansBold));
    return fonts;
}

}  // namespace platform::test
