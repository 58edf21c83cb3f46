#pragma once
// The working record of a point-of-sale coupon, shared by the e-document screens and
// the CF-e SAT operations.
#include "edoc/common/RegistrosEdoc.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

// The document a coupon is issued as.
enum TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

struct TNFCe {
    double id_NFCe = 0;  // ID_CUPOM
    QStringList NFCe;
    QString chave_acesso, situacao, descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = teNFCE;
};
