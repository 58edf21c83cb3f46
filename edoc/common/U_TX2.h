#pragma once
// TX2, the line text in which documents are handed to the e-document manager server:
// a lot starts with "NumLote=" and "Formato=tx2"; a document sits between "INCLUIR" and
// "SALVAR"; its groups are rows of tag queries whose column names are the field names.
// Shared by every screen that writes TX2 (NF-e, CT-e, MDF-e, coupons, service invoices).
#include <QtCore/QString>
#include <QtCore/QStringList>

class TDataSet;

// The field lines of the current row: every column but the last (the row's key), in
// column order; a null column gives no line, an empty one gives "name=". The value is
// the column's text with its lines joined by one blank, trimmed. A query with fewer
// than two columns gives nothing.
void adicionarTags(QStringList& lista, const TDataSet& q);

// "INCLUIRPARTE=" + grupo, the row's fields, "SALVARPARTE=" + grupo.
void adicionarParteTX2(QStringList& lista, const QString& grupo, const TDataSet& q);

// One block per row of an open query, from the first: inicio, the fields, fim.
// Answers how many rows gave a block.
int adicionarBlocosTX2(QStringList& lista, const QString& inicio, const QString& fim, TDataSet& q);

// Every row of an open query as a "INCLUIRPARTE=grupo" ... "SALVARPARTE=grupo" block.
int adicionarPartesTX2(QStringList& lista, const QString& grupo, TDataSet& q);

// The next lot number (sequence NORVA_NFE.SQ_NUMERO_LOTE); appends "NumLote=" + the
// number without decimals and answers it.
double gerarNumeroLote(QStringList& lista);

// The start of a lot: gerarNumeroLote and "Formato=tx2".
double iniciarLoteTX2(QStringList& lista);

// The text as the manager server takes it: the lines joined with CR LF.
QString textoTX2(const QStringList& lista);

// Removes the first line named `campo` (name compared without case) that stands after
// the first line; answers whether one was removed.
bool removerCampoTX2(QStringList& lista, const QString& campo);

// The value of the first line named `campo` (without case), or a null string.
QString valorCampoTX2(const QStringList& lista, const QString& campo);

// The session user's e-document printing preference (NORVA.USUARIO_PREFERENCIAS, one row
// per user entity: that of NORVA_RH.FUNCIONARIO whose USERNAME is the session's user):
// whether the row exists, its UTILIZA_IMPRESSAO_EDOC (0 when null or without a row) and IMPRESSORA.
struct TPreferenciaImpressaoEdoc {
    bool existe = false;
    int utiliza = 0;
    QString impressora;
};
TPreferenciaImpressaoEdoc PreferenciaImpressaoEdoc();

// The responsible technician's hash of one access key by the published rule: Base64 of the
// SHA-1 of the CSRT code followed by the key. The CSRT is a secret of the installation
// (setting "edoc/CSRT", NORVA_EDOC_CSRT), never logged; empty when none is set or no key.
QString hashCSRTResponsavelTecnico(const QString& chave);
