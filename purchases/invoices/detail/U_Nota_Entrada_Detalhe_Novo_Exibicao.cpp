// What the purchase-invoice detail window does when it is shown and when its tabs change,
// and which areas the invoice's situation leaves editable.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "shell/routines/U_NORVA_BD.h"
#include "platform/core/Timer.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"

using NotaEntradaSubDialogos::PintaEdicao;

namespace {
bool SituacaoTravada(const QString& s)
{
    return s == QLatin1String("F") || s == QLatin1String("C") || s == QLatin1String("R") || s == QLatin1String("O");
}


// The grid's column of `campo` (nullptr when the grid shows none).
TColumn* ColunaDoCampo(TDBGrid* grade, const char* campo)
{
    for (int i = 0; i < grade->Columns.Count(); ++i)
        if (grade->Columns[i]->FieldName().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) return grade->Columns[i];
    return nullptr;
}

// The configured cost-distribution start: set, and not after the invoice's entry date.
bool CustoVigente(const Variant& dataSistema, const TField& entrada)
{
    return !dataSistema.IsNullOrEmpty() && !entrada.IsNull() && dataSistema.ToDateTime() <= entrada.AsDateTime();
}
} // namespace

// ---- the show sequence --------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::FormShow(TObject* Sender)
{
    // The controls follow whichever query the window was handed to edit.
    DS_Nota_Entrada.DataSet(MainTable);
    TExibicaoNota e{*MainTable};
    PreparaExibicao(e);
    TF_DetailGrid2::FormShow(Sender);
    using Passo = void (TF_Nota_Entrada_Detalhe_Novo::*)(TExibicaoNota&);
    static constexpr Passo passos[] = {
        &TF_Nota_Entrada_Detalhe_Novo::LeEstadoInicial,
        &TF_Nota_Entrada_Detalhe_Novo::AbreListasNota,
        &TF_Nota_Entrada_Detalhe_Novo::ExibeNaturezaDigitada,
        &TF_Nota_Entrada_Detalhe_Novo::ExibeNumeracao,
        &TF_Nota_Entrada_Detalhe_Novo::HabilitaTitulosManuais,
        &TF_Nota_Entrada_Detalhe_Novo::ExibeCategoria,
        &TF_Nota_Entrada_Detalhe_Novo::ExibeSituacao,
        &TF_Nota_Entrada_Detalhe_Novo::LeRegrasCategoria,
        &TF_Nota_Entrada_Detalhe_Novo::ExibeBoletinsSolicitante,
        &TF_Nota_Entrada_Detalhe_Novo::AbreBoletinsValores,
        &TF_Nota_Entrada_Detalhe_Novo::ExibeIva,
        &TF_Nota_Entrada_Detalhe_Novo::AbreReferenciadas,
        &TF_Nota_Entrada_Detalhe_Novo::AplicaEstadoTela,
        &TF_Nota_Entrada_Detalhe_Novo::ExibeRegraFinanceira,
        &TF_Nota_Entrada_Detalhe_Novo::GuardaValoresIniciais,
        &TF_Nota_Entrada_Detalhe_Novo::ExibeConferencia,
        &TF_Nota_Entrada_Detalhe_Novo::ExibeAnalise,
        &TF_Nota_Entrada_Detalhe_Novo::AplicaContratoImportado,
        &TF_Nota_Entrada_Detalhe_Novo::ExibeCompensacao,
        &TF_Nota_Entrada_Detalhe_Novo::LeRessarcimento,
    };
    for (Passo passo : passos) (this->*passo)(e);
}

// The showing starts from a clean state: the flags of the last showing, the window's size and its commit hook.
void TF_Nota_Entrada_Detalhe_Novo::PreparaExibicao(TExibicaoNota& e)
{
    V_Carrega_CPF_CNPJ = false;
    WindowState(wsMaximized);
    v_credito_icms_ativo_permanente = 0;
    nao_gravou_detalhe = false;
    v_larguracoluna = 193;
    OnCommit = [this](uint8_t operacao) { EnviaReclassificacaoNota(operacao); };
    utiliza_registroc100 = vObrigatorioTituloPagar = vRealizaApontamentoRetornoNotaRemessa = 0;
    FirstTabField = DBEdit1;
    vCGCFornecedorold = Campo("CODIGO_FORNECEDOR").AsString();
    pnlPageControl2->Height(95);
    // The divergence flag belongs to one showing or one import; an earlier invoice's
    // divergence must not bring this one's reception check forward.
    if (!ImportandoNota) encontrouDivergencia = false;
    if (Inserindo()) numeroProprio_ = Variant(Null);
}

// What the checks compare with later: the partner as shown, the items' generation setting.
void TF_Nota_Entrada_Detalhe_Novo::LeEstadoInicial(TExibicaoNota& e)
{
    quebraPeso = utilizaQuantidadeCaixa = vNFE_Produtor_Rural = vNF_Frete = 0;
    auxT = Inserindo() ? 0 : 1;
    v_codigo_cliente_old = Campo("CODIGO_CLIENTE").Value();
    v_codigo_fornecedor_old = Campo("CODIGO_FORNECEDOR").Value();
    GERAR_ITEM_ENTRADA = static_cast<int>(NumeroOuZero(LeConfiguracao(QStringLiteral("GERAR_ITEM_ENTRADA"))));
}

// The invoice's lists: parameters, attachments, orders, titles, items, freight, taxes, energy, other taxes, cost and related documents.
void TF_Nota_Entrada_Detalhe_Novo::AbreListasNota(TExibicaoNota& e)
{
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Campo("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
    AbreComChave(Q_NotaEntradaAnexos);
    AbreComChave(Q_Ordem_Compra_Entregue);
    AbreComChave(Q_Titulo_Pagar);
    AbreItensEntrada();
    AbreFreteNota();
    AbreGradeTributacao();
    for (TQuery* lista : {&qryTipoLigacao, &qryGrupoTensao}) {
        lista->Close();
        lista->Open();
    }
    ConfiguraAbaEnergia();
    // The grid's formats came with its opening.
    if (!Q_Grid_Tributacao.IsEmpty()) Edit1->Text(Q_Grid_Tributacao.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString());
    AbreOutraTributacao();
    // The related documents' own list and its controls belong to their area.
    AbreComChave(Q_DistribuicaoCusto);
    Q_TipoDocRelacionados.Close();
    Q_TipoDocRelacionados.Open();
    AtualizaDocumentosRelacionados();
    if (Situacao() != QLatin1String("F") && Situacao() != QLatin1String("C")) HabilitaControles(*tsDocumentosRelacionados, true);
    // A cost row that came from the items' own distribution is not deleted here.
    {
        const bool excluiCusto = Q_DistribuicaoCusto.IsEmpty() || Q_DistribuicaoCusto.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
        b_ExcluiCusto->Enabled(excluiCusto);
        MenuItem5->Enabled(excluiCusto);
    }
    AbreComChave(Q_Total_Custo);
    AbreComChave(Q_NotaEntradaInvoice);
}

// A CFOP typed on the tax grid is looked up again.
void TF_Nota_Entrada_Detalhe_Novo::ExibeNaturezaDigitada(TExibicaoNota& e)
{
    if (!Edit1->Text().isEmpty() && Editando() && Edit1->CanFocus())
        Edit1Exit(Edit1);
    else
        Label32->Caption(QString());
}

// The first tab, the complement and document numbers' layout and the accounting tab.
void TF_Nota_Entrada_Detalhe_Novo::ExibeNumeracao(TExibicaoNota& e)
{
    PageControl1->ActivePage(TabSheetItens);
    pgcConferencia->ActivePageIndex(0);
    const bool complemento = NumeroOuZero(LeConfiguracao(QStringLiteral("VISUALIZA_NUMERO_COMPLEMENTO"))) == 1;
    DBEdit30->Visible(complemento);
    Label29->Visible(complemento);
    if (NumeroOuZero(LeConfiguracao(QStringLiteral("Documento_Nota_Entrada"))) == 1) {
        DBEdit25->Visible(true);
        Label29->Visible(DBEdit30->Visible());
        DBEdit25->Left(240);
        DBEdit25->TabOrder(3);
        DBEdit30->Left(316);
        DBEdit30->TabOrder(4);
    } else {
        DBEdit25->Visible(false);
        Label29->Visible(false);
        DBEdit30->Left(240);
        DBEdit30->TabOrder(3);
        DBEdit25->Left(316);
        DBEdit25->TabOrder(4);
    }
    tbsContabil->TabVisible(NumeroOuZero(LeConfiguracao(QStringLiteral("Utiliza_Objeto_Custo_Entrada"))) == 1);
}

// An invoice not born of a reception keeps its titles and items open.
void TF_Nota_Entrada_Detalhe_Novo::HabilitaTitulosManuais(TExibicaoNota& e)
{
    const bool manual = Campo("ORIGEM").AsString() != QLatin1String("R");
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->Enabled(manual && v_credito_icms_ativo_permanente == 0);
    for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->Enabled(manual && v_credito_icms_ativo_permanente == 0);
    grd_Titulo_Pagar->Enabled(true);
    GroupBox1->Enabled(manual);
    b_add_item->Enabled(manual);
    b_exclui_item->Enabled(manual);
}

// The category read again; a new invoice opens its identification.
void TF_Nota_Entrada_Detalhe_Novo::ExibeCategoria(TExibicaoNota& e)
{
    DBEdit28Exit(this);
    if (Inserindo()) {
        for (TWinControl* c : {static_cast<TWinControl*>(DBEdit28), static_cast<TWinControl*>(DBEdit31)}) PintaEdicao(c, true);
        b_categoria->Enabled(true);
        b_moeda->Enabled(true);
        for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit28, DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30, dbNFOrigem, dbSerieOrigem})
            if (c->CanFocus()) {
                FocaSeVisivel(c);
                break;
            }
    } else {
        for (TWinControl* c : {static_cast<TWinControl*>(DBEdit28), static_cast<TWinControl*>(DBEdit31)}) PintaEdicao(c, false);
        b_categoria->Enabled(false);
        b_moeda->Enabled(false);
        FocaSeVisivel(DBEdit4->CanFocus() ? static_cast<TWinControl*>(DBEdit4) : TabSheetItens);
    }
}

// The commands the situation allows, the cost group and the unified chart of accounts.
void TF_Nota_Entrada_Detalhe_Novo::ExibeSituacao(TExibicaoNota& e)
{
    TQuery& nota = e.nota;
    e.situacao = Situacao();
    const QString& situacao = e.situacao;
    b_baixar->Enabled(situacao == QLatin1String("V") && !b_reabrir->Enabled());
    BaixarDivergncias1->Enabled(situacao == QLatin1String("V"));
    ReabrirDivergncias1->Enabled(false);
    b_conferir_nota->Enabled(situacao != QLatin1String("C") && situacao != QLatin1String("R"));
    btnProtocolo->Enabled(situacao == QLatin1String("F"));
    Protocolo1->Enabled(situacao == QLatin1String("F"));
    if (nota.State() == dsEdit) numero_antigo = Campo("NOTA_ENTRADA").Value();
    const Variant dataCusto = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    if (Inserindo()) {
        GrCusto->Visible(!dataCusto.IsNullOrEmpty());
        if (!dataCusto.IsNullOrEmpty()) {
            grd_Titulo_Pagar->Enabled(true);
            for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->Enabled(false);
            for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->Enabled(false);
        }
    } else {
        GrCusto->Visible(CustoVigente(dataCusto, Campo("DATA_ENTRADA")));
    }
    plano_contas_unificado = static_cast<int>(NumeroOuZero(LeConfiguracao(QStringLiteral("plano_contas_unificado"))));
    const bool unificado = plano_contas_unificado == 1;
    L_Empenho->Caption(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    pnDistribuicaoFinanceiraTopo->Visible(unificado && !TabSheetItens->TabVisible());
    // Under the unified chart the commitment is the account: its own columns would repeat it.
    if (TcxGridColumn* empenho = view_DistribuicaoCusto->GetColumnByFieldName(QStringLiteral("DESCRICAO_EMPENHO")))
        empenho->Caption(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    for (const char* c : {"CONTA", "DESCRICAO_CONTA_CONTABIL"})
        if (TcxGridColumn* conta = view_DistribuicaoCusto->GetColumnByFieldName(QLatin1String(c))) conta->Visible(!unificado);
    if (unificado && nota.State() == dsEdit) verifica_conta_contabil(NumeroOuZero(Campo("CODIGO_EMPENHO").Value()));
}

// The category's obligations. An invoice without a category row reads every switch as empty:
// a purchase order required, nothing else, whatever the invoice shown before asked for.
void TF_Nota_Entrada_Detalhe_Novo::LeRegrasCategoria(TExibicaoNota& e)
{
    auto c = Consulta(NotaEntradaDetalheSQL::CategoriaFlags(), {{"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
    const auto col = [&c](const char* n) { return c->IsEmpty() ? 0 : NumeroOuZero(c->FieldByName(QLatin1String(n)).Value()); };
    const bool semObrigacao = c->IsEmpty() || c->FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).IsNull();
    obriga_ordem_compra = semObrigacao ? 1 : static_cast<int>(col("OBRIGATORIO_ORDEM_COMPRA"));
    contrato_despesa = static_cast<int>(col("CONTRATO_DESPESA"));
    solicita_boletim_ocorrencia = static_cast<int>(col("SOLICITAR_BOLETIM_OCORRENCIA"));
    exige_ordem_abastecimento = static_cast<int>(col("EXIGE_ORDEM_ABASTECIMENTO"));
    utiliza_registroc100 = static_cast<int>(col("EFD_REGISTROC100"));
    vObrigatorioTituloPagar = static_cast<int>(col("OBRIGATORIO_TITULO_PAGAR"));
    vRealizaApontamentoRetornoNotaRemessa = static_cast<int>(col("REALIZAR_APONTAMENTO_RET_REM"));
    valida_comissao = col("VALIDA_COMISSAO") == 1;
    valida_comissao_compra = col("VALIDA_COMISSAO_COMPRA") == 1;
    valida_fechamento_frete_compra = col("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
}

// The bulletin buttons, the requester, the vehicle plate and the commission panels.
void TF_Nota_Entrada_Detalhe_Novo::ExibeBoletinsSolicitante(TExibicaoNota& e)
{
    TQuery& nota = e.nota;
    const bool boletins = nota.State() == dsEdit && solicita_boletim_ocorrencia == 1;
    SpeedButton8->Enabled(boletins);
    SpeedButton9->Enabled(boletins);
    ExibeSolicitante();
    if (tbsTransporte->TabVisible()) {
        const TField* placa = nota.FindField(QStringLiteral("UTILIZA_PLACA"));
        ExibePlacaVeiculo(placa && NumeroOuZero(placa->Value()) == 1);
    }
    ExibePaineisComissao();
}

// The bulletins, supply and cattle orders, and the totals as they were.
void TF_Nota_Entrada_Detalhe_Novo::AbreBoletinsValores(TExibicaoNota& e)
{
    AbreComChave(Q_BO);
    AbreComChave(Q_OrdemAbastecimento);
    AbreComChave(qryOrdCompAnimais);
    valida_ordem_compra_animais = true;
    old_despesas_acessorias = new_despesas_acessorias = NumeroOuZero(Campo("DESPESAS_ACESSORIAS").Value());
    old_total_produtos = new_total_produtos = NumeroOuZero(Campo("TOTAL_PRODUTOS").Value());
    old_descontos = new_descontos = NumeroOuZero(Campo("DESCONTOS").Value());
    if (F_Nota_Entrada_Detalhe_Item_Novo) F_Nota_Entrada_Detalhe_Item_Novo->configurarCampoDesconto(0, 0, QStringLiteral("N"));
}

// The tax group's caption by the country; an abroad partner's number without mask.
void TF_Nota_Entrada_Detalhe_Novo::ExibeIva(TExibicaoNota& e)
{
    const bool iva = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->Q_ConfigNorva.Active() &&
                     NumeroOuZero(F_Nota_Entrada_Novo->Q_ConfigNorva.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).Value()) == 5860;
    GrIcmsIpi->Caption(iva ? QStringLiteral("IVA") : QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
    if (TColumn* total = ColunaDoCampo(grd_ItensEntrada, "VALOR_TOTAL")) total->Title.Caption = iva ? QStringLiteral("IVA") : QStringLiteral("Valor Total");
    if (Campo("TIPO_ENTIDADE").AsString() == QLatin1String("E")) {
        Campo("NOTA_ENTRADA").DisplayFormat(QString());
        Campo("NOTA_ENTRADA").EditMask(QString());
    }
}

// The referenced invoices and the freight letter.
void TF_Nota_Entrada_Detalhe_Novo::AbreReferenciadas(TExibicaoNota& e)
{
    AbreComChave(Q_VerificaNotasReferenciadas);
    AbreCartaFrete();
}

// The transparent fields, the workflow and what the situation locks.
void TF_Nota_Entrada_Detalhe_Novo::AplicaEstadoTela(TExibicaoNota& e)
{
    const QString& situacao = e.situacao;
    ExibeCamposTransparentes();
    verificaWorkflow();
    habilitaDesabilitaCampos();
    ativaDesativaTela(!SituacaoTravada(situacao));
    exibePageControlInferior();
    // The species and series of the invoice's own model, for the series' exit.
    Q_EspecieSerie.Close();
    Q_EspecieSerie.Open();
}

// The financial rule is fixed once a card order's bulletin holds the invoice.
void TF_Nota_Entrada_Detalhe_Novo::ExibeRegraFinanceira(TExibicaoNota& e)
{
    if (GRB_RegraFinanceira->Visible()) cxDB_RegraFinanceira->Enabled(!PossuiBoletimPedidoCartao(NumeroOuZero(Chave())));
}

// The model and category as shown, and the access key's check from the start.
void TF_Nota_Entrada_Detalhe_Novo::GuardaValoresIniciais(TExibicaoNota& e)
{
    v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
    v_sequencial_categoria_entrada_old = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    ErroChaveAcessoSefaz = QStringLiteral("N");
    v_ChaveAcessoNfe.clear();
    SincronizaTecnoSpeed = 0;
    // The last invoice's consultation is not this one's.
    SBResultadoSefazErro->Visible(false);
    SBResultadoSefazOk->Visible(false);
    SBSinconizaSEFAZ->Enabled(false);
    SBConsultaSEFAZ->Enabled(false);
    ExibeConsultaChaveAcesso();
    AtualizaBotaoHistoricoOC();
    VerificaPropriedadeRural();
}

// A divergence found brings the reception check forward.
void TF_Nota_Entrada_Detalhe_Novo::ExibeConferencia(TExibicaoNota& e)
{
    if (encontrouDivergencia) {
        PageControl1->ActivePage(TabSheetConferencia);
        PageControl1Change(PageControl1);
    }
}

// An invoice under analysis is shown locked, its command closing it.
void TF_Nota_Entrada_Detalhe_Novo::ExibeAnalise(TExibicaoNota& e)
{
    V_Carrega_CPF_CNPJ = true;
    const bool emAnalise = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->Q_Nota_Entrada.Active() &&
                           F_Nota_Entrada_Novo->Q_Nota_Entrada.FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString() == QLatin1String("O");
    if (emAnalise) {
        HabilitaTelaAnalise(false);
        ativaDesativaTela(false);
        b_conferir_nota->Caption(QStringLiteral("&Fechar Nota"));
        FecharNota1->Caption(QStringLiteral("Fechar Nota"));
    } else {
        HabilitaTelaAnalise(true);
    }
}

// An imported invoice under an expense contract takes the contract's title.
void TF_Nota_Entrada_Detalhe_Novo::AplicaContratoImportado(TExibicaoNota& e)
{
    TQuery& nota = e.nota;
    if (ImportandoNota && contrato_despesa == 1 && F_Nota_Entrada_Novo) {
        if (!Editando()) nota.Edit();
        Campo("NUMERO_TITULO").Value(F_Nota_Entrada_Novo->v_numero_titulo);
        edtParcelaExit(nullptr);
    }
}

// The receivable titles' tab where the company offsets and the invoice is no return.
void TF_Nota_Entrada_Detalhe_Novo::ExibeCompensacao(TExibicaoNota& e)
{
    const bool compensa = !Q_Parametros.IsEmpty() && NumeroOuZero(Q_Parametros.FieldByName(QStringLiteral("UTILIZA_COMPENSACAO_FINANCEIRA")).Value()) == 1 &&
                          NumeroOuZero(Campo("DEVOLUCAO").Value()) == 0;
    tbsTituloReceber->TabVisible(compensa);
    pgcTitulos->Visible(compensa);
    GrCusto->Height(TabSheetCusto->Height() / 2);
    if (compensa) AbreTitulosCompensados();
    GrTitulo->Caption(compensa ? QString() : QStringLiteral(" Títulos a Pagar "));
    GrTitulo->Parent(compensa ? static_cast<TWinControl*>(tbsTituloPagar) : static_cast<TWinControl*>(TabSheetCusto));
}

// The automatic refund setting.
void TF_Nota_Entrada_Detalhe_Novo::LeRessarcimento(TExibicaoNota& e)
{
    V_Ressarcimento_Automatico = LeRessarcimentoAutomatico();
}

// The commission-closing panels by the category's flags: sales commission, purchase
// commission or purchase freight.
void TF_Nota_Entrada_Detalhe_Novo::ExibePaineisComissao()
{
    if (valida_comissao) {
        PnlContaCorrente->Visible(true);
        Pnl_FechamentoComissaEntidade->Visible(false);
    } else if (valida_comissao_compra || valida_fechamento_frete_compra) {
        PnlContaCorrente->Visible(false);
        Pnl_FechamentoComissaEntidade->Visible(true);
        Pnl_FechamentoComissaEntidade->Align(alTop);
        Lb_ComissaoEntidade->Caption(valida_comissao_compra ? QStringLiteral("Fechamento Comissão Compra") : QStringLiteral("Fechamento Frete Compra"));
    } else {
        PnlContaCorrente->Visible(false);
        Pnl_FechamentoComissaEntidade->Visible(false);
    }
}

// The requester is asked under the divergence workflow, for an invoice that needs no purchase
// order and is no contract expense.
void TF_Nota_Entrada_Detalhe_Novo::ExibeSolicitante()
{
    auto w = Consulta(NotaEntradaDetalheSQL::GrupoWorkflow());
    utiliza_workflow = w->IsEmpty() ? 0 : static_cast<int>(NumeroOuZero(w->FieldByName(QStringLiteral("ATIVO")).Value()));
    panel_Solicitante->Visible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
}

// ---- editing areas ------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status)
{
    const QString situacao = MainTable && MainTable->Active() ? Situacao() : QString();
    // The close command's caption.
    const bool fechar = status || situacao == QLatin1String("O");
    b_conferir_nota->Caption(fechar ? QStringLiteral("&Fechar Nota") : QStringLiteral("&Reabrir Nota"));
    FecharNota1->Caption(fechar ? QStringLiteral("Fechar Nota") : QStringLiteral("Reabrir Nota"));
    // The editing areas.
    for (TWinControl* c : std::initializer_list<TWinControl*>{Panel1, Panel7, GroupBox2, grd_ItensEntrada, Panel8, view_Tributacao, Panel13,
                                                             view_OutrosImpostos, Panel12, grd_FreteNota, panelFrete, pnDistribuicaoFinanceiraTopo,
                                                             Panel16, grd_DistribuicaoCusto, grd_Titulo_Pagar, pgcTitulos, Panel35, Panel3})
        HabilitaControles(*c, status);
    cbCampoPesq->Enabled(status);
    b_del_tributacao->Enabled(status);
    Edit1->Enabled(status);
    // An ICMS credit on fixed assets keeps its titles closed.
    if (status && v_credito_icms_ativo_permanente == 1) {
        for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->Enabled(false);
        for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->Enabled(false);
    }
    // The checking, equipment and invoice tabs.
    for (TWinControl* c : std::initializer_list<TWinControl*>{TabSheetConferencia, TabSheetEquipamento, TabInvoice, Panel26})
        HabilitaControles(*c, status);
    // The related documents by the category.
    if (situacao != QLatin1String("F") && MainTable && MainTable->Active())
        HabilitaControles(*tsDocumentosRelacionados,
                          BuscaValor(QStringLiteral("NORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("PERMITIR_DIGITACAO_MANUAL"),
                                     QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
                                  .ToString() == QLatin1String("1"));
    // The top panel and the items' commands.
    pnTopoEsquerdo->Enabled(status);
    HabilitaControles(*Panel22, status);
    if (!status) {
        b_modifica_item->Enabled(true);
        b_ModificaCusto->Enabled(true);
        b_modifica_vencimento->Enabled(v_credito_icms_ativo_permanente == 0);
    }
    // The divergence and protocol commands by the situation.
    b_baixar->Enabled(situacao == QLatin1String("V") && !b_reabrir->Enabled());
    BaixarDivergncias1->Enabled(situacao == QLatin1String("V"));
    ReabrirDivergncias1->Enabled(false);
    btnProtocolo->Enabled(situacao == QLatin1String("F"));
    Protocolo1->Enabled(situacao == QLatin1String("F"));
    // The contract's fields on an open invoice.
    const bool aberta = situacao == QLatin1String("A") || situacao == QLatin1String("D");
    for (TWinControl* c : std::initializer_list<TWinControl*>{edtContrato, edtParcela, edtDataVencimento}) c->Enabled(aberta);
    btnContrato->Enabled(aberta);
    btnParcela->Enabled(aberta);
    // The other taxes' commands follow the row's origin.
    if (Q_Outra_Tributacao.Active() && !Q_Outra_Tributacao.IsEmpty()) {
        const bool manual = Q_Outra_Tributacao.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
        b_modifica_tributacao->Enabled(manual);
        b_del_tributacao->Enabled(manual && b_del_tributacao->Enabled());
    }
    // The order commands, unless the invoice was imported.
    if (MainTable && MainTable->Active()) {
        if (NumeroOuZero(Campo("IMPORTADA").Value()) != 1 || Inserindo()) {
            if (aberta) b_add_ordem->Enabled(true);
        } else {
            for (TWinControl* c : std::initializer_list<TWinControl*>{panel_propriedade, PnlTransporte, PnlOBjCustoEmpenho, pnlNotaEnergiaEletrica,
                                                                     PnRecepcao, PnlContaCorrente, PnlQuantVol})
                HabilitaControles(*c, false);
            // The access key came with the document: its edit, which shares its panel with the
            // identification, is locked as its panel would be.
            DBEdit_ChaveAcessoNFe->ReadOnly(true);
            b_add_item->Enabled(false);
            if (situacao.isEmpty() || !QStringLiteral("CFOR").contains(situacao.left(1))) {
                DBEdit27->Enabled(true);
                DBEdit27->ReadOnly(false);
            } else {
                b_add_ordem->Enabled(false);
            }
            b_add_ordem->OnClick = nullptr;
            b_exclui_ordem->OnClick = nullptr;
            btnAdicionaOc->OnClick = nullptr;
            btnExcluiOc->OnClick = nullptr;
            groupOrdemCompraAnimais->Enabled(true);
        }
    }
    // The window is shown again for every invoice: the order buttons an imported invoice
    // left without action get it back whenever their group can be used.
    btnAdicionaOc->Enabled(groupOrdemCompraAnimais->Enabled());
    btnExcluiOc->Enabled(groupOrdemCompraAnimais->Enabled());
    LigaBotoesOrdens(GroupBox1->Enabled(), groupOrdemCompraAnimais->Enabled());
    // The financial rule is fixed once a card order's bulletin holds the invoice.
    if (GRB_RegraFinanceira->Visible()) cxDB_RegraFinanceira->Enabled(!PossuiBoletimPedidoCartao(NumeroOuZero(Chave())));
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos()
{
    if (!Q_Item_Entrada.Active()) AbreComChave(Q_Item_Entrada);
    if (!Q_Titulo_Pagar.Active()) AbreComChave(Q_Titulo_Pagar);
    const bool livre = Q_Item_Entrada.IsEmpty() && Q_Titulo_Pagar.IsEmpty();
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit25, DBEdit30, DBEdit1, DBEdtCNPJPessoa, DBEdit31, DBEdit2, DBEdit3,
                                                             DBDateEdit1, dbDataEmissao})
        c->Enabled(livre);
    DBEdit4->Enabled(livre && DBEdit28->Enabled());
    DBDateEdit1->ReadOnly(!livre);
    dbDataEmissao->ReadOnly(!livre);
}

// The lock of an invoice awaiting analysis. Releasing it gives back only what it took: an
// invoice that was never locked keeps the states its situation gave (a cancelled invoice's
// close button stays off, a closed one's header stays as the editing areas left it).
void TF_Nota_Entrada_Detalhe_Novo::HabilitaTelaAnalise(bool habilita)
{
    if (habilita) {
        for (TControl* c : travadosAnalise_) c->Enabled(true);
        travadosAnalise_.clear();
    } else {
        std::vector<TControl*> alvo{pnTopoEsquerdo, B_Grava, b_conferir_nota, btnProtocolo};
        for (int i = 0; i < ComponentCount(); ++i) {
            TComponent* c = Components(i);
            if (c == TabSheetConferencia || c == tbsDivergenciaCompra || c == TabSheetItens) continue;
            if (c->InheritsFrom(QStringLiteral("TTabSheet")) || c->InheritsFrom(QStringLiteral("TGroupBox"))) alvo.push_back(static_cast<TControl*>(c));
        }
        for (TControl* c : alvo)
            if (c->Enabled()) {
                c->Enabled(false);
                travadosAnalise_.push_back(c);
            }
    }
    b_EnviarAnalise->Enabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior()
{
    pnlPageControl2->Visible(tbsTransporte->TabVisible() || tbsContabil->TabVisible() || tbsEnergia->TabVisible());
}

void TF_Nota_Entrada_Detalhe_Novo::ExibePlacaVeiculo(bool exibe)
{
    Label18->Visible(exibe);
    DBEdit14->Visible(exibe);
    DBEdit15->Visible(exibe);
}

// ---- the tab change -----------------------------------------------------------------------

// The rows a generator writes refer to the invoice, so an invoice not closed is saved first.
void TF_Nota_Entrada_Detalhe_Novo::GravaAntesDeGerar()
{
    if (Situacao() == QLatin1String("F")) return;
    if (!Editando()) MainTable->Edit();
    Grava();
    MainTable->Edit();
}

// A database generator of the invoice's rows, run as a unit of its own.
void TF_Nota_Entrada_Detalhe_Novo::GeraNoBanco(const QString& bloco)
{
    ExecutaTransacao(bloco, {{"sequencial_nota", Chave()}});
}

void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change(TObject*)
{
    TTabSheet* ativa = PageControl1->ActivePage();
    const QString situacao = Situacao();
    // The referenced invoices.
    AbreComChave(Q_VerificaNotasReferenciadas);
    // The taxes tab generates the invoice's taxes when it has none.
    if (ativa == TabSheetImpostos && GrIcmsIpi->Visible()) {
        auto t = Consulta(NotaEntradaDetalheSQL::TemTributacaoEntrada(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
        if (t->IsEmpty() || t->FieldByName(QStringLiteral("QTDE")).AsFloat() == 0)
            GeraNoBanco(NotaEntradaDetalheSQL::GeraTributacaoItem());
        auto n = Consulta(NotaEntradaDetalheSQL::NaturezasTributacao(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
        Edit1->Items().Clear();
        for (; !n->Eof(); n->Next()) Edit1->Items().Add(n->FieldByNumber(1).AsString());
        Edit1->Text(Edit1->Items().Count() > 0 ? Edit1->Items()[0] : QString());
        if (Edit1->Text().isEmpty()) Label32->Caption(QString());
        AtualizaGradesTributacao();
    }
    // The items tab, generating the items where configured.
    if (ativa == TabSheetItens) {
        AbreComChave(Q_Item_Entrada);
        if (Q_Item_Entrada.IsEmpty() && GERAR_ITEM_ENTRADA == 1) {
            GravaAntesDeGerar();
            GeraNoBanco(NotaEntradaDetalheSQL::GeraItemEntrada());
            AbreComChave(Q_Item_Entrada);
        }
        if (cbCampoPesq->Items().Count() > 0) cbCampoPesq->ItemIndex(0);
        edtPesq->Text(QString());
        if (TabSheetItens->Enabled()) FocaSeVisivel(edtPesq);
        if (TColumn* remessa = ColunaDoCampo(grd_ItensEntrada, "NOTA_REMESSA")) remessa->Visible(vRealizaApontamentoRetornoNotaRemessa == 1);
    }
    // The reception bands and the fields.
    AjustaBandasRecepcao();
    habilitaDesabilitaCampos();
    // The checking.
    AbreConferencia();
    // The equipment history.
    if (ativa == TabSheetEquipamento) AbreComChave(Q_HistoricoEquip);
    // The cost tab: the freight's cost generated, the distribution and the offsets.
    if (ativa == TabSheetCusto) {
        GravaAntesDeGerar();
        const bool vigente = CustoVigente(LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE")), Campo("DATA_ENTRADA"));
        GrCusto->Visible(vigente);
        if (vigente) GeraNoBanco(NotaEntradaDetalheSQL::GeraCustoNotaFrete());
        AbreComChave(Q_DistribuicaoCusto);
        AbreComChave(Q_Total_Custo);
        if (tbsTituloReceber->TabVisible()) AbreTitulosCompensados();
    }
    // Without an items tab the items come from the invoice's tax rows.
    ds_grid_tributacaoDataChange(&ds_grid_tributacao, nullptr);
    if (!TabSheetItens->TabVisible() && Q_Grid_Tributacao.Active() && !Q_Grid_Tributacao.IsEmpty()) GeraNoBanco(NotaEntradaDetalheSQL::GeraItemEntrada());
    // The entry date while no title holds it.
    if (auxT == 0) {
        const bool semTitulos = Q_Titulo_Pagar.IsEmpty();
        DBDateEdit1->Enabled(semTitulos);
        DBDateEdit1->ReadOnly(!semTitulos);
    }
    // The other taxes.
    if (ativa == TabSheetImpostos) AbreOutraTributacao();
    // The window by the situation.
    ativaDesativaTela(!SituacaoTravada(situacao));
    Panel13->Visible(false);
    // The title commands by the category, then by what is left to distribute.
    if (ativa == TabSheetCusto) {
        AbreComChave(Q_Titulo_Pagar);
        controlaBotoesTitulosPagar();
        if (Q_DistribuicaoCusto.Active()) Q_DistribuicaoCustoAfterScroll(&Q_DistribuicaoCusto);
        if (Q_Total_Custo.Active()) Q_Total_CustoAfterOpen(&Q_Total_Custo);
    }
    // The related documents' columns.
    if (ativa == tsDocumentosRelacionados) {
        if (!Q_Parametros.Active()) {
            Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Campo("CODIGO_EMPRESA").Value());
            Q_Parametros.Open();
        }
        ExibeColunasRelacionados();
    }
    // A title's own attachment may be changed.
    if (ativa == tabAnexos && !SituacaoTravada(situacao) && Q_NotaEntradaAnexos.Active()) {
        const bool propria = !Q_NotaEntradaAnexos.IsEmpty() && Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N");
        B_ModificaAnexos->Enabled(propria);
        B_ExcluiAnexos->Enabled(propria);
    }
    // The workflow.
    verificaWorkflow();
}
