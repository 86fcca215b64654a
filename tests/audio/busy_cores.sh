#!/usr/bin/env bash
# Runs a command while every core of the machine is kept busy by a loop at normal priority, as on
# a classroom PC that is doing something else; the loops end with the command.
#   busy_cores.sh COMMAND [ARG...]
set -u
loops=()
trap 'kill "${loops[@]}" 2>/dev/null' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
for _ in $(seq "$(nproc)"); do
    setpriv --pdeathsig KILL -- bash -c 'while :; do :; done' &
    loops+=($!)
done
echo "busy_cores.sh: ${#loops[@]} busy loops"
setpriv --pdeathsig TERM -- "$@" &
command=$!
wait "$command"
