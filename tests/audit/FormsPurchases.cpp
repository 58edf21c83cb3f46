// The purchases screens the form audit opens, each made as its callers make it.
// (One unit per floor: two floors declare classes of one name.)
#include "audit/FormsOfTheModule.h"
#include "platform/core/Application.h"
#include "purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "purchases/invoices/U_HistoricoManifesto.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Notas_Destinadas_Mde.h"
#include "purchases/invoices/detail/U_Consulta_Divergencia_Baixar.h"
#include "purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Documentos_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Frete_Novo.h"
#include "purchases/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "purchases/items/U_MsgRegraNaoLocalizada.h"
#include "purchases/items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "purchases/multicte/U_MultiCTe.h"
#include "purchases/multicte/U_MultiCTeMotivoCancelamento.h"

// Hands the audit the purchases screens, from import and invoices to items and multicte, as names
// with makers. The name follows a form through the whole run: it selects the row under --form,
// names the child's text file and the picture, and starts the key looked up in the kept findings.
// The child writes its findings to that text file, and the parent reads them back once waitpid
// returns. Since that file is named by class alone, a name must be unique across the floors'
// tables, not just within this one.
std::vector<FormFactory> FormsPurchases()
{
    // Many names here differ by a suffix or by one letter's case, and they are compared exactly.
    // "--form TF_Nota_Entrada_Detalhe_Titulo_Adiantamento" opens that form and not the one ending
    // in _V3, and TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo has to be typed with its
    // small "e". A name that matches no row opens nothing and raises no error; the summary then
    // reports 0 forms. When copying a row, change the string and the class after new together: if
    // only the string changes, the code still compiles and audits the old class twice, once under
    // the wrong name.
    return {
        {"TF_Nota_Entrada_Detalhe_Item_RegrasImposto", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Item_RegrasImposto(static_cast<TComponent*>(nullptr))); }},
        {"TF_Dados_XML_Novo", [] { return static_cast<TForm*>(new TF_Dados_XML_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(static_cast<TComponent*>(nullptr))); }},
        {"TF_HistoricoManifesto", [] { return static_cast<TForm*>(new TF_HistoricoManifesto(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Notas_Destinadas_Mde", [] { return static_cast<TForm*>(new TF_Notas_Destinadas_Mde(static_cast<TComponent*>(nullptr))); }},
        {"TF_Consulta_Divergencia_Baixar", [] { return static_cast<TForm*>(new TF_Consulta_Divergencia_Baixar(static_cast<TComponent*>(nullptr))); }},
        {"TF_Consulta_Divergencia_Detalhe_Novo", [] { return static_cast<TForm*>(new TF_Consulta_Divergencia_Detalhe_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Anexos_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Anexos_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Custo_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Custo_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Documentos_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Documentos_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_OC_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_OC_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Ordem_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Ordem_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Tributacao_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Tributacao_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Frete_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Frete_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo", [] { return static_cast<TForm*>(new TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Titulo_Adiantamento", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Titulos_Compensacao", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Titulos_Compensacao(static_cast<TComponent*>(nullptr))); }},
        {"TF_MsgRegraNaoLocalizada", [] { return static_cast<TForm*>(new TF_MsgRegraNaoLocalizada(static_cast<TComponent*>(nullptr))); }},
        {"TF_NotaEntradaDetalheItemAdicao_Novo", [] { return static_cast<TForm*>(new TF_NotaEntradaDetalheItemAdicao_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Item_Despesa_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Item_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Item_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo", [] { return static_cast<TForm*>(new TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(static_cast<TComponent*>(nullptr))); }},
        {"TF_MultiCTe", [] { return static_cast<TForm*>(new TF_MultiCTe(static_cast<TComponent*>(nullptr))); }},
        {"TF_MultiCTeMotivoCancelamento", [] { return static_cast<TForm*>(new TF_MultiCTeMotivoCancelamento(static_cast<TComponent*>(nullptr))); }},
    };
}
