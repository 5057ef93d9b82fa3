#!/usr/bin/env python3
"""Makes the solver benchmark set: hard puzzles (few colours, long lines) with known verdicts.

Every step is seeded, so a run with the same tools reproduces the files. Work files (generated
packs, candidate puzzles, verdict logs) stay in WORK (default /tmp/pipework-bench-puzzles), so an
interrupted run goes on where it stopped.

  unique, generated   pipework-levels generate (the level generator proves each level unique
                      with the SAT solver) at low colour counts: square 10x10 and 15x15 without
                      walls, hexagonal 11x11 at the shipped settings (kept as a pack: the text
                      format holds square boards only).
  multiple, tiled     tiles of generated unique levels (10x10 and 10x9, each turned or mirrored at
                      random) side by side at 20x20, 36x20 and 40x20. A tiling has the tiles'
                      solution, but lines may also cross from tile to tile (so far every tiling
                      has other solutions); its verdict is settled by `solve --engine sat` with a
                      long timeout, and tilings it leaves undecided are dropped.
  unique, repaired    the same tilings made unique by repair_puzzle: while the SAT solver finds a
                      second solution, an intended line is cut at a step that solution does not
                      use (a cut board's solutions join into solutions of the uncut one that use
                      the step, so none is added and the other is gone); then touching lines are
                      joined again while the SAT solver proves the board still unique. Boards with
                      more colours than the text format's 62 symbols are kept as one-level packs.
                      At 36x20 and 40x20 the 8 with the fewest colours of 24 are kept.
Of the kinds that give no unique puzzles a few per size are kept (KEEP): most of the set is unique.
  multiple, joined    a unique puzzle with two lines whose ends touch joined into one, kept when
                      the SAT solver finds a second solution.
  none, parity        a solvable puzzle with one dot moved to a free neighbouring cell. Colour the
                      cells like a chessboard: a line between two cells of the same colour has one
                      cell more of that colour, any other line as many of both; so in a solution
                      (all cells covered) black minus white cells equals the sum of those +1/-1
                      over the lines. The moved dot changes exactly one line's term, so no
                      solution exists. (The SAT solver is asked too, with a short timeout; it must
                      not find one.)
  none, swapped       two dots of different colours swapped, kept when the SAT solver proves
                      that no solution exists (square 10x10 and 15x15).
  hexagonal, joined   the hexagonal 11x11 levels with two touching lines joined, or the end dots
  and swapped         of two lines swapped, kept (KEEP) as the square ones are: joined when the SAT
                      solver finds a second solution, swapped when it proves that none exists
                      (pack hex11x11_mn).

usage: make_hard_puzzles.py PIPEWORK_LEVELS [--repair REPAIR_PUZZLE] [--work DIR] [--jobs N]
                            [--sat-timeout S]
       writes puzzles/*.txt, puzzles/packs/hex11x11.*, puzzles/packs/hex11x11_mn.* and
       puzzles/VERDICTS (the hand-made puzzles
       listed in HAND are kept as they are).
"""
import argparse
import json
import os
import random
import subprocess
from concurrent.futures import ThreadPoolExecutor

SYMBOLS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "puzzles")
HAND = [("hand_s10x10", "multiple"), ("hand_s15x15", "multiple"), ("hand_b20x20", "multiple"),
        ("hand_u36x20", "multiple"), ("hand_u40x20", "multiple"), ("hand_b40x20", "multiple"),
        ("hand_r40x20", "unique")]

# name: generate arguments (fixed seeds). The colour ranges are the lowest the generator reaches in
# reasonable time at each size.
GENERATED = {
    "u10": ["--kind", "square", "--size", "10x10", "--count", "12", "--seed", "1", "--colors", "4-7",
            "--shifts", "60"],
    "u15": ["--kind", "square", "--size", "15x15", "--count", "10", "--seed", "1515", "--colors", "12-22",
            "--shifts", "20"],
    "h11": ["--kind", "hex", "--size", "11x11", "--count", "10", "--seed", "1111", "--shifts", "20"],
    "t10": ["--kind", "square", "--size", "10x10", "--count", "24", "--seed", "1010", "--colors", "5-8",
            "--shifts", "20"],
    "t9": ["--kind", "square", "--size", "10x9", "--count", "16", "--seed", "910", "--colors", "5-8",
           "--shifts", "20"],
}
PACKS = {"h11": "hex11x11"}
# Puzzles kept per size of each kind of making that does not give unique puzzles.
KEEP = {"t": 3, "j": 3, "s": 2, "p": 2}  # pack names other than the key
# Tilings: (cols, rows, tile set, tiles across, tiles down, candidates, seed).
TILINGS = [(20, 20, "t10", 2, 2, 10, 20), (36, 20, "t9", 4, 2, 10, 36), (40, 20, "u10", 4, 2, 10, 40)]
# Repaired tilings: (cols, rows, tile set, tiles across, tiles down, made, kept, seed); the kept ones
# are those with the fewest colours.
REPAIRED = [(20, 20, "u10", 2, 2, 8, 8, 120), (36, 20, "t9", 4, 2, 24, 8, 136), (40, 20, "u10", 4, 2, 24, 8, 140)]


def run(cmd, timeout=None):
    return subprocess.run(cmd, capture_output=True, text=True, timeout=timeout)


def generated(tool, work, name, threads):
    folder = os.path.join(work, name)
    if not os.path.isdir(folder) or not any(f.endswith(".json") for f in os.listdir(folder)):
        print("generating", name, " ".join(GENERATED[name]), flush=True)
        r = run([tool, "generate", *GENERATED[name], "--out", folder, "--pack", PACKS.get(name, name),
                 "--threads", str(threads)])
        if r.returncode != 0:
            raise SystemExit("generate failed: " + r.stderr)
    pack = os.path.join(folder, PACKS.get(name, name))
    return pack + ".txt", pack + ".json"


def load_levels(json_path):
    """Square pack levels as (cols, rows, paths), each path a list of (row, col) from dot to dot."""
    out = []
    for level in json.load(open(json_path)):
        rows, cols = level["row"], level["col"]
        paths = {}
        for cell in level["cls"]:
            paths.setdefault(cell.get("iC0", 0), []).append((cell["id"] // cols, cell["id"] % cols))
        out.append((cols, rows, [paths[k] for k in sorted(paths)]))
    return out


def turned(tile, k):
    """Tile under symmetry k (bit 4 transposes, bits 1 and 2 mirror rows and columns)."""
    cols, rows, paths = tile
    tc, tr = (rows, cols) if k & 4 else (cols, rows)

    def f(cell):
        r, c = (cell[1], cell[0]) if k & 4 else cell
        if k & 1:
            r = tr - 1 - r
        if k & 2:
            c = tc - 1 - c
        return (r, c)

    return (tc, tr, [[f(p) for p in path] for path in paths])


def tiling(tiles, across, down, want_cols, rnd):
    grid, top = [], 0
    paths = []
    for _ in range(down):
        left, height = 0, None
        for _ in range(across):
            tile = rnd.choice(tiles)
            ks = [k for k in range(8) if turned(tile, k)[0] == want_cols // across]
            tc, tr, ps = turned(tile, rnd.choice(ks))
            height = tr
            paths += [[(r + top, c + left) for r, c in p] for p in ps]
            left += tc
        top += height
    return paths


def dots_of(paths):
    return [(p[0], p[-1]) for p in paths]


def text_of(cols, rows, dots):
    grid = [["."] * cols for _ in range(rows)]
    for k, (a, b) in enumerate(dots):
        grid[a[0]][a[1]] = grid[b[0]][b[1]] = SYMBOLS[k]
    return "".join("".join(row) + "\n" for row in grid)


def parity_holds(cols, rows, dots):
    black = sum(1 for r in range(rows) for c in range(cols) if (r + c) % 2 == 0)
    white = cols * rows - black
    total = 0
    for a, b in dots:
        pa, pb = (a[0] + a[1]) % 2, (b[0] + b[1]) % 2
        if pa == pb:
            total += 1 if pa == 0 else -1
    return black - white == total


def reorder(dots):
    """Colours renumbered in reading order of their first dot, as the text format reads them."""
    return sorted(((min(a, b), max(a, b)) for a, b in dots), key=lambda d: d[0])


def moved_dot(cols, rows, dots, rnd):
    taken = {cell for d in dots for cell in d}
    while True:
        k, end = rnd.randrange(len(dots)), rnd.randrange(2)
        r, c = dots[k][end]
        options = [(r + dr, c + dc) for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1))]
        options = [p for p in options if 0 <= p[0] < rows and 0 <= p[1] < cols and p not in taken]
        if options:
            new = list(dots)
            pair = list(new[k])
            pair[end] = rnd.choice(options)
            new[k] = tuple(pair)
            return reorder(new)


def swapped_dots(dots, rnd):
    new = [list(d) for d in dots]
    a, b = rnd.sample(range(len(dots)), 2)
    ea, eb = rnd.randrange(2), rnd.randrange(2)
    new[a][ea], new[b][eb] = new[b][eb], new[a][ea]
    return reorder([tuple(d) for d in new])


def joined(paths, rnd):
    """Two lines whose ends are neighbours joined into one (None when no two ends touch)."""
    pairs = []
    for i, p in enumerate(paths):
        for j, q in enumerate(paths):
            if i < j:
                for a in (p[0], p[-1]):
                    for b in (q[0], q[-1]):
                        if abs(a[0] - b[0]) + abs(a[1] - b[1]) == 1:
                            pairs.append((i, j, a, b))
    if not pairs:
        return None
    i, j, a, b = rnd.choice(pairs)
    p = paths[i] if paths[i][-1] == a else paths[i][::-1]
    q = paths[j] if paths[j][0] == b else paths[j][::-1]
    rest = [x for k, x in enumerate(paths) if k not in (i, j)]
    return reorder(dots_of(rest + [p + q]))


# Hexagonal neighbours (row, column steps) of a cell in an odd and an even column.
HEX_ODD = [(-1, 0), (-1, 1), (0, 1), (1, 0), (0, -1), (-1, -1)]
HEX_EVEN = [(-1, 0), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1)]


def hex_neighbours(cell, cols, rows):
    r, c = divmod(cell, cols)
    for dr, dc in (HEX_ODD if c % 2 == 1 else HEX_EVEN):
        if 0 <= r + dr < rows and 0 <= c + dc < cols:
            yield (r + dr) * cols + c + dc


def pack_lines(level):
    """Each colour's cells (ids) in the order the level lists them: its line from the start dot."""
    lines = {}
    for c in level["cls"]:
        lines.setdefault(c.get("iC0", 0), []).append(c["id"])
    return [lines[k] for k in sorted(lines)]


def hex_level(base, level_id, lines):
    """A hexagonal pack level with these lines (colours in order), dots at their ends."""
    cls = []
    for k, path in enumerate(lines):
        for i, cell in enumerate(path):
            c = {"id": cell, "cT": 1}
            if i == 0 or i == len(path) - 1:
                c["aD"] = 1 if i == 0 else 2
            if k:
                c["iC0"] = k
            cls.append(c)
    return {"id": level_id, "row": base["row"], "col": base["col"], "idP": 0, "iLC": list(range(len(lines))),
            "cls": cls}


def hex_joined(level, level_id, rnd):
    lines = pack_lines(level)
    cols, rows = level["col"], level["row"]
    pairs = [(i, j, a, b) for i, p in enumerate(lines) for j, q in enumerate(lines) if i < j
             for a in (p[0], p[-1]) for b in (q[0], q[-1]) if b in set(hex_neighbours(a, cols, rows))]
    i, j, a, b = rnd.choice(pairs)
    p = lines[i] if lines[i][-1] == a else lines[i][::-1]
    q = lines[j] if lines[j][0] == b else lines[j][::-1]
    new = [x for k, x in enumerate(lines) if k not in (i, j)] + [p + q]
    new = sorted((x if x[0] < x[-1] else x[::-1] for x in new), key=lambda x: x[0])
    return hex_level(level, level_id, new)


def hex_swapped(level, level_id, rnd):
    """The end dots of two lines exchanged; every other cell keeps its line's colour."""
    lines = pack_lines(level)
    a, b = rnd.sample(range(len(lines)), 2)
    swapped = hex_level(level, level_id, lines)
    ends = {lines[a][-1]: b, lines[b][-1]: a}
    for c in swapped["cls"]:
        if c["id"] in ends:
            c.pop("iC0", None)
            if ends[c["id"]]:
                c["iC0"] = ends[c["id"]]
    return swapped


def write_pack(base, levels):
    with open(base + ".json", "w") as f:
        json.dump(levels, f, separators=(",", ":"))
    with open(base + ".txt", "w") as f:
        f.write("".join("%s|0|1," % level["id"] for level in levels))


def hex_variants(tool, hex_json, work, timeout, jobs):
    """The kept joined and swapped hexagonal levels with their verdicts."""
    levels = json.load(open(hex_json))
    rnd = random.Random(1111)
    made = [hex_joined(levels[n % len(levels)], "hex11x11-j-%03d" % (n + 1), rnd) for n in range(6)]
    made += [hex_swapped(levels[(n + 3) % len(levels)], "hex11x11-s-%03d" % (n + 1), rnd) for n in range(6)]
    base = os.path.join(work, "hex11x11_mn")
    write_pack(base, made)

    def verdict(level):
        try:
            r = run([tool, "solve", "--engine", "sat", "--timeout", str(timeout), base + ".txt", base + ".json",
                     level["id"]], timeout + 60)
        except subprocess.TimeoutExpired:
            return "unknown"
        lines = r.stdout.strip().splitlines()
        return lines[-1] if lines else "error"

    with ThreadPoolExecutor(jobs) as pool:
        verdicts = list(pool.map(verdict, made))
    kept, counts = [], {}
    for level, v in zip(made, verdicts):
        how = level["id"].split("-")[1]
        if v != {"j": "multiple", "s": "none"}[how] or counts.get(how, 0) >= KEEP[how]:
            continue
        counts[how] = counts.get(how, 0) + 1
        kept.append((level, v))
    return kept


def sat_verdict(tool, path, timeout):
    try:
        r = run([tool, "solve", "--engine", "sat", "--timeout", str(timeout), "--text", path], timeout + 60)
    except subprocess.TimeoutExpired:
        return "unknown"
    lines = r.stdout.strip().splitlines()
    return lines[-1] if lines else "error"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("tool")
    ap.add_argument("--repair", default=None)
    ap.add_argument("--work", default="/tmp/pipework-bench-puzzles")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--sat-timeout", type=float, default=900)
    a = ap.parse_args()
    os.makedirs(a.work, exist_ok=True)
    os.makedirs(os.path.join(OUT, "packs"), exist_ok=True)
    rnd = random.Random(16)
    repair = a.repair or os.path.join(os.path.dirname(a.tool), "repair_puzzle")

    # Candidates: (name, cols, rows, dots, how): how is "unique" (proven by the generator),
    # "parity" (proven none), or "sat" (settled by the SAT solver).
    candidates = []
    for key, size in (("u10", 10), ("u15", 15)):
        _, js = generated(a.tool, a.work, key, a.jobs)
        levels = load_levels(js)
        for n, (cols, rows, paths) in enumerate(levels):
            candidates.append(("sq%dx%d_u%02d" % (cols, rows, n + 1), cols, rows, reorder(dots_of(paths)), "unique"))
        for n in range(3):
            cols, rows, paths = levels[n]
            candidates.append(("sq%dx%d_p%02d" % (cols, rows, n + 1), cols, rows,
                               moved_dot(cols, rows, dots_of(paths), rnd), "parity"))
        for n in range(6):
            cols, rows, paths = levels[(n + 3) % len(levels)]
            j = joined(paths, rnd)
            if j:
                candidates.append(("sq%dx%d_j%02d" % (cols, rows, n + 1), cols, rows, j, "sat"))
        made = 0
        for n in range(40):
            if made == 6:
                break
            cols, rows, paths = levels[n % len(levels)]
            s = swapped_dots(dots_of(paths), rnd)
            if parity_holds(cols, rows, s):
                made += 1
                candidates.append(("sq%dx%d_s%02d" % (cols, rows, made), cols, rows, s, "sat"))
    for cols, rows, key, across, down, count, seed in TILINGS:
        _, js = generated(a.tool, a.work, key, a.jobs)
        tiles = load_levels(js)
        trnd = random.Random(seed)
        for n in range(count):
            paths = tiling(tiles, across, down, cols, trnd)
            if len(paths) > len(SYMBOLS):
                continue
            candidates.append(("sq%dx%d_t%02d" % (cols, rows, n + 1), cols, rows, reorder(dots_of(paths)), "sat"))
        for n in range(3):
            paths = tiling(tiles, across, down, cols, trnd)
            if len(paths) <= len(SYMBOLS):
                candidates.append(("sq%dx%d_p%02d" % (cols, rows, n + 1), cols, rows,
                                   moved_dot(cols, rows, dots_of(paths), trnd), "parity"))

    cand_dir = os.path.join(a.work, "candidates")
    os.makedirs(cand_dir, exist_ok=True)
    log_path = os.path.join(a.work, "verdicts.log")
    settled = {}
    if os.path.exists(log_path):
        for line in open(log_path):
            name, verdict = line.split()
            settled[name] = verdict

    def settle(c):
        name, cols, rows, dots, how = c
        path = os.path.join(cand_dir, name + ".txt")
        text = text_of(cols, rows, dots)
        if name in settled and open(path).read() == text:
            return name, settled[name]
        with open(path, "w") as f:
            f.write(text)
        if how == "unique":
            verdict = "unique"
        elif how == "parity":
            assert not parity_holds(cols, rows, dots), name
            check = sat_verdict(a.tool, path, 10)
            if check in ("unique", "multiple"):
                raise SystemExit("the SAT solver solved %s, which has no solution" % name)
            verdict = "none"
        else:
            verdict = sat_verdict(a.tool, path, a.sat_timeout)
        print(name, how, verdict, flush=True)
        with open(log_path, "a") as log:
            log.write("%s %s\n" % (name, verdict))
        return name, verdict

    with ThreadPoolExecutor(a.jobs) as pool:
        verdicts = dict(pool.map(settle, candidates))

    # Repaired tilings.
    rep_dir = os.path.join(a.work, "repaired")
    os.makedirs(rep_dir, exist_ok=True)
    jobs = []
    for cols, rows, key, across, down, count, keep, seed in REPAIRED:
        _, js = generated(a.tool, a.work, key, a.jobs)
        tiles = load_levels(js)
        trnd = random.Random(seed)
        for n in range(count):
            name = "sq%dx%d_r%02d" % (cols, rows, n + 1)
            paths = tiling(tiles, across, down, cols, trnd)
            with open(os.path.join(rep_dir, name + ".in"), "w") as f:
                f.write("%d %d\n" % (cols, rows))
                for p in paths:
                    f.write(" ".join("%d,%d" % cell for cell in p) + "\n")
            jobs.append((name, seed * 100 + n, keep))

    def colours(base):
        if os.path.exists(base + ".json"):
            return len(json.load(open(base + ".json"))[0]["iLC"])
        return sum(ch.isalnum() for ch in open(base + ".txt").read()) // 2

    def repaired(job):
        name, seed, _ = job
        base = os.path.join(rep_dir, name)
        if not os.path.exists(base + ".done"):
            r = run([repair, base + ".in", base, str(seed), "120", "600"])
            print(name, "repair:", (r.stdout + r.stderr).strip(), flush=True)
            with open(base + ".done", "w") as f:
                f.write(str(r.returncode))
        return name, open(base + ".done").read() == "0"

    with ThreadPoolExecutor(a.jobs) as pool:
        ok = dict(pool.map(repaired, jobs))
    made = []
    for _, _, _, _, _, _, keep, seed in REPAIRED:
        group = [name for name, s, _ in jobs if s // 100 == seed and ok[name]]
        group.sort(key=lambda name: (colours(os.path.join(rep_dir, name)), name))
        made += sorted(group[:keep])

    # Hexagonal levels stay a pack.
    idx, js = generated(a.tool, a.work, "h11", a.jobs)
    for src, ext in ((idx, ".txt"), (js, ".json")):
        text = open(src).read()
        with open(os.path.join(OUT, "packs", "hex11x11" + ext), "w") as f:
            f.write(text)
    hex_ids = [entry.split("|")[0] for entry in open(idx).read().strip().strip(",").split(",")]
    hex_kept = hex_variants(a.tool, js, a.work, a.sat_timeout, a.jobs)
    write_pack(os.path.join(OUT, "packs", "hex11x11_mn"), [level for level, _ in hex_kept])

    for folder in (OUT, os.path.join(OUT, "packs")):
        for f in os.listdir(folder):
            if f.startswith("sq") and (f.endswith(".txt") or f.endswith(".json")):
                os.remove(os.path.join(folder, f))
    kept = {}
    with open(os.path.join(OUT, "VERDICTS"), "w") as out:
        out.write("# NAME VERDICT (see README.md); made by make_hard_puzzles.py\n")
        for name, cols, rows, dots, how in candidates:
            verdict = verdicts[name]
            if verdict not in ("unique", "multiple", "none"):
                continue
            if how == "sat" and name[-3] == "s" and verdict != "none":
                continue  # swapped dots are kept only as puzzles without solution
            if how == "sat" and name[-3] == "j" and verdict != "multiple":
                continue  # joined lines are kept only as puzzles with several solutions
            group = name[:name.index("_") + 2]  # size and kind of making
            if verdict != "unique" and kept.get(group, 0) >= KEEP.get(group[-1], 0):
                continue  # most of the set is unique
            kept[group] = kept.get(group, 0) + 1
            with open(os.path.join(OUT, name + ".txt"), "w") as f:
                f.write(text_of(cols, rows, dots))
            out.write("%s %s\n" % (name, verdict))
        for name in made:
            base = os.path.join(rep_dir, name)
            if os.path.exists(base + ".json"):
                for ext in (".txt", ".json"):
                    with open(os.path.join(OUT, "packs", name + ext), "w") as f:
                        f.write(open(base + ext).read())
                out.write("%s@%s unique\n" % (name, name))
            else:
                with open(os.path.join(OUT, name + ".txt"), "w") as f:
                    f.write(open(base + ".txt").read())
                out.write("%s unique\n" % name)
        for name, verdict in HAND:
            out.write("%s %s\n" % (name, verdict))
        for level in hex_ids:
            out.write("hex11x11@%s unique\n" % level)
        for level, verdict in hex_kept:
            out.write("hex11x11_mn@%s %s\n" % (level["id"], verdict))


if __name__ == "__main__":
    main()
