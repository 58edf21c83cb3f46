// The entry category of a purchase invoice: the step that configures the detail window from
// the category's switches, its lookup, and the two checks that follow from the category
// (the financial rule of a returned-goods bulletin, an import item's data).
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"

using NotaEntradaSubDialogos::PintaEdicao;

namespace {
double NumeroCategoria(const TQuery& q, const char* coluna)
{
    const TField* f = q.FindField(QLatin1String(coluna));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}
} // namespace

// The category's numbering steps: a return's and an own NF-e's number, and the species and series of the invoice's model.
struct NumeracaoNotaEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Novo;
    static void NumeraDevolucao(Tela& janela);
    static void NumeraNFe(Tela& janela, bool devolucao);
    static void AplicaEspecieSerie(Tela& janela, bool inserindo, bool devolucao = false);
};

void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick(TObject*)
{
    // The requester goes with the category.
    Campo("CODIGO_FUNCIONARIO").Clear();
    if (TField* nome = MainTable->FindField(QStringLiteral("NOME"))) nome->Clear();
    // Only where the edit takes the focus.
    if (!DBEdit28->CanFocus()) return;
    FocaSeVisivel(DBEdit28);
    // The category list.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    TQuery& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL.Clear();
    q.SQL.Add(NotaEntradaDetalheSQL::PesquisaCategoria());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const Variant escolhida = F_PesquisaGlobal->Open();
    // The chosen category, as if typed.
    if (escolhida.IsNullOrEmpty()) return;
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value(escolhida);
    DBEdit28Exit(b_categoria);
}

// The category exit's steps, in their order: the first two also while the invoice is only shown,
// those between CategoriaLeObrigacoes and CategoriaExibeRecepcaoFisica only for a category that
// exists. What they hand on: the exit's sender, the invoice, the category chosen and whether the
// invoice is new, as at the exit's start; the category's switches once read, and the freight,
// printing, transport and return marks the later steps read.
struct EscolhaCategoriaEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Novo;
    struct TEscolhaCategoria {
        TObject* remetente;
        TQuery& nota;
        Variant categoria;
        bool inserindo;
        std::unique_ptr<TQuery> regras{};
        double imprime = 0;
        bool frete = false, transporte = false, devolucao = false;
        // A switch of the category, 0 when blank.
        double Regra(const char* coluna) const;
    };
    static void CategoriaAbreParametros(Tela& t, TEscolhaCategoria& e);
    static void CategoriaLeImpressao(Tela& t, TEscolhaCategoria& e);
    static void CategoriaEscondeRelacionados(Tela& t, TEscolhaCategoria& e);
    static void CategoriaLeNome(Tela& t, TEscolhaCategoria& e);
    static void CategoriaLeRegras(Tela& t, TEscolhaCategoria& e);
    static void CategoriaLeObrigacoes(Tela& t, TEscolhaCategoria& e);
    static void CategoriaCompletaNovaNota(Tela& t, TEscolhaCategoria& e);
    static void CategoriaCompletaModelo(Tela& t, TEscolhaCategoria& e);
    static void CategoriaLeChaveCredito(Tela& t, TEscolhaCategoria& e);
    static void CategoriaAplicaProdutorRural(Tela& t, TEscolhaCategoria& e);
    static void CategoriaAplicaCreditoAtivo(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeFisco(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeRecepcaoEstoque(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeFrete(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeImpostos(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeEquipamentoInvoice(Tela& t, TEscolhaCategoria& e);
    static void CategoriaEscolheVinculo(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeOrdemAnimais(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeContabil(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeTransporte(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeControlesTransporte(Tela& t, TEscolhaCategoria& e);
    static void CategoriaEscolheParceiro(Tela& t, TEscolhaCategoria& e);
    static void CategoriaNumeraDevolucao(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeOrigem(Tela& t, TEscolhaCategoria& e);
    static void CategoriaNumeraNota(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeRelacionados(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibeRecepcaoFisica(Tela& t, TEscolhaCategoria& e);
    static void CategoriaLeOrdemCompra(Tela& t, TEscolhaCategoria& e);
    static void CategoriaExibePaineis(Tela& t, TEscolhaCategoria& e);
    static void CategoriaCompletaEspecie(Tela& t, TEscolhaCategoria& e);
    static void CategoriaFocaIdentificacao(Tela& t, TEscolhaCategoria& e);
    static void CategoriaAplicaAbas(Tela& t, TEscolhaCategoria& e);
};

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(TObject* Sender)
{
    using Passos = EscolhaCategoriaEntrada;
    Passos::TEscolhaCategoria e{Sender, *MainTable, Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value(), Inserindo()};
    using Passo = void (*)(Passos::Tela&, Passos::TEscolhaCategoria&);
    // What the category says of the invoice even while it is only shown.
    static constexpr Passo semEdicao[] = {
        &Passos::CategoriaAbreParametros,
        &Passos::CategoriaLeImpressao,
    };
    static constexpr Passo antes[] = {
        &Passos::CategoriaEscondeRelacionados,
        &Passos::CategoriaLeNome,
        &Passos::CategoriaLeRegras,
    };
    // Only a category that exists configures the window.
    static constexpr Passo daCategoria[] = {
        &Passos::CategoriaLeObrigacoes,
        &Passos::CategoriaCompletaNovaNota,
        &Passos::CategoriaCompletaModelo,
        &Passos::CategoriaLeChaveCredito,
        &Passos::CategoriaAplicaProdutorRural,
        &Passos::CategoriaAplicaCreditoAtivo,
        &Passos::CategoriaExibeFisco,
        &Passos::CategoriaExibeRecepcaoEstoque,
        &Passos::CategoriaExibeFrete,
        &Passos::CategoriaExibeImpostos,
        &Passos::CategoriaExibeEquipamentoInvoice,
        &Passos::CategoriaEscolheVinculo,
        &Passos::CategoriaExibeOrdemAnimais,
        &Passos::CategoriaExibeContabil,
        &Passos::CategoriaExibeTransporte,
        &Passos::CategoriaExibeControlesTransporte,
        &Passos::CategoriaEscolheParceiro,
        &Passos::CategoriaNumeraDevolucao,
        &Passos::CategoriaExibeOrigem,
        &Passos::CategoriaNumeraNota,
        &Passos::CategoriaExibeRelacionados,
        &Passos::CategoriaExibeRecepcaoFisica,
    };
    static constexpr Passo depois[] = {
        &Passos::CategoriaLeOrdemCompra,
        &Passos::CategoriaExibePaineis,
        &Passos::CategoriaCompletaEspecie,
        &Passos::CategoriaFocaIdentificacao,
        &Passos::CategoriaAplicaAbas,
    };
    for (Passo passo : semEdicao) passo(*this, e);
    if (!Editando()) return;
    for (Passo passo : antes) passo(*this, e);
    if (!e.regras->IsEmpty())
        for (Passo passo : daCategoria) passo(*this, e);
    for (Passo passo : depois) passo(*this, e);
}

double EscolhaCategoriaEntrada::TEscolhaCategoria::Regra(const char* coluna) const { return NumeroCategoria(*regras, coluna); }

// The company's parameters, which the producer's series and species come from.
void EscolhaCategoriaEntrada::CategoriaAbreParametros(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria&)
{
    t.Q_Parametros.Close();
    t.Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(t.Campo("CODIGO_EMPRESA").Value());
    t.Q_Parametros.Open();
}

// Whether the category prints the return, transfers ICMS or reverses an NF-e.
void EscolhaCategoriaEntrada::CategoriaLeImpressao(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    auto i = Consulta(NotaEntradaDetalheSQL::CategoriaImpressao(), {{"CATEGORIA", e.categoria}});
    if (i->IsEmpty()) return;
    t.v_atualiza_boletim = NumeroCategoria(*i, "IMPRIME_NOTA_DEVOLUCAO") == 0;
    t.NFE_transferenciaICMS = NumeroCategoria(*i, "NOTA_TRANSFERENCIA_ICMS");
    t.NFeEstorno = NumeroCategoria(*i, "NFE_ESTORNO");
}

// The related documents' tab waits for the category's own switch.
void EscolhaCategoriaEntrada::CategoriaEscondeRelacionados(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria&) { t.tsDocumentosRelacionados->TabVisible(false); }

// A new or changed category shows its name. The origin number starts empty: the category's
// switch is no invoice number.
void EscolhaCategoriaEntrada::CategoriaLeNome(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    TField& campoCategoria = t.Campo("SEQUENCIAL_CATEGORIA_ENTRADA");
    if (!e.inserindo && campoCategoria.AsString() == campoCategoria.OldValue().ToString()) return;
    auto p = Consulta(NotaEntradaDetalheSQL::CategoriaPermitida(), {{"CATEGORIA", e.categoria}});
    t.Campo("NOME_CATEGORIA").AsString(p->IsEmpty() ? QString() : p->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    t.Campo("NOTA_COMPLEMENTO").Clear();
}

// The category's switches, and the auxiliary stock quantity under the billing method M.
void EscolhaCategoriaEntrada::CategoriaLeRegras(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    e.regras = Consulta(NotaEntradaDetalheSQL::Categoria(), {{"CATEGORIA", e.categoria}});
    const bool metodoM = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->vCalculoFaturamento.ToString() == QLatin1String("METODO_M");
    t.vInformarQtdeAuxMovEstoque = !e.regras->IsEmpty() && metodoM ? static_cast<int>(e.Regra("INFORMAR_QTDE_AUX_MOV_ESTOQUE")) : 0;
}

// What the category obliges the invoice to: producer, C100 record, titles, remittance returns, boxes, commissions, freight, bulletins.
void EscolhaCategoriaEntrada::CategoriaLeObrigacoes(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    t.vNFE_Produtor_Rural = static_cast<int>(e.Regra("NFE_PRODUTOR_RURAL"));
    t.utiliza_registroc100 = static_cast<int>(e.Regra("EFD_REGISTROC100"));
    t.vObrigatorioTituloPagar = static_cast<int>(e.Regra("OBRIGATORIO_TITULO_PAGAR"));
    t.vRealizaApontamentoRetornoNotaRemessa = static_cast<int>(e.Regra("REALIZAR_APONTAMENTO_RET_REM"));
    t.utilizaQuantidadeCaixa = static_cast<int>(e.Regra("UTILIZA_QUANTIDADE_CAIXA"));
    t.valida_comissao = e.Regra("VALIDA_COMISSAO") == 1;
    t.valida_comissao_compra = e.Regra("VALIDA_COMISSAO_COMPRA") == 1;
    t.valida_fechamento_frete_compra = e.Regra("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
    t.vNF_Frete = static_cast<int>(e.Regra("FRETE"));
    t.SetsolicitarBoletimOcorrencia(e.Regra("SOLICITAR_BOLETIM_OCORRENCIA"));
}

// A new invoice takes the category's freight, CIAP and maintenance-order marks; every one its printing.
void EscolhaCategoriaEntrada::CategoriaCompletaNovaNota(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    if (e.inserindo) {
        t.Campo("EH_FRETE").AsFloat(e.Regra("FRETE"));
        t.Campo("CREDITO_CIAP").AsFloat(e.Regra("CREDITO_CIAP"));
        t.Campo("EXIGE_OS_MNT_APLICACAO_DIRETA").AsFloat(e.Regra("EXIGE_OS_MNT_APLICACAO_DIRETA"));
    }
    e.imprime = e.Regra("IMPRIME_NOTA_DEVOLUCAO");
    t.Campo("IMPRIME_NOTA").AsFloat(e.imprime);
}

// A new invoice takes the category's document model and default series.
void EscolhaCategoriaEntrada::CategoriaCompletaModelo(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    if (!e.inserindo) return;
    const TQuery& c = *e.regras;
    t.Campo("CODIGO_MODELO_DOCUMENTO").Value(c.FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO_EFD")).Value());
    if (TField* d = e.nota.FindField(QStringLiteral("DESCRICAO_MODELO_DOCUMENTO"))) d->Value(c.FieldByName(QStringLiteral("DESC_MODELO_DOCUMENTO_EFD")).Value());
    t.Campo("ID_MODELO_DOCUMENTO_EFD").Value(c.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).Value());
    t.Campo("SERIE").Value(c.FieldByName(QStringLiteral("SERIE_PADRAO")).Value());
    t.v_codigo_modelo_documento_old = t.Campo("CODIGO_MODELO_DOCUMENTO").AsString();
}

// The access key by the model, and whether the category credits ICMS on fixed assets.
void EscolhaCategoriaEntrada::CategoriaLeChaveCredito(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    t.ExibeChaveAcesso();
    t.v_credito_icms_ativo_permanente = static_cast<int>(e.Regra("CREDITO_ICMS_ATIVO_PERMANENTE"));
}

// A producer's invoice takes the parameters' producer species and series.
void EscolhaCategoriaEntrada::CategoriaAplicaProdutorRural(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria&)
{
    if (t.vNFE_Produtor_Rural != 1) return;
    const auto parametro = [&t](const char* c) { return t.Q_Parametros.IsEmpty() ? Variant(Null) : t.Q_Parametros.FieldByName(QLatin1String(c)).Value(); };
    t.Campo("ESPECIE").Value(parametro("ESPECIE_NFE_ENT_PRODUTOR_RURAL"));
    t.Campo("SERIE").Value(parametro("SERIE_NFE_ENT_PRODUTOR_RURAL"));
}

// An ICMS credit on fixed assets carries no values and no hand-keyed titles.
void EscolhaCategoriaEntrada::CategoriaAplicaCreditoAtivo(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria&)
{
    const bool credito = t.v_credito_icms_ativo_permanente == 1;
    if (credito)
        for (const char* coluna : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"}) t.Campo(coluna).AsFloat(0);
    for (TWinControl* c : std::initializer_list<TWinControl*>{t.DBEdit7, t.DBEdit8, t.DBEdit9, t.DBEdit29, t.DBEdit10}) PintaEdicao(c, !credito);
    for (TSpeedButton* b : {t.b_add_vencimento, t.b_modifica_vencimento, t.b_exclui_vencimento}) b->Enabled(!credito);
    for (TMenuItem* m : {t.Adiciona2, t.Modifica2, t.Exclui2}) m->Enabled(!credito);
    t.grd_Titulo_Pagar->Enabled(true);
}

// The information to the tax office of an ICMS transfer.
void EscolhaCategoriaEntrada::CategoriaExibeFisco(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria&)
{
    t.grpInformacoesfisco->Width(t.GroupBox4->Width() / 2);
    t.grpInformacoesfisco->Visible(t.NFE_transferenciaICMS == 1);
}

// The reception number, whether the invoice moves stock, and no freight apportionment yet.
void EscolhaCategoriaEntrada::CategoriaExibeRecepcaoEstoque(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    t.PnRecepcao->Visible(e.Regra("SOLICITA_NUMERO_RECEPCAO") == 1);
    t.Estoque = static_cast<int>(e.Regra("ESTOQUE"));
    t.TabSheetFrete->TabVisible(false);
}

// A freight invoice chooses its destination state; any other has none.
void EscolhaCategoriaEntrada::CategoriaExibeFrete(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    e.frete = e.Regra("FRETE") == 1;
    t.Label63->Visible(e.frete);
    t.DBLookupComboBox1->Visible(e.frete);
    if (e.frete) {
        t.pnDistribuicaoFinanceiraTopo->Visible(true);
        t.Q_UF.Close();
        t.Q_UF.Open();
    } else {
        t.Q_UF.Close();
        t.Campo("UF_DESTINO").Clear();
    }
}

// The taxes tab for a category of the fiscal books or the debit account, with the groups each asks for.
void EscolhaCategoriaEntrada::CategoriaExibeImpostos(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    if (e.Regra("LIVRO_FISCAL") == 0 && e.Regra("CONTA_DEBITO") == 0) {
        t.TabSheetImpostos->TabVisible(false);
        return;
    }
    t.TabSheetImpostos->TabVisible(true);
    t.GrIcmsIpi->Visible(e.Regra("LIVRO_FISCAL") == 1 || e.Regra("INCLUIR_ESC_PIS_COFINS") == 1);
    t.GrOutrosImpostos->Visible(e.Regra("CONTA_DEBITO") == 1);
}

// The equipment and invoice tabs where the category asks for them.
void EscolhaCategoriaEntrada::CategoriaExibeEquipamentoInvoice(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    t.TabSheetEquipamento->TabVisible(e.Regra("INFORMAR_EQUIPAMENTO_ITEM") == 1);
    t.TabInvoice->TabVisible(e.Regra("UTILIZA_INVOICE") == 1);
}

// What the invoice is bound to: a bulletin, a supply order, an expense contract or a purchase
// order. The first rule that matches wins.
void EscolhaCategoriaEntrada::CategoriaEscolheVinculo(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    if (e.Regra("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
        t.GroupBox6->Visible(true);
        t.GroupBox1->Visible(false);
        t.gbOrdemAbastecimento->Visible(false);
        t.solicita_boletim_ocorrencia = 1;
        t.exige_ordem_abastecimento = 0;
        t.GRB_RegraFinanceira->Visible(t.NovaDevolucaoFinanceira());
    } else if (e.Regra("EXIGE_ORDEM_ABASTECIMENTO") == 1) {
        t.GroupBox6->Visible(false);
        t.GRB_RegraFinanceira->Visible(false);
        t.GroupBox1->Visible(false);
        t.gbOrdemAbastecimento->Visible(true);
        t.solicita_boletim_ocorrencia = 0;
        t.exige_ordem_abastecimento = 1;
    } else if (e.Regra("CONTRATO_DESPESA") == 1) {
        t.grbContratoDespesas->Visible(true);
        for (TControl* g :
             std::initializer_list<TControl*>{t.GroupBox1, t.GroupBox6, t.GRB_RegraFinanceira, t.gbOrdemAbastecimento, t.gbCartaFrete, t.groupOrdemCompraAnimais})
            g->Visible(false);
        t.solicita_boletim_ocorrencia = 0;
        t.exige_ordem_abastecimento = 0;
        t.contrato_despesa = 1;
    } else {
        t.grbContratoDespesas->Visible(false);
        t.GroupBox1->Visible(true);
        t.GroupBox6->Visible(false);
        t.GRB_RegraFinanceira->Visible(false);
        t.gbOrdemAbastecimento->Visible(false);
        t.solicita_boletim_ocorrencia = t.exige_ordem_abastecimento = t.contrato_despesa = 0;
    }
}

// A cattle purchase order replaces the bulletin and the purchase order.
void EscolhaCategoriaEntrada::CategoriaExibeOrdemAnimais(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    if (e.Regra("EXIGE_ORDEM_COMPRA_ANIMAIS") != 1) {
        t.groupOrdemCompraAnimais->Visible(false);
        return;
    }
    t.GroupBox6->Visible(false);
    t.GRB_RegraFinanceira->Visible(false);
    t.GroupBox1->Visible(false);
    t.solicita_boletim_ocorrencia = 0;
    t.groupOrdemCompraAnimais->Visible(true);
}

// The accounting tab where the company uses cost objects on entries.
void EscolhaCategoriaEntrada::CategoriaExibeContabil(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria&)
{
    t.tbsContabil->TabVisible(LeConfiguracao(QStringLiteral("UTILIZA_OBJETO_CUSTO_ENTRADA")).ToString() == QLatin1String("1"));
}

// The transport tab for a GRF record, an import, a reversal or a transport model; the plate's mask with it.
void EscolhaCategoriaEntrada::CategoriaExibeTransporte(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    const QString modelo = t.Campo("CODIGO_MODELO_DOCUMENTO").AsString();
    e.transporte = e.Regra("REGISTRO_88_GRF") == 1 || e.Regra("IMPORTACAO") == 1 || e.Regra("NFE_ESTORNO") == 1 || modelo == QLatin1String("57") ||
                   modelo == QLatin1String("63") || modelo == QLatin1String("67") || t.NFeEstorno == 1;
    t.tbsTransporte->TabVisible(e.transporte);
    if (TField* placa = e.nota.FindField(QStringLiteral("PLACA_VEICULO"))) placa->EditMask(e.transporte ? QStringLiteral("LLL 0A00") : QString());
    if (!e.transporte)
        t.PnlQuantVol->Visible(false);
    else if (e.Regra("IMPORTACAO") == 1 || t.NFeEstorno == 1)
        t.PnlQuantVol->Visible(true);
}

// The carrier and modality controls. The freight-modality list is the transport tab's data set.
void EscolhaCategoriaEntrada::CategoriaExibeControlesTransporte(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    const std::initializer_list<TControl*> controlesTransporte{t.Label18, t.DBEdit14, t.DBEdit15, t.Label16, t.DBEdit13, t.b_transportadora,
                                                               t.DBText18, t.Label20, t.DBEdit17, t.b_modalidade, t.DBText19};
    const auto reabreModalidadesFrete = [&t] {
        t.Q_ModalidadeFrete.Close();
        t.Q_ModalidadeFrete.Open();
    };
    if (!e.frete || e.transporte) {
        if (e.transporte) {
            reabreModalidadesFrete();
            for (TControl* t : controlesTransporte) t->Visible(true);
        }
    } else {
        t.PnlTransporte->Visible(true);
        reabreModalidadesFrete();
        for (TControl* t : controlesTransporte) t->Visible(false);
    }
}

// A return is made with a customer, any other invoice with a supplier; the other one is cleared.
void EscolhaCategoriaEntrada::CategoriaEscolheParceiro(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    e.devolucao = e.Regra("DEVOLUCAO") == 1;
    t.HabilitaFornecedorOuCliente(e.devolucao ? 1 : 0);
    if (!t.Editando()) e.nota.Edit();
    t.Campo(e.devolucao ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE").Clear();
}

// A new return the company prints takes its own number.
void EscolhaCategoriaEntrada::CategoriaNumeraDevolucao(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    if (e.devolucao && e.inserindo && e.imprime == 1) NumeracaoNotaEntrada::NumeraDevolucao(t);
}

// The origin invoice of a complement; without one its number and series are cleared.
void EscolhaCategoriaEntrada::CategoriaExibeOrigem(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    const bool origem = e.Regra("NOTA_COMPLEMENTO") == 1;
    for (TControl* o : std::initializer_list<TControl*>{t.LblNFOrigem, t.dbNFOrigem, t.b_NF_Origem, t.LblSerieComplemento, t.dbSerieOrigem}) o->Visible(origem);
    if (origem) return;
    t.Campo("NOTA_COMPLEMENTO").Clear();
    t.Campo("SERIE_COMPLEMENTO").Clear();
}

// An invoice the company issues as NF-e is numbered by the database and its number fields are
// closed; any other is keyed by hand with the model's series and species.
void EscolhaCategoriaEntrada::CategoriaNumeraNota(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    const int utilizaNfe = F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->utiliza_nfe : 0;
    const std::initializer_list<TWinControl*> numeracao{t.DBEdit2, t.DBEdit3, t.DBEdit4, t.DBEdit25, t.DBEdit30};
    if (utilizaNfe == 1 && e.imprime == 1) {
        if (e.inserindo) NumeracaoNotaEntrada::NumeraNFe(t, e.devolucao);
        for (TWinControl* c : numeracao) c->Enabled(false);
    } else {
        if (e.inserindo) t.Campo("ORIGEM").AsString(QStringLiteral("M"));
        for (TWinControl* c : numeracao) c->Enabled(true);
        NumeracaoNotaEntrada::AplicaEspecieSerie(t, e.inserindo);
    }
}

// The related documents' tab by the category's switch.
void EscolhaCategoriaEntrada::CategoriaExibeRelacionados(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    t.tsDocumentosRelacionados->TabVisible(e.Regra("RELACIONAR_DOCUMENTOS") == 1);
}

// The physical reception and its columns, and whether the import follows CAT 108.
void EscolhaCategoriaEntrada::CategoriaExibeRecepcaoFisica(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    t.grpRecepcaoFisica->Visible(e.Regra("POSSUI_RECEPCAO_FISICA") == 1 || e.Regra("SOLICITAR_BOLETIM_OCORRENCIA") == 1 ||
                               e.Regra("POSSUI_RECEPCAO_MATERIAL") == 1);
    if (t.grpRecepcaoFisica->Visible()) t.ExibeColunasRecepcao(e.Regra("POSSUI_RECEPCAO_MATERIAL") == 1);
    t.v_nf_importacao_cat108 = e.Regra("IMPORTACAO") == 1 && e.Regra("PORTARIA_CAT108_2013") == 1;
}

// Whether the category obliges a purchase order, where it says.
void EscolhaCategoriaEntrada::CategoriaLeOrdemCompra(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    if (!e.regras->IsEmpty() && !e.regras->FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).IsNull())
        t.obriga_ordem_compra = static_cast<int>(e.Regra("OBRIGATORIO_ORDEM_COMPRA"));
}

// The requester, the panel's height by the contract group, the commission panels and the bulletin buttons.
void EscolhaCategoriaEntrada::CategoriaExibePaineis(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria&)
{
    t.ExibeSolicitante();
    t.Panel1->Height(t.grbContratoDespesas->Visible() ? 320 : 220);
    t.ExibePaineisComissao();
    t.SpeedButton8->Enabled(t.Editando() && t.solicita_boletim_ocorrencia == 1);
    t.SpeedButton9->Enabled(t.Editando() && t.solicita_boletim_ocorrencia == 1);
}

// A new NF-e is of the species "NFe".
void EscolhaCategoriaEntrada::CategoriaCompletaEspecie(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria&)
{
    if (t.Campo("CODIGO_MODELO_DOCUMENTO").AsString() == QLatin1String("55") && t.Inserindo()) t.Campo("ESPECIE").AsString(QStringLiteral("NFe"));
}

// Leaving the category's own edit goes to the first identification field that takes the focus.
void EscolhaCategoriaEntrada::CategoriaFocaIdentificacao(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria& e)
{
    if (e.remetente != t.DBEdit28) return;
    for (TWinControl* c : std::initializer_list<TWinControl*>{t.DBEdtCNPJPessoa, t.DBEdit4, t.DBEdit25, t.DBEdit30, t.dbNFOrigem, t.dbSerieOrigem})
        if (c->CanFocus()) {
            FocaSeVisivel(c);
            break;
        }
}

// The energy tab, the lower tabs, the freight modalities, the category as now chosen and the key's consultation.
void EscolhaCategoriaEntrada::CategoriaAplicaAbas(TF_Nota_Entrada_Detalhe_Novo& t, TEscolhaCategoria&)
{
    t.ConfiguraAbaEnergia();
    t.exibePageControlInferior();
    t.AplicaModalidadesCategoria();
    t.v_sequencial_categoria_entrada_old = t.Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    t.ExibeConsultaChaveAcesso();
}

// A return the company numbers itself: its series and species, and the number after the
// largest this company used in them (outgoing invoices and its own incoming ones).
void NumeracaoNotaEntrada::NumeraDevolucao(TF_Nota_Entrada_Detalhe_Novo& janela)
{
    janela.Q_Parametros.Close();
    janela.Q_Parametros.Open();
    const auto parametro = [&janela](const char* c) { return janela.Q_Parametros.IsEmpty() ? Variant(Null) : janela.Q_Parametros.FieldByName(QLatin1String(c)).Value(); };
    if (parametro("CONTROLA_NUMERACAO_NOTA").ToString() != QLatin1String("1")) {
        AplicaEspecieSerie(janela, true, true);
        return;
    }
    janela.Campo("SERIE").Value(parametro("SERIE_MATERIA_PRIMA"));
    janela.Campo("ESPECIE").Value(parametro("ESPECIE_MATERIA_PRIMA"));
    if (!janela.Campo("NOTA_ENTRADA").IsNull()) return;
    auto u = Consulta(NotaEntradaDetalheSQL::UltimoNumeroDevolucao(),
                      {{"CODIGO_EMPRESA", janela.Campo("CODIGO_EMPRESA").Value()}, {"ESPECIE", janela.Campo("ESPECIE").Value()}, {"SERIE", janela.Campo("SERIE").Value()}});
    const bool nenhum = u->IsEmpty() || u->FieldByName(QStringLiteral("NUMERO")).IsNull();
    janela.Campo("NOTA_ENTRADA").AsFloat(nenhum ? 1 : u->FieldByName(QStringLiteral("NUMERO")).AsFloat() + 1);
    janela.numeroProprio_ = janela.Campo("NOTA_ENTRADA").Value();
}

// Two users numbering returns of one company at once would both take the same largest
// number. The save therefore locks the company's parameter row and looks again: a number
// taken meanwhile is replaced by the next free one; a number typed over the given one that
// is taken is refused.
void TF_Nota_Entrada_Detalhe_Novo::ConfirmaNumeroProprio()
{
    const TListaValoresSql chave{{QStringLiteral("CODIGO_EMPRESA"), Campo("CODIGO_EMPRESA").Value()},
                                 {QStringLiteral("ESPECIE"), Campo("ESPECIE").Value()},
                                 {QStringLiteral("SERIE"), Campo("SERIE").Value()}};
    Consulta(NotaEntradaDetalheSQL::BloqueiaNumeracao(), {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}});
    TListaValoresSql uso = chave;
    uso.emplace_back(QStringLiteral("NOTA_ENTRADA"), Campo("NOTA_ENTRADA").Value());
    uso.emplace_back(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Chave());
    if (Consulta(NotaEntradaDetalheSQL::NumeroUsado(), uso)->IsEmpty()) return;
    if (Campo("NOTA_ENTRADA").AsString() != numeroProprio_.ToString())
        Recusa(QStringLiteral("O número %1 já foi utilizado nesta empresa para a espécie %2 e série %3!")
                   .arg(Campo("NOTA_ENTRADA").AsString(), Campo("ESPECIE").AsString(), Campo("SERIE").AsString()),
               mtError, DBEdit4);
    auto u = Consulta(NotaEntradaDetalheSQL::UltimoNumeroDevolucao(), chave);
    const bool nenhum = u->IsEmpty() || u->FieldByName(QStringLiteral("NUMERO")).IsNull();
    Campo("NOTA_ENTRADA").AsFloat(nenhum ? 1 : u->FieldByName(QStringLiteral("NUMERO")).AsFloat() + 1);
    numeroProprio_ = Campo("NOTA_ENTRADA").Value();
}

void TF_Nota_Entrada_Detalhe_Novo::Grava()
{
    if (numeroProprio_.IsNullOrEmpty() || !Inserindo()) {
        TF_DetailGrid2::Grava();
        return;
    }
    TOwnTransaction tx(MainTable->Database());
    try {
        ConfirmaNumeroProprio();
        TF_DetailGrid2::Grava();
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        throw;
    }
    numeroProprio_ = Variant(Null);
}

// An invoice the company issues as NF-e takes the database's next NF-e number of its kind.
void NumeracaoNotaEntrada::NumeraNFe(TF_Nota_Entrada_Detalhe_Novo& janela, bool devolucao)
{
    janela.Q_Parametros.Close();
    janela.Q_Parametros.Open();
    const auto parametro = [&janela](const char* c) { return janela.Q_Parametros.IsEmpty() ? Variant(Null) : janela.Q_Parametros.FieldByName(QLatin1String(c)).Value(); };
    QString tipo;
    if (devolucao) {
        tipo = QStringLiteral("DS");
        janela.Campo("SERIE").Value(parametro("SERIE_DEVOLUCAO_SAIDA"));
        janela.Campo("ESPECIE").Value(parametro("ESPECIE_DEVOLUCAO_SAIDA"));
    } else {
        tipo = QStringLiteral("NE");
        janela.Campo("SERIE").Value(parametro("SERIE_MATERIA_PRIMA"));
        janela.Campo("ESPECIE").Value(parametro("ESPECIE_MATERIA_PRIMA"));
    }
    if (janela.vNFE_Produtor_Rural == 1) tipo = QStringLiteral("NEP");
    janela.Q_NumeroNFe.Close();
    janela.Q_NumeroNFe.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(janela.Campo("CODIGO_EMPRESA").Value());
    janela.Q_NumeroNFe.ParamByName(QStringLiteral("TIPO_NOTA")).AsString(tipo);
    janela.Q_NumeroNFe.Open();
    if (!janela.Q_NumeroNFe.IsEmpty()) janela.Campo("NOTA_ENTRADA").Value(janela.Q_NumeroNFe.FieldByName(QStringLiteral("NUMERO_NOTA")).Value());
    janela.Campo("ORIGEM").AsString(QStringLiteral("D"));
}

// The model's default series and species, unless the stored invoice is closed. A return the
// company numbers takes the model's species as it is, an empty one too, and its series
// formatted wherever the model has a format; any other invoice takes only what the model fills.
void NumeracaoNotaEntrada::AplicaEspecieSerie(TF_Nota_Entrada_Detalhe_Novo& janela, bool inserindo, bool devolucao)
{
    const TQuery* nota = F_Nota_Entrada_Novo ? &F_Nota_Entrada_Novo->Q_Nota_Entrada : janela.MainTable;
    if (nota->FieldByName(QStringLiteral("SITUACAO")).OldValue().ToString() == QLatin1String("F")) return;
    janela.Q_EspecieSerie.Close();
    janela.Q_EspecieSerie.ParamByName(QStringLiteral("CODIGO")).AsString(janela.Campo("CODIGO_MODELO_DOCUMENTO").AsString());
    janela.Q_EspecieSerie.Open();
    const auto coluna = [&janela](const char* c) { return janela.Q_EspecieSerie.IsEmpty() ? Variant(Null) : janela.Q_EspecieSerie.FieldByName(QLatin1String(c)).Value(); };
    const Variant serie = coluna("SERIE_PADRAO");
    const Variant especie = coluna("ESPECIE_PADRAO");
    const bool formato = !coluna("FORMATO_SERIE").IsNullOrEmpty();
    if (!serie.IsNullOrEmpty()) janela.Campo("SERIE").Value(serie);
    if (devolucao)
        janela.Campo("ESPECIE").Value(especie);
    else if (inserindo && !especie.IsNullOrEmpty())
        janela.Campo("ESPECIE").Value(especie);
    if (formato && (devolucao || !serie.IsNullOrEmpty())) janela.Campo("SERIE").Value(coluna("SERIE_FORMATADA"));
    if (janela.vNFE_Produtor_Rural == 1 && !janela.Q_Parametros.IsEmpty()) {
        janela.Campo("ESPECIE").Value(janela.Q_Parametros.FieldByName(QStringLiteral("ESPECIE_NFE_ENT_PRODUTOR_RURAL")).Value());
        janela.Campo("SERIE").Value(janela.Q_Parametros.FieldByName(QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL")).Value());
    }
}

bool TF_Nota_Entrada_Detalhe_Novo::NovaDevolucaoFinanceira()
{
    const Variant inicio = LeConfiguracao(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA"));
    const TField* entrada = DBDateEdit1->Field();
    return !inicio.IsNullOrEmpty() && entrada && !entrada->IsNull() && entrada->AsDateTime().DatePart() >= inicio.ToDateTime().DatePart();
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaRegraFinanceiraBO()
{
    if (!Q_BO.Active() || Q_BO.IsEmpty() || !GRB_RegraFinanceira->Visible()) return;
    if (!Campo("REGRA_FINANCEIRA_DEVOLUCAO").IsNull() && !Campo("REGRA_FINANCEIRA_DEVOLUCAO").AsString().isEmpty()) return;
    if (ImportandoNota) encontrouDivergencia = true;
    Recusa(QStringLiteral("Atenção! Para continuar escolha a Regra Financeira na aba Dados!"), mtWarning);
}

void TF_Nota_Entrada_Detalhe_Novo::validaDadosImportacao()
{
    TF_Nota_Entrada_Detalhe_Item_Novo& item = *F_Nota_Entrada_Detalhe_Item_Novo;
    const auto vazio = [this](const char* c) {
        const TField* f = Q_Item_Entrada.FindField(QLatin1String(c));
        return !f || f->IsNull() || f->AsString().trimmed().isEmpty();
    };
    const auto nulo = [this](const char* c) {
        const TField* f = Q_Item_Entrada.FindField(QLatin1String(c));
        return !f || f->IsNull();
    };
    struct Teste {
        bool falha;
        const char* mensagem;
        TTabSheet* aba;
        TWinControl* controle;
    };
    const TField* base = Q_Item_Entrada.FindField(QStringLiteral("BASE_CALCULO_IMPORTACAO"));
    const Teste testes[] = {
        {nulo("TIPO_DI"), "Para nota de importação é necessário informar o Tipo DI!", item.TabSheet3, item.cxDBRadioGroup2},
        {vazio("NUMERO_DI"), "Para nota de importação é necessário informar o Número DI!", item.TabSheet3, item.DBEdit62},
        {vazio("DATA_REGISTRO_DI"), "Para nota de importação é necessário informar a Data Registro DI!", item.TabSheet3, item.cxDBDateEdit1},
        {vazio("ID_ENTIDADE_EXPORTADOR"), "Código do exportador incorreto ou não informado!", item.TabSheet3, item.DBEdtExportador},
        {vazio("UF_DESEMBARACO"), "Para nota de importação é necessário informar a UF Desembaraço!", item.TabSheet3, item.DBEdit66},
        {vazio("LOCAL_DESEMBARACO"), "Para nota de importação é necessário informar o Local Desembaraço!", item.TabSheet3,
         item.DBEdit67},
        {vazio("DATA_DESEMBARACO"), "Para nota de importação é necessário informar a Data Desembaraco!", item.TabSheet3, item.cxDBDateEdit2},
        {!base || base->IsNull() || base->AsFloat() == 0,
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!", item.TabSheet11, item.DBEdtBaseImportacao},
        {nulo("DESPESAS_ADUANEIRAS"), "Para nota de importação é necessário informar o valor de despesas aduaneiras!", item.TabSheet11,
         item.DBEdtDespesasAduaneiras},
        {nulo("IOF"), "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!", item.TabSheet11, item.DBEdtIOF},
    };
    for (const Teste& t : testes) {
        if (!t.falha) continue;
        MessageDlg(QString::fromUtf8(t.mensagem), mtWarning, mbOK, 0);
        item.PageControl1->ActivePage(item.TS_Importacao);
        item.pgcImportacao->ActivePage(t.aba);
        FocaSeVisivel(t.controle);
        Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114 && b_categoria->Enabled()) b_categoria->Click();
}
