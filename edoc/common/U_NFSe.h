#pragma once
// The service invoices (NFS-e) that both e-document screens hand to the manager server:
// the statements of their TX2 text (the general layout and the one of the city with a
// layout of its own), the print-data text, the consultation path and the reading of one
// reply line of the manager's consultation.
#include "shell/routines/U_NORVA_Retorno.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

class TDataSet;

// The city whose service-invoice layout is its own.
inline const QString kCidadeLayoutProprioNFSe = QStringLiteral("BIRIGUI");

// The statements, each by :ID_NOTA_FISCAL (the tag queries also by :DADOS_IMPRESSAO).
QStringList SqlDadosImpressaoNFSe();
QStringList SqlFaturaNFSe();
QStringList SqlTagsNFSe();
QStringList SqlTagsNFSeBirigui();
QStringList SqlItensNFSeBirigui();
// The print-data text of the invoice's titles (a row of SqlDadosImpressaoNFSe); empty
// when it has none.
QString DadosImpressaoNFSe(const TDataSet& d);
// The consultation of the manager, before its view and filter.
QString CaminhoConsultaNFSe();
// The text between `inicio` (any case) and the next ")".
QString EntreParentesesNFSe(const QString& linha, const QString& inicio);
// One reply line of the consultation (fields in the order asked): the integration id as
// the invoice, the manager's state word as a situation letter ("REGISTRADA" and
// "PENDENTE" give 'D'), the reason or else the state as the description.
TRetornoManager LeRetornoLinhaNFSe(const QString& linha, const QString& delimitador);
