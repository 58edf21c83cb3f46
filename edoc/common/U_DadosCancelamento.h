#pragma once
// What the cancellation dialog of an e-document screen reports (justification, reason,
// reprint flag, physical reception, destination order, confirmation), or what a caller
// sets directly; the cancellations read it.
#include <QtCore/QString>

struct TDadosCancelamento {
    QString justificativa;
    QString motivo;
    int reimprime = 0;
    int id_recepcao_produto = 0;
    int sequencial_pedido_destino = 0;
    bool cancelamento_nota = false;
    // The per-document values come from the dialog's grid rows (several documents
    // read with the reader), not from its single fields.
    bool variosDocumentosComLeitor = false;
    QString mensagem;
};
