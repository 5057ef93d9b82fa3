#!/usr/bin/env bash
# Runs tools/check_layers.sh on made-up trees: one case a row of the table below (name, the files to
# write as "path=include;include", the exit code wanted, a line the output must hold). Every case
# starts from the same small table.
set -uo pipefail
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

base_table='order core rules engine views platform
core      core         -
rules     level_data   core
rules     line_engine  core level_data
rules     level_gen    core level_data
engine    engine       core
views     screens      below
platform  platform     core engine
except    line_engine/old_button  engine
only      SDL          platform'

# name | files | wanted exit code | wanted line (grep -F)
cases=(
  'clean tree passes|core/log.h=;level_data/level.h=core/log.h;line_engine/line.cpp=line_engine/line.h,level_data/level.h;line_engine/line.h=;screens/menu.h=engine/node.h,level_data/level.h;engine/node.h=core/log.h|0|follow'
  'a rule that includes the engine|engine/node.h=;line_engine/line.h=core/log.h,engine/node.h;core/log.h=|1|src/line_engine/line.h:3: line_engine (rules) may not include engine (engine) (a higher layer): "engine/node.h"'
  'a sibling rule not on the row|level_gen/gen.cpp=line_engine/line.h;line_engine/line.h=|1|src/level_gen/gen.cpp:2: level_gen (rules) may not include line_engine (rules) (not on its row)'
  'the platform included by a view|screens/menu.h=platform/window.h;platform/window.h=|1|screens (views) may not include platform (platform) (a higher layer)'
  'a folder without a row|core/log.h=;config/scene.h=core/log.h|1|src/config/ has no row'
  'an include of a folder without a row|core/log.h=;screens/menu.h=config/scene.h;config/scene.h=|1|src/config/ has no row'
  'SDL outside the platform|engine/node.cpp=<SDL.h>|1|src/engine/node.cpp:2: only src/platform/ may include <SDL.h>'
  'SDL in the platform|platform/sdl/window.cpp=<SDL2/SDL.h>,engine/node.h;engine/node.h=|0|follow'
  'a listed exception may include more|line_engine/old_button.h=engine/node.h;engine/node.h=|0|follow'
  'an exception covers only its own file|line_engine/old_button.h=;line_engine/new_button.h=engine/node.h;engine/node.h=|1|src/line_engine/new_button.h:2:'
  'an exception whose file is gone is reported|core/log.h=|0|the exception for line_engine/old_button matches no file any more'
)

# name | rows replacing the level_gen row ("+" between rows) | what breaks | wanted line
table_cases=(
  'a row that names a higher layer|rules     level_gen    core engine|upward|level_gen (rules) may not name engine (engine): that is a higher layer'
  'two folders of a layer that name each other|rules     level_gen    core line_engine+rules     line_engine  core level_gen|mutual|level_gen and line_engine may include each other'
  'a layer not on the order line|games     arcade       core|unknown-layer|layer "games" of arcade is not on the order line'
)

failed=0
passed=0
run_case() {  # name, tree folder, table file, wanted code, wanted line
    local name="$1" dir="$2" table="$3" want_code="$4" want_line="$5" out code
    out=$(bash "$check" "$dir/src" "$table" 2>&1)
    code=$?
    if [ "$code" != "$want_code" ] || ! grep -qF -- "$want_line" <<<"$out"; then
        echo "FAIL: $name: exit $code (wanted $want_code), wanted a line with: $want_line"
        sed 's/^/    /' <<<"$out"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
}

i=0
for c in "${cases[@]}"; do
    i=$((i + 1))
    IFS='|' read -r name files want_code want_line <<<"$c"
    dir="$work/case$i"
    mkdir -p "$dir/src"
    printf '%s\n' "$base_table" >"$dir/layers.txt"
    IFS=';' read -ra entries <<<"$files"
    for entry in "${entries[@]}"; do
        path="${entry%%=*}"
        mkdir -p "$dir/src/$(dirname "$path")"
        { echo '#pragma once'
          IFS=',' read -ra incs <<<"${entry#*=}"
          for inc in "${incs[@]}"; do
              case "$inc" in
                  '<'*) echo "#include $inc" ;;
                  *) echo "#include \"$inc\"" ;;
              esac
          done
        } >"$dir/src/$path"
    done
    run_case "$name" "$dir" "$dir/layers.txt" "$want_code" "$want_line"
done

for c in "${table_cases[@]}"; do
    i=$((i + 1))
    IFS='|' read -r name rows _ want_line <<<"$c"
    dir="$work/case$i"
    mkdir -p "$dir/src/core"
    echo '#pragma once' >"$dir/src/core/log.h"
    { printf '%s\n' "$base_table" | grep -v '^rules     level_gen' | grep -v '^rules     line_engine'; tr '+' '\n' <<<"$rows"; } >"$dir/layers.txt"
    run_case "$name" "$dir" "$dir/layers.txt" 2 "$want_line"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
