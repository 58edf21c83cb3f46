#pragma once
// The new-row adjustment of the four database-driven banks (Banrisul, Safra, Sofisa,
// Sicoob) that follows their set-up: the columns a new row keeps, empties or takes by the
// kind, as set-up actions applied by the window's routine.
#include "finance/payables/RegrasConfiguraModalidade.h"

struct TEntradaAjusteModalidade {
    int Banco = 0;
    QString Modalidade;
    bool Insercao = false;
    QString VModalidadePagamento;  // the kind the adjustment last stored
    // The columns the blank tests read: FINALIDADE_TED, FINALIDADE_DOC, COMP_TIPO_SERVICO,
    // INDICATIVO_FORMA_PAGAMENTO, CODIGO_BANCO_FORNECEDOR, CHAVE_PIX, TIPO_CHAVE.
    std::map<QString, QString> Valores;
    int ItemTipoChaveBanrisul = -1;
};
struct TAjusteModalidade {
    TAcoesModalidade Acoes;
    std::optional<QString> VModalidadePagamento;  // stored when set
};
TAjusteModalidade AjustaCamposModalidade(const TEntradaAjusteModalidade& e);
