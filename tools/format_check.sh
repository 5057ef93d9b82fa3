#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file is not laid out as the project's .clang-format says.
# `make format` mends them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if ! command -v clang-format >/dev/null 2>&1; then
    echo "format-check: clang-format is missing (tools/bootstrap.sh build installs it)" >&2
    exit 1
fi
count=$(git ls-files '*.h' '*.cpp' | wc -l)
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# clang-format names each file that differs in a "file:line:col: error: code should be clang-formatted" line.
git ls-files -z '*.h' '*.cpp' | xargs -0 -r -n 40 -P "$(nproc 2>/dev/null || echo 2)" \
    clang-format --dry-run --Werror 2>"$report" >/dev/null || true
mapfile -t bad < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' "$report" | cut -d: -f1 | sort -u)
if [ ${#bad[@]} -gt 0 ]; then
    echo "format-check: ${#bad[@]} of $count C++ files differ from .clang-format (run make format):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
if grep -q . "$report"; then
    cat "$report" >&2
    echo "format-check: clang-format failed" >&2
    exit 1
fi
echo "format-check: $count C++ files laid out as .clang-format says"
