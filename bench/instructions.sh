#!/usr/bin/env bash
# Instruction counts of the engine's frame, load and growth, under callgrind
# (wall time on a shared machine is too noisy to compare). One line a figure:
#   frame_ratio StageNNNN X        frame ÷ the bare Bullet step of its geometry
#   bookkeeping_share StageNNNN X  the component passes' self cost ÷ the frame
#   load_ratio StageNNNN X         cold load ÷ building its physics world
#   growth_ratio NAME X            instructions a frame, 10× the objects ÷ 1×
# Usage: bench/instructions.sh BUILD_DIR   (a release build)
set -euo pipefail

build=${1:?usage: bench/instructions.sh BUILD_DIR}
probe="$build/bench/instruction_probe"
frames=${TW_FRAMES:-3000}
loads=${TW_LOADS:-5}
growth_frames=${TW_GROWTH_FRAMES:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the probe under callgrind; prints the collected instructions ÷ COUNT
# and leaves the profile in $work/last.out.
count() {
  local mode=$1 subject=$2 n=$3
  valgrind --tool=callgrind --collect-atstart=no --toggle-collect='tw_measured_*' \
    --callgrind-out-file="$work/last.out" "$probe" "$mode" "$subject" "$n" >/dev/null 2>"$work/valgrind.log" ||
    { cat "$work/valgrind.log" >&2; exit 1; }
  awk -v n="$n" '/^totals:/ { printf "%.1f\n", $2 / n }' "$work/last.out"
}

# Self cost of the component passes in the last profile, 0 to 1.
bookkeeping() {
  callgrind_annotate --inclusive=no --threshold=100 "$work/last.out" 2>/dev/null | awk '
    /PROGRAM TOTALS/ { gsub(",", "", $1); total = $1 }
    /ComponentPasses::/ { gsub(",", "", $1); passes += $1 }
    END { printf "%.3f\n", total ? passes / total : 0 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f\n", a / b }'; }

for stage in Stage0001 Stage0002 Stage0003; do
  frame=$(count frame "$stage" "$frames")
  share=$(bookkeeping)
  bare=$(count bare "$stage" "$frames")
  echo "frame_ratio $stage $(ratio "$frame" "$bare")"
  echo "bookkeeping_share $stage $share"
  load=$(count load "$stage" "$loads")
  build=$(count build "$stage" "$loads")
  echo "load_ratio $stage $(ratio "$load" "$build")"
done

for kind in movers bodies; do
  small=$(count "$kind" 100 "$growth_frames")
  middle=$(count "$kind" 1000 "$growth_frames")
  large=$(count "$kind" 10000 "$growth_frames")
  echo "growth_ratio ${kind}_100_1000 $(ratio "$middle" "$small")"
  echo "growth_ratio ${kind}_1000_10000 $(ratio "$large" "$middle")"
done
