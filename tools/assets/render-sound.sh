#!/usr/bin/env bash
# Renders one sound of the game from its text source to Ogg Vorbis:
#   render-sound.sh loop    TUNE.abc         OUT.ogg SOUNDFONT WORK_PREFIX   music that loops without a seam
#   render-sound.sh oneshot TUNE.abc         OUT.ogg SOUNDFONT WORK_PREFIX   a short tuned event sound
#   render-sound.sh synth   TABLE.txt:NAME   OUT.ogg SOUNDFONT WORK_PREFIX   a row of the synth table
# Tunes go through abc2midi and FluidSynth; synth rows are sox effect chains that start with "synth".
# Every sound is brought to the same loudness with its peaks kept below full scale.
set -euo pipefail

mode=$1 source=$2 out=$3 soundfont=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
rate=44100
target_rms=-20   # dBFS, the same for music and event sounds so that nothing jumps out
loop_peak=-1     # dBFS
shot_peak=-3

# Float renderings carry a header that sox reads fine but warns about; only errors are shown.
sox() { command sox -V1 "$@"; }
soxi() { command soxi -V1 "$@"; }

mkdir -p "$(dirname "$work")" "$(dirname "$out")"

# The first number of a `sox stats` line: the overall value over both channels.
stat() { sox "$1" -n stats 2>&1 | awk -v key="$2" '$0 ~ key { for (i = 1; i <= NF; ++i) if ($i ~ /^-?[0-9.]+$/) { print $i; exit } }'; }

# Gain that brings the RMS level to the target, lowered where it would push a peak over the ceiling.
level() {
    local input=$1 output=$2 ceiling=$3
    local rms peak
    rms=$(stat "$input" "RMS lev dB")
    peak=$(stat "$input" "Pk lev dB")
    if [[ -z $rms || -z $peak ]]; then
        echo "render-sound: $source renders to silence" >&2
        exit 1
    fi
    local gain
    gain=$(awk -v r="$rms" -v p="$peak" -v t="$target_rms" -v c="$ceiling" \
        'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f", g }')
    sox "$input" -r $rate -c 2 "$output" gain "$gain"
}

render_tune() {
    local tune=$1 wav=$2
    local report
    # The converter reports faults in the tune but still exits with success, so its report is read.
    report=$(abc2midi "$tune" -o "$work.mid" 2>&1) || { echo "render-sound: abc2midi failed on $tune" >&2; exit 1; }
    if grep -q '^Error' <<< "$report"; then
        echo "render-sound: $tune:" >&2
        grep '^Error' <<< "$report" >&2
        exit 1
    fi
    [[ -s $work.mid ]] || { echo "render-sound: $tune gave no MIDI" >&2; exit 1; }
    fluidsynth -ni -q -F "$wav" -T wav -O float -r $rate -g 0.5 "$soundfont" "$work.mid" >/dev/null
}

# Cuts the rendering at the tune's length and lays the ringing tail over the start, which is what a
# player hears when the loop comes round, so the seam is continuous.
make_loop() {
    local wav=$1 looped=$2
    local length total
    length=$(node "$here/midi-length.mjs" "$work.mid")
    total=$(soxi -D "$wav")
    sox "$wav" "$work.head.wav" trim 0 "$length"
    if awk -v t="$total" -v l="$length" 'BEGIN { exit !(t > l + 0.001) }'; then
        sox "$wav" "$work.tail.wav" trim "$length"
        if awk -v t="$total" -v l="$length" 'BEGIN { exit !(t - l > l) }'; then
            echo "render-sound: $source rings on longer than it plays; make the tune longer" >&2
            exit 1
        fi
        sox -m -v 1 "$work.head.wav" -v 1 "$work.tail.wav" "$looped" trim 0 "$length"
    else
        cp "$work.head.wav" "$looped"
    fi
}

# Trims silence off both ends and fades the edges by a few milliseconds so that nothing clicks.
tidy_shot() {
    local wav=$1 tidy=$2
    sox "$wav" "$work.trim.wav" silence 1 0.002 -55d reverse silence 1 0.002 -55d reverse
    local length fade_out
    length=$(soxi -D "$work.trim.wav")
    fade_out=$(awk -v l="$length" 'BEGIN { f = l / 4; if (f > 0.08) f = 0.08; printf "%.4f", f }')
    sox "$work.trim.wav" "$tidy" fade t 0.003 "$length" "$fade_out"
}

synth_row() {
    local table=${source%:*} name=${source##*:}
    local row
    row=$(awk -F'|' -v n="$name" '{ k = $1; gsub(/^[ \t]+|[ \t]+$/, "", k) } k == n { print $2; exit }' "$table")
    [[ -n $row ]] || { echo "render-sound: $table has no row '$name'" >&2; exit 1; }
    # The row is split into words and handed to sox as they are, never through a shell.
    local -a words
    set -f
    read -r -a words <<< "$row"
    set +f
    [[ ${words[0]:-} == synth ]] || { echo "render-sound: $table: '$name' must start with 'synth'" >&2; exit 1; }
    sox -n -r $rate -c 2 -b 32 "$1" "${words[@]}"
}

case $mode in
    loop)
        render_tune "$source" "$work.raw.wav"
        make_loop "$work.raw.wav" "$work.loop.wav"
        level "$work.loop.wav" "$work.wav" $loop_peak
        ;;
    oneshot)
        render_tune "$source" "$work.raw.wav"
        tidy_shot "$work.raw.wav" "$work.tidy.wav"
        level "$work.tidy.wav" "$work.wav" $shot_peak
        ;;
    synth)
        synth_row "$work.raw.wav"
        tidy_shot "$work.raw.wav" "$work.tidy.wav"
        level "$work.tidy.wav" "$work.wav" $shot_peak
        ;;
    *)
        echo "render-sound: unknown mode '$mode'" >&2
        exit 2
        ;;
esac
sox "$work.wav" -C 5 "$out.tmp.ogg"
mv "$out.tmp.ogg" "$out"
