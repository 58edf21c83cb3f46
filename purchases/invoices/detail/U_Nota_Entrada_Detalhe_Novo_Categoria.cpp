// The entry category of a purchase invoice: the step that configures the detail window from
// the category's switches, its lookup, and the two checks that follow from the category
// (the financial rule of a returned-goods bulletin, an import item's data).
#include "framework/dialogs/U_PesquisaGlobal.h"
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
    // 1.
    Campo("CODIGO_FUNCIONARIO").Clear();
    if (TField* nome = MainTable->FindField(QStringLiteral("NOME"))) nome->Clear();
    // 2.
    if (!DBEdit28->CanFocus()) return;
    FocaSeVisivel(DBEdit28);
    // 3.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    TQuery& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL.Clear();
    q.SQL.Add(NotaEntradaDetalheSQL::PesquisaCategoria());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const Variant escolhida = F_PesquisaGlobal->Open();
    // 4.
    if (escolhida.IsNullOrEmpty()) return;
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value(escolhida);
    DBEdit28Exit(b_categoria);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(TObject* Sender)
{
    TQuery& nota = *MainTable;
    const Variant categoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    const bool inserindo = Inserindo();
    // 1.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Campo("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
    const auto parametro = [this](const char* c) { return Q_Parametros.IsEmpty() ? Variant(Null) : Q_Parametros.FieldByName(QLatin1String(c)).Value(); };
    // 2.
    {
        auto i = Consulta(NotaEntradaDetalheSQL::CategoriaImpressao(), {{"CATEGORIA", categoria}});
        if (!i->IsEmpty()) {
            v_atualiza_boletim = NumeroCategoria(*i, "IMPRIME_NOTA_DEVOLUCAO") == 0;
            NFE_transferenciaICMS = NumeroCategoria(*i, "NOTA_TRANSFERENCIA_ICMS");
            NFeEstorno = NumeroCategoria(*i, "NFE_ESTORNO");
        }
    }
    if (!Editando()) return;
    // 3.
    tsDocumentosRelacionados->TabVisible(false);
    // 4. The origin number starts empty: the category's switch is no invoice number.
    TField& campoCategoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA");
    if (inserindo || campoCategoria.AsString() != campoCategoria.OldValue().ToString()) {
        auto p = Consulta(NotaEntradaDetalheSQL::CategoriaPermitida(), {{"CATEGORIA", categoria}});
        Campo("NOME_CATEGORIA").AsString(p->IsEmpty() ? QString() : p->FieldByName(QStringLiteral("DESCRICAO")).AsString());
        Campo("NOTA_COMPLEMENTO").Clear();
    }
    // 5.
    auto c = Consulta(NotaEntradaDetalheSQL::Categoria(), {{"CATEGORIA", categoria}});
    const auto col = [&c](const char* n) { return NumeroCategoria(*c, n); };
    // 6.
    const bool metodoM = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->vCalculoFaturamento.ToString() == QLatin1String("METODO_M");
    vInformarQtdeAuxMovEstoque = !c->IsEmpty() && metodoM ? static_cast<int>(col("INFORMAR_QTDE_AUX_MOV_ESTOQUE")) : 0;
    if (!c->IsEmpty()) {
        // 7.
        vNFE_Produtor_Rural = static_cast<int>(col("NFE_PRODUTOR_RURAL"));
        utiliza_registroc100 = static_cast<int>(col("EFD_REGISTROC100"));
        vObrigatorioTituloPagar = static_cast<int>(col("OBRIGATORIO_TITULO_PAGAR"));
        vRealizaApontamentoRetornoNotaRemessa = static_cast<int>(col("REALIZAR_APONTAMENTO_RET_REM"));
        utilizaQuantidadeCaixa = static_cast<int>(col("UTILIZA_QUANTIDADE_CAIXA"));
        valida_comissao = col("VALIDA_COMISSAO") == 1;
        valida_comissao_compra = col("VALIDA_COMISSAO_COMPRA") == 1;
        valida_fechamento_frete_compra = col("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
        vNF_Frete = static_cast<int>(col("FRETE"));
        SetsolicitarBoletimOcorrencia(col("SOLICITAR_BOLETIM_OCORRENCIA"));
        // 8.
        if (inserindo) {
            Campo("EH_FRETE").AsFloat(col("FRETE"));
            Campo("CREDITO_CIAP").AsFloat(col("CREDITO_CIAP"));
            Campo("EXIGE_OS_MNT_APLICACAO_DIRETA").AsFloat(col("EXIGE_OS_MNT_APLICACAO_DIRETA"));
        }
        const double imprime = col("IMPRIME_NOTA_DEVOLUCAO");
        Campo("IMPRIME_NOTA").AsFloat(imprime);
        // 9.
        if (inserindo) {
            Campo("CODIGO_MODELO_DOCUMENTO").Value(c->FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO_EFD")).Value());
            if (TField* d = nota.FindField(QStringLiteral("DESCRICAO_MODELO_DOCUMENTO")))
                d->Value(c->FieldByName(QStringLiteral("DESC_MODELO_DOCUMENTO_EFD")).Value());
            Campo("ID_MODELO_DOCUMENTO_EFD").Value(c->FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).Value());
            Campo("SERIE").Value(c->FieldByName(QStringLiteral("SERIE_PADRAO")).Value());
            v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
        }
        // 10.
        ExibeChaveAcesso();
        v_credito_icms_ativo_permanente = static_cast<int>(col("CREDITO_ICMS_ATIVO_PERMANENTE"));
        // 11.
        if (vNFE_Produtor_Rural == 1) {
            Campo("ESPECIE").Value(parametro("ESPECIE_NFE_ENT_PRODUTOR_RURAL"));
            Campo("SERIE").Value(parametro("SERIE_NFE_ENT_PRODUTOR_RURAL"));
        }
        // 12.
        const bool credito = v_credito_icms_ativo_permanente == 1;
        if (credito)
            for (const char* t : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"}) Campo(t).AsFloat(0);
        for (TWinControl* e : std::initializer_list<TWinControl*>{DBEdit7, DBEdit8, DBEdit9, DBEdit29, DBEdit10}) PintaEdicao(e, !credito);
        for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->Enabled(!credito);
        for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->Enabled(!credito);
        view_Titulo_Pagar->Enabled(true);
        // 13.
        grpInformacoesfisco->Width(GroupBox4->Width() / 2);
        grpInformacoesfisco->Visible(NFE_transferenciaICMS == 1);
        // 14.
        PnRecepcao->Visible(col("SOLICITA_NUMERO_RECEPCAO") == 1);
        Estoque = static_cast<int>(col("ESTOQUE"));
        TabSheetFrete->TabVisible(false);
        // 15.
        const bool frete = col("FRETE") == 1;
        Label63->Visible(frete);
        DBLookupComboBox1->Visible(frete);
        if (frete) {
            pnDistribuicaoFinanceiraTopo->Visible(true);
            Q_UF.Close();
            Q_UF.Open();
        } else {
            Q_UF.Close();
            Campo("UF_DESTINO").Clear();
        }
        // 16.
        if (col("LIVRO_FISCAL") == 0 && col("CONTA_DEBITO") == 0) {
            TabSheetImpostos->TabVisible(false);
        } else {
            TabSheetImpostos->TabVisible(true);
            GrIcmsIpi->Visible(col("LIVRO_FISCAL") == 1 || col("INCLUIR_ESC_PIS_COFINS") == 1);
            GrOutrosImpostos->Visible(col("CONTA_DEBITO") == 1);
        }
        // 17.
        TabSheetEquipamento->TabVisible(col("INFORMAR_EQUIPAMENTO_ITEM") == 1);
        TabInvoice->TabVisible(col("UTILIZA_INVOICE") == 1);
        // 18. The first rule that matches wins.
        if (col("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
            GroupBox6->Visible(true);
            GroupBox1->Visible(false);
            gbOrdemAbastecimento->Visible(false);
            solicita_boletim_ocorrencia = 1;
            exige_ordem_abastecimento = 0;
            GRB_RegraFinanceira->Visible(NovaDevolucaoFinanceira());
        } else if (col("EXIGE_ORDEM_ABASTECIMENTO") == 1) {
            GroupBox6->Visible(false);
            GRB_RegraFinanceira->Visible(false);
            GroupBox1->Visible(false);
            gbOrdemAbastecimento->Visible(true);
            solicita_boletim_ocorrencia = 0;
            exige_ordem_abastecimento = 1;
        } else if (col("CONTRATO_DESPESA") == 1) {
            grbContratoDespesas->Visible(true);
            for (TControl* g : std::initializer_list<TControl*>{GroupBox1, GroupBox6, GRB_RegraFinanceira, gbOrdemAbastecimento, gbCartaFrete,
                                                               groupOrdemCompraAnimais})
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
        // 19.
        if (col("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1) {
            GroupBox6->Visible(false);
            GRB_RegraFinanceira->Visible(false);
            GroupBox1->Visible(false);
            solicita_boletim_ocorrencia = 0;
            groupOrdemCompraAnimais->Visible(true);
        } else {
            groupOrdemCompraAnimais->Visible(false);
        }
        // 20.
        tbsContabil->TabVisible(LeConfiguracao(QStringLiteral("UTILIZA_OBJETO_CUSTO_ENTRADA")).ToString() == QLatin1String("1"));
        // 21.
        const QString modelo = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
        const bool transporte = col("REGISTRO_88_GRF") == 1 || col("IMPORTACAO") == 1 || col("NFE_ESTORNO") == 1 || modelo == QLatin1String("57") ||
                                modelo == QLatin1String("63") || modelo == QLatin1String("67") || NFeEstorno == 1;
        tbsTransporte->TabVisible(transporte);
        if (TField* placa = nota.FindField(QStringLiteral("PLACA_VEICULO"))) placa->EditMask(transporte ? QStringLiteral("LLL 0A00") : QString());
        if (!transporte)
            PnlQuantVol->Visible(false);
        else if (col("IMPORTACAO") == 1 || NFeEstorno == 1)
            PnlQuantVol->Visible(true);
        // 22. The freight-modality list is the transport tab's data set.
        const std::initializer_list<TControl*> controlesTransporte{Label18, DBEdit14, DBEdit15, Label16, DBEdit13, b_transportadora,
                                                                   DBText18, Label20, DBEdit17, b_modalidade, DBText19};
        if (!frete || transporte) {
            if (transporte)
                for (TControl* t : controlesTransporte) t->Visible(true);
        } else {
            PnlTransporte->Visible(true);
            for (TControl* t : controlesTransporte) t->Visible(false);
        }
        // 23.
        const bool devolucao = col("DEVOLUCAO") == 1;
        HabilitaFornecedorOuCliente(devolucao ? 1 : 0);
        if (!Editando()) nota.Edit();
        Campo(devolucao ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE").Clear();
        // 24.
        if (devolucao && inserindo && imprime == 1) NumeraDevolucao();
        // 25.
        const bool origem = col("NOTA_COMPLEMENTO") == 1;
        for (TControl* o : std::initializer_list<TControl*>{LblNFOrigem, dbNFOrigem, b_NF_Origem, LblSerieComplemento, dbSerieOrigem})
            o->Visible(origem);
        if (!origem) {
            Campo("NOTA_COMPLEMENTO").Clear();
            Campo("SERIE_COMPLEMENTO").Clear();
        }
        // 26.
        const int utilizaNfe = F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->utiliza_nfe : 0;
        if (utilizaNfe == 1 && imprime == 1) {
            if (inserindo) NumeraNFe(devolucao);
            for (TWinControl* e : std::initializer_list<TWinControl*>{DBEdit2, DBEdit3, DBEdit4, DBEdit25, DBEdit30}) e->Enabled(false);
        } else {
            if (inserindo) Campo("ORIGEM").AsString(QStringLiteral("M"));
            for (TWinControl* e : std::initializer_list<TWinControl*>{DBEdit2, DBEdit3, DBEdit4, DBEdit25, DBEdit30}) e->Enabled(true);
            AplicaEspecieSerie(inserindo);
        }
        // 27.
        tsDocumentosRelacionados->TabVisible(col("RELACIONAR_DOCUMENTOS") == 1);
        // 28.
        grpRecepcaoFisica->Visible(col("POSSUI_RECEPCAO_FISICA") == 1 || col("SOLICITAR_BOLETIM_OCORRENCIA") == 1 || col("POSSUI_RECEPCAO_MATERIAL") == 1);
        if (grpRecepcaoFisica->Visible()) ExibeColunasRecepcao(col("POSSUI_RECEPCAO_MATERIAL") == 1);
        v_nf_importacao_cat108 = col("IMPORTACAO") == 1 && col("PORTARIA_CAT108_2013") == 1;
    }
    // 29.
    if (!c->IsEmpty() && !c->FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).IsNull())
        obriga_ordem_compra = static_cast<int>(col("OBRIGATORIO_ORDEM_COMPRA"));
    // 30, 31.
    ExibeSolicitante();
    // 32.
    Panel1->Height(grbContratoDespesas->Visible() ? 320 : 220);
    // 33.
    ExibePaineisComissao();
    // 34.
    SpeedButton8->Enabled(Editando() && solicita_boletim_ocorrencia == 1);
    SpeedButton9->Enabled(Editando() && solicita_boletim_ocorrencia == 1);
    // 35.
    if (Campo("CODIGO_MODELO_DOCUMENTO").AsString() == QLatin1String("55") && Inserindo()) Campo("ESPECIE").AsString(QStringLiteral("NFe"));
    // 36.
    if (Sender == DBEdit28)
        for (TWinControl* e : std::initializer_list<TWinControl*>{DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30, dbNFOrigem, dbSerieOrigem})
            if (e->CanFocus()) {
                FocaSeVisivel(e);
                break;
            }
    // 37.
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
        AplicaEspecieSerie(true);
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

// The model's default series and species, unless the stored invoice is closed.
void TF_Nota_Entrada_Detalhe_Novo::AplicaEspecieSerie(bool inserindo)
{
    const TQuery* nota = F_Nota_Entrada_Novo ? &F_Nota_Entrada_Novo->Q_Nota_Entrada : MainTable;
    if (nota->FieldByName(QStringLiteral("SITUACAO")).OldValue().ToString() == QLatin1String("F")) return;
    Q_EspecieSerie.Close();
    Q_EspecieSerie.ParamByName(QStringLiteral("CODIGO")).AsString(Campo("CODIGO_MODELO_DOCUMENTO").AsString());
    Q_EspecieSerie.Open();
    if (!Q_EspecieSerie.IsEmpty()) {
        const TField& serie = Q_EspecieSerie.FieldByName(QStringLiteral("SERIE_PADRAO"));
        const TField& especie = Q_EspecieSerie.FieldByName(QStringLiteral("ESPECIE_PADRAO"));
        if (!serie.IsNull()) Campo("SERIE").Value(serie.Value());
        if (inserindo && !especie.IsNull()) Campo("ESPECIE").Value(especie.Value());
        if (!Q_EspecieSerie.FieldByName(QStringLiteral("FORMATO_SERIE")).IsNull() && !serie.IsNull())
            Campo("SERIE").Value(Q_EspecieSerie.FieldByName(QStringLiteral("SERIE_FORMATADA")).Value());
    }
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
