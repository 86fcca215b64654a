# Sourced by scripts that need apt's sources as this machine has them: a school's own mirror or
# proxy is in its deb entries, and whatever the scripts add or fetch goes there too.

# apt_source_files [ROOT]: apt's source files under ROOT (default /).
apt_source_files() {
    local root=${1:-} file
    for file in "$root"/etc/apt/sources.list "$root"/etc/apt/sources.list.d/*.list \
        "$root"/etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && echo "$file"
    done
}

# apt_deb_entries_as_src [ROOT]: prints the machine's (or ROOT's) enabled deb entries again as deb-src entries, in
# the deb822 form of a .sources file: the same URIs, suites, components and keys; each stanza
# ends with a blank line.
apt_deb_entries_as_src() {
    local file
    apt_source_files "${1:-}" | while read -r file; do
        case $file in
        *.sources)
            # Stanzas apart by blank lines; a field's continuation lines start with a blank.
            awk '
                function flush() {
                    if (n && deb && enabled) {
                        for (i = 1; i <= n; i++) print lines[i]
                        print ""
                    }
                    n = 0; deb = 0; enabled = 1
                }
                BEGIN { enabled = 1 }
                /^[ \t]*#/ { next }
                /^[ \t]*$/ { flush(); next }
                /^Types:/ {
                    for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1
                    lines[++n] = "Types: deb-src"; next
                }
                /^Enabled:/ { if (tolower($2) == "no") enabled = 0; next }
                { lines[++n] = $0 }
                END { flush() }' "$file"
            ;;
        *)
            # One-line entries: deb [options] URI SUITE COMPONENT...
            awk '$1 == "deb" {
                    opts = ""; i = 2
                    if ($2 ~ /^\[/) { while (i <= NF) { opts = opts " " $i; if ($i ~ /\]$/) { i++; break }; i++ } }
                    sub(/^ \[ */, "", opts); sub(/ *\]$/, "", opts)
                    uri = $i; suite = $(i + 1); comps = ""
                    for (j = i + 2; j <= NF; j++) comps = comps " " $j
                    print "Types: deb-src"; print "URIs: " uri; print "Suites: " suite
                    print "Components:" comps
                    n = split(opts, o, " ")
                    for (k = 1; k <= n; k++) if (o[k] ~ /^signed-by=/) print "Signed-By: " substr(o[k], 11)
                    print ""
                }' "$file"
            ;;
        esac
    done
}

# apt_archive_uri [SUITE [ROOT]]: the URI of the machine's deb entry for SUITE (default: this
# release's codename), which is Debian's main archive or its mirror; deb.debian.org where none
# names it.
apt_archive_uri() {
    local suite=${1:-$(. /etc/os-release && echo "${VERSION_CODENAME:-}")} uri
    uri=$(apt_deb_entries_as_src "${2:-}" | awk -v suite="$suite" '
        /^URIs:/ { uri = $2 }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) named = 1 }
        /^$/ { if (named && uri != "") { print uri; exit } uri = ""; named = 0 }')
    echo "${uri:-http://deb.debian.org/debian}"
}
