#!/usr/bin/env bash
# The three screens of one language against its own reference pictures, taken as
# scripts/screenshot takes them (Qt's offscreen platform, the generator on and playing into
# ALSA's null device) and compared cell by cell (tests/support/compare_screens.py).
#   test_screen_pictures.sh SCREENSHOT_PROGRAM REFERENCES LANGUAGE
# LANGUAGE is both the UI language and the locale of the run. A cross build's program runs under
# the emulator in SI_EMULATOR.
set -euo pipefail
program=$1
references=$2
language=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'pcm.!default { type null }' >"$work/.asoundrc"
mkdir -m 700 "$work/runtime"
HOME=$work XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen LANGUAGE=$language \
    LC_ALL=$language ${SI_EMULATOR:-} "$program" "$work/shots" >/dev/null
if ! /usr/bin/python3 "$(dirname "$0")/../support/compare_screens.py" "$references" "$work/shots"
then
    echo "FAIL ($language): the screens differ from $references (scripts/screenshot makes them)" >&2
    exit 1
fi
