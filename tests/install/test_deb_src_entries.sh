#!/usr/bin/env bash
# The deb-src entries that the Qt source fetch adds take the machine's own deb entries: a school's
# mirror with its key in a .sources file, a proxy in sources.list, Enabled: no and deb-src stanzas
# and comments left out. Then the archive's address for a release, as the Debian 13 chroot takes
# it.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../scripts/lib/apt-sources.bash
source "$here/../../scripts/lib/apt-sources.bash"
root=$here/apt-sources
status=0
got=$(apt_deb_entries_as_src "$root")
expected=$(cat "$root/expected.sources")
if [ "$got" != "$expected" ]; then
    echo "FAIL: the deb-src entries differ:" >&2
    diff <(echo "$expected") <(echo "$got") >&2
    status=1
fi
for case in "bookworm http://mirror.school.example/debian" \
    "bookworm-security http://mirror.school.example/debian-security" \
    "trixie http://deb.debian.org/debian"; do
    read -r suite want <<<"$case"
    uri=$(apt_archive_uri "$suite" "$root")
    [ "$uri" = "$want" ] || { echo "FAIL: the archive for $suite is $uri, not $want" >&2; status=1; }
done
[ $status -ne 0 ] || echo "ok: $(grep -c '^Types:' <<<"$got") deb-src entries from the deb entries"
exit $status
