#!/bin/sh
# Prints the longest frame of opening each toy from its home card (the tap, the interstitial, the
# loading screen and the toy's first second), as `--frames-report` measures whole frames
# (simulation and rendering) at 720x1280: on all cores and on two (taskset).
#   scripts/open-figures.sh      (VINDRA=path picks another binary, TWO_CORES=list the two cores)
set -eu
cd "$(dirname "$0")/.."
vindra=${VINDRA:-build/release/app/vindra}
two=${TWO_CORES:-0,1}
[ -x "$vindra" ] || { echo "no $vindra: build it first (cmake --build --preset release --target vindra)" >&2; exit 1; }
script=$(mktemp)
trap 'rm -f "$script"' EXIT

longest() {
  "$@" 2>/dev/null | awk '/^frame / { printf "%.1f", $7 }'
}

echo "| toy | $(nproc) cores | 2 cores |"
echo "|---|---|---|"
"$vindra" --list-scenes | while read -r number name; do
  [ "$number" -lt 2 ] && continue
  printf 'wait 1\nclick %s\nwait 1\nclick btn_Close\nwaitscene %s\nwait 1\n' "$name" "$name" > "$script"
  set -- "$vindra" --frames-report 10 --scene Home --script "$script"
  echo "| $name | $(longest "$@") | $(longest taskset -c "$two" "$@") |"
done
