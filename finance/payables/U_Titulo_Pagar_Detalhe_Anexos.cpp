// The attachment row dialog, the purchase invoice's attachment list and the safe opening
// of a stored file: a plain base name, a type that does not run, a new file of the user's
// private temporary folder, removed when the detail closes.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/os/Files.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"

// Two forms and a small set of file helpers handle attachments. The row dialog records the chosen
// path in arquivoAnexado and writes only the base name to the bound row. The invoice list runs one
// combined query, and a double click on a row picks the statement that fetches its bytes and
// passes it to AnexosTituloPagar::Abre. Abre writes a file, notes its path in a list shared by the
// whole process and opens it; RemoveAbertos later walks that same list.
TFormSlot<TF_Titulo_Pagar_Detalhe_Anexos> F_Titulo_Pagar_Detalhe_Anexos;
TFormSlot<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;

namespace {
// The included .inc file supplies the string literal that initialises this constant, so it has to
// remain a valid C++ literal.
const char* const kDescricaoDetalheAnexos =
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.dfm.inc"
    ;
const char* const kDescricaoAnexosNotaEntrada =
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.dfm.inc"
    ;

// TIPO tells which table holds the file: N for the invoice's own, T for a title's. Titles are
// reached directly, through VENCIMENTOS_NOTA or through ACERTO. UNION ALL keeps duplicates, so the
// direct branch drops out when the invoice has VENCIMENTOS_NOTA rows and skips titles found in
// ACERTO_FORMA_PAGAMENTO; without those tests a title could be listed twice. Column names come
// from the first SELECT, so every branch must keep its column order.
const char* const kSQLAnexosNotaEntrada =
    "SELECT /*PRG #4044*/ 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_NOTA_ENTRADA_ANEXOS, A.SEQUENCIAL_NOTA_ENTRADA,\n"
    "       A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS A WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "UNION ALL\n"
    "SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS\n"
    "  FROM NORVA_FIN.TITULO_PAGAR_ANEXOS A JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR\n"
    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS\n"
    "  FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
    "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n"
    "  JOIN NORVA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "UNION ALL\n"
    "SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS\n"
    "  FROM NORVA_PEC.ACERTO_NOTA_FISCAL AN\n"
    "  JOIN NORVA_PEC.ACERTO AC ON AC.ID_ACERTO = AN.ID_ACERTO\n"
    "  JOIN NORVA_PEC.ACERTO_FORMA_PAGAMENTO F ON F.ID_ACERTO = AC.ID_ACERTO\n"
    "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
    "  JOIN NORVA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    " WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
// This statement and the next return the same two columns and bind the same :ID_ANEXO, which lets
// one call to Abre serve either table.
const char* const kSQLArquivoNotaEntrada =
    "SELECT NOME_ARQUIVO, ARQUIVO FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO";
const char* const kSQLArquivoTitulo = "SELECT NOME_ARQUIVO, ARQUIVO FROM NORVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO";

QStringList& ArquivosAbertos()
{
    // A function-local static is built on first use and lives until the process ends, so Abre and
    // RemoveAbertos share one list whichever form called them.
    static QStringList abertos;
    return abertos;
}
} // namespace

// ---- opening a stored file ---------------------------------------------------------------------------

QString AnexosTituloPagar::Pasta() { return PrivateTempFolder(QStringLiteral("norva-anexos")); }

void AnexosTituloPagar::Abre(const QString& sql, const char* chave, const Variant& valor)
{
    TQuery q(kDataBase);
    q.SQL.Text(sql);
    q.ParamByName(QLatin1String(chave)).Value(valor);
    q.Open();
    // A row that no longer exists opens nothing and gives no message.
    if (q.IsEmpty()) return;
    const QString caminho = GravaAnexoParaAbrir(Pasta(), TextoCampo(q, QStringLiteral("NOME_ARQUIVO")),
                                                q.FieldByName(QStringLiteral("ARQUIVO")).AsBytes());
    // The path is recorded before the desktop is asked to open it, so a file whose opening fails
    // is still removed later.
    ArquivosAbertos() << caminho;
    AbreArquivo(caminho);
}

void AnexosTituloPagar::RemoveAbertos()
{
    for (const QString& f : ArquivosAbertos()) DeleteFile(f);
    // Emptying the list makes a second call harmless and keeps old paths out of the next round.
    ArquivosAbertos().clear();
}

// ---- the row dialog -------------------------------------------------------------------------------------

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TComponent* owner) : TF_DetailGrid5(owner)
{
    // The builder fills the bound pointers from the form description, so it must run before the
    // lines below that use B_Anexo and edtArquivo.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDetalheAnexos), QStringLiteral("finance/payables/U_Titulo_Pagar_Detalhe_Anexos.dfm"),
                 {{QStringLiteral("DS_TituloPagarAnexos"), &DS_TituloPagarAnexos}})
        .BIND_MEMBER(edtArquivo)
        .BIND_MEMBER(B_Anexo)
        .BIND_MEMBER(edtDescricao);
    Name(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    OpenDialogAnexo = new TOpenDialog(this);
    OpenDialogAnexo->Name(QStringLiteral("OpenDialogAnexo"));
    OpenDialogAnexo->Filter(QStringLiteral("*.*"));
    B_Anexo->OnClick = [this](TObject* s) { B_AnexoClick(s); };
    edtArquivo->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtArquivoKeyDown(s, k, sh); };
    // DoCreate comes last, once the controls, the file dialog and the handlers are in place.
    DoCreate();
}

// Called here because the members of this class still exist; by the time a base destructor runs
// they are already gone.
TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() { BeforeDestruction(); }

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(TObject* Sender)
{
    DS_TituloPagarAnexos.DataSet(MainTable);
    // The form can be shown more than once, and a path left from an earlier use would otherwise
    // count as a file chosen for this row.
    arquivoAnexado.clear();
    FirstTabField = edtArquivo;
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(TObject*)
{
    // Cancelling leaves both the row and arquivoAnexado as they were.
    if (!OpenDialogAnexo->Execute()) return;
    arquivoAnexado = OpenDialogAnexo->FileName();
    FocaControle(*edtDescricao);
    if (!EmEdicao(MainTable)) MainTable->Edit();
    // Only the base name goes to the row: for C:\docs\nota.pdf it stores nota.pdf, while
    // arquivoAnexado keeps the full path for reading the bytes.
    MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(ExtractFileName(arquivoAnexado));
}

void TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114) B_Anexo->Click();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(TObject* Sender)
{
    FocaControle(*edtArquivo);
    TF_DetailGrid5::B_NovoClick(Sender);
}

// ---- the purchase invoice's files ------------------------------------------------------------------------

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* owner) : TF_Single_Form(owner)
{
    Q_NotaEntradaAnexos.Name(QStringLiteral("Q_NotaEntradaAnexos"));
    Q_NotaEntradaAnexos.SQL.Text(QString::fromUtf8(kSQLAnexosNotaEntrada));
    // The data source is connected before the builder runs, since the builder resolves
    // DS_NotaEntradaAnexos by name for the grid.
    DS_NotaEntradaAnexos.DataSet(&Q_NotaEntradaAnexos);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoAnexosNotaEntrada), QStringLiteral("finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.dfm"),
                 {{QStringLiteral("DS_NotaEntradaAnexos"), &DS_NotaEntradaAnexos}})
        .BIND_MEMBER(cxGridAnexos);
    cxGridAnexos->OnDblClick = [this](TObject* s) { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s); };
    DoCreate();
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() { BeforeDestruction(); }

QStringList TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Sentencas()
{
    // Exposes the three statements used by this form as text, without needing an instance.
    return {QString::fromUtf8(kSQLAnexosNotaEntrada), QString::fromUtf8(kSQLArquivoNotaEntrada), QString::fromUtf8(kSQLArquivoTitulo)};
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject*)
{
    if (Q_NotaEntradaAnexos.IsEmpty()) return;
    // The two tables number their files separately, so ID_ANEXO alone is ambiguous. A row with
    // TIPO T and ID_ANEXO 31 reads TITULO_PAGAR_ANEXOS 31, while TIPO N with the same number reads
    // NOTA_ENTRADA_ANEXOS 31.
    const bool daNota = TextoCampo(Q_NotaEntradaAnexos, QStringLiteral("TIPO")) == QLatin1String("N");
    AnexosTituloPagar::Abre(QString::fromUtf8(daNota ? kSQLArquivoNotaEntrada : kSQLArquivoTitulo), "ID_ANEXO",
                            Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_ANEXO")).Value());
}
