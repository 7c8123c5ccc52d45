#!/usr/bin/env bash
# Fails when an include points up the layers: a library header above the engine, app/ below the
# app, the shell or the toys inside the engine, or one toy inside another. Usage: check-layering.sh [ROOT]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2

libraries='btBullet|BulletCollision/|BulletDynamics/|LinearMath/|box2d/|SDL|AL/|GL/|GLES|EGL/|epoxy/'
status=0
report() {  # report <rule> <grep output>
  [ -z "$2" ] && return
  printf '%s\n%s\n\n' "$1" "$2"
  status=1
}
includes() {  # includes <pattern> <folders...>: the lines of those folders that include a match
  local pattern=$1; shift
  grep -rnE --include='*.h' --include='*.cpp' "^\s*#\s*include\s*[<\"]($pattern)" "$@" 2>/dev/null
}

report "A library header outside engine/ (wrap it in the engine):" \
  "$(includes "$libraries" toys ui services data core)"
report "app/ included below the app (app/ includes the toys, never the reverse):" \
  "$(includes 'app/' engine toys)"
report "The shell, platform or toys included in engine/ (the engine knows nothing above it):" \
  "$(includes 'core/|data/|services/|ui/|platform/|toys/' engine)"
report "A toy included in the Kit (the Kit serves every toy):" \
  "$(includes 'toys/[^K]' toys/Kit)"
for toy in toys/*/; do
  name=$(basename "$toy")
  [ "$name" = Kit ] && continue
  report "Another toy included in $toy (what two toys share belongs in toys/Kit/):" \
    "$(includes "toys/" "$toy" | grep -vE "include\s*[<\"]toys/($name|Kit)/")"
done
[ $status -eq 0 ] && echo "Includes point down the layers."
exit $status
