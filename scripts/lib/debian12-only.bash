# Sourced by the Windows and web editions' scripts, which are made on Debian 12 alone: their Qt is
# built from Debian 12's checked Qt 6.4.2 source, whose host tools (moc, rcc, uic) must be the
# same version, and Debian 13 has Qt 6.8. Elsewhere they say so in one line and fail.
# $0 names the script.
(
    . /etc/os-release 2>/dev/null
    [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]
) || {
    echo "${0##*/}: the Windows and web packages are made on Debian 12 (their Qt is Debian 12's 6.4.2, whose host tools must match); this machine runs $(. /etc/os-release 2>/dev/null; echo "${PRETTY_NAME:-another system}")" >&2
    exit 1
}
