#!/usr/bin/env bash
# The host on a virtual X display with a real window manager (openbox): the settings dialog
# stands above the main window and Esc cancels it; the training covers the screen exactly;
# a close request on it (Alt+F4) ends it as the patient's own break. Screenshots go to the
# output folder for a person to look at.
#
#   DesktopWindowTest.sh KOLARIS OUTPUT_DIR
set -euo pipefail
KOLARIS=$1
OUT=$2
WIDTH=1280
HEIGHT=800
mkdir -p "$OUT"
WORK=$(mktemp -d /tmp/kolaris_window_XXXXXX)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [[ -n ${KEEP_WORK:-} ]] || rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  cat "$WORK/kolaris.log" >&2 2>/dev/null || true
  ps -o pid,stat,cmd -p "${PIDS[@]}" >&2 || true
  import -window root "$OUT/desktop_failure.png" 2>/dev/null || true
  exit 1
}
shot() { import -window root "$OUT/$1.png"; }
# Waits up to 10 s for a command to succeed.
until_true() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}
until_true_long() {
  for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done
  return 1
}
clients() { xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ','; }
client_count() { [[ $(clients | wc -w) -eq $1 ]]; }
top_client() { clients | awk '{print $NF}'; }

# The X server picks a free display and says which.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 "${WIDTH}x${HEIGHT}x24" -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
read -r -t 10 number <&"$displayfd" || fail "Xvfb did not start"
export DISPLAY=":$number"
# A window mapped while openbox is still starting is never managed (nor mapped): wait until
# openbox says it is ready.
openbox --startup "touch $WORK/openbox-ready" > "$WORK/openbox.log" 2>&1 &
PIDS+=($!)
until_true test -e "$WORK/openbox-ready" || fail "openbox did not start"

# A fresh home without ~/.local/share: the host makes it and logs there.
export HOME="$WORK/home"
mkdir -p "$HOME"
unset APPDATA XDG_DATA_HOME
"$KOLARIS" > "$WORK/kolaris.log" 2>&1 &
PIDS+=($!)
until_true client_count 1 || fail "the main window did not appear"
MAIN=$(top_client)
# The title names the module and the patient, in UTF-8 for the window manager and for the
# tools that read the legacy name.
for property in _NET_WM_NAME WM_NAME; do
  xprop -id "$MAIN" "$property" | grep -q 'Zapelnik - Pisanie – Pacjent' \
    || fail "the main window's $property is $(xprop -id "$MAIN" "$property")"
done
sleep 0.5
read -r _ X Y < <(xwininfo -id "$MAIN" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print "at", x, y}')

# The settings dialog: above the main window, transient for it, and Esc cancels it.
xdotool mousemove $((X + 92)) $((Y + 119)) click 1
until_true client_count 2 || fail "the settings dialog did not open"
DIALOG=$(top_client)
sleep 0.5
shot desktop_settings_dialog
xprop -id "$DIALOG" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$MAIN")" \
  || fail "the dialog is not transient for the main window"
# A click on the main window leaves the dialog on top.
xdotool mousemove $((X + 500)) $((Y + 350)) click 1
sleep 0.5
[[ $(top_client) == "$DIALOG" ]] || fail "a click on the main window put it over the dialog"
xdotool key Escape
until_true client_count 1 || fail "Esc did not close the settings dialog"
sleep 0.5

# The training: exactly the screen, full screen for the window manager.
xdotool mousemove $((X + 274)) $((Y + 119)) click 1
until_true client_count 2 || fail "the training did not open"
TRAINING=$(top_client)
sleep 1
shot desktop_training
geometry=$(xwininfo -id "$TRAINING" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
[[ $geometry == "0 0 $WIDTH $HEIGHT" ]] || fail "the training window is at $geometry, not the whole screen"
xprop -id "$TRAINING" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "the training is not full screen"
# The host's own main window cannot come over it.
xdotool windowactivate "$MAIN" 2>/dev/null || true
sleep 0.5
[[ $(top_client) == "$TRAINING" ]] || fail "the main window came over the training"

# Alt+F4 (the window manager's close) ends the training as the patient's break.
xdotool key alt+F4
sleep 1
shot desktop_training_closing
# The end screen shows for its countdown (a few seconds at the normal pace) before it closes.
until_true_long client_count 1 || fail "the training did not end after the close request"
sleep 0.5
shot desktop_after_training
LOG=$(ls "$HOME"/.local/share/Orvane/Kolaris/Log/kol_Gapfill/*.log 2>/dev/null | head -1)
[[ -n $LOG ]] || fail "no log in the fresh home's ~/.local/share"
grep -q "UsrBreak=1" "$LOG" || fail "the closed training is not recorded as a user break: $(grep Zamk "$LOG")"
[[ $(grep -c "Zamknięcie" "$LOG") -eq 1 ]] || fail "the results were not handed over exactly once"
echo "desktop window test: all behaviours hold"

