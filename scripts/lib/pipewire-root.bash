# Sourced by setup and with-pipewire: the pipewire ALSA plugin and pipewire-pulse of the
# installed PipeWire, unpacked into the cache, since installing them would remove PulseAudio.
# setup prepares the folder before any test runs; with-pipewire only uses it, so the tests
# download nothing.
#   SI_CACHE_DIR  cache folder (default ~/.cache/sound-interference)

# pipewire_root_folder: sets pipewire_root to the folder of the installed PipeWire's version (its
# files under root/, complete once root/.complete is there); fails when PipeWire is not installed.
pipewire_root_folder() {
    local arch version
    arch=$(dpkg --print-architecture)
    version=$(dpkg-query -W -f='${Version}' "pipewire:$arch" 2>/dev/null) || return 1
    [ -n "$version" ] || return 1
    pipewire_root_arch=$arch
    pipewire_root_version=$version
    pipewire_root=${SI_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/sound-interference}/pipewire-$version-$arch
}

# pipewire_root_prepare: unpacks the two packages into the folder unless it is complete. Runs
# under a lock, so that builds side by side fetch once; the files are made aside and the folder
# moved into place whole, so nobody ever sees half of it. Says why and fails otherwise.
pipewire_root_prepare() {
    pipewire_root_folder || { echo "pipewire is not installed" >&2; return 1; }
    [ -e "$pipewire_root/root/.complete" ] && return 0
    local parent=${pipewire_root%/*} status=0
    mkdir -p "$parent" || { echo "cannot make $parent" >&2; return 1; }
    (
        # The lock is the open file; it goes with the subshell, however it ends.
        exec 9>"$pipewire_root.lock"
        flock -w 600 9 || { echo "waited 10 min for $pipewire_root.lock" >&2; exit 1; }
        [ -e "$pipewire_root/root/.complete" ] && exit 0
        echo "Unpacking pipewire-alsa and pipewire-pulse $pipewire_root_version into $pipewire_root"
        made=$(mktemp -d "$pipewire_root.new.XXXXXX") && chmod 755 "$made" || exit 1
        trap 'rm -rf "$made"' EXIT
        mkdir "$made/debs" "$made/root"
        if ! (cd "$made/debs" && apt-get download -q "pipewire-alsa:$pipewire_root_arch=$pipewire_root_version" \
            "pipewire-pulse:$pipewire_root_arch=$pipewire_root_version" >"$made/apt.log" 2>&1); then
            cat "$made/apt.log" >&2
            echo "apt-get download of pipewire-alsa and pipewire-pulse $pipewire_root_version failed" >&2
            exit 1
        fi
        for deb in "$made"/debs/*.deb; do
            dpkg-deb -x "$deb" "$made/root" || { echo "cannot unpack $deb" >&2; exit 1; }
        done
        rm -rf "$made/debs" "$made/apt.log"
        touch "$made/root/.complete"
        # Left by an older, unlocked fill: never complete, so nobody uses it.
        rm -rf "$pipewire_root"
        mv "$made" "$pipewire_root" || exit 1
        trap - EXIT
    ) || status=$?
    return $status
}
