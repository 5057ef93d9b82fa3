#!/usr/bin/env bash
# Fails, naming file and line, when a file under src/ includes a folder that tools/layers.txt does not
# allow for its own folder (an include that runs up the layers, or sideways where the table does not
# say so), when a folder has no row in the table, or when the table itself lets a folder include a
# higher layer. Run by `make test` (ctest: layers_check).
#
#   tools/check_layers.sh [SRC_DIR [TABLE]]     defaults: src/ and tools/layers.txt of this checkout
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="${1:-$root/src}"
table="${2:-$root/tools/layers.txt}"
[ -d "$src" ] || { echo "check_layers: no folder $src" >&2; exit 2; }
[ -f "$table" ] || { echo "check_layers: no table $table" >&2; exit 2; }
src="$(cd "$src" && pwd)"
shown="${table#"$root"/}"

files=$(mktemp)
includes=$(mktemp)
trap 'rm -f "$files" "$includes"' EXIT
(cd "$src" && find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \) |
    sed 's|^\./||' | LC_ALL=C sort) >"$files"
# One "path:line:text" per #include line.
(cd "$src" && tr '\n' '\0' <"$files" | xargs -0 -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' || true) \
    >"$includes"

awk -v table="$table" -v shown="$shown" -v filelist="$files" -v srcdir="$src" -v srcname="src" '
function fail(msg) { print msg > "/dev/stderr"; failures++ }
function tablefail(msg) { print shown ": " msg > "/dev/stderr"; tablefailures++ }
# The row that owns a path: the longest row folder that is a folder prefix of the path.
function unitof(path,    probe) {
    probe = path
    while (probe ~ /\//) {
        sub(/\/[^\/]*$/, "", probe)
        if (probe in layerof) return probe
    }
    return ""
}
function topof(path) { sub(/\/.*$/, "", path); return path }
function allowed(from, to,    n, i, parts) {
    if (from == to) return 1
    n = split(allow[from], parts, " ")
    for (i = 1; i <= n; i++) {
        if (parts[i] == to) return 1
        if (parts[i] == "below" && rank[layerof[to]] < rank[layerof[from]]) return 1
    }
    return 0
}
function layername(unit) { return unit " (" layerof[unit] ")" }
BEGIN {
    checked = 0
    nfiles = 0
    # The table.
    while ((getline line < table) > 0) {
        sub(/#.*/, "", line)
        n = split(line, f, " ")
        if (n == 0) continue
        if (f[1] == "order") {
            for (i = 2; i <= n; i++) rank[f[i]] = i - 1
            continue
        }
        if (f[1] == "except") {
            if (n < 3) { tablefail("an except line needs a path and what it may also include"); continue }
            nexcept++
            exceptpath[nexcept] = f[2]
            extra = ""
            for (i = 3; i <= n; i++) extra = extra " " f[i]
            exceptallow[nexcept] = extra " "
            continue
        }
        if (f[1] == "only") {
            if (n != 3) { tablefail("an only line needs a header prefix and one folder"); continue }
            nonly++
            onlyprefix[nonly] = f[2]
            onlyfolder[nonly] = f[3]
            continue
        }
        if (!(f[1] in rank)) { tablefail("layer \"" f[1] "\" of " f[2] " is not on the order line"); continue }
        if (n < 3) { tablefail("row " f[2] " needs what it may include (\"-\" for nothing)"); continue }
        layerof[f[2]] = f[1]
        units[++nunits] = f[2]
        list = ""
        for (i = 3; i <= n; i++) if (f[i] != "-") list = list " " f[i]
        allow[f[2]] = list
    }
    # The table may not let a folder include a higher layer, nor two folders of one layer each other.
    for (u = 1; u <= nunits; u++) {
        from = units[u]
        n = split(allow[from], parts, " ")
        for (i = 1; i <= n; i++) {
            to = parts[i]
            if (to == "below") continue
            if (!(to in layerof)) { tablefail(from " may include " to ", which has no row"); continue }
            if (rank[layerof[to]] > rank[layerof[from]])
                tablefail(layername(from) " may not name " layername(to) ": that is a higher layer")
            else if (rank[layerof[to]] == rank[layerof[from]] && allowed(to, from) && from < to)
                tablefail(from " and " to " may include each other; one must stay below the other")
        }
    }
    if (tablefailures) exit 2

    while ((getline path < filelist) > 0) {
        nfiles++
        top = topof(path)
        if (!(top in layerof) && !(top in reportedunknown)) {
            reportedunknown[top] = 1
            fail(srcname "/" top "/ has no row in " shown ": add one (its layer, and what it may include)")
        }
        for (e = 1; e <= nexcept; e++) {
            p = exceptpath[e]
            if (path ~ ("^" p "(\\.[^/]*|/.*)$")) exceptseen[e] = 1
        }
    }
}
{
    # path:line:text
    path = $0; sub(/:.*/, "", path)
    rest = substr($0, length(path) + 2)
    lineno = rest; sub(/:.*/, "", lineno)
    text = substr(rest, length(lineno) + 2)
    own = unitof(path)
    if (own == "") next  # reported above as a folder without a row
    if (match(text, /<[^>]*>/)) {
        header = substr(text, RSTART + 1, RLENGTH - 2)
        for (o = 1; o <= nonly; o++) {
            if (index(header, onlyprefix[o]) == 1 && topof(path) != onlyfolder[o])
                fail(srcname "/" path ":" lineno ": only " srcname "/" onlyfolder[o] "/ may include <" header ">")
        }
        next
    }
    if (!match(text, /"[^"]*"/)) next
    header = substr(text, RSTART + 1, RLENGTH - 2)
    if (header !~ /\//) next  # beside the file
    target = unitof(header)
    if (target == "") {
        top = topof(header)
        if (system("test -d \"" srcdir "/" top "\"") == 0 && !(top in reportedunknown)) {
            reportedunknown[top] = 1
            fail(srcname "/" top "/ has no row in " shown ": add one (its layer, and what it may include)")
        }
        next  # not a folder of src/
    }
    checked++
    if (allowed(own, target)) next
    for (e = 1; e <= nexcept; e++) {
        p = exceptpath[e]
        if (path ~ ("^" p "(\\.[^/]*|/.*)$") && index(exceptallow[e], " " target " ")) next
    }
    why = rank[layerof[target]] > rank[layerof[own]] ? "a higher layer" : "not on its row"
    fail(srcname "/" path ":" lineno ": " layername(own) " may not include " layername(target) \
         " (" why "): \"" header "\"")
}
END {
    if (tablefailures) exit 2
    for (e = 1; e <= nexcept; e++)
        if (!exceptseen[e])
            print "check_layers: note: the exception for " exceptpath[e] " matches no file any more; delete its line in " shown
    if (failures) {
        print "check_layers: " failures " problem(s); the allowed graph is " shown > "/dev/stderr"
        exit 1
    }
    print "check_layers: " checked " includes of src/ folders in " nfiles " files follow " shown
}' "$includes"
