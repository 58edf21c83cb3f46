/*
 * Prints the bank slips of a load list's invoices, either on dot-matrix forms or by laser.
 * FormShow reads the company's settings, decides which of the two buttons can be used, proposes
 * bank and first number and, if Q_Nota is already open, selects all its invoices. Both print
 * buttons then pass the selected invoices on through rows of NORVA.CLAUSULA_IN, key 0 for
 * dot-matrix and key 9 for laser, and reload the grid afterwards.
 */
#include "shipping/U_Nota_Faturada_Detalhe_Impressao.h"
#include "billing/U_Nota_Faturada.h"
#include "billing/U_Nota_Faturada_Imprimir.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

namespace {
const char* const kDescricaoDetalheImpressao =
#include "shipping/U_Nota_Faturada_Detalhe_Impressao.dfm.inc"
    ;

// The load list's invoices with the bank of their titles: linked through the order, or
// (butcher and distribution load lists) through the invoice itself.
void TextoNotasBoleto(TQuery& q, const char* nome, const char* ligacao)
{
    q.Name(QString::fromUtf8(nome));
    q.SQL.Add(QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.VALOR_TOTAL, NS.CODIGO_EMPRESA, C.RAZAO_SOCIAL,"));
    // MIN leaves one bank per invoice even when its open titles are spread over several, 3 and 7
    // giving 3, and null when no title is open.
    q.SQL.Add(QStringLiteral("       (SELECT MIN(T.CODIGO_BANCO) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_FIN.TITULO_RECEBER T"));
    q.SQL.Add(QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"));
    q.SQL.Add(QString::fromUtf8(ligacao));
    q.SQL.Add(QStringLiteral("           AND T.DATA_BAIXA IS NULL) CODIGO_BANCO"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE C"));
    q.SQL.Add(QStringLiteral(" WHERE C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"));
    q.SQL.Add(QStringLiteral("   AND NS.SEQUENCIAL_ROMANEIO = :romaneio"));
    q.SQL.Add(QStringLiteral("   AND NS.SITUACAO IN ('G', 'I')"));
    q.SQL.Add(QStringLiteral(" ORDER BY NS.NOTA_SAIDA"));
}
} // namespace

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(TApplication* app) : TForm(static_cast<TComponent*>(nullptr))
{
    // The form has no owner; it is registered with the application, which gets a callback to free
    // it. The destructor takes the entry out again.
    if (app) app->InsertComponent(this, [this] { Free(); }, ClassName());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDetalheImpressao), QStringLiteral("shipping/U_Nota_Faturada_Detalhe_Impressao.dfm"))
        .Bind(QStringLiteral("Label1"), Label1)
        .Bind(QStringLiteral("AdrockDateTimeEdit1"), AdrockDateTimeEdit1)
        .Bind(QStringLiteral("b_imprimir"), b_imprimir)
        .Bind(QStringLiteral("b_laser"), b_laser)
        .Bind(QStringLiteral("b_sair"), b_sair)
        .Bind(QStringLiteral("CheckBox1"), CheckBox1)
        .Bind(QStringLiteral("CurrencyEdit1"), CurrencyEdit1)
        .Bind(QStringLiteral("Label3"), Label3)
        .Bind(QStringLiteral("boleto_1"), boleto_1)
        .Bind(QStringLiteral("boleto_2"), boleto_2)
        .Bind(QStringLiteral("DBGrid1"), DBGrid1);
    for (TCurrencyEdit* e : {CurrencyEdit1, boleto_1, boleto_2}) {
        e->DecimalPlaces(0);
        e->DisplayFormat(QStringLiteral("0"));
    }
    Q_Impressao_Boleto.Name(QStringLiteral("Q_Impressao_Boleto"));
    Q_Impressao_Boleto.SQL.Text(SqlImpressaoBoletoMatricial());
    // b_imprimirClick appends conditions to this query, so the plain text is kept to start from at
    // each print; otherwise they would pile up.
    sql_impressao_boleto = Q_Impressao_Boleto.SQL.Text();
    // The boleto forms: an Epson on LPT1, 24 lines of 82 columns at 12 characters per inch.
    RDprint.TamanhoQteLinhas = 24;
    RDprint.TamanhoQteColunas = 82;
    RDprint.FonteTamanhoPadrao = S12cpp;
    RDprint.OpcoesPreview.Preview = false;
    TextoNotasBoleto(Q_Nota, "Q_Nota", "           AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO");
    TextoNotasBoleto(Q_NotaMarchant, "Q_NotaMarchant", "           AND R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA");
    // A row: a title of the load list (or of one invoice) whose value follows an index.
    Q_Indice.Name(QStringLiteral("Q_Indice"));
    Q_Indice.SQL.Add(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_INDICE"));
    Q_Indice.SQL.Add(QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_MAT.NOTA_SAIDA NS"));
    Q_Indice.SQL.Add(QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"));
    Q_Indice.SQL.Add(QStringLiteral("   AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"));
    Q_Indice.SQL.Add(QStringLiteral("   AND NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"));
    // With :nota as 'F' the whole load list is searched; another value narrows it to the one
    // invoice.
    Q_Indice.SQL.Add(QStringLiteral("   AND (:nota = 'F' OR NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)"));
    // An empty index counts as 1, and both are left out.
    Q_Indice.SQL.Add(QStringLiteral("   AND NVL(T.CODIGO_INDICE, 1) <> 1"));
    DS_Nota = new TDataSource(this);
    DS_Nota->DataSet(&Q_Nota);
    DBGrid1->DataSource(DS_Nota);
    DBGrid1->Options(DBGrid1->Options() | dgMultiSelect);
    struct ColunaBoleto { const char* campo; const char* titulo; int largura; };
    static const ColunaBoleto colunas[] = {{"NOTA_SAIDA", "Nota Fiscal", 80}, {"RAZAO_SOCIAL", "Cliente", 300},
                                           {"VALOR_TOTAL", "Valor", 100}, {"CODIGO_BANCO", "Banco", 60}};
    for (const ColunaBoleto& c : colunas) {
        TColumn* col = DBGrid1->Columns.Add();
        col->FieldName(QString::fromUtf8(c.campo));
        col->Title.Caption = QString::fromUtf8(c.titulo);
        col->Width(c.largura);
    }
    OnShow = [this](TObject* s) { FormShow(s); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    CurrencyEdit1->OnExit = [this](TObject* s) { CurrencyEdit1Exit(s); };
    b_imprimir->OnClick = [this](TObject* s) { b_imprimirClick(s); };
    b_laser->OnClick = [this](TObject* s) { b_laserClick(s); };
    b_sair->OnClick = [this](TObject*) { Close(); };
    DoCreate();
}

TF_Nota_Faturada_Detalhe_Impressao::~TF_Nota_Faturada_Detalhe_Impressao()
{
    BeforeDestruction();
    // Undoes the InsertComponent of the constructor, so the application keeps no callback to a
    // form that no longer exists.
    if (Application) Application->RemoveComponent(this);
}

// Empresa at 0 means that the caller set none; the current company then stands in, or 0 if there
// is none.
double TF_Nota_Faturada_Detalhe_Impressao::EmpresaDaJanela() const
{
    if (Empresa != 0) return Empresa;
    const Variant atual = EmpresaAtual();
    return atual.IsNullOrEmpty() ? 0 : atual.ToDouble();
}

bool TF_Nota_Faturada_Detalhe_Impressao::Frigorifico() const { return RamoFrigorifico(RamoAtividade); }

void TF_Nota_Faturada_Detalhe_Impressao::FormShow(TObject*)
{
    TQuery config(QStringLiteral("Data_Base"));
    config.SQL.Add(QStringLiteral("SELECT /*PRG# 4493*/ calculo_faturamento FROM norva.config_norva"));
    config.Open();
    Metodo_Faturamento = config.IsEmpty() ? QString() : TextoCampo(config, QStringLiteral("CALCULO_FATURAMENTO"));
    Calculo_Mora = LeConfiguracao(QStringLiteral("calculo_mora")).ToString();
    Calculo_Multa = LeConfiguracao(QStringLiteral("calculo_multa")).ToString();
    const double empresa = EmpresaDaJanela();
    const Variant laser = BuscaValor(QStringLiteral("NORVA_FIN.PARAMETROS"), QStringLiteral("IMPRIME_BOLETO_LASER"),
                                     QStringLiteral("CODIGO_EMPRESA"), {}, Variant(empresa));
    // Only a stored 1 turns laser on; a missing or empty parameter leaves dot-matrix. The two
    // lines below then make just one of the print buttons usable.
    ImprimeLaser = !laser.IsNullOrEmpty() && laser.ToDouble() == 1;
    b_laser->Visible(ImprimeLaser);
    b_imprimir->Enabled(!ImprimeLaser);
    RamoAtividade = RamoAtividadeEmpresa(empresa);
    DBGrid1->SelectedRows.Clear();
    if (Q_Nota.Active()) {
        // Selects every row and leaves the query on the first one, so Banco becomes the bank of
        // the lowest invoice number.
        CheckBox1Click(nullptr);
        Banco = Q_Nota.IsEmpty() ? 0 : Q_Nota.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
    }
    CurrencyEdit1->Value(Banco);
    // Setting Value is not leaving the box, so the bank name is fetched by hand.
    CurrencyEdit1Exit(nullptr);
    PrimeiroNumeroBoleto();
    ActiveControl(CurrencyEdit1);
}

// Laser: the numbers are the bank's. Dot-matrix: the next of the last eleven-digit number.
void TF_Nota_Faturada_Detalhe_Impressao::PrimeiroNumeroBoleto()
{
    if (ImprimeLaser) {
        for (TCurrencyEdit* e : {boleto_1, boleto_2}) {
            e->Enabled(false);
            e->Color(clBtnFace);
            e->Value(0);
        }
        return;
    }
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 4493*/ T.NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER T"));
    // Finds the title with the highest key among those with an eleven-character number: the latest
    // title, not the one with the highest number.
    q.SQL.Add(QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = (SELECT MAX(X.SEQUENCIAL_TITULO_RECEBER) FROM NORVA_FIN.TITULO_RECEBER X"));
    q.SQL.Add(QStringLiteral("                                       WHERE LENGTH(X.NUMERO_TITULO_BANCO) = 11)"));
    q.Open();
    double ultimo = 0;
    // With no such title, or a number that does not parse, the boxes stay as they are.
    if (q.IsEmpty() || !TryStrToFloat(TextoCampo(q, QStringLiteral("NUMERO_TITULO_BANCO")), ultimo)) return;
    for (TCurrencyEdit* e : {boleto_1, boleto_2}) {
        e->Enabled(true);
        // A last number of 00000001234 puts 1235 in both boxes, so they agree from the start as
        // b_imprimirClick demands.
        e->Value(ultimo + 1);
    }
}

void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(TObject*)
{
    if (!Q_Nota.Active()) return;
    // The grid marks the row its query stands on, so the query is walked from end to end, then put
    // back on the first row.
    for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) DBGrid1->SelectedRows.CurrentRowSelected(true);
    Q_Nota.First();
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(TObject*)
{
    const double b = CurrencyEdit1->Value();
    // Bank 0 stands for all banks; a code not found in the table leaves the name blank.
    if (b == 0) {
        Label3->Caption(QStringLiteral("<Todos>"));
        return;
    }
    const Variant nome = BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {}, Variant(b));
    Label3->Caption(nome.IsNullOrEmpty() ? QString() : nome.ToString());
}

// Replaces the rows kept under chave with the keys of the invoices marked in the grid. soBanco
// limits them to one bank, and 0 sets no limit.
void TF_Nota_Faturada_Detalhe_Impressao::ColocaNotasSelecionadas(int chave, double soBanco)
{
    clausula_in.clear();
    LimpaClausulaIn(chave);
    const TBookmark atual = Q_Nota.GetBookmark();
    for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) {
        // Stored before the selection test, so after the loop banco holds the last row's bank even
        // if that row was skipped; b_imprimirClick picks its routine from it.
        banco = Q_Nota.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
        if (!DBGrid1->SelectedRows.CurrentRowSelected() || (soBanco != 0 && banco != soBanco)) continue;
        const double nota = Q_Nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
        // The statements read the key's rows for every branch: the list is never pasted.
        InsereClausulaIn(chave, Variant(nota));
        // Other branches also get the keys as text, 101 and 102 becoming "101,102"; for
        // Frigorifico clausula_in stays empty.
        if (!Frigorifico()) {
            if (!clausula_in.isEmpty()) clausula_in += QLatin1Char(',');
            clausula_in += FormatFloat(QStringLiteral("0"), nota);
        }
    }
    Q_Nota.GotoBookmark(atual);
}

void TF_Nota_Faturada_Detalhe_Impressao::b_imprimirClick(TObject*)
{
    clausula_in.clear();
    // Emptied before the checks, so a refused print leaves no selection of an earlier run under
    // key 0.
    LimpaClausulaIn(0);
    const double primeiro = boleto_1->Value();
    if (primeiro == 0) {
        MessageDlg(QStringLiteral("Digite o número do primeiro boleto!"), mtError, mbOK);
        Abort();
    }
    // The first number has to stand alike in both boxes before anything is printed; a mismatch
    // clears them both.
    if (primeiro != boleto_2->Value()) {
        MessageDlg(QStringLiteral("Número do boleto não confere! Digite novamente!"), mtWarning, mbOK);
        boleto_1->Clear();
        boleto_2->Clear();
        if (boleto_1->CanFocus()) boleto_1->SetFocus();
        Abort();
    }
    // Zeros fill the number up to eleven digits, so 1234 passes as 00000001234 and only a longer
    // one, such as 123456789012, fails.
    if (Frigorifico() && FormatFloat(QStringLiteral("00000000000"), primeiro).size() != 11) {
        MessageDlg(QStringLiteral("Número de Boleto inválido!"), mtError, mbOK);
        Abort();
    }
    ColocaNotasSelecionadas(0, 0);
    Q_Impressao_Boleto.Close();
    Q_Impressao_Boleto.SQL.Text(sql_impressao_boleto);
    // Must name the key that ColocaNotasSelecionadas(0, 0) has just filled, and come before the
    // ORDER BY.
    Q_Impressao_Boleto.SQL.Add(QStringLiteral("and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0) "));
    Q_Impressao_Boleto.SQL.Add(QStringLiteral(" order by titulo_receber.numero_titulo "));
    Q_Impressao_Boleto.ParamByName(QStringLiteral("numero_primeiro_boleto")).AsFloat(primeiro);
    Q_Impressao_Boleto.ParamByName(QStringLiteral("banco")).AsFloat(CurrencyEdit1->Value());
    Q_Impressao_Boleto.ParamByName(QStringLiteral("data_base")).AsDateTime(AdrockDateTimeEdit1->Date());
    // The routine is the one of the last invoice's bank, whatever rows are selected.
    ImprimeBoletosRotinaBanco<U_Nota_Faturada_Detalhe_Impressao::ErroCarregandoDll>(
        RotinaBoletoBanco(banco), &Q_Impressao_Boleto, &RDprint);
    Q_Nota.Close();
    Q_Nota.Open();
}

void TF_Nota_Faturada_Detalhe_Impressao::b_laserClick(TObject*)
{
    // Bank 0 has to be stopped here, because ColocaNotasSelecionadas would take it as no limit and
    // pass on invoices of every bank.
    if (CurrencyEdit1->Value() == 0) {
        MessageDlg(QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"), mtInformation, mbOK);
        Abort();
    }
    if (DBGrid1->SelectedRows.Count() == 0) {
        MessageBox(QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
        Abort();
    }
    // The worker's laser print numbers each title, checks its range and prints it; it
    // reads the invoices under key 9: those of the chosen bank.
    ColocaNotasSelecionadas(9, CurrencyEdit1->Value());
    std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(Application));
    boletos->Empresa = EmpresaDaJanela();
    try {
        boletos->B_ImpressaoLaserClick(nullptr);
    } catch (...) {
        // The rows under key 9 are removed on failure as on success, so none are left for a later
        // print; the exception then goes on to the caller.
        LimpaClausulaIn(9);
        throw;
    }
    LimpaClausulaIn(9);
    Q_Nota.Close();
    Q_Nota.Open();
}
