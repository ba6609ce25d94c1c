#!/usr/bin/env bash
# Tone, triangle and square generation side by side: sox synthesising the same 16-bit mono
# samples at 44100 Hz to /dev/null, against bench_primitives_waveform. Prints samples per second.
# Usage: bench/primitives_sox.sh [seconds of audio for sox, default 600]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
bench="$ROOT/build/bench/bench_primitives_waveform"
[ -x "$bench" ] || cmake --build "$ROOT/build" --target bench_primitives_waveform

for wave in sine triangle square; do
    start=$(date +%s.%N)
    sox -q -n -t raw -r 44100 -e signed -b 16 -c 1 /dev/null synth "$seconds" "$wave" 528
    end=$(date +%s.%N)
    awk -v w="$wave" -v s="$seconds" -v a="$start" -v b="$end" \
        'BEGIN { printf "sox %-8s %12.0f samples/s\n", w, 44100 * s / (b - a) }'
done
"$bench" --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"/ { gsub(/"/, "", $1); printf "ours %-8s %12.0f samples/s\n", $1, $(NF-3) }'
