# Sourced by windows-qt and web-qt: the Qt source they build, Debian's own qtbase tarball of the
# host Qt's version, fetched once into the cache and checked. The caller defines fail and say.
#   SI_QT_SOURCE   the tarball, or a folder holding it; without it the tarball is fetched with
#                  `apt-get source` (adding deb-src entries with the URIs of the machine's deb
#                  entries when root and none is there)

# shellcheck source=apt-sources.bash
source "$(dirname "${BASH_SOURCE[0]}")/apt-sources.bash"

qt_version=6.4.2
qt_tarball=qt6-base_${qt_version}+dfsg.orig.tar.xz
# The tarball Debian 12 ships; a source from elsewhere must be the same bytes.
qt_tarball_sha256=4f14b89a9463a540fd84a6718b8519a2297119b454ef547721015a9e9019ae9e

# qt_host_version_matches: fails unless the host Qt (moc, rcc, uic for the cross build) is
# $qt_version.
qt_host_version_matches() {
    local arch host_qt
    arch=$(dpkg --print-architecture)
    host_qt=$(dpkg-query -W -f='${Version}' "qt6-base-dev:$arch")
    case $host_qt in
        $qt_version*) ;;
        *) fail "the host Qt is $host_qt, but this Qt is $qt_version; both must be the same version" ;;
    esac
}

# qt_source CACHE: sets qt_source_path to the checked tarball, fetching it into CACHE/src first
# when it is not there.
qt_source() {
    local cache=$1 arch host_qt
    mkdir -p "$cache/src"
    qt_source_path=""
    if [ -n "${SI_QT_SOURCE:-}" ]; then
        if [ -d "$SI_QT_SOURCE" ]; then qt_source_path=$SI_QT_SOURCE/$qt_tarball; else qt_source_path=$SI_QT_SOURCE; fi
        [ -f "$qt_source_path" ] || fail "SI_QT_SOURCE names $SI_QT_SOURCE, but $qt_source_path is not there"
    elif [ -f "$cache/src/$qt_tarball" ]; then
        qt_source_path=$cache/src/$qt_tarball
    else
        if ! qt_has_deb_src; then
            [ "$(id -u)" -eq 0 ] || fail "apt has no deb-src entry, so the Qt source cannot be fetched; add one beside your deb entries for bookworm (or set SI_QT_SOURCE to $qt_tarball) and run this again"
            # The machine's own archive: a school's mirror or proxy, as its deb entries name it.
            local entries
            entries=$(apt_deb_entries_as_src)
            [ -n "$entries" ] || fail "apt has no deb entry to take a deb-src entry from"
            say "adding deb-src entries beside the deb entries to /etc/apt/sources.list.d/sound-interference-src.sources"
            echo "$entries" >/etc/apt/sources.list.d/sound-interference-src.sources
            DEBIAN_FRONTEND=noninteractive apt-get update -qq || fail "apt-get update failed after adding deb-src"
        fi
        arch=$(dpkg --print-architecture)
        host_qt=$(dpkg-query -W -f='${Version}' "qt6-base-dev:$arch")
        say "fetching the Qt source (46 MB) with apt-get source"
        # Two builds may fetch at once: each into a folder of its own, then moved in whole.
        local fetch
        fetch=$(mktemp -d "$cache/src/fetch.XXXXXX")
        (cd "$fetch" && apt-get source -qq --download-only "qt6-base=$host_qt") \
            || { rm -rf "$fetch"; fail "apt-get source qt6-base=$host_qt failed"; }
        [ -f "$fetch/$qt_tarball" ] || { rm -rf "$fetch"; fail "apt-get source gave no $qt_tarball"; }
        mv -f "$fetch"/* "$cache/src/" && rm -rf "$fetch"
        qt_source_path=$cache/src/$qt_tarball
    fi
    echo "$qt_tarball_sha256  $qt_source_path" | sha256sum -c --quiet - >/dev/null 2>&1 \
        || fail "$qt_source_path is not Debian's $qt_tarball (its SHA-256 differs)"
}

qt_has_deb_src() {
    grep -Eqs '^\s*(deb-src\s|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources
}

# qt_build_progress LOG PID START: while PID runs, says every 20 s which step the build in LOG
# has reached; then waits for it and returns its status.
qt_build_progress() {
    local log=$1 builder=$2 start=$3 step
    while kill -0 "$builder" 2>/dev/null; do
        sleep 20
        step=$(grep -Eo '^\[[0-9]+/[0-9]+\]' "$log" | tail -1 || true)
        [ -n "$step" ] && say "building $step, $(((SECONDS - start) / 60)) min"
    done
    wait "$builder"
}
