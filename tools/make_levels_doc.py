#!/usr/bin/env python3
"""Writes docs/levels.md: every level's goal, time limit and reward as scenes/Sehir.json sets them,
the autopilot's time and margin from the level check's log, and a picture of the level's start.

    tools/make_levels_doc.py [BUILD]            # BUILD defaults to build/
    tools/make_levels_doc.py BUILD --no-pictures
    tools/make_levels_doc.py --check            # docs/levels.md still matches the scene (no runs)

It runs the level check's scripts (tests/scripts/levels/*.cds) headless, as CTest does, and reads
the autopilot's log lines; the pictures (docs/levels/*.png) are taken in the window under Xvfb.
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
CHECKS = os.path.join(ROOT, "tests", "scripts", "levels")
PICTURES = os.path.join(ROOT, "docs", "levels")
PICTURE_SIZE = "320x180"
ENGLISH = "MetinIngilizce"
LOG_LINE = re.compile(r"^log: autopilot: (Gorevler/Gorev|ParkGorevleri/Park)(\d+)/CozumYolu: level over after ([0-9.]+) s")


def run_checks(game):
    """{("city"|"parking", n): seconds} from the level check's runs."""
    times = {}
    scripts = sorted(os.path.join(CHECKS, f) for f in os.listdir(CHECKS) if f.endswith(".cds"))
    env = dict(os.environ, LP_NUM_THREADS="2")

    def run(script):
        return subprocess.run([game, "--headless", "--script", script], capture_output=True, text=True, env=env,
                              timeout=1200).stdout

    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        for out in pool.map(run, scripts):
            if not re.search(r"^\d+ passed, 0 failed$", out, re.M):
                sys.exit("the level check fails; mend it before writing the document:\n" + out[-2000:])
            for line in out.splitlines():
                m = LOG_LINE.match(line)
                if m:
                    times[("city" if m.group(1).startswith("Gorev") else "parking", int(m.group(2)))] = float(m.group(3))
    return times


def components(node):
    for c in node.get("components", []):
        yield node, c
    for child in node.get("children", []):
        yield from components(child)


def goal_text(root):
    for node, c in components(root):
        if node.get("name") == "Hedef" and c["class"] == "DilSistemim":
            return c["fields"][ENGLISH]
    return ""


def levels(scene):
    """[(kind, n, goal, limit or None, reward)] in list order, read from the scene."""
    objects = {o["name"]: o for o in scene["objects"]}
    rewards = {}
    for top in scene["objects"]:
        for node, c in components(top):
            fields = c.get("fields", {})
            target = fields.get("DevredekiGorevObjesi")
            if "ParaOdulu" in fields and target and target != "..":
                rewards[target] = fields["ParaOdulu"]
    out = []
    for kind, group, prefix in (("city", "Gorevler", "Gorev"), ("parking", "ParkGorevleri", "Park")):
        for root in objects[group]["children"]:
            n = int(root["name"][len(prefix):])
            limit = None
            for node, c in components(root):
                if c["class"] == "GorevScripti":
                    limit = c["fields"]["timer"]
                if c.get("fields", {}).get("DevredekiGorevObjesi") == "..":
                    rewards[f"{group}/{root['name']}"] = c["fields"]["ParaOdulu"]
            out.append((kind, n, goal_text(root), limit, rewards[f"{group}/{root['name']}"]))
    return out


def picture_script(kind, n):
    keys = (f"set int GorevSistemi 1\nset int gorev {n}\n" if kind == "city"
            else f"set int GorevSistemi 0\nset int ParkSistemi 1\nset int parkgorev {n}\n")
    # The car at its start, the countdown over: what the player sees before the first touch.
    return f"start\n{keys}scene Sehir\nseconds 6.2\n"


def take_pictures(game, wanted):
    os.makedirs(PICTURES, exist_ok=True)
    env = dict(os.environ, LP_NUM_THREADS="2")
    with tempfile.TemporaryDirectory() as tmp:
        def take(level):
            kind, n = level
            script = os.path.join(tmp, f"{kind}{n}.cds")
            with open(script, "w", encoding="utf-8") as f:
                f.write(picture_script(kind, n))
            out = os.path.join(PICTURES, f"{kind}_{n:02d}.png")
            subprocess.run(["xvfb-run", "-a", game, "--script", script, "--screenshot", out, "--size", PICTURE_SIZE],
                           capture_output=True, env=env, timeout=300, check=True)

        with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
            list(pool.map(take, wanted))


def write(rows, times):
    lines = ["# The levels", "",
             "Every level as the scene sets it (`scenes/Sehir.json`, written by `tools/scenes/make_sehir.py`), with",
             "the time the autopilot takes to win it with car 1 in the level check (`ctest -R script/levels`), and",
             "what the player sees at its start. Written by `tools/make_levels_doc.py`; run it again after changing",
             "a level. Parking levels have no clock: they are lost only by touching an obstacle.", ""]
    for kind, title in (("city", "City missions"), ("parking", "Parking missions")):
        lines += [f"## {title}", "", "| level | goal | time limit | reward | autopilot | margin | start |",
                  "|---|---|---|---|---|---|---|"]
        for k, n, goal, limit, reward in rows:
            if k != kind:
                continue
            won = times[(kind, n)]
            limit_text = f"{limit:g} s" if limit is not None else "none"
            margin = f"{limit - won:.1f} s ({(limit - won) / limit:.0%})" if limit is not None else "–"
            picture = f"![start of {kind} level {n}](levels/{kind}_{n:02d}.png)"
            lines.append(f"| {n} | {goal} | {limit_text} | {reward} | {won:.1f} s | {margin} | {picture} |")
        lines.append("")
    with open(os.path.join(ROOT, "docs", "levels.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def row_cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def check(rows):
    """The problems that make docs/levels.md stale against the scene: a level added, dropped or
    changed in goal, time limit or reward, a margin that does not follow from its times, a missing
    picture. The autopilot's times come from physics runs and are taken as the document states them."""
    with open(os.path.join(ROOT, "docs", "levels.md"), encoding="utf-8") as f:
        text = f.read()
    documented = {}
    kind = None
    for line in text.splitlines():
        if line.startswith("## "):
            kind = "city" if "City" in line else "parking"
        cells = row_cells(line) if line.startswith("|") else []
        if kind and len(cells) == 7 and cells[0].isdigit():
            documented[(kind, int(cells[0]))] = cells
    problems = []
    for kind, n, goal, limit, reward in rows:
        cells = documented.pop((kind, n), None)
        if cells is None:
            problems.append(f"{kind} level {n} has no row")
            continue
        limit_text = f"{limit:g} s" if limit is not None else "none"
        for name, want, got in (("goal", goal, cells[1]), ("time limit", limit_text, cells[2]),
                                ("reward", str(reward), cells[3])):
            if want != got:
                problems.append(f"{kind} level {n}: {name} is \"{want}\" in the scene, \"{got}\" in the document")
        if limit is not None:
            # The document rounds the time it reckons the margin from: allow that rounding.
            won = float(cells[4].removesuffix(" s"))
            margin = re.match(r"([0-9.-]+) s \((-?\d+)%\)$", cells[5])
            if (not margin or abs(float(margin.group(1)) - (limit - won)) > 0.11
                    or abs(int(margin.group(2)) - 100 * (limit - won) / limit) > 1.0):
                problems.append(f"{kind} level {n}: margin \"{cells[5]}\" does not follow from {limit_text} and {cells[4]}")
        if not os.path.exists(os.path.join(PICTURES, f"{kind}_{n:02d}.png")):
            problems.append(f"{kind} level {n}: no picture {kind}_{n:02d}.png")
    problems += [f"{kind} level {n} is in the document but not in the scene" for kind, n in sorted(documented)]
    return problems


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    build = args[0] if args else os.path.join(ROOT, "build")
    game = os.path.join(build, "citydrive")
    with open(os.path.join(ROOT, "scenes", "Sehir.json"), encoding="utf-8") as f:
        rows = levels(json.load(f))
    if "--check" in sys.argv:
        problems = check(rows)
        for problem in problems:
            print(problem)
        sys.exit(f"docs/levels.md is stale: run tools/make_levels_doc.py ({len(problems)} problems)" if problems else 0)
    times = run_checks(game)
    missing = [(k, n) for k, n, *_ in rows if (k, n) not in times]
    if missing:
        sys.exit(f"the level check's log names no time for {missing}")
    if "--no-pictures" not in sys.argv:
        take_pictures(game, [(k, n) for k, n, *_ in rows])
    write(rows, times)


if __name__ == "__main__":
    main()
