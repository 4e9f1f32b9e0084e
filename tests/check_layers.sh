#!/usr/bin/env bash
# Keeps the layers apart: the platform includes nothing of Hollowgate or the game, Hollowgate
# nothing of the game, and the headers of SDL, GL, EGL, curl, OpenSSL, FreeType and HarfBuzz
# appear only in the platform's .cpp files (its tests included) and in tools.
#   check_layers.sh [ROOT]     checks the tree at ROOT (default: this repository)
#   check_layers.sh --self-test  checks that each rule catches what it should, and nothing else
set -euo pipefail

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
upper_layer_of_platform="${include}[<\"]([^\">]*/)?(hollowgate|game)/"
upper_layer_of_hollowgate="${include}[<\"]([^\">]*/)?game/"
system_library="${include}([<\"](SDL[^\">]*|GL/[^\">]*|GLES[0-9]*/[^\">]*|EGL/[^\">]*|KHR/[^\">]*|curl/[^\">]*|openssl/[^\">]*|ft2build\.h|freetype/[^\">]*|harfbuzz/[^\">]*|hb\.h|hb-[^\">]*)[\">]|FT_[A-Z0-9_]+_H)"

sources_under() {
    local dir=$1
    [[ -d $dir ]] || return 0
    find "$dir" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \) -print0
}

# Prints every line in FILES (NUL-separated on stdin) that matches PATTERN, prefixed with REASON.
report() {
    local reason=$1 pattern=$2
    xargs -0 -r grep -HnE "$pattern" -- | sed "s|^|$reason: |" || true
}

check_tree() {
    local root=$1 found
    cd "$root"
    found=$(
        sources_under src/platform | report "platform includes an upper layer" "$upper_layer_of_platform"
        sources_under src/hollowgate | report "hollowgate includes the game" "$upper_layer_of_hollowgate"
        {
            sources_under src | grep -zvE '^src/platform/.*\.(cpp|cc)$' || true
            sources_under tests | grep -zvE '^tests/(platform/.*\.(cpp|cc)|tools/.*)$' || true
        } | report "system library header outside platform .cpp files" "$system_library"
    )
    if [[ -n $found ]]; then
        echo "$found"
        return 1
    fi
    echo "layers: clean"
}

# Each case: a file, the line it holds, and whether the check must pass with it.
self_test() {
    local cases=(
        "src/platform/core/A.h|#include \"hollowgate/core/B.h\"|fail"
        "src/platform/core/A.cpp|#include \"game/state/B.h\"|fail"
        "src/platform/core/A.cpp|  #  include \"../../game/B.h\"|fail"
        "src/platform/core/A.cpp|#include <hollowgate/B.h>|fail"
        "src/hollowgate/core/A.cpp|#include \"game/config/B.h\"|fail"
        "src/hollowgate/core/A.cpp|#include \"platform/core/B.h\"|pass"
        "src/game/app/A.cpp|#include \"hollowgate/core/B.h\"|pass"
        "src/platform/ui/Endgame.cpp|#include \"platform/ui/endgame/B.h\"|pass"
        "src/platform/core/A.cpp|// #include \"game/B.h\" would break the layering|pass"
        "src/platform/render/A.cpp|#include <SDL.h>|pass"
        "src/platform/render/A.cpp|#include <GLES3/gl3.h>|pass"
        "src/platform/text/A.cpp|#include FT_FREETYPE_H|pass"
        "src/platform/render/A.h|#include <SDL.h>|fail"
        "src/platform/render/A.h|#include <EGL/egl.h>|fail"
        "src/hollowgate/net/A.cpp|#include <openssl/evp.h>|fail"
        "src/game/app/A.cpp|#include <SDL2/SDL_events.h>|fail"
        "src/game/app/A.cpp|#include \"SDL_mixer.h\"|fail"
        "src/game/app/A.cpp|#include <curl/curl.h>|fail"
        "src/game/app/A.cpp|#include <ft2build.h>|fail"
        "src/game/app/A.cpp|#include FT_FREETYPE_H|fail"
        "src/game/app/A.cpp|#include <hb-ft.h>|fail"
        "src/game/app/A.cpp|#include <GL/gl.h>|fail"
        "tests/game/A.cpp|#include <SDL.h>|fail"
        "tests/hollowgate/A.cpp|#include <curl/curl.h>|fail"
        "tests/platform/render/A.h|#include <SDL.h>|fail"
        "tests/platform/render/A.cpp|#include <SDL_image.h>|pass"
        "tests/tools/A.cpp|#include <SDL.h>|pass"
        "tools/playtest/A.cpp|#include <SDL.h>|pass"
        "src/game/app/A.cpp|#include <fmt/format.h>|pass"
    )
    local scratch failures=0 entry file line want got
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' RETURN
    for entry in "${cases[@]}"; do
        IFS='|' read -r file line want <<<"$entry"
        rm -rf "$scratch/tree"
        mkdir -p "$scratch/tree/$(dirname "$file")"
        printf '%s\n' "$line" >"$scratch/tree/$file"
        got=pass
        (check_tree "$scratch/tree" >/dev/null) || got=fail
        if [[ $got != "$want" ]]; then
            echo "self-test: $file with '$line' should $want but did $got"
            failures=$((failures + 1))
        fi
    done
    echo "self-test: ${#cases[@]} cases, $failures wrong"
    [[ $failures -eq 0 ]]
}

if [[ ${1:-} == --self-test ]]; then
    self_test
else
    check_tree "${1:-$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)}"
fi
