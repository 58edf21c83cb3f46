#pragma once
// What SEFAZ says of a purchase invoice's access key, as the browser's entry generation and
// the detail window's close both read it: the status code of the situation query as a
// letter, the letter as the situation's text, and the state of a SEFAZ body code.
#include <QtCore/QString>

// "A" authorised (100, 150), "C" cancelled (101, 135, 151, 653), "G" denied (110, 301,
// 302); empty for any other code, which says nothing of the document's situation.
QString LetraSituacaoSefaz(int cStat);
// "A" gives "AUTORIZADA", "C" gives "CANCELADA", any other letter "DENEGADA".
QString DescricaoSituacaoSefaz(const QString& letra);
// The state whose SEFAZ body code is `codigo` ("35" → "SP"); empty when none has it.
QString BuscaUFOrgaoSefaz(const QString& codigo);
