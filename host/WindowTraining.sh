#!/usr/bin/env bash
# A whole training in a real window: the built host on a virtual X server of its own with a
# Polish keyboard layout, driven by real key events through the X test extension, as a
# patient at the keyboard would drive it. Four one-task levels:
#   1. "żółw"  typed with AltGr (the right Alt key, X keycode 108) + z, o, l;
#   2. "łabędź" typed with the left Alt + l (Shift: a capital, which the check accepts), e, x;
#   3. "łóżko" typed on the Polish typewriter layout, whose ł, ó, ż lie on keys of their own;
#   4. "kot"   not answered: Esc ends the training.
# Each answer is checked with Enter. The host's window then shows the training in its
# results table, and the stored training (kolaris --history) has three correct answers
# out of three, levels 1 to 3 done, ended by the patient, the next training at level 4.
# Waits follow what the screen shows (the yellow frame of the letter cursor, the training
# window), each bounded by a timeout; screenshots go to the output folder.
#
# Usage: WindowTraining.sh BIN_DIR ASSETS_DIR WORK_DIR SHOT_DIR
#   BIN_DIR    the build's bin folder: kolaris, kol_Gapfill.so, libtoolkit.so,
#              libtoolkit_sdl.so, mkarchive, cp1250text
#   ASSETS_DIR the source tree's assets/ folder (task pictures)
#   WORK_DIR   made anew: the host folder with its archive, app data and logs
#   SHOT_DIR   where the window_training_*.png screenshots go
set -euo pipefail

BIN_DIR=$(realpath -m "$1")
ASSETS_DIR=$(realpath -m "$2")
WORK_DIR=$(realpath -m "$3")
SHOT_DIR=$(realpath -m "$4")

# Client position of the host's "Rozpocznij trening" button (its centre).
readonly START_BUTTON_X=274
readonly START_BUTTON_Y=118
# Seconds any one wait may take before the test fails.
readonly WAIT_SECONDS=40

XVFB_PID=
KOLARIS_PID=

fail() {
    echo "window training: $*" >&2
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "$SHOT_DIR/window_training_failure.png" 2>/dev/null || true
        echo "window training: the screen is in $SHOT_DIR/window_training_failure.png" >&2
    fi
    if [[ -f $WORK_DIR/kolaris.err ]]; then
        echo "--- kolaris stderr:" >&2
        cat "$WORK_DIR/kolaris.err" >&2
    fi
    exit 1
}

cleanup() {
    if [[ -n $KOLARIS_PID ]] && kill -0 "$KOLARIS_PID" 2>/dev/null; then
        kill "$KOLARIS_PID" 2>/dev/null || true
        wait "$KOLARIS_PID" 2>/dev/null || true
    fi
    if [[ -n $XVFB_PID ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
}
trap cleanup EXIT

# ---- the host folder: host, module, toolkit (with its SDL library) and a small archive ----

source "$(dirname "${BASH_SOURCE[0]}")/TrainingScreenWaits.sh"
make_host_folder window_training_

cat >"$WORK_DIR/archive/material.txt" <<'EOF'
# one single-sentence task per level
POZIOM 1
POJEDYNCZE 1 żółw / żółw
1. Po plaży powoli idzie stary ... żółw
POZIOM 2
POJEDYNCZE 1 łabędź / łabędź
1. Po jeziorze pływa biały ... łabędź
POZIOM 3
POJEDYNCZE 1 łóżko / łóżko
1. W sypialni stoi szerokie ... łóżko
POZIOM 4
POJEDYNCZE 1 kot / kot
1. Na parapecie śpi rudy ... kot
EOF
"$BIN_DIR/cp1250text" "$WORK_DIR/archive/material.txt" "$WORK_DIR/archive/kol_Gapfill.txt"
{
    printf 'kol_Gapfill.txt\t%s\n' "$WORK_DIR/archive/kol_Gapfill.txt"
    for picture in żółw łabędź łóżko kot; do
        printf 'fot\\%s.jpg\t%s\n' "$picture" "$ASSETS_DIR/pictures/$picture.jpg"
    done
} >"$WORK_DIR/archive/files.manifest"
"$BIN_DIR/mkarchive" "$WORK_DIR/kol_Gapfill.dat" "$WORK_DIR/archive/files.manifest"

# ---- the X server --------------------------------------------------------------------------

# -displayfd picks a free display and names it when the server is ready; -noreset keeps
# the keyboard layout when the last client leaves.
mkfifo "$WORK_DIR/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x720x24 \
    3>"$WORK_DIR/display" >"$WORK_DIR/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t "$WAIT_SECONDS" display <"$WORK_DIR/display" || fail "Xvfb did not start: $(cat "$WORK_DIR/xvfb.log")"
export DISPLAY=:$display

# A layout that types Polish letters with AltGr, as a Polish patient's keyboard does.
use_layout() {
    setxkbmap "$@" || fail "setxkbmap $* failed"
}
use_layout pl
keymap=$(xmodmap -pke)
[[ $keymap == *$'\nkeycode 108 = ISO_Level3_Shift '* ]] || fail "the pl layout has no AltGr on the right Alt"

# ---- waiting on the screen -----------------------------------------------------------------

shot() {
    import -window root "$SHOT_DIR/window_training_$1.png"
}


# answer NAME KEYS...: waits for the task, types KEYS (xdotool key names; a number is an X
# keycode), shows what was typed, checks it with Enter and waits for the verdict.
answer() {
    local name=$1
    shift
    wait_until "task '$name'" cursor_shown
    xdotool key --delay 40 "$@"
    shot "${name}_typed"
    xdotool key Return
    wait_until "verdict on '$name'" cursor_gone
    shot "${name}_verdict"
}

# ---- the training --------------------------------------------------------------------------

(cd "$WORK_DIR" && exec env APPDATA="$WORK_DIR/appdata" ./kolaris --patient Okno) \
    >"$WORK_DIR/kolaris.out" 2>"$WORK_DIR/kolaris.err" &
KOLARIS_PID=$!

host_window=
find_host_window() {
    host_window=$(xdotool search --onlyvisible --name 'Okno$' 2>/dev/null | head -n 1)
    [[ -n $host_window ]]
}
wait_until "host window" find_host_window
shot host_before
xdotool mousemove --window "$host_window" "$START_BUTTON_X" "$START_BUTTON_Y" click 1
wait_until "training window" training_window_open
# Without a window manager the keyboard follows the pointer: keep it on the training screen.
xdotool mousemove 640 300

# ISO_Level3_Shift sits on the right Alt key (108); the left Alt is Alt_L.
answer zolw 108+z 108+o 108+l w
answer labedz shift+alt+l a b alt+e d alt+x
use_layout pl qwertz
# The typewriter layout: ł on the ; key (47), ó on \ (51), ż on [ (34).
answer lozko 47 51 34 k o
use_layout pl
wait_until "task 'kot'" cursor_shown
shot kot_shown
xdotool key Escape
wait_until "end of the training" training_window_closed
shot results

# ---- what the host kept --------------------------------------------------------------------

history=$(APPDATA="$WORK_DIR/appdata" "$WORK_DIR/kolaris" --patient Okno --history) \
    || fail "kolaris --history failed"
# field NAME: the value of a column of the one stored training.
field() {
    awk -F, -v name="$1" 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == name) col = i }
        NR == 2 { print $col }' <<<"$history"
}
[[ $(wc -l <<<"$history") -eq 2 ]] || fail "not one stored training:"$'\n'"$history"
expect_field() {
    [[ $(field "$1") == "$2" ]] || fail "$1 is '$(field "$1")', not '$2':"$'\n'"$history"
}
expect_field Correct 3
expect_field Incorrect 0
expect_field Total 3
expect_field LevelStart 1
expect_field LevelStop 3
expect_field UsrBreak 1
expect_field Patient Okno
# The level reached goes back into the settings, so the next training starts at level 4.
[[ $history == *"GapfillEPoziom=4;"* ]] || fail "the settings do not carry level 4:"$'\n'"$history"
echo "window training: 3 of 3 correct, levels 1 to 3 done, ended with Esc at level 4; screenshots in $SHOT_DIR"
