#!/usr/bin/env bash
# The soak: the monkey plays every toy of the build list for HOURS simulated hours each under
# AddressSanitizer + UBSan, then journeys once through every toy, JOBS runs at a time; prints a
# table of the results. Usage: soak.sh BINARY [HOURS] [JOBS] [SEED]
set -uo pipefail
binary=$1 hours=${2:-1} jobs=${3:-$(nproc)} seed=${4:-1}
seconds=$(awk -v h="$hours" 'BEGIN { printf "%d", h * 3600 }')
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

"$binary" --list-scenes | awk '$1 > 1 { print $2 }' > "$out/toys"
play() {  # play <scene|journey>
  if [ "$1" = journey ]; then
    "$binary" --monkey "$seed" --seconds 120 > "$out/$1.log" 2>&1  # two minutes a toy
  else
    "$binary" --monkey "$seed" --seconds "$seconds" --scene "$1" > "$out/$1.log" 2>&1
  fi
  echo $? > "$out/$1.status"
}
export -f play
export binary seed seconds out
{ cat "$out/toys"; echo journey; } | xargs -P "$jobs" -I{} bash -c 'play {}'

printf '| run | simulated | result | longest frame | objects settled → end |\n|---|---|---|---|---|\n'
failed=0
for run in $(cat "$out/toys") journey; do
  status=$(cat "$out/$run.status")
  played=$(grep -o '[0-9.]* s of play' "$out/$run.log" | head -1)
  frame=$(grep -o 'longest frame [0-9.]* ms' "$out/$run.log" | grep -o '[0-9.]* ms')
  objects=$(grep -o 'objects [0-9]* once settled, [0-9]* at the end' "$out/$run.log" | awk '{ print $2 " → " $5 }')
  case $status in
    0) result="no fault" ;;
    1) result="fault: $(grep -m1 ' s in ' "$out/$run.log")"; failed=1 ;;
    *) result="crash or sanitizer report (status $status)"; failed=1 ;;
  esac
  printf '| %s | %s | %s | %s | %s |\n' "$run" "${played:-?}" "$result" "${frame:-?}" "${objects:-?}"
  [ "$status" = 0 ] || tail -n 30 "$out/$run.log" >&2
done
exit $failed
