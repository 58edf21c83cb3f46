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

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(TObject* Sender)
{
    TEscolhaCategoria e{Sender, *MainTable, Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value(), Inserindo()};
    using Passo = void (TF_Nota_Entrada_Detalhe_Novo::*)(TEscolhaCategoria&);
    // What the category says of the invoice even while it is only shown.
    static constexpr Passo semEdicao[] = {
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaAbreParametros,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaLeImpressao,
    };
    static constexpr Passo antes[] = {
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaEscondeRelacionados,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaLeNome,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaLeRegras,
    };
    // Only a category that exists configures the window.
    static constexpr Passo daCategoria[] = {
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaLeObrigacoes,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaCompletaNovaNota,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaCompletaModelo,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaLeChaveCredito,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaAplicaProdutorRural,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaAplicaCreditoAtivo,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeFisco,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeRecepcaoEstoque,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeFrete,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeImpostos,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeEquipamentoInvoice,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaEscolheVinculo,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeOrdemAnimais,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeContabil,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeTransporte,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeControlesTransporte,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaEscolheParceiro,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaNumeraDevolucao,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeOrigem,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaNumeraNota,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeRelacionados,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeRecepcaoFisica,
    };
    static constexpr Passo depois[] = {
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaLeOrdemCompra,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaExibePaineis,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaCompletaEspecie,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaFocaIdentificacao,
        &TF_Nota_Entrada_Detalhe_Novo::CategoriaAplicaAbas,
    };
    for (Passo passo : semEdicao) (this->*passo)(e);
    if (!Editando()) return;
    for (Passo passo : antes) (this->*passo)(e);
    if (!e.regras->IsEmpty())
        for (Passo passo : daCategoria) (this->*passo)(e);
    for (Passo passo : depois) (this->*passo)(e);
}

double TF_Nota_Entrada_Detalhe_Novo::TEscolhaCategoria::Regra(const char* coluna) const { return NumeroCategoria(*regras, coluna); }

// The company's parameters, which the producer's series and species come from.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaAbreParametros(TEscolhaCategoria&)
{
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Campo("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
}

// Whether the category prints the return, transfers ICMS or reverses an NF-e.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaLeImpressao(TEscolhaCategoria& e)
{
    auto i = Consulta(NotaEntradaDetalheSQL::CategoriaImpressao(), {{"CATEGORIA", e.categoria}});
    if (i->IsEmpty()) return;
    v_atualiza_boletim = NumeroCategoria(*i, "IMPRIME_NOTA_DEVOLUCAO") == 0;
    NFE_transferenciaICMS = NumeroCategoria(*i, "NOTA_TRANSFERENCIA_ICMS");
    NFeEstorno = NumeroCategoria(*i, "NFE_ESTORNO");
}

// The related documents' tab waits for the category's own switch.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaEscondeRelacionados(TEscolhaCategoria&) { tsDocumentosRelacionados->TabVisible(false); }

// A new or changed category shows its name. The origin number starts empty: the category's
// switch is no invoice number.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaLeNome(TEscolhaCategoria& e)
{
    TField& campoCategoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA");
    if (!e.inserindo && campoCategoria.AsString() == campoCategoria.OldValue().ToString()) return;
    auto p = Consulta(NotaEntradaDetalheSQL::CategoriaPermitida(), {{"CATEGORIA", e.categoria}});
    Campo("NOME_CATEGORIA").AsString(p->IsEmpty() ? QString() : p->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    Campo("NOTA_COMPLEMENTO").Clear();
}

// The category's switches, and the auxiliary stock quantity under the billing method M.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaLeRegras(TEscolhaCategoria& e)
{
    e.regras = Consulta(NotaEntradaDetalheSQL::Categoria(), {{"CATEGORIA", e.categoria}});
    const bool metodoM = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->vCalculoFaturamento.ToString() == QLatin1String("METODO_M");
    vInformarQtdeAuxMovEstoque = !e.regras->IsEmpty() && metodoM ? static_cast<int>(e.Regra("INFORMAR_QTDE_AUX_MOV_ESTOQUE")) : 0;
}

// What the category obliges the invoice to: producer, C100 record, titles, remittance returns, boxes, commissions, freight, bulletins.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaLeObrigacoes(TEscolhaCategoria& e)
{
    vNFE_Produtor_Rural = static_cast<int>(e.Regra("NFE_PRODUTOR_RURAL"));
    utiliza_registroc100 = static_cast<int>(e.Regra("EFD_REGISTROC100"));
    vObrigatorioTituloPagar = static_cast<int>(e.Regra("OBRIGATORIO_TITULO_PAGAR"));
    vRealizaApontamentoRetornoNotaRemessa = static_cast<int>(e.Regra("REALIZAR_APONTAMENTO_RET_REM"));
    utilizaQuantidadeCaixa = static_cast<int>(e.Regra("UTILIZA_QUANTIDADE_CAIXA"));
    valida_comissao = e.Regra("VALIDA_COMISSAO") == 1;
    valida_comissao_compra = e.Regra("VALIDA_COMISSAO_COMPRA") == 1;
    valida_fechamento_frete_compra = e.Regra("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
    vNF_Frete = static_cast<int>(e.Regra("FRETE"));
    SetsolicitarBoletimOcorrencia(e.Regra("SOLICITAR_BOLETIM_OCORRENCIA"));
}

// A new invoice takes the category's freight, CIAP and maintenance-order marks; every one its printing.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaCompletaNovaNota(TEscolhaCategoria& e)
{
    if (e.inserindo) {
        Campo("EH_FRETE").AsFloat(e.Regra("FRETE"));
        Campo("CREDITO_CIAP").AsFloat(e.Regra("CREDITO_CIAP"));
        Campo("EXIGE_OS_MNT_APLICACAO_DIRETA").AsFloat(e.Regra("EXIGE_OS_MNT_APLICACAO_DIRETA"));
    }
    e.imprime = e.Regra("IMPRIME_NOTA_DEVOLUCAO");
    Campo("IMPRIME_NOTA").AsFloat(e.imprime);
}

// A new invoice takes the category's document model and default series.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaCompletaModelo(TEscolhaCategoria& e)
{
    if (!e.inserindo) return;
    const TQuery& c = *e.regras;
    Campo("CODIGO_MODELO_DOCUMENTO").Value(c.FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO_EFD")).Value());
    if (TField* d = e.nota.FindField(QStringLiteral("DESCRICAO_MODELO_DOCUMENTO"))) d->Value(c.FieldByName(QStringLiteral("DESC_MODELO_DOCUMENTO_EFD")).Value());
    Campo("ID_MODELO_DOCUMENTO_EFD").Value(c.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).Value());
    Campo("SERIE").Value(c.FieldByName(QStringLiteral("SERIE_PADRAO")).Value());
    v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
}

// The access key by the model, and whether the category credits ICMS on fixed assets.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaLeChaveCredito(TEscolhaCategoria& e)
{
    ExibeChaveAcesso();
    v_credito_icms_ativo_permanente = static_cast<int>(e.Regra("CREDITO_ICMS_ATIVO_PERMANENTE"));
}

// A producer's invoice takes the parameters' producer species and series.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaAplicaProdutorRural(TEscolhaCategoria&)
{
    if (vNFE_Produtor_Rural != 1) return;
    const auto parametro = [this](const char* c) { return Q_Parametros.IsEmpty() ? Variant(Null) : Q_Parametros.FieldByName(QLatin1String(c)).Value(); };
    Campo("ESPECIE").Value(parametro("ESPECIE_NFE_ENT_PRODUTOR_RURAL"));
    Campo("SERIE").Value(parametro("SERIE_NFE_ENT_PRODUTOR_RURAL"));
}

// An ICMS credit on fixed assets carries no values and no hand-keyed titles.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaAplicaCreditoAtivo(TEscolhaCategoria&)
{
    const bool credito = v_credito_icms_ativo_permanente == 1;
    if (credito)
        for (const char* t : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"}) Campo(t).AsFloat(0);
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit7, DBEdit8, DBEdit9, DBEdit29, DBEdit10}) PintaEdicao(c, !credito);
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->Enabled(!credito);
    for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->Enabled(!credito);
    grd_Titulo_Pagar->Enabled(true);
}

// The information to the tax office of an ICMS transfer.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeFisco(TEscolhaCategoria&)
{
    grpInformacoesfisco->Width(GroupBox4->Width() / 2);
    grpInformacoesfisco->Visible(NFE_transferenciaICMS == 1);
}

// The reception number, whether the invoice moves stock, and no freight apportionment yet.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeRecepcaoEstoque(TEscolhaCategoria& e)
{
    PnRecepcao->Visible(e.Regra("SOLICITA_NUMERO_RECEPCAO") == 1);
    Estoque = static_cast<int>(e.Regra("ESTOQUE"));
    TabSheetFrete->TabVisible(false);
}

// A freight invoice chooses its destination state; any other has none.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeFrete(TEscolhaCategoria& e)
{
    e.frete = e.Regra("FRETE") == 1;
    Label63->Visible(e.frete);
    DBLookupComboBox1->Visible(e.frete);
    if (e.frete) {
        pnDistribuicaoFinanceiraTopo->Visible(true);
        Q_UF.Close();
        Q_UF.Open();
    } else {
        Q_UF.Close();
        Campo("UF_DESTINO").Clear();
    }
}

// The taxes tab for a category of the fiscal books or the debit account, with the groups each asks for.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeImpostos(TEscolhaCategoria& e)
{
    if (e.Regra("LIVRO_FISCAL") == 0 && e.Regra("CONTA_DEBITO") == 0) {
        TabSheetImpostos->TabVisible(false);
        return;
    }
    TabSheetImpostos->TabVisible(true);
    GrIcmsIpi->Visible(e.Regra("LIVRO_FISCAL") == 1 || e.Regra("INCLUIR_ESC_PIS_COFINS") == 1);
    GrOutrosImpostos->Visible(e.Regra("CONTA_DEBITO") == 1);
}

// The equipment and invoice tabs where the category asks for them.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeEquipamentoInvoice(TEscolhaCategoria& e)
{
    TabSheetEquipamento->TabVisible(e.Regra("INFORMAR_EQUIPAMENTO_ITEM") == 1);
    TabInvoice->TabVisible(e.Regra("UTILIZA_INVOICE") == 1);
}

// What the invoice is bound to: a bulletin, a supply order, an expense contract or a purchase
// order. The first rule that matches wins.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaEscolheVinculo(TEscolhaCategoria& e)
{
    if (e.Regra("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
        GroupBox6->Visible(true);
        GroupBox1->Visible(false);
        gbOrdemAbastecimento->Visible(false);
        solicita_boletim_ocorrencia = 1;
        exige_ordem_abastecimento = 0;
        GRB_RegraFinanceira->Visible(NovaDevolucaoFinanceira());
    } else if (e.Regra("EXIGE_ORDEM_ABASTECIMENTO") == 1) {
        GroupBox6->Visible(false);
        GRB_RegraFinanceira->Visible(false);
        GroupBox1->Visible(false);
        gbOrdemAbastecimento->Visible(true);
        solicita_boletim_ocorrencia = 0;
        exige_ordem_abastecimento = 1;
    } else if (e.Regra("CONTRATO_DESPESA") == 1) {
        grbContratoDespesas->Visible(true);
        for (TControl* g :
             std::initializer_list<TControl*>{GroupBox1, GroupBox6, GRB_RegraFinanceira, gbOrdemAbastecimento, gbCartaFrete, groupOrdemCompraAnimais})
            g->Visible(false);
        solicita_boletim_ocorrencia = 0;
        exige_ordem_abastecimento = 0;
        contrato_despesa = 1;
    } else {
        grbContratoDespesas->Visible(false);
        GroupBox1->Visible(true);
        GroupBox6->Visible(false);
        GRB_RegraFinanceira->Visible(false);
        gbOrdemAbastecimento->Visible(false);
        solicita_boletim_ocorrencia = exige_ordem_abastecimento = contrato_despesa = 0;
    }
}

// A cattle purchase order replaces the bulletin and the purchase order.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeOrdemAnimais(TEscolhaCategoria& e)
{
    if (e.Regra("EXIGE_ORDEM_COMPRA_ANIMAIS") != 1) {
        groupOrdemCompraAnimais->Visible(false);
        return;
    }
    GroupBox6->Visible(false);
    GRB_RegraFinanceira->Visible(false);
    GroupBox1->Visible(false);
    solicita_boletim_ocorrencia = 0;
    groupOrdemCompraAnimais->Visible(true);
}

// The accounting tab where the company uses cost objects on entries.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeContabil(TEscolhaCategoria&)
{
    tbsContabil->TabVisible(LeConfiguracao(QStringLiteral("UTILIZA_OBJETO_CUSTO_ENTRADA")).ToString() == QLatin1String("1"));
}

// The transport tab for a GRF record, an import, a reversal or a transport model; the plate's mask with it.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeTransporte(TEscolhaCategoria& e)
{
    const QString modelo = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
    e.transporte = e.Regra("REGISTRO_88_GRF") == 1 || e.Regra("IMPORTACAO") == 1 || e.Regra("NFE_ESTORNO") == 1 || modelo == QLatin1String("57") ||
                   modelo == QLatin1String("63") || modelo == QLatin1String("67") || NFeEstorno == 1;
    tbsTransporte->TabVisible(e.transporte);
    if (TField* placa = e.nota.FindField(QStringLiteral("PLACA_VEICULO"))) placa->EditMask(e.transporte ? QStringLiteral("LLL 0A00") : QString());
    if (!e.transporte)
        PnlQuantVol->Visible(false);
    else if (e.Regra("IMPORTACAO") == 1 || NFeEstorno == 1)
        PnlQuantVol->Visible(true);
}

// The carrier and modality controls. The freight-modality list is the transport tab's data set.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeControlesTransporte(TEscolhaCategoria& e)
{
    const std::initializer_list<TControl*> controlesTransporte{Label18, DBEdit14, DBEdit15, Label16, DBEdit13, b_transportadora,
                                                               DBText18, Label20, DBEdit17, b_modalidade, DBText19};
    const auto reabreModalidadesFrete = [this] {
        Q_ModalidadeFrete.Close();
        Q_ModalidadeFrete.Open();
    };
    if (!e.frete || e.transporte) {
        if (e.transporte) {
            reabreModalidadesFrete();
            for (TControl* t : controlesTransporte) t->Visible(true);
        }
    } else {
        PnlTransporte->Visible(true);
        reabreModalidadesFrete();
        for (TControl* t : controlesTransporte) t->Visible(false);
    }
}

// A return is made with a customer, any other invoice with a supplier; the other one is cleared.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaEscolheParceiro(TEscolhaCategoria& e)
{
    e.devolucao = e.Regra("DEVOLUCAO") == 1;
    HabilitaFornecedorOuCliente(e.devolucao ? 1 : 0);
    if (!Editando()) e.nota.Edit();
    Campo(e.devolucao ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE").Clear();
}

// A new return the company prints takes its own number.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaNumeraDevolucao(TEscolhaCategoria& e)
{
    if (e.devolucao && e.inserindo && e.imprime == 1) NumeraDevolucao();
}

// The origin invoice of a complement; without one its number and series are cleared.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeOrigem(TEscolhaCategoria& e)
{
    const bool origem = e.Regra("NOTA_COMPLEMENTO") == 1;
    for (TControl* o : std::initializer_list<TControl*>{LblNFOrigem, dbNFOrigem, b_NF_Origem, LblSerieComplemento, dbSerieOrigem}) o->Visible(origem);
    if (origem) return;
    Campo("NOTA_COMPLEMENTO").Clear();
    Campo("SERIE_COMPLEMENTO").Clear();
}

// An invoice the company issues as NF-e is numbered by the database and its number fields are
// closed; any other is keyed by hand with the model's series and species.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaNumeraNota(TEscolhaCategoria& e)
{
    const int utilizaNfe = F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->utiliza_nfe : 0;
    const std::initializer_list<TWinControl*> numeracao{DBEdit2, DBEdit3, DBEdit4, DBEdit25, DBEdit30};
    if (utilizaNfe == 1 && e.imprime == 1) {
        if (e.inserindo) NumeraNFe(e.devolucao);
        for (TWinControl* c : numeracao) c->Enabled(false);
    } else {
        if (e.inserindo) Campo("ORIGEM").AsString(QStringLiteral("M"));
        for (TWinControl* c : numeracao) c->Enabled(true);
        AplicaEspecieSerie(e.inserindo);
    }
}

// The related documents' tab by the category's switch.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeRelacionados(TEscolhaCategoria& e)
{
    tsDocumentosRelacionados->TabVisible(e.Regra("RELACIONAR_DOCUMENTOS") == 1);
}

// The physical reception and its columns, and whether the import follows CAT 108.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibeRecepcaoFisica(TEscolhaCategoria& e)
{
    grpRecepcaoFisica->Visible(e.Regra("POSSUI_RECEPCAO_FISICA") == 1 || e.Regra("SOLICITAR_BOLETIM_OCORRENCIA") == 1 ||
                               e.Regra("POSSUI_RECEPCAO_MATERIAL") == 1);
    if (grpRecepcaoFisica->Visible()) ExibeColunasRecepcao(e.Regra("POSSUI_RECEPCAO_MATERIAL") == 1);
    v_nf_importacao_cat108 = e.Regra("IMPORTACAO") == 1 && e.Regra("PORTARIA_CAT108_2013") == 1;
}

// Whether the category obliges a purchase order, where it says.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaLeOrdemCompra(TEscolhaCategoria& e)
{
    if (!e.regras->IsEmpty() && !e.regras->FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).IsNull())
        obriga_ordem_compra = static_cast<int>(e.Regra("OBRIGATORIO_ORDEM_COMPRA"));
}

// The requester, the panel's height by the contract group, the commission panels and the bulletin buttons.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaExibePaineis(TEscolhaCategoria&)
{
    ExibeSolicitante();
    Panel1->Height(grbContratoDespesas->Visible() ? 320 : 220);
    ExibePaineisComissao();
    SpeedButton8->Enabled(Editando() && solicita_boletim_ocorrencia == 1);
    SpeedButton9->Enabled(Editando() && solicita_boletim_ocorrencia == 1);
}

// A new NF-e is of the species "NFe".
void TF_Nota_Entrada_Detalhe_Novo::CategoriaCompletaEspecie(TEscolhaCategoria&)
{
    if (Campo("CODIGO_MODELO_DOCUMENTO").AsString() == QLatin1String("55") && Inserindo()) Campo("ESPECIE").AsString(QStringLiteral("NFe"));
}

// Leaving the category's own edit goes to the first identification field that takes the focus.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaFocaIdentificacao(TEscolhaCategoria& e)
{
    if (e.remetente != DBEdit28) return;
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30, dbNFOrigem, dbSerieOrigem})
        if (c->CanFocus()) {
            FocaSeVisivel(c);
            break;
        }
}

// The energy tab, the lower tabs, the freight modalities, the category as now chosen and the key's consultation.
void TF_Nota_Entrada_Detalhe_Novo::CategoriaAplicaAbas(TEscolhaCategoria&)
{
    ConfiguraAbaEnergia();
    exibePageControlInferior();
    AplicaModalidadesCategoria();
    v_sequencial_categoria_entrada_old = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    ExibeConsultaChaveAcesso();
}

// A return the company numbers itself: its series and species, and the number after the
// largest this company used in them (outgoing invoices and its own incoming ones).
void TF_Nota_Entrada_Detalhe_Novo::NumeraDevolucao()
{
    Q_Parametros.Close();
    Q_Parametros.Open();
    const auto parametro = [this](const char* c) { return Q_Parametros.IsEmpty() ? Variant(Null) : Q_Parametros.FieldByName(QLatin1String(c)).Value(); };
    if (parametro("CONTROLA_NUMERACAO_NOTA").ToString() != QLatin1String("1")) {
        AplicaEspecieSerie(true, true);
        return;
    }
    Campo("SERIE").Value(parametro("SERIE_MATERIA_PRIMA"));
    Campo("ESPECIE").Value(parametro("ESPECIE_MATERIA_PRIMA"));
    if (!Campo("NOTA_ENTRADA").IsNull()) return;
    auto u = Consulta(NotaEntradaDetalheSQL::UltimoNumeroDevolucao(),
                      {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}, {"ESPECIE", Campo("ESPECIE").Value()}, {"SERIE", Campo("SERIE").Value()}});
    const bool nenhum = u->IsEmpty() || u->FieldByName(QStringLiteral("NUMERO")).IsNull();
    Campo("NOTA_ENTRADA").AsFloat(nenhum ? 1 : u->FieldByName(QStringLiteral("NUMERO")).AsFloat() + 1);
    numeroProprio_ = Campo("NOTA_ENTRADA").Value();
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
void TF_Nota_Entrada_Detalhe_Novo::NumeraNFe(bool devolucao)
{
    Q_Parametros.Close();
    Q_Parametros.Open();
    const auto parametro = [this](const char* c) { return Q_Parametros.IsEmpty() ? Variant(Null) : Q_Parametros.FieldByName(QLatin1String(c)).Value(); };
    QString tipo;
    if (devolucao) {
        tipo = QStringLiteral("DS");
        Campo("SERIE").Value(parametro("SERIE_DEVOLUCAO_SAIDA"));
        Campo("ESPECIE").Value(parametro("ESPECIE_DEVOLUCAO_SAIDA"));
    } else {
        tipo = QStringLiteral("NE");
        Campo("SERIE").Value(parametro("SERIE_MATERIA_PRIMA"));
        Campo("ESPECIE").Value(parametro("ESPECIE_MATERIA_PRIMA"));
    }
    if (vNFE_Produtor_Rural == 1) tipo = QStringLiteral("NEP");
    Q_NumeroNFe.Close();
    Q_NumeroNFe.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Campo("CODIGO_EMPRESA").Value());
    Q_NumeroNFe.ParamByName(QStringLiteral("TIPO_NOTA")).AsString(tipo);
    Q_NumeroNFe.Open();
    if (!Q_NumeroNFe.IsEmpty()) Campo("NOTA_ENTRADA").Value(Q_NumeroNFe.FieldByName(QStringLiteral("NUMERO_NOTA")).Value());
    Campo("ORIGEM").AsString(QStringLiteral("D"));
}

// The model's default series and species, unless the stored invoice is closed. A return the
// company numbers takes the model's species as it is, an empty one too, and its series
// formatted wherever the model has a format; any other invoice takes only what the model fills.
void TF_Nota_Entrada_Detalhe_Novo::AplicaEspecieSerie(bool inserindo, bool devolucao)
{
    const TQuery* nota = F_Nota_Entrada_Novo ? &F_Nota_Entrada_Novo->Q_Nota_Entrada : MainTable;
    if (nota->FieldByName(QStringLiteral("SITUACAO")).OldValue().ToString() == QLatin1String("F")) return;
    Q_EspecieSerie.Close();
    Q_EspecieSerie.ParamByName(QStringLiteral("CODIGO")).AsString(Campo("CODIGO_MODELO_DOCUMENTO").AsString());
    Q_EspecieSerie.Open();
    const auto coluna = [this](const char* c) { return Q_EspecieSerie.IsEmpty() ? Variant(Null) : Q_EspecieSerie.FieldByName(QLatin1String(c)).Value(); };
    const Variant serie = coluna("SERIE_PADRAO");
    const Variant especie = coluna("ESPECIE_PADRAO");
    const bool formato = !coluna("FORMATO_SERIE").IsNullOrEmpty();
    if (!serie.IsNullOrEmpty()) Campo("SERIE").Value(serie);
    if (devolucao)
        Campo("ESPECIE").Value(especie);
    else if (inserindo && !especie.IsNullOrEmpty())
        Campo("ESPECIE").Value(especie);
    if (formato && (devolucao || !serie.IsNullOrEmpty())) Campo("SERIE").Value(coluna("SERIE_FORMATADA"));
    if (vNFE_Produtor_Rural == 1 && !Q_Parametros.IsEmpty()) {
        Campo("ESPECIE").Value(Q_Parametros.FieldByName(QStringLiteral("ESPECIE_NFE_ENT_PRODUTOR_RURAL")).Value());
        Campo("SERIE").Value(Q_Parametros.FieldByName(QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL")).Value());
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
