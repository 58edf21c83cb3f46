#!/usr/bin/env python3
"""Generates the C++ of one SOAP service client from its .soap table.

Usage: soapbindgen.py <table.soap> <out-dir> <unit> [--parts N]
Writes <out-dir>/<unit>.h and <out-dir>/<unit>.cpp (C++ namespace <unit>), or only
checks the table with --check. Exits with status 1 and a message naming file and line
when the table is inconsistent.

Table format (one statement per line; '#' at the start of a word starts a comment;
indented lines belong to the statement above them):

  namespace <alias> <uri>             a namespace the table refers to by alias
  expect key=N ...                    totals the table must reach (keys below)

  enum <Name> <ns> [xml=<XmlName>]
      <member> <member> ...           wire names in ordinal order, exact case

  array <Name> <item-type> <ns> [xml=<XmlName>]

  record <Name> <ns> [xml=<XmlName>] [element=<Class>] [base=<Record>] [always]
      <member> <type> [opt] [nil] [nilunset] [items=<ItemName> | items "<ItemName>"]
                                      several members may share a line, separated by ';',
                                      names may keep their backticks, so a member list
                                      reads as written: `Objeto` `ArrayOfint` items "int" opt nil;

  interface <Name> <ns> style=document|rpc [soap=1.1|1.2] [encoding=<enc>]
            [action=<pattern>] [ops=N] [getter=<Name>] [address=<url>]
            [wsdl=<suffix>] [service=<Name>] [port=<Name>]
      op <Name> [returns=<type>] [return=<ReturnName>] [retns=<ns>] [opt] [nil]
          param <name> <type> [ns=<ns>] [items=<ItemName>] [nil] [external=<Name>]
                                      with included contracts, returns= and a parameter's
                                      type may name one as <ns>:<Xml>

Member and parameter types: string int long short byte boolean double variant decimal
dateTime base64 StreamBody (bytes as base64, like base64), or the name of an enum, array or
record of the table; Integer Int64 Boolean Double Variant TXSDecimal TXSDateTime
unsignedByte anyType are read as their plain names.

Member flags: opt -- the member has a presence flag that its setter raises and is
written only while it is raised; nillable members (nil) are a property of the
service's schema; nilunset -- an always-written member whose setter never ran goes out
as xsi:nil; a member with neither opt nor nilunset (or of an `always` record) is always
written. items names the item elements of an array member (default: the array's item
type name). A record member is held by value in a box: it may hold nothing (written
as xsi:nil), and a reply may put a registered derived record in it.

Shared contracts, for services of one platform that carry the same data contracts
under class names of their own:

  include <file.soap>                 reads another table here (path relative to this one)
  setting <Name> <default>            a text that namespace URIs use as {Name}; the unit
                                      gets Name() and SetName(v), which registers the
                                      types of those namespaces again under the new URI
  contract record <ns>:<Xml> [always] a record known by namespace and XML name; member
      <member> <type> [flags]         types name other contracts as <ns>:<Xml>
  contract array <ns>:<Xml> of <item> an array type; the item a plain type or <ns>:<Xml>
  contract enum <ns>:<Xml>            an enumeration; members as for enum
      <member> <member> ...
  names record=R element=E array=A enum=N
                                      how this unit names the contracts it includes,
                                      {xml} standing for the XML name (default record
                                      {xml}2, element {xml}, array and enum {xml})
  name <ns>:<Xml> [record=R] [element=E] [array=A] [enum=N]
                                      the names of one contract where the rule does not
                                      fit (one XML name in several namespaces)
  carry reachable                     this unit keeps only the included contracts its
                                      interfaces reach (parameters, results and, from
                                      them, members and array items); the others are
                                      neither generated nor registered, nor named

  expect in <ns> key=N ...            totals of one namespace: records arrays enums and
                                      the member keys below
  expect for <Record>[,<Record>...] key=N ...
                                      member totals of the records named

Member keys (also for the whole table): members optional optional.nil always
always.nil, per kind (string Integer Int64 Boolean Double Variant TXSDecimal TXSDateTime
enumeration record array) <kind> <kind>.nil <kind>.optnil <kind>.optonly
<kind>.alwaysnil <kind>.alwaysonly, array.ofrecords, and owners (records holding objects:
records, decimals, dates or arrays of records).

With --parts N after <unit> the records are spread over <unit>_1.cpp .. <unit>_<N-1>.cpp
beside <unit>.cpp, so that a large service compiles in parallel.

soap= on an interface fixes the SOAP version whatever the transport is set to; without
it the transport decides. The interface's namespace and action= may use {setting}s too:
setting one registers the interface's namespace and action again, and the entries of the
parameters and results whose namespace uses it. A parameter with
ns/items/nil/external gets an entry in the invocation registry; one without keeps the
defaults.

expect keys: records elements enums arrays members optional interfaces operations
params (parameters with an entry) params.ns params.nons (entries with and without a
namespace) params.unregistered returns (operations with a return entry) paramentries
(params + returns) xsclass (records + element classes) xsinfo (arrays + enums)
propnames (array members with an item name) entries (xsclass + xsinfo + propnames).
"""
import os
import re
import sys
import unicodedata

PLAIN = {
    'string': ('QString', 'const QString&'),
    'int': ('int32_t', 'int32_t'),
    'long': ('int64_t', 'int64_t'),
    'short': ('int16_t', 'int16_t'),
    'byte': ('uint8_t', 'uint8_t'),
    'boolean': ('bool', 'bool'),
    'double': ('double', 'double'),
    'variant': ('QVariant', 'const QVariant&'),
    'decimal': ('std::optional<TXSDecimal>', 'const std::optional<TXSDecimal>&'),
    'dateTime': ('std::optional<TXSDateTime>', 'const std::optional<TXSDateTime>&'),
    'base64': ('QByteArray', 'const QByteArray&'),
    'StreamBody': ('StreamBody', 'const StreamBody&'),
}
PLAIN_XML = {'string': 'string', 'int': 'int', 'long': 'long', 'short': 'short', 'byte': 'unsignedByte',
             'boolean': 'boolean', 'double': 'double', 'variant': 'anyType', 'decimal': 'decimal',
             'dateTime': 'dateTime', 'base64': 'base64Binary', 'StreamBody': 'base64Binary'}

# The names member lists also use for the plain types.
TYPE_ALIASES = {'Integer': 'int', 'Int64': 'long', 'Boolean': 'boolean', 'Double': 'double', 'Variant': 'variant',
                'TXSDecimal': 'decimal', 'TXSDateTime': 'dateTime', 'unsignedByte': 'byte', 'anyType': 'variant'}

CPP_RESERVED = set('''alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
char16_t char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export extern false
float for friend goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or
or_eq private protected public register reinterpret_cast requires return short signed sizeof static
static_assert static_cast struct switch template this thread_local throw true try typedef typeid typename
union unsigned using virtual void volatile wchar_t while xor xor_eq
NULL TRUE FALSE EOF DOMAIN OVERFLOW UNDERFLOW linux unix major minor stdin stdout stderr errno
signals slots emit foreach forever'''.split())


class TableError(Exception):
    pass


def cpp_ident(name):
    # Accented letters keep their base letter (Poupança -> Poupanca); the wire name is untouched.
    name = ''.join(ch for ch in unicodedata.normalize('NFKD', name) if not unicodedata.combining(ch))
    s = re.sub(r'[^A-Za-z0-9_]', '_', name)
    if not s or s[0].isdigit():
        s = 'v' + s
    if s in CPP_RESERVED:
        s += '_'
    return s


class Member:
    def __init__(self, name, type_, flags, where):
        self.name, self.type, self.flags, self.where = name, type_, flags, where


class Record:
    def __init__(self, name, ns, opts, where):
        self.name, self.ns, self.where = name, ns, where
        self.xml = opts.pop('xml', name)
        self.element = opts.pop('element', None)
        self.base = opts.pop('base', None)
        self.always = opts.pop('always', False)
        self.members = []
        if opts:
            raise TableError('%s: unknown record option(s) %s' % (where, ', '.join(opts)))


class Param:
    def __init__(self, name, type_, opts, where):
        self.name, self.type, self.where = name, type_, where
        self.ns = opts.pop('ns', None)
        self.items = opts.pop('items', None)
        self.nil = opts.pop('nil', False)
        self.external = opts.pop('external', None)
        if opts:
            raise TableError('%s: unknown parameter option(s) %s' % (where, ', '.join(opts)))

    def registered(self):
        return bool(self.ns or self.items or self.nil or self.external)


class Op:
    def __init__(self, name, opts, where):
        self.name, self.where = name, where
        self.returns = opts.pop('returns', None)
        self.returns = TYPE_ALIASES.get(self.returns, self.returns)
        self.return_name = opts.pop('return', None)
        self.retns = opts.pop('retns', None)
        self.opt = opts.pop('opt', False)
        self.nil = opts.pop('nil', False)
        self.external = opts.pop('external', None)
        self.params = []
        if opts:
            raise TableError('%s: unknown operation option(s) %s' % (where, ', '.join(opts)))


class Interface:
    def __init__(self, name, ns, opts, where):
        self.name, self.ns, self.where = name, ns, where
        self.style = opts.pop('style', 'document')
        self.soap = opts.pop('soap', None)
        self.encoding = opts.pop('encoding', 'utf-8')
        self.action = opts.pop('action', '')
        self.ops_expected = opts.pop('ops', None)
        self.getter = opts.pop('getter', None)
        self.address = opts.pop('address', '')
        self.wsdl = opts.pop('wsdl', '?wsdl')
        self.service = opts.pop('service', '')
        self.port = opts.pop('port', '')
        self.ops = []
        if self.style not in ('document', 'rpc'):
            raise TableError('%s: style must be document or rpc' % where)
        if self.soap not in (None, '1.1', '1.2'):
            raise TableError('%s: soap must be 1.1 or 1.2' % where)
        if opts:
            raise TableError('%s: unknown interface option(s) %s' % (where, ', '.join(opts)))


class Table:
    def __init__(self):
        self.namespaces = {}
        self.expect = {}
        self.enums = {}
        self.arrays = {}
        self.records = {}
        self.order = []  # (kind, name) in table order
        self.interfaces = []
        self.settings = {}  # name -> default text, for {name} in namespace URIs
        self.contracts = {}  # 'ns:Xml' -> Contract, keyed by namespace and XML name
        self.contract_order = []
        self.name_rules = {'record': '{xml}2', 'element': '{xml}', 'array': '{xml}', 'enum': '{xml}'}
        self.names = {}  # 'ns:Xml' -> {'record':..., 'element':..., 'array':..., 'enum':...}
        self.reachable_only = False  # carry reachable: only the contracts the interfaces reach
        self.scoped_expect = []  # ('in', alias, {key: N}, where) or ('for', [classes], {key: N}, where)


class Contract:
    """A record, array or enumeration known by namespace and XML name only; the unit
    that includes it gives it its class name (names / name statements)."""
    def __init__(self, kind, key, where):
        self.kind, self.key, self.where = kind, key, where
        self.ns, self.xml = key.split(':', 1)
        self.members = []  # record: Member rows; enum: wire names
        self.item = None  # array: item type (plain name or 'ns:Xml')
        self.always = False


def split_words(line):
    words, cur, quoted = [], '', False
    for ch in line:
        if ch == '"':
            quoted = not quoted
            continue
        if ch.isspace() and not quoted:
            if cur:
                words.append(cur)
                cur = ''
            continue
        cur += ch
    if quoted:
        raise TableError('unclosed quote')
    if cur:
        words.append(cur)
    out = []
    for w in words:
        if w.startswith('#'):
            break
        out.append(w)
    return out


def parse_opts(words, where):
    opts, plain = {}, []
    for w in words:
        if '=' in w:
            k, v = w.split('=', 1)
            opts[k] = v
        else:
            plain.append(w)
    return opts, plain


def flag_opts(plain, allowed, where):
    opts = {}
    for p in plain:
        if p not in allowed:
            raise TableError('%s: unknown flag %s' % (where, p))
        opts[p] = True
    return opts


def parse(path):
    t = Table()
    parse_file(t, path, set())
    resolve_contracts(t)
    check(t)
    return t


def parse_file(t, path, seen):
    path = os.path.normpath(path)
    if path in seen:
        raise TableError('%s: included twice' % path)
    seen.add(path)
    current = None  # the statement that indented lines belong to
    current_op = None
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().split('\n')
    except OSError as e:
        raise TableError('%s: %s' % (path, e.strerror))
    for no, raw in enumerate(lines, 1):
        where = '%s:%d' % (path, no)
        try:
            words = split_words(raw)
        except TableError as e:
            raise TableError('%s: %s' % (where, e))
        if not words:
            continue
        indented = raw[0].isspace()
        head = words[0]
        if not indented:
            current, current_op = None, None
            if head == 'namespace' and len(words) == 3:
                if words[1] in t.namespaces:
                    raise TableError('%s: namespace %s declared twice' % (where, words[1]))
                t.namespaces[words[1]] = words[2]
            elif head == 'expect' and len(words) >= 3 and words[1] in ('in', 'for'):
                opts, plain = parse_opts(words[3:], where)
                if plain:
                    raise TableError('%s: expect %s takes key=N only' % (where, words[1]))
                scope = words[2] if words[1] == 'in' else words[2].split(',')
                t.scoped_expect.append((words[1], scope, {k: int(v) for k, v in opts.items()}, where))
            elif head == 'expect':
                opts, plain = parse_opts(words[1:], where)
                if plain:
                    raise TableError('%s: expect takes key=N only' % where)
                t.expect.update({k: int(v) for k, v in opts.items()})
            elif head == 'include' and len(words) == 2:
                parse_file(t, os.path.join(os.path.dirname(path), words[1]), seen)
            elif head == 'setting' and len(words) == 3:
                if words[1] in t.settings:
                    raise TableError('%s: setting %s declared twice' % (where, words[1]))
                if not re.match(r'^[A-Za-z_][A-Za-z0-9_]*$', words[1]):
                    raise TableError('%s: a setting is named like an identifier' % where)
                t.settings[words[1]] = words[2]
            elif head == 'contract' and len(words) >= 3 and words[1] in ('record', 'array', 'enum'):
                key = words[2]
                if ':' not in key:
                    raise TableError('%s: a contract is named namespace:XmlName' % where)
                if key in t.contracts and t.contracts[key].kind == words[1]:
                    raise TableError('%s: contract %s %s declared twice' % (where, words[1], key))
                c = Contract(words[1], key, where)
                rest = words[3:]
                if c.kind == 'record':
                    c.always = flag_opts(rest, {'always'}, where).get('always', False)
                elif c.kind == 'array':
                    if len(rest) != 2 or rest[0] != 'of':
                        raise TableError('%s: contract array <ns>:<Xml> of <item>' % where)
                    c.item = TYPE_ALIASES.get(rest[1], rest[1])
                elif rest:
                    raise TableError('%s: unknown enum flag(s) %s' % (where, ' '.join(rest)))
                t.contracts[c.kind + ' ' + key] = c
                t.contract_order.append(c)
                current = ('contract', c)
            elif head == 'names':
                opts, plain = parse_opts(words[1:], where)
                if plain or set(opts) - set(t.name_rules):
                    raise TableError('%s: names takes record= element= array= enum=' % where)
                t.name_rules.update(opts)
            elif head == 'carry' and words[1:] == ['reachable']:
                t.reachable_only = True
            elif head == 'name' and len(words) >= 3:
                opts, plain = parse_opts(words[2:], where)
                if plain or set(opts) - set(t.name_rules):
                    raise TableError('%s: name takes record= element= array= enum=' % where)
                if words[1] in t.names:
                    raise TableError('%s: names for %s given twice' % (where, words[1]))
                t.names[words[1]] = dict(opts, where=where)
            elif head == 'enum' and len(words) >= 3:
                opts, plain = parse_opts(words[3:], where)
                if plain:
                    raise TableError('%s: unknown enum flag(s) %s' % (where, ' '.join(plain)))
                e = {'name': words[1], 'ns': words[2], 'xml': opts.pop('xml', words[1]), 'members': [], 'where': where}
                if opts:
                    raise TableError('%s: unknown enum option(s) %s' % (where, ', '.join(opts)))
                add_type(t, 'enum', e['name'], e, where)
                current = ('enum', e)
            elif head == 'array' and len(words) >= 4:
                opts, plain = parse_opts(words[4:], where)
                if plain:
                    raise TableError('%s: unknown array flag(s) %s' % (where, ' '.join(plain)))
                a = {'name': words[1], 'item': TYPE_ALIASES.get(words[2], words[2]), 'ns': words[3],
                     'xml': opts.pop('xml', words[1]), 'where': where}
                if opts:
                    raise TableError('%s: unknown array option(s) %s' % (where, ', '.join(opts)))
                add_type(t, 'array', a['name'], a, where)
            elif head == 'record' and len(words) >= 3:
                opts, plain = parse_opts(words[3:], where)
                opts.update(flag_opts(plain, {'always'}, where))
                r = Record(words[1], words[2], opts, where)
                add_type(t, 'record', r.name, r, where)
                current = ('record', r)
            elif head == 'interface' and len(words) >= 3:
                opts, plain = parse_opts(words[3:], where)
                if plain:
                    raise TableError('%s: unknown interface flag(s) %s' % (where, ' '.join(plain)))
                i = Interface(words[1], words[2], opts, where)
                t.interfaces.append(i)
                current = ('interface', i)
            else:
                raise TableError('%s: cannot read "%s"' % (where, raw.strip()))
            continue
        if current is None:
            raise TableError('%s: indented line outside a statement' % where)
        kind, obj = current
        if kind == 'contract':
            if obj.kind == 'array':
                raise TableError('%s: an array contract has no members' % where)
            if obj.kind == 'enum':
                obj.members.extend(w.strip('`;,') for w in words if w.strip('`;,'))
                continue
            kind = 'record'  # its rows read as a record's below
        if kind == 'enum':
            obj['members'].extend(w.strip('`;,') for w in words if w.strip('`;,'))
        elif kind == 'record':
            for segment in raw.split('#')[0].split(';'):
                try:
                    seg = [w.strip('`') for w in split_words(segment)]
                except TableError as e:
                    raise TableError('%s: %s' % (where, e))
                if seg:
                    obj.members.append(parse_member(seg, where))
        elif kind == 'interface':
            if head == 'op' and len(words) >= 2:
                opts, plain = parse_opts(words[2:], where)
                opts.update(flag_opts(plain, {'opt', 'nil'}, where))
                current_op = Op(words[1], opts, where)
                obj.ops.append(current_op)
            elif head == 'param' and len(words) >= 3:
                if current_op is None:
                    raise TableError('%s: param outside an operation' % where)
                opts, plain = parse_opts(words[3:], where)
                opts.update(flag_opts(plain, {'nil'}, where))
                current_op.params.append(Param(words[1], TYPE_ALIASES.get(words[2], words[2]), opts, where))
            else:
                raise TableError('%s: expected op or param' % where)


def resolve_contracts(t):
    """Gives every included contract its class name in this unit and turns it into a
    record, array or enumeration of the table, member types renamed alike."""
    if not t.contract_order:
        if t.names:
            raise TableError('%s: names given but no contract included' % next(iter(t.names.values()))['where'])
        return
    by_key = {}
    for c in t.contract_order:
        by_key.setdefault(c.key, []).append(c)
    for key, given in t.names.items():
        kinds = {c.kind for c in by_key.get(key, [])}
        wanted = {'record' if k in ('record', 'element') else k for k in given if k != 'where'}
        if not kinds or not wanted <= kinds:
            raise TableError('%s: names for %s, which no included contract of that kind is' % (given['where'], key))
    if t.reachable_only:
        t.contract_order = reachable_contracts(t, by_key)
    ref = {}  # ('record'|'array'|'enum', 'ns:Xml') -> class name

    def name_of(c, role):
        given = t.names.get(c.key, {})
        return given.get(role, t.name_rules[role].replace('{xml}', c.xml))
    for c in t.contract_order:
        ref[(c.kind, c.key)] = name_of(c, c.kind)

    def rename(type_, where):
        if ':' not in type_:
            return type_
        hits = [ref[(k, type_)] for k in ('record', 'array', 'enum') if (k, type_) in ref]
        if len(hits) != 1:
            raise TableError('%s: %s type %s' % (where, 'no included contract is' if not hits else 'ambiguous', type_))
        return hits[0]
    for i in t.interfaces:  # an interface may name contracts as ns:Xml too
        for o in i.ops:
            if o.returns:
                o.returns = rename(o.returns, o.where)
            for p in o.params:
                p.type = rename(p.type, p.where)
    for c in t.contract_order:
        name = ref[(c.kind, c.key)]
        if c.kind == 'enum':
            add_type(t, 'enum', name, {'name': name, 'ns': c.ns, 'xml': c.xml, 'members': c.members,
                                       'where': c.where}, c.where)
        elif c.kind == 'array':
            add_type(t, 'array', name, {'name': name, 'item': rename(c.item, c.where), 'ns': c.ns, 'xml': c.xml,
                                        'where': c.where}, c.where)
        else:
            opts = {'xml': c.xml, 'element': name_of(c, 'element')}
            if c.always:
                opts['always'] = True
            r = Record(name, c.ns, opts, c.where)
            for m in c.members:
                m.type = rename(m.type, m.where)
            r.members = c.members
            add_type(t, 'record', name, r, c.where)


def reachable_contracts(t, by_key):
    """The included contracts that the interfaces reach, in table order. Parameters and
    results name this unit's classes (or ns:Xml); contracts name each other by ns:Xml."""
    by_class = {}
    for c in t.contract_order:
        given = t.names.get(c.key, {})
        by_class[given.get(c.kind, t.name_rules[c.kind].replace('{xml}', c.xml))] = c
    seen, todo = set(), []

    def reach(type_, where):
        hits = by_key.get(type_, []) if ':' in type_ else ([by_class[type_]] if type_ in by_class else [])
        for c in hits:
            if id(c) not in seen:
                seen.add(id(c))
                todo.append(c)
    for i in t.interfaces:
        for o in i.ops:
            if o.returns:
                reach(o.returns, o.where)
            for p in o.params:
                reach(p.type, p.where)
    while todo:
        c = todo.pop()
        if c.kind == 'array':
            reach(c.item, c.where)
        elif c.kind == 'record':
            for m in c.members:
                reach(m.type, m.where)
    return [c for c in t.contract_order if id(c) in seen]


def parse_member(words, where):
    if len(words) < 2:
        raise TableError('%s: a member needs a name and a type' % where)
    rest = list(words[2:])
    items = None
    if 'items' in rest:  # the word items followed by the item name
        i = rest.index('items')
        if i + 1 >= len(rest):
            raise TableError('%s: items without an item name' % where)
        items = rest[i + 1]
        del rest[i:i + 2]
    opts, plain = parse_opts(rest, where)
    flags = flag_opts(plain, {'opt', 'nil', 'nilunset'}, where)
    items = opts.pop('items', items)
    if opts:
        raise TableError('%s: unknown member option(s) %s' % (where, ', '.join(opts)))
    m = Member(words[0], TYPE_ALIASES.get(words[1], words[1]), flags, where)
    m.items = items
    return m


def add_type(t, kind, name, obj, where):
    if name in t.enums or name in t.arrays or name in t.records or name in PLAIN:
        raise TableError('%s: type %s declared twice' % (where, name))
    {'enum': t.enums, 'array': t.arrays, 'record': t.records}[kind][name] = obj
    t.order.append((kind, name))


def check_type(t, type_, where):
    if type_ not in PLAIN and type_ not in t.enums and type_ not in t.arrays and type_ not in t.records:
        raise TableError('%s: unknown type %s' % (where, type_))


def check_ns(t, alias, where):
    if alias not in t.namespaces:
        raise TableError('%s: unknown namespace %s' % (where, alias))


def uri_settings(uri):
    return re.findall(r'\{([A-Za-z_][A-Za-z0-9_]*)\}', uri)


def check(t):
    for alias, uri in t.namespaces.items():
        for name in uri_settings(uri):
            if name not in t.settings:
                raise TableError('namespace %s: unknown setting {%s}' % (alias, name))
    for e in t.enums.values():
        check_ns(t, e['ns'], e['where'])
        if not e['members']:
            raise TableError('%s: enum %s has no members' % (e['where'], e['name']))
        if len(set(e['members'])) != len(e['members']):
            raise TableError('%s: enum %s repeats a member' % (e['where'], e['name']))
        idents = [cpp_ident(m) for m in e['members']]
        if len(set(idents)) != len(idents):
            raise TableError('%s: enum %s has members that map to one C++ name' % (e['where'], e['name']))
    for a in t.arrays.values():
        check_ns(t, a['ns'], a['where'])
        check_type(t, a['item'], a['where'])
        if a['item'] in t.arrays:
            raise TableError('%s: an array of arrays is not supported' % a['where'])
        if a['item'] == 'boolean':
            raise TableError('%s: an array of boolean is not supported' % a['where'])
    classes = set()
    for r in t.records.values():
        check_ns(t, r.ns, r.where)
        for cls in [r.name] + ([r.element] if r.element else []):
            if cls in classes or (cls != r.name and cls in t.records) or cls in t.enums or cls in t.arrays:
                raise TableError('%s: class name %s used twice' % (r.where, cls))
            classes.add(cls)
        if r.base and r.base not in t.records:
            raise TableError('%s: base %s is not a record' % (r.where, r.base))
        names = set()
        for m in r.members:
            check_type(t, m.type, m.where)
            if m.name in names:
                raise TableError('%s: member %s declared twice in %s' % (m.where, m.name, r.name))
            names.add(m.name)
            if m.items and m.type not in t.arrays:
                raise TableError('%s: items= on a member that is no array' % m.where)
            if m.flags.get('opt') and m.flags.get('nilunset'):
                raise TableError('%s: a member is opt or nilunset, not both' % m.where)
            if r.always and (m.flags.get('opt') or m.flags.get('nilunset')):
                raise TableError('%s: members of an always-written record take no opt or nilunset' % m.where)
    for r in t.records.values():  # bases without cycles
        seen, b = set(), r
        while b.base:
            if b.name in seen:
                raise TableError('%s: base classes of %s form a cycle' % (r.where, r.name))
            seen.add(b.name)
            b = t.records[b.base]
    for i in t.interfaces:
        check_ns(t, i.ns, i.where)
        for name in uri_settings(i.action):
            if name not in t.settings:
                raise TableError('%s: action of %s: unknown setting {%s}' % (i.where, i.name, name))
        if i.ops_expected is not None and int(i.ops_expected) != len(i.ops):
            raise TableError('%s: interface %s declares ops=%s but has %d operations'
                             % (i.where, i.name, i.ops_expected, len(i.ops)))
        names = set()
        for o in i.ops:
            if o.name in names:
                raise TableError('%s: operation %s declared twice' % (o.where, o.name))
            names.add(o.name)
            if o.returns:
                check_type(t, o.returns, o.where)
            if o.retns:
                check_ns(t, o.retns, o.where)
            pnames = set()
            for p in o.params:
                check_type(t, p.type, p.where)
                if p.ns:
                    check_ns(t, p.ns, p.where)
                if p.items and p.type not in t.arrays:
                    raise TableError('%s: items= on a parameter that is no array' % p.where)
                if p.name in pnames:
                    raise TableError('%s: parameter %s declared twice' % (p.where, p.name))
                pnames.add(p.name)
    counts = totals(t)
    check_expect(t.expect, counts, 'expect')
    for scope_kind, scope, wanted, where in t.scoped_expect:
        if scope_kind == 'in':
            check_ns(t, scope, where)
            recs = [r for r in t.records.values() if r.ns == scope]
            counts = member_kinds(t, recs)
            counts.update({'records': len(recs),
                           'arrays': sum(1 for a in t.arrays.values() if a['ns'] == scope),
                           'enums': sum(1 for e in t.enums.values() if e['ns'] == scope)})
        else:
            for name in scope:
                if name not in t.records:
                    raise TableError('%s: %s is no record' % (where, name))
            counts = member_kinds(t, [t.records[n] for n in scope])
        check_expect(wanted, counts, '%s: expect %s %s' % (where, scope_kind, scope if scope_kind == 'in' else ','.join(scope)))


def check_expect(wanted, counts, label):
    for k, v in wanted.items():
        if k not in counts:
            raise TableError('%s: unknown key %s (known: %s)' % (label, k, ' '.join(sorted(counts))))
        if counts[k] != v:
            raise TableError('%s %s=%d but the table has %d' % (label, k, v, counts[k]))


# The kinds a member count is given by, under the names member lists use.
KIND_NAMES = {'string': 'string', 'int': 'Integer', 'long': 'Int64', 'short': 'Short', 'byte': 'Byte',
              'boolean': 'Boolean', 'double': 'Double', 'variant': 'Variant', 'decimal': 'TXSDecimal',
              'dateTime': 'TXSDateTime', 'base64': 'Base64', 'StreamBody': 'Base64'}


def member_kind(t, m):
    if m.type in t.records:
        return 'record'
    if m.type in t.arrays:
        return 'array'
    if m.type in t.enums:
        return 'enumeration'
    return KIND_NAMES[m.type]


def holds_objects(t, m):
    """The member holds objects of its own: a record, a decimal, a date or records in an array."""
    return (m.type in t.records or m.type in ('decimal', 'dateTime')
            or (m.type in t.arrays and t.arrays[m.type]['item'] in t.records))


def member_kinds(t, recs):
    """Members of recs counted in total and per kind: <kind>, <kind>.nil and the four
    columns <kind>.optnil .optonly .alwaysnil .alwaysonly; array.ofrecords counts the
    arrays whose items are records, owners the records that hold objects of their own."""
    c = {'members': 0, 'optional': 0, 'optional.nil': 0, 'always': 0, 'always.nil': 0, 'array.ofrecords': 0,
         'owners': sum(1 for r in recs if any(holds_objects(t, m) for m in r.members))}
    for k in list(KIND_NAMES.values()) + ['record', 'array', 'enumeration']:
        for suffix in ('', '.nil', '.optnil', '.optonly', '.alwaysnil', '.alwaysonly'):
            c[k + suffix] = 0
    for r in recs:
        for m in r.members:
            k = member_kind(t, m)
            nil = bool(m.flags.get('nil'))
            opt = bool(m.flags.get('opt')) and not r.always
            c['members'] += 1
            c[k] += 1
            c[k + '.nil'] += nil
            c[k + ('.opt' if opt else '.always') + ('nil' if nil else 'only')] += 1
            c['optional' if opt else 'always'] += 1
            c[('optional' if opt else 'always') + '.nil'] += nil
            if k == 'array' and t.arrays[m.type]['item'] in t.records:
                c['array.ofrecords'] += 1
    return c


def totals(t):
    members = [m for r in t.records.values() for m in r.members]
    c = {
        'records': len(t.records),
        'elements': sum(1 for r in t.records.values() if r.element),
        'enums': len(t.enums),
        'arrays': len(t.arrays),
        'members': len(members),
        'optional': sum(1 for m in members if m.flags.get('opt')),
        'interfaces': len(t.interfaces),
        'operations': sum(len(i.ops) for i in t.interfaces),
        'params': sum(1 for i in t.interfaces for o in i.ops for p in o.params if p.registered()),
        'params.ns': sum(1 for i in t.interfaces for o in i.ops for p in o.params if p.registered() and p.ns),
        'params.nons': sum(1 for i in t.interfaces for o in i.ops for p in o.params if p.registered() and not p.ns),
        'params.unregistered': sum(1 for i in t.interfaces for o in i.ops for p in o.params if not p.registered()),
        'returns': sum(1 for i in t.interfaces for o in i.ops if o.returns and (o.return_name or o.retns)),
        'xsclass': len(t.records) + sum(1 for r in t.records.values() if r.element),
        'xsinfo': len(t.arrays) + len(t.enums),
        'propnames': sum(1 for m in members if m.type in t.arrays and m.items),
    }
    c['entries'] = c['xsclass'] + c['xsinfo'] + c['propnames']
    c['paramentries'] = c['params'] + c['returns']
    kinds = member_kinds(t, list(t.records.values()))
    del kinds['members'], kinds['optional']
    c.update(kinds)
    return c


# ---- C++ -------------------------------------------------------------------------------

def cstr(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def qstr(s):
    return 'QStringLiteral(%s)' % cstr(s)


def field_type(t, type_):
    if type_ in PLAIN:
        return PLAIN[type_][0]
    if type_ in t.enums:
        return type_
    if type_ in t.arrays:
        return type_  # an alias of std::vector
    return 'TBox<%s>' % type_


def item_type(t, type_):
    if type_ in t.records:
        return type_
    return field_type(t, type_)


def param_type(t, type_):
    if type_ in PLAIN:
        return PLAIN[type_][1]
    if type_ in t.enums:
        return type_
    if type_ in t.arrays:
        return 'const %s&' % type_
    return 'const %s*' % type_


def record_order(t):
    """Records in table order, each after its base."""
    done, out = set(), []

    def visit(r):
        if r.name in done:
            return
        if r.base:
            visit(t.records[r.base])
        done.add(r.name)
        out.append(r)
    for kind, name in t.order:
        if kind == 'record':
            visit(t.records[name])
    return out


def always_written(r, m):
    return r.always or not (m.flags.get('opt') or m.flags.get('nilunset'))


def gen_header(t, unit):
    h = []
    w = h.append
    w('// Generated from its .soap table by xml/tools/soapbindgen.py. Do not edit.')
    w('#pragma once')
    w('#include "platform/net/soap/HTTPRIO.h"')
    w('#include "platform/net/soap/SoapTypes.h"')
    w('')
    w('#include <memory>')
    w('#include <optional>')
    w('#include <vector>')
    w('')
    w('namespace %s {' % unit)
    w('')
    w('// Makes this unit\'s registrations (types and interfaces); runs once, at start-up.')
    w('void RegisterTypes();')
    w('')
    for name, default in t.settings.items():
        w('// A setting of namespace URIs (default "%s"). Set it at start-up, before any call:' % default)
        w('// setting it registers the types of those namespaces again under the new URI.')
        w('QString %s();' % name)
        w('void Set%s(const QString& value);' % name)
        w('')
    for kind, name in t.order:
        if kind == 'enum':
            e = t.enums[name]
            w('enum class %s { %s };' % (name, ', '.join(cpp_ident(m) for m in e['members'])))
    w('')
    for r in record_order(t):
        w('class %s;' % r.name)
        if r.element:
            w('class %s;' % r.element)
    w('')
    for kind, name in t.order:
        if kind == 'array':
            a = t.arrays[name]
            w('using %s = std::vector<%s>;' % (name, item_type(t, a['item'])))
            w('extern const TXSArrayInfo %s_XSInfo;' % name)
    w('')
    for r in record_order(t):
        base = r.base or 'TRemotable'
        w('class %s : public %s {' % (r.name, base))
        w('public:')
        w('    %s() = default;' % r.name)
        w('    ~%s() override;' % r.name)
        w('    static const TXSClassInfo& StaticXSClass();')
        w('    const TXSClassInfo& XSClass() const override;')
        w('    std::unique_ptr<TRemotable> Clone() const override;')
        w('    void SOAPWriteMembers(TSoapWriter& w) const override;')
        w('')
        for m in r.members:
            ft = field_type(t, m.type)
            flag = not always_written(r, m)
            w('    const %s& Get_%s() const { return F%s; }' % (ft, m.name, m.name))
            body = '{ F%s = std::move(v);%s }' % (m.name, ' F%s_Specified = true;' % m.name if flag else '')
            if out_of_line_setter(t, m):
                # Defined with the record's code: their templates (boxes, vectors, optional
                # values) are then instantiated there once, not in every includer.
                w('    void Set_%s(%s v);' % (m.name, ft))
            else:
                w('    void Set_%s(%s v) %s' % (m.name, ft, body))
            if flag:
                w('    bool %s_Specified() const { return F%s_Specified; }' % (m.name, m.name))
        w('')
        w('protected:')
        w('    bool SOAPReadMember(TSoapReader& r, _xmlNode* child, const char* name) override;')
        w('')
        w('private:')
        for m in r.members:
            ft = field_type(t, m.type)
            # An array of a record declared further down must not be built here: its
            # item type is complete only in the generated source.
            init = '' if m.type in t.arrays else '{}'
            w('    %s F%s%s;' % (ft, m.name, init))
            if not always_written(r, m):
                w('    bool F%s_Specified = false;' % m.name)
        w('};')
        w('')
        if r.element:
            w('// Element class of %s: the same XML type, registered after it.' % r.name)
            w('class %s : public %s {' % (r.element, r.name))
            w('public:')
            w('    static const TXSClassInfo& StaticXSClass();')
            w('    const TXSClassInfo& XSClass() const override;')
            w('    std::unique_ptr<TRemotable> Clone() const override;')
            w('};')
            w('')
    for i in t.interfaces:
        w('class %s : public IInvokable {' % i.name)
        w('public:')
        w('    explicit %s(std::shared_ptr<THTTPRIO> rio);' % i.name)
        w('    // The service address used when a getter is given none (a setting).')
        w('    static QString& DefaultAddress();')
        for o in i.ops:
            w('    %s;' % op_signature(t, o, None))
        w('};')
        w('')
        if i.getter:
            w('// A proxy over rio (a new transport when none is given) aimed at Addr, or at the')
            w('// default address when Addr is empty; UseWSDL keeps the description location,')
            w('// service and port on the transport instead.')
            w('std::shared_ptr<%s> %s(bool UseWSDL = false, const QString& Addr = QString(),'
              ' std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);' % (i.name, i.getter))
            w('')
    w('}  // namespace %s' % unit)
    w('')
    for kind, name in t.order:
        if kind == 'enum':
            w('template <>')
            w('struct TXSEnumTraits<%s::%s> {' % (unit, name))
            w('    static const TXSEnumInfo& Info();')
            w('};')
    w('')
    return '\n'.join(h)


def result_type(t, o):
    if not o.returns:
        return 'void'
    if o.returns in t.records:
        return 'TBox<%s>' % o.returns
    return field_type(t, o.returns)


def op_signature(t, o, cls):
    params = ', '.join('%s %s' % (param_type(t, p.type), cpp_ident(p.name)) for p in o.params)
    name = ('%s::%s' % (cls, o.name)) if cls else o.name
    return '%s %s(%s)' % (result_type(t, o), name, params)


def out_of_line_setter(t, m):
    return m.type in t.arrays or m.type in t.records or m.type in ('decimal', 'dateTime', 'variant')


def record_defs(t, r):
    c = []
    w = c.append
    base_info = '&%s::StaticXSClass()' % r.base if r.base else 'nullptr'
    w('%s::~%s() = default;' % (r.name, r.name))
    for m in r.members:
        if out_of_line_setter(t, m):
            flag = not always_written(r, m)
            w('void %s::Set_%s(%s v) { F%s = std::move(v);%s }' % (
                r.name, m.name, field_type(t, m.type), m.name, ' F%s_Specified = true;' % m.name if flag else ''))
    w('const TXSClassInfo& %s::StaticXSClass()' % r.name)
    w('{')
    w('    static const TXSClassInfo info{%s, %s, []() -> std::unique_ptr<TRemotable> { return std::make_unique<%s>(); }};'
      % (cstr(r.name), base_info, r.name))
    w('    return info;')
    w('}')
    w('const TXSClassInfo& %s::XSClass() const { return StaticXSClass(); }' % r.name)
    w('std::unique_ptr<TRemotable> %s::Clone() const { return std::make_unique<%s>(*this); }' % (r.name, r.name))
    w('void %s::SOAPWriteMembers(TSoapWriter& w) const' % r.name)
    w('{')
    if r.base:
        # Inherited members keep their declaring class's namespace.
        w('    const QString own = w.EnterClassNs(%s::StaticXSClass());' % r.base)
        w('    %s::SOAPWriteMembers(w);' % r.base)
        w('    w.SetMemberNs(own);')
    for m in r.members:
        if m.type in t.arrays:
            call = 'w.Array(%s, F%s, %s_XSInfo, %s)' % (
                cstr(m.name), m.name, m.type,
                'RemTypeRegistry().ItemName(StaticXSClass(), %s)' % cstr(m.name))
        else:
            call = 'w.Value(%s, F%s)' % (cstr(m.name), m.name)
        if r.always or not (m.flags.get('opt') or m.flags.get('nilunset')):
            w('    %s;' % call)
        elif m.flags.get('opt'):
            w('    if (F%s_Specified) %s;' % (m.name, call))
        else:  # nilunset
            w('    if (F%s_Specified) %s;' % (m.name, call))
            w('    else w.Nil(%s);' % cstr(m.name))
    w('}')
    w('bool %s::SOAPReadMember(TSoapReader& r, _xmlNode* child, const char* name)' % r.name)
    w('{')
    for m in r.members:
        if always_written(r, m):
            w('    if (std::strcmp(name, %s) == 0) { r.Read(child, F%s); return true; }' % (cstr(m.name), m.name))
        else:
            w('    if (std::strcmp(name, %s) == 0) { if (r.Read(child, F%s)) F%s_Specified = true; return true; }'
              % (cstr(m.name), m.name, m.name))
    if r.base:
        w('    return %s::SOAPReadMember(r, child, name);' % r.base)
    else:
        w('    return false;')
    w('}')
    if r.element:
        e = r.element
        w('const TXSClassInfo& %s::StaticXSClass()' % e)
        w('{')
        w('    static const TXSClassInfo info{%s, &%s::StaticXSClass(), []() -> std::unique_ptr<TRemotable> { return std::make_unique<%s>(); }};'
          % (cstr(e), r.name, e))
        w('    return info;')
        w('}')
        w('const TXSClassInfo& %s::XSClass() const { return StaticXSClass(); }' % e)
        w('std::unique_ptr<TRemotable> %s::Clone() const { return std::make_unique<%s>(*this); }' % (e, e))
    w('')
    return c


def uri_expr(t, alias):
    """The C++ text of a namespace URI; a {setting} in it is read when registering."""
    return setting_expr(t.namespaces[alias])


def setting_expr(uri):
    """The C++ text of a URI or pattern whose {setting} parts are read when registering."""
    parts = re.split(r'\{([A-Za-z_][A-Za-z0-9_]*)\}', uri)
    if len(parts) == 1:
        return qstr(uri)
    out = []
    for i, p in enumerate(parts):
        if i % 2:
            out.append('%s()' % p)
        elif p:
            out.append(qstr(p))
    return '(' + ' + '.join(out) + ')'


def reg_lines(t, kind, name):
    """The registry entries of one record (with its element class and item names),
    array or enumeration."""
    out = []
    if kind == 'record':
        r = t.records[name]
        uri = uri_expr(t, r.ns)
        ext = qstr(r.xml) if r.xml != r.name else 'QString()'
        out.append('types.RegisterXSClass(%s::StaticXSClass(), %s, %s, %s);' % (r.name, uri, qstr(r.name), ext))
        if r.element:
            ext = qstr(r.xml) if r.xml != r.element else 'QString()'
            out.append('types.RegisterXSClass(%s::StaticXSClass(), %s, %s, %s);' % (r.element, uri, qstr(r.element), ext))
        for m in r.members:
            if m.type in t.arrays and m.items:
                out.append('types.RegisterExternalPropName(%s::StaticXSClass(), %s, %s);'
                           % (r.name, qstr(m.name), qstr('[ArrayItemName="%s"]' % m.items)))
    elif kind == 'array':
        a = t.arrays[name]
        ext = qstr(a['xml']) if a['xml'] != name else 'QString()'
        out.append('types.RegisterXSInfo(%s_XSInfo, %s, %s, %s);' % (name, uri_expr(t, a['ns']), qstr(name), ext))
    elif kind == 'enum':
        e = t.enums[name]
        ext = qstr(e['xml']) if e['xml'] != name else 'QString()'
        out.append('types.RegisterXSInfo(%s_Info, %s, %s, %s);' % (name, uri_expr(t, e['ns']), qstr(name), ext))
    return out


def interface_lines(t, i):
    """The registry entries of an interface's namespace and action pattern, which a
    setting may change later."""
    out = ['inv.RegisterInterface(%s, %s, %s);' % (qstr(i.name), uri_expr(t, i.ns), qstr(i.encoding))]
    if i.action:
        out.append('inv.RegisterDefaultSOAPAction(%s, %s);' % (qstr(i.name), setting_expr(i.action)))
    return out


def op_lines(t, i, o):
    """The registry entries of one operation: its method entry, then those of its
    parameters that have one; a namespace in them may follow a setting."""
    out = []
    fields = []
    if o.external:
        fields.append('m.ExternalName = %s;' % qstr(o.external))
    if o.return_name:
        fields.append('m.ReturnName = %s;' % qstr(o.return_name))
    if o.retns:
        fields.append('m.ReturnNamespace = %s;' % uri_expr(t, o.retns))
    if o.opt:
        fields.append('m.Optional = true;')
    if o.nil:
        fields.append('m.Nillable = true;')
    if fields:
        out.append('{ TMethodInfo m; %s inv.RegisterMethodInfo(%s, %s, m); }'
                   % (' '.join(fields), qstr(i.name), qstr(o.name)))
    for p in o.params:
        if not p.registered():
            continue
        fields = []
        if p.external:
            fields.append('p.ExternalName = %s;' % qstr(p.external))
        if p.ns:
            fields.append('p.Namespace = %s;' % uri_expr(t, p.ns))
        if p.items:
            fields.append('p.ItemName = %s;' % qstr(p.items))
        if p.nil:
            fields.append('p.Nillable = true;')
        out.append('{ TParamInfo p; %s inv.RegisterParamInfo(%s, %s, %s, p); }'
                   % (' '.join(fields), qstr(i.name), qstr(o.name), qstr(p.name)))
    return out


def op_settings(t, o):
    """The settings the namespaces of an operation's entries use."""
    names = uri_settings(t.namespaces[o.retns]) if o.retns else []
    for p in o.params:
        if p.registered() and p.ns:
            names += uri_settings(t.namespaces[p.ns])
    return names


def ns_of(t, kind, name):
    return {'record': lambda: t.records[name].ns, 'array': lambda: t.arrays[name]['ns'],
            'enum': lambda: t.enums[name]['ns']}[kind]()


def compile_weight(t, r):
    """About what a record costs to compile: members that read and write through
    templates (records, arrays, decimals, dates) weigh more than plain ones."""
    heavy = sum(1 for m in r.members if m.type in t.records or m.type in t.arrays)
    boxed = sum(1 for m in r.members if m.type in ('decimal', 'dateTime', 'variant'))
    return 4 + len(r.members) + 3 * heavy + boxed


def record_parts(t, parts):
    """Records in declaration order cut into parts of about the same compile weight."""
    recs = record_order(t)
    total = sum(compile_weight(t, r) for r in recs)
    out, cur, size = [], [], 0
    for r in recs:
        cur.append(r)
        size += compile_weight(t, r)
        if size >= total * (len(out) + 1) / parts and len(out) < parts - 1:
            out.append(cur)
            cur = []
    out.append(cur)
    return out


def gen_part(t, unit, k, recs):
    c = ['// Generated from its .soap table by xml/tools/soapbindgen.py. Do not edit.',
         '#include "%s.h"' % unit, '', '#include <cstring>', '', 'namespace %s {' % unit, '']
    for r in recs:
        c.extend(record_defs(t, r))
    c.append('void RegisterRecords%d(TRemotableTypeRegistry& types)' % k)
    c.append('{')
    for r in recs:
        c.extend('    ' + line for line in reg_lines(t, 'record', r.name))
    c.append('}')
    c.append('')
    c.append('}  // namespace %s' % unit)
    c.append('')
    return '\n'.join(c)


def gen_sources(t, unit, parts):
    """<unit>.cpp, and with parts > 1 the records spread over <unit>_1.cpp ..."""
    if parts <= 1:
        return {unit + '.cpp': gen_source(t, unit)}
    chunks = record_parts(t, parts - 1)
    out = {unit + '.cpp': gen_source(t, unit, len(chunks) + 1)}
    for k, recs in enumerate(chunks, 1):
        out['%s_%d.cpp' % (unit, k)] = gen_part(t, unit, k, recs)
    return out


def gen_source(t, unit, parts=1):
    c = []
    w = c.append
    w('// Generated from its .soap table by xml/tools/soapbindgen.py. Do not edit.')
    w('#include "%s.h"' % unit)
    w('')
    w('#include <cstring>')
    w('#include <mutex>')
    w('')
    w('namespace %s {' % unit)
    w('')
    for kind, name in t.order:
        if kind == 'array':
            a = t.arrays[name]
            item_xml = t.records[a['item']].xml if a['item'] in t.records else (
                t.enums[a['item']]['xml'] if a['item'] in t.enums else PLAIN_XML[a['item']])
            w('const TXSArrayInfo %s_XSInfo{%s, %s};' % (name, cstr(name), cstr(item_xml)))
    w('')
    w('namespace {')
    for kind, name in t.order:
        if kind == 'enum':
            e = t.enums[name]
            w('const char* const %s_Names[] = {%s};' % (name, ', '.join(cstr(m) for m in e['members'])))
            w('const TXSEnumInfo %s_Info{%s, %s_Names, %d};' % (name, cstr(name), name, len(e['members'])))
    w('}  // namespace')
    w('')
    for k in range(1, parts if parts > 1 else 1):
        w('void RegisterRecords%d(TRemotableTypeRegistry& types);  // in %s_%d.cpp' % (k, unit, k))
    for name, default in t.settings.items():
        w('namespace {')
        w('QString& %s_Value()' % name)
        w('{')
        w('    static QString value = %s;' % qstr(default))
        w('    return value;')
        w('}')
        w('}  // namespace')
        w('QString %s() { return %s_Value(); }' % (name, name))
    if parts > 1 or t.settings:
        w('')
    if parts <= 1:
        for r in record_order(t):
            c.extend(record_defs(t, r))
    for i in t.interfaces:
        w('%s::%s(std::shared_ptr<THTTPRIO> rio) : IInvokable(std::move(rio), %s) {}' % (i.name, i.name, cstr(i.name)))
        w('QString& %s::DefaultAddress()' % i.name)
        w('{')
        w('    static QString address = %s;' % qstr(i.address))
        w('    return address;')
        w('}')
        for o in i.ops:
            w(op_signature(t, o, i.name))
            w('{')
            w('    TSoapCall call = Call(%s);' % cstr(o.name))
            for p in o.params:
                arg = cpp_ident(p.name)
                if p.type in t.arrays:
                    w('    call.ArrayParam(%s, %s, %s_XSInfo);' % (cstr(p.name), arg, p.type))
                elif p.type in t.records:
                    w('    call.RecordParam(%s, %s);' % (cstr(p.name), arg))
                else:
                    w('    call.Param(%s, %s);' % (cstr(p.name), arg))
            if o.returns:
                w('    TSoapReply reply = call.Invoke();')
                w('    return reply.Result<%s>();' % result_type(t, o))
            else:
                w('    call.Invoke();')
            w('}')
        if i.getter:
            w('std::shared_ptr<%s> %s(bool UseWSDL, const QString& Addr, std::shared_ptr<THTTPRIO> HTTPRIO)'
              % (i.name, i.getter))
            w('{')
            w('    RegisterTypes();')
            w('    QString address = Addr;')
            w('    if (address.isEmpty())')
            w('        address = UseWSDL ? %s::DefaultAddress() + %s : %s::DefaultAddress();' % (i.name, qstr(i.wsdl), i.name))
            w('    std::shared_ptr<THTTPRIO> rio = HTTPRIO ? std::move(HTTPRIO) : std::make_shared<THTTPRIO>();')
            w('    rio->BindInterface(%s);' % qstr(i.name))
            w('    if (UseWSDL) {')
            w('        rio->WSDLLocation = address;')
            w('        rio->Service = %s;' % qstr(i.service))
            w('        rio->Port = %s;' % qstr(i.port))
            w('    } else {')
            w('        rio->URL = address;')
            w('    }')
            w('    return std::make_shared<%s>(std::move(rio));' % i.name)
            w('}')
        w('')
    # registrations
    w('void RegisterTypes()')
    w('{')
    w('    static std::once_flag once;')
    w('    std::call_once(once, [] {')
    w('        TRemotableTypeRegistry& types = RemTypeRegistry();')
    for kind, name in t.order:
        if parts <= 1 or kind != 'record':
            c.extend('        ' + line for line in reg_lines(t, kind, name))
    for k in range(1, parts if parts > 1 else 1):
        w('        RegisterRecords%d(types);' % k)
    if t.interfaces:
        w('        TInvokableClassRegistry& inv = InvRegistry();')
    for i in t.interfaces:
        c.extend('        ' + line for line in interface_lines(t, i))
        opts = []
        if i.style == 'document':
            opts.append('ioDocument')
        if i.soap:
            opts.append('ioForceVersion')
            if i.soap == '1.2':
                opts.append('ioSOAP12')
        w('        inv.RegisterInvokeOptions(%s, %s);' % (qstr(i.name), ' | '.join(opts) if opts else 'ioDefault'))
        for o in i.ops:
            c.extend('        ' + line for line in op_lines(t, i, o))
    w('    });')
    w('}')
    w('')
    for name in t.settings:
        w('void Set%s(const QString& value)' % name)
        w('{')
        w('    RegisterTypes();')
        w('    %s_Value() = value;' % name)
        typed = [(kind, tname) for kind, tname in t.order if name in uri_settings(t.namespaces[ns_of(t, kind, tname)])]
        if typed:
            w('    TRemotableTypeRegistry& types = RemTypeRegistry();')
        for kind, tname in typed:
            for line in reg_lines(t, kind, tname):
                if 'RegisterExternalPropName' not in line:
                    w('    ' + line)
        bound = [i for i in t.interfaces if name in uri_settings(t.namespaces[i.ns]) + uri_settings(i.action)]
        ops = [(i, o) for i in t.interfaces for o in i.ops if name in op_settings(t, o)]
        if bound or ops:
            w('    TInvokableClassRegistry& inv = InvRegistry();')
        for i in bound:
            for line in interface_lines(t, i):
                w('    ' + line)
        for i, o in ops:
            for line in op_lines(t, i, o):
                w('    ' + line)
        w('}')
        w('')
    w('namespace {')
    w('// Registered at start-up, before any caller can ask for a proxy.')
    w('const bool %s_registered = (RegisterTypes(), true);' % unit)
    w('}  // namespace')
    w('')
    w('}  // namespace %s' % unit)
    w('')
    for kind, name in t.order:
        if kind == 'enum':
            w('const TXSEnumInfo& TXSEnumTraits<%s::%s>::Info() { return %s::%s_Info; }' % (unit, name, unit, name))
    w('')
    return '\n'.join(c)


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main(argv):
    if len(argv) == 3 and argv[1] == '--check':
        try:
            t = parse(argv[2])
        except TableError as e:
            print('soapbindgen: %s' % e, file=sys.stderr)
            return 1
        print('soapbindgen: %s: %s' % (argv[2], ' '.join('%s=%d' % kv for kv in sorted(totals(t).items()) if kv[1])))
        return 0
    parts = 1
    if len(argv) == 6 and argv[4] == '--parts' and argv[5].isdigit():
        parts = int(argv[5])
        argv = argv[:4]
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    table, out_dir, unit = argv[1:]
    try:
        t = parse(table)
    except TableError as e:
        print('soapbindgen: %s' % e, file=sys.stderr)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    write_if_changed(os.path.join(out_dir, unit + '.h'), gen_header(t, unit))
    for name, text in gen_sources(t, unit, parts).items():
        write_if_changed(os.path.join(out_dir, name), text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
