#!/usr/bin/env python3
"""Checks the map of the source (src/README.md) against the tree.

  source_map_check.py ROOT

- Every file or folder the map names in backquotes exists: a name with a "/"
  relative to src/ or to ROOT, a bare file name anywhere in the tree ("*" and
  "<...>" match any text); no file name stands outside backquotes, unchecked.
- Every folder under src/ has its row in the map's folder table.
- Every include rule the map states holds: the other folders each folder's
  engine files and Qt files include (the table's last two columns); engine
  files include no Qt, shell/ or frm* header; core/'s headers include only
  core/ headers, except core/global_module.h, whose state headers never
  include it back; every quoted include names its folder.
- The folders that src/CMakeLists.txt and tests/CMakeLists.txt list exist,
  and ENGINE_DIRS holds exactly the folders with engine files.

Prints one line per fault and exits 1 when there is any.
"""
import re
import sys
from pathlib import Path

FILE_NAME = r"[\w*.<>-]+\.(?:cpp|h|py|txt|md|ini|dict|aivdm)"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
ROW = re.compile(r"^\|\s*`(\w+)/`\s*\|.*\|(.*)\|(.*)\|\s*$", re.M)
NONE = "—"


def includes(path):
    text = path.read_text(encoding="latin-1")
    return [(m.group(1), m.group(2)) for m in INCLUDE.finditer(text)]


def exists(root, name):
    name = re.sub(r"<[^>]*>", "*", name).rstrip("/")
    if "/" in name:
        return any(any(base.glob(name)) for base in (root / "src", root))
    # A bare name anywhere but in build trees and hidden folders.
    if any(root.glob(name)):
        return True
    tops = [p for p in root.iterdir() if p.is_dir() and not p.name.startswith(("build", "."))]
    return any(any(top.glob("**/" + name)) for top in tops)


def cmake_list(path, variable):
    m = re.search(r"set\(%s\s+([^)]*)\)" % variable, path.read_text())
    return m.group(1).split() if m else None


def main(root):
    src = root / "src"
    text = (src / "README.md").read_text(encoding="utf-8")
    faults = []
    folders = sorted(p.name for p in src.iterdir() if p.is_dir())

    # Names.
    for span in re.findall(r"`([^`]+)`", text):
        word = span.split()[0] if span.split() else ""
        if ("/" in word or re.fullmatch(FILE_NAME, word)) and not exists(root, word):
            faults.append(f"README names {word}, which does not exist")
    prose = re.sub(r"`[^`]*`", "", text)
    for m in re.finditer(r"(?<![\w/])[\w/*.-]*\w\.(?:cpp|h|py|txt|md|ini|dict|aivdm)\b", prose):
        faults.append(f"README names {m.group(0)} outside backquotes (unchecked)")

    # The folder table: folder -> {"engine": set or None, "qt": set or None}.
    allowed = {}
    for m in ROW.finditer(text):
        cols = {}
        for kind, cell in (("engine", m.group(2)), ("qt", m.group(3))):
            cols[kind] = None if cell.strip() == NONE else set(re.findall(r"`(\w+)/`", cell))
        allowed[m.group(1)] = cols
    for d in folders:
        if d not in allowed:
            faults.append(f"src/{d}/ has no row in the README's folder table")

    # Include rules.
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        rel = path.relative_to(src)
        d = rel.parts[0]
        qt = d == "shell" or path.name.startswith("frm")
        kind = "qt" if qt else "engine"
        rule = allowed.get(d, {}).get(kind)
        if d in allowed and rule is None:
            faults.append(f"{rel}: the table says {d}/ has no {kind} files")
            rule = set()
        for quote, inc in includes(path):
            top = inc.split("/")[0]
            if quote == "<":
                if not qt and re.match(r"Q|qt", inc):
                    faults.append(f"{rel}: engine file includes Qt header <{inc}>")
                continue
            if "/" not in inc or top not in folders:
                faults.append(f'{rel}: include "{inc}" does not name a folder of src/')
                continue
            if not qt and top == "shell":
                faults.append(f'{rel}: engine file includes shell/ header "{inc}"')
            if not qt and Path(inc).name.startswith("frm"):
                faults.append(f'{rel}: engine file includes window header "{inc}"')
            if top != d and rule is not None and top not in rule:
                faults.append(f'{rel}: {kind} files of {d}/ may not include "{inc}" (README table)')
            if d == "core" and path.suffix == ".h" and path.name != "global_module.h" and top != "core":
                faults.append(f'{rel}: core/ header includes "{inc}"')

    # The state headers gathered by global_module.h never include it back.
    seen, todo = set(), [inc for q, inc in includes(src / "core/global_module.h") if q == '"']
    while todo:
        inc = todo.pop()
        if inc in seen or not (src / inc).is_file():
            continue
        seen.add(inc)
        for q, sub in includes(src / inc):
            if q != '"':
                continue
            if sub == "core/global_module.h":
                faults.append(f"{inc} includes core/global_module.h, which includes it")
            todo.append(sub)

    # Folders the build lists.
    engine_dirs = cmake_list(src / "CMakeLists.txt", "ENGINE_DIRS") or []
    for d in engine_dirs:
        if not (src / d).is_dir():
            faults.append(f"src/CMakeLists.txt: ENGINE_DIRS names {d}, which is not a folder of src/")
    for d in cmake_list(root / "tests/CMakeLists.txt", "ENGINE_TEST_DIRS") or []:
        if not (root / "tests" / d).is_dir():
            faults.append(f"tests/CMakeLists.txt: ENGINE_TEST_DIRS names {d}, which is not a folder of tests/")
    with_engine = {d for d, cols in allowed.items() if cols["engine"] is not None}
    for d in sorted(with_engine ^ set(engine_dirs)):
        faults.append(f"src/CMakeLists.txt: ENGINE_DIRS and the README's engine folders differ in {d}/")

    for f in faults:
        print(f)
    if faults:
        return 1
    print(f"src/README.md matches the tree: {len(folders)} folders")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)))
