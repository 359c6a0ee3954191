#!/usr/bin/env bash
# Runs a command on a virtual X display of 1920 x 1080 with a real window manager (openbox),
# as a therapist's desktop would be, and ends both after it.
#   with_desktop.sh COMMAND [ARGS...]
set -euo pipefail
WORK=$(mktemp -d /tmp/zap_desktop_XXXXXX)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
# The X server picks a free display and says which.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1920x1080x24 -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
read -r -t 10 number <&"$displayfd" || { echo "with_desktop: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
# A window mapped while openbox is still starting is never managed: wait until it is ready.
openbox --startup "touch $WORK/openbox-ready" > "$WORK/openbox.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [[ -e $WORK/openbox-ready ]] && break; sleep 0.1; done
[[ -e $WORK/openbox-ready ]] || { echo "with_desktop: openbox did not start" >&2; exit 1; }
"$@"
