// The shipping screens the form audit opens, each made as its callers make it.
// (One unit per floor: two floors declare classes of one name.)
#include "audit/FormsOfTheModule.h"
#include "platform/core/Application.h"
#include "shipping/U_ControlePallet.h"
#include "shipping/U_DistribuicaoMarchant.h"
#include "shipping/U_DocumentosInconsistentes.h"
#include "shipping/U_ExpedicaoLogin.h"
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "shipping/U_FaturamentoAntecipadoContainer.h"
#include "shipping/U_FaturamentoConsultaClienteSefaz.h"
#include "shipping/U_FaturamentoRemessaFormacaoLote.h"
#include "shipping/U_Faturamento_Agrupar_Romaneios.h"
#include "shipping/U_Faturamento_Consulta_Pedidos.h"
#include "shipping/U_Faturamento_Detalhe.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "shipping/U_Gera_Nota_Saida.h"
#include "shipping/U_VerificaPeso.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_GerarFrete.h"
#include "shipping/freight/U_ManifestoCarga.h"

// Contributes the shipping and freight screens, the last group FormsOfTheModule() appends, so
// their makers run at the end of the audit. A maker returns a bare TForm pointer that nobody
// deletes: the child shows the form, processes events, collects the findings, saves a picture if
// asked, and leaves through _exit, which runs no destructors. Tear-down code of these screens is
// therefore not exercised. A finding that the kept list does not hold makes the program end with
// 1, so adding a row can turn the audit red until its findings are dealt with or listed with a
// reason.
std::vector<FormFactory> FormsShipping()
{
    // Three rows pass Application as the owner, TF_DistribuicaoMarchant,
    // TF_DistribuicaoMarchantPeso and TF_Faturamento_Impressao_Parametros, and the rest pass none;
    // a new row should follow what the screen's real callers do, since a constructor may use its
    // owner. The braces form an initializer list whose elements are copied into the vector, so a
    // maker has to stay copyable, as these lambdas without captures are. The names are string
    // literals, which live as long as the program, so className stays valid after the pairs are
    // moved into the joined list.
    return {
        {"TF_ControlePallet", [] { return static_cast<TForm*>(new TF_ControlePallet(static_cast<TComponent*>(nullptr))); }},
        {"TF_DistribuicaoMarchant", [] { return static_cast<TForm*>(new TF_DistribuicaoMarchant(Application)); }},
        {"TF_DistribuicaoMarchantPeso", [] { return static_cast<TForm*>(new TF_DistribuicaoMarchantPeso(Application)); }},
        {"TF_DocumentosInconsistentes", [] { return static_cast<TForm*>(new TF_DocumentosInconsistentes(static_cast<TComponent*>(nullptr))); }},
        {"TF_ExpedicaoLogin", [] { return static_cast<TForm*>(new TF_ExpedicaoLogin(static_cast<TComponent*>(nullptr))); }},
        {"TF_ExpedicaoNovoConsultaClienteSefaz", [] { return static_cast<TForm*>(new TF_ExpedicaoNovoConsultaClienteSefaz(static_cast<TComponent*>(nullptr))); }},
        {"TF_ExportacaoProdutosExpedidos", [] { return static_cast<TForm*>(new TF_ExportacaoProdutosExpedidos(static_cast<TComponent*>(nullptr))); }},
        {"TF_FaturamentoAntecipadoContainer", [] { return static_cast<TForm*>(new TF_FaturamentoAntecipadoContainer(static_cast<TComponent*>(nullptr))); }},
        {"TF_FaturamentoConsultaClienteSefaz", [] { return static_cast<TForm*>(new TF_FaturamentoConsultaClienteSefaz(static_cast<TComponent*>(nullptr))); }},
        {"TF_FaturamentoRemessaFormacaoLote", [] { return static_cast<TForm*>(new TF_FaturamentoRemessaFormacaoLote(static_cast<TComponent*>(nullptr))); }},
        {"TF_Faturamento_Agrupar_Romaneios", [] { return static_cast<TForm*>(new TF_Faturamento_Agrupar_Romaneios(static_cast<TComponent*>(nullptr))); }},
        {"TF_Faturamento_Consulta_Pedidos", [] { return static_cast<TForm*>(new TF_Faturamento_Consulta_Pedidos(static_cast<TComponent*>(nullptr))); }},
        {"TF_Faturamento_Detalhe", [] { return static_cast<TForm*>(new TF_Faturamento_Detalhe(static_cast<TComponent*>(nullptr))); }},
        {"TF_Faturamento_Detalhe_Romaneio", [] { return static_cast<TForm*>(new TF_Faturamento_Detalhe_Romaneio(static_cast<TComponent*>(nullptr))); }},
        {"TF_Faturamento_Detalhe_Romaneio_Frete", [] { return static_cast<TForm*>(new TF_Faturamento_Detalhe_Romaneio_Frete(static_cast<TComponent*>(nullptr))); }},
        {"TF_Faturamento_Detalhe_Romaneio_Remessa", [] { return static_cast<TForm*>(new TF_Faturamento_Detalhe_Romaneio_Remessa(static_cast<TComponent*>(nullptr))); }},
        {"TF_Faturamento_Impressao_Parametros", [] { return static_cast<TForm*>(new TF_Faturamento_Impressao_Parametros(Application)); }},
        {"TF_Gera_Nota_Saida", [] { return static_cast<TForm*>(new TF_Gera_Nota_Saida(static_cast<TComponent*>(nullptr))); }},
        {"TF_PesagemJustificativaDivergenciaCarregamento", [] { return static_cast<TForm*>(new TF_PesagemJustificativaDivergenciaCarregamento(static_cast<TComponent*>(nullptr))); }},
        {"TF_VerificaPeso", [] { return static_cast<TForm*>(new TF_VerificaPeso(static_cast<TComponent*>(nullptr))); }},
        {"TF_Fretes_CTRC", [] { return static_cast<TForm*>(new TF_Fretes_CTRC(static_cast<TComponent*>(nullptr))); }},
        {"TF_GerarFrete", [] { return static_cast<TForm*>(new TF_GerarFrete(static_cast<TComponent*>(nullptr))); }},
        {"TF_ManifestoCarga", [] { return static_cast<TForm*>(new TF_ManifestoCarga(static_cast<TComponent*>(nullptr))); }},
    };
}
