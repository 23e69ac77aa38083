#!/usr/bin/env bash
# The long random search, run by hand (CI runs scripts/fuzz.sh, which gives the same answer
# every time): builds the fuzz targets and runs them all at once, each from its seed corpus
# with a random seed, the value profile and the comparisons' values leading the search,
# in PROCESSES processes for SECONDS (an hour) and past any failure it finds.
#   fuzz-random.sh [SECONDS [PROCESSES [OUTDIR]]]
# Each target's inputs that reach new code go to OUTDIR/<target>/corpus, the inputs that
# fail to OUTDIR/<target>/found/ (listed at the end), its log to OUTDIR/<target>/log;
# OUTDIR is build-fuzz/random-<time> unless given. Nothing is written into fuzz/corpus/:
# an input that shows a fault joins fuzz/corpus/<target>/ (under a name that says what
# it holds) once the fault is mended, and CI replays it from then on.
set -euo pipefail
source "$(dirname "$0")/fuzz-targets.sh"
seconds=${1:-3600}
processes=${2:-1}
out=${3:-$fuzz_build/random-$(date +%Y%m%d-%H%M%S)}
build_fuzz_targets

pids=()
for target in "${fuzz_targets[@]}"; do
  mkdir -p "$out/$target/corpus" "$out/$target/found"
  set_fuzz_command "$target"
  # The processor time that its processes took, user and system, when they are done.
  ("${fuzz_command[@]}" -use_value_profile=1 -fork="$processes" -ignore_crashes=1 -ignore_timeouts=1 \
     -ignore_ooms=1 -max_total_time="$seconds" -timeout=10 -artifact_prefix="$out/$target/found/" \
     "$out/$target/corpus" "$(fuzz_corpus "$target")" >"$out/$target/log" 2>&1 || true
   times >"$out/$target/cpu") &
  pids+=($!)
done
echo "fuzz-random: ${fuzz_targets[*]} for $seconds s, $processes processes each, into $out"
wait "${pids[@]}" || true
for target in "${fuzz_targets[@]}"; do
  found=$(find "$out/$target/found" -type f | wc -l)
  cpu=$(tail -n 1 "$out/$target/cpu" | sed 's/m/ /g; s/s//g' | awk '{ printf "%.2f", ($1 * 60 + $2 + $3 * 60 + $4) / 3600 }')
  echo "fuzz-random: $target: $cpu processor-hours, $(find "$out/$target/corpus" -type f | wc -l) new inputs," \
    "$found failing"
  find "$out/$target/found" -type f
done
