#!/usr/bin/env bash
# `--language CODE` on a real X server (run inside scripts/with-xorg): on a Russian desktop the
# window comes in the language asked for, and its own close button ("Schließen") ends it.
#   test_language_option.sh PROGRAM CODE TITLE
set -uo pipefail
program=$1
code=$2
title=$3
# shellcheck source=../support/wait.bash
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait.bash"
fail() {
    echo "FAIL (--language $code): $*" >&2
    kill -KILL "$pid" 2>/dev/null
    exit 1
}
window=""
find_window() {
    window=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title" 2>/dev/null |
        head -n 1)
    [[ -n "$window" ]]
}
LANGUAGE=ru LC_ALL= LANG=ru_RU.UTF-8 ${SI_EMULATOR:-} "$program" --language "$code" &
pid=$!
wait_for 300 find_window || fail "no window named '$title' appeared"
# The fifth bottom button lies at 840,632 with the size 120 x 25.
xdotool mousemove --window "$window" 900 644 click 1
wait_for 300 not_running "$pid" || fail "the close button did not end the program"
wait "$pid"
status=$?
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "ok (--language $code): '$(xdotool getwindowname "$window" 2>/dev/null || echo "$title")'"
