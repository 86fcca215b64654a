# Shell helpers of the test scripts that drive a program on an X server; sourced, not run.

# wait_for TENTHS COMMAND [ARGS...]: waits up to TENTHS tenths of a second for the command.
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The X screen's size now, as WIDTHxHEIGHT.
mode() { xdpyinfo | awk '/dimensions:/ {print $2; exit}'; }
mode_is() { [[ $(mode) == "$1" ]]; }
not_running() { ! kill -0 "$1" 2>/dev/null; }

# window_geometry WINDOW: sets X, Y, WIDTH and HEIGHT to the X window's place and size.
window_geometry() {
    X="" Y="" WIDTH="" HEIGHT=""
    local name value
    while IFS='=' read -r name value; do
        case $name in
            X) X=$value ;;
            Y) Y=$value ;;
            WIDTH) WIDTH=$value ;;
            HEIGHT) HEIGHT=$value ;;
        esac
    done < <(xdotool getwindowgeometry --shell "$1")
}

# record_pipe_sink NAME FILE: a PulseAudio pipe sink NAME whose every sample goes into FILE,
# with no gap at the start, made the sink of the programs started from here on (PULSE_SINK).
# Sets module and recorder, for the caller to unload and stop.
record_pipe_sink() {
    local fifo=$2.fifo
    mkfifo "$fifo" || return 1
    module=$(pactl load-module module-pipe-sink file="$fifo" sink_name="$1" format=s16le \
        rate=44100 channels=2 use_system_clock_for_timing=yes) || return 1
    cat "$fifo" >"$2" &
    recorder=$!
    export PULSE_SINK=$1
}
