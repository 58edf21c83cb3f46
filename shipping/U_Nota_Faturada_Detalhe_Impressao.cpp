#include "shipping/U_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/core/Application.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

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
    if (app) app->InsertComponent(this, [this] { Free(); }, ClassName());
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDetalheImpressao), QStringLiteral("shipping/U_Nota_Faturada_Detalhe_Impressao.dfm"))
        .Bind(QStringLiteral("Label1"), Label1)
        .Bind(QStringLiteral("AdrockDateTimeEdit1"), AdrockDateTimeEdit1)
        .Bind(QStringLiteral("b_imprimir"), b_imprimir)
        .Bind(QStringLiteral("DBGrid1"), DBGrid1);
    TextoNotasBoleto(Q_Nota, "Q_Nota", "           AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO");
    TextoNotasBoleto(Q_NotaMarchant, "Q_NotaMarchant", "           AND R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA");
    // A row: a title of the load list (or of one invoice) whose value follows an index.
    Q_Indice.Name(QStringLiteral("Q_Indice"));
    Q_Indice.SQL.Add(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_INDICE"));
    Q_Indice.SQL.Add(QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_MAT.NOTA_SAIDA NS"));
    Q_Indice.SQL.Add(QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"));
    Q_Indice.SQL.Add(QStringLiteral("   AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"));
    Q_Indice.SQL.Add(QStringLiteral("   AND NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"));
    Q_Indice.SQL.Add(QStringLiteral("   AND (:nota = 'F' OR NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)"));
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
    DoCreate();
}

TF_Nota_Faturada_Detalhe_Impressao::~TF_Nota_Faturada_Detalhe_Impressao()
{
    BeforeDestruction();
    if (Application) Application->RemoveComponent(this);
}

void TF_Nota_Faturada_Detalhe_Impressao::FormShow(TObject*)
{
    const Variant empresa = Empresa != 0 ? Variant(Empresa) : EmpresaAtual();
    const Variant laser = BuscaValor(QStringLiteral("NORVA_FIN.PARAMETROS"), QStringLiteral("IMPRIME_BOLETO_LASER"),
                                     QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
    ImprimeLaser = !laser.IsNullOrEmpty() && laser.ToDouble() == 1;
    b_imprimir->Caption(ImprimeLaser ? QStringLiteral("Imprimir &Laser") : QStringLiteral("&Imprimir"));
    DBGrid1->SelectedRows.Clear();
    if (!Q_Nota.Active()) return;
    Q_Nota.First();
    while (!Q_Nota.Eof()) {
        DBGrid1->SelectedRows.CurrentRowSelected(true);
        Q_Nota.Next();
    }
    Q_Nota.First();
    Banco = Q_Nota.IsEmpty() ? 0 : Q_Nota.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
}
