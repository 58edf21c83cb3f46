#!/usr/bin/env python3
"""The stand-in's schema against the suite's own names.

The module shares the suite's Oracle database, whose schema is known only from the
documents that give the suite's statements. Every table and column of the embedded
stand-in (platform/embedded/standin/schema.sql) is one of:
  - a name those documents use;
  - a working object of the stand-in itself: a table named NF_*, or a table or column whose
    line in schema.sql follows a comment starting "-- stand-in working object";
  - an entry of "Names chosen where the suite gives none" in docs/architecture.md (name, statement,
    reason); an entry ending in "*" holds every column whose name starts so (a family the
    documents name by its prefix). Only the table under that heading is read; a row that also
    names controls, routines, texts or settings holds its qualified database names alone;
  - a leftover of today's, listed in scripts/schema_drift_baseline.txt, which only shrinks.
Anything else fails the check (exit 1), naming it and the module files that use it.
A list entry the stand-in no longer has (no table, column, view, trigger or routine of that
name) is noted, so the list is mended when a name is renamed or dropped.
Baseline entries that no longer need to be there are reported (--strict fails on them);
--prune-baseline drops them; --start-baseline writes one only where none exists yet.

  python3 scripts/schema_drift.py [--names DIR] [--root DIR] [--prune-baseline] [--strict] [--start-baseline]
  python3 scripts/schema_drift.py --self-test

DIR defaults to $NF_SUITE_NAMES, else the suite's shared documents folder nearest above the
project. Without one the check cannot run and exits 77 (CTest counts that as skipped).
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

SCHEMA = 'platform/embedded/standin/schema.sql'
ARCHITECTURE = 'docs/architecture.md'
BASELINE = 'scripts/schema_drift_baseline.txt'
SECTION = 'Names chosen where the suite gives none'
WORKING_MARK = re.compile(r'--\s*stand-in working object', re.I)
SKIP = 77


def words_of(names_dir):
    text = '\n'.join(open(f, encoding='utf-8').read() for f in sorted(glob.glob(os.path.join(names_dir, '*.md'))))
    return set(w.upper() for w in re.findall(r'[A-Za-z_][A-Za-z0-9_]*', text))


def columns_of(body):
    depth, cur, parts = 0, '', []
    for ch in body:
        depth += (ch == '(') - (ch == ')')
        if ch == ',' and depth == 0:
            parts.append(cur)
            cur = ''
        else:
            cur += ch
    parts.append(cur)
    for p in (x.strip() for x in parts):
        if p and not re.match(r'(PRIMARY|UNIQUE|CONSTRAINT|FOREIGN|CHECK)\b', p, re.I):
            yield p.split()[0].strip('"').upper()


def schema_objects(sql):
    """(kind, name, working) for every table and column; name is TABLE or TABLE.COLUMN."""
    lines = sql.split('\n')
    working_at = set()  # character offsets of statements marked as working objects
    offset = 0
    marked = False
    for line in lines:
        stripped = line.strip()
        if WORKING_MARK.match(stripped):
            marked = True
        elif stripped and not stripped.startswith('--'):
            if marked:
                working_at.add(offset + (len(line) - len(line.lstrip())))
            marked = False
        offset += len(line) + 1
    out = []
    stripped_sql = re.sub(r'--[^\n]*', lambda m: ' ' * len(m.group(0)), sql)
    for m in re.finditer(r'CREATE TABLE\s+"?([A-Za-z0-9_.]+)"?\s*\((.*?)\);', stripped_sql, re.S | re.I):
        table = m.group(1).upper()
        working = m.start() in working_at or table.split('.')[-1].startswith('NF_') or table == 'DUAL'
        out.append(('table', table, working))
        for c in columns_of(m.group(2)):
            out.append(('column', f'{table}.{c}', working))
    tables_working = {n for k, n, w in out if k == 'table' and w}
    for m in re.finditer(r'ALTER TABLE\s+"?([A-Za-z0-9_.]+)"?\s+ADD\s+(?:COLUMN\s+)?"?([A-Za-z0-9_]+)', stripped_sql, re.I):
        table = m.group(1).upper()
        out.append(('column', f'{table}.{m.group(2).upper()}', m.start() in working_at or table in tables_working))
    return out


# A database name as the list spells it: upper case, a schema and table, maybe a column, maybe a
# family ("*"); or, in a row of its own, a bare column every table shares.
DB_NAME = re.compile(r'^[A-Z][A-Z0-9_$]*(?:\.[A-Z0-9_$\u00C0-\u00DD]+)*(?:\.\*|\*)?$')
CONTINUATION = re.compile(r'^\.[A-Z][A-Z0-9_$\u00C0-\u00DD]*$')


def names_of_cell(cell):
    """The database names a row's first cell gives.

    A cell of one name gives it as written (a bare column, a family, a table or a column). A
    cell that also names controls, routines, texts or settings gives only its qualified database
    names ("SCHEMA.TABLE", "SCHEMA.TABLE.COLUMN"); ".COLUMN" continues the table named before it."""
    tokens = re.findall(r'`([^`]+)`', cell)
    if len(tokens) == 1 and cell.strip() == f'`{tokens[0]}`':
        return [tokens[0].upper()] if DB_NAME.match(tokens[0]) else []
    out, table = [], None
    for t in tokens:
        if CONTINUATION.match(t) and table:
            out.append(table + t)
        elif '.' in t and DB_NAME.match(t):
            out.append(t)
            parts = t.split('.')
            table = '.'.join(parts[:2]) if len(parts) >= 3 else t
    return out


def list_rows(markdown):
    """The rows of the list's table: (first cell, statement, reason). Only the table that follows
    the section's heading is read, from its header row to the first line that is not a row."""
    m = re.search(r'^##+\s*' + re.escape(SECTION) + r'\s*$(.*?)(?=^##\s|\Z)', markdown, re.M | re.S)
    if not m:
        return None
    rows, in_table = [], False
    for row in m.group(1).split('\n'):
        if not row.strip().startswith('|'):
            if in_table:
                break
            continue
        cells = [c.strip() for c in row.strip().strip('|').split('|')]
        if not in_table:
            in_table = cells[0].lower() == 'name'
            continue
        if set(cells[0]) <= set('-: '):
            continue
        rows.append((cells[0], cells[1] if len(cells) > 1 else '', cells[2] if len(cells) > 2 else ''))
    return rows


def other_objects(root, sql):
    """The stand-in's views (with the words of their statements as their columns), triggers and
    routines: a list entry naming one of them is still there."""
    stripped_sql = re.sub(r'--[^\n]*', ' ', sql)
    out = set()
    for m in re.finditer(r'CREATE\s+VIEW\s+"?([A-Za-z0-9_.]+)"?\s+AS\b(.*?);', stripped_sql, re.S | re.I):
        view = m.group(1).upper()
        out.add(view)
        out.update(f'{view}.{w.upper()}' for w in re.findall(r'[A-Za-z_][A-Za-z0-9_]*', m.group(2)))
    out.update(m.group(1).upper() for m in re.finditer(r'CREATE\s+TRIGGER\s+"?([A-Za-z0-9_.]+)', stripped_sql, re.I))
    for f in glob.glob(os.path.join(root, os.path.dirname(os.path.dirname(SCHEMA)), '*.cpp')):
        text = open(f, encoding='utf-8', errors='replace').read()
        out.update(n.upper() for n in re.findall(r'"([A-Za-z][A-Za-z0-9_]*(?:\.[A-Za-z0-9_]+){2})"', text))
    return out


def listed_names(markdown):
    """The database names of the architecture page's list, with their statement and reason."""
    rows = list_rows(markdown)
    if rows is None:
        return None
    entries = {}
    for cell, statement, reason in rows:
        for name in names_of_cell(cell):
            entries[name] = (statement, reason)
    return entries


def read_baseline(path):
    if not os.path.exists(path):
        return []
    return [l.strip() for l in open(path, encoding='utf-8') if l.strip() and not l.startswith('#')]


def users_of(root, name):
    word = name.split('.')[-1]
    dirs = [d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d)) and not d.startswith('.')
            and d not in ('tests', 'build', 'benchmarks', 'fuzz', 'docs', 'scripts', 'cmake') and not d.startswith('build')]
    r = subprocess.run(['grep', '-rlw', '--include=*.cpp', '--include=*.h', '--include=*.dfm', word] + dirs,
                       capture_output=True, text=True, cwd=root)
    return [f for f in r.stdout.split() if not f.startswith('platform/embedded/')]


def check(root, words, prune=False, strict=False, start_baseline=False, out=sys.stdout):
    sql = open(os.path.join(root, SCHEMA), encoding='utf-8').read()
    listed = listed_names(open(os.path.join(root, ARCHITECTURE), encoding='utf-8').read())
    if listed is None:
        print(f'{ARCHITECTURE} has no section "{SECTION}"', file=out)
        return 1
    failures = 0
    for cell, statement, reason in list_rows(open(os.path.join(root, ARCHITECTURE), encoding='utf-8').read()):
        if not reason or not statement:
            print(f'list entry {cell} gives no statement or no reason', file=out)
            failures += 1
    objects = schema_objects(sql)
    # An entry without a schema holds a column of that name in every table (a key the tables share).
    bare = {e for e in listed if '.' not in e and not e.endswith('*')}
    present = ({n for _, n, _ in objects} | {n.split('.')[-1] for k, n, _ in objects if k == 'column'}
               | other_objects(root, sql))
    tables = columns = 0
    unexplained = []
    for kind, name, working in objects:
        if working:
            continue
        tables += kind == 'table'
        columns += kind == 'column'
        if name.split('.')[-1] in words or name in listed or (kind == 'column' and name.split('.')[-1] in bare) or any(
                e.endswith('*') and name.startswith(e[:-1]) for e in listed):
            continue
        unexplained.append(f'{kind} {name}')
    baseline_path = os.path.join(root, BASELINE)
    if start_baseline and not os.path.exists(baseline_path):
        # Only where none is kept yet: a baseline is started once and then only shrinks.
        with open(baseline_path, 'w', encoding='utf-8') as f:
            f.write('# Stand-in names the suite does not give, left from before the check; this list only shrinks.\n')
            f.writelines(u + '\n' for u in unexplained)
    baseline = read_baseline(baseline_path)
    held = set(baseline)
    new = [u for u in unexplained if u not in held]
    stale = [b for b in baseline if b not in set(unexplained)]
    print(f'tables {tables}, columns {columns} (working objects left out); not named and not listed: '
          f'{sum(u.startswith("table") for u in unexplained)} tables, {sum(u.startswith("column") for u in unexplained)} columns; '
          f'{len(baseline) - len(stale)} of them in the baseline', file=out)
    for u in new:
        users = users_of(root, u.split()[1])
        print(f'NEW {u}: name it as the suite does, or list it in {ARCHITECTURE} ("{SECTION}") with its reason'
              + (f' (used by {" ".join(users[:3])})' if users else ' (no module file uses it: delete it)'), file=out)
    for name in sorted(listed):
        if name not in present and not (name.endswith('*') and any(p.startswith(name[:-1]) for p in present)):
            print(f'note: list entry {name} is no longer in the stand-in\'s schema', file=out)
    for s in stale:
        print(f'stale baseline entry (no longer needed): {s}', file=out)
    if prune and stale:
        keep = [l for l in open(baseline_path, encoding='utf-8') if l.strip() not in set(stale)]
        open(baseline_path, 'w', encoding='utf-8').writelines(keep)
        print(f'{len(stale)} stale entries dropped from {BASELINE}', file=out)
    failures += len(new)
    if strict and not prune:
        failures += len(stale)
    return 1 if failures else 0


def self_test():
    """The check on a small tree: it passes as given and fails on an unexplained column."""
    words = {'PEDIDO', 'SEQUENCIAL_PEDIDO', 'VALOR'}
    arch = ('# A\n\n## ' + SECTION + '\n\n| Name | Statement | Reason |\n|---|---|---|\n'
            '| `NORVA_VEN.PEDIDO.COR` | `U_X.cpp`: "SELECT COR ..." | no name given |\n\n## Next\n')
    schema = ('CREATE TABLE "NORVA_VEN.PEDIDO" (SEQUENCIAL_PEDIDO NUMBER, VALOR NUMBER, COR VARCHAR2(1));\n'
              'CREATE TABLE NF_FILA (X NUMBER);\n'
              '-- stand-in working object: the package keeps its rows here\n'
              'CREATE TABLE "NORVA_VEN.TRABALHO" (Y NUMBER);\n'
              'ALTER TABLE "NORVA_VEN.PEDIDO" ADD COLUMN VELHO NUMBER;\n')
    results = []
    with tempfile.TemporaryDirectory() as root:
        for d in ('platform/embedded/standin', 'docs', 'scripts'):
            os.makedirs(os.path.join(root, d))

        def write(path, text):
            open(os.path.join(root, path), 'w', encoding='utf-8').write(text)

        def run(**kw):
            class Sink:
                text = ''

                def write(self, s):
                    Sink.text += s
            sink = Sink()
            return check(root, words, out=sink, **kw), Sink.text

        write(SCHEMA, schema)
        write(ARCHITECTURE, arch)
        write(BASELINE, '# leftovers\ncolumn NORVA_VEN.PEDIDO.VELHO\n')
        results.append(('as given it passes', run()[0] == 0))
        write(SCHEMA, schema.replace('COR VARCHAR2(1)', 'COR VARCHAR2(1), INVENTADA NUMBER'))
        rc, text = run()
        results.append(('a new unexplained column fails', rc == 1 and 'NORVA_VEN.PEDIDO.INVENTADA' in text))
        write(SCHEMA, schema.replace('-- stand-in working object: the package keeps its rows here\n', ''))
        rc, text = run()
        results.append(('an unmarked table fails', rc == 1 and 'table NORVA_VEN.TRABALHO' in text))
        write(SCHEMA, schema.replace('ALTER TABLE "NORVA_VEN.PEDIDO" ADD COLUMN VELHO NUMBER;\n', ''))
        rc, text = run()
        results.append(('a stale baseline entry is reported', rc == 0 and 'stale baseline entry' in text))
        results.append(('and fails when strict', run(strict=True)[0] == 1))
        run(prune=True)
        results.append(('pruning drops it', read_baseline(os.path.join(root, BASELINE)) == []))
        write(SCHEMA, schema.replace('COR VARCHAR2(1)', 'COR VARCHAR2(1), FAMILIA_A NUMBER, FAMILIA_B NUMBER')
              .replace('ALTER TABLE "NORVA_VEN.PEDIDO" ADD COLUMN VELHO NUMBER;\n', ''))
        write(ARCHITECTURE, arch.replace('\n\n## Next', '\n| `NORVA_VEN.PEDIDO.FAMILIA_*` | `U_X.cpp` | named by its prefix |\n\n## Next'))
        results.append(('a prefix entry holds its family', run()[0] == 0))
        write(SCHEMA, schema.replace('COR VARCHAR2(1)', 'COR VARCHAR2(1), ID_COR NUMBER')
              .replace('ALTER TABLE "NORVA_VEN.PEDIDO" ADD COLUMN VELHO NUMBER;\n', ''))
        write(ARCHITECTURE, arch.replace('\n\n## Next', '\n| `ID_COR` | `U_X.cpp` | a key every table names so |\n\n## Next'))
        rc, text = run()
        results.append(('an entry without a table holds the column in every table', rc == 0 and 'ID_COR' not in text))
        write(SCHEMA, schema.replace('COR VARCHAR2(1)', 'COR VARCHAR2(1), TOM NUMBER, BRILHO NUMBER')
              .replace('ALTER TABLE "NORVA_VEN.PEDIDO" ADD COLUMN VELHO NUMBER;\n', '')
              + 'CREATE VIEW "NORVA_VEN.V_PEDIDO" AS SELECT SEQUENCIAL_PEDIDO, COR MATIZ FROM "NORVA_VEN.PEDIDO";\n')
        rows = ('\n| the shade `NORVA_VEN.PEDIDO.TOM`, `.BRILHO`; `btnCor` "Cor" | `U_X.cpp` | a row of names and a control |'
                '\n| `pnlCores`; "Escolha a cor." | `U_X.cpp` | a control and a text, no database name |'
                '\n| `NORVA_VEN.V_PEDIDO.MATIZ` | `U_X.cpp` | a view\'s column |')
        write(ARCHITECTURE, arch.replace('\n\n## Next', rows + '\n\n| Other | Table | Here |\n|---|---|---|\n'
                                         '| `NORVA_VEN.OUTRA.COLUNA` | not | a list row |\n\n## Next'))
        rc, text = run()
        results.append(('a row of several names holds each, and only the list is read',
                        rc == 0 and 'note:' not in text and 'TOM' not in text and 'BRILHO' not in text))
        write(SCHEMA, schema.replace('COR VARCHAR2(1)', 'COR VARCHAR2(1), TOM NUMBER')
              .replace('ALTER TABLE "NORVA_VEN.PEDIDO" ADD COLUMN VELHO NUMBER;\n', ''))
        rc, text = run()
        results.append(('a name of a row the stand-in no longer has is noted by its name',
                        rc == 0 and 'note: list entry NORVA_VEN.PEDIDO.BRILHO is no longer' in text
                        and 'note: list entry NORVA_VEN.V_PEDIDO.MATIZ is no longer' in text and text.count('note:') == 2))
        write(SCHEMA, schema)
        write(ARCHITECTURE, arch.replace(' no name given ', ' '))
        results.append(('an entry without a reason fails', run()[0] == 1))
        write(ARCHITECTURE, '# A\n')
        results.append(('a page without the list fails', run()[0] == 1))
    for what, ok in results:
        print(('ok   ' if ok else 'FAIL ') + what)
    return 0 if all(ok for _, ok in results) else 1


def names_dir(root, given):
    if given:
        return given
    if os.environ.get('NF_SUITE_NAMES'):
        return os.environ['NF_SUITE_NAMES']
    d = os.path.abspath(root)
    while True:
        candidate = os.path.join(d, 'shared', 'spec')
        if os.path.isdir(candidate):
            return candidate
        parent = os.path.dirname(d)
        if parent == d:
            return None
        d = parent


def main(argv):
    if '--self-test' in argv:
        return self_test()

    def option(flag):
        return argv[argv.index(flag) + 1] if flag in argv and argv.index(flag) + 1 < len(argv) else None
    root = option('--root') or os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    d = names_dir(root, option('--names'))
    if not d or not glob.glob(os.path.join(d, '*.md')):
        print('schema_drift: the documents that give the suite\'s names are not here (set NF_SUITE_NAMES); not checked')
        return SKIP
    return check(root, words_of(d), prune='--prune-baseline' in argv, strict='--strict' in argv,
                 start_baseline='--start-baseline' in argv)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
