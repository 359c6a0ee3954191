# Waiting on what a real window of the training shows, and the host folder it runs from, for
# the window tests to source. The sourcing script sets WAIT_SECONDS, KOLARIS_PID (once the host
# runs) and a fail function.

# make_host_folder SHOT_PREFIX: a fresh WORK_DIR holding the host, the module and the toolkit
# (with its SDL library) from BIN_DIR, empty appdata/ and archive/ folders, and a SHOT_DIR
# without the earlier run's SHOT_PREFIX*.png pictures.
make_host_folder() {
    rm -rf "$WORK_DIR"
    mkdir -p "$WORK_DIR/appdata" "$WORK_DIR/archive" "$SHOT_DIR"
    rm -f "$SHOT_DIR"/"$1"*.png
    for file in kolaris kol_Gapfill.so libtoolkit.so libtoolkit_sdl.so; do
        cp "$BIN_DIR/$file" "$WORK_DIR/"
    done
}

# The colour of the letter cursor's frame while a task waits for its answer.
readonly CURSOR_COLOUR='rgb(255,232,48)'
# How many pixels of it make a frame (the frame of one cell is well over a thousand).
readonly CURSOR_PIXELS=500

# How many pixels of the screen have the cursor frame's colour.
cursor_pixels() {
    import -window root png:- | convert png:- -fill black +opaque "$CURSOR_COLOUR" \
        -fill white -opaque "$CURSOR_COLOUR" -format '%[fx:int(mean*w*h+0.5)]' info:
}

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds, for at most WAIT_SECONDS.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + WAIT_SECONDS))
    until "$@"; do
        ((SECONDS < deadline)) || fail "no $what within $WAIT_SECONDS s"
        kill -0 "$KOLARIS_PID" 2>/dev/null || fail "kolaris ended while waiting for $what"
        sleep 0.1
    done
}

cursor_shown() { (($(cursor_pixels) > CURSOR_PIXELS)); }
cursor_gone() { (($(cursor_pixels) <= CURSOR_PIXELS)); }
training_window_open() { [[ -n $(xdotool search --onlyvisible --name '^Zapelnik - Pisanie$' 2>/dev/null) ]]; }
training_window_closed() { ! training_window_open; }
