#!/usr/bin/env bash
# Builds the Debian package from a build tree and unpacks it into <out>/root, as dpkg would
# lay it out on a machine. Usage: build_package.sh <cpack> <build dir> <out dir>
set -euo pipefail
cpack=$1 build=$2 out=$3

rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    exit 1
}
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one .deb in $out, found: ${debs[*]}" >&2
    exit 1
fi
rm -rf "$out/_CPack_Packages"
dpkg-deb -x "${debs[0]}" "$out/root"
echo "${debs[0]}"
