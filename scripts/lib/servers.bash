# Sourced by with-xorg, with-pulse and with-pipewire: the one way their servers start and stop.
#  - A server is started with a parent-death signal, so that it never outlives the script, even
#    when the script is killed outright.
#  - The command runs as a child the script waits for; a signal to the script goes on to it, and
#    the script exits 130 on INT, 143 on TERM and 129 on HUP after its servers have stopped.
#  - A missing tool or a server that does not start is a plain failure (exit 1) with a reason.

servers_pids=()
servers_folders=()
servers_command=""

# die MESSAGE...: says why and fails.
die() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# need TOOL PACKAGE: fails when TOOL is not installed.
need() {
    command -v "$1" >/dev/null 2>&1 || die "'$1' is not installed (Debian package $2)"
}

# server_start CMD [ARG...]: starts CMD in the background, killed when this script dies;
# server_pid is its process id.
server_start() {
    setpriv --pdeathsig KILL -- "$@" </dev/null &
    server_pid=$!
    servers_pids+=("$server_pid")
}

# server_folder DIR: removed when the servers have stopped.
server_folder() {
    servers_folders+=("$1")
}

# servers_stop: TERM to every server, the last started first; KILL to any still there after 5 s.
servers_stop() {
    local i pid
    for ((i = ${#servers_pids[@]} - 1; i >= 0; i--)); do
        kill -TERM "${servers_pids[i]}" 2>/dev/null
    done
    for pid in "${servers_pids[@]}"; do
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    servers_pids=()
    for dir in "${servers_folders[@]}"; do
        rm -rf "$dir"
    done
    servers_folders=()
}

# A signal: passed on to the command, which gets 2 s to end; then the servers stop.
servers_signal() {
    local code=$1 name=$2
    if [ -n "$servers_command" ] && kill -0 "$servers_command" 2>/dev/null; then
        kill -"$name" "$servers_command" 2>/dev/null
        for _ in $(seq 20); do
            kill -0 "$servers_command" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$servers_command" 2>/dev/null
    fi
    exit "$code"
}

trap servers_stop EXIT
trap 'servers_signal 130 INT' INT
trap 'servers_signal 143 TERM' TERM
trap 'servers_signal 129 HUP' HUP

need setpriv util-linux

# run_command CMD [ARG...]: runs the command with this script's input, ends with its status.
run_command() {
    setpriv --pdeathsig TERM -- "$@" <&0 &
    servers_command=$!
    local status=0
    wait "$servers_command" || status=$?
    servers_command=""
    exit "$status"
}

# export_sound_helpers DIR KIND: the scripts a sound server's wrapper has written into DIR
# (server, ready, record, sink-remove, sink-add; the server writes DIR/pid), made runnable and
# named to the tests, with the server's kind (pulse, pipewire).
export_sound_helpers() {
    local dir=$1
    chmod +x "$dir/server" "$dir/ready" "$dir/record" "$dir/sink-remove" "$dir/sink-add"
    export SI_SOUND_SERVER=$dir/server SI_SOUND_READY=$dir/ready SI_SOUND_RECORD=$dir/record
    export SI_SOUND_SINK_REMOVE=$dir/sink-remove SI_SOUND_SINK_ADD=$dir/sink-add
    export SI_SOUND_PID_FILE=$dir/pid SI_SOUND_KIND=$2
}
