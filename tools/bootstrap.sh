#!/usr/bin/env bash
# Installs the Debian packages the build needs. Silent when everything is present;
# runs apt-get update only when something is missing; fails with a clear message otherwise.
#
#   tools/bootstrap.sh [LIST...]   LIST names files in tools/deps/ (default: build)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
lists=("$@")
[ ${#lists[@]} -gt 0 ] || lists=(build)

wanted=()
for list in "${lists[@]}"; do
    file="$here/deps/$list.txt"
    if [ ! -f "$file" ]; then
        echo "bootstrap: no package list $file" >&2
        exit 1
    fi
    while read -r pkg _; do
        case "$pkg" in ""|\#*) continue ;; esac
        wanted+=("$pkg")
    done <"$file"
done

missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        sudo_cmd=(sudo)
    else
        echo "bootstrap: these Debian packages are missing and I am not root (and there is no sudo):" >&2
        echo "  apt-get install ${missing[*]}" >&2
        exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
if ! "${sudo_cmd[@]}" apt-get update >"$log" 2>&1; then
    cat "$log" >&2
    echo "bootstrap: apt-get update failed; cannot install ${missing[*]}" >&2
    exit 1
fi
if ! "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "bootstrap: apt-get install failed for: ${missing[*]}" >&2
    exit 1
fi
rm -f "$log"
