/*
 * Lists the invoices whose FORMA_EMISSAO is 4 and sends the marked ones through functions lent by
 * the screen that opened the list. Marks are edited in the SEL column of cached rows, and
 * transmitirNotas turns them into number lists in NORVA.CLAUSULA_IN: key 1 is the batch being
 * sent, key 2 keeps handled invoices listed after their situation changes. vEnviandoSefaz and
 * qtdEnvio are shared between the run and the query's scroll event, which moves the progress
 * label. The opener's resolve function and query must be set before anything can be sent; its log
 * is optional.
 */
#include "edoc/common/U_eDocContingenciaEPEC.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// The included file stands as the initialiser of this constant, so it must consist of string
// literals only; the semicolon comes after it.
const char* const kDescricaoContingenciaEPEC =
#include "edoc/common/U_eDocContingenciaEPEC.dfm.inc"
    ;

// The EPEC invoices waiting for authorisation, and those handled since the list opened
// (key 2), with the counters over all of them.
const char* const kCondicaoEPEC =
    "  FROM NORVA_NFE.NOTA_FISCAL X\n"
    " WHERE X.FORMA_EMISSAO = 4\n"
    "   AND (X.SITUACAO IN ('P', 'R') OR X.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2))";

// The three counters are scalar subqueries over kCondicaoEPEC, so each row carries the same totals
// and the labels can read them from whichever row is current. The outer WHERE repeats that
// condition for the alias NF; the two must change together, or the totals stop matching the listed
// rows.
QString SqlNota()
{
    const QString condicao = QString::fromUtf8(kCondicaoEPEC);
    // An invoice at situation P opens with SEL 1, while one that reached A and is listed only
    // through key 2 opens with 0, so the next run leaves it out unless the user marks it. The
    // outer joins keep an invoice with no model, recipient or company row; its model then reads
    // 55.
    return QStringLiteral(
               "SELECT /*9038*/ CASE WHEN NF.SITUACAO IN ('P', 'D', 'R') THEN 1 ELSE 0 END SEL,\n"
               "       NVL(M.CODIGO, '55') MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,\n"
               "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,\n"
               "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,\n"
               "       NF.CATEGORIA, NF.ID_ENTIDADE_DEST, D.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, NF.NOME_DEST,\n"
               "       NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, NF.VALOR_TOTAL,\n"
               "       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'dd/mm/yyyy hh24:mi') CRIACAO,\n"
               "       NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO, NF.FORMA_EMISSAO, NF.PESO_BRUTO,\n"
               "       E.RAZAO_SOCIAL RAZAO, NF.ARQUIVO_NFE,\n"
               "       (SELECT COUNT(*)")
           + condicao + QStringLiteral(" AND X.SITUACAO IN ('R', 'P')) QTD_ERROS,\n       (SELECT COUNT(*)") + condicao
           + QStringLiteral(" AND X.SITUACAO = 'A') QTD_AUTORIZADOS,\n       (SELECT COUNT(*)") + condicao
           + QStringLiteral(") QTD_TOTAL\n"
                            "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_FIS.MODELO_DOCUMENTO_EFD M, NORVA_VEN.ENTIDADE D, NORVA_FIS.EMPRESA E\n"
                            " WHERE NF.FORMA_EMISSAO = 4\n"
                            "   AND (NF.SITUACAO IN ('P', 'R') OR NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2))\n"
                            "   AND M.ID_MODELO_DOCUMENTO_EFD(+) = NF.ID_MODELO_DOCUMENTO_EFD AND D.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST\n"
                            "   AND E.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA\n"
                            " ORDER BY NF.NUMERO_DOCUMENTO");
}

// Rebuilding one invoice's NF-e data from its source document, in the replication mode;
// the rebuilt rows are committed before the mode is left.
const char* const kSqlRegerar =
    "BEGIN\n"
    "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
    "  FOR N IN (SELECT SEQUENCIAL_NOTA, ORIGEM FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :p_id_nota_fiscal) LOOP\n"
    "    NORVA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(N.SEQUENCIAL_NOTA, N.ORIGEM, 1);\n"
    "    FOR I IN (SELECT ID_ITEM_SAIDA_PRODUTO ID FROM NORVA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA AND N.ORIGEM = 'F'\n"
    "              UNION ALL SELECT SEQUENCIAL_ITEM_NOTA_SERVICO FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA AND N.ORIGEM = 'A'\n"
    "              UNION ALL SELECT SEQUENCIAL_ITEM_ENTRADA FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA AND N.ORIGEM = 'ES'\n"
    "              UNION ALL SELECT ID_ITEM_ESPECIE_NOTA FROM NORVA_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA AND N.ORIGEM IN ('FEA', 'FE')\n"
    "              UNION ALL SELECT ID_ITEM_DESCRICAO_NOTA FROM NORVA_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA AND N.ORIGEM IN ('FEM', 'FE')\n"
    "              UNION ALL SELECT DI.ID_DEVOLUCAO_CLIENTE_ITEM FROM NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM DI, NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DN\n"
    "                         WHERE DN.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA AND DI.ID_DEVOLUCAO_CLIENTE = DN.ID_DEVOLUCAO_CLIENTE AND N.ORIGEM = 'DS'\n"
    "              UNION ALL SELECT ND.ID_ITEM_NOTA_DEVOLUCAO FROM NORVA_PEC.ITEM_NOTA_DEVOLUCAO ND, NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO ED\n"
    "                         WHERE ED.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA AND ND.ID_NOTA_DEVOLUCAO = ED.ID_NOTA_DEVOLUCAO AND N.ORIGEM = 'DE') LOOP\n"
    "      NORVA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(I.ID, N.ORIGEM, 1);\n"
    "    END LOOP;\n"
    "  END LOOP;\n"
    "  COMMIT;\n"
    "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "EXCEPTION\n"
    "  WHEN OTHERS THEN\n"
    "    NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "    RAISE;\n"
    "END;";

} // namespace

// The pointers received in vTela stay the opener's: nothing here deletes them, and they must
// remain valid for as long as a run can start.
TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TComponent* owner, TTelaContingenciaEPEC tela)
    : TF_DetailGrid5(owner), vTela(std::move(tela))
{
    Q_Nota = NovaConsultaNomeada(this, QStringLiteral("Q_Nota"), SqlNota());
    // SEL is computed by the statement and has no table column behind it, so a posted mark must
    // stay in the cache.
    Q_Nota->CachedUpdates(true);
    // The marks live in memory only.
    upd_Nota = std::make_unique<TUpdateSQL>();
    upd_Nota->Name(QStringLiteral("upd_Nota"));
    // The update statement is a plain select, so applying a marked row would change no invoice.
    upd_Nota->ModifySQL.Add(QStringLiteral("select 1 from dual"));
    Q_Nota->UpdateObject(upd_Nota.get());
    Q_Nota->AfterOpen = [this](TDataSet* ds) { Q_NotaAfterOpen(ds); };
    Q_Nota->AfterScroll = [this](TDataSet* ds) { Q_NotaAfterScroll(ds); };
    DS_Nota = NovaFonteNomeada(this, QStringLiteral("DS_Nota"), Q_Nota);
    // The bindings fill the control pointers, so the handler assignments below must stay after
    // them.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoContingenciaEPEC), QStringLiteral("edoc/common/U_eDocContingenciaEPEC.dfm"))
        .BIND_MEMBER(cxGridNFe)
        .BIND_MEMBER(cxGridNFeTB)
        .BIND_MEMBER(lblTransmQTD)
        .BIND_MEMBER(lblAutorizadosQTD)
        .BIND_MEMBER(lblErrosQTD)
        .BIND_MEMBER(RichProgresso)
        .BIND_MEMBER(b_Resolver)
        .BIND_MEMBER(b_localiza)
        .BIND_MEMBER(b_SelecionarTodos)
        .BIND_MEMBER(b_DesmarcarTodos)
        .BIND_MEMBER(b_InverterSelecao)
        .BIND_MEMBER(btnExportaRomaneioExcel);
    Name(QStringLiteral("F_eDocContingenciaEPEC"));
    B_Novo->Visible(false);
    b_Resolver->OnClick = [this](TObject* s) { b_ResolverClick(s); };
    b_localiza->OnClick = [this](TObject* s) { b_localizaClick(s); };
    b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
    btnExportaRomaneioExcel->OnClick = [this](TObject* s) { btnExportaRomaneioExcelClick(s); };
    FormCreate(this);
}

// Runs while this class's members still exist; from a base destructor, virtual calls would no
// longer reach this class's overrides.
TF_eDocContingenciaEPEC::~TF_eDocContingenciaEPEC() { BeforeDestruction(); }

void TF_eDocContingenciaEPEC::FormCreate(TObject* Sender)
{
    TF_DetailGrid5::FormCreate(Sender);
    vEnviandoSefaz = false;
    qtdEnvio = 0;
    // Key 2 starts empty so that the list opens with just the invoices still at P or R; it has to
    // be cleared before FormShow makes the first search.
    LimpaClausulaIn(2);
}

void TF_eDocContingenciaEPEC::FormShow(TObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    b_localizaClick(b_localiza);
}

void TF_eDocContingenciaEPEC::b_localizaClick(TObject*)
{
    // SEL comes back as the statement computes it, so marks changed by hand do not survive a new
    // search.
    ReabreConsulta(*Q_Nota, {});
}

void TF_eDocContingenciaEPEC::Q_NotaAfterOpen(TDataSet* DataSet)
{
    // qtdEnvio keeps its value between runs, so the search that ends a run still shows how far it
    // got, for example "3 / 5"; before the first run it shows 0.
    lblTransmQTD->Caption(QString::number(qtdEnvio) + QStringLiteral(" / ") + TextoCampo(*DataSet, QStringLiteral("QTD_TOTAL")));
    lblAutorizadosQTD->Caption(TextoCampo(*DataSet, QStringLiteral("QTD_AUTORIZADOS")));
    lblErrosQTD->Caption(TextoCampo(*DataSet, QStringLiteral("QTD_ERROS")));
}

void TF_eDocContingenciaEPEC::Q_NotaAfterScroll(TDataSet* DataSet)
{
    // Cursor moves count as progress only during a run, not while the user browses. The count
    // stops at the total: with QTD_TOTAL 5 it goes from 4 to 5 and stays there if the resolve
    // walks the rows again.
    if (!vEnviandoSefaz) return;
    const int total = int(NumeroCampo(*DataSet, QStringLiteral("QTD_TOTAL")));
    if (qtdEnvio < total) ++qtdEnvio;
    lblTransmQTD->Caption(QString::number(qtdEnvio) + QStringLiteral(" / ") + QString::number(total));
}

void TF_eDocContingenciaEPEC::marcarNotas(int modo)
{
    if (!Q_Nota->Active()) b_localizaClick(b_localiza);
    for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) {
        TField& sel = Q_Nota->FieldByName(QStringLiteral("SEL"));
        // Mode 2 flips the row's own mark; in the other modes the mode number is itself the value
        // stored.
        const int novo = modo == 2 ? (sel.AsInteger() == 1 ? 0 : 1) : modo;
        Q_Nota->Edit();
        sel.AsInteger(novo);
        Q_Nota->Post();
    }
    Q_Nota->First();
}

void TF_eDocContingenciaEPEC::habilitarControles(bool habilitado)
{
    B_Grava->Enabled(habilitado);
    b_Resolver->Enabled(habilitado);
    // While the list is being sent no cell of it can be selected, so no mark changes
    // under the run.
    for (int i = 0; i < cxGridNFeTB->ColumnCount(); ++i) cxGridNFeTB->Columns(i)->Options.Focusing = habilitado;
}

void TF_eDocContingenciaEPEC::registrarLog(const QString& texto, TColor cor)
{
    // The attributes apply to text added afterwards, so they are set before Add. Black lines are
    // plain and lines of another colour bold, as with the red waiting notice.
    RichProgresso->SelAttributes().Color(cor);
    RichProgresso->SelAttributes().Style(cor == clBlack ? 0u : static_cast<TFontStyles>(fsBold));
    RichProgresso->Lines().Add(texto);
}

void TF_eDocContingenciaEPEC::copiarLogGerenciador()
{
    // The copy replaces the local log, including the waiting notice, and leaves it empty when the
    // opener has none. The closing line must therefore be added after this call.
    RichProgresso->Clear();
    if (!vTela.RichProgresso) return;
    RichProgresso->Content(vTela.RichProgresso->Content());
    if (RichProgresso->Showing() && RichProgresso->CanFocus()) RichProgresso->SetFocus();
}

void TF_eDocContingenciaEPEC::regerarNotaFiscal(double idNotaFiscal)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_RegerarNotaFiscal"));
    // The block commits by itself, so a rebuilt invoice stays rebuilt even if a later one, or the
    // sending, fails.
    ExecBlock(q, QString::fromUtf8(kSqlRegerar), {{QStringLiteral("p_id_nota_fiscal"), Variant(idNotaFiscal)}}, QString());
}

void TF_eDocContingenciaEPEC::transmitirNotas(bool regerar)
{
    // Checked before the controls are disabled, so that this refusal leaves the screen usable.
    if (!vTela.resolverNFeFacade || !vTela.Q_NFeSelecionada)
        throw Exception(QStringLiteral("A transmissão dos documentos EPEC precisa da tela de documentos eletrônicos que abriu a lista."));
    habilitarControles(false);
    vEnviandoSefaz = true;
    try {
        if (!Q_Nota->Active()) b_localizaClick(b_localiza);
        // Key 1 must hold this run's invoices alone. Key 2 is left as it is, so it gathers the
        // invoices of successive runs.
        LimpaClausulaIn(1);
        LimpaClausulaIn(10);
        for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) {
            if (Q_Nota->FieldByName(QStringLiteral("SEL")).AsInteger() != 1) continue;
            const Variant id = Q_Nota->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant();
            // The rebuild comes before the invoice enters the keys; an exception from it ends the
            // run before anything is sent.
            if (regerar) regerarNotaFiscal(id.ToDouble());
            InsereClausulaIn(1, id);
            InsereClausulaIn(2, id);
        }
        // The marking loop moved the cursor with vEnviandoSefaz already set, so the scroll event
        // has been counting; the progress restarts here.
        qtdEnvio = 0;
        RichProgresso->Clear();
        registrarLog(QStringLiteral("Aguarde o processamento em vermelho"), clRed);
        vTela.Q_NFeSelecionada->Close();
        vTela.Q_NFeSelecionada->Open();
        // The screen's selection rules judge the marked invoices (key 1); the resolve then
        // works through every listed invoice, each move advancing the progress.
        Q_Nota->First();
        vTela.resolverNFeFacade(Q_Nota);
        copiarLogGerenciador();
        registrarLog(QStringLiteral("Processo Concluído"), clBlack);
    } catch (...) {
        // Both ways out must restore the controls and the flag: left set, the flag would count
        // ordinary browsing as progress.
        habilitarControles(true);
        vEnviandoSefaz = false;
        throw;
    }
    habilitarControles(true);
    // Cleared before the new search, so that opening the list does not advance the count.
    vEnviandoSefaz = false;
    // The list again, with the situations the resolve wrote.
    b_localizaClick(b_localiza);
    if (RichProgresso->Showing() && RichProgresso->CanFocus()) RichProgresso->SetFocus();
}

void TF_eDocContingenciaEPEC::B_SairClick(TObject* Sender)
{
    TF_DetailGrid5::B_SairClick(Sender);
}

void TF_eDocContingenciaEPEC::btnExportaRomaneioExcelClick(TObject*)
{
    if (Q_Nota->Active() && !Q_Nota->IsEmpty()) ExportaGridExcel(*cxGridNFe);
}

QStringList TF_eDocContingenciaEPEC::SqlConsultas() { return {SqlNota(), QString::fromUtf8(kSqlRegerar)}; }
