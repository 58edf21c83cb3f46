#!/usr/bin/env python3
"""The include rule: a unit includes only its own floor and the floors below it.

Floors, top first (a folder not named here, such as tests/ or host/, is outside the rule):
  module, printing > billing > orders, shipping > edoc > finance > services, purchases
  > xml > framework > shell > platform
and inside edoc: the dispatcher (edoc/*.cpp) > the screens (manager/, native/) > common/,
the two screens sibling rooms that never include each other;
and inside purchases: the multi CT-e screen (multicte/) > the browser and the detail
window (invoices/) > the XML import and the item window (import/, items/) > common/;
and inside billing: the billing screen (faturamento/) > the billed invoices and the invoice
entry (invoiced/, entry/) and the goods returns (returns/) > common/.
No upward include is allowed (ALLOWED is empty): exit 1, with every offending line, on any.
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

# (including file, included file): upward includes let through. It stays empty: an upper
# floor's need is a seam the upper floor fills or registers, never an include.
ALLOWED = set()

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


# Inside edoc the screens sit above what they share, and the dispatcher above both.
EDOC_ROOMS = {"common": 0.0, "manager": 0.1, "native": 0.1}
# Inside purchases the import and the item window sit above what they share with the
# browser's detail window (common/, which the detail window fills), the browser and its
# detail window above them, and the multi CT-e screen, which drives the browser, on top.
PURCHASES_ROOMS = {"common": 0.0, "import": 0.1, "items": 0.1, "invoices": 0.2, "multicte": 0.3}
# Inside billing the billing screen sits on top of the screens it opens, which read it
# only through the context it fills in common/.
BILLING_ROOMS = {"common": 0.0, "invoiced": 0.1, "entry": 0.1, "returns": 0.1, "faturamento": 0.2}
ROOMS = {"edoc": (EDOC_ROOMS, 0.2), "purchases": (PURCHASES_ROOMS, 0.3), "billing": (BILLING_ROOMS, 0.2)}
# Rooms of one height that never include each other: the two e-document screens share
# only what common/ holds, and the dispatcher above both is the one place that knows both.
SIBLING_ROOMS = {"edoc": {"manager", "native"}}


def sibling_room(path, target):
    """The sibling room `target` stands in when it is not `path`'s own, else None."""
    p, t = path.split("/"), target.split("/")
    rooms = SIBLING_ROOMS.get(p[0])
    if not rooms or p[0] != t[0] or len(p) < 3 or len(t) < 3:
        return None
    if p[1] in rooms and t[1] in rooms and p[1] != t[1]:
        return t[1]
    return None


def floor_of(path):
    parts = path.split("/")
    rank = RANK.get(parts[0])
    if rank is not None and parts[0] in ROOMS:
        rooms, top = ROOMS[parts[0]]
        rank += rooms.get(parts[1], top) if len(parts) > 2 else top
    return rank


def upward_includes(root, allowed=ALLOWED):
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
                        # Generated text (form descriptions, bindings) and includes
                        # relative to the unit's own folder are not files of another floor.
                        if not os.path.exists(os.path.join(root, target)):
                            continue
                        if sibling_room(path, target) and (path, target) not in allowed:
                            bad.append(f"{path}:{number}: includes {target} (a sibling room)")
                            continue
                        theirs = floor_of(target)
                        # The rooms of a folder order its own files only: between folders
                        # the floors alone count.
                        if theirs is not None and target.split("/")[0] != path.split("/")[0]:
                            theirs, mine_here = RANK[target.split("/")[0]], RANK[path.split("/")[0]]
                        else:
                            mine_here = mine
                        if theirs is None or theirs <= mine_here:
                            continue
                        if (path, target) in allowed:
                            continue
                        bad.append(f"{path}:{number}: includes {target} (a floor above)")
    return sorted(bad)


def self_test():
    """The check itself: an upward include fails, a downward one passes."""
    import tempfile

    def tree(files):
        root = tempfile.mkdtemp()
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        return root

    cases = [
        ("an include of a floor above", {"shell/a.cpp": '#include "billing/b.h"\n', "billing/b.h": ""}, 1),
        ("an include of the floor below", {"billing/b.cpp": '#include "shell/a.h"\n', "shell/a.h": ""}, 0),
        ("an include of the same floor", {"orders/a.cpp": '#include "shipping/b.h"\n', "shipping/b.h": ""}, 0),
        ("an include of a file that is not in the tree", {"shell/a.cpp": '#include "billing/x.dfm.inc"\n'}, 0),
        ("a header including upward", {"finance/a.h": ' #  include "edoc/b.h"\n', "edoc/b.h": ""}, 1),
        ("e-document common code including a screen", {"edoc/common/a.cpp": '#include "edoc/native/b.h"\n', "edoc/native/b.h": ""}, 1),
        ("a screen including the dispatcher", {"edoc/manager/a.cpp": '#include "edoc/d.h"\n', "edoc/d.h": ""}, 1),
        ("the dispatcher including a screen", {"edoc/d.cpp": '#include "edoc/manager/a.h"\n', "edoc/manager/a.h": ""}, 0),
        ("the native screen including the manager's", {"edoc/native/a.h": '#include "edoc/manager/b.h"\n', "edoc/manager/b.h": ""}, 1),
        ("the manager screen including the native one's", {"edoc/manager/a.cpp": '#include "edoc/native/b.h"\n', "edoc/native/b.h": ""}, 1),
        ("a screen including its own room and common/", {"edoc/native/a.cpp": '#include "edoc/native/b.h"\n#include "edoc/common/c.h"\n',
                                                          "edoc/native/b.h": "", "edoc/common/c.h": ""}, 0),
        ("purchases common code including the item window", {"purchases/common/a.cpp": '#include "purchases/items/b.h"\n', "purchases/items/b.h": ""}, 1),
        ("the item window including the browser", {"purchases/items/a.cpp": '#include "purchases/invoices/b.h"\n', "purchases/invoices/b.h": ""}, 1),
        ("the import including the detail window", {"purchases/import/a.cpp": '#include "purchases/invoices/detail/b.h"\n', "purchases/invoices/detail/b.h": ""}, 1),
        ("the browser including the multi CT-e screen", {"purchases/invoices/a.cpp": '#include "purchases/multicte/b.h"\n', "purchases/multicte/b.h": ""}, 1),
        ("the import including the item window", {"purchases/import/a.cpp": '#include "purchases/items/b.h"\n', "purchases/items/b.h": ""}, 0),
        ("the detail window including the common room", {"purchases/invoices/detail/a.cpp": '#include "purchases/common/b.h"\n', "purchases/common/b.h": ""}, 0),
        ("the multi CT-e screen including the import", {"purchases/multicte/a.cpp": '#include "purchases/import/b.h"\n', "purchases/import/b.h": ""}, 0),
        ("the billed invoices including the billing screen", {"billing/invoiced/a.cpp": '#include "billing/faturamento/b.h"\n', "billing/faturamento/b.h": ""}, 1),
        ("the invoice entry including the billing screen", {"billing/entry/a.cpp": '#include "billing/faturamento/b.h"\n', "billing/faturamento/b.h": ""}, 1),
        ("billing common code including the billed invoices", {"billing/common/a.cpp": '#include "billing/invoiced/b.h"\n', "billing/invoiced/b.h": ""}, 1),
        ("the billing screen including the billed invoices", {"billing/faturamento/a.cpp": '#include "billing/invoiced/b.h"\n', "billing/invoiced/b.h": ""}, 0),
        ("the billed invoices and the entry including each other", {"billing/invoiced/a.cpp": '#include "billing/entry/b.h"\n', "billing/entry/b.h": "",
                                                                     "billing/entry/c.cpp": '#include "billing/invoiced/d.h"\n', "billing/invoiced/d.h": ""}, 0),
        ("the billed invoices including the common room", {"billing/invoiced/a.cpp": '#include "billing/common/b.h"\n', "billing/common/b.h": ""}, 0),
        ("a peer floor including a purchases room", {"services/a.cpp": '#include "purchases/invoices/b.h"\n', "purchases/invoices/b.h": ""}, 0),
        ("the include of shipping the cancellation once had", {"edoc/manager/U_eDocCancelamento.cpp": '#include "shipping/U_ExportacaoProdutosExpedidos.h"\n',
                                 "shipping/U_ExportacaoProdutosExpedidos.h": ""}, 1),
    ]
    failed = 0
    if ALLOWED:
        print(f"self-test: ALLOWED lets {len(ALLOWED)} upward include(s) through; it stays empty")
        failed += 1
    for what, files, expected in cases:
        got = len(upward_includes(tree(files)))
        if got != expected:
            print(f"self-test: {what}: {got} upward include(s), expected {expected}")
            failed += 1
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


def main(root):
    bad = upward_includes(root)
    for line in bad:
        print(line)
    if bad:
        print(f"{len(bad)} upward include(s); see 'The include rule' in docs/architecture.md")
        return 1
    print("include rule: no upward include")
    return 0


if __name__ == "__main__":
    if "--self-test" in sys.argv:
        sys.exit(self_test())
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    sys.exit(main(args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")))
