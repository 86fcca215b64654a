#!/usr/bin/env bash
# Inside scripts/with-pulse: runs the WinMM output's lost-device test under wine and stops the
# sound server (SI_PULSE_PID) as soon as the test says it is playing.
#   lost_device.sh TEST_PLATFORM_EXE
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/lost-device.XXXXXX")
trap 'rm -rf "$work"' EXIT
export SI_PLAYING_FILE="Z:${work//\//\\}\\playing"
"$here/wine-run" "$1" --gtest_filter='*LostWhenTheSoundServerGoes*' &
test=$!
for _ in $(seq 300); do
    [[ -f $work/playing ]] && break
    kill -0 "$test" 2>/dev/null || break
    sleep 0.1
done
if [[ -f $work/playing ]]; then
    kill -KILL "$SI_PULSE_PID"
    echo "lost_device.sh: sound server $SI_PULSE_PID stopped"
fi
wait "$test"
