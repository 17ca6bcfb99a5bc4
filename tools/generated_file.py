"""Writing a file the build generates: whole or not at all."""
import os


def write_generated(path, lines):
    """Writes the lines beside the path and only then gives them its name, so
    that an interrupted build never leaves half a file for the next to trust."""
    partial = path + ".partial"
    with open(partial, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    os.replace(partial, path)
