# Sourced by the Windows scripts: installs what scripts/packages-windows.txt lists and is missing
# (as root), or names it and fails.

# windows_packages [PACKAGE...]: the given ones, or the whole list.
windows_packages() {
    local list=("$@") arch missing=() p
    if [ ${#list[@]} -eq 0 ]; then
        mapfile -t list < <(grep -Ev '^\s*(#|$)' "$(dirname "${BASH_SOURCE[0]}")/../packages-windows.txt")
    fi
    arch=$(dpkg --print-architecture)
    for p in "${list[@]}"; do
        # the build machine's own architecture for multi-arch packages, else the one there is
        { dpkg-query -W -f='${Status}\n' "$p:$arch" 2>/dev/null || dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null; } |
            grep -q '^install ok installed$' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "${0##*/}: these Debian packages are missing: ${missing[*]}" >&2
        echo "  install them (sudo apt-get install ${missing[*]}) and run this again" >&2
        exit 1
    fi
    echo "${0##*/}: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || { echo "${0##*/}: apt-get update failed" >&2; exit 1; }
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
        { echo "${0##*/}: could not install ${missing[*]}" >&2; exit 1; }
}
