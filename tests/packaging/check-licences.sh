#!/bin/bash
# Lists every shared library the built programs load (ldd) and fails on one that Debian's
# copyright file licenses under the GPL only: a program that links it would be bound to
# the GPL whatever the package declares.
#
# A library's licence is the License field of the stanza that covers the library's own
# files in /usr/share/doc/PACKAGE/copyright: the main "Files: *" stanza, or the stanza
# named below where the library's sources sit apart. Many packages license their build
# scripts, tests or tools under the GPL while the library itself is not; those stanzas
# are not read. A copyright file that is not machine-readable must be in the table of
# licences read by hand, or the check fails: an unknown licence is never taken as good.
#
# A licence is GPL-only when every alternative of its "or" list takes a GPL or AGPL licence
# (with no exception such as the GCC runtime library's) among its "and" parts.
#
# Usage: check-licences.sh BIN_DIR "PROGRAM;PROGRAM;..."
set -u

bin_dir=$1
IFS=';' read -r -a programs <<<"$2"

# Packages whose copyright file is free text, with the licence of the library as that text
# gives it.
declare -A licence_read_by_hand=(
    [libasan8]="GPL-3+ with GCC-Runtime-Library exception"  # sanitizer builds only
    [libc6]="LGPL-2.1+"                                     # "GNU Lesser General Public License"
    [libgcc-s1]="GPL-3+ with GCC-Runtime-Library exception"
    [libgcrypt20]="LGPL-2.1+"                               # "License (library): LGPLv2.1+"
    [libgomp1]="GPL-3+ with GCC-Runtime-Library exception"
    [libstdc++6]="GPL-3+ with GCC-Runtime-Library exception"
    [libubsan1]="GPL-3+ with GCC-Runtime-Library exception"
    [libfontconfig1]="HPND"                                 # "Permission to use, copy, modify..."
    [libx11-6]="X11"                                        # "Permission is hereby granted..."
    [libxau6]="X11"
    [libxcb1]="X11"
    [libxdmcp6]="X11"
    [libxkbcommon0]="X11"
    [libzip4]="BSD-3-clause"                                # the three-clause text, in full
)
# Packages whose library sources are covered by another stanza than "Files: *" (for
# util-linux, the GPL-2+ of its tools): the stanza by one of its Files patterns.
declare -A library_stanza=(
    [libblkid1]="libblkid/*"
    [libmount1]="libmount/*"
)

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
for tool in ldd dpkg awk; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "FAIL: $tool is missing"
        exit 1
    }
done

# The library files in ldd's listing, one a line; "not found: NAME" for one it cannot find.
loaded_libraries() {
    awk '
        /=> not found/ { print "not found: " $1; next }
        $2 == "=>" && $3 ~ /^\// { print $3; next }
        $1 ~ /^\// { print $1 }' <<<"$1"
}

# The Debian package that installed the file, tried also under its resolved name and
# with and without the /usr prefix (the merged /usr gives each library two names).
package_of() {
    local file=$1 name owner
    local real
    real=$(readlink -f "$file")
    for name in "$file" "$real" "${file#/usr}" "/usr$file" "${real#/usr}" "/usr$real"; do
        owner=$(dpkg -S "$name" 2>/dev/null | head -1) || continue
        [ -n "$owner" ] || continue
        owner=${owner%%: *}
        echo "${owner%%:*}"
        return 0
    done
    return 1
}

# The first line of the License field of the stanza whose Files field holds the pattern.
stanza_licence() {
    awk -v pattern="$2" '
        function finish() {
            if (found && licence != "") { print licence; done = 1; exit }
            found = 0; licence = ""; field = ""
        }
        /^[ \t]*$/ { finish(); next }
        /^[^ \t]/ {
            field = $0; sub(/:.*/, "", field)
            value = $0; sub(/^[^:]*:[ \t]*/, "", value)
            if (field == "License") licence = value
            if (field == "Files") { n = split(value, words, /[ \t]+/); for (i = 1; i <= n; i++) if (words[i] == pattern) found = 1 }
            next
        }
        field == "Files" { n = split($0, words, /[ \t]+/); for (i = 1; i <= n; i++) if (words[i] == pattern) found = 1 }
        END { if (!done) finish() }' "$1"
}

# The library's licence, or nothing when it cannot be read.
licence_of() {
    local package=$1 copyright=/usr/share/doc/$1/copyright
    if [ -n "${licence_read_by_hand[$package]:-}" ]; then
        echo "${licence_read_by_hand[$package]}"
        return
    fi
    [ -f "$copyright" ] || return
    grep -q '^Format: .*copyright-format' "$copyright" || return
    stanza_licence "$copyright" "${library_stanza[$package]:-*}"
}

# True when the licence binds a program that links the library to the GPL.
gpl_only() {
    awk -v licence="$1" 'BEGIN {
        text = tolower(licence)
        n = split(text, alternatives, / or /)
        for (a = 1; a <= n; a++) {
            m = split(alternatives[a], parts, / and /)
            bound = 0
            for (p = 1; p <= m; p++) {
                part = parts[p]; gsub(/^[ (]+|[ )]+$/, "", part)
                if (part ~ /^a?gpl/ && part !~ / with .*exception/) bound = 1
            }
            if (!bound) exit 1
        }
        exit 0
    }'
}

declare -A seen_package seen_library
printf '%-20s %-44s %s\n' PACKAGE LICENCE LIBRARY
for program in "${programs[@]}"; do
    binary=$bin_dir/$program
    [ -x "$binary" ] || {
        fail "$binary is not built"
        continue
    }
    if ! listing=$(ldd "$binary" 2>&1) || ! grep -q '=>' <<<"$listing"; then
        fail "ldd lists no library for $binary: $listing"
        continue
    fi
    while read -r library; do
        if [[ $library == "not found: "* ]]; then
            fail "$program: ${library#not found: } is not found"
            continue
        fi
        [ -z "${seen_library[$library]:-}" ] || continue
        seen_library[$library]=1
        if ! package=$(package_of "$library"); then
            fail "$program: $library comes from no Debian package, its licence is unknown"
            continue
        fi
        [ -z "${seen_package[$package]:-}" ] || continue
        seen_package[$package]=1
        licence=$(licence_of "$package")
        printf '%-20s %-44s %s\n' "$package" "${licence:-?}" "$library"
        if [ -z "$licence" ]; then
            fail "$package ($library): no licence found in /usr/share/doc/$package/copyright"
        elif gpl_only "$licence"; then
            fail "$package ($library, linked by $program) is licensed $licence: GPL only"
        fi
    done < <(loaded_libraries "$listing")
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "licences: no GPL-only library is linked"
