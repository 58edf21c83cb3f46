#!/usr/bin/env python3
"""Every statement the module sent during a run, held to Oracle's SQL.

The tests and the host's tour run the module on the embedded SQLite stand-in and on the
scripted database, which can take text the suite's Oracle database refuses. With
NF_SQL_CAPTURE naming a file, both connections append each distinct text they receive
(platform/db/StatementCapture.h); a test's own set-up statements are marked as such and
left alone. This check then:
  - parses every module statement with an independent Oracle PL/SQL grammar (npm's
    antlr4ts-sql, run by scripts/oracle_sql/parse.js under node);
  - refuses words Oracle reserves used as names or aliases (OF, SIZE, LEVEL, UID, ROWS,
    MODE, START...), functions that are neither Oracle's own nor the suite's, two-argument
    MIN/MAX, LIMIT/OFFSET, IFNULL, GROUP_CONCAT, STRFTIME/DATETIME/JULIANDAY, boolean
    literals, an empty inner statement "FROM ( )" and a second WHERE in one query;
  - names, for each statement it refuses, the source lines that build it.
It exits 1 on any refusal, 77 when the grammar cannot be run (node or the package
missing), 0 otherwise, and prints the counts of distinct statements by connection.

  python3 scripts/check_oracle_sql.py CAPTURE [--grammar DIR] [--names DIR]
  python3 scripts/check_oracle_sql.py --self-test

DIR of --grammar holds node_modules/antlr4ts-sql (default: $NF_ORACLE_GRAMMAR, else
~/.cache/norva/oracle-grammar, where scripts/deps.sh installs it). --names is the suite's
shared documents folder, whose words are the suite's function and package names (default
as in scripts/schema_drift.py).
"""
import concurrent.futures
import glob
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIP = 77

RESERVED_ALIASES = {
    'ACCESS', 'AUDIT', 'CLUSTER', 'COMMENT', 'COMPRESS', 'EXCLUSIVE', 'FILE', 'IDENTIFIED', 'INCREMENT', 'INITIAL', 'LEVEL',
    'LOCK', 'MAXEXTENTS', 'MLSLABEL', 'MODE', 'NOAUDIT', 'NOCOMPRESS', 'OF', 'OFFLINE', 'ONLINE', 'OPTION', 'PCTFREE',
    'PRIOR', 'PRIVILEGES', 'PUBLIC', 'RAW', 'RESOURCE', 'ROW', 'ROWID', 'ROWNUM', 'ROWS', 'SESSION', 'SHARE', 'SIZE',
    'START', 'SUCCESSFUL', 'SYNONYM', 'SYSDATE', 'UID', 'USER', 'VALIDATE', 'WHENEVER'}

CLAUSE_WORDS = {
    'SELECT', 'FROM', 'WHERE', 'AND', 'OR', 'NOT', 'BY', 'ON', 'JOIN', 'SET', 'INTO', 'VALUES', 'THEN', 'ELSE', 'WHEN', 'CASE', 'IN',
    'IS', 'NULL', 'LIKE', 'BETWEEN', 'EXISTS', 'DISTINCT', 'ALL', 'ANY', 'SOME', 'UNION', 'MINUS', 'INTERSECT', 'EXCEPT', 'HAVING',
    'GROUP', 'ORDER', 'ASC', 'DESC', 'UPDATE', 'DELETE', 'INSERT', 'FOR', 'WITH', 'PRIOR', 'CONNECT', 'EXCLUSIVE', 'SHARE', 'TABLE',
    'LOCK', 'NOWAIT', 'FETCH', 'FIRST', 'NEXT', 'OVER', 'PARTITION', 'DECLARE', 'BEGIN', 'RETURN', 'RETURNING', 'USING', 'LEFT',
    'RIGHT', 'FULL', 'INNER', 'OUTER', 'CROSS', 'NATURAL', 'ESCAPE', 'NULLS', 'LAST', 'ROLE', 'IDENTIFIED', 'DEFAULT', 'OF', 'WAIT',
    'SKIP', 'LOCKED', 'UNBOUNDED', 'PRECEDING', 'FOLLOWING', 'CURRENT', 'OFFSET', 'ONLY', 'START', 'MODE', 'ROW', 'ROWS', 'ELSIF',
    'IF', 'LOOP', 'WHILE', 'EXIT', 'EACH', 'INSTEAD', 'ALTER', 'CHECK', 'GRANT', 'BEFORE', 'AFTER', 'CREATE', 'DROP', 'TRIGGER'}

# Oracle's own SQL functions and the words a "(" may follow without being a call.
ORACLE_FUNCTIONS = set('''
ABS ACOS ADD_MONTHS APPENDCHILDXML ASCII ASCIISTR ASIN ATAN ATAN2 AVG BFILENAME BIN_TO_NUM BITAND CARDINALITY CAST CEIL CHARTOROWID
CHR COALESCE COLLECT COMPOSE CONCAT CONVERT CORR COS COSH COUNT COVAR_POP COVAR_SAMP CUME_DIST CURRENT_DATE CURRENT_TIMESTAMP
DBTIMEZONE DECODE DECOMPOSE DENSE_RANK DEPTH DEREF DUMP EMPTY_BLOB EMPTY_CLOB EXISTSNODE EXP EXTRACT EXTRACTVALUE FIRST_VALUE FLOOR
FROM_TZ GREATEST GROUPING GROUPING_ID GROUP_ID HEXTORAW INITCAP INSTR INSTRB INSTRC LAG LAST_DAY LAST_VALUE LEAD LEAST LENGTH
LENGTHB LENGTHC LISTAGG LN LNNVL LOCALTIMESTAMP LOG LOWER LPAD LTRIM MAX MEDIAN MIN MOD MONTHS_BETWEEN NANVL NCHR NEW_TIME NEXT_DAY
NLSSORT NLS_INITCAP NLS_LOWER NLS_UPPER NTILE NULLIF NUMTODSINTERVAL NUMTOYMINTERVAL NVL NVL2 ORA_HASH PERCENT_RANK PERCENTILE_CONT
PERCENTILE_DISC POWER RANK RATIO_TO_REPORT RAWTOHEX REF REGEXP_COUNT REGEXP_INSTR REGEXP_LIKE REGEXP_REPLACE REGEXP_SUBSTR
REMAINDER REPLACE ROUND ROW_NUMBER ROWIDTOCHAR RPAD RTRIM SESSIONTIMEZONE SIGN SIN SINH SOUNDEX SQRT STANDARD_HASH STDDEV
STDDEV_POP STDDEV_SAMP SUBSTR SUBSTRB SUBSTRC SUM SYS_CONTEXT SYS_EXTRACT_UTC SYS_GUID SYSTIMESTAMP TAN TANH TO_BINARY_DOUBLE
TO_BLOB TO_CHAR TO_CLOB TO_DATE TO_DSINTERVAL TO_LOB TO_MULTI_BYTE TO_NCHAR TO_NCLOB TO_NUMBER TO_SINGLE_BYTE TO_TIMESTAMP
TO_TIMESTAMP_TZ TO_YMINTERVAL TRANSLATE TREAT TRIM TRUNC TZ_OFFSET UNISTR UPPER USERENV VALUE VAR_POP VAR_SAMP VARIANCE VSIZE
WIDTH_BUCKET XMLAGG XMLCAST XMLCDATA XMLCOMMENT XMLCONCAT XMLELEMENT XMLFOREST XMLPARSE XMLQUERY XMLROOT XMLSERIALIZE XMLTABLE
XMLTYPE JSON_VALUE JSON_QUERY JSON_TABLE JSON_OBJECT JSON_ARRAY RAISE_APPLICATION_ERROR SQLERRM SQLCODE
TABLE CURSOR MULTISET THE KEEP WITHIN OVER PARTITION DENSE_RANK
CHAR VARCHAR VARCHAR2 NVARCHAR2 NCHAR NUMBER INTEGER INT FLOAT DECIMAL DATE TIMESTAMP CLOB BLOB RAW LONG
IN EXISTS VALUES AS AND OR NOT ON USING INTO FROM WHERE SELECT BY SET ALL ANY SOME THEN ELSE WHEN IS LIKE BETWEEN UNION MINUS
INTERSECT RETURN RETURNING CASE END IF ELSIF WHILE LOOP EXECUTE IMMEDIATE OPEN FETCH CLOSE FOR JOIN KEY PRIMARY UNIQUE CHECK
REFERENCES CONSTRAINT INDEX DEFAULT LIKE PRIOR DISTINCT INTERVAL NOCOPY OUT
'''.split())

SQLITE_ONLY = {'IFNULL', 'GROUP_CONCAT', 'STRFTIME', 'DATETIME', 'JULIANDAY', 'SUBSTRING', 'INSTR_SQLITE', 'PRINTF', 'TOTAL',
               'RANDOMBLOB', 'ZEROBLOB', 'UNICODE', 'CHAR_LENGTH', 'LAST_INSERT_ROWID', 'CHANGES', 'TYPEOF', 'UNLIKELY', 'LIKELY',
               'IIF', 'GLOB', 'QUOTE', 'HEX', 'SQLITE_VERSION', 'JSON_EXTRACT', 'NOW', 'DATE_ADD', 'DATEDIFF', 'ISNULL'}

TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>--[^\n]*|/\*.*?\*/)
  | (?P<str>'(?:[^']|'')*')
  | (?P<qident>"[^"]*")
  | (?P<param>:[A-Za-z_][A-Za-z0-9_$#]*|:\d+|\?)
  | (?P<num>\d+(?:\.\d*)?(?:[eE][-+]?\d+)?|\.\d+)
  | (?P<ident>[A-Za-z_][A-Za-z0-9_$#]*)
  | (?P<op>\|\||<>|!=|<=|>=|=>|:=|==|\(\+\)|[-+*/=<>(),.;%@&|`\[\]{}^~!])
""", re.S | re.X)


def tokens(text):
    out, i = [], 0
    while i < len(text):
        m = TOKEN.match(text, i)
        if not m:
            out.append(('op', text[i]))
            i += 1
            continue
        kind = m.lastgroup
        if kind not in ('space', 'comment'):
            out.append((kind, m.group()))
        i = m.end()
    return out


def levels(toks):
    """The statement as nested lists, one per parenthesis."""
    root, stack = [], []
    cur = root
    for t in toks:
        if t == ('op', '('):
            group = []
            cur.append(('group', group))
            stack.append(cur)
            cur = group
        elif t == ('op', ')') and stack:
            cur = stack.pop()
        else:
            cur.append(t)
    return root


def word(t):
    return t[1].upper() if t[0] == 'ident' else None


def reserved_alias(v, i):
    w = word(v[i])
    if w not in RESERVED_ALIASES or i == 0:
        return False
    b = v[i - 1]
    nxt = word(v[i + 1]) if i + 1 < len(v) else None
    if w == 'START' and nxt == 'WITH':
        return False
    if w in ('IDENTIFIED', 'INCREMENT') and nxt == 'BY':
        return False
    if w in ('ROWS', 'ROW') and nxt in ('ONLY', 'BETWEEN', 'UNBOUNDED', 'PRECEDING', 'CURRENT', 'FETCH'):
        return False
    if i + 1 < len(v) and v[i + 1][0] == 'group':
        return False
    if i >= 2 and v[i - 1] == ('op', '.'):
        return False
    bw = word(b)
    if bw == 'AS':
        return w not in ('RAW', 'ROWID')
    if bw is not None:
        return bw not in CLAUSE_WORDS and bw not in RESERVED_ALIASES
    return b[0] in ('qident', 'str', 'num', 'group')


def problems(text, suite_words):
    """What keeps one statement from Oracle, beyond its grammar."""
    found = []

    def walk(v):
        wheres = 0
        for i, t in enumerate(v):
            if t == ('op', ';'):
                wheres = 0
                continue
            if t[0] == 'group':
                prev = word(v[i - 1]) if i > 0 else None
                if prev in ('FROM', 'JOIN') and not t[1]:
                    found.append('an empty inner statement "FROM ( )"')
                walk(t[1])
                continue
            w = word(t)
            if w is None:
                continue
            after_dot = i > 0 and v[i - 1] == ('op', '.')
            call = i + 1 < len(v) and v[i + 1][0] == 'group'
            if after_dot:
                if call:
                    # A schema or package routine: every name of the chain is the suite's,
                    # unless the chain is one of Oracle's own packages.
                    chain, k = [w], i - 1
                    while k >= 1 and v[k] == ('op', '.') and word(v[k - 1]):
                        chain.insert(0, word(v[k - 1]))
                        k -= 2
                    if not re.match(r'(DBMS_|UTL_|SYS$|OWA_|CTX_)', chain[0]):
                        missing = [c for c in chain if c not in suite_words]
                        if missing:
                            found.append('the routine %s, which the suite does not have' % '.'.join(chain))
                continue
            if w in ('SELECT', 'UNION', 'MINUS', 'INTERSECT', 'EXCEPT', 'UPDATE', 'DELETE', 'INSERT', 'MERGE'):
                wheres = 0
            if w == 'WHERE':
                wheres += 1
                if wheres == 2:
                    found.append('a second WHERE in one query')
            if w in ('LIMIT', 'OFFSET') and i + 1 < len(v) and v[i + 1][0] in ('num', 'param'):
                # Oracle's own row limiting since 12c is "OFFSET n ROWS FETCH NEXT m ROWS ONLY".
                if not (w == 'OFFSET' and i + 2 < len(v) and word(v[i + 2]) in ('ROW', 'ROWS')):
                    found.append('%s, which Oracle does not have' % w)
            if w in ('TRUE', 'FALSE') and not call:
                found.append('the boolean literal %s' % w)
            if not call and reserved_alias(v, i):
                found.append('the word %s, which Oracle reserves, as a name or an alias' % w)
            if call:
                args = v[i + 1][1]
                if w in ('MIN', 'MAX') and any(a == ('op', ',') for a in args):
                    found.append('%s with two arguments (Oracle has LEAST/GREATEST)' % w)
                elif w in SQLITE_ONLY:
                    found.append('the function %s, which Oracle does not have' % w)
                elif w not in ORACLE_FUNCTIONS and w not in suite_words:
                    found.append('the function %s, neither Oracle\'s nor the suite\'s' % w)
        return found

    walk(levels(tokens(text)))
    # The global filter appends "WHERE ..." at its marker: a query that holds a WHERE of
    # its own before the marker (at the marker's level) would get a second one.
    marca = text.find('/* Clausula WHERE */')
    if marca >= 0:
        topo = levels(tokens(text[:marca]))
        depois = 0
        for k, t in enumerate(topo):
            if word(t) in ('SELECT', 'UNION', 'MINUS', 'INTERSECT'):
                depois = k
        if any(word(t) == 'WHERE' for t in topo[depois:]):
            found.append('a WHERE of its own before the filter\'s marker "/* Clausula WHERE */"')
    return sorted(set(found))


# Words Oracle reserves in SQL (V$RESERVED_WORDS, RESERVED = 'Y'): none of them names a
# bind variable (ORA-01745).
ORACLE_RESERVED = set("""
ACCESS ADD ALL ALTER AND ANY AS ASC AUDIT BETWEEN BY CHAR CHECK CLUSTER COLUMN COMMENT COMPRESS CONNECT CREATE CURRENT
DATE DECIMAL DEFAULT DELETE DESC DISTINCT DROP ELSE EXCLUSIVE EXISTS FILE FLOAT FOR FROM GRANT GROUP HAVING IDENTIFIED
IMMEDIATE IN INCREMENT INDEX INITIAL INSERT INTEGER INTERSECT INTO IS LEVEL LIKE LOCK LONG MAXEXTENTS MINUS MLSLABEL MODE
MODIFY NOAUDIT NOCOMPRESS NOT NOWAIT NULL NUMBER OF OFFLINE ON ONLINE OPTION OR ORDER PCTFREE PRIOR PRIVILEGES PUBLIC
RAW RENAME RESOURCE REVOKE ROW ROWID ROWNUM ROWS SELECT SESSION SET SHARE SIZE SMALLINT START SUCCESSFUL SYNONYM SYSDATE
TABLE THEN TO TRIGGER UID UNION UNIQUE UPDATE USER VALIDATE VALUES VARCHAR VARCHAR2 VIEW WHENEVER WHERE WITH
""".split())

# The suite's database is Oracle 19c (README): a name, alias or bind variable holds at
# most 128 bytes (ORA-00972; 30 before 12.2), and rows are limited with OFFSET ... FETCH.
MAX_IDENTIFIER = 128

AGGREGATES = {'AVG', 'COUNT', 'MAX', 'MIN', 'SUM', 'LISTAGG', 'MEDIAN', 'STDDEV', 'VARIANCE', 'COLLECT', 'XMLAGG',
              'STDDEV_POP', 'STDDEV_SAMP', 'VAR_POP', 'VAR_SAMP', 'CORR', 'COVAR_POP', 'COVAR_SAMP', 'GROUPING',
              'GROUPING_ID', 'PERCENTILE_CONT', 'PERCENTILE_DISC'}

# Words of an expression that are no column: they need no GROUP BY.
NOT_COLUMNS = {'CASE', 'WHEN', 'THEN', 'ELSE', 'END', 'AND', 'OR', 'NOT', 'NULL', 'IS', 'IN', 'LIKE', 'BETWEEN', 'ESCAPE',
               'SYSDATE', 'SYSTIMESTAMP', 'CURRENT_DATE', 'CURRENT_TIMESTAMP', 'LOCALTIMESTAMP', 'USER', 'UID', 'AS',
               'DISTINCT', 'ALL', 'EXISTS', 'ANY', 'SOME', 'PRIOR', 'INTERVAL', 'DAY', 'MONTH', 'YEAR', 'HOUR',
               'MINUTE', 'SECOND', 'TO', 'DATE', 'TIMESTAMP', 'ROWNUM', 'LEVEL', 'DUAL', 'KEEP', 'DENSE_RANK',
               'FIRST', 'LAST', 'WITHIN', 'ORDER', 'BY', 'ASC', 'DESC', 'NULLS'}

ORACLE_TYPES = {'CHAR', 'VARCHAR', 'VARCHAR2', 'NCHAR', 'NVARCHAR2', 'NUMBER', 'INTEGER', 'INT', 'SMALLINT', 'FLOAT',
                'DECIMAL', 'NUMERIC', 'REAL', 'DOUBLE', 'DATE', 'TIMESTAMP', 'CLOB', 'NCLOB', 'BLOB', 'RAW', 'LONG',
                'BINARY_FLOAT', 'BINARY_DOUBLE', 'INTERVAL', 'ROWID', 'UROWID', 'XMLTYPE'}

PLAIN_NAME = re.compile(r'^[A-Za-z][A-Za-z0-9_$#]*$')


def split_commas(v):
    parts, cur = [], []
    for t in v:
        if t == ('op', ','):
            parts.append(cur)
            cur = []
        else:
            cur.append(t)
    parts.append(cur)
    return parts


def flat(v):
    """The tokens of an expression, inner groups opened, as comparable text."""
    out = []
    for t in v:
        if t[0] == 'group':
            out.append('(' + ' '.join(flat(t[1])) + ')')
        else:
            out.append(t[1].upper() if t[0] == 'ident' else t[1])
    return out


def columns_of(v):
    """Column references of an expression outside aggregates, analytic calls and inner
    queries: (full name, last part)."""
    refs = []
    i = 0
    while i < len(v):
        t = v[i]
        if t[0] == 'group':
            inner = t[1]
            if not (inner and word(inner[0]) in ('SELECT', 'WITH')):
                refs += columns_of(inner)
            i += 1
            continue
        w = word(t)
        if t[0] in ('ident', 'qident') and not (i > 0 and v[i - 1] == ('op', '.')):
            # name[.name...]
            chain, k = [t[1].upper() if t[0] == 'ident' else t[1]], i
            while k + 2 < len(v) and v[k + 1] == ('op', '.') and v[k + 2][0] in ('ident', 'qident', 'op'):
                if v[k + 2] == ('op', '*'):
                    chain.append('*')
                    k += 2
                    break
                chain.append(v[k + 2][1].upper() if v[k + 2][0] == 'ident' else v[k + 2][1])
                k += 2
            call = k + 1 < len(v) and v[k + 1][0] == 'group' and not (len(chain) == 1 and w in NOT_COLUMNS)
            if call:
                name = chain[-1]
                over = k + 3 < len(v) + 1 and k + 2 < len(v) and word(v[k + 2]) == 'OVER'
                if name in AGGREGATES or over:
                    # An aggregate or analytic call needs no grouping of its own columns.
                    i = k + 2
                    if over:
                        i = k + 4
                    # KEEP (DENSE_RANK ...) / WITHIN GROUP (...) belong to the aggregate.
                    while i < len(v) and word(v[i]) in ('KEEP', 'WITHIN', 'GROUP'):
                        i += 1
                        if i < len(v) and v[i][0] == 'group':
                            i += 1
                    continue
                if name == 'CAST':
                    args = v[k + 1][1]
                    cut = [j for j, a in enumerate(args) if word(a) == 'AS']
                    refs += columns_of(args[:cut[-1]] if cut else args)
                    i = k + 2
                    continue
                refs += columns_of(v[k + 1][1])
                i = k + 2
                continue
            if w in NOT_COLUMNS and len(chain) == 1:
                i += 1
                continue
            if chain[-1] in ('NEXTVAL', 'CURRVAL'):
                i = k + 1
                continue
            refs.append(('.'.join(chain), chain[-1]))
            i = k + 1
            continue
        i += 1
    return refs


def has_aggregate(v):
    for i, t in enumerate(v):
        if t[0] == 'group':
            inner = t[1]
            if not (inner and word(inner[0]) in ('SELECT', 'WITH')) and has_aggregate(inner):
                return True
            continue
        w = word(t)
        if w in AGGREGATES and i + 1 < len(v) and v[i + 1][0] == 'group' and not (i > 0 and v[i - 1] == ('op', '.')):
            if not (i + 2 < len(v) and word(v[i + 2]) == 'OVER'):
                return True
    return False


def grouping_problems(v):
    """ORA-00979 / ORA-00937: in a query that groups, each selected expression is grouped,
    aggregated or made of grouped columns only."""
    found = []
    starts = [i for i, t in enumerate(v) if word(t) == 'SELECT']
    for n, s in enumerate(starts):
        end = starts[n + 1] if n + 1 < len(starts) else len(v)
        q = v[s + 1:end]
        # The select list runs to FROM at this level.
        f = next((j for j, t in enumerate(q) if word(t) in ('FROM', 'INTO')), None)
        if f is None:
            continue
        items = q[:f]
        if items and word(items[0]) in ('DISTINCT', 'UNIQUE', 'ALL'):
            items = items[1:]
        rest = q[f:]
        g = next((j for j in range(len(rest) - 1) if word(rest[j]) == 'GROUP' and word(rest[j + 1]) == 'BY'), None)
        grouped = []
        if g is not None:
            tail = rest[g + 2:]
            stop = next((j for j, t in enumerate(tail) if word(t) in ('HAVING', 'ORDER', 'UNION', 'MINUS', 'INTERSECT', 'FOR')), len(tail))
            grouped = [e for e in split_commas(tail[:stop]) if e]
        exprs = [e for e in split_commas(items) if e]
        if g is None and not any(has_aggregate(e) for e in exprs):
            continue
        gtexts = {' '.join(flat(e)) for e in grouped}
        # A qualified column is grouped by its own name or by its bare name; a bare one by
        # any column of that name.
        gfull, glast, gbare = set(), set(), set()
        for e in grouped:
            for full, last in columns_of(e):
                gfull.add(full)
                glast.add(last)
                if '.' not in full:
                    gbare.add(last)
        for e in exprs:
            # The alias goes: "expr AS name" or "expr name".
            body = e
            if len(body) >= 2 and word(body[-2]) == 'AS':
                body = body[:-2]
            elif len(body) >= 2 and body[-1][0] in ('ident', 'qident') and body[-2][0] != 'op' and word(body[-2]) not in ('CASE', 'WHEN', 'THEN', 'ELSE', 'AND', 'OR', 'NOT', 'IS', 'IN', 'LIKE'):
                body = body[:-1]
            if ' '.join(flat(body)) in gtexts:
                continue
            for full, last in columns_of(body):
                if last == '*' or full in gfull or last in gbare or ('.' not in full and last in glast):
                    continue
                found.append('the column %s selected neither grouped nor aggregated (ORA-00979)' % full
                             if g is not None else
                             'the column %s selected beside an aggregate without GROUP BY (ORA-00937)' % full)
                break
    return found


def extra_problems(text):
    """What the grammar takes and Oracle refuses."""
    found = []
    toks = tokens(text)
    for i, (kind, t) in enumerate(toks):
        if kind == 'param' and t.startswith(':') and not t[1:].isdigit():
            name = t[1:]
            if name.upper() in ORACLE_RESERVED:
                found.append('the bind variable %s, a word Oracle reserves (ORA-01745)' % t)
            if len(name.encode('utf-8')) > MAX_IDENTIFIER:
                found.append('the bind variable %s, longer than %d characters (ORA-00972)' % (t, MAX_IDENTIFIER))
        elif kind == 'ident' and len(t.encode('utf-8')) > MAX_IDENTIFIER:
            found.append('the name %s, longer than %d characters (ORA-00972)' % (t, MAX_IDENTIFIER))
        elif kind == 'qident':
            inner = t[1:-1]
            after_password = i >= 2 and word(toks[i - 1]) == 'BY' and word(toks[i - 2]) == 'IDENTIFIED'
            # A quoted alias may hold blanks and accents ("Razão Social"); where a value
            # stands, a double-quoted text is a name Oracle looks for and does not find.
            prev = toks[i - 1] if i else None
            value_place = prev is not None and (prev[0] == 'op' and prev[1] in ('=', '<>', '!=', '<', '>', '<=', '>=', '||')
                                                or word(prev) in ('LIKE', 'THEN', 'ELSE', 'WHEN'))
            if not after_password:
                if value_place and not PLAIN_NAME.match(inner):
                    found.append('the double-quoted text %s, which Oracle takes as a name: a text is in single quotes' % t)
                elif len(inner.encode('utf-8')) > MAX_IDENTIFIER:
                    found.append('the name %s, longer than %d characters (ORA-00972)' % (t, MAX_IDENTIFIER))
        elif kind == 'str' and i + 1 < len(toks) and toks[i + 1][0] == 'str':
            found.append('two texts side by side (%s %s): Oracle takes no quoted alias' % (t, toks[i + 1][1]))
    # A text of SQL ends without ";" (ORA-00911 through the driver); a block ends with one.
    meaningful = [t for t in toks]
    block = bool(meaningful) and word(meaningful[0]) in ('BEGIN', 'DECLARE')
    if meaningful and not block and meaningful[-1] == ('op', ';'):
        found.append('a SQL statement ending in ";" (ORA-00911)')

    def walk(v):
        found.extend(grouping_problems(v))
        between = 0
        for i, t in enumerate(v):
            if t[0] == 'group':
                prev = word(v[i - 1]) if i > 0 else None
                inner = t[1]
                if prev == 'VALUES':
                    for part in split_commas(inner):
                        if len(part) == 1 and part[0][0] == 'qident':
                            found.append('the double-quoted %s among the values, which Oracle takes as a column '
                                         '(ORA-00984): a text is in single quotes' % part[0][1])
                if prev == 'CAST' or (i > 0 and word(v[i - 1]) == 'CAST'):
                    cut = [j for j, a in enumerate(inner) if word(a) == 'AS']
                    if cut and cut[-1] + 1 < len(inner):
                        ty = word(inner[cut[-1] + 1])
                        if ty not in ORACLE_TYPES:
                            found.append('CAST to %s, a type Oracle does not have' % inner[cut[-1] + 1][1])
                walk(inner)
                continue
            w = word(t)
            if w == 'BETWEEN':
                between += 1
                continue
            if w == 'AND' and between:
                between -= 1
                continue
            if w in ('WHERE', 'AND', 'OR', 'HAVING', 'ON', 'NOT') and i + 1 < len(v) and v[i + 1][0] in ('num', 'str', 'param'):
                nxt = v[i + 2] if i + 2 < len(v) else None
                if nxt is None or word(nxt) in ('AND', 'OR', 'ORDER', 'GROUP', 'HAVING', 'UNION', 'MINUS', 'INTERSECT',
                                                'THEN', 'FOR', 'CONNECT', 'START') or nxt == ('op', ';'):
                    found.append('a bare %s as a condition after %s: Oracle has no boolean value' % (v[i + 1][1], w))
    walk(levels(toks))
    return found


SET_ROLE = re.compile(r'^\s*SET\s+ROLE\s+[A-Za-z_][A-Za-z0-9_$#]*(\s+IDENTIFIED\s+BY\s+("[^"]+"|[A-Za-z_][A-Za-z0-9_$#]*))?\s*$', re.I)


def read_capture(path):
    records = set()
    with open(path, encoding='utf-8', errors='replace') as f:
        for line in f:
            parts = line.rstrip('\n').split('\t', 2)
            if len(parts) != 3:
                continue
            origin, connection, text = parts
            text = re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t', 'r': '\r'}.get(m.group(1), m.group(1)), text)
            records.add((origin, connection, text))
    return records


def grammar_dir(arg):
    return arg or os.environ.get('NF_ORACLE_GRAMMAR') or os.path.join(os.path.expanduser('~'), '.cache', 'norva', 'oracle-grammar')


# Words Oracle does not reserve that the grammar's lexer makes keywords of and then refuses
# as plain names ("ROWNUM SEQ"): quoted for it, which is the same name to Oracle.
GRAMMAR_GAPS = {'SEQ'}


# The grammar wants a terminator after DDL, which Oracle itself refuses in a text sent on
# its own: it is given one. A PL/SQL block is parsed as written and needs its own ";".
DDL = re.compile(r'^\s*(CREATE|DROP|ALTER|TRUNCATE|GRANT|REVOKE|COMMENT)\b', re.I)


def for_grammar(text):
    """The text as the grammar reads it: literals stand as one literal of their kind and
    comments go, so texts that differ only in those are parsed once."""
    out = []
    for kind, t in tokens(text):
        if kind == 'ident' and t.upper() in GRAMMAR_GAPS:
            out.append('"%s"' % t.upper())
        elif kind == 'str':
            out.append("'s'")
        elif kind == 'num':
            out.append('1')
        elif kind == 'param':
            # Oracle takes "#" and "$" in a bind variable's name, as in any identifier (the
            # suite's routines have parameters so named); the grammar's lexer does not.
            out.append(re.sub(r'[#$]', '_', t))
        else:
            out.append(t)
    if DDL.match(text) and not (out and out[-1] == ';'):
        out.append(';')
    return ' '.join(out)


def cache_path(gdir):
    return os.path.join(gdir, 'parsed.json')


def parse_all(texts, gdir, keep=True):
    """Index -> the grammar's first error, for each text that does not parse. Results are
    kept by the text's hash beside the grammar, so a later run parses only new texts."""
    import hashlib
    cache = {}
    if keep:
        try:
            with open(cache_path(gdir), encoding='utf-8') as f:
                cache = json.load(f)
        except (OSError, ValueError):
            cache = {}
    keys = [hashlib.sha1(for_grammar(t).encode('utf-8')).hexdigest() for t in texts]
    todo = sorted({k: i for i, k in enumerate(keys) if k not in cache}.values())
    fresh = _parse(texts, todo, gdir)
    for i in todo:
        cache[keys[i]] = fresh.get(i, '')
    if keep:
        try:
            with open(cache_path(gdir) + '.tmp', 'w', encoding='utf-8') as f:
                json.dump(cache, f)
            os.replace(cache_path(gdir) + '.tmp', cache_path(gdir))
        except OSError:
            pass
    return {i: cache[k] for i, k in enumerate(keys) if cache.get(k)}


def _parse(texts, wanted, gdir):
    script = os.path.join(ROOT, 'scripts', 'oracle_sql', 'parse.js')
    env = dict(os.environ, NODE_PATH=os.path.join(gdir, 'node_modules'))
    workers = max(1, min(os.cpu_count() or 1, 8, len(wanted)))
    chunks = [wanted[k::workers] for k in range(workers)]

    def run(idx):
        with tempfile.NamedTemporaryFile('w', suffix='.json', delete=False, encoding='utf-8') as f:
            json.dump([for_grammar(texts[i]) for i in idx], f)
            name = f.name
        try:
            out = subprocess.run(['node', script, name], env=env, capture_output=True, text=True, check=True).stdout
        finally:
            os.unlink(name)
        return {idx[r['index']]: r['error'] for r in json.loads(out)}

    errors = {}
    if not wanted:
        return errors
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        for part in pool.map(run, [c for c in chunks if c]):
            errors.update(part)
    return errors


class Sources:
    """Every source file's lines, spaces folded, searchable at once."""

    TOPS = ('module', 'printing', 'billing', 'orders', 'shipping', 'edoc', 'finance', 'services', 'purchases', 'xml',
            'framework', 'shell', 'platform', 'host', 'tests', 'fuzz', 'benchmarks')

    def __init__(self):
        import bisect
        self._bisect = bisect
        parts, self.starts, self.where = [], [], []
        pos = 0
        for top in self.TOPS:
            for path in sorted(glob.glob(os.path.join(ROOT, top, '**', '*.*'), recursive=True)):
                if not path.endswith(('.cpp', '.h', '.inc', '.sql', '.dfm')):
                    continue
                with open(path, encoding='utf-8', errors='replace') as f:
                    for n, line in enumerate(f, 1):
                        folded = re.sub(r'\s+', ' ', line).strip() + '\n'
                        parts.append(folded)
                        self.starts.append(pos)
                        self.where.append((os.path.relpath(path, ROOT), n))
                        pos += len(folded)
        self.text = ''.join(parts)

    def find(self, frag, limit=6):
        hits, at = [], 0
        while len(hits) < limit:
            at = self.text.find(frag, at)
            if at < 0:
                break
            k = self._bisect.bisect_right(self.starts, at) - 1
            hits.append('%s:%d' % self.where[k])
            at += 1
        return hits

    def builders(self, text):
        """Source lines that hold one of the statement's longest lines: where it is made."""
        lines = sorted((re.sub(r'\s+', ' ', l).strip() for l in text.split('\n')), key=len, reverse=True)
        for line in lines[:3]:
            # A fragment without quotes or escapes, as the text stands in a C++ literal.
            for frag in re.split(r'["\\]', line):
                frag = frag.strip()[:48].strip()
                if len(frag) >= 16:
                    hits = self.find(frag)
                    if hits:
                        return hits
        return []


def test_only(hits):
    return bool(hits) and all(h.split('/')[0] in ('tests', 'fuzz', 'benchmarks') for h in hits)


def suite_words_of(names_dir):
    if not names_dir or not os.path.isdir(names_dir):
        return None
    text = '\n'.join(open(f, encoding='utf-8').read() for f in sorted(glob.glob(os.path.join(names_dir, '*.md'))))
    return set(w.upper() for w in re.findall(r'[A-Za-z_][A-Za-z0-9_]*', text))


def _names_dir_above(start):
    here = start
    while True:
        cand = os.path.join(os.path.dirname(here), 'shared', 'spec')
        if os.path.isdir(cand):
            return cand
        if os.path.dirname(here) == here:
            return None
        here = os.path.dirname(here)


def default_names_dir():
    """$NF_SUITE_NAMES, else the suite's documents folder nearest above the checkout, else
    the one above the checkout this one was cloned from (a clean clone made elsewhere)."""
    d = os.environ.get('NF_SUITE_NAMES')
    if d:
        return d
    found = _names_dir_above(ROOT)
    if found:
        return found
    try:
        origin = subprocess.run(['git', '-C', ROOT, 'config', '--get', 'remote.origin.url'],
                                capture_output=True, text=True).stdout.strip()
    except OSError:
        origin = ''
    if origin.startswith('file://'):
        origin = origin[len('file://'):]
    if origin and os.path.isdir(origin):
        return _names_dir_above(os.path.abspath(origin))
    return None


def check(records, gdir, suite_words, keep=True):
    """(refusals, counts): each refusal is (text, reasons)."""
    module = sorted({(c, t) for o, c, t in records if o == 'M'})
    counts = {}
    for c, _ in module:
        counts[c] = counts.get(c, 0) + 1
    texts = sorted({t for _, t in module})
    grammar_texts = [t for t in texts if not SET_ROLE.match(t) and not re.match(r'^\s*SET\s+ROLE\b', t, re.I)]
    errors = parse_all(grammar_texts, gdir, keep) if grammar_texts else {}
    reasons = {}
    for i, e in errors.items():
        reasons.setdefault(grammar_texts[i], []).append('Oracle\'s grammar: ' + e)
    for t in texts:
        if re.match(r'^\s*SET\s+ROLE\b', t, re.I) and not SET_ROLE.match(t):
            reasons.setdefault(t, []).append('a SET ROLE Oracle does not take (an empty or unquoted password)')
        for p in problems(t, suite_words) + sorted(set(extra_problems(t))):
            reasons.setdefault(t, []).append(p)
    return sorted(reasons.items()), counts, len(texts)


def node_ready(gdir):
    try:
        subprocess.run(['node', '--version'], capture_output=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return False
    return os.path.isdir(os.path.join(gdir, 'node_modules', 'antlr4ts-sql'))


def self_test(gdir):
    words = {'NORVA', 'F', 'T', 'NORVA_FIN', 'PKG_INSTRUCAO_COBRANCA', 'PERMISSAO_USUARIO', 'NORVA_GER', 'OBJETO_CUSTO_FUNCIONARIO'}
    bad = {
        'SELECT 1 X FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OF WHERE OF.CODIGO = 1': 'OF',
        'SELECT * FROM (  ) WHERE "Chave" not IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 6)': 'empty',
        'SELECT A FROM NORVA.T WHERE A = 1\n/* Clausula WHERE */\nWHERE B = 2': 'second WHERE',
        'SELECT A FROM NORVA.T WHERE A = 1\n/* Clausula WHERE */\n/* Clausula ORDER BY */': 'before the filter',
        'SET ROLE NORVA_USER IDENTIFIED BY ""': 'SET ROLE',
        'SELECT IFNULL(A, 0) FROM NORVA.T': 'IFNULL',
        'SELECT MAX(A, B) FROM NORVA.T': 'two arguments',
        'SELECT A FROM NORVA.T LIMIT 5': 'LIMIT',
        'SELECT A SIZE FROM NORVA.T': 'SIZE',
        'SELECT NORVA.PKG_INVENTADO.F(1) FROM DUAL': 'PKG_INVENTADO',
        'SELECT A FROM NORVA.T WHERE NOME = "Sao Paulo"': 'double-quoted',
        'INSERT INTO NORVA.T (C, N) VALUES (:C, "Nova")': 'ORA-00984',
        'BEGIN NORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:X); END': 'grammar',
        'SELECT A FROM NORVA.T WHERE A = 1;': 'ORA-00911',
        'SELECT A FROM NORVA.T WHERE B = :SIZE': 'ORA-01745',
        'UPDATE NORVA.T SET A = 1 WHERE A = :UID': 'ORA-01745',
        'UPDATE NORVA.T SET A = 1 WHERE B = :OLD_%s' % ('X' * 125): 'ORA-00972',
        'SELECT %s FROM NORVA.T' % ('A' * 129): 'ORA-00972',
        'SELECT A, COUNT(*) FROM NORVA.T GROUP BY B': 'ORA-00979',
        'SELECT A, SUM(B) FROM NORVA.T': 'ORA-00937',
        'SELECT T.A, U.A, COUNT(*) FROM NORVA.T T, NORVA.U U GROUP BY T.A': 'U.A',
        "SELECT 'a' 'b' FROM DUAL": 'side by side',
        'SELECT CAST(A AS TEXT) FROM NORVA.T': 'TEXT',
        'SELECT A FROM NORVA.T WHERE B = 1 AND 1': 'bare',
    }
    good = [
        'SELECT NVL(MAX(A), 0) M FROM NORVA.T WHERE ROWNUM <= 1 ORDER BY 1',
        "SELECT NORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(1) P FROM DUAL",
        'SELECT * FROM (SELECT A FROM NORVA.T WHERE A = :A) WHERE B = 2 FOR UPDATE OF A NOWAIT',
        'BEGIN NORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:X); END;',
        'SET ROLE NORVA_USER',
        'SELECT * FROM (SELECT A FROM NORVA.T WHERE A = 1)\n/* Clausula WHERE */\nWHERE B = 2\n/* Clausula ORDER BY */',
        'SET ROLE NORVA_USER IDENTIFIED BY "s3gr"',
        'SELECT ROWNUM SEQ, X.* FROM (SELECT A FROM NORVA.T ORDER BY A) X',
        'BEGIN :Result := NORVA.F(:CODIGO_MATERIAL#); END;',
        'SELECT A FROM NORVA.T ORDER BY NOME OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY',
        'UPDATE NORVA.T SET A = 1 WHERE B = :OLD_SEQUENCIAL_CONDICAO_PAGAMENTO',
        'DROP TABLE WORK_RECEBIMENTO',
        'SELECT T.A, NVL(T.B, 0) B, COUNT(*) N, SUM(C) S FROM NORVA.T T GROUP BY T.A, NVL(T.B, 0)',
        'SELECT A, SUM(C) OVER (PARTITION BY B) S FROM NORVA.T',
        'SELECT COUNT(*), MAX(A), :X, 1, SYSDATE FROM NORVA.T WHERE B BETWEEN 1 AND 2',
        'SELECT A, (SELECT COUNT(*) FROM NORVA.U WHERE U.B = 1) N FROM NORVA.T GROUP BY A',
        "SELECT V.A, 'x' || V.a || '%' O, SUM(V.B) B FROM (SELECT A, B FROM NORVA.T) V GROUP BY A",
        'SELECT "Chave" FROM NORVA.T WHERE "Chave" = :CHAVE',
        "INSERT INTO NORVA.T (C, N, D) VALUES (:C, 'Nova', SYSDATE)",
        'SELECT CAST(A AS VARCHAR2(10)) FROM NORVA.T WHERE 1 = 1 AND :A = 1',
    ]
    records = {('M', 'EMBEDDED', t) for t in list(bad) + good} | {('F', 'EMBEDDED', 'INSERT INTO T VALUES (1), (2)')}
    if not node_ready(gdir):
        print('check_oracle_sql: self-test skipped, the Oracle grammar is not installed (%s)' % gdir)
        return SKIP
    refused, counts, total = check(records, gdir, words, keep=False)
    refused = dict(refused)
    ok = True
    for t, what in bad.items():
        if t not in refused or not any(what in r for r in refused[t]):
            print('self-test: not refused for %s: %s (%s)' % (what, t, refused.get(t)))
            ok = False
    for t in good:
        if t in refused:
            print('self-test: refused: %s: %s' % (t, refused[t]))
            ok = False
    if total != len(bad) + len(good):
        print('self-test: a fixture statement was counted')
        ok = False
    print('check_oracle_sql self-test: %s' % ('passed' if ok else 'FAILED'))
    return 0 if ok else 1


def main(argv):
    args = list(argv)
    gdir = None
    names = None
    if '--grammar' in args:
        k = args.index('--grammar')
        gdir = args[k + 1]
        del args[k:k + 2]
    if '--names' in args:
        k = args.index('--names')
        names = args[k + 1]
        del args[k:k + 2]
    gdir = grammar_dir(gdir)
    if args == ['--self-test']:
        return self_test(gdir)
    if len(args) != 1:
        print(__doc__)
        return 2
    if not node_ready(gdir):
        print('check_oracle_sql: the Oracle grammar is not installed (%s); run scripts/deps.sh' % gdir)
        return SKIP
    words = suite_words_of(names or default_names_dir())
    if words is None:
        print('check_oracle_sql: the suite\'s documents folder was not found; the names check cannot run')
        return SKIP
    if not os.path.exists(args[0]):
        print('check_oracle_sql: no statement was captured (%s)' % args[0])
        return 1
    records = read_capture(args[0])
    refused, counts, total = check(records, gdir, words)
    fixtures = len({t for o, _, t in records if o == 'F'})
    print('check_oracle_sql: %d distinct module statements (%s), %d fixture statements left alone'
          % (total, ', '.join('%s %d' % kv for kv in sorted(counts.items())), fixtures))
    if not refused:
        print('check_oracle_sql: every module statement is Oracle SQL')
        return 0
    sources = Sources()
    refusals, own = 0, 0
    for text, reasons in refused:
        where = sources.builders(text)
        # A text written only in a test's own files is that test's set-up, sent from there.
        if test_only(where):
            own += 1
            continue
        refusals += 1
        print('---- refused: %s' % '; '.join(reasons))
        print(text.strip())
        print('  built at: %s' % (', '.join(where) if where else '(not found in the sources)'))
    if own:
        print('check_oracle_sql: %d statements written only in the tests\' own files left alone' % own)
    if not refusals:
        print('check_oracle_sql: every module statement is Oracle SQL')
        return 0
    print('check_oracle_sql: %d module statements Oracle would refuse' % refusals)
    return 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
