#!/bin/sh
# Prints the rendering frame-time table of every scene of the build list, as `--frames-report`
# measures it at 720x1280 with the scene played by bench/scripts/<scene>.vindra: on all cores and
# on two (taskset). The boot splash is left out: it shows once, while the app loads.
#   scripts/frame-figures.sh [FRAMES]      (default 300; VINDRA=path picks another binary,
#                                           TWO_CORES=list the two cores, default 0,1)
set -eu
cd "$(dirname "$0")/.."
frames=${1:-300}
vindra=${VINDRA:-build/release/app/vindra}
two=${TWO_CORES:-0,1}
[ -x "$vindra" ] || { echo "no $vindra: build it first (cmake --build --preset release --target vindra)" >&2; exit 1; }

# "p50 / p99 (max)" of the rendering line of one report.
figures() {
  "$@" 2>/dev/null | awk '/^rendering/ { printf "%.1f / %.1f (%.1f)", $3, $5, $7 }'
}

all=$(nproc)
echo "| scene | $all cores p50 / p99 (max) | 2 cores p50 / p99 (max) |"
echo "|---|---|---|"
"$vindra" --list-scenes | while read -r number name; do
  [ "$number" = 0 ] && continue
  script=bench/scripts/$name.vindra
  set -- --frames-report "$frames" --scene "$name"
  [ -f "$script" ] && set -- "$@" --script "$script"
  wide=$(figures "$vindra" "$@")
  narrow=$(figures taskset -c "$two" "$vindra" "$@")
  echo "| $name | $wide | $narrow |"
done
