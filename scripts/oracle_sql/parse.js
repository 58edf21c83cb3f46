// Parses each statement of a JSON list (file given as the first argument) with the Oracle
// PL/SQL grammar of antlr4ts-sql and prints, as one JSON list, the index and the first
// syntax error of each statement that does not parse.
//
// The grammar is large: each text is tried first with the fast SLL prediction, which
// decides almost every statement, and only one that fails there is parsed again with full
// LL prediction, whose errors are the ones reported. Each text is parsed as it is sent: a
// PL/SQL block must end with its own ";", as Oracle wants it.
'use strict';
const fs = require('fs');
const { antlr4tsSQL, SQLDialect } = require('antlr4ts-sql');
const { PredictionMode } = require('antlr4ts/atn/PredictionMode');
const { BailErrorStrategy } = require('antlr4ts/BailErrorStrategy');

const grammar = new antlr4tsSQL(SQLDialect.PLSQL);

function parsesFast(text) {
  const parser = grammar.getParser(grammar.getTokens(text, []), []);
  parser.removeErrorListeners();
  parser.interpreter.setPredictionMode(PredictionMode.SLL);
  parser.errorHandler = new BailErrorStrategy();
  try {
    grammar.getParseTree(parser);
    return true;
  } catch (e) {
    return false;
  }
}

function errorsOf(text) {
  const errors = [];
  const listener = {
    syntaxError: (_recognizer, symbol, line, column, message) => {
      const near = symbol && symbol.text ? symbol.text : '';
      // The grammar lists every token it would have taken; the first words say enough.
      errors.push(`${line}:${column} ${message.replace(/ expecting \{.*$/s, '').replace(/ expecting .*$/s, '')}${near ? ` near "${near}"` : ''}`);
    },
  };
  try {
    const parser = grammar.getParser(grammar.getTokens(text, [listener]), [listener]);
    parser.interpreter.setPredictionMode(PredictionMode.LL);
    grammar.getParseTree(parser);
  } catch (e) {
    errors.push(String(e && e.message ? e.message : e));
  }
  return errors;
}

const statements = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const failures = [];
statements.forEach((text, index) => {
  if (parsesFast(text)) return;
  const errors = errorsOf(text);
  if (!errors.length) return;
  failures.push({ index, error: errors[0] });
});
process.stdout.write(JSON.stringify(failures));
