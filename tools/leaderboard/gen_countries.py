#!/usr/bin/env python3
"""Writes assets/config/countries.json (country code -> display name, ordered by name) and copies the
flag pictures to assets/flags/<CODE>.png.

Sources: Debian's iso-codes (/usr/share/iso-codes/json/iso_3166-1.json) and famfamfam-flag-png
(/usr/share/flags/countries/16x11/<code>.png); install them with tools/bootstrap.sh countries. The game
never reads these system folders: rerun this script when they change and commit the results.
Countries without a flag picture are listed all the same (the game shows its default flag).
"""
import json
import pathlib
import shutil
import sys

ISO = pathlib.Path("/usr/share/iso-codes/json/iso_3166-1.json")
FLAGS = pathlib.Path("/usr/share/flags/countries/16x11")
ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
LIST = ROOT / "assets" / "config" / "countries.json"
FLAG_DIR = ROOT / "assets" / "flags"


def main() -> int:
    for source in (ISO, FLAGS):
        if not source.exists():
            print(f"gen_countries: {source} not found (tools/bootstrap.sh countries)", file=sys.stderr)
            return 1
    entries = json.loads(ISO.read_text(encoding="utf-8"))["3166-1"]
    countries = {}
    for e in entries:
        code = e["alpha_2"]
        if len(code) != 2 or not code.isascii() or not code.isupper():
            print(f"gen_countries: unexpected code {code!r}", file=sys.stderr)
            return 1
        countries[code] = e.get("common_name") or e["name"]
    ordered = dict(sorted(countries.items(), key=lambda item: item[1].casefold()))
    LIST.write_text(json.dumps(ordered, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    if FLAG_DIR.exists():
        shutil.rmtree(FLAG_DIR)
    FLAG_DIR.mkdir(parents=True)
    copied = 0
    for code in ordered:
        picture = FLAGS / f"{code.lower()}.png"
        if picture.exists():
            shutil.copyfile(picture, FLAG_DIR / f"{code}.png")
            copied += 1
    print(f"gen_countries: {len(ordered)} countries to {LIST.relative_to(ROOT)}, {copied} flags to "
          f"{FLAG_DIR.relative_to(ROOT)}/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
