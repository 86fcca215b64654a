#!/usr/bin/env bash
# The two packages: the zip holds the portable folder as it is; the installer, run under wine
# silently (/S) as an administrator would roll it out, installs the same files, the Start-menu
# entry and the "Apps & features" entry with its version, and the uninstaller, also silent,
# removes all three.
#   test_installer.sh SETUP_EXE PORTABLE_FOLDER VERSION   (the zip lies beside the folder)
set -uo pipefail
setup=$1
portable=$2
version=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine=$here/wine-run
fail() {
    echo "FAIL (installer): $*" >&2
    exit 1
}
# shellcheck source=../support/wait.bash
source "$here/../support/wait.bash"
[[ -f "$setup" ]] || fail "no installer at $setup (scripts/package-windows makes it)"
zip=$portable.zip
name=$(basename "$portable")
expected=$(cd "$(dirname "$portable")" && find "$name" -type f | sort)
[[ $(unzip -Z1 "$zip" | grep -v '/$' | sort) == "$expected" ]] ||
    fail "$zip does not hold the portable folder"
unzip -tq "$zip" >/dev/null || fail "$zip is damaged"
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/SoundInterference"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Интерференция звуковых волн.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\SoundInterference'
regvalue() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n {print $3; exit}'; }

"$wine" "$setup" /S || fail "the installer failed"
# Every file of the portable folder, and nothing missing.
(cd "$portable" && find . -type f | sort) >"${TMPDIR:-/tmp}/installer-expected.$$"
(cd "$folder" && find . -type f ! -name uninstall.exe | sort) >"${TMPDIR:-/tmp}/installer-found.$$" ||
    fail "no program folder $folder"
diff -u "${TMPDIR:-/tmp}/installer-expected.$$" "${TMPDIR:-/tmp}/installer-found.$$" ||
    { rm -f "${TMPDIR:-/tmp}"/installer-*.$$; fail "the installed files are not the program's"; }
rm -f "${TMPDIR:-/tmp}"/installer-*.$$
[[ -f "$folder/uninstall.exe" ]] || fail "no uninstaller"
[[ -f "$shortcut" ]] || fail "no Start-menu entry"
[[ $(regvalue DisplayVersion) == "$version" ]] || fail "Apps & features shows version '$(regvalue DisplayVersion)'"
[[ -n $(regvalue UninstallString) ]] || fail "Apps & features has no uninstaller"
echo "installed: $(find "$folder" -type f | wc -l) files, Start-menu entry, version $version"

# The uninstaller copies itself away and goes on from there, so its end is awaited by its work.
"$wine" "$folder/uninstall.exe" /S || fail "the uninstaller failed"
wait_for 300 test ! -e "$folder" || fail "the program folder is still there: $(find "$folder" | head -5)"
[[ ! -e "$shortcut" ]] || fail "the Start-menu entry is still there"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the Apps & features entry is still there"
echo "ok (installer): installed and removed again"
