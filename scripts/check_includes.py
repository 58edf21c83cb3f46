#!/usr/bin/env python3
"""The include rule: a unit includes only its own floor and the floors below it.

Floors, top first (a folder not named here, such as tests/ or host/, is outside the rule):
  module, printing > billing > orders, shipping > edoc > finance > services, purchases
  > xml > framework > shell > platform
A known upward include is allowed only where ALLOWED names it with its reason (the
architecture page repeats them). Exit 1, with every offending line, on any other.
"""
import os
import re
import sys

FLOORS = [
    ("module", "printing"),
    ("billing",),
    ("orders", "shipping"),
    ("edoc",),
    ("finance",),
    ("services", "purchases"),
    ("xml",),
    ("framework",),
    ("shell",),
    ("platform",),
]
RANK = {folder: len(FLOORS) - i for i, floor in enumerate(FLOORS) for folder in floor}

# (including file, included file): the only upward includes the tree keeps.
ALLOWED = {
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def floor_of(path):
    return RANK.get(path.split("/", 1)[0])


def main(root):
    bad = []
    for top in RANK:
        base = os.path.join(root, top)
        for dirpath, _, files in os.walk(base):
            for name in files:
                if not name.endswith((".h", ".cpp", ".def", ".inc")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root)
                mine = floor_of(path)
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        # An include relative to the unit's own folder stays on its floor.
                        if not os.path.exists(os.path.join(root, target)):
                            continue
                        theirs = floor_of(target)
                        if theirs is None or theirs <= mine:
                            continue
                        if (path, target) in ALLOWED:
                            continue
                        bad.append(f"{path}:{number}: includes {target} (a floor above)")
    for line in sorted(bad):
        print(line)
    if bad:
        print(f"{len(bad)} upward include(s); see 'The include rule' in docs/architecture.md")
        return 1
    print("include rule: no upward include")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else
                  os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")))
