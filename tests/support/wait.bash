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
