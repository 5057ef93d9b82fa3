#!/usr/bin/env python3
"""Makes the solver benchmark puzzles: few colours, long lines.

Each puzzle is a random cover of the board by one path (a snake reshaped by random back-bite moves)
cut into a few long pieces; the pieces' ends become the dots. Its verdict is settled by
pipework-levels solve with both engines (they must agree when both answer); puzzles neither engine
settles within the time given are dropped. Writes puzzles/NAME.txt and puzzles/VERDICTS.

usage: make_puzzles.py PIPEWORK_LEVELS [SEED [FIRST_SIZE]]  (FIRST_SIZE > 0 adds to VERDICTS)
"""
import os
import random
import subprocess
import sys

SIZES = [(10, 10, 4, 6), (15, 15, 6, 9), (20, 20, 8, 12), (36, 20, 12, 18), (40, 20, 14, 20)]
PER_SIZE = 8
ATTEMPTS = 25  # per size; undecided puzzles are dropped
SYMBOLS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"


def snake(cols, rows):
    path = []
    for r in range(rows):
        row = [(r, c) for c in range(cols)]
        path += row if r % 2 == 0 else row[::-1]
    return path


def backbite(path, cols, rows, rnd):
    # Join one end to a neighbour inside the path and reverse the part between: still a cover.
    if rnd.random() < 0.5:
        path.reverse()
    r, c = path[-1]
    options = [(r + dr, c + dc) for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1))]
    options = [p for p in options if 0 <= p[0] < rows and 0 <= p[1] < cols]
    n = rnd.choice(options)
    i = path.index(n)
    if i == len(path) - 2:
        return
    path[i + 1:] = path[i + 1:][::-1]


def puzzle(cols, rows, colours, rnd):
    path = snake(cols, rows)
    for _ in range(cols * rows * 20):
        backbite(path, cols, rows, rnd)
    cuts = sorted(rnd.sample(range(3, len(path) - 3), colours - 1))
    pieces, start = [], 0
    for cut in cuts + [len(path)]:
        pieces.append(path[start:cut])
        start = cut
    if any(len(p) < 3 for p in pieces):
        return None
    grid = [["."] * cols for _ in range(rows)]
    for k, p in enumerate(pieces):
        for r, c in (p[0], p[-1]):
            grid[r][c] = SYMBOLS[k]
    return "".join("".join(row) + "\n" for row in grid)


def verdict(tool, path, engine):
    run = subprocess.run([tool, "solve", "--engine", engine, "--timeout", "3", "--text", path],
                         capture_output=True, text=True)
    lines = run.stdout.strip().splitlines()
    return lines[-1] if lines else "error"


def main():
    tool = sys.argv[1]
    rnd = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 16)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "puzzles")
    os.makedirs(out, exist_ok=True)
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    verdicts = open(os.path.join(out, "VERDICTS"), "a" if first > 0 else "w")
    for cols, rows, low, high in SIZES[first:]:
        made = 0
        for _ in range(ATTEMPTS):
            if made == PER_SIZE:
                break
            text = puzzle(cols, rows, rnd.randint(low, high), rnd)
            if text is None:
                continue
            name = "sq%dx%d_%02d" % (cols, rows, made + 1)
            path = os.path.join(out, name + ".txt")
            with open(path, "w") as f:
                f.write(text)
            search, sat = verdict(tool, path, "search"), verdict(tool, path, "sat")
            known = [v for v in (search, sat) if v in ("none", "unique", "multiple")]
            if not known or (len(known) == 2 and known[0] != known[1]):
                if len(known) == 2:
                    print("DISAGREE", name, search, sat)
                os.remove(path)
                continue
            print(name, search, sat, flush=True)
            verdicts.write("%s %s\n" % (name, known[0]))
            verdicts.flush()
            made += 1
    verdicts.close()


if __name__ == "__main__":
    main()
