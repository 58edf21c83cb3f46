#!/usr/bin/env python3
"""Generates the C++ of one XML data-binding family from its .bind table.

Usage: xmlbindgen.py <table.bind> <out-dir> <unit>
Writes <out-dir>/<unit>.h and <out-dir>/<unit>.cpp (C++ namespace <unit>), or only
checks the table with --check. Exits with status 1 and a message naming file and line
when the table is inconsistent.

Table format (one statement per line, '#' at the start of a word starts a comment,
indentation marks members):

  family <name>                         family name, for messages and metadata
  namespace <alias> <uri>               a namespace the table refers to by alias
  target <alias>                        the family's own namespace (the root's)
  root <tag> <class>                    the document element and its class
  loader <name>                         name of the loader function
  iid <interface> <{GUID}>              a fixed interface identifier (others are derived)
  expect classes=N nodes=N lists=N sequences=N
  include <path>                        another table, relative to this file
  base <path>                           the classes of an earlier version's table, before any
                                        class of this one (its family, root, loader, iid and
                                        expect lines stay its own)
  drop <class> ...                      classes of the base that this version lacks

  node <class> <interface> <tags> [ops=N] [reads=N] [writes=N]
      attr <name>                       attribute, read and written as text
      text <tag>                        simple child element, read and written as text
      child <tag> <class> [ns=<alias>]  complex child, read only, as <class>'s interface;
                                        ns= looks it up in that namespace instead of the
                                        element's own
      child <tag> <class> also=<alias>  the same, found in the element's own namespace or
                                        in that one (that one first); a missing child is
                                        made in the element's own
      list <tag> <list-class> <field>   repeated child, the collection kept in <field>
      textlist <tag> <list-class> <field>  repeated simple child (items are plain nodes)
  list <class> <interface> <item-tag> <item-class> [ops=N]
  textlist <class> <interface> <item-tag> [ops=N] [read=text|value]
  seq <class> <interface> <tags> item=<item-tag>:<item-class> [ops=N]
  seqtext <class> <interface> <tags> item=<item-tag> [ops=N]
      attr <name>                       sequence classes may have attributes
      items <item-tag>                  the place of the item read among the members

In a table with a base, a block naming a class of the base replaces that class in its
place; after=<class> on a block puts it behind that class instead (a new class, or one of
the base that stands elsewhere in this version).

ops counts the operations of the interface's own: two per attribute or text member, one
per complex or repeated member, three for a list (Add, Insert, Get_Item), plus Add and
Insert for a sequence. reads and writes count the two halves separately.

read= on a text list says how its items are read: by their text (the default, an empty
element reads "") or by their node value, which is null for an element without text, so
that reading such an item fails with the conversion error instead of giving "".
"""
import os
import re
import sys
import uuid

IID_NAMESPACE = uuid.UUID("6f1c2d4e-5a7b-4c8d-9e0f-a1b2c3d4e5f6")


class TableError(Exception):
    pass


class Member:
    def __init__(self, kind, name, where, cls=None, field=None, ns=None, also=None):
        self.kind, self.name, self.where = kind, name, where
        self.cls, self.field, self.ns, self.also = cls, field, ns, also


class Klass:
    def __init__(self, kind, name, iface, tags, where, opts):
        self.kind, self.name, self.iface, self.tags, self.where = kind, name, iface, tags, where
        self.opts = opts
        self.members = []
        self.item_tag = None
        self.item_class = None


class Table:
    def __init__(self):
        self.family = None
        self.namespaces = {}
        self.target = None
        self.root = None
        self.loader = None
        self.iids = {}
        self.expect = {}
        self.classes = []
        self.by_name = {}
        self.files = []


def parse_opts(tokens, where):
    opts = {}
    rest = []
    for t in tokens:
        if "=" in t:
            k, v = t.split("=", 1)
            opts[k] = v
        else:
            rest.append(t)
    return rest, opts


def parse(path, table, seen=None):
    seen = seen or set()
    path = os.path.abspath(path)
    if path in seen:
        raise TableError("%s: included twice" % path)
    seen.add(path)
    table.files.append(path)
    cur = None
    with open(path, encoding="utf-8") as f:
        for no, raw in enumerate(f, 1):
            where = "%s:%d" % (os.path.basename(path), no)
            line = re.sub(r"(^|\s)#.*$", "", raw.rstrip("\n")).rstrip()
            if not line.strip():
                continue
            indented = line[0] in " \t"
            tokens = line.split()
            word, args = tokens[0], tokens[1:]
            if indented:
                if cur is None:
                    raise TableError("%s: member outside a class" % where)
                args, opts = parse_opts(args, where)
                if word in ("attr", "text", "items") and len(args) == 1:
                    cur.members.append(Member(word, args[0], where))
                elif word == "child" and len(args) == 2:
                    cur.members.append(Member(word, args[0], where, cls=args[1], ns=opts.get("ns"), also=opts.get("also")))
                elif word in ("list", "textlist") and len(args) == 3:
                    cur.members.append(Member(word, args[0], where, cls=args[1], field=args[2]))
                else:
                    raise TableError("%s: bad member line: %s" % (where, line.strip()))
                continue
            cur = None
            args, opts = parse_opts(args, where)
            if word == "family" and len(args) == 1:
                table.family = args[0]
            elif word == "namespace" and len(args) == 2:
                table.namespaces[args[0]] = args[1]
            elif word == "target" and len(args) == 1:
                table.target = args[0]
            elif word == "root" and len(args) == 2:
                table.root = (args[0], args[1], where)
            elif word == "loader" and len(args) == 1:
                table.loader = args[0]
            elif word == "iid" and len(args) == 2:
                table.iids[args[0]] = args[1]
            elif word == "expect" and not args:
                table.expect = {k: int(v) for k, v in opts.items()}
            elif word == "include" and len(args) == 1:
                parse(os.path.join(os.path.dirname(path), args[0]), table, seen)
            elif word == "base" and len(args) == 1:
                take_base(table, os.path.join(os.path.dirname(path), args[0]), where, seen)
            elif word == "drop" and args:
                drop_classes(table, args, where)
            elif word in ("node", "seq", "seqtext") and len(args) == 3:
                cur = Klass(word, args[0], args[1], args[2].split(","), where, opts)
                if word in ("seq", "seqtext"):
                    item = opts.get("item")
                    if not item:
                        raise TableError("%s: %s needs item=" % (where, word))
                    if word == "seq":
                        if ":" not in item:
                            raise TableError("%s: seq item needs <tag>:<class>" % where)
                        cur.item_tag, cur.item_class = item.split(":", 1)
                    else:
                        cur.item_tag = item
                place_class(table, cur)
            elif word == "list" and len(args) == 4:
                k = Klass("list", args[0], args[1], [], where, opts)
                k.item_tag, k.item_class = args[2], args[3]
                place_class(table, k)
            elif word == "textlist" and len(args) == 3:
                k = Klass("textlist", args[0], args[1], [], where, opts)
                k.item_tag = args[2]
                place_class(table, k)
            else:
                raise TableError("%s: bad line: %s" % (where, line.strip()))


def add_class(table, k):
    if k.name in table.by_name:
        raise TableError("%s: class %s declared again (first at %s)" % (k.where, k.name, table.by_name[k.name].where))
    if not k.name.startswith("TXML") or k.iface != "I" + k.name[1:]:
        raise TableError("%s: class %s must be TXML<type> implementing IXML<type>, not %s" % (k.where, k.name, k.iface))
    table.by_name[k.name] = k
    table.classes.append(k)


def take_base(table, path, where, seen):
    """Takes the namespaces and classes of an earlier version's table."""
    if table.classes:
        raise TableError("%s: base must come before the classes" % where)
    base = Table()
    parse(path, base, seen)
    table.files += base.files
    for alias, uri in base.namespaces.items():
        table.namespaces.setdefault(alias, uri)
    for k in base.classes:
        k.inherited = True
        table.by_name[k.name] = k
        table.classes.append(k)


def drop_classes(table, names, where):
    for name in names:
        k = table.by_name.get(name)
        if k is None or not getattr(k, "inherited", False):
            raise TableError("%s: drop %s, which the base does not declare" % (where, name))
        table.classes.remove(k)
        del table.by_name[name]


def place_class(table, k):
    """Adds a class; over a base, replaces the base's class of that name in its place,
    and after=<class> puts the class behind that one."""
    after = k.opts.pop("after", None)
    old = table.by_name.get(k.name)
    at = None
    if old is not None and getattr(old, "inherited", False):
        at = table.classes.index(old)
        table.classes.remove(old)
        del table.by_name[k.name]
    add_class(table, k)
    if after is not None:
        anchor = table.by_name.get(after)
        if anchor is None or anchor is k:
            raise TableError("%s: after=%s names no other class declared before" % (k.where, after))
        at = table.classes.index(anchor) + 1
    if at is not None:
        table.classes.remove(k)
        table.classes.insert(at, k)


def operations(k):
    reads = writes = 0
    for m in k.members:
        reads += 1
        if m.kind in ("attr", "text"):
            writes += 1
    if k.kind in ("list", "textlist"):
        return 3, None, None
    total = reads + writes + (2 if k.kind in ("seq", "seqtext") else 0)
    return total, reads, writes


def check(table):
    if not table.family or not table.target or not table.root or not table.loader:
        raise TableError("the table needs family, target, root and loader lines")
    if table.target not in table.namespaces:
        raise TableError("target namespace %s is not declared" % table.target)
    tag, rcls, where = table.root
    if rcls not in table.by_name or table.by_name[rcls].kind != "node":
        raise TableError("%s: root class %s is not a node class" % (where, rcls))
    for k in table.classes:
        names = set()
        for m in k.members:
            if m.name in names:
                raise TableError("%s: member %s twice in %s" % (m.where, m.name, k.name))
            names.add(m.name)
            if k.kind in ("list", "textlist"):
                raise TableError("%s: a list class has no members" % m.where)
            if m.kind == "items" and k.kind not in ("seq", "seqtext"):
                raise TableError("%s: items only in a sequence class" % m.where)
            if m.kind == "items" and m.name != k.item_tag:
                raise TableError("%s: items %s but the item tag is %s" % (m.where, m.name, k.item_tag))
            if m.kind == "child":
                c = table.by_name.get(m.cls)
                if not c or c.kind not in ("node", "seq", "seqtext"):
                    raise TableError("%s: child %s names %s, which is not a node class" % (m.where, m.name, m.cls))
                for alias in (m.ns, m.also):
                    if alias and alias not in table.namespaces:
                        raise TableError("%s: namespace alias %s is not declared" % (m.where, alias))
                if m.ns and m.also:
                    raise TableError("%s: %s has both ns= and also=" % (m.where, m.name))
            if m.kind in ("list", "textlist"):
                c = table.by_name.get(m.cls)
                if not c or c.kind != m.kind:
                    raise TableError("%s: %s %s names %s, which is not a %s class" % (m.where, m.kind, m.name, m.cls, m.kind))
                if c.item_tag != m.name:
                    raise TableError("%s: %s collects %s, not %s" % (m.where, m.cls, c.item_tag, m.name))
                if not re.match(r"^F\w+$", m.field):
                    raise TableError("%s: field %s must start with F" % (m.where, m.field))
        if k.kind in ("seq", "seqtext") and not any(m.kind == "items" for m in k.members):
            raise TableError("%s: sequence %s needs an items line" % (k.where, k.name))
        if k.kind in ("list", "seq") and (k.item_class not in table.by_name or table.by_name[k.item_class].kind not in ("node", "seq", "seqtext")):
            raise TableError("%s: item class %s of %s is not a node class" % (k.where, k.item_class, k.name))
        if k.kind == "textlist":
            textlist_read(k)
        total, reads, writes = operations(k)
        for key, got in (("ops", total), ("reads", reads), ("writes", writes)):
            if key in k.opts and int(k.opts[key]) != got:
                raise TableError("%s: %s has %d %s in the table, %s expected" % (k.where, k.name, got, "operations" if key == "ops" else key, k.opts[key]))
    counts = {
        "classes": len(table.classes),
        "nodes": sum(1 for k in table.classes if k.kind == "node"),
        "lists": sum(1 for k in table.classes if k.kind in ("list", "textlist")),
        "sequences": sum(1 for k in table.classes if k.kind in ("seq", "seqtext")),
    }
    for key, want in table.expect.items():
        if key not in counts:
            raise TableError("unknown expect key %s" % key)
        if counts[key] != want:
            raise TableError("the table has %d %s, %d expected" % (counts[key], key, want))


def textlist_read(k):
    how = k.opts.get("read", "text")
    if how not in ("text", "value"):
        raise TableError("%s: read=%s on %s, text or value expected" % (k.where, how, k.name))
    return how


def textlist_item_body(k):
    if textlist_read(k) == "value":
        return "return XMLNodeValueText(*Nodes(Index));"
    return "return Nodes(Index)->Text();"


def iid_of(table, iface):
    if iface in table.iids:
        return table.iids[iface]
    return "{%s}" % str(uuid.uuid5(IID_NAMESPACE, table.family + "/" + iface)).upper()


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def ns_ref(table, alias):
    return "NS_" + alias


def iface_of(table, cls):
    return table.by_name[cls].iface


def item_iface(table, k):
    return "TXMLNode" if k.kind in ("textlist", "seqtext") else table.by_name[k.item_class].iface


def ret_type(table, m):
    if m.kind in ("attr", "text"):
        return "QString"
    if m.kind == "child":
        return iface_of(table, m.cls) + "Ptr"
    return iface_of(table, m.cls) + "Ptr"


def base_of(k):
    return "TXMLNodeCollection" if k.kind in ("list", "textlist", "seq", "seqtext") else "TXMLNode"


def interface_ops(table, k):
    """Declarations of the interface's own operations, in interface order."""
    ops = []
    if k.kind == "list":
        it = item_iface(table, k) + "Ptr"
        return ["%s Add()" % it, "%s Insert(int Index)" % it, "%s Get_Item(int Index)" % it]
    if k.kind == "textlist":
        return ["IXMLNodePtr Add(const QString& Value)", "IXMLNodePtr Insert(int Index, const QString& Value)",
                "QString Get_Item(int Index)"]
    for m in k.members:
        if m.kind == "items":
            if k.kind == "seq":
                ops.append("%sPtr Get_%s(int Index)" % (item_iface(table, k), m.name))
            else:
                ops.append("QString Get_%s(int Index)" % m.name)
        else:
            ops.append("%s Get_%s()" % (ret_type(table, m), m.name))
    for m in k.members:
        if m.kind in ("attr", "text"):
            ops.append("void Set_%s(const QString& Value)" % m.name)
    if k.kind == "seq":
        it = item_iface(table, k) + "Ptr"
        ops += ["%s Add()" % it, "%s Insert(int Index)" % it]
    elif k.kind == "seqtext":
        ops += ["IXMLNodePtr Add(const QString& Value)", "IXMLNodePtr Insert(int Index, const QString& Value)"]
    return ops


def op_name(decl):
    return re.match(r"^.*?(\w+)\(", decl).group(1)


def body(table, k, decl):
    name = op_name(decl)
    if k.kind in ("list", "seq") and name in ("Add", "Insert"):
        it = item_iface(table, k)
        return "return XMLCast<%s>(AddItem(%s));" % (it, "-1" if name == "Add" else "Index")
    if k.kind in ("textlist", "seqtext") and name in ("Add", "Insert"):
        return "IXMLNodePtr Item = AddItem(%s);\n    Item->SetText(Value);\n    return Item;" % ("-1" if name == "Add" else "Index")
    if k.kind == "list" and name == "Get_Item":
        return "return XMLCast<%s>(Nodes(Index));" % item_iface(table, k)
    if k.kind == "textlist" and name == "Get_Item":
        return textlist_item_body(k)
    mname = name[4:]
    m = next(x for x in k.members if x.name == mname)
    if name.startswith("Set_"):
        if m.kind == "attr":
            return "SetAttributeText(%s, Value);" % cstr(m.name)
        return "SetChildText(%s, Value);" % cstr(m.name)
    if m.kind == "attr":
        return "return AttributeText(%s);" % cstr(m.name)
    if m.kind == "text":
        return "return ChildText(%s);" % cstr(m.name)
    if m.kind == "child" and m.also:
        return "IXMLNodePtr Node = FindChild(%s, %s);\n    if (!Node) Node = ChildNode(%s);\n    return XMLCast<%s>(std::move(Node));" % (
            cstr(m.name), ns_ref(table, m.also), cstr(m.name), iface_of(table, m.cls))
    if m.kind == "child":
        ns = ", " + ns_ref(table, m.ns) if m.ns else ""
        return "return XMLCast<%s>(ChildNode(%s%s));" % (iface_of(table, m.cls), cstr(m.name), ns)
    if m.kind in ("list", "textlist"):
        # The collection is made when it is first asked for: a repeated item of a large
        # document (a note's items, a CT-e's notes) would otherwise make every collection
        # of its class whether it is read or not.
        check = "&XMLImplements<%s>" % table.by_name[table.by_name[m.cls].item_class].iface if m.kind == "list" else "nullptr"
        return "if (!%s) %s = CreateCollection<%s>(%s, %s);\n    return %s;" % (m.field, m.field, m.cls, cstr(m.name), check, m.field)
    if m.kind == "items":
        if k.kind == "seq":
            return "return XMLCast<%s>(Nodes(Index));" % item_iface(table, k)
        return "return Nodes(Index)->Text();"
    raise TableError("no body for %s" % decl)


def gen_header(table, unit, src_name):
    out = []
    w = out.append
    w("#pragma once")
    w("// Generated by xml/tools/xmlbindgen.py from %s. Do not edit: change the table." % src_name)
    w('#include "xml/binding/XMLBinding.h"')
    w("")
    w("namespace %s {" % unit)
    w("")
    for alias, uri in table.namespaces.items():
        w("inline constexpr const char* %s = %s;" % (ns_ref(table, alias), cstr(uri)))
    w("inline constexpr const char* TargetNamespace = %s;" % ns_ref(table, table.target))
    w("")
    for k in table.classes:
        w("class %s;" % k.iface)
        w("using %sPtr = std::shared_ptr<%s>;" % (k.iface, k.iface))
    w("")
    for k in table.classes:
        w("class %s : public %s {" % (k.iface, base_of(k)))
        w("public:")
        w("    static constexpr const char* IID = %s;" % cstr(iid_of(table, k.iface)))
        for d in interface_ops(table, k):
            w("    virtual %s = 0;" % d)
        w("};")
        w("")
    tag = table.root[0]
    w("// Binds the document element %s of %s and returns it; \"Interface not supported\"" % (tag, table.namespaces[table.target]))
    w("// when the document element is another element or lies in another namespace.")
    w("%sPtr %s(IXMLDocument& Doc);" % (iface_of(table, table.root[1]), table.loader))
    w("%sPtr %s(const std::shared_ptr<IXMLDocument>& Doc);" % (iface_of(table, table.root[1]), table.loader))
    w("")
    w("// The classes of this family, for checks and generic walks.")
    w("const TXMLBindingFamily& BindingFamily();")
    w("")
    w("}  // namespace %s" % unit)
    return "\n".join(out) + "\n"


def gen_source(table, unit, src_name):
    out = []
    w = out.append
    w("// Generated by xml/tools/xmlbindgen.py from %s. Do not edit: change the table." % src_name)
    w('#include "%s.h"' % unit)
    w("")
    w("namespace %s {" % unit)
    w("namespace {")
    w("")
    for k in table.classes:
        w("class %s final : public %s {" % (k.name, k.iface))
        w("public:")
        w("    const char* ClassName() const override { return %s; }" % cstr(k.name))
        for d in interface_ops(table, k):
            w("    %s override;" % d)
        needs_ctor = k.kind in ("seq", "seqtext") or any(m.kind in ("child", "list", "textlist") for m in k.members)
        if needs_ctor:
            w("")
            w("protected:")
            w("    void AfterConstruction() override;")
        fields = [m for m in k.members if m.kind in ("list", "textlist")]
        if fields:
            w("")
            w("private:")
            for m in fields:
                w("    %sPtr %s;" % (iface_of(table, m.cls), m.field))
        w("};")
        w("")
    for k in table.classes:
        needs_ctor = k.kind in ("seq", "seqtext") or any(m.kind in ("child", "list", "textlist") for m in k.members)
        if needs_ctor:
            w("void %s::AfterConstruction() {" % k.name)
            # One constant table per class: every object of the class points at it, so a
            # document of many items registers nothing per item.
            rows = []
            for m in k.members:
                if m.kind == "child":
                    rows.append((cstr(m.name), m.cls, ns_ref(table, m.ns) if m.ns else "nullptr"))
                    if m.also:
                        rows.append((cstr(m.name), m.cls, ns_ref(table, m.also)))
                elif m.kind == "list":
                    rows.append((cstr(m.name), table.by_name[m.cls].item_class, "nullptr"))
            if k.kind == "seq":
                rows.append((cstr(k.item_tag), k.item_class, "nullptr"))
            if rows:
                w("    static constexpr TXMLChildClass kChildClasses[] = {")
                for tag, cls, ns in rows:
                    w("        {%s, &XMLNodeClass<%s>, %s}," % (tag, cls, ns))
                w("    };")
                w("    RegisterChildNodes(kChildClasses, %d);" % len(rows))
            if k.kind == "seq":
                w("    SetItemTag(%s);" % cstr(k.item_tag))
                w("    SetItemInterface(&XMLImplements<%s>);" % item_iface(table, k))
            elif k.kind == "seqtext":
                w("    SetItemTag(%s);" % cstr(k.item_tag))
                w("    SetItemInterface(nullptr);")
            w("    %s::AfterConstruction();" % base_of(k))
            w("}")
            w("")
        for d in interface_ops(table, k):
            name = op_name(d)
            head = d.replace(name + "(", "%s::%s(" % (k.name, name), 1)
            w("%s {" % head)
            w("    %s" % body(table, k, d))
            w("}")
        w("")
    # metadata
    for k in table.classes:
        if not k.members:
            continue
        w("const TXMLMemberInfo k%sMembers[] = {" % k.name)
        for m in k.members:
            kind = {"attr": "Attribute", "text": "Text", "child": "Complex", "list": "Repeated",
                    "textlist": "RepeatedText", "items": "Items"}[m.kind]
            typ = cstr(m.cls) if m.cls else "nullptr"
            if m.kind == "items":   # items of a sequence of nodes name their class
                typ = cstr(k.item_class) if k.kind == "seq" else "nullptr"
            if m.kind in ("attr", "text"):
                rd = "[](TXMLNode* n) -> QString { return XMLCast<%s>(n->shared_from_this())->Get_%s(); }" % (k.iface, m.name)
                wr = "[](TXMLNode* n, const QString& v) { XMLCast<%s>(n->shared_from_this())->Set_%s(v); }" % (k.iface, m.name)
                nd = "nullptr"
            elif m.kind == "items":
                rd = wr = "nullptr"
                nd = "[](TXMLNode* n) -> IXMLNodePtr { return XMLCast<%s>(n->shared_from_this()); }" % k.iface
            else:
                rd = wr = "nullptr"
                nd = "[](TXMLNode* n) -> IXMLNodePtr { return XMLCast<%s>(n->shared_from_this())->Get_%s(); }" % (k.iface, m.name)
            w("    {%s, TXMLMemberKind::%s, %s,\n     %s,\n     %s,\n     %s}," % (cstr(m.name), kind, typ, rd, wr, nd))
        w("};")
    w("")
    w("const TXMLClassInfo kClasses[] = {")
    for k in table.classes:
        kind = {"node": "Node", "list": "List", "textlist": "TextList", "seq": "Sequence", "seqtext": "TextSequence"}[k.kind]
        members = ("k%sMembers" % k.name) if k.members else "nullptr"
        total, _, _ = operations(k)
        w("    {%s, %s, %s, TXMLClassKind::%s, %s, %s, %d, %d, %s, %s}," % (
            cstr(k.name), cstr(k.iface), cstr(iid_of(table, k.iface)), kind, cstr(",".join(k.tags)), members,
            len(k.members), total, cstr(k.item_tag) if k.item_tag else "nullptr",
            cstr(k.item_class) if k.item_class else "nullptr"))
    w("};")
    w("")
    w("}  // namespace")
    w("")
    tag, rcls, _ = table.root
    riface = iface_of(table, rcls)
    w("%sPtr %s(IXMLDocument& Doc) {" % (riface, table.loader))
    w("    return XMLCast<%s>(Doc.GetDocBinding(QStringLiteral(%s), &XMLNodeClass<%s>, QString::fromLatin1(TargetNamespace)));" % (riface, cstr(tag), rcls))
    w("}")
    w("")
    w("%sPtr %s(const std::shared_ptr<IXMLDocument>& Doc) {" % (riface, table.loader))
    w("    return %s(*Doc);" % table.loader)
    w("}")
    w("")
    w("const TXMLBindingFamily& BindingFamily() {")
    w("    static const TXMLBindingFamily family{%s, %s, %s, TargetNamespace, kClasses, %d};" % (
        cstr(table.family), cstr(tag), cstr(rcls), len(table.classes)))
    w("    return family;")
    w("}")
    w("")
    w("}  // namespace %s" % unit)
    return "\n".join(out) + "\n"


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    check_only = "--check" in argv
    args = [a for a in argv[1:] if a != "--check"]
    if len(args) != (1 if check_only else 3):
        print(__doc__, file=sys.stderr)
        return 2
    table = Table()
    try:
        parse(args[0], table)
        check(table)
    except (TableError, OSError, ValueError) as e:
        print("xmlbindgen: %s" % e, file=sys.stderr)
        return 1
    if check_only:
        return 0
    out_dir, unit = args[1], args[2]
    os.makedirs(out_dir, exist_ok=True)
    src = os.path.basename(args[0])
    write_if_changed(os.path.join(out_dir, unit + ".h"), gen_header(table, unit, src))
    write_if_changed(os.path.join(out_dir, unit + ".cpp"), gen_source(table, unit, src))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
