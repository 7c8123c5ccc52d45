#!/usr/bin/env bash
# Runs every fuzz target for 10 million executions or 30 minutes, whichever comes first, all at
# once with one core each at the lowest priority, on scratch copies of the seed corpora; prints
# each target's executions and findings (crash files). Usage: fuzz/run-long.sh BUILD_DIR [RUNS] [SECONDS]
set -uo pipefail
build=${1:?usage: fuzz/run-long.sh BUILD_DIR [RUNS] [SECONDS]}
runs=${2:-10000000}
seconds=${3:-1800}
logs="$build/fuzz-long"
mkdir -p "$logs" "$build/fuzz-artifacts"
pids=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  work="$build/fuzz-work/$name"
  mkdir -p "$work"
  nice -n 19 "$build/fuzz/$name" -runs="$runs" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$name-" "$work" "$corpus" >"$logs/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
printf '%-22s %12s %9s %s\n' target executions seconds findings
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  log="$logs/$name.log"
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$')
  took=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*')
  found=$(ls "$build/fuzz-artifacts/$name-"* 2>/dev/null | wc -l)
  printf '%-22s %12s %9s %s\n' "$name" "${execs:-?}" "${took:-?}" "$found"
done
exit $status
