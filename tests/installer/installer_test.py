#!/usr/bin/env python3
"""installer_test.py - the setup program as an administrator rolls it out, in a fresh Wine
prefix of its own: a silent install, the files and shortcuts it lays, an upgrade over an
operator's settings, the program started from the shortcut (a screenshot of its window), and
the uninstaller, which must leave plans and settings alone."""

import argparse
import configparser
import os
import shutil
import struct
import subprocess
import sys
import zipfile

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ztsched"
PLANS = r"C:\Zt Plans"
PROGRAM_DIR = r"C:\Program Files\Quorvane Scheduler Test"
SHORTCUT = "Quorvane Scheduler.lnk"
GERMAN_TITLE = "Quorvane Zeitplaner"  # string 102 of sched_dt.dll
# The program's own defaults when a settings file is missing; the shipped files must say so.
DEFAULTS = {
    "ztalarm.ini": {("ztasched", "addoffsetifnight"): "100",
                    ("ztasched", "weektyp"): "alarmkey",
                    ("ztasched", "scheduletyp"): "alarmkey",
                    ("config", "firstalarmkey"): "10",
                    ("config", "lastalarmkey"): "9999"},
    "ztaconf.ini": {("Config", "groupdatabase"): r"\db1\ztgroups.dbf",
                    ("Config", "vm001path"): r"\db1"},
}
# Where the operator's telephone system keeps its group and mailbox tables.
TABLES = r"C:\Tel"
# What an operator has made of the settings: odd bytes, LF ends, no final line end.
OPERATOR_SETTINGS = {
    "zarozev.ini": b"[Config]\nDefaultLanguage=DT\n; kept by hand \xe9\xe8",
    "ztalarm.ini": b"[ztasched]\r\nAddOffsetIfNight=250\r\nWeekTyp=offset\r\n\r\n[config]\r\n"
                   b"FirstAlarmKey=20\r\nLastAlarmKey=30\r\n",
    "ztaconf.ini": b"[Config]\r\nGroupDataBase=C:\\Tel\\ztgroups.dbf\r\nVm001Path=C:\\Tel",
}

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


class Prefix:
    """A Wine prefix that belongs to this test alone, with its own wine server."""

    def __init__(self, root, tools):
        self.root = root
        home = os.path.join(root, "home")  # whatever Wine writes for a user stays in here
        os.makedirs(home, exist_ok=True)
        self.path = os.path.join(root, "prefix")
        self.env = dict(os.environ, HOME=home, WINEPREFIX=self.path, WINEARCH="win32",
                        WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        subprocess.run([os.path.join(tools, "wineprefix.sh"), self.path], env=self.env,
                       check=True)
        # The fonts a screenshot needs (see ./run): this Wine does not find its own otherwise.
        fonts = "/usr/share/wine/fonts"
        if os.path.isdir(fonts):
            for name in os.listdir(fonts):
                if name.endswith(".ttf"):
                    shutil.copy(os.path.join(fonts, name), self.unix(r"C:\windows\Fonts"))

    def unix(self, windows_path):
        assert windows_path[1:3] == ":\\", windows_path
        rest = windows_path[3:].replace("\\", "/")
        return os.path.join(self.path, "drive_c", rest)

    def batch(self, *lines):
        """Runs command lines exactly as written, as an administrator's roll-out script does
        (Wine would quote an argument with blanks, and /D= must not be quoted)."""
        script = os.path.join(self.root, "rollout.cmd")
        with open(script, "w", newline="\r\n") as out:
            out.write("@echo off\n" + "\n".join(lines) + "\nexit /b %errorlevel%\n")
        return self.wine("cmd", "/c", host_path(script))[0]

    def wine(self, *args):
        # Output through a file, not a pipe: a program started by the one run here inherits
        # the descriptor, and a pipe would stay open for as long as that program runs.
        with open(os.path.join(self.root, "output.txt"), "w+", encoding="latin-1") as out:
            code = subprocess.run(["wine", *args], env=self.env, stdin=subprocess.DEVNULL,
                                  stdout=out, stderr=subprocess.STDOUT).returncode
            out.seek(0)
            return code, out.read()

    def wait_idle(self):
        """Waits until every program of the prefix has ended and its server with them."""
        try:
            subprocess.run(["wineserver", "-w"], env=self.env, timeout=120)
            return True
        except subprocess.TimeoutExpired:
            return False

    def kill(self):
        subprocess.run(["wineserver", "-k"], env=self.env)

    def registry_values(self, key):
        code, out = self.wine("reg", "query", key)
        values = {}
        if code == 0:
            for line in out.splitlines():
                parts = line.strip().split(None, 2)
                if len(parts) == 3 and parts[1].startswith("REG_"):
                    values[parts[0]] = parts[2]
        return values


def read_shortcut(path):
    """Target and working folder of a shell link (.lnk), read from its binary layout."""
    data = open(path, "rb").read()
    flags = struct.unpack_from("<I", data, 20)[0]
    unicode = flags & 0x80
    pos = 76
    if flags & 0x01:  # item id list
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    target = None
    if flags & 0x02:  # link info with the local path
        size, header, info_flags, _, base, _, suffix = struct.unpack_from("<7I", data, pos)
        if info_flags & 0x01:
            def cstring(at):
                return data[at:data.index(b"\0", at)].decode("latin-1")
            target = cstring(pos + base) + cstring(pos + suffix)
        pos += size
    strings = []
    for bit in (0x04, 0x08, 0x10, 0x20, 0x40):  # name, relative path, folder, args, icon
        if flags & bit:
            count = struct.unpack_from("<H", data, pos)[0]
            pos += 2
            width = 2 if unicode else 1
            raw = data[pos:pos + count * width]
            strings.append(raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0"))
            pos += count * width
        else:
            strings.append(None)
    return target, strings[2]


def profile_values(path):
    parser = configparser.ConfigParser(comment_prefixes=(";",), interpolation=None)
    parser.read(path, encoding="latin-1")
    return {(s, k): v for s in parser.sections() for k, v in parser.items(s)}


def folder_bytes(folder):
    return {n: open(os.path.join(folder, n), "rb").read() for n in os.listdir(folder)}


def host_path(path):
    """A path of this machine as Windows programs under Wine name it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def probe_lines(output):
    lines = {}
    for line in output.splitlines():
        key, _, value = line.partition(" ")
        lines.setdefault(key, []).append(value)
    return lines


def main():
    parser = argparse.ArgumentParser()
    for name in ("setup", "archive", "probe", "bin", "demo", "tools", "tables", "work",
                 "version", "publisher", "title"):
        parser.add_argument("--" + name, required=True)
    a = parser.parse_args()

    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work)
    prefix = Prefix(a.work, a.tools)
    try:
        run(a, prefix)
    finally:
        prefix.kill()
    if failures:
        print("%d check(s) failed; the prefix stays for a look: %s" % (len(failures), prefix.path))
        return 1
    shutil.rmtree(prefix.path)  # 600 MB, made afresh by every run
    return 0


def run(a, prefix):
    windows = prefix.unix(r"C:\windows")
    program = prefix.unix(PROGRAM_DIR)
    plans = prefix.unix(PLANS)
    archive = zipfile.ZipFile(a.archive)
    top = "ztsched-%s-win32/" % a.version
    shipped = {n[len(top):]: archive.read(n) for n in archive.namelist()
               if n.startswith(top) and not n.endswith("/")}

    # The release names and the version resources all carry the build's one version.
    check(os.path.basename(a.setup) == "ztsched-%s-setup.exe" % a.version, "setup name")
    check(os.path.basename(a.archive) == "ztsched-%s-win32.zip" % a.version, "archive name")
    built = [n for n in os.listdir(a.bin) if n.lower().endswith((".exe", ".dll"))]
    check(built and all(n in shipped for n in built),
          "every program of the build's bin folder is in the release: %s" % sorted(built))
    code, out = prefix.wine(a.probe, "version", host_path(os.path.join(a.bin, "ztsched.exe")))
    resource = {k: v[0] for k, v in probe_lines(out).items()}
    check(resource.get("ProductVersion") == a.version and
          resource.get("CompanyName") == a.publisher,
          "version resource of ztsched.exe: %s" % resource)
    code, out = prefix.wine(a.probe, "version", host_path(a.setup))
    check(probe_lines(out).get("ProductVersion") == [a.version], "setup's own version")

    # 1. A fresh machine: silent install with the options of a roll-out.
    code = prefix.batch('"%s" /S /LANGUAGE=dt /PLANS="%s" /SDK /DESKTOP /D=%s'
                        % (host_path(a.setup), PLANS, PROGRAM_DIR))
    check(code == 0, "silent install ends with 0 (got %d)" % code)
    for rel, content in sorted(shipped.items()):
        path = os.path.join(program, rel)
        if not check(os.path.isfile(path) and open(path, "rb").read() == content,
                     "installed as in the archive: " + rel):
            break
    check(os.path.isfile(os.path.join(program, "uninstall.exe")), "uninstaller in place")
    check(os.path.isdir(plans), "plans folder made")

    links = [os.path.join(d, f) for d, _, fs in os.walk(os.path.join(prefix.path, "drive_c"))
             for f in fs if f == SHORTCUT]
    start_menu = [p for p in links if "Start Menu" in p]
    desktop = [p for p in links if os.sep + "Desktop" + os.sep in p]
    check(len(start_menu) == 1 and len(desktop) == 1,
          "one shortcut in the Start menu, one on the desktop: %s" % links)
    for link in start_menu + desktop:
        target, folder = read_shortcut(link)
        check((target or "").lower() == (PROGRAM_DIR + r"\ztsched.exe").lower(),
              "shortcut target %s" % target)
        check((folder or "").lower() == PLANS.lower(), "shortcut starts in %s" % folder)

    language = profile_values(os.path.join(windows, "zarozev.ini"))
    check(language.get(("Config", "defaultlanguage")) == "DT",
          "new zarozev.ini has the chosen language: %s" % language)
    for name, expected in DEFAULTS.items():
        path = os.path.join(windows, name)
        check(os.path.isfile(path) and open(path, "rb").read() == shipped["settings/" + name],
              "new %s is the shipped file" % name)
        check(profile_values(path) == expected, "%s holds the program's defaults" % name)

    entry = prefix.registry_values(UNINSTALL_KEY)
    check(entry.get("DisplayVersion") == resource.get("ProductVersion") and
          entry.get("Publisher") == resource.get("CompanyName") and
          entry.get("DisplayName") == a.title,
          "uninstall entry repeats the version resource: %s" % entry)
    check(entry.get("UninstallString", "").lower() ==
          ('"%s\\uninstall.exe"' % PROGRAM_DIR).lower(), "uninstall command")

    # 2. The operator's own settings and plans; an upgrade must not touch them.
    for name, content in OPERATOR_SETTINGS.items():
        open(os.path.join(windows, name), "wb").write(content)
    for plan in ("office.ztw", "office.zth"):
        shutil.copy(os.path.join(a.demo, plan), plans)
    plans_before = folder_bytes(plans)
    code = prefix.batch('"%s" /S /LANGUAGE=EN' % host_path(a.setup))
    check(code == 0, "silent upgrade ends with 0 (got %d)" % code)
    for name, content in OPERATOR_SETTINGS.items():
        check(open(os.path.join(windows, name), "rb").read() == content,
              "upgrade leaves %s byte for byte" % name)
    check(folder_bytes(plans) == plans_before, "upgrade leaves the plans")
    entry_before = prefix.registry_values(UNINSTALL_KEY)
    for option in ("/LANGUAGE=IT", "/PLANS=Plans", "/PLANS="):
        code = prefix.batch('"%s" /S %s' % (host_path(a.setup), option))
        check(code == 2, "%s is refused (exit code %d)" % (option, code))
    check(prefix.registry_values(UNINSTALL_KEY) == entry_before and
          folder_bytes(plans) == plans_before, "a refused setup changes nothing")

    # 3. The program, started from the Start-menu shortcut in the shortcut's folder, shows its
    # window in the operator's language. The telephone system's tables, which the operator's
    # ztaconf.ini names, are in place as on a working system.
    tables = prefix.unix(TABLES)
    os.makedirs(tables, exist_ok=True)
    code, out = prefix.wine(a.tables, TABLES)
    check(code == 0, "the telephone system's tables in %s: %s" % (TABLES, out.strip()))
    link = "C:\\" + os.path.relpath(start_menu[0], prefix.unix("C:\\")).replace("/", "\\")
    code, out = prefix.wine(a.probe, "start", link)
    shown = probe_lines(out)
    check(shown.get("target", [""])[0].lower() == (PROGRAM_DIR + r"\ztsched.exe").lower() and
          shown.get("folder", [""])[0].lower() == PLANS.lower(),
          "the shell reads the shortcut alike: %s, %s" % (shown.get("target"),
                                                          shown.get("folder")))
    check(code == 0 and "rect" in shown, "window shows: %s" % out.strip())
    check(shown.get("title") == [GERMAN_TITLE],
          "in the language of zarozev.ini, from the library beside it: %s" % shown.get("title"))
    if "rect" in shown:
        x, y, w, h = (int(v) for v in shown["rect"][0].split())
        shot = os.path.join(a.work, "ztsched-installed.png")
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                        "+repage", shot], check=True)
        colours = subprocess.run(["identify", "-format", "%k", shot], capture_output=True,
                                 text=True).stdout
        check(int(colours or 0) > 8, "screenshot %s shows a drawn window (%s colours)"
              % (shot, colours))
    code, out = prefix.wine(a.probe, "close", shown.get("pid", ["0"])[0])
    check(code == 0, "program closes: %s" % out.strip())

    # 4. Uninstall: the program goes; plans, settings and the plans folder stay. What the
    # program itself wrote is taken as it stands.
    plans_before = folder_bytes(plans)
    settings_before = {n: open(os.path.join(windows, n), "rb").read() for n in OPERATOR_SETTINGS}
    code, _ = prefix.wine(PROGRAM_DIR + r"\uninstall.exe", "/S")
    # The uninstaller runs on from a copy of itself in the temp folder.
    check(prefix.wait_idle(), "uninstaller ends")
    check(code == 0, "silent uninstall ends with 0 (got %d)" % code)
    check(not os.path.exists(program), "program folder removed")
    check(not any(os.path.exists(p) for p in links), "shortcuts removed")
    check(prefix.registry_values(UNINSTALL_KEY) == {}, "uninstall entry removed")
    check(plans_before and folder_bytes(plans) == plans_before, "plans stay as they were")
    for name, content in settings_before.items():
        path = os.path.join(windows, name)
        check(os.path.isfile(path) and open(path, "rb").read() == content,
              "uninstall leaves %s byte for byte" % name)


if __name__ == "__main__":
    sys.exit(main())
