#!/usr/bin/env python3
"""Lays out the demo disc: a folder that can be mapped as a CD-ROM drive.

    OUT/QVSetup.exe                  the setup program
    OUT/Ombrelith Demo/...           every file the setup's file list names

Each file of the list is taken from the demo data folder when it has it (names
compared ignoring case, as Windows does), the two programs from the build's
program folder (without their symbols and debugging sections, which only take
room on the disc), and anything else is a small stand-in made here. The stand-ins
made are listed in OUT/standins.txt, and the build warns once for each of them:
a disc with stand-ins can be tried with the setup but is not the demo disc.
Every file is made read-only, as on a CD-ROM.

usage: make_disc.py OUT DEMO_DATA PROGRAM_FOLDER
"""
import os
import re
import shutil
import stat
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TITLE = "Ombrelith Demo"
LANGUAGE = "EN"


FILE_LIST = os.path.join(HERE, "..", "..", "setup", "FileList.cpp")
# One row of the setup's file list: name, subfolder, install type, language flag, level.
ROW = re.compile(r'\{"([^"]*)", "([^"]*)", (-?\d+), (-?\d+), (-?\d+)\}')


def file_list():
    """The relative paths of the setup's file list (language EN), in its order,
    read from the setup's own table so that the two cannot drift apart."""
    with open(FILE_LIST, encoding="latin-1") as f:
        text = f.read()
    rows = []
    for name, subfolder, _type, language, level in ROW.findall(text):
        folder = ""
        if int(level) >= 0:
            folder += "level%d/" % (int(level) + 1)
        if int(language):
            folder += "data/%s/" % LANGUAGE
        folder += subfolder.replace("\\\\", "/")
        rows.append(folder + name)
    assert len(rows) == 228, len(rows)
    return rows


# The programs come from the build, not from the demo data.
PROGRAMS = {"game.exe": "game.exe", "Setup/QVSetup.exe": "QVSetup.exe"}


# The cross toolchain's strip, which the build's toolchain comes with.
STRIP = "x86_64-w64-mingw32-strip"


def copy_program(source, target):
    """The program at source, without symbols or debugging sections, at target.
    A plain copy when the toolchain's strip is not there."""
    if shutil.which(STRIP):
        subprocess.run([STRIP, "--strip-all", "-o", target, source], check=True)
    else:
        shutil.copyfile(source, target)


def find_ignoring_case(folder, relative):
    """The existing path below folder that matches relative ignoring case, or None."""
    path = folder
    for part in relative.split("/"):
        if not os.path.isdir(path):
            return None
        match = [n for n in sorted(os.listdir(path)) if n.lower() == part.lower()]
        if not match:
            return None
        path = os.path.join(path, match[0])
    return path if os.path.isfile(path) else None


def standin(relative):
    """Bytes of a small stand-in for a file the demo data does not provide yet."""
    name = relative.rsplit("/", 1)[-1].lower()
    if name.endswith(".tga"):
        header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, 2, 2, 32, 0x28)
        return header + bytes((128, 128, 128, 255)) * 4
    if name.endswith(".wav"):
        frames = bytes(200)
        return (b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVE" +
                b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, 22050, 44100, 2, 16) +
                b"data" + struct.pack("<I", len(frames)) + frames)
    if name.endswith(".ico"):
        sys.path.insert(0, os.path.join(HERE, "..", "..", "setup", "res"))
        import make_art
        return make_art.ico_bytes()
    return ("stand-in for %s\r\n" % relative).encode("latin-1")


def make_writable(folder):
    for top, dirs, files in os.walk(folder):
        for name in files:
            os.chmod(os.path.join(top, name), stat.S_IRUSR | stat.S_IWUSR | stat.S_IRGRP | stat.S_IROTH)


def warn_standins(standins):
    """One warning line a stand-in, on standard error, so that no build hides them."""
    for relative in standins:
        print("make_disc.py: warning: no demo data for %s/%s: a stand-in is on the disc"
              % (TITLE, relative), file=sys.stderr)
    if standins:
        print("make_disc.py: warning: %d of the file list's rows are stand-ins (see standins.txt)"
              % len(standins), file=sys.stderr)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    out, demo, programs = (os.path.abspath(a) for a in sys.argv[1:])
    if os.path.isdir(out):
        make_writable(out)
        shutil.rmtree(out)
    title = os.path.join(out, TITLE)
    standins = []
    written = set()
    for relative in file_list():
        if relative in written:
            continue
        written.add(relative)
        target = os.path.join(title, *relative.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        source = (os.path.join(programs, PROGRAMS[relative]) if relative in PROGRAMS
                  else find_ignoring_case(demo, relative))
        if source and os.path.isfile(source):
            (copy_program if relative in PROGRAMS else shutil.copyfile)(source, target)
        else:
            standins.append(relative)
            with open(target, "wb") as f:
                f.write(standin(relative))
    copy_program(os.path.join(programs, "QVSetup.exe"), os.path.join(out, "QVSetup.exe"))
    with open(os.path.join(out, "standins.txt"), "w") as f:
        f.write("".join(r + "\n" for r in standins))
    warn_standins(standins)
    for top, dirs, files in os.walk(out):
        for name in files:
            if name != "standins.txt":
                os.chmod(os.path.join(top, name), stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)


if __name__ == "__main__":
    main()
