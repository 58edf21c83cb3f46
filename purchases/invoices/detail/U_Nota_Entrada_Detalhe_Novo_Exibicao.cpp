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
#include "purchases/invoices/detail/RegrasNotaEntrada.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"

using NotaEntradaSubDialogos::PintaEdicao;

using RegrasNotaEntrada::SituacaoTravada;

namespace {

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

// The show's steps, in their order (the base screen's show after the first), over what they
// hand on: the invoice the show began on and its situation as the show found it.
struct ExibicaoNotaEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Novo;
    struct TExibicaoNota {
        TQuery& nota;
        QString situacao{};
    };
    static void PreparaExibicao(Tela& t, TExibicaoNota& e);
    static void LeEstadoInicial(Tela& t, TExibicaoNota& e);
    static void AbreListasNota(Tela& t, TExibicaoNota& e);
    static void ExibeNaturezaDigitada(Tela& t, TExibicaoNota& e);
    static void ExibeNumeracao(Tela& t, TExibicaoNota& e);
    static void HabilitaTitulosManuais(Tela& t, TExibicaoNota& e);
    static void ExibeCategoria(Tela& t, TExibicaoNota& e);
    static void ExibeSituacao(Tela& t, TExibicaoNota& e);
    static void LeRegrasCategoria(Tela& t, TExibicaoNota& e);
    static void ExibeBoletinsSolicitante(Tela& t, TExibicaoNota& e);
    static void AbreBoletinsValores(Tela& t, TExibicaoNota& e);
    static void ExibeIva(Tela& t, TExibicaoNota& e);
    static void AbreReferenciadas(Tela& t, TExibicaoNota& e);
    static void AplicaEstadoTela(Tela& t, TExibicaoNota& e);
    static void ExibeRegraFinanceira(Tela& t, TExibicaoNota& e);
    static void GuardaValoresIniciais(Tela& t, TExibicaoNota& e);
    static void ExibeConferencia(Tela& t, TExibicaoNota& e);
    static void ExibeAnalise(Tela& t, TExibicaoNota& e);
    static void AplicaContratoImportado(Tela& t, TExibicaoNota& e);
    static void ExibeCompensacao(Tela& t, TExibicaoNota& e);
    static void LeRessarcimento(Tela& t, TExibicaoNota& e);
};

void TF_Nota_Entrada_Detalhe_Novo::FormShow(TObject* Sender)
{
    using Passos = ExibicaoNotaEntrada;
    // The controls follow whichever query the window was handed to edit.
    DS_Nota_Entrada.DataSet(MainTable);
    Passos::TExibicaoNota e{*MainTable};
    Passos::PreparaExibicao(*this, e);
    TF_DetailGrid2::FormShow(Sender);
    using Passo = void (*)(Passos::Tela&, Passos::TExibicaoNota&);
    static constexpr Passo passos[] = {
        &Passos::LeEstadoInicial,
        &Passos::AbreListasNota,
        &Passos::ExibeNaturezaDigitada,
        &Passos::ExibeNumeracao,
        &Passos::HabilitaTitulosManuais,
        &Passos::ExibeCategoria,
        &Passos::ExibeSituacao,
        &Passos::LeRegrasCategoria,
        &Passos::ExibeBoletinsSolicitante,
        &Passos::AbreBoletinsValores,
        &Passos::ExibeIva,
        &Passos::AbreReferenciadas,
        &Passos::AplicaEstadoTela,
        &Passos::ExibeRegraFinanceira,
        &Passos::GuardaValoresIniciais,
        &Passos::ExibeConferencia,
        &Passos::ExibeAnalise,
        &Passos::AplicaContratoImportado,
        &Passos::ExibeCompensacao,
        &Passos::LeRessarcimento,
    };
    for (Passo passo : passos) passo(*this, e);
}

// The showing starts from a clean state: the flags of the last showing, the window's size and its commit hook.
void ExibicaoNotaEntrada::PreparaExibicao(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    t.V_Carrega_CPF_CNPJ = false;
    t.WindowState(wsMaximized);
    t.v_credito_icms_ativo_permanente = 0;
    t.nao_gravou_detalhe = false;
    t.v_larguracoluna = 193;
    t.OnCommit = [&t](uint8_t operacao) { t.EnviaReclassificacaoNota(operacao); };
    t.utiliza_registroc100 = t.vObrigatorioTituloPagar = t.vRealizaApontamentoRetornoNotaRemessa = 0;
    t.FirstTabField = t.DBEdit1;
    t.vCGCFornecedorold = t.Campo("CODIGO_FORNECEDOR").AsString();
    t.pnlPageControl2->Height(95);
    // The divergence flag belongs to one showing or one import; an earlier invoice's
    // divergence must not bring this one's reception check forward.
    if (!ImportandoNota) t.encontrouDivergencia = false;
    if (t.Inserindo()) t.numeroProprio_ = Variant(Null);
}

// What the checks compare with later: the partner as shown, the items' generation setting.
void ExibicaoNotaEntrada::LeEstadoInicial(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    t.quebraPeso = t.utilizaQuantidadeCaixa = t.vNFE_Produtor_Rural = t.vNF_Frete = 0;
    t.auxT = t.Inserindo() ? 0 : 1;
    t.v_codigo_cliente_old = t.Campo("CODIGO_CLIENTE").Value();
    t.v_codigo_fornecedor_old = t.Campo("CODIGO_FORNECEDOR").Value();
    t.GERAR_ITEM_ENTRADA = static_cast<int>(NumeroOuZero(LeConfiguracao(QStringLiteral("GERAR_ITEM_ENTRADA"))));
}

// The invoice's lists: parameters, attachments, orders, titles, items, freight, taxes, energy, other taxes, cost and related documents.
void ExibicaoNotaEntrada::AbreListasNota(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    t.Q_Parametros.Close();
    t.Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(t.Campo("CODIGO_EMPRESA").Value());
    t.Q_Parametros.Open();
    t.AbreComChave(t.Q_NotaEntradaAnexos);
    t.AbreComChave(t.Q_Ordem_Compra_Entregue);
    t.AbreComChave(t.Q_Titulo_Pagar);
    t.AbreItensEntrada();
    t.AbreFreteNota();
    t.AbreGradeTributacao();
    for (TQuery* lista : {&t.qryTipoLigacao, &t.qryGrupoTensao}) {
        lista->Close();
        lista->Open();
    }
    t.ConfiguraAbaEnergia();
    // The grid's formats came with its opening.
    if (!t.Q_Grid_Tributacao.IsEmpty()) t.Edit1->Text(t.Q_Grid_Tributacao.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString());
    t.AbreOutraTributacao();
    // The related documents' own list and its controls belong to their area.
    t.AbreComChave(t.Q_DistribuicaoCusto);
    t.Q_TipoDocRelacionados.Close();
    t.Q_TipoDocRelacionados.Open();
    t.AtualizaDocumentosRelacionados();
    if (t.Situacao() != QLatin1String("F") && t.Situacao() != QLatin1String("C")) HabilitaControles(*t.tsDocumentosRelacionados, true);
    // A cost row that came from the items' own distribution is not deleted here.
    {
        const bool excluiCusto = t.Q_DistribuicaoCusto.IsEmpty() || t.Q_DistribuicaoCusto.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
        t.b_ExcluiCusto->Enabled(excluiCusto);
        t.MenuItem5->Enabled(excluiCusto);
    }
    t.AbreComChave(t.Q_Total_Custo);
    t.AbreComChave(t.Q_NotaEntradaInvoice);
}

// A CFOP typed on the tax grid is looked up again.
void ExibicaoNotaEntrada::ExibeNaturezaDigitada(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    if (!t.Edit1->Text().isEmpty() && t.Editando() && t.Edit1->CanFocus())
        t.Edit1Exit(t.Edit1);
    else
        t.Label32->Caption(QString());
}

// The first tab, the complement and document numbers' layout and the accounting tab.
void ExibicaoNotaEntrada::ExibeNumeracao(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    t.PageControl1->ActivePage(t.TabSheetItens);
    t.pgcConferencia->ActivePageIndex(0);
    const bool complemento = NumeroOuZero(LeConfiguracao(QStringLiteral("VISUALIZA_NUMERO_COMPLEMENTO"))) == 1;
    t.DBEdit30->Visible(complemento);
    t.Label29->Visible(complemento);
    if (NumeroOuZero(LeConfiguracao(QStringLiteral("Documento_Nota_Entrada"))) == 1) {
        t.DBEdit25->Visible(true);
        t.Label29->Visible(t.DBEdit30->Visible());
        t.DBEdit25->Left(240);
        t.DBEdit25->TabOrder(3);
        t.DBEdit30->Left(316);
        t.DBEdit30->TabOrder(4);
    } else {
        t.DBEdit25->Visible(false);
        t.Label29->Visible(false);
        t.DBEdit30->Left(240);
        t.DBEdit30->TabOrder(3);
        t.DBEdit25->Left(316);
        t.DBEdit25->TabOrder(4);
    }
    t.tbsContabil->TabVisible(NumeroOuZero(LeConfiguracao(QStringLiteral("Utiliza_Objeto_Custo_Entrada"))) == 1);
}

// An invoice not born of a reception keeps its titles and items open.
void ExibicaoNotaEntrada::HabilitaTitulosManuais(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    const bool manual = t.Campo("ORIGEM").AsString() != QLatin1String("R");
    for (TSpeedButton* b : {t.b_add_vencimento, t.b_modifica_vencimento, t.b_exclui_vencimento}) b->Enabled(manual && t.v_credito_icms_ativo_permanente == 0);
    for (TMenuItem* m : {t.Adiciona2, t.Modifica2, t.Exclui2}) m->Enabled(manual && t.v_credito_icms_ativo_permanente == 0);
    t.grd_Titulo_Pagar->Enabled(true);
    t.GroupBox1->Enabled(manual);
    t.b_add_item->Enabled(manual);
    t.b_exclui_item->Enabled(manual);
}

// The category read again; a new invoice opens its identification.
void ExibicaoNotaEntrada::ExibeCategoria(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    t.DBEdit28Exit(&t);
    if (t.Inserindo()) {
        for (TWinControl* c : {static_cast<TWinControl*>(t.DBEdit28), static_cast<TWinControl*>(t.DBEdit31)}) PintaEdicao(c, true);
        t.b_categoria->Enabled(true);
        t.b_moeda->Enabled(true);
        for (TWinControl* c : std::initializer_list<TWinControl*>{t.DBEdit28, t.DBEdtCNPJPessoa, t.DBEdit4, t.DBEdit25, t.DBEdit30, t.dbNFOrigem, t.dbSerieOrigem})
            if (c->CanFocus()) {
                FocaSeVisivel(c);
                break;
            }
    } else {
        for (TWinControl* c : {static_cast<TWinControl*>(t.DBEdit28), static_cast<TWinControl*>(t.DBEdit31)}) PintaEdicao(c, false);
        t.b_categoria->Enabled(false);
        t.b_moeda->Enabled(false);
        FocaSeVisivel(t.DBEdit4->CanFocus() ? static_cast<TWinControl*>(t.DBEdit4) : t.TabSheetItens);
    }
}

// The commands the situation allows, the cost group and the unified chart of accounts.
void ExibicaoNotaEntrada::ExibeSituacao(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    TQuery& nota = e.nota;
    e.situacao = t.Situacao();
    const QString& situacao = e.situacao;
    const auto comandos = RegrasNotaEntrada::ComandosSituacao(situacao, t.b_reabrir->Enabled());
    t.b_baixar->Enabled(comandos.baixar);
    t.BaixarDivergncias1->Enabled(comandos.baixarMenu);
    t.ReabrirDivergncias1->Enabled(false);
    t.b_conferir_nota->Enabled(comandos.conferir);
    t.btnProtocolo->Enabled(comandos.protocolo);
    t.Protocolo1->Enabled(comandos.protocolo);
    if (nota.State() == dsEdit) t.numero_antigo = t.Campo("NOTA_ENTRADA").Value();
    const Variant dataCusto = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    if (t.Inserindo()) {
        t.GrCusto->Visible(!dataCusto.IsNullOrEmpty());
        if (!dataCusto.IsNullOrEmpty()) {
            t.grd_Titulo_Pagar->Enabled(true);
            for (TSpeedButton* b : {t.b_add_vencimento, t.b_modifica_vencimento, t.b_exclui_vencimento}) b->Enabled(false);
            for (TMenuItem* m : {t.Adiciona2, t.Modifica2, t.Exclui2}) m->Enabled(false);
        }
    } else {
        t.GrCusto->Visible(CustoVigente(dataCusto, t.Campo("DATA_ENTRADA")));
    }
    t.plano_contas_unificado = static_cast<int>(NumeroOuZero(LeConfiguracao(QStringLiteral("plano_contas_unificado"))));
    const bool unificado = t.plano_contas_unificado == 1;
    t.L_Empenho->Caption(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    t.pnDistribuicaoFinanceiraTopo->Visible(unificado && !t.TabSheetItens->TabVisible());
    // Under the unified chart the commitment is the account: its own columns would repeat it.
    if (TcxGridColumn* empenho = t.view_DistribuicaoCusto->GetColumnByFieldName(QStringLiteral("DESCRICAO_EMPENHO")))
        empenho->Caption(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    for (const char* c : {"CONTA", "DESCRICAO_CONTA_CONTABIL"})
        if (TcxGridColumn* conta = t.view_DistribuicaoCusto->GetColumnByFieldName(QLatin1String(c))) conta->Visible(!unificado);
    if (unificado && nota.State() == dsEdit) t.verifica_conta_contabil(NumeroOuZero(t.Campo("CODIGO_EMPENHO").Value()));
}

// The category's obligations. An invoice without a category row reads every switch as empty:
// a purchase order required, nothing else, whatever the invoice shown before asked for.
void ExibicaoNotaEntrada::LeRegrasCategoria(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    auto c = Consulta(NotaEntradaDetalheSQL::CategoriaFlags(), {{"CATEGORIA", t.Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
    const auto col = [&c](const char* n) { return c->IsEmpty() ? 0 : NumeroOuZero(c->FieldByName(QLatin1String(n)).Value()); };
    const bool semObrigacao = c->IsEmpty() || c->FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).IsNull();
    t.obriga_ordem_compra = semObrigacao ? 1 : static_cast<int>(col("OBRIGATORIO_ORDEM_COMPRA"));
    t.contrato_despesa = static_cast<int>(col("CONTRATO_DESPESA"));
    t.solicita_boletim_ocorrencia = static_cast<int>(col("SOLICITAR_BOLETIM_OCORRENCIA"));
    t.exige_ordem_abastecimento = static_cast<int>(col("EXIGE_ORDEM_ABASTECIMENTO"));
    t.utiliza_registroc100 = static_cast<int>(col("EFD_REGISTROC100"));
    t.vObrigatorioTituloPagar = static_cast<int>(col("OBRIGATORIO_TITULO_PAGAR"));
    t.vRealizaApontamentoRetornoNotaRemessa = static_cast<int>(col("REALIZAR_APONTAMENTO_RET_REM"));
    t.valida_comissao = col("VALIDA_COMISSAO") == 1;
    t.valida_comissao_compra = col("VALIDA_COMISSAO_COMPRA") == 1;
    t.valida_fechamento_frete_compra = col("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
}

// The bulletin buttons, the requester, the vehicle plate and the commission panels.
void ExibicaoNotaEntrada::ExibeBoletinsSolicitante(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    TQuery& nota = e.nota;
    const bool boletins = nota.State() == dsEdit && t.solicita_boletim_ocorrencia == 1;
    t.SpeedButton8->Enabled(boletins);
    t.SpeedButton9->Enabled(boletins);
    t.ExibeSolicitante();
    if (t.tbsTransporte->TabVisible()) {
        const TField* placa = nota.FindField(QStringLiteral("UTILIZA_PLACA"));
        t.ExibePlacaVeiculo(placa && NumeroOuZero(placa->Value()) == 1);
    }
    t.ExibePaineisComissao();
}

// The bulletins, supply and cattle orders, and the totals as they were.
void ExibicaoNotaEntrada::AbreBoletinsValores(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    t.AbreComChave(t.Q_BO);
    t.AbreComChave(t.Q_OrdemAbastecimento);
    t.AbreComChave(t.qryOrdCompAnimais);
    t.valida_ordem_compra_animais = true;
    t.old_despesas_acessorias = t.new_despesas_acessorias = NumeroOuZero(t.Campo("DESPESAS_ACESSORIAS").Value());
    t.old_total_produtos = t.new_total_produtos = NumeroOuZero(t.Campo("TOTAL_PRODUTOS").Value());
    t.old_descontos = t.new_descontos = NumeroOuZero(t.Campo("DESCONTOS").Value());
    if (F_Nota_Entrada_Detalhe_Item_Novo) F_Nota_Entrada_Detalhe_Item_Novo->configurarCampoDesconto(0, 0, QStringLiteral("N"));
}

// The tax group's caption by the country; an abroad partner's number without mask.
void ExibicaoNotaEntrada::ExibeIva(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    const bool iva = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->Q_ConfigNorva.Active() &&
                     NumeroOuZero(F_Nota_Entrada_Novo->Q_ConfigNorva.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).Value()) == 5860;
    t.GrIcmsIpi->Caption(iva ? QStringLiteral("IVA") : QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
    if (TColumn* total = ColunaDoCampo(t.grd_ItensEntrada, "VALOR_TOTAL")) total->Title.Caption = iva ? QStringLiteral("IVA") : QStringLiteral("Valor Total");
    if (t.Campo("TIPO_ENTIDADE").AsString() == QLatin1String("E")) {
        t.Campo("NOTA_ENTRADA").DisplayFormat(QString());
        t.Campo("NOTA_ENTRADA").EditMask(QString());
    }
}

// The referenced invoices and the freight letter.
void ExibicaoNotaEntrada::AbreReferenciadas(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    t.AbreComChave(t.Q_VerificaNotasReferenciadas);
    t.AbreCartaFrete();
}

// The transparent fields, the workflow and what the situation locks.
void ExibicaoNotaEntrada::AplicaEstadoTela(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    const QString& situacao = e.situacao;
    t.ExibeCamposTransparentes();
    t.verificaWorkflow();
    t.habilitaDesabilitaCampos();
    t.ativaDesativaTela(!SituacaoTravada(situacao));
    t.exibePageControlInferior();
    // The species and series of the invoice's own model, for the series' exit.
    t.Q_EspecieSerie.Close();
    t.Q_EspecieSerie.Open();
}

// The financial rule is fixed once a card order's bulletin holds the invoice.
void ExibicaoNotaEntrada::ExibeRegraFinanceira(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    if (t.GRB_RegraFinanceira->Visible()) t.cxDB_RegraFinanceira->Enabled(!t.PossuiBoletimPedidoCartao(NumeroOuZero(t.Chave())));
}

// The model and category as shown, and the access key's check from the start.
void ExibicaoNotaEntrada::GuardaValoresIniciais(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    t.v_codigo_modelo_documento_old = t.Campo("CODIGO_MODELO_DOCUMENTO").AsString();
    t.v_sequencial_categoria_entrada_old = t.Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    t.ErroChaveAcessoSefaz = QStringLiteral("N");
    t.v_ChaveAcessoNfe.clear();
    t.SincronizaTecnoSpeed = 0;
    // The last invoice's consultation is not this one's.
    t.SBResultadoSefazErro->Visible(false);
    t.SBResultadoSefazOk->Visible(false);
    t.SBSinconizaSEFAZ->Enabled(false);
    t.SBConsultaSEFAZ->Enabled(false);
    t.ExibeConsultaChaveAcesso();
    t.AtualizaBotaoHistoricoOC();
    t.VerificaPropriedadeRural();
}

// A divergence found brings the reception check forward.
void ExibicaoNotaEntrada::ExibeConferencia(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    if (t.encontrouDivergencia) {
        t.PageControl1->ActivePage(t.TabSheetConferencia);
        t.PageControl1Change(t.PageControl1);
    }
}

// An invoice under analysis is shown locked, its command closing it.
void ExibicaoNotaEntrada::ExibeAnalise(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    t.V_Carrega_CPF_CNPJ = true;
    const bool emAnalise = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->Q_Nota_Entrada.Active() &&
                           F_Nota_Entrada_Novo->Q_Nota_Entrada.FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString() == QLatin1String("O");
    if (emAnalise) {
        t.HabilitaTelaAnalise(false);
        t.ativaDesativaTela(false);
        t.b_conferir_nota->Caption(QStringLiteral("&Fechar Nota"));
        t.FecharNota1->Caption(QStringLiteral("Fechar Nota"));
    } else {
        t.HabilitaTelaAnalise(true);
    }
}

// An imported invoice under an expense contract takes the contract's title.
void ExibicaoNotaEntrada::AplicaContratoImportado(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    TQuery& nota = e.nota;
    if (ImportandoNota && t.contrato_despesa == 1 && F_Nota_Entrada_Novo) {
        if (!t.Editando()) nota.Edit();
        t.Campo("NUMERO_TITULO").Value(F_Nota_Entrada_Novo->v_numero_titulo);
        t.edtParcelaExit(nullptr);
    }
}

// The receivable titles' tab where the company offsets and the invoice is no return.
void ExibicaoNotaEntrada::ExibeCompensacao(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    const bool compensa = !t.Q_Parametros.IsEmpty() && NumeroOuZero(t.Q_Parametros.FieldByName(QStringLiteral("UTILIZA_COMPENSACAO_FINANCEIRA")).Value()) == 1 &&
                          NumeroOuZero(t.Campo("DEVOLUCAO").Value()) == 0;
    t.tbsTituloReceber->TabVisible(compensa);
    t.pgcTitulos->Visible(compensa);
    t.GrCusto->Height(t.TabSheetCusto->Height() / 2);
    if (compensa) t.AbreTitulosCompensados();
    t.GrTitulo->Caption(compensa ? QString() : QStringLiteral(" Títulos a Pagar "));
    t.GrTitulo->Parent(compensa ? static_cast<TWinControl*>(t.tbsTituloPagar) : static_cast<TWinControl*>(t.TabSheetCusto));
}

// The automatic refund setting.
void ExibicaoNotaEntrada::LeRessarcimento(TF_Nota_Entrada_Detalhe_Novo& t, TExibicaoNota& e)
{
    t.V_Ressarcimento_Automatico = t.LeRessarcimentoAutomatico();
}

// The commission-closing panels by the category's flags: sales commission, purchase
// commission or purchase freight.
void TF_Nota_Entrada_Detalhe_Novo::ExibePaineisComissao()
{
    using P = RegrasNotaEntrada::TPainelComissao;
    const P painel = RegrasNotaEntrada::PainelComissao(valida_comissao, valida_comissao_compra, valida_fechamento_frete_compra);
    PnlContaCorrente->Visible(painel == P::ContaCorrente);
    const bool fechamento = painel == P::ComissaoCompra || painel == P::FreteCompra;
    Pnl_FechamentoComissaEntidade->Visible(fechamento);
    if (fechamento) {
        Pnl_FechamentoComissaEntidade->Align(alTop);
        Lb_ComissaoEntidade->Caption(painel == P::ComissaoCompra ? QStringLiteral("Fechamento Comissão Compra") : QStringLiteral("Fechamento Frete Compra"));
    }
}

// The requester is asked under the divergence workflow, for an invoice that needs no purchase
// order and is no contract expense.
void TF_Nota_Entrada_Detalhe_Novo::ExibeSolicitante()
{
    auto w = Consulta(NotaEntradaDetalheSQL::GrupoWorkflow());
    utiliza_workflow = w->IsEmpty() ? 0 : static_cast<int>(NumeroOuZero(w->FieldByName(QStringLiteral("ATIVO")).Value()));
    panel_Solicitante->Visible(RegrasNotaEntrada::PedeSolicitante(utiliza_workflow, obriga_ordem_compra, contrato_despesa));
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
    const auto comandos = RegrasNotaEntrada::ComandosSituacao(situacao, b_reabrir->Enabled());
    b_baixar->Enabled(comandos.baixar);
    BaixarDivergncias1->Enabled(comandos.baixarMenu);
    ReabrirDivergncias1->Enabled(false);
    btnProtocolo->Enabled(comandos.protocolo);
    Protocolo1->Enabled(comandos.protocolo);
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
