#!/usr/bin/env bash
# The tone's stream as the desktop's sound settings list it: the program's name in the running
# language, its icon and its media role, read back from the sound server while the generator
# plays: `pactl list sink-inputs` (PulseAudio, or pipewire-pulse), and on PipeWire also the
# stream node in `pw-dump`. The program is started as a user starts it, on the X server of
# scripts/with-xorg, inside scripts/with-pulse or scripts/with-pipewire, and switched on by keys.
#   test_stream_name.sh PROGRAM ru|en
set -uo pipefail
program=$1
language=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/wait.bash
source "$here/../support/wait.bash"
case $language in
ru) name='Интерференция звуковых волн'; export LANGUAGE=ru ;;
en) name='Interference of sound waves'; export LANGUAGE=en ;;
*) echo "usage: $0 PROGRAM ru|en" >&2; exit 2 ;;
esac
icon=org.example.SoundInterference
work=$(mktemp -d "${TMPDIR:-/tmp}/test-stream-name.XXXXXX")
pid=""
trap '[[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL ($SI_SOUND_KIND, $language): $*" >&2
    exit 1
}

# A cross build's program starts under the emulator in SI_EMULATOR.
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb ${SI_EMULATOR:-} "$program" &
pid=$!
window=""
shown() { window=$(xdotool search --onlyvisible --pid "$pid" --name "$name" 2>/dev/null | head -n 1); [[ -n $window ]]; }
wait_for 300 shown || fail "no window named '$name'"
xdotool windowfocus --sync "$window" || fail "the window takes no focus"
# The bottom buttons from "Заставка": Tab, Tab is "Эксперимент"; its screen starts at the
# generator's switch, which space turns on.
xdotool key --delay 200 Tab Tab space space
playing() { pactl list sink-inputs >"$work/inputs" 2>/dev/null && grep -q 'application.name' "$work/inputs"; }
wait_for 300 playing || fail "no stream on the server: $(cat "$work/inputs" 2>/dev/null)"

# property FILE KEY: the value of KEY = "VALUE" in pactl's listing.
property() { sed -n "s/^[[:space:]]*$2 = \"\\(.*\\)\"\$/\\1/p" "$1" | head -n 1; }
status=0
check() {
    if [[ "$3" != "$4" ]]; then
        echo "FAIL ($SI_SOUND_KIND, $language): $1 $2 is '$3', not '$4'" >&2
        status=1
    fi
}
check pactl application.name "$(property "$work/inputs" application.name)" "$name"
check pactl application.icon_name "$(property "$work/inputs" application.icon_name)" "$icon"
check pactl media.role "$(property "$work/inputs" media.role)" production
echo "pactl list sink-inputs:"
grep -E 'application\.(name|icon_name)|media\.(role|name)' "$work/inputs"

if [[ $SI_SOUND_KIND == pipewire ]]; then
    pw-dump >"$work/dump.json" || fail "pw-dump failed"
    /usr/bin/python3 - "$work/dump.json" "$name" "$icon" <<'PY' || status=1
import json, sys
dump, name, icon = sys.argv[1:]
streams = [o["info"]["props"] for o in json.load(open(dump))
           if o.get("type") == "PipeWire:Interface:Node"
           and o.get("info", {}).get("props", {}).get("media.class") == "Stream/Output/Audio"]
if len(streams) != 1:
    sys.exit(f"FAIL (pipewire): {len(streams)} playing streams in pw-dump")
props = streams[0]
wanted = {"application.name": name, "application.icon-name": icon, "media.role": "Production"}
wrong = {k: props.get(k) for k, v in wanted.items() if props.get(k) != v}
print("pw-dump:", {k: props.get(k) for k in wanted})
if wrong:
    sys.exit(f"FAIL (pipewire): pw-dump has {wrong}, wanted {wanted}")
PY
fi
kill -TERM "$pid"
wait "$pid"
pid=""
exit $status
