// The instalments dialog: the count and the due-date mode, the number split of the
// source title and its counter, the duplicate check, and the copies written in one
// transaction (a clash or a failure leaves none).
#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace titulo_receber;

namespace {
const char* const kDescricaoGerarParcelas =
#include "finance/receivables/U_GerarParcelasContasReceber.dfm.inc"
    ;

const char* const kSQLNovoSequencial = "select norva_fin.sq_titulo_receber.nextval sequencial from dual";
// The separator comes from the parameters of the title's own company. The left join keeps the
// title when that company has no parameters row, and NVL then gives "-".
const char* const kSQLOrigem =
    "SELECT /*PRG #6085*/ T.NUMERO_TITULO, NVL(P.SEPARADOR_SUFIXO_PARCELA, '-') SEPARADOR_SUFIXO_PARCELA, T.CODIGO_EMPRESA,\n"
    "       T.SEQUENCIAL_ESPECIE_TITULO, T.DATA_EMISSAO, T.CODIGO_CLIENTE\n"
    "  FROM NORVA_FIN.TITULO_RECEBER T\n"
    "  LEFT JOIN NORVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER";
// TRUNC on both sides compares the emission by day, so a time of day stored in either date does
// not hide a duplicate.
const char* const kSQLDuplicado =
    "SELECT COUNT(*) N FROM NORVA_FIN.TITULO_RECEBER\n"
    " WHERE NUMERO_TITULO = :NUMERO_TITULO AND CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO AND TRUNC(DATA_EMISSAO) = TRUNC(:DATA_EMISSAO)\n"
    "   AND CODIGO_CLIENTE = :CODIGO_CLIENTE";
// What an instalment copies of its source, unchanged; every other column takes the
// table's default.
const char* const kColunasCopiadas[] = {
    "SEQUENCIAL_COBRANCA", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPENHO", "CODIGO_CLIENTE",
    "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_TIPO_BAIXA", "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA", "SEQUENCIAL_TITULO_ANTERIOR",
    "SEQUENCIAL_BORDERO", "DATA_EMISSAO", "VALOR", "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO", "DATA_BAIXA", "VALOR_RECEBIDO",
    "ORIGEM", "JUSTIFICATIVA", "USUARIO_BAIXA", "COMISSAO", "TERMO_RESPONSABILIDADE", "USUARIO_REABERTURA", "DATA_REABERTURA",
    "NUMERO_TITULO_BANCO", "DATA_COMISSAO", "ABATIMENTO", "DESPESAS", "NUMERO_COBRANCA", "NUMERO_RECNO_DATAFLEX",
    "CODIGO_REPRESENTANTE_BAIXA", "SEQUENCIAL_AD", "CODIGO_INDICE", "CODIGO_BANCO", "SEQUENCIAL_CONTA_CORRENTE", "BANCO_CORRESPONDENTE",
    "OBSERVACAO", "DATA_LUCRO_PERDA", "CODIGO_INDICE_LUCRO_PERDA", "VALOR_LUCRO_PERDA", "ID_CONTRATO", "ID_ESPECIE_COBRANCA",
    "CODIGO_EMPRESA_LOCAL", "CODIGO_CLIENTE_EMITENTE", "CODIGO_OBJETO_CUSTO"};

// Builds the copy as an INSERT fed by a SELECT on the source row. QString::arg replaces both %1
// with the same list, which keeps the target and source columns in the same order. VENCIMENTO is
// used twice, so the copy's original due date equals its own due date and not the source's.
QString SQLInsereParcela()
{
    QStringList colunas;
    for (const char* c : kColunasCopiadas) colunas << QString::fromLatin1(c);
    const QString lista = colunas.join(QStringLiteral(", "));
    return QStringLiteral("BEGIN\n"
                          "  INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL,\n"
                          "         %1)\n"
                          "  SELECT :SEQUENCIAL_NOVO, :NUMERO_TITULO, TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'), TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'),\n"
                          "         %1\n"
                          "    FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_ORIGEM;\n"
                          "END;")
        .arg(lista);
}

const QString kDigiteParcelas = QStringLiteral("Digite a quantidade de parcelas !");
const QString kTotalDiferente = QStringLiteral("Valor total parcelas diferente do valor do contrato !");
} // namespace

// Gives the counter for the first copy: "4" gives 5, while "A" or a number too large for an int
// gives 1.
int TNumeroParcela::ProximoContador() const
{
    bool inteiro = false;
    const int n = parcela.toInt(&inteiro);
    return inteiro ? n + 1 : 1;
}

// Brings "/" and "-" to the company's separator and cuts at its first two occurrences. With
// separator "." the number "1000/2-A" becomes "1000.2.A": prefix "1000", instalment "2", suffix
// "A", so the next counter is 3.
TNumeroParcela DivideNumeroParcela(const QString& numero, const QString& separador)
{
    const QString sep = separador.isEmpty() ? QStringLiteral("-") : separador;
    QString n = numero;
    // The order matters: "/" is first turned into "-", so the second replacement catches both
    // characters.
    n.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (sep != QLatin1String("-")) n.replace(QLatin1Char('-'), sep);
    TNumeroParcela r;
    const int primeiro = n.indexOf(sep);
    // Without a separator the prefix stays empty and the whole number is the instalment: "789"
    // leads to counter 790.
    if (primeiro < 0) {
        r.parcela = n.trimmed();
    } else {
        r.prefixo = n.left(primeiro);
        const int segundo = n.indexOf(sep, primeiro + sep.size());
        r.parcela = (segundo < 0 ? n.mid(primeiro + sep.size()) : n.mid(primeiro + sep.size(), segundo - primeiro - sep.size())).trimmed();
        if (segundo >= 0) r.sufixo = n.mid(segundo + sep.size());
    }
    // A number ending in its separator, such as "55-", has an empty instalment; it counts as 1 and
    // the first copy gets 2.
    if (r.parcela.isEmpty()) r.parcela = QStringLiteral("1");
    return r;
}

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe& detalhe)
    : TF_Single_Form(&detalhe), detalhe_(detalhe)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoGerarParcelas), QStringLiteral("finance/receivables/U_GerarParcelasContasReceber.dfm"))
        .BIND_MEMBER(Edit1).BIND_MEMBER(AdrockRadioGroup1).BIND_MEMBER(Edit2)
        .BIND_MEMBER(Label3).BIND_MEMBER(Label4).BIND_MEMBER(Label7)
        .BIND_MEMBER(Label6).BIND_MEMBER(DBText1).BIND_MEMBER(Label5)
        .BIND_MEMBER(Label8).BIND_MEMBER(B_OK);
    Name(QStringLiteral("F_GerarParcelasContasReceber"));
    B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
    Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
    AdrockRadioGroup1->OnClick = [this](TObject* s) { AdrockRadioGroup1Click(s); };
    // Last, so that the controls are bound and the handlers set when it runs.
    DoCreate();
}

// Called here because a base destructor runs after this class's own part is gone, and virtual
// calls from there no longer reach it.
TF_GerarParcelasContasReceber::~TF_GerarParcelasContasReceber() { BeforeDestruction(); }

std::vector<std::pair<QString, QString>> TF_GerarParcelasContasReceber::Instrucoes()
{
    return {{QStringLiteral("novo sequencial"), QString::fromUtf8(kSQLNovoSequencial)},
            {QStringLiteral("origem"), QString::fromUtf8(kSQLOrigem)},
            {QStringLiteral("duplicado"), QString::fromUtf8(kSQLDuplicado)},
            {QStringLiteral("insere parcela"), SQLInsereParcela()}};
}

void TF_GerarParcelasContasReceber::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Cleared so that a key from an earlier showing is not taken for one of this showing.
    v_new_sequencial = 0;
}

void TF_GerarParcelasContasReceber::AdrockRadioGroup1Click(TObject*)
{
    // Item 0 shows the fixed date label, the other item the edit for the days between instalments.
    // B_OKClick reads that edit only for item 1.
    const bool fixo = AdrockRadioGroup1->ItemIndex() == 0;
    Label3->Visible(fixo);
    Edit2->Visible(!fixo);
}

// Contract mode has no flag of its own: it is on while Label6 is visible, so hiding or showing
// that label also changes how many copies are made.
bool TF_GerarParcelasContasReceber::ModoContrato() const { return Label6->Visible(); }

int TF_GerarParcelasContasReceber::QuantidadeDigitada()
{
    // A count that is not a whole number stops with the conversion error, before anything runs.
    return StrToInt(Edit1->Text().trimmed());
}

void TF_GerarParcelasContasReceber::Edit1Exit(TObject*)
{
    if (Edit1->Text().trimmed().isEmpty()) {
        if (Edit1->CanFocus()) ActiveControl(Edit1);
        Recusa(kDigiteParcelas, mtError);
    }
    Label4->Visible(true);
    const double total = StrToFloat(Edit1->Text().trimmed()) * NumeroCampo(*detalhe_.MainTable, QStringLiteral("VALOR"));
    if (Label8->Visible()) Label8->Caption(FormatFloat(QStringLiteral("##,###,##0.00"), total));
    // Both amounts are compared as text with two decimals, so binary rounding in the product
    // cannot make equal sums differ: 3 x 33.10 and 99.30 read the same.
    if (ModoContrato() && FormatFloat(QStringLiteral(",##0.00"), total) != FormatFloat(QStringLiteral(",##0.00"), valor_contrato)) {
        if (Edit1->CanFocus()) ActiveControl(Edit1);
        Recusa(kTotalDiferente, mtError);
    }
}

void TF_GerarParcelasContasReceber::B_OKClick(TObject*)
{
    TQuery& titulo = *detalhe_.MainTable;
    // The count.
    if (Edit1->Text().trimmed().isEmpty()) {
        if (Edit1->CanFocus()) ActiveControl(Edit1);
        Recusa(kDigiteParcelas, mtError);
    }
    const int n = QuantidadeDigitada();
    // The user's word.
    if (MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), mtInformation, mbYesNo) != mrYes) return;
    // The source is saved first.
    if (titulo.State() == dsEdit || titulo.State() == dsInsert) detalhe_.Grava();
    // The value is not divided: in contract mode the count times it is the contract.
    const double valor = NumeroCampo(titulo, QStringLiteral("VALOR"));
    // Checked again after the save, so the test uses the value the copies will take from the
    // table.
    const double total = n * valor;
    if (ModoContrato() && FormatFloat(QStringLiteral(",##0.00"), total) != FormatFloat(QStringLiteral(",##0.00"), valor_contrato)) {
        if (Edit1->CanFocus()) ActiveControl(Edit1);
        Recusa(kTotalDiferente, mtError);
    }
    // In contract mode the source title counts as the first instalment. A contract of 1200 with a
    // title of 400 and a count of 3 passes the check and makes 2 copies; outside contract mode a
    // count of 3 makes 3.
    const int novas = ModoContrato() ? n - 1 : n;
    // The due dates start at the original due date.
    TDateTime vencimento(titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsFloat());
    const bool projecao = AdrockRadioGroup1->ItemIndex() == 1;
    // Read only for projected dates, so an empty or invalid number of days does not stop a run
    // with a fixed date.
    const int dias = projecao ? StrToInt(Edit2->Text().trimmed()) : 0;
    // Each instalment is committed as it is made: a clash or a failure stops the run and
    // the instalments made before it stay.
    const auto origem = Consulta(QString::fromUtf8(kSQLOrigem), {{"SEQUENCIAL_TITULO_RECEBER", titulo.FieldValues(QStringLiteral("CHAVE"))}});
    const TNumeroParcela numero =
        DivideNumeroParcela(TextoCampo(*origem, QStringLiteral("NUMERO_TITULO")), TextoCampo(*origem, QStringLiteral("SEPARADOR_SUFIXO_PARCELA")));
    int contador = numero.ProximoContador();
    for (int i = 1; i <= novas; ++i, ++contador) {
        // Moved before each copy: with 30 days the copies fall due 30, 60 and 90 days after the
        // original due date. With a fixed date each one keeps the original date.
        if (projecao) vencimento = IncDay(vencimento, dias);
        CriaParcela(*origem, contador, numero.prefixo, FormatDateTime(QStringLiteral("dd/mm/yyyy"), vencimento));
    }
    // Done.
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), mtWarning, mbOK);
    if (Edit1->CanFocus()) ActiveControl(Edit1);
}

// Makes one copy: a new key from the sequence, the number built from prefix and counter, then the
// duplicate check before anything is written. The source's suffix is not passed on. The key and
// number stay in the public members v_new_sequencial and v_numero_titulo.
void TF_GerarParcelasContasReceber::CriaParcela(TQuery& origem, int contador, const QString& prefixo, const QString& vencimento)
{
    // The new key and number.
    const double chave = Numero(ValorSQL(QString::fromUtf8(kSQLNovoSequencial), {}));
    v_new_sequencial = chave;
    v_numero_titulo = FormataNumeroTituloReceber(prefixo, QString(), QString(), NumeroCampo(origem, QStringLiteral("CODIGO_EMPRESA")), contador);
    // The same number, customer, emission, species and company may not exist twice.
    const std::vector<std::pair<QString, Variant>> chaveNegocio{
        {QStringLiteral("NUMERO_TITULO"), Variant(v_numero_titulo)},
        {QStringLiteral("CODIGO_EMPRESA"), origem.FieldValues(QStringLiteral("CODIGO_EMPRESA"))},
        {QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), origem.FieldValues(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))},
        {QStringLiteral("DATA_EMISSAO"), origem.FieldValues(QStringLiteral("DATA_EMISSAO"))},
        {QStringLiteral("CODIGO_CLIENTE"), origem.FieldValues(QStringLiteral("CODIGO_CLIENTE"))}};
    // Refused before the transaction starts, so there is nothing to roll back for this instalment.
    if (Numero(ValorSQL(QString::fromUtf8(kSQLDuplicado), chaveNegocio)) > 0)
        Recusa(QStringLiteral("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, "
                                       "espécie e empresa!"),
                        mtWarning);
    // The key for the list and the copy, committed together (inside a caller's transaction
    // they stay with it).
    TOwnTransaction tx(origem.Database());
    try {
        InsereClausulaIn(33, Variant(chave));
        Executa(SQLInsereParcela(), {{"SEQUENCIAL_NOVO", chave},
                                     {"NUMERO_TITULO", QString(v_numero_titulo)},
                                     {"VENCIMENTO", vencimento},
                                     {"SEQUENCIAL_ORIGEM", detalhe_.MainTable->FieldValues(QStringLiteral("CHAVE"))}});
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // The key was set before the write, so it is cleared when the write fails; the exception
        // then goes on and ends the loop in B_OKClick.
        v_new_sequencial = 0;
        throw;
    }
}
