#!/usr/bin/env bash
# Renders the contact sheets of every figure into a folder: all figures at board size (heroes from
# the front and from behind, enemies), large in groups, every plan's clips at their telling moments,
# the knight's clips frame by frame, and enemies facing heroes as a fight shows them.
#   tools/figure_sheet/gallery.sh OUTPUT_DIR [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.." && pwd)"
out=${1:?usage: gallery.sh OUTPUT_DIR [BUILD_DIR]}
sheet=${2:-$root/build/release}/bin/figure_sheet
mkdir -p "$out"
mapfile -t heroes < <(cd "$root/Assets/Models/Figures" && ls hr_*.json | sed 's/\.json$//')
mapfile -t enemies < <(cd "$root/Assets/Models/Figures" && ls en_*.json | sed 's/\.json$//')

render() {  # NAME ARGS...: one sheet, renamed to NAME.png
    local name=$1
    shift
    local tmp
    tmp=$(mktemp -d)
    "$sheet" "$tmp" "$@" >/dev/null
    mv "$tmp"/*.png "$out/$name.png"
    rmdir "$tmp"
}

render heroes_board lineup "${heroes[@]}" --columns 4
render heroes_board_back lineup "${heroes[@]}" --columns 4 --yaw 15
render enemies_board lineup "${enemies[@]}" --columns 5
render heroes_large_1 closeup "${heroes[@]:0:8}" --columns 4 --size 1440x960
render heroes_large_2 closeup "${heroes[@]:8:8}" --columns 4 --size 1440x960
render enemies_large_1 closeup "${enemies[@]:0:8}" --columns 4 --size 1440x960
render enemies_large_2 closeup "${enemies[@]:8:8}" --columns 4 --size 1440x960
render enemies_large_3 closeup "${enemies[@]:16:8}" --columns 4 --size 1440x960
for figure in hr_knight hr_berserker en_wolf en_ooze en_dragon; do
    render "poses_$figure" poses "$figure" --size 810x1080
done
for clip in Idle Motion Attack1 Attack2 Hit Interrupt Death Resurrect Victory; do
    render "clip_hr_knight_$clip" clip hr_knight "$clip" 8 --size 1080x960
done
render fight board "${enemies[@]:0:15}" "${heroes[@]:0:10}"
echo "contact sheets in $out"
