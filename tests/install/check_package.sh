#!/usr/bin/env bash
# Checks of the Debian package that build_package.sh made and unpacked.
# Usage: check_package.sh <tree|control|lintian|apt_resolves|starts|menu_launch> <out dir>
#        [<the launcher's source, where the calculators it looks for are listed>]
# Exit 0 passes, anything else fails.
set -euo pipefail
check=$1 out=$2 launcher=${3:-}
root=$out/root
deb=$(ls "$out"/*.deb)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A tool the check cannot do without; its absence is a set-up fault, not a pass.
need() {
    if ! command -v "$1" >/dev/null; then
        echo "FAIL: $1 is not installed (Debian package $2; scripts/setup installs it)" >&2
        exit 1
    fi
}

# The value of an untranslated key in the [Desktop Entry] group.
desktop_key() {
    awk -v key="$2" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 {
            print substr($0, length(key) + 2); exit
        }' "$1"
}

only_file() {
    local found=("$@")
    if [ ${#found[@]} -ne 1 ] || [ ! -f "${found[0]}" ]; then
        echo "expected exactly one file, found: ${found[*]}" >&2
        exit 1
    fi
    echo "${found[0]}"
}

# The program a desktop entry's Exec or TryExec names, as a path inside the unpacked root.
# A bare name is looked up where the menu's PATH finds packaged programs.
program_in_root() {
    local word=${1%% *}
    case $word in
    /*) echo "$root$word" ;;
    *) echo "$root/usr/bin/$word" ;;
    esac
}

desktop=$(only_file "$root"/usr/share/applications/*.desktop)
exec_word=$(desktop_key "$desktop" Exec)
exec_word=${exec_word%% *}

check_tree() {
    need desktop-file-validate desktop-file-utils
    need appstreamcli appstream
    local stray
    stray=$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)
    [ -z "$stray" ] || fail "files outside /usr: $stray"

    local key program
    for key in Exec TryExec; do
        program=$(program_in_root "$(desktop_key "$desktop" $key)")
        if [ ! -x "$program" ] || [ "$(head -c 4 "$program" | od -An -c | tr -d ' ')" != '177ELF' ]; then
            fail "$key of $(basename "$desktop") names ${program#"$root"}, which is no executable in the package"
        fi
    done

    local icon
    icon=$(desktop_key "$desktop" Icon)
    case $icon in
    "") fail "the desktop entry has no Icon" ;;
    */* | *.png | *.svg) fail "Icon=$icon should be a theme icon name, not a file" ;;
    *)
        local png=$root/usr/share/icons/hicolor/48x48/apps/$icon.png
        local svg=$root/usr/share/icons/hicolor/scalable/apps/$icon.svg
        if [ ! -f "$png" ]; then
            fail "no 48x48 icon ${png#"$root"} for Icon=$icon"
        else
            # PNG signature, then IHDR's width and height as big-endian 32-bit words.
            local sig size
            sig=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
            size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
            [ "$sig" = 89504e470d0a1a0a ] || fail "${png#"$root"} is not a PNG file"
            [ "$size" = 48x48 ] || fail "${png#"$root"} is $size, not 48x48"
        fi
        if [ ! -f "$svg" ]; then
            fail "no scalable icon ${svg#"$root"} for Icon=$icon"
        elif ! grep -q '<svg' "$svg"; then
            fail "${svg#"$root"} is not an SVG file"
        fi
        ;;
    esac

    local categories
    categories=$(desktop_key "$desktop" Categories)
    for key in Education Science Physics; do
        [[ ";$categories" == *";$key;"* ]] || fail "Categories=$categories lacks $key"
    done

    local metainfo id
    metainfo=$(only_file "$root"/usr/share/metainfo/*.metainfo.xml)
    id=$(basename "$metainfo" .metainfo.xml)
    grep -q "<id>$id</id>" "$metainfo" || fail "$(basename "$metainfo") does not carry <id>$id</id>"
    grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $(basename "$desktop")"
    grep -q "<binary>$exec_word</binary>" "$metainfo" ||
        fail "the metainfo does not provide the binary $exec_word"

    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the installed entry"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the installed metainfo"

    local doc=$root/usr/share/doc/sound-interference
    [ -f "$doc/copyright" ] || fail "no ${doc#"$root"}/copyright"
    local gz
    for gz in "$doc/changelog.gz" "$root/usr/share/man/man1/$exec_word.1.gz"; do
        gzip -t "$gz" 2>/dev/null || fail "${gz#"$root"} missing or not gzip"
    done
}

# The package names of a Depends field, alternatives included, without versions.
depends_names() {
    dpkg-deb -f "$deb" Depends | tr ',|' '\n' | sed -E 's/^ *//; s/[ (:].*//' | sort -u
}

# The package that installed a library; dpkg knows it under the path it shipped, which with
# the merged /usr may be the /lib or the /usr/lib spelling, of the link or of its target.
package_owning() {
    local real candidate owners
    real=$(readlink -f "$1")
    for candidate in "$1" "$real" "${1#/usr}" "/usr${1#/usr}" "${real#/usr}" "/usr${real#/usr}"; do
        if owners=$(dpkg -S "$candidate" 2>/dev/null); then
            # "pkg:arch: /path" or "pkg: /path"
            sed -n '1s/[:,].*//p' <<<"$owners"
            return
        fi
    done
}

check_control() {
    need readelf binutils
    local name section
    name=$(dpkg-deb -f "$deb" Package)
    section=$(dpkg-deb -f "$deb" Section)
    [ "$name" = sound-interference ] || fail "package is called $name"
    [ "$section" = science ] || fail "section is $section"

    local names
    names=$(depends_names)
    # The libraries by the packages that hold them on this release: Debian 13 renamed some for
    # its 64-bit time (libasound2t64 for libasound2).
    local arch triplet
    arch=$(dpkg-deb -f "$deb" Architecture)
    triplet=$(dpkg-architecture -a "$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)
    local wanted lib
    for lib in libQt6Widgets.so.6 libQt6Gui.so.6 libasound.so.2 libXrandr.so.2 libX11.so.6; do
        wanted=$(package_owning "/usr/lib/$triplet/$lib")
        [ -n "$wanted" ] || { fail "no package here holds $lib"; continue; }
        grep -qx "$wanted" <<<"$names" || fail "Depends does not name $wanted ($lib)"
    done
    for wanted in fonts-liberation2 qt6-qpa-plugins qt6-translations-l10n libasound2-plugins; do
        grep -qx "$wanted" <<<"$names" || fail "Depends does not name $wanted"
    done

    # In a Wayland session the window is a Wayland one, sharp at the desktop's scale.
    [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] ||
        fail "Recommends is '$(dpkg-deb -f "$deb" Recommends)', not qt6-wayland"

    # Suggests names, for every calculator that the calculator button looks for, the package
    # that has it (xcalc comes in x11-apps).
    local suggested programs program package
    suggested=$(dpkg-deb -f "$deb" Suggests | tr ',|' '\n' | sed -E 's/^ *//; s/[ (:].*//')
    programs=$(sed -n '/CalculatorPrograms()/,/};/p' "$launcher" | grep -o '"[^"]*"' | tr -d '"')
    [ -n "$programs" ] || fail "no calculators found in $launcher"
    for program in $programs; do
        package=$program
        [ "$program" = xcalc ] && package=x11-apps
        grep -qx "$package" <<<"$suggested" || fail "Suggests does not name $package ($program)"
    done

    # Every library the program links must come from a package it depends on, or a clean
    # machine starts it only to see the loader refuse. The libraries are those of the package's
    # architecture, which for a cross build is not this machine's.
    local path owner dir
    for lib in $(readelf -d "$root/usr/bin/$exec_word" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        # The multiarch folders; the loader's cache knows only this machine's architecture.
        path=""
        for dir in /lib /usr/lib; do
            if [ -z "$path" ] && [ -e "$dir/$triplet/$lib" ]; then
                path=$dir/$triplet/$lib
            fi
        done
        if [ -z "$path" ]; then
            fail "$lib is not installed here, so its package cannot be checked"
            continue
        fi
        owner=$(package_owning "$path")
        if [ -z "$owner" ]; then
            fail "no package owns $path ($lib)"
        elif ! grep -qx "$owner" <<<"$names"; then
            fail "$lib comes from $owner, which Depends does not name"
        fi
    done
}

check_lintian() {
    need lintian lintian
    local args=(--fail-on error --display-info --display-experimental)
    [ "$(id -u)" -ne 0 ] || args+=(--allow-root)
    echo "lintian ${args[*]} $(basename "$deb")"
    lintian "${args[@]}" "$deb" || fail "lintian reports errors"
}

check_apt_resolves() {
    if ! apt-cache show libqt6widgets6 >/dev/null 2>&1; then
        fail "apt has no package lists here: run apt-get update"
    fi
    # An empty dpkg status makes apt plan the install as on a machine with nothing installed.
    local status log
    status=$(mktemp)
    log=$(mktemp)
    # A package for another architecture is planned as on a machine of that architecture, where
    # the packages for all architectures count as its own.
    local arch options=()
    arch=$(dpkg-deb -f "$deb" Architecture)
    [ "$arch" = all ] || [ "$arch" = "$(dpkg --print-architecture)" ] ||
        options=(-o APT::Architecture="$arch" -o APT::Architectures::="$arch")
    if ! apt-get install --simulate -o Dir::State::status="$status" "${options[@]}" \
        "$(readlink -f "$deb")" >"$log" 2>&1; then
        cat "$log" >&2
        fail "apt cannot resolve the package's dependencies"
    elif ! grep -q '^Inst sound-interference ' "$log"; then
        cat "$log" >&2
        fail "apt's plan does not install sound-interference"
    else
        grep -E '^Inst (libqt6widgets6|libasound2(t64)?|libxrandr2|libx11-6|fonts-liberation2)[: ]' "$log"
    fi
    rm -f "$status" "$log"
}

# Starts the installed program the way the menu does and expects it still running after a
# while; it has no way to quit by itself, so an early exit is a failure to start. A program
# for another architecture starts under the emulator in SI_EMULATOR.
check_starts() {
    local rc=0 log program
    log=$(mktemp)
    program=$exec_word
    [ -z "${SI_EMULATOR:-}" ] || program="$SI_EMULATOR $root/usr/bin/$exec_word"
    # shellcheck disable=SC2086 # the emulator and the program are two words
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen PATH="$root/usr/bin:$PATH" \
        timeout -s TERM 8 $program >"$log" 2>&1 || rc=$?
    if [ "$rc" -ne 124 ]; then
        cat "$log" >&2
        fail "$exec_word exited with status $rc within 8 s of starting"
    fi
    rm -f "$log"
}

# Opens the menu entry as a desktop does (GLib's launcher reads Exec and finds the program on
# PATH) on the X server in DISPLAY, then expects the window of the installed program, with the
# class the entry's StartupWMClass promises, so the desktop ties the window to its menu entry.
check_menu_launch() {
    need gio libglib2.0-bin
    need xdotool xdotool
    need xprop x11-utils
    if [ -z "${DISPLAY:-}" ]; then
        fail "no X server: run through scripts/with-xorg"
    fi
    local title=Интерференция
    if [ -n "$(xdotool search --name "$title" 2>/dev/null || true)" ]; then
        fail "a window titled $title is already open on $DISPLAY"
        return
    fi
    PATH="$root/usr/bin:$PATH" gio launch "$desktop" || {
        fail "gio cannot launch $(basename "$desktop")"
        return
    }
    local window=""
    for _ in $(seq 150); do
        window=$(xdotool search --name "$title" 2>/dev/null || true)
        [ -z "$window" ] || break
        sleep 0.2
    done
    if [ -z "$window" ]; then
        fail "no window appeared within 30 s of launching the menu entry"
        return
    fi
    window=${window%%$'\n'*}
    local pid class wm_class
    pid=$(xprop -id "$window" _NET_WM_PID | sed -n 's/.* = \([0-9]*\)$/\1/p')
    wm_class=$(xprop -id "$window" WM_CLASS)
    class=$(desktop_key "$desktop" StartupWMClass)
    [[ "$wm_class" == *"\"$class\""* ]] ||
        fail "the window's $wm_class does not match StartupWMClass=$class"
    # The taskbar and the window switcher show the window's own icon. The window is found by its
    # title, which may be set a moment before the icon.
    local icon=""
    for _ in $(seq 50); do
        if xprop -id "$window" _NET_WM_ICON | grep -aq 'Icon (48 x 48)'; then
            icon=yes
            break
        fi
        sleep 0.1
    done
    [ -n "$icon" ] || fail "the window carries no 48x48 icon"
    if [ -z "$pid" ]; then
        fail "the window names no process"
        return
    fi
    [ "$(readlink -f "/proc/$pid/exe")" = "$root/usr/bin/$exec_word" ] ||
        fail "the window belongs to $(readlink -f "/proc/$pid/exe"), not the installed program"
    # Closed as at the end of a desktop session.
    kill -TERM "$pid"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "the program was still running 20 s after SIGTERM"
        kill -KILL "$pid"
    fi
}

case $check in
tree | control | lintian | apt_resolves | starts | menu_launch) "check_$check" ;;
*)
    echo "unknown check $check" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ]
