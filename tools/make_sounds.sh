#!/bin/sh
# Writes one short tone per sound effect and music track into assets/sound/ and assets/music/.
# The names come from the enums in src/game/enum/ and from the sound columns of the configuration
# tables (the heroes' and monsters' wound sounds), so every name has its file. Needs sox with mp3
# support (Debian: sox, libsox-fmt-mp3). Run from anywhere; the output is deterministic enough to
# commit (each file a few hundred bytes to a few kB).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
names() { sed -n 's/.*static constexpr const char\* [A-Z0-9_]* = "\([^"]*\)";.*/\1/p' "$1"; }

i=0
for name in $(names "$root/src/game/enum/SoundEnum.h"); do
    out="$root/assets/sound/$name.mp3"
    mkdir -p "$(dirname "$out")"
    # A rising pitch per name: 300 Hz + 40 Hz per index, 0.15 s, faded out.
    freq=$((300 + 40 * i))
    sox -q -n -r 22050 -c 1 -C 32 "$out" synth 0.15 sine "$freq" fade 0 0.15 0.05
    i=$((i + 1))
done

# The values of one named column of a configuration table (tab-separated, the column names on the
# line that starts with "#id", the rows start with a digit); bytes only, the tables are not UTF-8.
column() {
    LC_ALL=C awk -F '\t' -v col="$2" '
        /^#id/ { for (k = 1; k <= NF; k++) if ($k == col) c = k; next }
        c && /^[0-9]/ && $c != "" { sub(/\r$/, "", $c); print $c }' "$1" | sort -u
}
i=0
for name in $(column "$root/assets-src/config/Hero.txt" woundSound; column "$root/assets-src/config/Monster.txt" woundSound); do
    out="$root/assets/sound/$name.mp3"
    mkdir -p "$(dirname "$out")"
    # A falling pitch per name: 900 Hz - 60 Hz per index down to 500 Hz, 0.2 s.
    sox -q -n -r 22050 -c 1 -C 32 "$out" synth 0.2 sine "$((900 - 60 * i)):500" fade 0 0.2 0.08
    i=$((i + 1))
done

i=0
for name in $(names "$root/src/game/enum/MusicEnum.h"); do
    out="$root/assets/music/$name.mp3"
    mkdir -p "$(dirname "$out")"
    # Three notes of a chord per track, 1.5 s.
    base=$((220 + 55 * i))
    sox -q -n -r 22050 -c 1 -C 32 "$out" synth 1.5 sine "$base" sine "$((base * 5 / 4))" sine "$((base * 3 / 2))" \
        remix - fade 0.05 1.5 0.3
    i=$((i + 1))
done
