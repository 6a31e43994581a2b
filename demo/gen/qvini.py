"""qv.ini of the demo folder: both paths point at the folder itself, as a Wine path."""
import os


def make(out):
    folder = "Z:" + os.path.abspath(out).replace("/", "\\") + "\\"
    with open(os.path.join(out, "qv.ini"), "w", newline="\r\n") as f:
        f.write("sourcepath=%s\n" % folder)
        f.write("commonpath=%s\n" % folder)
