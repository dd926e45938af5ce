#!/usr/bin/env python3
"""ztplan render: the SVG parses as XML, shows the plans' code page 1252 text right, marks
overlaps, past entries and suspect ranges, and rsvg-convert (Debian librsvg2-bin) draws it.
Usage: render_svg.py PATH-TO-ZTPLAN
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ZTPLAN = os.path.abspath(sys.argv[1])
SVG = "{http://www.w3.org/2000/svg}"
failures = []

WEEK = (b"rem  week\r\n0 , 00:00 - 00:00 , Closed;\r\n"
        b"1 , 08:00 - 12:00 , Caf\xe9 \x80 <&> \"q\";\r\n"
        b"1 , 11:00 - 13:00 , Lunch;\r\n"
        b"2 , 22:00 - 06:00 , Night;\r\n")
YEAR = (b"rem  year\r\n00.00.  00 , 00:00 - 00.00.  00 , 00:00 , Normal;\r\n"
        b"01.12.2026 , 00:00 - 05.12.2026 , 23:59 , Gone;\r\n"
        b"28.12.2026 , 00:00 - 03.01.2027 , 23:59 , F\xeates;\r\n")


def check(condition, what):
    if not condition:
        failures.append(what)


def ztplan(*args):
    return subprocess.run([ZTPLAN, *args], capture_output=True)


def texts(root):
    return ["".join(t.itertext()) for t in root.iter(SVG + "text")]


with tempfile.TemporaryDirectory() as folder:
    week = os.path.join(folder, "desk.ztw")
    year = os.path.join(folder, "desk.zth")
    with open(week, "wb") as f:
        f.write(WEEK)
    with open(year, "wb") as f:
        f.write(YEAR)
    svg = os.path.join(folder, "desk.svg")
    run = ztplan("render", week, year, "--svg", svg, "--today", "13.12.2026", "--lang", "dt")
    check(run.returncode == 0, "render failed: %r" % run.stderr)
    root = ET.parse(svg).getroot()
    check(root.tag == SVG + "svg", "root is not svg")
    shown = texts(root)
    check("Café € <&> \"q\"" in shown, "the 1252 action is not shown right: %r" % shown)
    check("Fêtes" in shown, "the schedule action is not shown right")
    check("Montag" in shown and "Dezember 2026" in shown, "German day or month names missing")
    check(any(t.startswith("Standardaktion: Closed") for t in shown), "legend lacks the default")
    check(any("Night" in t and "22:00 - 06:00" in t for t in shown), "suspect entry not listed")
    fills = {}
    for rect in root.iter(SVG + "rect"):
        title = rect.find(SVG + "title")
        if title is not None:
            fills[title.text] = rect.get("fill")
    overlap = [f for t, f in fills.items() if "Lunch" in t]
    past = [f for t, f in fills.items() if "Gone" in t]
    check(overlap == ["#f6b26b"], "overlapping entry not marked: %r" % overlap)
    check(past == ["#dcdcdc"], "past entry not greyed: %r" % past)
    # Across the year's end: one bar in December, one in January.
    check(len([t for t in fills if "Fêtes" in t]) == 1 and
          len([r for r in root.iter(SVG + "rect")
               if r.find(SVG + "title") is not None and "Fêtes" in r.find(SVG + "title").text]) == 2,
          "the entry across the year's end is not drawn in both months")

    png = os.path.join(folder, "desk.png")
    rsvg = shutil.which("rsvg-convert")
    check(rsvg is not None, "rsvg-convert is missing: run tools/setup-machine.sh")
    if rsvg:
        subprocess.run([rsvg, "-o", png, svg], check=False)
        with open(png, "rb") as f:
            check(f.read(8) == b"\x89PNG\r\n\x1a\n", "rsvg-convert made no PNG")

    # Refusals write nothing.
    for args in (["render", week], ["render", week, os.path.join(folder, "none.ztw"), "--svg",
                                    os.path.join(folder, "no.svg")],
                 ["render", week, "--svg", os.path.join(folder, "no.svg"), "--year", "27"]):
        run = ztplan(*args)
        check(run.returncode == 2, "%r did not fail with 2" % args)
        check(not os.path.exists(os.path.join(folder, "no.svg")), "%r wrote a file" % args)

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
