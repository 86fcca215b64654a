#!/usr/bin/env bash
# Runs commands side by side and waits for all of them; fails when any of them fails. Each one's
# output is shown under its name once all have ended. The commands end with this script.
#   run_together.sh NAME COMMAND [ARG...] [--- NAME COMMAND [ARG...]]...
set -u
names=()
pids=()
logs=()
work=$(mktemp -d "${TMPDIR:-/tmp}/run-together.XXXXXX") || exit 1
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

start() {
    local name=$1
    shift
    (($# > 0)) || { echo "run_together.sh: no command for $name" >&2; exit 2; }
    local log=$work/${#names[@]}.log
    setpriv --pdeathsig TERM -- "$@" >"$log" 2>&1 &
    pids+=($!)
    names+=("$name")
    logs+=("$log")
}

command=()
for arg in "$@"; do
    if [[ $arg == --- ]]; then
        start "${command[@]}"
        command=()
    else
        command+=("$arg")
    fi
done
start "${command[@]}"

status=0
for i in "${!pids[@]}"; do
    if wait "${pids[i]}"; then
        result=passed
    else
        result="FAILED (status $?)"
        status=1
    fi
    echo "===== ${names[i]}: $result"
    cat "${logs[i]}"
done
pids=()
exit $status
