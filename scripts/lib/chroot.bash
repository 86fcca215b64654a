# Sourced by debian13-root and test-debian13: a chroot's mounts and a command run in it. The
# callers run these inside a mount namespace of their own (unshare --mount), so that no mount is
# ever seen outside it, two runs side by side do not meet, and a killed run leaves none behind;
# the mounts are still undone in reverse order when the run ends, however it ends.

chroot_mounted=()

# chroot_mount ROOT TOP TMP: /proc, /sys, /dev, /dev/pts and /dev/shm as on the host; ROOT on
# itself, so that unshare inside can change its root's propagation; the project folder TOP at the
# same path; and TMP as its /tmp, a fresh folder for each run.
chroot_mount() {
    local root=$1 top=$2 tmp=$3
    chroot_bind "$root" "$root" || return 1
    mount -t proc proc "$root/proc" && chroot_mounted+=("$root/proc") || return 1
    local dir
    for dir in /sys /dev /dev/pts /dev/shm; do
        chroot_bind "$dir" "$root$dir" || return 1
    done
    # /tmp before the project, which may itself lie below /tmp (a CI clone there).
    chroot_bind "$tmp" "$root/tmp" || return 1
    chmod 1777 "$root/tmp"
    mkdir -p "$root$top" && chroot_bind "$top" "$root$top" || return 1
}

chroot_bind() {
    mount --bind "$1" "$2" || { echo "cannot bind $1 on $2" >&2; return 1; }
    chroot_mounted+=("$2")
}

# chroot_unmount: the mounts, the last one first.
chroot_unmount() {
    local i
    for ((i = ${#chroot_mounted[@]} - 1; i >= 0; i--)); do
        umount "${chroot_mounted[i]}" 2>/dev/null || umount -l "${chroot_mounted[i]}"
    done
    chroot_mounted=()
}

# chroot_run ROOT COMMAND: runs the shell command in ROOT with a clean environment, as a login
# there has it; CI, CMAKE_BUILD_PARALLEL_LEVEL, SI_CTEST_ARGS and SI_QT_JOBS of the caller go
# along.
chroot_run() {
    local root=$1 command=$2 pass=() name
    for name in CI CMAKE_BUILD_PARALLEL_LEVEL SI_CTEST_ARGS SI_QT_JOBS; do
        [ -n "${!name:-}" ] && pass+=("$name=${!name}")
    done
    chroot "$root" /usr/bin/env -i HOME=/root \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        TMPDIR=/tmp XDG_RUNTIME_DIR=/tmp/xdg DEBIAN_FRONTEND=noninteractive "${pass[@]}" \
        bash -lc "mkdir -p -m 700 /tmp/xdg && $command"
}
