#!/usr/bin/env python3
"""Interop of ztplan's calendars with Python's icalendar package (Debian python3-icalendar).

Calendars that icalendar writes (whole days, timed events, yearly events, a time zone, UTC)
import as expected; what ztplan exports icalendar parses to the same events; a round trip
through export and import gives the same plan bytes.
Usage: ics_interop.py PATH-TO-ZTPLAN
"""
import os
import subprocess
import sys
import tempfile
from datetime import date, datetime, timezone

try:
    import icalendar
except ImportError:
    sys.exit("python3-icalendar is missing: run tools/setup-machine.sh")

ZTPLAN = os.path.abspath(sys.argv[1])
HEADER = b"rem  year plan\r\n00.00.  00 , 00:00 - 00.00.  00 , 00:00 , Normal;\r\n"
# Central European time without a zone database: UTC+1, summer time from March to October.
CET = "CET-1CEST,M3.5.0,M10.5.0/3"
failures = []


def ztplan(*args):
    env = dict(os.environ, TZ=CET)
    return subprocess.run([ZTPLAN, *args], capture_output=True, env=env)


def check(name, got, expected):
    if got == expected:
        print("ok:", name)
    else:
        failures.append(name)
        print("FAILED:", name, "\n  got:      %r\n  expected: %r" % (got, expected))


def event(summary, start, end=None, rrule=None, tzid=None):
    e = icalendar.Event()
    e.add("uid", summary + "@interop")
    e.add("summary", summary)
    params = {"TZID": tzid} if tzid else {}
    e.add("dtstart", start, parameters=params)
    if end is not None:
        e.add("dtend", end, parameters=params)
    if rrule:
        e.add("rrule", rrule)
    return e


def zurich_zone():
    zone = icalendar.Timezone()
    zone.add("tzid", "Europe/Zurich")
    for kind, start, offset_from, offset_to, month in (
            (icalendar.TimezoneStandard, datetime(1970, 10, 25, 3), "+0200", "+0100", 10),
            (icalendar.TimezoneDaylight, datetime(1970, 3, 29, 2), "+0100", "+0200", 3)):
        part = kind()
        part.add("dtstart", start)
        part["TZOFFSETFROM"] = offset_from
        part["TZOFFSETTO"] = offset_to
        part.add("rrule", {"freq": "yearly", "bymonth": month, "byday": "-1su"})
        zone.add_component(part)
    return zone


def calendar(*components):
    cal = icalendar.Calendar()
    cal.add("prodid", "-//interop test//EN")
    cal.add("version", "2.0")
    for c in components:
        cal.add_component(c)
    return cal.to_ical()


with tempfile.TemporaryDirectory() as folder:
    os.chdir(folder)
    written = calendar(
        zurich_zone(),
        event("Christmas", date(2027, 12, 24), date(2027, 12, 27)),
        event("Labour Day", date(2027, 5, 1), date(2027, 5, 2)),
        event("Staff meeting, long", datetime(2027, 12, 17, 14, 30), datetime(2027, 12, 17, 16, 0)),
        event("New Year", date(2020, 1, 1), date(2020, 1, 2), rrule={"freq": "yearly", "count": 9}),
        event("National Day", date(2000, 8, 1), date(2000, 8, 2),
              rrule={"freq": "yearly", "until": date(2027, 12, 31)}),
        event("Eve", datetime(2027, 12, 31, 18, 0), datetime(2028, 1, 1, 0, 0),
              tzid="Europe/Zurich"),
        event("Call at noon UTC", datetime(2027, 12, 20, 11, 0, tzinfo=timezone.utc),
              datetime(2027, 12, 20, 12, 30, tzinfo=timezone.utc)),
    )
    with open("written.ics", "wb") as f:
        f.write(written)
    with open("H.ZTH", "wb") as f:
        f.write(HEADER)
    run = ztplan("import-ics", "written.ics", "H.ZTH", "--from-year", "2027", "--years", "2")
    check("import exit status", (run.returncode, run.stderr), (0, b""))
    expected_plan = HEADER + (
        b"01.01.2027 , 00:00 - 01.01.2027 , 23:59 , New Year;\r\n"
        b"01.05.2027 , 00:00 - 01.05.2027 , 23:59 , Labour Day;\r\n"
        b"01.08.2027 , 00:00 - 01.08.2027 , 23:59 , National Day;\r\n"
        b"17.12.2027 , 14:30 - 17.12.2027 , 16:00 , Staff meeting, long;\r\n"
        b"20.12.2027 , 12:00 - 20.12.2027 , 13:30 , Call at noon UTC;\r\n"
        b"24.12.2027 , 00:00 - 26.12.2027 , 23:59 , Christmas;\r\n"
        b"31.12.2027 , 18:00 - 31.12.2027 , 23:59 , Eve;\r\n"
        b"01.01.2028 , 00:00 - 01.01.2028 , 23:59 , New Year;\r\n")
    with open("H.ZTH", "rb") as f:
        check("calendar written by icalendar imports as expected", f.read(), expected_plan)

    run = ztplan("export-ics", "H.ZTH")
    check("export exit status", (run.returncode, run.stderr), (0, b""))
    exported = run.stdout
    parsed = icalendar.Calendar.from_ical(exported)
    events = [(str(e["summary"]), e.decoded("dtstart"), e.decoded("dtend"))
              for e in parsed.walk("VEVENT")]
    check("icalendar parses the export to the same events", events, [
        ("New Year", date(2027, 1, 1), date(2027, 1, 2)),
        ("Labour Day", date(2027, 5, 1), date(2027, 5, 2)),
        ("National Day", date(2027, 8, 1), date(2027, 8, 2)),
        ("Staff meeting, long", datetime(2027, 12, 17, 14, 30), datetime(2027, 12, 17, 16, 0)),
        ("Call at noon UTC", datetime(2027, 12, 20, 12, 0), datetime(2027, 12, 20, 13, 30)),
        ("Christmas", date(2027, 12, 24), date(2027, 12, 27)),
        ("Eve", datetime(2027, 12, 31, 18, 0), datetime(2028, 1, 1, 0, 0)),
        ("New Year", date(2028, 1, 1), date(2028, 1, 2)),
    ])
    check("every exported event has a UID and a DTSTAMP",
          all("UID" in e and "DTSTAMP" in e for e in parsed.walk("VEVENT")), True)

    with open("exported.ics", "wb") as f:
        f.write(exported)
    with open("R.ZTH", "wb") as f:
        f.write(HEADER)
    run = ztplan("import-ics", "exported.ics", "R.ZTH")
    with open("R.ZTH", "rb") as f:
        check("export then import gives the same plan bytes", (run.returncode, f.read()),
              (0, expected_plan))

sys.exit(1 if failures else 0)
