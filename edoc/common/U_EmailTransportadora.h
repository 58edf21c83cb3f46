#pragma once
// The e-mail to the carrier of a load list: for every load list holding an authorised
// invoice of the run, the carrier (when it takes e-mails) gets its e-mail text with the
// load's invoices listed, at most ten per e-mail, queued as one notification per address
// of the carrier for the suite's notification sender.
#include "platform/core/Variant.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QString>

#include <functional>
#include <vector>

class TDataSet;

namespace EmailTransportadora {

// One invoice of a load list as the e-mail lists it.
struct TNotaCarga {
    double romaneio = 0;
    double transportadora = 0;
    Variant idAutoTexto;
    QString pedido, nota, chave, peso, valor, placa, razaoSocial;
    QDate data;
};

// One e-mail: its rows [inicio, fim) and the invoice list of the message.
struct TGrupoNotas {
    size_t inicio = 0;
    size_t fim = 0;
    QString listaNotas;
};

// Consecutive rows of one load list, ten at most per e-mail; a group that ends at ten with
// more rows of its load list to come says "CONTINUE...".
std::vector<TGrupoNotas> agruparNotas(const std::vector<TNotaCarga>& notas);

// The four placeholders of subject and message (any case).
QString substituiMarcadores(QString texto, const TNotaCarga& nota, const QString& razaoEmpresa);

using TLogEmail = std::function<void(const QString& texto, bool erro)>;
// The files attached to each e-mail for one access key of its invoices (none for a key
// the caller does not attach). A failure raises.
struct TAnexoEmail {
    QString nome;
    QByteArray bytes;
};
using TAnexosEmail = std::function<std::vector<TAnexoEmail>(const QString& chave)>;
// The whole run over the invoices just handled (`id_nota_fiscal`, `situacao`, `CODIGO_EMPRESA`).
// Each notification is committed on its own, then its attachments one by one; a failing
// attachment leaves the notification without it and logs the e-mail error line.
void enviarEmailTransportadora(TDataSet& notas, const TLogEmail& log, const TAnexosEmail& anexos = {});

}  // namespace EmailTransportadora
