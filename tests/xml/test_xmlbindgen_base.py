#!/usr/bin/env python3
"""The generator's tables built on an earlier version's table (base, drop, after=):
what the derived table ends up with, and the mistakes it refuses."""
import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../xml/tools"))
import xmlbindgen  # noqa: E402

BASE = """\
family small_v2
namespace s urn:small
target s
root doc TXMLDoc
loader GetSmallV2
iid IXMLDoc {11111111-2222-3333-4444-555555555555}
expect classes=4
node TXMLDoc IXMLDoc doc
  child head TXMLHead
  child extra TXMLExtra
node TXMLHead IXMLHead head
  text a
node TXMLExtra IXMLExtra extra
  text b
node TXMLTail IXMLTail tail
  text c
"""

HEADER = "family small_v1\nbase base.bind\ntarget s\nroot doc TXMLDoc\nloader GetSmallV1\n"


def load(derived):
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "base.bind"), "w") as f:
            f.write(BASE)
        path = os.path.join(d, "derived.bind")
        with open(path, "w") as f:
            f.write(textwrap.dedent(derived))
        table = xmlbindgen.Table()
        xmlbindgen.parse(path, table)
        xmlbindgen.check(table)
        return table


class DerivedTables(unittest.TestCase):
    def test_replaces_in_place_drops_and_places_after(self):
        t = load(HEADER + """\
drop TXMLExtra
node TXMLDoc IXMLDoc doc
  child head TXMLHead
  child more TXMLMore
node TXMLMore IXMLMore more after=TXMLHead
  text m
node TXMLTail IXMLTail tail after=TXMLDoc
  text c
  text d
expect classes=4
""")
        self.assertEqual([k.name for k in t.classes], ["TXMLDoc", "TXMLTail", "TXMLHead", "TXMLMore"])
        self.assertEqual([m.name for m in t.by_name["TXMLDoc"].members], ["head", "more"])
        self.assertEqual([m.name for m in t.by_name["TXMLTail"].members], ["c", "d"])
        self.assertEqual([m.name for m in t.by_name["TXMLHead"].members], ["a"])

    def test_keeps_its_own_header_lines(self):
        t = load(HEADER)
        self.assertEqual(t.family, "small_v1")
        self.assertEqual(t.loader, "GetSmallV1")
        self.assertEqual(t.iids, {})           # the base's fixed identifier is its own
        self.assertEqual(t.expect, {})
        self.assertNotEqual(xmlbindgen.iid_of(t, "IXMLHead"), "")

    def test_refuses_mistakes(self):
        cases = [
            (HEADER + "drop TXMLNone\n", "drop TXMLNone, which the base does not declare"),
            (HEADER + "drop TXMLExtra\n", "child extra names TXMLExtra, which is not a node class"),
            (HEADER + "node TXMLNew IXMLNew new after=TXMLNone\n  text x\n", "after=TXMLNone names no other class"),
            (HEADER + "node TXMLHead IXMLHead head\n  text a\nnode TXMLHead IXMLHead head\n  text b\n", "class TXMLHead declared again"),
            ("family x\nnode TXMLA IXMLA a\n  text a\nbase base.bind\n", "base must come before the classes"),
            (HEADER + "expect classes=3\n", "the table has 4 classes, 3 expected"),
            (HEADER + "node TXMLHead IXMLHead head ops=4\n  text a\n", "TXMLHead has 2 operations in the table, 4 expected"),
        ]
        for text, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(xmlbindgen.TableError) as e:
                    load(text)
                self.assertIn(message, str(e.exception))


if __name__ == "__main__":
    unittest.main()
