#!/usr/bin/env bash
# Warns before a fresh build when the disk holding DIR has less than MB megabytes free: a build that
# runs out of room stops halfway with compiler and linker errors that do not say why.
#
#   tools/disk_room.sh DIR MB WHAT
set -euo pipefail
dir=$1
need=$2
what=$3
free=$(df -Pm "$dir" 2>/dev/null | awk 'NR == 2 { print $4 }') || exit 0
[ -n "$free" ] || exit 0
if [ "$free" -lt "$need" ]; then
    echo "warning: $what takes about $need MB of disk, and only $free MB are free under $(cd "$dir" && pwd)" >&2
fi
