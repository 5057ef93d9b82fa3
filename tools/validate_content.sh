#!/usr/bin/env bash
# The content gate (make validate-content): every shipped level in assets/packs/ is validated by the
# level reader's checks, solved (exactly one solution, equal to the lines the level model derives,
# easy to hard per board, ids unique over all packs), and replayed through the line engine to a
# perfect win.
#
#   tools/validate_content.sh [--sample N]   (N: solve only every N-th level per board)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin=${PIPEWORK_LEVELS:-build/bin/pipework-levels}
dir=assets/packs
sample=1
if [ "${1:-}" = "--sample" ]; then sample=${2:?--sample needs a number}; fi

packs=()
for index in "$dir"/*.txt; do
    packs+=("$index" "${index%.txt}.json")
done
if [ ${#packs[@]} -eq 0 ]; then
    echo "validate-content: no packs in $dir" >&2
    exit 1
fi

echo "== validate"
"$bin" validate "${packs[@]}" | grep -v '^    board ' || { echo "validate-content: validate failed" >&2; exit 1; }

echo "== solve"
"$bin" content-check --sample "$sample" "$dir"

echo "== autoplay"
# Replaying is cheap, so every level is replayed even with --sample.
played=$("$bin" autoplay "${packs[@]}") || { echo "$played" | grep -v ' PassedPerfect$' >&2; exit 1; }
if echo "$played" | grep -v ' PassedPerfect$' >&2; then
    echo "validate-content: a level did not win perfect" >&2
    exit 1
fi
echo "autoplay: $(echo "$played" | wc -l) levels won perfect"
echo "validate-content: all shipped levels pass"
