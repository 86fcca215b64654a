#!/usr/bin/env bash
# The program at QT_SCALE_FACTOR=2 on a screen of twice the size (inside scripts/with-xorg --2x:
# 2560x2048 at the start, 2048x1536 and 1024x768 offered): it takes the mode its window is laid
# out for at that scale, 2048x1536, and not 1024x768, where its window could not be whole; the
# window is centred there and whole, and drawn sharp: its text at the screen's full resolution
# and its pictures pixel for pixel from their sources of twice the size. 2560x2048 comes back
# when it closes.
#   test_xorg_scale2.sh PROGRAM RESOURCES
set -uo pipefail
program=$1
resources=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/wait.bash
source "$here/../support/wait.bash"
work=$(mktemp -d "${TMPDIR:-/tmp}/test-scale2.XXXXXX")
pid=""
trap '[[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

xrandr -s 2560x2048 || fail "cannot set the start mode"
QT_SCALE_FACTOR=2 ${SI_EMULATOR:-} "$program" &
pid=$!
window=""
find_window() {
    window=$(xdotool search --all --onlyvisible --pid "$pid" --name 'Интерференция звуковых волн' \
        2>/dev/null | head -n 1)
    [[ -n $window ]]
}
wait_for 300 find_window || fail "no window appeared"
wait_for 200 mode_is 2048x1536 || fail "mode while running is $(mode)"
sleep 0.5
window_geometry "$window"
echo "window at $X,$Y, $WIDTH x $HEIGHT on 2048x1536"
[[ $WIDTH == 1984 && $HEIGHT == 1338 ]] || fail "the window is $WIDTH x $HEIGHT, not 2 x 992 x 669"
((X >= 0 && Y >= 0 && X + WIDTH <= 2048 && Y + HEIGHT <= 1536)) || fail "the window is not whole"
# Centred to a pixel of the layout: the margins on either side differ by 2 at most.
margins_x=$((2048 - WIDTH - 2 * X)) margins_y=$((1536 - HEIGHT - 2 * Y))
((${margins_x#-} <= 2 && ${margins_y#-} <= 2)) || fail "the window is not centred"

import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/title.png"
/usr/bin/python3 "$here/../support/sharp_at_2x.py" "$work/title.png" "$resources" ||
    fail "the window is not drawn sharp"

# "Закрыть" lies at 840,632 with the size 120 x 25.
xdotool mousemove --window "$window" $((2 * 900)) $((2 * 644)) click 1
wait_for 100 not_running "$pid" || fail "the program did not end"
wait "$pid"
status=$?
pid=""
((status == 0)) || fail "the program ended with status $status"
mode_is 2560x2048 || fail "mode after closing is $(mode)"
echo "ok: 2048x1536 while running, centred and whole at scale 2, 2560x2048 after"
