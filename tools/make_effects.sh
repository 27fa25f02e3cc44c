#!/bin/sh
# Builds the sample effect files assets/effect/<name>.eff from the list in assets-src/effect/effects.txt
# (name, frame count, width, height, optional style "ring" or "figure"): effdraw draws the frames, effpack packs them with the frames'
# top-left corners at minus half their size, so each effect is centred on its origin.
# Usage: tools/make_effects.sh [BUILD_DIR]   (default build/default; build the tools first)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/default}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$root/assets/effect"
grep -v '^#' "$root/assets-src/effect/effects.txt" | while read -r name frames w h style; do
    [ -n "$name" ] || continue
    "$build/effdraw" "$tmp/$name" "$name" "$frames" "$w" "$h" ${style:-ring}
    set --
    for f in "$tmp/$name"/*.png; do set -- "$@" "$f@$((-w / 2)),$((-h / 2))"; done
    "$build/effpack" "$root/assets/effect/$name.eff" "$@"
done
