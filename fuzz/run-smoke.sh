#!/usr/bin/env bash
# Runs every fuzz target for a while (30 s by default) on a scratch copy of its seed corpus, so
# the seeds in fuzz/corpus/ stay as they are. Usage: fuzz/run-smoke.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=${1:?usage: fuzz/run-smoke.sh BUILD_DIR [SECONDS]}
seconds=${2:-30}
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  work="$build/fuzz-work/$name"
  mkdir -p "$work" "$build/fuzz-artifacts"
  echo "== $name ($seconds s)"
  "$build/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$name-" "$work" "$corpus"
done
