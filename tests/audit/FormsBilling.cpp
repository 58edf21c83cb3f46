// The billing screens the form audit opens, each made as its callers make it.
// (One unit per floor: two floors declare classes of one name.)
#include "audit/FormsOfTheModule.h"
#include "platform/core/Application.h"
#include "billing/invoiced/U_AtualizaObservacaoNota.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "billing/invoiced/U_Nota_Faturada_CTRC.h"
#include "billing/invoiced/U_Nota_Faturada_Detalhe_Impressao.h"
#include "billing/invoiced/U_Nota_Fiscal_Cancela.h"
#include "billing/invoiced/U_Numero_Nota.h"
#include "billing/invoiced/U_Receituarios.h"
#include "billing/faturamento/U_Faturamento.h"
#include "billing/common/U_Faturamento_Mensagem.h"
#include "billing/returns/U_DetalhesDevolucao.h"
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DevolucaoExportacaoProdutosManual.h"
#include "billing/returns/U_MotivoDevolucao.h"

// Building the list creates no form: each entry pairs a class name with a lambda, and the
// constructor runs only when that lambda is called. Each call makes a new instance. The cast to
// TForm* gives the lambdas one common return type, so forms of different classes fit the same
// factory type. A further screen takes its include above and one entry here.
std::vector<FormFactory> FormsBilling()
{
    // The constructor argument is the owner. Forms made with Application belong to it, while those
    // made with a null owner are left for the caller of the factory to release. The null is cast
    // to TComponent* so that the argument has a definite type when the constructor is chosen; a
    // bare nullptr would convert to any pointer type.
    return {
        {"TF_AtualizaObservacaoNota", [] { return static_cast<TForm*>(new TF_AtualizaObservacaoNota(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Faturada", [] { return static_cast<TForm*>(new TF_Nota_Faturada(Application)); }},
        {"TF_Nota_Faturada_CTRC", [] { return static_cast<TForm*>(new TF_Nota_Faturada_CTRC(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Faturada_Detalhe_Impressao", [] { return static_cast<TForm*>(new TF_Nota_Faturada_Detalhe_Impressao(Application)); }},
        {"TF_Nota_Fiscal_Cancela", [] { return static_cast<TForm*>(new TF_Nota_Fiscal_Cancela(static_cast<TComponent*>(nullptr))); }},
        {"TF_Numero_Nota", [] { return static_cast<TForm*>(new TF_Numero_Nota(static_cast<TComponent*>(nullptr))); }},
        {"TF_Receituarios", [] { return static_cast<TForm*>(new TF_Receituarios(static_cast<TComponent*>(nullptr))); }},
        {"TF_Faturamento", [] { return static_cast<TForm*>(new TF_Faturamento(Application)); }},
        {"TF_Faturamento_Mensagem", [] { return static_cast<TForm*>(new TF_Faturamento_Mensagem(static_cast<TComponent*>(nullptr))); }},
        {"TF_AprovacaoTituloPagarDetalhe", [] { return static_cast<TForm*>(new TF_AprovacaoTituloPagarDetalhe(static_cast<TComponent*>(nullptr))); }},
        {"TF_DevolucaoDigitacaoPedido", [] { return static_cast<TForm*>(new TF_DevolucaoDigitacaoPedido(static_cast<TComponent*>(nullptr))); }},
        {"TF_DevolucaoExportacaoProdutosManual", [] { return static_cast<TForm*>(new TF_DevolucaoExportacaoProdutosManual(static_cast<TComponent*>(nullptr))); }},
        {"TF_MotivoDevolucao", [] { return static_cast<TForm*>(new TF_MotivoDevolucao(static_cast<TComponent*>(nullptr))); }},
    };
}
