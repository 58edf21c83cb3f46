#pragma once
// The statements of the NF-e TXT run: per origin the look-up of step one and the header,
// item and referenced-documents queries of the records, and the side queries every
// origin shares.
#include <QtCore/QString>

struct TConsultasOrigemNFe {
    QString localiza;        // one invoice by :CHAVE: NUMERO, SERIE, CODIGO_DESTINATARIO, NOME_DESTINATARIO
    QString notas;           // the invoices under NORVA.CLAUSULA_IN key 1
    QString itens;           // the items of :SEQUENCIAL_NOTA
    QString referenciadas;   // empty when the origin has none
    bool entrada = false;    // incoming invoice (NOTA_ENTRADA and its text table)
};

// Null for a code outside the seven origins.
const TConsultasOrigemNFe* ConsultasOrigemNFe(const QString& tpnf);

extern const char* const kSqlParametrosNFeTxt;
extern const char* const kSqlInfCplNFeTxt;
extern const char* const kSqlTituloNFeTxt;
extern const char* const kSqlTotalNFPNFeTxt;
extern const char* const kSqlNPRNFeTxt;
extern const char* const kSqlGravaTextoSaidaNFeTxt;
extern const char* const kSqlGravaTextoEntradaNFeTxt;
extern const char* const kSqlRelatorioNFeTxt;
extern const char* const kSqlRelatorioItensNFeTxt;
extern const char* const kSqlRelatorioFaturaNFeTxt;
