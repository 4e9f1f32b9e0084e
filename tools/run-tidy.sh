#!/usr/bin/env bash
# Runs clang-tidy over the C++ sources with the compile commands of the test build.
# "changed" (the default outside CI) checks the files that differ from main, committed or not;
# "all" (the default in CI) checks every source.
set -euo pipefail

root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
cd "$root"

scope=${1:-${EV_TIDY:-$([[ ${CI:-} == true ]] && echo all || echo changed)}}
build=build/test
if [[ ! -f $build/compile_commands.json ]]; then
    echo "tidy: $build/compile_commands.json is missing; configure with cmake --preset test first" >&2
    exit 1
fi

# clang-tidy cannot load the compiler's precompiled header, so it reads a copy of the compile
# commands without it; the header's text is still included, so the sources see the same names.
tidy_db=$build/tidy
mkdir -p "$tidy_db"
sed -E 's# -Xclang -include-pch -Xclang [^ ]+\.pch##g' $build/compile_commands.json >"$tidy_db/compile_commands.json"

compiled_sources() {
    grep -oE '"file": *"[^"]+"' "$tidy_db/compile_commands.json" | sed -E 's/"file": *"(.*)"/\1/' |
        sed "s#^$root/##" | grep -E '^(src|tools|tests)/' | sort -u
}

changed_files() {
    local base
    base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)
    {
        if [[ -n $base ]]; then git diff --name-only "$base" 2>/dev/null; fi
        git ls-files --others --exclude-standard 2>/dev/null
    } | sort -u
}

# A changed header is checked through the sources that include it.
changed_sources() {
    local changed file
    changed=$(changed_files)
    printf '%s\n' "$changed"
    for file in $(grep -E '^(src|tests|tools)/.*\.(h|hpp|inl)$' <<<"$changed" || true); do
        [[ -f $file ]] || continue
        compiled_sources | xargs -r grep -lF -e "\"${file#src/}\"" -e "\"$(basename "$file")\"" || true
    done
}

case $scope in
    all) mapfile -t files < <(compiled_sources) ;;
    changed) mapfile -t files < <(comm -12 <(compiled_sources) <(changed_sources | sort -u)) ;;
    off) exit 0 ;;
    *)
        echo "tidy: unknown scope '$scope' (all, changed or off)" >&2
        exit 2
        ;;
esac

if [[ ${#files[@]} -eq 0 ]]; then
    echo "tidy: no changed sources to check"
    exit 0
fi
echo "tidy: checking ${#files[@]} sources"
# Each batch prints its findings in one piece, without clang-tidy's progress and tallies, so that
# batches running side by side do not interleave.
tidy_batch() {
    local out rc=0
    out=$(clang-tidy-19 -p "$tidy_db" --quiet --use-color=false "$@" 2>&1) || rc=$?
    [[ -z $out ]] || grep -vE '^([0-9]+ warnings?( and [0-9]+ errors?)? generated\.|[0-9]+ warnings? treated as errors|\[[0-9]+/[0-9]+\] Processing file .*)$' <<<"$out" || true
    return $rc
}
export -f tidy_batch
export tidy_db

if ! printf '%s\0' "${files[@]}" | xargs -0 -n 4 -P "$(nproc)" bash -c 'tidy_batch "$@"' _; then
    echo "tidy: clang-tidy found the problems above" >&2
    exit 1
fi
