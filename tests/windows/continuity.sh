#!/usr/bin/env bash
# Inside scripts/with-pulse: the generator on WinMM under wine plays a minute and more into a
# pipe sink, which writes every frame the server plays into a file; the recording is then held
# to FillToneBlock's tone sample for sample, without a gap.
#
# Wine's own PulseAudio driver keeps 25 ms on the server and tops it up from a thread that wakes
# every 10 ms at normal priority; on a busy machine that thread is late now and then, the server
# runs dry, and wine puts in silence, although the generator's two blocks are queued (wine's
# buffer was seen holding 42-67 ms of them at such moments). Windows' own audio engine keeps its
# buffer on its own. So the wine process is given a longer latency, as wine on PulseAudio is
# usually run. At 60 ms, wine's stream still ran dry in 5 of 21 runs here, on an idle machine:
# once in the minute, at a random moment, and wine put in 60 ms (or 15 ms) of silence while the
# generator's two blocks were queued. At 100 ms none did in 15 runs. What is tested is the
# program's queue, which must never run dry (its underrun count stays 0) and must lose nothing.
#   continuity.sh TEST_PLATFORM_EXE TONE_COMPARE_EXE
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/wait.bash
source "$here/../support/wait.bash"
seconds=62
work=$(mktemp -d "${TMPDIR:-/tmp}/continuity.XXXXXX")
recorder=""
module=""
cleanup() {
    [[ -n "$recorder" ]] && kill "$recorder" 2>/dev/null
    [[ -n "$module" ]] && pactl unload-module "$module" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL (continuity): $*" >&2
    exit 1
}

record_pipe_sink winlong "$work/recording.raw" || fail "no pipe sink"

PULSE_LATENCY_MSEC=100 SI_TONE_SECONDS=$seconds "$here/wine-run" "$1" \
    --gtest_filter='*GeneratorPlaysAMinuteWithoutAnUnderrun*' || fail "the generator's run failed"
sleep 0.5
kill "$recorder" 2>/dev/null
wait "$recorder" 2>/dev/null
recorder=""
"$here/wine-run" "$2" --whole 60 "Z:${work//\//\\}\\recording.raw" 3000 401 ||
    fail "the recorded sound is not the generator's tone without a gap"
echo "ok (continuity)"
