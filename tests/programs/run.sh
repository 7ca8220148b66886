#!/usr/bin/env bash
# Tests of the two programs as their users start them. Usage: run.sh BUILD_FOLDER CASE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "$*" >&2
    exit 1
}

# eventually COMMAND...: tries for up to a minute.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up on: $*"
        sleep 0.1
    done
}

# refuses PATTERN COMMAND...: it exits with 1, and its first line matches. What it said is left in the file "said".
refuses() {
    local status=0
    timeout 60 "${@:2}" >said 2>&1 || status=$?
    ((status == 1)) || fail "exit status $status after: $(cat said)"
    [[ $(head -n 1 said) =~ $1 ]] || fail "expected \"$1\", found: $(cat said)"
}

in_one_line() {
    (($(wc -l <said) == 1)) || fail "expected one line, found: $(cat said)"
}

# Puts the game beside the test's content, which it then takes for its own.
install_game() {
    cp -r "$build/knockabout" "$here/assets" .
    export ALSOFT_DRIVERS=null
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir . -nolisten tcp -noreset 3>display 2>/dev/null &
    eventually test -s display
    DISPLAY=:$(cat display)
    export DISPLAY SDL_VIDEODRIVER=x11
    export ASAN_OPTIONS=detect_leaks=0 # The system's display drivers leak.
}

# middle_is BBGGRR: the colour in the middle of the display, read from the end of its frame buffer.
middle_is() {
    [[ $(tail -c $(((1280 * 360 - 640) * 4)) Xvfb_screen0 | od -An -N3 -tx1 | tr -d ' ') == "$1" ]]
}

click_turns_it_green() {
    xdotool mousemove 100 50 click 1
    middle_is 00ff00
}

# click_says X Y TEXT: after a click there, the game's log holds the text.
click_says() {
    xdotool mousemove "$1" "$2" click 1
    grep -q "$3" said
}

# Starts the game with its own content, and its log in the file "said".
start_game() {
    : >said
    ALSOFT_DRIVERS=null "$build/knockabout" --verbose --data data >said 2>&1 &
    game=$!
}

menu_then_quit_ends_it() {
    xdotool mousemove 40 40 click 1 sleep 0.2 mousemove 45 675 click 1
    ! kill -0 $game 2>/dev/null
}

quit_game() {
    kill -TERM $game
    wait $game || fail "asked to quit, it exited with $?"
}

case $2 in
    first_start)
        start_display
        start_game
        eventually click_says 805 540 WorldScene # "Allow"
        quit_game
        start_game
        eventually grep -q WorldScene said
        eventually menu_then_quit_ends_it
        wait $game || fail "Quit made it exit with $?"
        ;;
    real_mouse)
        install_game
        start_display
        (cd / && exec "$scratch/knockabout" --data "$scratch/data") &
        game=$!
        eventually middle_is 0000ff
        eventually click_turns_it_green
        quit_game
        ;;
    no_display)
        install_game
        refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ./knockabout --data data
        in_one_line
        ;;
    bad_content)
        install_game
        start_display
        printf 'children:\n  crate:\n    Body: {weight: 3}\n' >assets/scenes/Yard.yaml
        refuses 'Yard.yaml:3: .*weight' ./knockabout --data data
        in_one_line
        printf 'children:\n  crate: {Body: ]\n' >assets/scenes/Yard.yaml
        refuses 'Yard.yaml:2: ' ./knockabout --data data
        in_one_line
        ;;
    playtest_calls)
        "$build/playtest" --assets "$here/assets" "$here/playtest_calls.lua"
        echo 'local w, h = screen_size(); assert(w == 640 and h == 480 and data_folder() == "saves")' >options.lua
        "$build/playtest" --assets "$here/assets" --size 640x480 --data saves options.lua
        ;;
    playtest_errors)
        for mistake in 'assert(false, "oops")' 'spawn("oops", 0, 0)' 'oops oops' 'error({})'; do
            printf 'frames(1)\n%s' "$mistake" >script.lua
            refuses '^script.lua:2: ' "$build/playtest" --assets "$here/assets" script.lua
        done
        refuses absent.lua "$build/playtest" --assets "$here/assets" absent.lua
        ;;
    same_run)
        first=$("$build/playtest" --seed 1 "$here/same_run.lua")
        again=$("$build/playtest" --seed 1 "$here/same_run.lua")
        other=$("$build/playtest" --seed 2 "$here/same_run.lua")
        [[ $first == "$again" && $first != "$other" ]] || fail "seeds 1, 1 and 2 gave $first, $again and $other"
        ;;
    saved_doll)
        for size in 1680x720 960x720; do
            "$build/playtest" --size $size --data "data $size" "$here/paint_a_doll.lua"
            "$build/playtest" --size $size --data "data $size" "$here/meet_the_doll.lua"
        done
        ;;
    *) fail "unknown case $2" ;;
esac
