#!/usr/bin/env bash
# CI's fuzz check, which gives the same answer on every run: builds the fuzz targets with
# clang (scripts/fuzz-targets.sh), replays each target's seed corpus under
# fuzz/corpus/<target>/, then runs a fixed number of inputs made from it from a fixed
# seed. The inputs made depend on nothing but the seed and the corpus: the seeds are read
# in one order on every file system, the corpus is not reloaded on a timer, and the
# search leaves out the comparisons' values and the value profile (both would bring in
# the addresses where the program happens to be loaded) and the stack's depth (see
# fuzz/CMakeLists.txt); Qt's hashes are seeded alike and the faces are fixed
# (scripts/fuzz-targets.sh). New inputs go to a scratch folder, never into the corpus.
# The long random search is scripts/fuzz-random.sh.
#   VELORAST_FUZZ_RUNS_LIKE_FUZZ (400000), VELORAST_FUZZ_RUNS_RTF_READER_FUZZ (30000):
#   another number of inputs
set -euo pipefail
source "$(dirname "$0")/fuzz-targets.sh"
build_fuzz_targets

declare -A runs=([like_fuzz]=${VELORAST_FUZZ_RUNS_LIKE_FUZZ:-400000}
                 [rtf_reader_fuzz]=${VELORAST_FUZZ_RUNS_RTF_READER_FUZZ:-30000})
# A deadline for a hang only: the runs take about a minute a target here.
deadline_minutes=20

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in "${fuzz_targets[@]}"; do
  mapfile -t seeds < <(find "$(fuzz_corpus "$target")" -type f | LC_ALL=C sort)
  if printf '%s\n' "${seeds[@]}" | grep -q ,; then
    echo "fuzz: a file name in $(fuzz_corpus "$target") holds a comma; rename it" >&2
    exit 1
  fi
  (IFS=,; echo "${seeds[*]}") >"$scratch/$target.seeds"
  mkdir "$scratch/$target"
  echo "fuzz: $target: its ${#seeds[@]} seeds, then ${runs[$target]} inputs from seed 1"
  set_fuzz_command "$target"
  if ! "${fuzz_command[@]}" "${seeds[@]}" >"$scratch/$target.log" 2>&1; then
    cat "$scratch/$target.log" >&2
    echo "fuzz: $target fails on a seed of its corpus:" \
      "$(grep -a '^Running: ' "$scratch/$target.log" | tail -n 1 | cut -d' ' -f2-)" >&2
    exit 1
  fi
  status=0
  timeout "${deadline_minutes}m" "${fuzz_command[@]}" -seed=1 -runs="${runs[$target]}" -reload=0 -use_cmp=0 \
    -timeout=120 -seed_inputs=@"$scratch/$target.seeds" -artifact_prefix="$scratch/$target-" \
    "$scratch/$target" >"$scratch/$target.log" 2>&1 || status=$?
  if [ "$status" = 124 ]; then
    tail -n 20 "$scratch/$target.log" >&2
    echo "fuzz: $target did not finish its ${runs[$target]} inputs in $deadline_minutes minutes: an input hangs" \
      "(the log's last lines above), or this machine is far slower than the runs are sized for" >&2
    exit 1
  elif [ "$status" != 0 ]; then
    cat "$scratch/$target.log" >&2
    for found in "$scratch/$target-"*; do
      [ -e "$found" ] || continue
      echo "fuzz: $target fails on this input (base64): $(base64 -w0 "$found")" >&2
    done
    echo "fuzz: $target found an input that fails (above); it is the same on every run of this clone" >&2
    exit 1
  fi
  grep -a -E '^#[0-9]+[[:space:]]+DONE' "$scratch/$target.log"
done
