// The finance screens the form audit opens, each made as its callers make it.
// (One unit per floor: two floors declare classes of one name.)
#include "audit/FormsOfTheModule.h"
#include "platform/core/Application.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "finance/boleto/U_RelDivergenciaHomologacao.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Relatorio_Solicitacao_Cheque.h"
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito.h"
#include "finance/payables/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "finance/payables/banks/U_Banco.h"
#include "finance/payables/banks/U_Copia_Config_Boleto.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"

// Supplies the finance screens as pairs of class name and maker, which FormsOfTheModule() places
// between the edoc and the framework ones. The makers run one at a time in forked children, so
// whatever a constructor changes in memory is gone before the next form is made. A constructor
// that throws a std::exception, or that ends the process, costs only its own row: the parent
// records a finding of kind "open" and goes on. The parent waits for the child without a time
// limit, so a maker has to return or fail for the audit to proceed.
std::vector<FormFactory> FormsFinance()
{
    // A row has to be constructible with no caller behind it, because the maker is its whole
    // setup. Say TF_Banco's constructor dies on signal 11: WIFEXITED is false, so the parent
    // records "open", "-", "the process ended with signal 11", does not count the form as opened,
    // and ends with 1 unless the kept list holds TF_Banco, open, -. An exception derived from
    // std::exception is caught in the child instead, and its text becomes the detail of the same
    // kind of finding. Any other thrown type escapes the child's main and shows up as an abort
    // signal.
    return {
        {"TF_MensagemNossoNumero", [] { return static_cast<TForm*>(new TF_MensagemNossoNumero(static_cast<TComponent*>(nullptr))); }},
        {"TF_Rel_DivergenciaHomologacao", [] { return static_cast<TForm*>(new TF_Rel_DivergenciaHomologacao(static_cast<TComponent*>(nullptr))); }},
        {"TF_eDocImpressaoBoleto", [] { return static_cast<TForm*>(new TF_eDocImpressaoBoleto(static_cast<TComponent*>(nullptr))); }},
        {"TF_GerarParcelasContasPagar", [] { return static_cast<TForm*>(new TF_GerarParcelasContasPagar(static_cast<TComponent*>(nullptr))); }},
        {"TF_Relatorio_Solicitacao_Cheque", [] { return static_cast<TForm*>(new TF_Relatorio_Solicitacao_Cheque(static_cast<TComponent*>(nullptr))); }},
        {"TF_Solicita_Alteracao_Limite_Credito", [] { return static_cast<TForm*>(new TF_Solicita_Alteracao_Limite_Credito(static_cast<TComponent*>(nullptr))); }},
        {"TF_Solicita_Alteracao_Limite_Credito_Detalhe", [] { return static_cast<TForm*>(new TF_Solicita_Alteracao_Limite_Credito_Detalhe(static_cast<TComponent*>(nullptr))); }},
        {"TF_Titulo_Pagar", [] { return static_cast<TForm*>(new TF_Titulo_Pagar(static_cast<TComponent*>(nullptr))); }},
        {"TF_Titulo_Pagar_DataPagamento", [] { return static_cast<TForm*>(new TF_Titulo_Pagar_DataPagamento(static_cast<TComponent*>(nullptr))); }},
        {"TF_Titulo_Pagar_Detalhe_Anexos", [] { return static_cast<TForm*>(new TF_Titulo_Pagar_Detalhe_Anexos(static_cast<TComponent*>(nullptr))); }},
        {"TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", [] { return static_cast<TForm*>(new TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(static_cast<TComponent*>(nullptr))); }},
        {"TF_Titulo_Pagar_Detalhe_Custo", [] { return static_cast<TForm*>(new TF_Titulo_Pagar_Detalhe_Custo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Titulo_Pagar_Detalhe_Modalidade", [] { return static_cast<TForm*>(new TF_Titulo_Pagar_Detalhe_Modalidade(static_cast<TComponent*>(nullptr))); }},
        {"TF_Titulo_Pagar_Detalhe_Ocorrencia", [] { return static_cast<TForm*>(new TF_Titulo_Pagar_Detalhe_Ocorrencia(static_cast<TComponent*>(nullptr))); }},
        {"TF_Titulo_Pagar_Ocorrencia", [] { return static_cast<TForm*>(new TF_Titulo_Pagar_Ocorrencia(static_cast<TComponent*>(nullptr))); }},
        {"TF_Titulo_Pagar_Vencimentos_Notas_Entrada", [] { return static_cast<TForm*>(new TF_Titulo_Pagar_Vencimentos_Notas_Entrada(static_cast<TComponent*>(nullptr))); }},
        {"TF_Banco", [] { return static_cast<TForm*>(new TF_Banco(static_cast<TComponent*>(nullptr))); }},
        {"TF_Copia_Config_Boleto", [] { return static_cast<TForm*>(new TF_Copia_Config_Boleto(static_cast<TComponent*>(nullptr))); }},
        {"TF_Instrucao_Titulo", [] { return static_cast<TForm*>(new TF_Instrucao_Titulo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Recebimento_Titulo", [] { return static_cast<TForm*>(new TF_Recebimento_Titulo(static_cast<TComponent*>(nullptr))); }},
        {"TF_Titulo_Receber_Novo", [] { return static_cast<TForm*>(new TF_Titulo_Receber_Novo(static_cast<TComponent*>(nullptr))); }},
    };
}
