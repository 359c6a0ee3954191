#!/usr/bin/env bash
# Letters a keyboard layout lacks, in a real window: under a US layout, with a window manager
# (openbox), xdotool types "łódź" as on-screen keyboards and switch software do: ł, ó and ź
# on no key of the layout, so they arrive as text alone, d on its own key. The four cells
# fill with ł, ó, d, ź: the answer is judged right and the stored training has one correct
# answer and none wrong. Screenshots go to the output folder.
#
# Usage: AnyKeyboardWindowTest.sh BIN_DIR ASSETS_DIR WORK_DIR SHOT_DIR
#   BIN_DIR    the build's bin folder: kolaris, kol_Gapfill.so, libtoolkit.so,
#              libtoolkit_sdl.so, mkarchive, cp1250text
#   ASSETS_DIR the source tree's assets/ folder (task pictures)
#   WORK_DIR   made anew: the host folder with its archive, app data and logs
#   SHOT_DIR   where the any_keyboard_*.png screenshots go
set -euo pipefail

BIN_DIR=$(realpath -m "$1")
ASSETS_DIR=$(realpath -m "$2")
WORK_DIR=$(realpath -m "$3")
SHOT_DIR=$(realpath -m "$4")

readonly WAIT_SECONDS=40
PIDS=()
KOLARIS_PID=
source "$(dirname "${BASH_SOURCE[0]}")/TrainingScreenWaits.sh"

fail() {
    echo "any keyboard: $*" >&2
    [[ -n ${DISPLAY:-} ]] && import -window root "$SHOT_DIR/any_keyboard_failure.png" 2>/dev/null || true
    cat "$WORK_DIR/kolaris.err" >&2 2>/dev/null || true
    exit 1
}
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

make_host_folder any_keyboard_
cat >"$WORK_DIR/archive/material.txt" <<'TASKS'
POZIOM 1
POJEDYNCZE 1 kot / kot
1. Po jeziorze płynie mała ... łódź
POZIOM 2
POJEDYNCZE 1 kot / kot
1. Na parapecie śpi rudy ... kot
TASKS
"$BIN_DIR/cp1250text" "$WORK_DIR/archive/material.txt" "$WORK_DIR/archive/kol_Gapfill.txt"
printf 'kol_Gapfill.txt\t%s\nfot\\kot.jpg\t%s\n' "$WORK_DIR/archive/kol_Gapfill.txt" \
    "$ASSETS_DIR/pictures/kot.jpg" >"$WORK_DIR/archive/files.manifest"
"$BIN_DIR/mkarchive" "$WORK_DIR/kol_Gapfill.dat" "$WORK_DIR/archive/files.manifest"

# ---- the X server with a window manager and a US layout ------------------------------------
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -noreset -nolisten tcp -screen 0 1280x720x24 >"$WORK_DIR/xvfb.log" 2>&1 &
PIDS+=($!)
read -r -t 10 number <&"$displayfd" || fail "Xvfb did not start"
export DISPLAY=":$number"
openbox --startup "touch $WORK_DIR/openbox-ready" >"$WORK_DIR/openbox.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [[ -e $WORK_DIR/openbox-ready ]] && break; sleep 0.1; done
[[ -e $WORK_DIR/openbox-ready ]] || fail "openbox did not start"
setxkbmap us || fail "setxkbmap us failed"
# The letters must really be missing from the layout, or the test proves nothing.
for keysym in lstroke oacute zacute; do
    ! xmodmap -pke | grep -qw "$keysym" || fail "the US layout has $keysym on a key"
done

training_window() { xdotool search --onlyvisible --name '^Zapelnik - Pisanie$' 2>/dev/null | head -n 1; }

# ---- the training ----------------------------------------------------------------------
(cd "$WORK_DIR" && exec env APPDATA="$WORK_DIR/appdata" ./kolaris --train --patient Klawiatura) \
    >"$WORK_DIR/kolaris.out" 2>"$WORK_DIR/kolaris.err" &
PIDS+=($!)
KOLARIS_PID=$!
wait_until "training window" training_window_open
wait_until "task 'łódź'" cursor_shown
xdotool windowactivate --sync "$(training_window)" 2>/dev/null || true
xdotool type --delay 60 "łódź"
import -window root "$SHOT_DIR/any_keyboard_typed.png"
xdotool key Return
wait_until "verdict on 'łódź'" cursor_gone
wait_until "task 'kot'" cursor_shown
xdotool key Escape
wait_until "end of the training" training_window_closed

history=$(APPDATA="$WORK_DIR/appdata" "$WORK_DIR/kolaris" --patient Klawiatura --history) \
    || fail "kolaris --history failed"
field() {
    awk -F, -v name="$1" 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == name) col = i }
        NR == 2 { print $col }' <<<"$history"
}
[[ $(field Correct) == 1 && $(field Incorrect) == 0 ]] \
    || fail "'łódź' typed under a US layout was not judged right:"$'\n'"$history"
echo "any keyboard: łódź typed under a US layout, judged right; screenshot in $SHOT_DIR"
