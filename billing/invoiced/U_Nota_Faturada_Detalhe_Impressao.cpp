/*
 * Prints boletos for the invoices the user selects in a grid, either through a dot-matrix routine
 * chosen by bank or title by title on a laser printer. FormShow reads the company's parameters and
 * decides which of the two buttons can be used. Both routes store the selected invoice keys in
 * NORVA.CLAUSULA_IN under key 0, and their statements read them from there. The laser route keeps
 * the current title in members such as Seq_Titulo, Codigo_Banco, sequencial_conta and
 * NumeroBoletoTitulo, which ImprimeTituloLaser must set before its helpers run. It then fills
 * gbBoleto or the CobreBemX component. Q_Nota is reopened after printing so that the grid shows
 * the titles' new situation.
 */
#include "billing/invoiced/U_Nota_Faturada_Detalhe_Impressao.h"
#include "billing/common/U_BoletoLaserTitulo.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "billing/invoiced/U_Nota_Faturada_Imprimir.h"
#include "finance/boleto/U_BoletoPreenchimento.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <algorithm>

namespace {
const char* const kDescricaoDetalheImpressao =
#include "billing/invoiced/U_Nota_Faturada_Detalhe_Impressao.dfm.inc"
    ;

// The text is cleared before the lines are added, so calling it on a query that already holds a
// statement replaces that statement.
void Linhas(TQuery& q, const char* nome, std::initializer_list<const char*> linhas)
{
    q.Name(QString::fromUtf8(nome));
    q.SQL.Clear();
    for (const char* l : linhas) q.SQL.Add(QString::fromUtf8(l));
}

// The load list's invoices, one row per bank and situation of their open titles, with
// the client's billing address (else the main one) and daily interest (the client's own
// when it uses one, else the collection species'). The butcher variant reaches the
// titles through the invoice itself and shows the invoice's client.
void TextoNotasBoleto(TQuery& q, const char* nome, bool marchant)
{
    const char* relacao = marchant ? "   AND REL.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA"
                                   : "   AND REL.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO";
    // In the ordinary variant the client is the title's, so a title charged to someone other than
    // the invoice's client shows the one who owes it.
    const char* cliente = marchant ? "   AND CLI.CODIGO_CLIENTE = NF.CODIGO_CLIENTE" : "   AND CLI.CODIGO_CLIENTE = T.CODIGO_CLIENTE";
    q.Name(QString::fromUtf8(nome));
    q.SQL.Clear();
    // DISTINCT folds instalments that share bank and situation: three open titles at one bank, two
    // printed and one generated, give two rows. ENDERECO_COBRANCA alone decides all the address
    // columns, so street, postcode, city and state come from the same address and are not mixed.
    // The interest is divided by 100, so a stored 5 comes out as 0.05. MARCHANT counts the load
    // list's invoices whose order has this client as its representative with an 'R' commission
    // type.
    for (const char* l : {
             "SELECT DISTINCT T.CODIGO_BANCO, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA, NF.VALOR_TOTAL, NF.DATA_EMISSAO,",
             "       NF.CODIGO_EMPRESA, CLI.CGC, CLI.INSCRICAO_ESTADUAL, CLI.RAZAO_SOCIAL,",
             "       DECODE(CLI.ENDERECO_COBRANCA, NULL, CLI.ENDERECO, CLI.ENDERECO_COBRANCA) ENDERECO,",
             "       DECODE(CLI.ENDERECO_COBRANCA, NULL, CLI.CEP, CLI.CEP_COBRANCA) CEP,",
             "       DECODE(CLI.ENDERECO_COBRANCA, NULL, CI.DESCRICAO, CLI.CIDADE_COBRANCA) CIDADE,",
             "       DECODE(CLI.ENDERECO_COBRANCA, NULL, CLI.UF, CLI.UF_COBRANCA) UF,",
             "       DECODE(T.SITUACAO, 'G', 'Gerado', 'I', 'Impresso', '') SITUACAO_TITULO,",
             "       DECODE(CLI.UTILIZA_MORA_DIARIA, 1, CLI.MORA_DIARIA, EC.MORA_DIARIA) / 100.0 MORA_DIARIA,",
             "       (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA N2, NORVA_VEN.PEDIDO PE, NORVA_FIN.REPRESENTANTE RP, NORVA_FIN.TIPO_COMISSAO TC",
             "         WHERE N2.SEQUENCIAL_ROMANEIO = NF.SEQUENCIAL_ROMANEIO AND PE.SEQUENCIAL_PEDIDO = N2.SEQUENCIAL_PEDIDO",
             "           AND PE.CODIGO_REPRESENTANTE = CLI.CODIGO_CLIENTE AND RP.CODIGO_REPRESENTANTE = PE.CODIGO_REPRESENTANTE",
             "           AND TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO AND TC.COMPOSICAO = 'R') MARCHANT,",
             "       RO.DISTRIBUIR"})
        q.SQL.Add(QString::fromUtf8(l));
    // This goes in while the select list is still open, before the FROM lines, which is why it
    // starts with a comma.
    if (marchant) q.SQL.Add(QStringLiteral("       , NF.SEQUENCIAL_CATEGORIA_PEDIDO"));
    for (const char* l : {
             "  FROM NORVA_MAT.NOTA_SAIDA NF, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER REL, NORVA_FIN.TITULO_RECEBER T,",
             "       NORVA_FIN.CLIENTE CLI, NORVA_FIN.CIDADE CI, NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_VEN.ROMANEIO RO",
             " WHERE T.SEQUENCIAL_TITULO_RECEBER = REL.SEQUENCIAL_TITULO_RECEBER"})
        q.SQL.Add(QString::fromUtf8(l));
    q.SQL.Add(QString::fromUtf8(relacao));
    q.SQL.Add(QString::fromUtf8(cliente));
    // DATA_BAIXA IS NULL keeps only titles still open. The (+) joins keep a row whose client has
    // no registered city or whose title has no collection species; the columns taken from those
    // tables are then null.
    for (const char* l : {
             "   AND T.DATA_BAIXA IS NULL",
             "   AND CI.CODIGO_CIDADE (+) = CLI.CODIGO_CIDADE",
             "   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA",
             "   AND RO.SEQUENCIAL_ROMANEIO (+) = NF.SEQUENCIAL_ROMANEIO",
             "   AND nf.sequencial_romaneio = :romaneio",
             " ORDER BY NF.NOTA_SAIDA"})
        q.SQL.Add(QString::fromUtf8(l));
}

// METODO_B's protest term goes ahead of the payee's CNPJ line: after 5 days above 300,
// else after 20.
void AcrescentaProtestoMetodoB(TgbTitulo& b, const TLinhaBoleto& l)
{
    const QString cnpj = QStringLiteral("C.N.P.J./CEDENTE - ");
    for (int i = 0; i < b.Instrucoes.size(); ++i) {
        if (!b.Instrucoes[i].startsWith(cnpj)) continue;
        // Both inserts use the same index, so the blank line goes in first and ends up below the
        // term. With the CNPJ line at 2, the result is the term at 2, the blank at 3 and the CNPJ
        // line at 4. A value of exactly 300 takes the 20-day term.
        b.Instrucoes.insert(i, QStringLiteral("  "));
        b.Instrucoes.insert(i, l.Num(QStringLiteral("VALOR")) > 300 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                                                     : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"));
        // Leaving here is essential: the CNPJ line has moved two places down, so the loop would
        // meet it again and insert without end. If there is no such line, nothing is added.
        return;
    }
}
// The values the placeholders of a bank note take for a title.
TMarcadoresBoleto MarcadoresTitulo(const TLinhaBoleto& l)
{
    // Both laser paths take their placeholder values from here, so a bank note reads the same
    // whether gbBoleto or the component prints it.
    TMarcadoresBoleto m;
    m.notaSaida = l.Txt(QStringLiteral("NOTA_SAIDA"));
    m.pedido = l.Txt(QStringLiteral("NUMERO_PEDIDO"));
    m.cliente = l.Txt(QStringLiteral("CODIGO_CLIENTE_TITULO"));
    m.agente = l.Txt(QStringLiteral("CODIGO_REPRESENTANTE"));
    m.descontoAbatimento = l.Num(QStringLiteral("DESCONTO_ABATIMENTO"));
    m.valorMulta = l.Num(QStringLiteral("VALOR_MULTA"));
    return m;
}

// A boleto without a bank number cannot be paid: refused before it is printed.
void ExigeNossoNumero(const QString& numero)
{
    // The whole text must convert to a number other than zero: "12-3" and "000" are both refused.
    // The callers test no result and go on towards printing, so they depend on Recusa not
    // returning.
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    if (numero.isEmpty() || !ok || valor == 0)
        Recusa(QStringLiteral("Nosso Número em branco ou Inválido (") + numero + QStringLiteral(")"), mtError);
}
} // namespace

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(TApplication* app) : TForm(static_cast<TComponent*>(nullptr))
{
    RegisterWithApplication(app);
    // The member pointers are filled from the embedded form description here, so code that touches
    // a control has to come after this statement.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDetalheImpressao), QStringLiteral("billing/invoiced/U_Nota_Faturada_Detalhe_Impressao.dfm"))
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(AdrockDateTimeEdit1)
        .BIND_MEMBER(b_imprimir)
        .BIND_MEMBER(b_laser)
        .BIND_MEMBER(b_sair)
        .BIND_MEMBER(b_banco)
        .BIND_MEMBER(CheckBox1)
        .BIND_MEMBER(CurrencyEdit1)
        .BIND_MEMBER(Label3)
        .BIND_MEMBER(boleto_1)
        .BIND_MEMBER(boleto_2)
        .BIND_MEMBER(DBGrid1);
    // These fields hold a bank code and boleto numbers, which are whole numbers, so no decimals
    // are kept or shown.
    for (TCurrencyEdit* e : {CurrencyEdit1, boleto_1, boleto_2}) {
        e->DecimalPlaces(0);
        e->DisplayFormat(QStringLiteral("0"));
    }
    Q_Impressao_Boleto.Name(QStringLiteral("Q_Impressao_Boleto"));
    Q_Impressao_Boleto.SQL.Text(SqlImpressaoBoletoMatricial());
    // The base statement is kept because b_imprimirClick adds conditions to it on each print. It
    // starts again from this copy, otherwise the conditions of earlier prints would accumulate.
    sql_impressao_boleto = Q_Impressao_Boleto.SQL.Text();
    Q_Impressao_Boleto_Laser.Name(QStringLiteral("Q_Impressao_Boleto_Laser"));
    Q_Impressao_Boleto_Laser.SQL.Text(SqlBoletoLaserNotas());
    // Kept for the same reason: AbreBoletosLaser restores it before adding the filter and the
    // order.
    sql_boleto_laser = Q_Impressao_Boleto_Laser.SQL.Text();
    // The correspondent account and its agency are outer joined, so a title without a
    // correspondent still gets its row, with those columns null. The default account D is not, so
    // without it the query returns nothing.
    Linhas(Q_AgenciaBoleto, "Q_AgenciaBoleto", {
        "SELECT D.CODIGO_AGENCIA CODIGO_AGENCIA_DEFAULT, AD.DIGITO DIGITO_AGENCIA_DEFAULT,",
        "       C.CODIGO_AGENCIA CODIGO_AGENCIA_CORRESPONDENTE, AC.DIGITO DIGITO_AGENCIA_CORRESPONDENTE,",
        "       C.NUMERO_CONTA NUMERO_CONTA_CORRESPONDENTE, C.DIGITO DIGITO_CONTA_CORRESPONDENTE",
        "  FROM NORVA_FIN.CONTA_CORRENTE D, NORVA_FIN.AGENCIA AD, NORVA_FIN.CONTA_CORRENTE C, NORVA_FIN.AGENCIA AC",
        " WHERE D.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE",
        "   AND AD.CODIGO_BANCO (+) = D.CODIGO_BANCO AND AD.CODIGO_AGENCIA (+) = D.CODIGO_AGENCIA",
        "   AND C.SEQUENCIAL_CONTA_CORRENTE (+) = :SEQ_CONTA_CORRESPONDENTE",
        "   AND AC.CODIGO_BANCO (+) = C.CODIGO_BANCO AND AC.CODIGO_AGENCIA (+) = C.CODIGO_AGENCIA"});
    // With METODO_E plants 1 and 2 sign their boletos as companies 3 and 4.
    Linhas(Q_DadosCedente, "Q_DadosCedente", {
        "SELECT E.RAZAO_SOCIAL CEDENTE, E.CGC, E.ENDERECO, E.CEP, E.BAIRRO, E.CIDADE, E.UF",
        "  FROM NORVA_FIS.EMPRESA E, NORVA.CONFIG_NORVA C",
        " WHERE E.CODIGO_EMPRESA = DECODE(C.CALCULO_FATURAMENTO,'METODO_E',DECODE(:EMPRESA,1,3,2,4,:EMPRESA) ,:EMPRESA)"});
    Linhas(Q_Parametros, "Q_Parametros", {
        "SELECT P.valor_minimo_boleto, P.taxa_adicional, P.desconto_abatimento_boleto FROM NORVA_VEN.PARAMETROS P",
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    Linhas(Q_ParametrosFinanceiro, "Q_ParametrosFinanceiro", {
        "SELECT P.IMPRIME_COMPROVANTE_ENTREGA, P.CAMINHO_IMAGENS_COBREBEMX FROM NORVA_FIN.PARAMETROS P",
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    // The account's note unless it is blank once spaces and line breaks are removed, else
    // the bank's.
    Linhas(Q_Observacao_Banco, "Q_Observacao_Banco", {
        "SELECT CASE WHEN LENGTH(NORVA.RETIRA_ESPACOS_ENTER(CC.OBSERVACAO_BOLETO)) > 0 THEN CC.OBSERVACAO_BOLETO",
        "            ELSE B.OBSERVACAO_BOLETO END OBSERVACAO_BOLETO",
        "  FROM NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC",
        " WHERE B.CODIGO_BANCO = :BANCO AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = :SEQUENCIAL_CONTA_CORRENTE"});
    // The boleto forms: an Epson on LPT1, 24 lines of 82 columns at 12 characters per inch.
    RDprint.TamanhoQteLinhas = 24;
    RDprint.TamanhoQteColunas = 82;
    RDprint.FonteTamanhoPadrao = S12cpp;
    RDprint.OpcoesPreview.Preview = false;
    TextoNotasBoleto(Q_Nota, "Q_Nota", false);
    TextoNotasBoleto(Q_NotaMarchant, "Q_NotaMarchant", true);
    // A row: a title of the load list (or of one invoice) whose value follows an index.
    Q_Indice.Name(QStringLiteral("Q_Indice"));
    Q_Indice.SQL.Add(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_INDICE"));
    Q_Indice.SQL.Add(QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_MAT.NOTA_SAIDA NS"));
    Q_Indice.SQL.Add(QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"));
    Q_Indice.SQL.Add(QStringLiteral("   AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"));
    Q_Indice.SQL.Add(QStringLiteral("   AND NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"));
    // With :nota = 'F' the invoice test is switched off and the whole load list is searched; with
    // any other value only the invoice in :sequencial_nota_saida counts.
    Q_Indice.SQL.Add(QStringLiteral("   AND (:nota = 'F' OR NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)"));
    // A title without an index is treated as having index 1, and neither is returned.
    Q_Indice.SQL.Add(QStringLiteral("   AND NVL(T.CODIGO_INDICE, 1) <> 1"));
    // The format belongs to the field object, so it is applied after each opening, including the
    // reopening that follows a print.
    Q_Nota.AfterOpen = [this](TDataSet*) {
        if (TField* f = Q_Nota.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    DS_Nota = new TDataSource(this);
    DS_Nota->DataSet(&Q_Nota);
    DBGrid1->DataSource(DS_Nota);
    // Multiple selection is added to the options the grid already has; both print routes work from
    // SelectedRows.
    DBGrid1->Options(DBGrid1->Options() | dgMultiSelect);
    struct ColunaBoleto { const char* campo; const char* titulo; int largura; };
    // Each campo must match a column name or alias produced by TextoNotasBoleto, because the grid
    // finds its fields by name. SITUACAO_TITULO, for one, exists only as an alias there, so
    // renaming it means changing both places.
    static const ColunaBoleto colunas[] = {{"CODIGO_BANCO", "Banco", 50},          {"NOTA_SAIDA", "Nota Fiscal", 80},
                                           {"DATA_EMISSAO", "Data Emissão", 80},   {"VALOR_TOTAL", "Valor Total", 90},
                                           {"CGC", "CNPJ", 120},                   {"RAZAO_SOCIAL", "Razão Social", 220},
                                           {"SITUACAO_TITULO", "Situação Título", 90}};
    for (const ColunaBoleto& c : colunas) {
        TColumn* col = DBGrid1->Columns.Add();
        col->FieldName(QString::fromUtf8(c.campo));
        col->Title.Caption = QString::fromUtf8(c.titulo);
        col->Width(c.largura);
    }
    OnShow = [this](TObject* s) { FormShow(s); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    CurrencyEdit1->OnExit = [this](TObject* s) { CurrencyEdit1Exit(s); };
    CurrencyEdit1->OnKeyDown = [this](TObject*, Word& k, TShiftState) { PressionaBotaoPesquisaF3(k, b_banco); };
    b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
    b_imprimir->OnClick = [this](TObject* s) { b_imprimirClick(s); };
    b_laser->OnClick = [this](TObject* s) { b_laserClick(s); };
    b_sair->OnClick = [this](TObject*) { Close(); };
    DoCreate();
}

TF_Nota_Faturada_Detalhe_Impressao::~TF_Nota_Faturada_Detalhe_Impressao()
{
    BeforeDestruction();
}

// A company set on the window wins over the current one. The result is 0 when neither is known.
double TF_Nota_Faturada_Detalhe_Impressao::EmpresaDaJanela() const
{
    if (Empresa != 0) return Empresa;
    const Variant atual = EmpresaAtual();
    return atual.IsNullOrEmpty() ? 0 : atual.ToDouble();
}

// Depends on RamoAtividade, which FormShow loads for the window's company, so the answer means
// something only after the window has been shown.
bool TF_Nota_Faturada_Detalhe_Impressao::Frigorifico() const { return RamoFrigorifico(RamoAtividade); }

void TF_Nota_Faturada_Detalhe_Impressao::FormShow(TObject*)
{
    auto config = Consulta(QStringLiteral("SELECT /*PRG# 4493*/ calculo_faturamento FROM norva.config_norva"));
    // Without a configuration row the method is empty, so none of the METODO comparisons made
    // later match.
    Metodo_Faturamento = config->IsEmpty() ? QString() : TextoCampo(*config, QStringLiteral("CALCULO_FATURAMENTO"));
    Calculo_Mora = LeConfiguracao(QStringLiteral("calculo_mora")).ToString();
    Calculo_Multa = LeConfiguracao(QStringLiteral("calculo_multa")).ToString();
    const double empresa = EmpresaDaJanela();
    auto laser = Consulta(QStringLiteral(" SELECT P.IMPRIME_BOLETO_LASER FROM NORVA_FIN.PARAMETROS P\n"
                                         "  WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          {{"CODIGO_EMPRESA", Variant(empresa)}});
    // A company with no parameter row counts as not using laser and gets the dot-matrix route.
    ImprimeLaser = !laser->IsEmpty() && NumeroCampo(*laser, QStringLiteral("IMPRIME_BOLETO_LASER")) == 1;
    b_laser->Visible(ImprimeLaser);
    // Just one route is usable at a time: with laser on, the dot-matrix button is disabled, and
    // with it off, the laser button is hidden.
    b_imprimir->Enabled(!ImprimeLaser);
    RamoAtividade = RamoAtividadeEmpresa(empresa);
    // Marks left from an earlier showing are dropped before the rows of the present list are
    // selected.
    DBGrid1->SelectedRows.Clear();
    if (Q_Nota.Active()) {
        // This selects the whole list and leaves the cursor on the first row, so the bank read
        // next is that of the lowest invoice number. An empty list gives bank 0, meaning all
        // banks. If Q_Nota is not open, Banco keeps the value it had.
        CheckBox1Click(nullptr);
        Banco = Q_Nota.IsEmpty() ? 0 : Q_Nota.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
    }
    CurrencyEdit1->Value(Banco);
    // Assigning a value in code does not fire OnExit, so the handler is called directly to bring
    // the bank name up to date.
    CurrencyEdit1Exit(nullptr);
    PrimeiroNumeroBoleto();
    ActiveControl(CurrencyEdit1);
}

// Laser: the numbers are the bank's. Dot-matrix: the next of the last eleven-digit number.
void TF_Nota_Faturada_Detalhe_Impressao::PrimeiroNumeroBoleto()
{
    // The fields are zeroed and locked because on this route GeraNossoNumero supplies a number for
    // each title and nothing typed here is used.
    if (ImprimeLaser) {
        for (TCurrencyEdit* e : {boleto_1, boleto_2}) {
            e->Enabled(false);
            e->Color(clBtnFace);
            e->Value(0);
        }
        return;
    }
    // The number comes from the newest title that has an eleven-character number, not from the
    // highest number. If title 900 has 00000000150 and title 950 has 00000000120, the proposal is
    // 121.
    auto q = Consulta(QStringLiteral("SELECT /*PRG# 4493*/ T.NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER T\n"
                                     " WHERE T.SEQUENCIAL_TITULO_RECEBER = (SELECT MAX(X.SEQUENCIAL_TITULO_RECEBER) FROM NORVA_FIN.TITULO_RECEBER X\n"
                                     "                                       WHERE LENGTH(X.NUMERO_TITULO_BANCO) = 11)"));
    double ultimo = 0;
    // When there is no such title, or its text is not numeric, the fields stay as they are and the
    // user has to type the number.
    if (q->IsEmpty() || !TryStrToFloat(TextoCampo(*q, QStringLiteral("NUMERO_TITULO_BANCO")), ultimo)) return;
    for (TCurrencyEdit* e : {boleto_1, boleto_2}) {
        e->Enabled(true);
        // Both fields get the same value, so the comparison in b_imprimirClick passes unless the
        // user changes one of them.
        e->Value(ultimo + 1);
    }
}

// FormShow calls this too, to start with the whole list selected. The grid marks only the current
// row, so the dataset has to be walked, and the cursor then returns to the first row.
void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(TObject*)
{
    if (!Q_Nota.Active()) return;
    for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) DBGrid1->SelectedRows.CurrentRowSelected(true);
    Q_Nota.First();
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(TObject*)
{
    // Bank 0 stands for all banks and has no record to look up. It is accepted by the dot-matrix
    // route, while b_laserClick refuses it. A code that is not registered leaves the name blank.
    const double b = CurrencyEdit1->Value();
    if (b == 0) {
        Label3->Caption(QStringLiteral("<Todos>"));
        return;
    }
    const Variant nome = BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {}, Variant(b));
    Label3->Caption(nome.IsNullOrEmpty() ? QString() : nome.ToString());
}

void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick(TObject*)
{
    // The search dialog is shared through a global pointer and created on first use with
    // Application as owner, so it outlives this window and must not be deleted here. Its query may
    // still hold another search, hence the close before the text is replaced.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL.Text(QStringLiteral("SELECT Codigo_Banco \"Código\", Nome \"Nome\" FROM NORVA_FIN.BANCO\n"
                                                     " WHERE nome like :wordsearch "));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const Variant codigo = F_PesquisaGlobal->Open();
    // If the search returns nothing, the bank already entered is kept.
    if (codigo.IsNullOrEmpty()) return;
    CurrencyEdit1->Value(codigo.ToDouble());
    CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_Nota_Faturada_Detalhe_Impressao::ExigeSelecao()
{
    if (DBGrid1->SelectedRows.Count() > 0) return;
    MessageBox(QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
    // Abort raises a silent exception, so the rest of the calling click handler does not run and
    // no second message appears.
    Abort();
}

// Stores the keys of the selected invoices for the print statements and returns a bank code. With
// rows (bank 1, invoice 10), (bank 2, invoice 10) and (bank 1, invoice 12) all selected, it stores
// 10 and 12 and returns 1.
double TF_Nota_Faturada_Detalhe_Impressao::ColocaNotasSelecionadas()
{
    clausula_in.clear();
    // The keys of the previous print are removed first; otherwise those invoices would be printed
    // again with the new selection.
    LimpaClausulaIn(0);
    // Every row is walked: the bank is that of the last row of the grid, selected or not.
    double bancoUltimaLinha = 0;
    std::vector<double> notas;
    // The walk moves the grid's own cursor, so the user's position is saved here and restored at
    // the end.
    const TBookmark atual = Q_Nota.GetBookmark();
    for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) {
        bancoUltimaLinha = Q_Nota.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
        if (!DBGrid1->SelectedRows.CurrentRowSelected()) continue;
        const double nota = Q_Nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
        // An invoice with titles at two banks has a row per bank: its key goes once.
        if (std::find(notas.begin(), notas.end(), nota) != notas.end()) continue;
        notas.push_back(nota);
        // The statements read the key's rows for every branch: the list is never pasted.
        InsereClausulaIn(0, Variant(nota));
        // The comma-separated list is built only when the company is not in the Frigorifico line;
        // for invoices 10 and 12 it holds "10,12". The print statements shown here read the stored
        // keys, not this text.
        if (!Frigorifico()) {
            if (!clausula_in.isEmpty()) clausula_in += QLatin1Char(',');
            clausula_in += FormatFloat(QStringLiteral("0"), nota);
        }
    }
    Q_Nota.GotoBookmark(atual);
    return bancoUltimaLinha;
}

void TF_Nota_Faturada_Detalhe_Impressao::b_imprimirClick(TObject*)
{
    // The list and the stored keys are emptied before any check, so a click that is refused leaves
    // no selection behind.
    clausula_in.clear();
    LimpaClausulaIn(0);
    const double primeiro = boleto_1->Value();
    if (primeiro == 0) Recusa(QStringLiteral("Digite o número do primeiro boleto!"), mtError);
    // The number is asked for twice to catch typing mistakes. A mismatch clears both fields and
    // puts the cursor back in the first.
    if (primeiro != boleto_2->Value()) {
        MessageDlg(QStringLiteral("Número do boleto não confere! Digite novamente!"), mtWarning, mbOK);
        boleto_1->Clear();
        boleto_2->Clear();
        if (boleto_1->CanFocus()) boleto_1->SetFocus();
        Abort();
    }
    // The format pads to eleven digits, so 123 becomes 00000000123 and passes; a number of twelve
    // digits stays longer than eleven and is refused.
    if (Frigorifico() && FormatFloat(QStringLiteral("00000000000"), primeiro).size() != 11)
        Recusa(QStringLiteral("Número de Boleto inválido!"), mtError);
    ExigeSelecao();
    // Here banco only chooses the printing routine. The :banco parameter below takes the bank
    // entered in the window, which may be 0.
    banco = ColocaNotasSelecionadas();
    Q_Impressao_Boleto.Close();
    Q_Impressao_Boleto.SQL.Text(sql_impressao_boleto);
    // The added condition begins with "and", so the base statement has to end inside its WHERE
    // clause. Reading the keys from the table also avoids a long literal list in the SQL.
    Q_Impressao_Boleto.SQL.Add(QStringLiteral("and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0) "));
    Q_Impressao_Boleto.SQL.Add(QStringLiteral(" order by titulo_receber.numero_titulo "));
    Q_Impressao_Boleto.ParamByName(QStringLiteral("numero_primeiro_boleto")).AsFloat(primeiro);
    Q_Impressao_Boleto.ParamByName(QStringLiteral("banco")).AsFloat(CurrencyEdit1->Value());
    Q_Impressao_Boleto.ParamByName(QStringLiteral("data_base")).AsDateTime(AdrockDateTimeEdit1->Date());
    // The routine is looked up in the PROCEDURE_IMPRIME_BOLETO column of the bank's record. It
    // receives the query with its parameters set but not yet opened, together with the printer
    // object.
    ImprimeBoletosRotinaBanco<U_Nota_Faturada_Detalhe_Impressao::ErroCarregandoDll>(RotinaBoletoBanco(banco, QStringLiteral("select    PROCEDURE_IMPRIME_BOLETO from    NORVA_FIN.BANCO where    CODIGO_BANCO = :CODIGO_BANCO")), &Q_Impressao_Boleto, &RDprint);
    // Closing first is what makes the statement run again, since opening an active dataset does
    // nothing.
    Q_Nota.Close();
    Q_Nota.Open();
}

// ---------------------------------------------------------------- laser

bool TF_Nota_Faturada_Detalhe_Impressao::AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente)
{
    return AcabouFaixaNossoNumero(CodigoBanco, SeqContaCorrente);
}

QString TF_Nota_Faturada_Detalhe_Impressao::GeraNossoNumero()
{
    // Works on Seq_Titulo, which must already hold the current title. The spaces are trimmed
    // because ImprimeCobreBemX later compares the number's length with a mask.
    return GeraNossoNumeroTitulo(Seq_Titulo).trimmed();
}

void TF_Nota_Faturada_Detalhe_Impressao::AbreBoletosLaser()
{
    TQuery& q = Q_Impressao_Boleto_Laser;
    q.Close();
    q.SQL.Text(sql_boleto_laser);
    // Unlike the dot-matrix text, this one opens its own WHERE, so the base statement must end
    // without one and must expose the alias t.
    q.SQL.Add(QStringLiteral(" WHERE t.sequencial_nota_saida in ( SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0) "));
    q.SQL.Add(QStringLiteral(" ORDER BY t.nota_saida "));
    q.ParamByName(QStringLiteral("BANCO")).AsFloat(CurrencyEdit1->Value());
    q.ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(AdrockDateTimeEdit1->Date());
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(0);
    q.Open();
    q.First();
    // Both refusals need the opened result, so they come after Open. The cursor is left on the
    // first row, where b_laserClick starts its loop.
    if (q.IsEmpty()) Recusa(QStringLiteral("Não há boletos a serem impressos para este banco!"), mtError);
    if (q.FieldByName(QStringLiteral("CONTA_CORRENTE_DEFAULT")).IsNull())
        Recusa(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"), mtError);
}

void TF_Nota_Faturada_Detalhe_Impressao::b_laserClick(TObject*)
{
    // The laser statement is run for one bank, so the "all banks" value is turned away before the
    // selection is touched.
    if (CurrencyEdit1->Value() == 0) Recusa(QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"), mtInformation);
    ExigeSelecao();
    ColocaNotasSelecionadas();
    AbreBoletosLaser();
    TQuery& q = Q_Impressao_Boleto_Laser;
    // Opened for the company of the first row; AbreDadosTitulo opens it again for each title's own
    // company.
    Q_ParametrosFinanceiro.Close();
    Q_ParametrosFinanceiro.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(q, QStringLiteral("CODIGO_EMPRESA")));
    Q_ParametrosFinanceiro.Open();
    // A negative answer skips the printing of all the titles, but the list is still reloaded
    // below.
    if (VerificaBoletosNotaSaida(NumeroCampo(q, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))))
        for (; !q.Eof(); q.Next()) ImprimeTituloLaser();
    Q_Nota.Close();
    Q_Nota.Open();
}

// Loads the companion data of the title under the cursor: agencies, parameters and payee. Each
// query is closed before its parameter changes, so that it does not keep the rows of the previous
// title.
void TF_Nota_Faturada_Detalhe_Impressao::AbreDadosTitulo()
{
    const TQuery& t = Q_Impressao_Boleto_Laser;
    Q_AgenciaBoleto.Close();
    Q_AgenciaBoleto.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(NumeroCampo(t, QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
    Q_AgenciaBoleto.ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).AsFloat(NumeroCampo(t, QStringLiteral("SEQ_CONTA_CORRESPONDENTE")));
    Q_AgenciaBoleto.Open();
    for (TQuery* p : {&Q_Parametros, &Q_ParametrosFinanceiro}) {
        p->Close();
        p->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(t, QStringLiteral("CODIGO_EMPRESA")));
        p->Open();
    }
    Q_DadosCedente.Close();
    // The payee goes by EMPRESA_LOCAL while the parameters above go by CODIGO_EMPRESA. They are
    // separate columns and must not be swapped.
    Q_DadosCedente.ParamByName(QStringLiteral("EMPRESA")).AsFloat(NumeroCampo(t, QStringLiteral("EMPRESA_LOCAL")));
    Q_DadosCedente.Open();
}

// Prints the title under the cursor. The members are set first because the number, the bank note
// and both ways of printing read them instead of taking arguments.
void TF_Nota_Faturada_Detalhe_Impressao::ImprimeTituloLaser()
{
    const TQuery& t = Q_Impressao_Boleto_Laser;
    Seq_Titulo = NumeroCampo(t, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    Codigo_Banco = NumeroCampo(t, QStringLiteral("CODIGO_BANCO"));
    // Kept as variants so that a missing correspondent bank can be told apart from a number.
    Banco_Correspondente = t.FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).AsVariant();
    conta_correspondente = t.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).AsVariant();
    AbreDadosTitulo();
    const bool correspondente = !Banco_Correspondente.IsNullOrEmpty();
    // With a correspondent bank, the range check and the bank note use that bank's account. For a
    // title at bank 10 with correspondent 20, banco_NN is 20 and sequencial_conta is the
    // correspondent's account, while Codigo_Banco stays 10.
    banco_NN = correspondente ? Banco_Correspondente.ToDouble() : Codigo_Banco;
    sequencial_conta = correspondente ? conta_correspondente.ToDouble() : NumeroCampo(t, QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"));
    NumeroBoletoTitulo = GeraNossoNumero();
    // The range check warns the user; whatever it answers, the title prints.
    AcabouFaixaNN(Variant(banco_NN), Variant(sequencial_conta));
    // The component path returns early because it may still change the number, and it makes its
    // own check once the number is final.
    if (NumeroCampo(t, QStringLiteral("UTILIZA_COBREBEMX")) == 1) {
        ImprimeCobreBemX();
        return;
    }
    ExigeNossoNumero(NumeroBoletoTitulo);
    PreencheBoletoTitulo();
    gbBoleto.Imprimir();
}

QString TF_Nota_Faturada_Detalhe_Impressao::ObservacaoTitulo()
{
    const TQuery& t = Q_Impressao_Boleto_Laser;
    const QString correspondente = TextoCampo(t, QStringLiteral("BANCO_CORRESPONDENTE"));
    Q_Observacao_Banco.Close();
    // Correspondent 320 brings its own bank's note; with any other correspondent the title's own
    // bank is asked. The account passed is still the correspondent's, and its note, when not
    // blank, wins over the bank's. A title at bank 10 with correspondent 20 thus gets the note of
    // the account at 20, or else that of bank 10.
    Q_Observacao_Banco.ParamByName(QStringLiteral("BANCO")).AsFloat(correspondente == QLatin1String("320") ? 320 : Codigo_Banco);
    Q_Observacao_Banco.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(sequencial_conta);
    Q_Observacao_Banco.Open();
    // No record gives an empty text, which both callers treat as having no note.
    return Q_Observacao_Banco.IsEmpty() ? QString() : TextoCampo(Q_Observacao_Banco, QStringLiteral("OBSERVACAO_BOLETO"));
}

void TF_Nota_Faturada_Detalhe_Impressao::PreencheBoletoTitulo()
{
    TEntradaBoleto e;
    e.Linha = TLinhaBoleto::De(Q_Impressao_Boleto_Laser);
    e.Cedente = TLinhaBoleto::De(Q_DadosCedente);
    e.Agencia = TLinhaBoleto::De(Q_AgenciaBoleto);
    e.ParametrosFin = TLinhaBoleto::De(Q_ParametrosFinanceiro);
    // A company without a parameter row gives no abatement.
    e.DescontoAbatimentoBoleto = !Q_Parametros.IsEmpty() && NumeroCampo(Q_Parametros, QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")) == 1;
    e.MetodoFaturamento = Metodo_Faturamento;
    e.CalculoMora = Calculo_Mora;
    // The number must have been generated and checked by now; this method only copies it.
    e.NossoNumero = NumeroBoletoTitulo;
    e.Agora = Now();
    // Every title starts from a cleared boleto (the filling resets it).
    PreencheBoleto(gbBoleto, e, TVarianteBoleto::Laser, nullptr);
    TObservacaoBoleto obs;
    const QString nota = ObservacaoTitulo();
    // A note made only of blanks leaves Texto unset, so it is not handed on as if it were an
    // instruction.
    if (!nota.trimmed().isEmpty()) obs.Texto = Variant(nota);
    // The lambda holds a reference to e, so obs must not be kept beyond this method. It reports an
    // abatement placeholder through its third argument and leaves the fourth untouched.
    obs.Substitui = [&e](const QString& texto, int, bool& abatimento, bool&) {
        return SubstituiMarcadoresBoleto(texto, MarcadoresTitulo(e.Linha), abatimento);
    };
    bool abatimento = false, protesto = false;
    // This has to follow PreencheBoleto, which resets the boleto and would wipe the instructions.
    // It also has to precede the two steps below, which override the abatement and search the
    // instruction lines.
    MontaInstrucoes(gbBoleto, e, TVarianteBoleto::Laser, obs, abatimento, protesto);
    // This window states the abatement whether or not the note names it.
    gbBoleto.DescontoAbatimento = e.DescontoAbatimentoBoleto ? Currency::FromDouble(e.Linha.Num(QStringLiteral("DESCONTO_ABATIMENTO"))) : Currency();
    // Applies only when the title's EMPRESA_LOCAL is 1. It runs last because it looks for the
    // payee's CNPJ line among the instructions already built.
    if (Metodo_Faturamento == QLatin1String("METODO_B") && e.Linha.Num(QStringLiteral("EMPRESA_LOCAL")) == 1)
        AcrescentaProtestoMetodoB(gbBoleto, e.Linha);
}

// The optional boleto component: one document per title, printed without preview. Its
// mail settings carry no credentials: nothing is mailed from here.
void TF_Nota_Faturada_Detalhe_Impressao::ImprimeCobreBemX()
{
    const TQuery& t = Q_Impressao_Boleto_Laser;
    auto txt = [&t](const char* c) { return TextoCampo(t, QString::fromLatin1(c)).trimmed(); };
    // For bank 104 the first character is dropped, so "12345" goes on as "2345". The member itself
    // is changed, and this comes before the length test and the final check further down.
    if (static_cast<int>(Codigo_Banco) == 104) NumeroBoletoTitulo.remove(0, 1);
    // The folder is required because the paths of the bar code images and the logo are both built
    // from it.
    if (Q_ParametrosFinanceiro.IsEmpty() || TextoCampo(Q_ParametrosFinanceiro, QStringLiteral("CAMINHO_IMAGENS_COBREBEMX")).trimmed().isEmpty())
        Recusa(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "), mtError);
    // The component is obtained again for each title, so the settings and the single document
    // added below belong to this title alone.
    CobreBemX = CriaComponenteBoleto();
    IComponenteBoleto& cbx = *CobreBemX;
    // The hyphen is added only when there is a digit: agency 1234 with digit 5 gives "1234-5", and
    // with a blank digit just "1234".
    const QString digitoAgencia = TextoCampo(Q_AgenciaBoleto, QStringLiteral("DIGITO_AGENCIA_DEFAULT")).trimmed();
    cbx.CodigoAgencia = TextoCampo(Q_AgenciaBoleto, QStringLiteral("CODIGO_AGENCIA_DEFAULT")).trimmed() +
                        (digitoAgencia.isEmpty() ? QString() : QStringLiteral("-") + digitoAgencia);
    cbx.NumeroContaCorrente = txt("CONTA_CORRENTE_DEFAULT") + QStringLiteral("-") + txt("DIGITO_CONTA_CORRENTE_DEFAULT");
    cbx.CodigoCedente = txt("CODIGO_CEDENTE_FORMATADO");
    // These three values are fixed; the number that identifies this title is assigned to the
    // document itself further down.
    cbx.InicioNossoNumero = QStringLiteral("1");
    cbx.FimNossoNumero = QStringLiteral("4");
    cbx.ProximoNossoNumero = QStringLiteral("2");
    TCbxPadroesBoletoEmail& mail = cbx.PadroesBoleto.PadroesBoletoEmail;
    mail.SMTP.Porta = 25;
    mail.PadroesEmail.Assunto = QStringLiteral("Boleto de Cobrança");
    mail.PadroesEmail.EmailFrom.Endereco = txt("EMAIL_FINANCEIRO");
    mail.PadroesEmail.EmailFrom.Nome = txt("NOME_EMPRESA");
    mail.PadroesEmail.FormaEnvio = 0;
    CaminhoExe = TextoCampo(Q_ParametrosFinanceiro, QStringLiteral("CAMINHO_IMAGENS_COBREBEMX")).trimmed();
    if (!CaminhoExe.endsWith(QLatin1Char('\\'))) CaminhoExe += QLatin1Char('\\');
    TCbxPadroesBoletoImpresso& imp = cbx.PadroesBoleto.PadroesBoletoImpresso;
    imp.CaminhoImagensCodigoBarras = CaminhoExe;
    imp.ArquivoLogotipo = CaminhoExe + QStringLiteral("BannerCBX.gif");
    imp.MargemSuperior = 3;
    // A bank with its own HTML gets the customised receipt layout, and the others get the standard
    // one. The lookup uses the title's own bank even when there is a correspondent.
    const Variant html = BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("HTML_BOLETO_COBREBEMX"), QStringLiteral("CODIGO_BANCO"),
                                    {}, Variant(Codigo_Banco));
    imp.LayoutBoleto = html.IsNullOrEmpty() ? QStringLiteral("CarnetReciboTopo") : QStringLiteral("PadraoReciboPersonalizado");
    if (!html.IsNullOrEmpty()) imp.HTMLReciboPersonalizado = html.ToString();

    TCbxDocumento& d = cbx.DocumentosCobranca.Add();
    d.NumeroDocumento = txt("NUMERO_DOCUMENTO");
    d.NomeSacado = txt("NOME_CLIENTE");
    // Only 'F' fills the CPF field; any other type, a blank one included, sends the number as a
    // CNPJ.
    if (txt("TIPO_INSCRICAO") == QLatin1String("F")) d.CPFSacado = txt("CNPJ_CLIENTE");
    else d.CNPJSacado = txt("CNPJ_CLIENTE");
    d.EnderecoSacado = txt("ENDERECO");
    d.BairroSacado = txt("BAIRRO");
    d.CidadeSacado = txt("CIDADE");
    d.EstadoSacado = txt("UF");
    d.CepSacado = txt("CEP");
    const QString hoje = FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date());
    d.DataDocumento = hoje;
    d.DataProcessamento = hoje;
    // With no due date the field is left unset instead of being given the text of an empty date.
    if (!t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull())
        d.DataVencimento = FormatDateTime(QStringLiteral("dd/mm/yyyy"), t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime());
    d.ValorDocumento = NumeroCampo(t, QStringLiteral("VALOR"));
    // METODO_C charges a daily percentage; it is set once and kept.
    if (Calculo_Mora == QLatin1String("METODO_C")) d.PercentualJurosDiaAtraso = NumeroCampo(t, QStringLiteral("MORA_DIARIA"));
    else d.ValorJurosDiaAtraso = NumeroCampo(t, QStringLiteral("MORA_DIARIA"));
    // The same MULTA column is read in two ways: a value of 2 is a fine of 2 percent under
    // METODO_A and an amount of 2.00 otherwise.
    if (Calculo_Multa == QLatin1String("METODO_A")) d.PercentualMultaAtraso = NumeroCampo(t, QStringLiteral("MULTA"));
    else d.valorMultaAtraso = NumeroCampo(t, QStringLiteral("MULTA"));
    const bool abatimento = !Q_Parametros.IsEmpty() && NumeroCampo(Q_Parametros, QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")) == 1;
    // The abatement is stated only when the company's parameter asks for it, whatever the title's
    // row holds.
    d.ValorDesconto = abatimento ? NumeroCampo(t, QStringLiteral("DESCONTO_ABATIMENTO")) : 0;
    d.ValorOutrosAcrescimos = 0;
    d.PadroesBoleto.Demonstrativo.clear();
    // The note of the title's own bank and account, as the laser boleto takes it.
    const QString nota = ObservacaoTitulo();
    if (!nota.trimmed().isEmpty()) {
        // The substitution needs somewhere to report an abatement placeholder, but the answer is
        // not used because the discount has already been set from the parameter.
        bool comAbatimento = false;
        d.PadroesBoleto.InstrucoesCaixa = SubstituiMarcadoresBoleto(nota, MarcadoresTitulo(TLinhaBoleto::De(t)), comAbatimento);
    }
    // The entry carries the payer's name and no mail address.
    d.EnderecosEmailSacado.Add().Nome = d.NomeSacado;
    d.ControleProcessamentoDocumento = TCbxControleProcessamento();
    d.NossoNumero = NumeroBoletoTitulo;
    // A number no longer than the mask is taken to lack its DAC, and the component is told to work
    // it out. With a mask of 10 characters, a number of 10 gets one and a number of 11 is used as
    // it stands.
    if (!d.NossoNumero.isEmpty() && d.NossoNumero.size() < cbx.MascaraNossoNumero().size() + 1) d.CalculaDacNossoNumero = true;
    // The check comes this late because the number may have lost its first character above; what
    // is tested is exactly what will be printed.
    ExigeNossoNumero(d.NossoNumero);
    cbx.ImprimeBoletosSemPreview();
}
