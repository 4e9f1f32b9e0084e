#!/usr/bin/env bash
# Lays out every built sprite and backdrop on contact sheets, to judge the pictures side by side at full
# size and at phone size.
#   tools/assets/contact-sheet.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:?usage: contact-sheet.sh BUILD_DIR OUT_DIR}
out=${2:?usage: contact-sheet.sh BUILD_DIR OUT_DIR}
sprites="$build/tools/assets/work/2D"
mkdir -p "$out"

# One sheet of every sprite of every atlas, labelled with its atlas folder and name.
mapfile -t pngs < <(find "$sprites" -path '*/sprites/*.png' | sort)
if [ "${#pngs[@]}" -eq 0 ]; then
  echo "contact-sheet: no sprites under $sprites; build ev_assets first" >&2
  exit 1
fi
labelled=()
for png in "${pngs[@]}"; do
  labelled+=(-label "$(basename "$png" .png)" "$png")
done
montage "${labelled[@]}" -background '#2E2750' -font /usr/share/fonts/truetype/manrope/Manrope-Bold.ttf -fill '#FFF4DC' -pointsize 10 -geometry 128x128+16+8 -tile 10x \
  "$out/icons.png"
convert "$out/icons.png" -resize 25% "$out/icons-phone.png"

# The backdrops side by side, scaled down, with the window icon.
montage "$build"/Assets/2D/Backdrops/*.png -background '#1B1730' -geometry 360x640+8+8 -tile 6x "$out/backdrops.png"
cp "$build/Assets/2D/App/icon.png" "$out/window-icon.png"
echo "contact sheets written to $out"
