#!/usr/bin/env bash
# Regenerates every shipped level pack into assets/packs/ (or DIR). Every board has a fixed seed, so
# a run reproduces the files byte for byte whatever the machine's core count.
#
#   tools/content/make_content.sh [DIR]      (make content)
#
# Lines are joined with up to 20 line-end moves per level (--shifts): fewer colours, slower.
# Pack string ids are the file names; numeric pack ids have three digits each so that the board keys
# the game stores ("{packId}{idPage}") never collide. Level ids are "PACK-PAGE-NNN", unique over all
# packs, and stay put when the content is regenerated. Pages (boards) are numbered from 0 in
# display order and each holds one board size, levels ordered easy to hard.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
bin=${PIPEWORK_LEVELS:-build/bin/pipework-levels}
out=${1:-assets/packs}
threads=${CONTENT_THREADS:-8}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# board PACK PACK_ID PAGE COUNT KIND SIZE [generate options...]
board() {
    local pack=$1 id=$2 page=$3 count=$4 kind=$5 size=$6
    shift 6
    echo "== $pack page $page: $count $kind $size $*" >&2
    "$bin" generate --kind "$kind" --size "$size" --count "$count" --seed $((id * 100 + page)) \
        --out "$tmp" --pack "$pack" --page "$page" --append --threads "$threads" --shifts 20 "$@"
}

# Free play.
for n in 1 2 3; do
    id=$((100 + n))
    for s in 5 6 7 8 9; do board "classic_$n" $id $((s - 5)) 30 square "${s}x${s}"; done
done
# Large boards need a few walls to stay within the 16 colours of a dot theme.
large_walls=(0 3 6 12 20 30)
for n in 1 2; do
    id=$((110 + n))
    for s in 10 11 12 13 14 15; do
        board "large_$n" $id $((s - 10)) 20 square "${s}x${s}" --walls "${large_walls[s - 10]}"
    done
done
for s in 5 6 7 8; do board hex_1 121 $((s - 5)) 30 hex "${s}x${s}"; done
for s in 9 10 11; do board hex_2 122 $((s - 9)) 20 hex "${s}x${s}"; done
for s in 6 7 8 9 10; do board walls_1 131 $((s - 6)) 30 square "${s}x${s}" --walls $((s - 1)); done
for s in 6 7 8 9 10; do board holes_1 141 $((s - 6)) 30 square "${s}x${s}" --holes $((s / 2 + 1)); done

# Daily puzzles: four a day, one from each board of a pack, 183 days per pack.
for n in 1 2 3 4; do
    id=$((200 + n))
    board "daily_$n" $id 0 183 square 6x6
    board "daily_$n" $id 1 183 square 7x7
    board "daily_$n" $id 2 183 hex 6x6
    board "daily_$n" $id 3 183 square 8x8 --walls 6
done

# Weekly puzzles: seven a week, one from each board, 104 weeks.
board weekly_1 211 0 104 square 9x9
board weekly_1 211 1 104 square 10x10
board weekly_1 211 2 104 hex 8x8
board weekly_1 211 3 104 square 11x11 --walls 3
board weekly_1 211 4 104 square 10x10 --walls 8
board weekly_1 211 5 104 square 10x10 --holes 6
board weekly_1 211 6 104 square 12x12 --walls 6

# Time trial: square boards of exactly the sizes of each option.
for s in 5 6 7 8 9; do board timetrial_short 301 $((s - 5)) 60 square "${s}x${s}"; done
for s in 6 7 8 9 10; do board timetrial_medium 302 $((s - 6)) 60 square "${s}x${s}"; done
for s in 7 8 9 10 11; do board timetrial_long 303 $((s - 7)) 60 square "${s}x${s}"; done

# Tutorial: very easy boards.
board tutorial 401 0 1 square 4x4 --colors 3-3
board tutorial 401 1 1 square 5x5 --colors 4-4
board tutorial 401 2 1 square 5x5 --colors 5-5

# The game's pack configuration: every pack above, the free-play groups and the mode lists.
cat >"$tmp/packs.config" <<'JSON'
{
  "packs": [
    {"name": "classic_1", "id": 101, "packName": "Classic 1"},
    {"name": "classic_2", "id": 102, "packName": "Classic 2"},
    {"name": "classic_3", "id": 103, "packName": "Classic 3"},
    {"name": "large_1", "id": 111, "packName": "Large 1"},
    {"name": "large_2", "id": 112, "packName": "Large 2"},
    {"name": "hex_1", "id": 121, "packName": "Hexagons 1"},
    {"name": "hex_2", "id": 122, "packName": "Hexagons 2"},
    {"name": "walls_1", "id": 131, "packName": "Walls"},
    {"name": "holes_1", "id": 141, "packName": "Holes"},
    {"name": "daily_1", "id": 201},
    {"name": "daily_2", "id": 202},
    {"name": "daily_3", "id": 203},
    {"name": "daily_4", "id": 204},
    {"name": "weekly_1", "id": 211},
    {"name": "timetrial_short", "id": 301, "packName": "Short"},
    {"name": "timetrial_medium", "id": 302, "packName": "Medium"},
    {"name": "timetrial_long", "id": 303, "packName": "Long"},
    {"name": "tutorial", "id": 401}
  ],
  "groups": [
    {"groupName": "Classic", "packGroupColor": "#4FC3F7", "packs": ["classic_1", "classic_2", "classic_3"]},
    {"groupName": "Large", "packGroupColor": "#AED581", "packs": ["large_1", "large_2"]},
    {"groupName": "Hexagons", "packGroupColor": "#FFB74D", "packs": ["hex_1", "hex_2"]},
    {"groupName": "Walls and holes", "packGroupColor": "#BA68C8", "packs": ["walls_1", "holes_1"]}
  ],
  "lists": {
    "daily": ["daily_1", "daily_2", "daily_3", "daily_4"],
    "weekly": ["weekly_1"],
    "timeTrial": ["timetrial_short", "timetrial_medium", "timetrial_long"],
    "tutorial": ["tutorial"]
  },
  "difficulty": [
    {"difficult": "Easy", "text": "Easy"},
    {"difficult": "Medium", "text": "Medium"},
    {"difficult": "Hard", "text": "Hard"}
  ]
}
JSON

mkdir -p "$out"
rm -f "$out"/*.txt "$out"/*.json
cp "$tmp"/*.txt "$tmp"/*.json "$out"/
# The configuration goes with the shipped set only.
if [ $# -eq 0 ]; then cp "$tmp/packs.config" assets/config/packs.json; fi
echo "content: $(ls "$out"/*.json | wc -l) files in $out" >&2
