/*
 * Lets the user turn a receivable title into a complementary one with its own number, bank,
 * account, due date and value basis, then view, print or undo it. FormShow fills the fields from
 * the source title in the detail form's dataset, and the look-up handlers keep code, name and
 * account key in step. Grava runs the database conversion and reopens Q_TituloReceberGerado, whose
 * current row is the new title for the viewer, the undo and the print. The caption of B_Gravar
 * holds the state, saved or not. The boleto queries take their parameters from one another in
 * BeforeOpen, so their opening order matters.
 */
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/boleto/U_PlugBoleto.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

namespace {
// The included file supplies the string literal itself, which is why the closing semicolon stands
// alone on its own line.
const char* const kDescricaoBoletoComplementar =
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.dfm.inc"
    ;

// A title's number split at the company's instalment separator: the prefix, the suffix
// after the third separator and the instalment's digits (1 when none).
const char* const kSqlNumeroTitulo =
    "SELECT SUBSTR(X.NUMERO, 1, X.INICIO_PARCELA - LENGTH(TO_CHAR(X.FIM_PARCELA))) PREFIXO,\n"
    "       DECODE(SIGN(X.FIM_PARCELA), 1, SUBSTR(X.NUMERO, X.FIM_PARCELA + 2, 100)) SUFIXO,\n"
    "       NVL(NORVA.SO_NUMERO(DECODE(SIGN(X.FIM_PARCELA - X.INICIO_PARCELA), -1, SUBSTR(X.NUMERO, X.INICIO_PARCELA),\n"
    "                                  SUBSTR(X.NUMERO, X.INICIO_PARCELA, X.FIM_PARCELA - X.INICIO_PARCELA + 1))), '1') PARCELA\n"
    "  FROM (SELECT R.NUMERO, INSTR(R.NUMERO, R.SEPARADOR) + 1 INICIO_PARCELA, INSTR(R.NUMERO, R.SEPARADOR, 1, 3) - 1 FIM_PARCELA\n"
    "          FROM (SELECT REPLACE(REPLACE(T.NUMERO_TITULO, '/', '-'), '-', NVL(P.SEPARADOR_SUFIXO_PARCELA, '-')) NUMERO,\n"
    "                       NVL(P.SEPARADOR_SUFIXO_PARCELA, '-') SEPARADOR\n"
    "                  FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.PARAMETROS P\n"
    "                 WHERE P.CODIGO_EMPRESA (+) = T.CODIGO_EMPRESA\n"
    "                   AND T.SEQUENCIAL_TITULO_RECEBER = :sequencial) R) X";

// The number has to be free just among titles of the source title's company, client and kind, so
// the source is joined in as O to supply those three values. LIKE gets no added wildcard and works
// as an equality test for a plain number.
const char* const kSqlLocalizaTitulo =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.TITULO_RECEBER O\n"
    " WHERE O.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
    "   AND T.NUMERO_TITULO LIKE :NUMERO_TITULO\n"
    "   AND T.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND T.CODIGO_CLIENTE = O.CODIGO_CLIENTE\n"
    "   AND T.SEQUENCIAL_ESPECIE_TITULO = O.SEQUENCIAL_ESPECIE_TITULO";

// The titles conversions of the source title created, with the descriptions the
// read-only detail shows ("code - name").
const char* const kSqlTituloReceberGerado =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.CODIGO_EMPRESA, T.CODIGO_CLIENTE, T.DATA_EMISSAO,\n"
    "       T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.VALOR, T.ABATIMENTO, T.DESCONTO, T.MULTA, T.MORA_DIARIA,\n"
    "       T.NUMERO_TITULO_BANCO, T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE, T.SEQ_CONTA_CORRESPONDENTE,\n"
    "       T.BANCO_CORRESPONDENTE, CC.NUMERO_CONTA,\n"
    "       T.CODIGO_EMPRESA_LOCAL || ' - ' || EL.RAZAO_SOCIAL DESC_EMPRESA_LOCAL, T.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL DESC_EMPRESA,\n"
    "       ET.CODIGO_ESPECIE || ' - ' || ET.DESCRICAO DESC_ESPECIE, T.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL DESC_CLIENTE,\n"
    "       T.CODIGO_CLIENTE_EMITENTE || ' - ' || CE.RAZAO_SOCIAL DESC_EMITENTE, T.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL DESC_REPRESENTANTE,\n"
    "       T.CODIGO_EMPENHO || ' - ' || EM.DESCRICAO DESC_CONTA_CONTABIL, T.CODIGO_OBJETO_CUSTO || ' - ' || OC.DESCRICAO DESC_OBJETO_CUSTO,\n"
    "       T.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO DESC_ESPECIE_COBRANCA, T.CODIGO_BANCO || ' - ' || B.NOME DESC_BANCO,\n"
    "       CC.NUMERO_CONTA || ' - ' || CC.NOME DESC_CONTA_CORRENTE, T.BANCO_CORRESPONDENTE || ' - ' || BR.NOME DESC_BANCO_CORRESPONDENTE,\n"
    "       CR.NUMERO_CONTA || ' - ' || CR.NOME DESC_CONTA_CORRESPONDENTE, T.CODIGO_INDICE || ' - ' || IX.DESCRICAO DESC_INDICE,\n"
    "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO,\n"
    "       SUBSTR(T.OBSERVACAO, 1, 250) DESC_OBSERVACAO\n"
    "  FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER O, NORVA_FIN.ITEM_CONVERSAO_RECEBER D, NORVA_FIN.TITULO_RECEBER T,\n"
    "       NORVA_FIN.CLIENTE C, NORVA_FIN.CLIENTE CE, NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_FIN.BANCO B, NORVA_FIN.BANCO BR,\n"
    "       NORVA_FIN.CONTA_CORRENTE CC, NORVA_FIN.CONTA_CORRENTE CR, NORVA_FIS.EMPRESA E, NORVA_FIS.EMPRESA EL,\n"
    "       NORVA_FIN.ESPECIE_TITULO ET, NORVA_FIN.REPRESENTANTE R, NORVA_GER.EMPENHO EM, NORVA_GER.OBJETO_CUSTO OC, NORVA_FIN.INDICE IX\n"
    " WHERE O.SEQUENCIAL_TITULO_ORIGEM = :sequencial_titulo_receber\n"
    "   AND D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_DESTINO\n"
    "   AND C.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE AND CE.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE_EMITENTE\n"
    "   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA\n"
    "   AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO AND BR.CODIGO_BANCO (+) = T.BANCO_CORRESPONDENTE\n"
    "   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = T.SEQUENCIAL_CONTA_CORRENTE AND CR.SEQUENCIAL_CONTA_CORRENTE (+) = T.SEQ_CONTA_CORRESPONDENTE\n"
    "   AND E.CODIGO_EMPRESA (+) = T.CODIGO_EMPRESA AND EL.CODIGO_EMPRESA (+) = T.CODIGO_EMPRESA_LOCAL\n"
    "   AND ET.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO AND R.CODIGO_REPRESENTANTE (+) = T.CODIGO_REPRESENTANTE\n"
    "   AND EM.CODIGO_EMPENHO (+) = T.CODIGO_EMPENHO AND OC.CODIGO_OBJETO_CUSTO (+) = T.CODIGO_OBJETO_CUSTO\n"
    "   AND IX.CODIGO_INDICE (+) = T.CODIGO_INDICE\n"
    " ORDER BY T.SEQUENCIAL_TITULO_RECEBER";

// A row here means a boleto already exists for the title: Desfaz then refuses to undo, and
// b_imprimeClick takes the reprint path instead of opening the issue form.
const char* const kSqlVerificaBoleto =
    "SELECT ID_TITULO_RECEBER_BOLETO FROM NORVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER";

// Run after the boletos are sent, for the title in the current row of Q_ParametrosPlugBoleto; see
// that query's use in b_imprimeClick.
const char* const kSqlSolicitaComplementar =
    "SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.VALOR, TR.ID_INTEGRACAO_PLUGBOLETO FROM NORVA_FIN.TITULO_RECEBER TR\n"
    " WHERE TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER";

// The bank's default account, of the title's company or a company it is a branch of
// when local companies are used.
const char* const kSqlContaPadraoBanco =
    "SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.NOME FROM NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC\n"
    " WHERE B.CODIGO_BANCO = :CODIGO_BANCO AND CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE";
// Appended to kSqlContaPadraoBanco, so it has to begin with AND and relies on the alias CC there.
// CODIGO_EMPRESA exists as a parameter only when this piece is present.
const char* const kSqlContaPadraoDaEmpresa =
    "\n   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))";

// Description of the read-only viewer form, included as a literal in the same way as the one
// above.
const char* const kDescricaoBoletoVisualiza =
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.dfm.inc"
    ;

// The issue form's registration statement with the bare bank code, no environment
// switch (the service's homologation addresses) and only charging kinds of type "CO".
QString SqlParametrosPlugBoletoComplementar()
{
    // The edits below look for exact text, spaces and line ends included. A change of wording in
    // SqlParametrosPlugBoleto has to be repeated here, because a fragment that is not found leaves
    // the statement as it was, without an error.
    QString sql = SqlParametrosPlugBoleto();
    // The column is still called CODIGO_BANCO after the replacement, which the BeforeOpen of
    // Q_Obs_Banco depends on.
    sql.replace(QStringLiteral("LPAD(TO_CHAR(TR.CODIGO_BANCO), 3, '0') CODIGO_BANCO"), QStringLiteral("TR.CODIGO_BANCO"));
    const QString fimAmbiente = QStringLiteral(" conta_homologada,\n");
    const qsizetype ini = sql.indexOf(QStringLiteral("       (SELECT MAX(HB.HOMOLOGADO)"));
    const qsizetype fim = sql.indexOf(fimAmbiente, ini);
    // Cuts from the start of the subselect through the line end after its alias, so no stray comma
    // is left in the select list. With ini 100 and fim 250 the 19 characters of the end marker are
    // added and 169 are removed. If either mark is missing nothing is cut.
    if (ini >= 0 && fim > ini) sql.remove(ini, fim - ini + fimAmbiente.size());
    // The searched line is written back with the new condition behind it. The condition needs the
    // alias EC in the issue form's statement.
    sql.replace(QStringLiteral("   AND TR.DATA_BAIXA IS NULL\n"), QStringLiteral("   AND TR.DATA_BAIXA IS NULL\n   AND EC.TIPO = 'CO'\n"));
    return sql;
}

// Blank or non-numeric text gives 0, which the callers treat as "no code".
double NumeroEdit(const TEdit& e) { return StrToFloatDef(e.Text().trimmed(), 0); }

} // namespace

// The source title is read through titulos_, the dataset holder of the detail form passed in, so
// the values follow that form's current row.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent* owner,
                                                                                                       TF_Titulo_Receber_Novo_Detalhe& detalhe)
    : TF_Consult_Form5(owner), detalhe_(detalhe), titulos_(detalhe.TitulosDoDetalhe())
{
    // Binding comes first because the rest of the constructor already uses these control pointers.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoBoletoComplementar),
                 QStringLiteral("finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.dfm"))
        .BIND_MEMBER(txtCliente)
        .BIND_MEMBER(edtTitulo)
        .BIND_MEMBER(edtContaContabil)
        .BIND_MEMBER(txtDescricaoContaContabil)
        .BIND_MEMBER(edtEspecieCobranca)
        .BIND_MEMBER(txtDescricaoEspecieCobranca)
        .BIND_MEMBER(edtBanco)
        .BIND_MEMBER(txtDescricaoBanco)
        .BIND_MEMBER(edtContaCorrente)
        .BIND_MEMBER(txtDescricaoContaCorrente)
        .BIND_MEMBER(edtDataVencimento)
        .BIND_MEMBER(cxRadioGroupValor)
        .BIND_MEMBER(txtValor)
        .BIND_MEMBER(B_Gravar)
        .BIND_MEMBER(btnContaContabil)
        .BIND_MEMBER(btnEspecieCobranca)
        .BIND_MEMBER(btnBanco)
        .BIND_MEMBER(btnContaCorrente);
    Name(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"));
    // Sets name and text only; parameters are filled just before each opening, by the caller or by
    // a BeforeOpen handler.
    const auto prepara = [](TQuery& q, const char* nome, const QString& sql) {
        q.Name(QLatin1String(nome));
        q.SQL.Text(sql);
    };
    prepara(Q_NumeroTitulo, "Q_NumeroTitulo", QString::fromLatin1(kSqlNumeroTitulo));
    prepara(Q_LocalizaTitulo, "Q_LocalizaTitulo", QString::fromLatin1(kSqlLocalizaTitulo));
    prepara(Q_TituloReceberGerado, "Q_TituloReceberGerado", QString::fromLatin1(kSqlTituloReceberGerado));
    // The viewer form opened by b_detalheClick shows its data through this source.
    DS_TituloReceberGerado.DataSet(&Q_TituloReceberGerado);
    // The formats are set again after each opening. FindField returns null for a column that is
    // not in the statement, and such a column is skipped.
    Q_TituloReceberGerado.AfterOpen = [this](TDataSet*) {
        for (const char* c : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO"})
            if (TField* f = Q_TituloReceberGerado.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral(",0.00"));
        // The daily interest gets four decimals because it is often a small amount: 0.0333 would
        // show as 0.03 with two.
        if (TField* f = Q_TituloReceberGerado.FindField(QStringLiteral("MORA_DIARIA"))) f->DisplayFormat(QStringLiteral(",0.0000"));
    };
    prepara(Q_VerificaBoleto, "Q_VerificaBoleto", QString::fromLatin1(kSqlVerificaBoleto));
    // The issue form's registration statement, but with the bare bank code, no
    // environment switch and only the charging kinds of type "CO".
    prepara(Q_ParametrosPlugBoleto, "Q_ParametrosPlugBoleto", SqlParametrosPlugBoletoComplementar());
    // The bank's remarks use the issue form's statement unchanged.
    prepara(Q_Obs_Banco, "Q_Obs_Banco", SqlObsBancoPlugBoleto());
    prepara(Q_SolicitaPlugBoleto, "Q_SolicitaPlugBoleto", QString::fromLatin1(kSqlSolicitaComplementar));
    // Q_TituloReceberGerado must be open before this query is. Its rows are ordered by key, so
    // First puts TituloGerado on the generated title with the lowest key, whatever row the viewer
    // left current.
    Q_ParametrosPlugBoleto.BeforeOpen = [this](TDataSet*) {
        Q_TituloReceberGerado.First();
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).AsFloat(TituloGerado());
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(0);
        Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(Date());
    };
    // Both parameters come from the current row of Q_ParametrosPlugBoleto, so that query has to be
    // opened first; habilitaQueriesPlugBoleto keeps this order.
    Q_Obs_Banco.BeforeOpen = [this](TDataSet*) {
        Q_Obs_Banco.ParamByName(QStringLiteral("BANCO")).AsFloat(NumeroCampo(Q_ParametrosPlugBoleto, QStringLiteral("CODIGO_BANCO")));
        Q_Obs_Banco.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            .AsFloat(NumeroCampo(Q_ParametrosPlugBoleto, QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
    };
    // Also depends on Q_ParametrosPlugBoleto being open, and asks for the same title that was
    // sent.
    Q_SolicitaPlugBoleto.BeforeOpen = [this](TDataSet*) {
        Q_SolicitaPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER"))
            .AsFloat(NumeroCampo(Q_ParametrosPlugBoleto, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
    };
    // Index 1 is the updated value, the default. It is set before the handler is attached, so
    // MostraValor is first run by FormShow.
    cxRadioGroupValor->ItemIndex(1);
    cxRadioGroupValor->OnClick = [this](TObject* s) { cxRadioGroupValorClick(s); };
    B_Gravar->OnClick = [this](TObject* s) { B_GravarClick(s); };
    b_imprime->OnClick = [this](TObject* s) { b_imprimeClick(s); };
    edtBanco->OnEnter = [this](TObject* s) { edtBancoEnter(s); };
    edtBanco->OnExit = [this](TObject* s) { edtBancoExit(s); };
    LigaPesquisas();
    // Leaves none of the three boleto queries open behind the closed form.
    OnClose = [this](TObject*, TCloseAction&) { fechaQueriesPlugBoleto(); };
    // Last, so that controls, statements and handlers are all in place when it runs.
    DoCreate();
}

std::vector<TQuery*> TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Consultas()
{
    // A query member added to the form has to be added here as well, or the callers of Consultas
    // will not get it.
    return {&Q_NumeroTitulo, &Q_LocalizaTitulo, &Q_TituloReceberGerado, &Q_VerificaBoleto, &Q_ParametrosPlugBoleto, &Q_Obs_Banco, &Q_SolicitaPlugBoleto};
}

// Read afresh from the detail form's current row at each call. Moving that dataset while this form
// is open would change the source title for the save and the undo.
double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TituloOrigem() const { return NumeroCampo(titulos_.Q_Titulo_Receber, QStringLiteral("CHAVE")); }

double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TituloGerado() const
{
    // Reads the current row, so Q_TituloReceberGerado has to be open; after an opening that is the
    // title with the lowest key.
    return NumeroCampo(Q_TituloReceberGerado, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
}

// ---- showing --------------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(TObject* Sender)
{
    // The base class goes first, then the fields are filled over whatever it sets.
    TF_Consult_Form5::FormShow(Sender);
    FSQLPlugBoleto = Q_ParametrosPlugBoleto.SQL.Text();
    const TDataSet& t = titulos_.Q_Titulo_Receber;
    txtCliente->Caption(TextoCampo(t, QStringLiteral("CODIGO_CLIENTE")) + QStringLiteral(" - ") + TextoCampo(t, QStringLiteral("RAZAO_SOCIAL_CLIENTE")));
    edtContaContabil->Text(TextoCampo(t, QStringLiteral("CODIGO_EMPENHO")));
    txtDescricaoContaContabil->Caption(TextoCampo(t, QStringLiteral("DESCRICAO_EMPENHO")));
    edtEspecieCobranca->Text(TextoCampo(t, QStringLiteral("ID_ESPECIE_COBRANCA")));
    txtDescricaoEspecieCobranca->Caption(TextoCampo(t, QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")));
    // One test picks the side for bank code, bank name, account number, account name and account
    // key, so the five belong together. With CODIGO_BANCO 10 and BANCO_CORRESPONDENTE 20 the form
    // proposes bank 20 and the correspondent's account; with 0 there it proposes bank 10.
    const bool semCorrespondente = NumeroCampo(t, QStringLiteral("BANCO_CORRESPONDENTE")) == 0;
    edtBanco->Text(TextoCampo(t, semCorrespondente ? QStringLiteral("CODIGO_BANCO") : QStringLiteral("BANCO_CORRESPONDENTE")));
    edtContaCorrente->Text(TextoCampo(t, semCorrespondente ? QStringLiteral("NUMERO_CONTA") : QStringLiteral("NUMERO_CONTA_CORRES")));
    // The key goes with the account number shown. Grava checks it against that number before using
    // it.
    v_sequencial_conta_corrente = NumeroCampo(t, semCorrespondente ? QStringLiteral("SEQUENCIAL_CONTA_CORRENTE") : QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    txtDescricaoBanco->Caption(TextoCampo(t, semCorrespondente ? QStringLiteral("NOME_BANCO") : QStringLiteral("NOME_BANCO_CORRESPONDENTE")));
    txtDescricaoContaCorrente->Caption(TextoCampo(t, semCorrespondente ? QStringLiteral("NOME_CONTA_CORRENTE") : QStringLiteral("NOME_CONTA_CORRES")));
    // The radio group keeps its choice between showings, so the caption is worked out from it
    // rather than assumed.
    MostraValor();
    // Today is taken from the server, not from the workstation clock, and cut to the day so that
    // the comparison below ignores the time.
    const TDateTime hoje = DataServidor().DatePart();
    const TDateTime vencimento = t.FieldValues(QStringLiteral("DATA_VENCIMENTO")).IsNullOrEmpty()
                                     ? hoje
                                     : t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().DatePart();
    // A due date in the past is raised to today: a title due five days ago proposes today, one due
    // in five days keeps its own date. A null due date was already replaced by today.
    edtDataVencimento->Date(vencimento < hoje ? hoje : vencimento);
    // This is a proposal; Grava sends the text of edtTitulo, not v_numero_titulo.
    v_numero_titulo = proximoNumeroTitulo();
    edtTitulo->Text(v_numero_titulo);
    // Starts in the unsaved state, with detail and print disabled until Grava succeeds.
    MostraConversao(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::MostraValor()
{
    // Index 1 must mean the same here as in Grava, which sends "VT" for it and "VA" otherwise. The
    // amount shown is for the user; the procedure receives the type, not the amount.
    const QString coluna = cxRadioGroupValor->ItemIndex() == 1 ? QStringLiteral("VALOR_ATUALIZADO") : QStringLiteral("VALOR_ABERTO");
    txtValor->Caption(FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(titulos_.Q_Titulo_Receber, coluna)));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(TObject*) { MostraValor(); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::MostraConversao(bool convertido)
{
    // The caption doubles as the state flag. B_GravarClick compares it with the literal
    // "&Desfazer", ampersand included, so both texts have to change together.
    B_Gravar->Caption(convertido ? QStringLiteral("&Desfazer") : QStringLiteral("&Gravar"));
    // Detail and print work on the generated title, so they are available only while there is one.
    b_detalhe->Enabled(convertido);
    b_imprime->Enabled(convertido);
    B_Gravar->Enabled(true);
}

// ---- the new title's number -----------------------------------------------------------

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TNumeroDividido TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::DivideNumero(double sequencial)
{
    // The query is closed first because it runs again with another key for each number that
    // proximoNumeroTitulo finds taken.
    Q_NumeroTitulo.Close();
    Q_NumeroTitulo.ParamByName(QStringLiteral("sequencial")).AsFloat(sequencial);
    Q_NumeroTitulo.Open();
    TNumeroDividido n;
    // For "12345-2" with separator "-" the instalment starts at position 7 and there is no third
    // separator, so FIM_PARCELA is -1. Its text is 2 long, the prefix takes the first 7 - 2 = 5
    // characters, "12345", the suffix is null and the instalment is 2.
    n.prefixo = TextoCampo(Q_NumeroTitulo, QStringLiteral("PREFIXO"));
    n.sufixo = TextoCampo(Q_NumeroTitulo, QStringLiteral("SUFIXO"));
    const double parcela = NumeroCampo(Q_NumeroTitulo, QStringLiteral("PARCELA"));
    // A zero, missing or negative instalment counts as 1, so the next number tried is at least 2.
    n.parcela = parcela > 0 ? int(parcela) : 1;
    return n;
}

QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::proximoNumeroTitulo()
{
    // The company goes to the number formatter, and stays that of the source title through the
    // whole search.
    const double empresa = NumeroCampo(titulos_.Q_Titulo_Receber, QStringLiteral("CODIGO_EMPRESA"));
    double sequencial = TituloOrigem();
    // Each found title gives a higher instalment; a number format that never changes
    // would loop for ever, so the search gives up clearly.
    for (int tentativa = 0; tentativa < 1000; ++tentativa) {
        // The search goes from one taken number to the next: from instalment 2 it tries 3, and if
        // a title already has it, that title's number is split and 4 is tried.
        const TNumeroDividido n = DivideNumero(sequencial);
        const int nova = n.parcela + 1;
        // A number without separator has no prefix, and its whole text is read as the instalment.
        // For "12345" nova is 12346, and that also serves as the prefix, so the formatter does not
        // get an empty one.
        QString numero = FormataNumeroTituloReceber(n.prefixo.trimmed().isEmpty() ? QString::number(nova) : n.prefixo, QString(), QString(), empresa, nova);
        // The suffix returns behind a "/", which kSqlNumeroTitulo turns into the company's
        // separator, so the number can be split again in a later pass.
        if (!n.sufixo.isEmpty()) numero += QStringLiteral("/") + n.sufixo;
        Q_LocalizaTitulo.Close();
        // The source title stays bound here even after sequencial has moved on, because company,
        // client and kind are compared with the source.
        Q_LocalizaTitulo.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(TituloOrigem());
        Q_LocalizaTitulo.ParamByName(QStringLiteral("NUMERO_TITULO")).AsString(numero);
        Q_LocalizaTitulo.Open();
        if (Q_LocalizaTitulo.IsEmpty()) return numero;
        // The title found becomes the start of the next pass; its key is the one column selected.
        sequencial = Q_LocalizaTitulo.Fields[0].AsFloat();
    }
    // Reached after 1000 taken numbers. The exception leaves through FormShow, so no number is
    // proposed.
    throw Exception(QStringLiteral("Não foi possível encontrar um número livre para o novo título."));
}

QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(double ATituloReceber)
{
    // Looks at the title's own account, not the correspondent's. A title without an account finds
    // no row and gives an empty string, which b_imprimeClick handles like a type other than "PM"
    // and "PA".
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("SELECT CC.TIPO_REMESSA FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.CONTA_CORRENTE CC\n"
                              " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = TR.SEQUENCIAL_CONTA_CORRENTE AND TR.SEQUENCIAL_TITULO_RECEBER = :TITULO"));
    q.ParamByName(QStringLiteral("TITULO")).AsFloat(ATituloReceber);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields[0].AsString().trimmed();
}

// ---- bank field -----------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter(TObject*) { OldCodBanco = NumeroEdit(*edtBanco); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit(TObject*)
{
    // Compared below with OldCodBanco, which edtBancoEnter stored. Code that changes the bank
    // itself therefore has to call edtBancoEnter before the change and this method after it.
    NewCodBanco = NumeroEdit(*edtBanco);
    if (NewCodBanco == 0) {
        txtDescricaoBanco->Caption(QString());
        // Abort raises EAbort, so it also ends btnBancoClick or edtEspecieCobrancaExit when one of
        // them made the call.
        Abort();
    }
    // An unknown code comes back as a null or empty name, which is how the bank is validated.
    const Variant nome = BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(), Variant(NewCodBanco));
    if (nome.IsNullOrEmpty()) Recusa(QStringLiteral("Banco inválido! Verifique!"), mtWarning);
    txtDescricaoBanco->Caption(nome.ToString());
    // Another bank brings its default account when the installation asks for it.
    if (titulo_receber::Numero(LeConfiguracao(QStringLiteral("conta_corrente_titulo_receber"))) != 1 || NewCodBanco == OldCodBanco) return;
    // From here on the bank has really changed and the configuration value is 1. The default
    // account must fit the company only when local companies are in use.
    const bool empresaLocal = detalhe_.nUtilizaEmpresaLocal == 1;
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromLatin1(kSqlContaPadraoBanco) + (empresaLocal ? QString::fromLatin1(kSqlContaPadraoDaEmpresa) : QString()));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).AsFloat(NewCodBanco);
    // Bound under the same condition that added the clause, since the parameter does not exist
    // without it.
    if (empresaLocal) q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(titulos_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
    q.Open();
    // A bank without a suitable default account leaves the account fields as they were.
    if (q.IsEmpty()) return;
    // Key, number and name are replaced together, so the key does not stay behind on the former
    // bank's account.
    v_sequencial_conta_corrente = NumeroCampo(q, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
    edtContaCorrente->Text(TextoCampo(q, QStringLiteral("NUMERO_CONTA")));
    txtDescricaoContaCorrente->Caption(TextoCampo(q, QStringLiteral("NOME")));
}

// ---- look-ups and the other fields ------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::LigaPesquisas()
{
    // Pairs each edit with its search button, so F3 in the edit does the same as the button.
    const std::pair<TEdit*, TSpeedButton*> campos[] = {
        {edtContaContabil, btnContaContabil}, {edtEspecieCobranca, btnEspecieCobranca}, {edtBanco, btnBanco}, {edtContaCorrente, btnContaCorrente}};
    // The pointer is copied into the handler, because the handler outlives the loop and a
    // reference to the loop's pair would not. A disabled button ignores F3 too, which keeps a bank
    // locked by its charging kind from being changed by the key.
    for (const auto& [campo, botao] : campos)
        campo->OnKeyDown = [botao = botao](TObject*, Word& k, TShiftState) {
            if (botao->Enabled()) PressionaBotaoPesquisaF3(k, botao);
        };
    btnContaContabil->OnClick = [this](TObject* s) { btnContaContabilClick(s); };
    btnEspecieCobranca->OnClick = [this](TObject* s) { btnEspecieCobrancaClick(s); };
    btnBanco->OnClick = [this](TObject* s) { btnBancoClick(s); };
    btnContaCorrente->OnClick = [this](TObject* s) { btnContaCorrenteClick(s); };
    edtContaContabil->OnExit = [this](TObject* s) { edtContaContabilExit(s); };
    edtEspecieCobranca->OnExit = [this](TObject* s) { edtEspecieCobrancaExit(s); };
    // The account edit shares edtBancoEnter, which reads edtBanco whatever control sends the
    // event.
    edtContaCorrente->OnEnter = [this](TObject* s) { edtBancoEnter(s); };
    edtContaCorrente->OnExit = [this](TObject* s) { edtContaCorrenteExit(s); };
    b_detalhe->OnClick = [this](TObject* s) { b_detalheClick(s); };
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick(TObject*)
{
    if (edtContaContabil->CanFocus()) edtContaContabil->SetFocus();
    // The company parameter is added only for the unified chart of accounts; the flag given to
    // SqlPesquisaEmpenhos has to match it.
    const bool unificado = detalhe_.plano_contas_unificado == 1;
    std::vector<std::pair<QString, Variant>> valores;
    if (unificado) valores.emplace_back(QStringLiteral("codigo_empresa"), titulos_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
    const Variant codigo = AbrePesquisaGlobal(titulo_receber::SqlPesquisaEmpenhos(unificado), 2, true, valores);
    // Leaving the search without a choice keeps the former account code and description.
    if (codigo.IsNullOrEmpty()) return;
    edtContaContabil->Text(codigo.ToString());
    // Called by hand so that the chosen code goes through the same description look-up and checks
    // as a typed one.
    edtContaContabilExit(edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit(TObject*)
{
    const QString texto = edtContaContabil->Text().trimmed();
    // Blank text is not looked up or checked; Grava then sends 0 for it.
    if (texto.isEmpty()) return;
    const Variant codigo(NumeroEdit(*edtContaContabil));
    // The description is shown before the checks, so a refused code still shows what it stands for
    // while the user corrects it.
    txtDescricaoContaContabil->Caption(
        BuscaValor(QStringLiteral("NORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), QString(), codigo).ToString());
    const bool unificado = detalhe_.plano_contas_unificado == 1;
    try {
        // This check applies only with the unified chart of accounts; the test for an inactive
        // code after it runs in both cases.
        if (unificado) detalhe_.verifica_conta_contabil(codigo.ToDouble());
        titulo_receber::RecusaEmpenhoInativo(codigo, titulos_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_EMPRESA")), unificado, false, texto);
    } catch (...) {
        // On a refusal the focus goes back to the field and the exception travels on. CanFocus
        // guards the call, since a hidden or disabled control cannot take the focus.
        if (edtContaContabil->CanFocus()) edtContaContabil->SetFocus();
        throw;
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick(TObject*)
{
    if (edtEspecieCobranca->CanFocus()) edtEspecieCobranca->SetFocus();
    const Variant especie = AbrePesquisaGlobal(QString::fromUtf8(titulo_receber::kSQLPesquisaEspeciesCobranca), 1, true, {});
    if (especie.IsNullOrEmpty()) return;
    edtEspecieCobranca->Text(especie.ToString());
    // Runs the exit logic by hand, so a chosen kind sets and locks the bank just as a typed one
    // does.
    edtEspecieCobrancaExit(edtEspecieCobranca);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::LimpaConta()
{
    edtContaCorrente->Text(QString());
    txtDescricaoContaCorrente->Caption(QString());
    // Zero means that no account is chosen; Grava then takes the key from the account number.
    v_sequencial_conta_corrente = 0;
}

// A charging kind of type "CO" chooses the bank of a title without correspondent bank and
// locks it; any other kind leaves the bank to the user. The account always starts again.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit(TObject*)
{
    // A blank kind returns before the bank and account are touched, so an earlier lock on the bank
    // stays as it is.
    if (edtEspecieCobranca->Text().trimmed().isEmpty()) {
        txtDescricaoEspecieCobranca->Caption(QStringLiteral("< Todos >"));
        return;
    }
    const auto q = Consulta(QStringLiteral("SELECT DESCRICAO, TIPO, CODIGO_BANCO FROM NORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"), {{"ID_ESPECIE_COBRANCA", static_cast<double>(NumeroEdit(*edtEspecieCobranca))}});
    txtDescricaoEspecieCobranca->Caption(TextoCampo(*q, QStringLiteral("DESCRICAO")));
    // Must come before the bank is set, because edtBancoExit may fill in the bank's default
    // account, and clearing later would lose it.
    LimpaConta();
    // A title with a correspondent bank keeps its bank editable even for type "CO".
    const bool trava = TextoCampo(*q, QStringLiteral("TIPO")) == QLatin1String("CO") &&
                       NumeroCampo(titulos_.Q_Titulo_Receber, QStringLiteral("BANCO_CORRESPONDENTE")) == 0;
    if (trava) {
        // Enter and exit are called by hand around the change. From bank 10 to 20 the exit sees a
        // change and may load the default account; if the kind names the bank already shown, it
        // sees none and the account stays blank.
        edtBancoEnter(edtBanco);
        edtBanco->Text(TextoCampo(*q, QStringLiteral("CODIGO_BANCO")));
        edtBancoExit(edtBanco);
    }
    // Set in both directions, so choosing another kind later frees a bank that was locked.
    edtBanco->Enabled(!trava);
    edtBanco->Color(trava ? clBtnFace : clWindow);
    btnBanco->Enabled(!trava);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick(TObject*)
{
    if (edtBanco->CanFocus()) edtBanco->SetFocus();
    // The old code must be stored before the text is replaced, otherwise edtBancoExit would
    // compare the new code with itself and not load the default account.
    edtBancoEnter(edtBanco);
    const Variant banco = AbrePesquisaGlobal(QString::fromUtf8(titulo_receber::kSQLPesquisaBancos), 2, true, {});
    if (banco.IsNullOrEmpty()) return;
    edtBanco->Text(banco.ToString());
    edtBancoExit(edtBanco);
}

Variant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno)
{
    const bool empresaLocal = detalhe_.nUtilizaEmpresaLocal == 1;
    // The search is limited to the bank now in the edit, so a bank should be chosen first; a blank
    // one is sent as 0.
    std::vector<std::pair<QString, Variant>> valores{{QStringLiteral("CODIGO_BANCO"), Variant(NumeroEdit(*edtBanco))}};
    if (empresaLocal)
        valores.emplace_back(QStringLiteral("CODIGO_EMPRESA_LOCAL"), titulos_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_EMPRESA_LOCAL")));
    // The statement and the parameter list depend on the same flag and have to change together.
    return AbrePesquisaGlobal(titulo_receber::SqlContasPorNome(empresaLocal), colunaRetorno, true, valores);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick(TObject*)
{
    if (edtContaCorrente->CanFocus()) edtContaCorrente->SetFocus();
    // Column 5 of the search result is used as the account key, not as its number.
    const Variant chave = pesquisaContaCorrente(5);
    if (chave.IsNullOrEmpty()) return;
    v_sequencial_conta_corrente = chave.ToDouble();
    // Number and name are both fetched by the key just stored, so the three stay on the same
    // account.
    edtContaCorrente->Text(BuscaValor(QStringLiteral("NORVA_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                                      QString(), chave)
                               .ToString());
    txtDescricaoContaCorrente->Caption(
        BuscaValor(QStringLiteral("NORVA_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), chave)
            .ToString());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit(TObject*)
{
    const QString numero = edtContaCorrente->Text().trimmed();
    // Text that is not a plain number also lands here, as the default is 0. Key and name are
    // cleared but the text stays, and Grava can still find the account by that text.
    if (numero.isEmpty() || StrToFloatDef(numero, 0) == 0) {
        v_sequencial_conta_corrente = 0;
        txtDescricaoContaCorrente->Caption(QString());
        return;
    }
    try {
        // The search is handed over as a callback that returns the account key, so
        // ResolveContaDigitada can open it while resolving the number typed.
        const titulo_receber::TContaDigitada conta = titulo_receber::ResolveContaDigitada(
            Variant(NumeroEdit(*edtBanco)), numero, detalhe_.nUtilizaEmpresaLocal == 1,
            titulos_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_EMPRESA_LOCAL")), [this] { return pesquisaContaCorrente(5); });
        // A result without a key is stored as 0, the value for no account chosen.
        v_sequencial_conta_corrente = conta.chave.IsNullOrEmpty() ? 0 : conta.chave.ToDouble();
        txtDescricaoContaCorrente->Caption(conta.nome.ToString());
        if (!conta.valida) edtContaCorrente->Text(QString());
    } catch (const EAbort&) {
        // EAbort is caught ahead of the general handler and passed on; otherwise a cancelled step
        // would be taken for a failed look-up and clear the account.
        throw;
    } catch (const Exception&) {
        // Other errors end here without a message: number, name and key are cleared, and Grava
        // will refuse the blank account.
        LimpaConta();
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(TObject*)
{
    // Reopened at each click, so the viewer shows the title as it now stands, including the
    // updated value the database works out.
    Q_TituloReceberGerado.Close();
    Q_TituloReceberGerado.ParamByName(QStringLiteral("sequencial_titulo_receber")).AsFloat(TituloOrigem());
    Q_TituloReceberGerado.Open();
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza detalhe(this, DS_TituloReceberGerado);
    // Modal, so the form on the stack lives until the user closes it; the query and its source
    // belong to this form and stay open.
    detalhe.ShowModal();
}

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TComponent* owner, TDataSource& titulo)
    : TF_Consult_Form5(owner)
{
    // The name given here must match the one used in the form description, as it links the
    // controls there to the caller's data source. The caller keeps that source and must leave it
    // alive while the form is open.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoBoletoVisualiza), QStringLiteral("finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.dfm"),
                 {{QStringLiteral("DS_TituloReceberGerado"), &titulo}});
    Name(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"));
    DoCreate();
}

// ---- save and undo --------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(TObject*)
{
    // One button serves both actions; MostraConversao sets the caption tested here.
    if (B_Gravar->Caption() == QLatin1String("&Desfazer")) Desfaz();
    else Grava();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Grava()
{
    // Bank and account are checked again at saving, because a field can be changed by code or left
    // without a valid value.
    const double banco = NumeroEdit(*edtBanco);
    if (BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_BANCO"), QString(), Variant(banco)).IsNullOrEmpty()) {
        // The focus is moved before Recusa, since the lines after Recusa count on it not
        // returning.
        if (edtBanco->CanFocus()) edtBanco->SetFocus();
        Recusa(QStringLiteral("Banco inválido! Verifique!"), mtWarning);
    }
    const bool empresaLocal = detalhe_.nUtilizaEmpresaLocal == 1;
    TQuery conta(kDataBase);
    // The account number must exist under the bank typed and, when local companies are used, under
    // the title's local company.
    conta.SQL.Text(titulo_receber::SqlContasPorNumero(empresaLocal));
    conta.ParamByName(QStringLiteral("CODIGO_BANCO")).AsFloat(banco);
    conta.ParamByName(QStringLiteral("NUMERO_CONTA")).AsString(edtContaCorrente->Text().trimmed());
    if (empresaLocal) conta.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value(titulos_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_EMPRESA_LOCAL")));
    conta.Open();
    if (conta.IsEmpty()) Recusa(QStringLiteral("Número da conta inválido ou não pertence ao Banco! Verifique!"), mtWarning);
    // Several accounts can match the number, so the remembered key is kept if it is among them. If
    // it is 0 or belongs to another bank, the current row is taken: key 70 with matches 81 and 90
    // gives 81.
    if (v_sequencial_conta_corrente <= 0 || !conta.Locate(QStringLiteral("ID"), Variant(v_sequencial_conta_corrente)))
        v_sequencial_conta_corrente = conta.FieldByName(QStringLiteral("ID")).AsFloat();
    TQuery q(kDataBase);
    // The block commits by itself, so once ExecSQL returns the conversion is permanent and is
    // reversed through Desfaz, not by a rollback.
    q.SQL.Text(QStringLiteral("BEGIN\n"
                              "  NORVA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR(:p_sequencial_titulo_receber, :p_numero_titulo,\n"
                              "    :p_conta_contabil, :p_especie_cobranca, :p_banco, :p_conta_corrente, :p_data_vencimento,\n"
                              "    :p_origem_processo, :p_tipo_valor);\n"
                              "  COMMIT;\n"
                              "END;"));
    q.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).AsFloat(TituloOrigem());
    q.ParamByName(QStringLiteral("p_numero_titulo")).AsString(edtTitulo->Text().trimmed());
    // Blank accounting code or charging kind reaches the procedure as 0, not as null.
    q.ParamByName(QStringLiteral("p_conta_contabil")).AsFloat(NumeroEdit(*edtContaContabil));
    q.ParamByName(QStringLiteral("p_especie_cobranca")).AsFloat(NumeroEdit(*edtEspecieCobranca));
    q.ParamByName(QStringLiteral("p_banco")).AsFloat(banco);
    q.ParamByName(QStringLiteral("p_conta_corrente")).AsFloat(v_sequencial_conta_corrente);
    q.ParamByName(QStringLiteral("p_data_vencimento")).AsDateTime(edtDataVencimento->Date());
    q.ParamByName(QStringLiteral("p_origem_processo")).AsString(v_origem_processo);
    // Must agree with MostraValor, so that the basis sent is the one whose amount the user saw.
    q.ParamByName(QStringLiteral("p_tipo_valor")).AsString(cxRadioGroupValor->ItemIndex() == 1 ? QStringLiteral("VT") : QStringLiteral("VA"));
    q.ExecSQL();
    // The new title's key is not returned by the block, so it is read back from the conversion
    // tables through the source title.
    Q_TituloReceberGerado.Close();
    Q_TituloReceberGerado.ParamByName(QStringLiteral("sequencial_titulo_receber")).AsFloat(TituloOrigem());
    Q_TituloReceberGerado.Open();
    // Without a generated title there is no success message and the button stays on "&Gravar".
    if (Q_TituloReceberGerado.IsEmpty()) return;
    MessageDlg(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave %1").arg(FloatToStr(TituloGerado())), mtInformation, mbOK);
    MostraConversao(true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Desfaz()
{
    if (MessageDlg(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), mtConfirmation, mbYesNo) != mrYes) return;
    // The generated title, not the source, is tested for a boleto, because that is the one the
    // undo would delete.
    Q_VerificaBoleto.Close();
    Q_VerificaBoleto.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(TituloGerado());
    Q_VerificaBoleto.Open();
    if (!Q_VerificaBoleto.IsEmpty()) {
        MessageDlg(QStringLiteral("Operação não permitida o boleto já foi impresso!"), mtError, mbOK);
        return;
    }
    // The procedure takes the source title's key and commits in the same block.
    Executa(QStringLiteral("BEGIN\n  NORVA_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR(:p_sequencial_titulo_receber);\n  COMMIT;\nEND;"), {{"p_sequencial_titulo_receber", static_cast<double>(TituloOrigem())}});
    Q_TituloReceberGerado.Close();
    // The parameter still holds the source title from the last opening, so it is not set again.
    Q_TituloReceberGerado.Open();
    // Rows still present mean the conversion was not undone; the form then stays in the saved
    // state, without the success message.
    if (!Q_TituloReceberGerado.IsEmpty()) return;
    MessageDlg(QStringLiteral("Conversão desfeita com sucesso!"), mtInformation, mbOK);
    MostraConversao(false);
}

// ---- print ----------------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::habilitaQueriesPlugBoleto()
{
    // The order matters, since Q_Obs_Banco takes bank and account from the row of
    // Q_ParametrosPlugBoleto. Q_SolicitaPlugBoleto is left out because it is opened after the
    // sending.
    for (TQuery* q : {&Q_ParametrosPlugBoleto, &Q_Obs_Banco}) {
        q->Close();
        q->Open();
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::fechaQueriesPlugBoleto()
{
    for (TQuery* q : {&Q_ParametrosPlugBoleto, &Q_Obs_Banco, &Q_SolicitaPlugBoleto}) q->Close();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(TObject*)
{
    // Reopened for the title's company; the issue form's value option below depends on it.
    detalhe_.Q_ParametrosVenda.Close();
    detalhe_.Q_ParametrosVenda.ParamByName(QStringLiteral("codigo_empresa")).Value(titulos_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
    detalhe_.Q_ParametrosVenda.Open();
    // The generated title is read again before its key is taken, as the later queries and the
    // issue form work from this row.
    Q_TituloReceberGerado.Close();
    Q_TituloReceberGerado.ParamByName(QStringLiteral("sequencial_titulo_receber")).AsFloat(TituloOrigem());
    Q_TituloReceberGerado.Open();
    const double novo = TituloGerado();
    Q_VerificaBoleto.Close();
    Q_VerificaBoleto.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(novo);
    Q_VerificaBoleto.Open();
    // The boleto already exists, so it is printed again and the issue form is not opened.
    if (!Q_VerificaBoleto.IsEmpty()) {
        const QString tipo = TipoParametrizacao(novo);
        // "PM" and "PA" go through PlugBoleto below; other types, and a title without an account,
        // are printed by TF_eDocImpressaoBoleto.
        if (tipo != QLatin1String("PM") && tipo != QLatin1String("PA")) {
            // The pointer frees the form when this block ends, though the form also has this one
            // as its owner.
            auto tela = std::make_unique<TF_eDocImpressaoBoleto>(this);
            tela->Empresa = titulos_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_EMPRESA"));
            tela->ImprimeBoletoGerado(novo, true);
            return;
        }
        // Opens the two queries that the sending reads; their BeforeOpen handlers need
        // Q_TituloReceberGerado, opened above.
        habilitaQueriesPlugBoleto();
        enviarBoletosPlugBoleto(this, Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
        // Opened again after the sending, so that ID_INTEGRACAO_PLUGBOLETO is read as it stands at
        // that point, before the PDF is requested.
        Q_SolicitaPlugBoleto.Close();
        Q_SolicitaPlugBoleto.Open();
        solicitarPdfPlugBoleto(this, Q_SolicitaPlugBoleto, QStringLiteral("Print"), QString(), nullptr);
        return;
    }
    const TDataSet& g = Q_TituloReceberGerado;
    // From here on the title has no boleto yet. The correspondent's account takes precedence when
    // there is one, and both its key and its number go into the homologation check.
    const bool correspondente = NumeroCampo(g, QStringLiteral("SEQ_CONTA_CORRESPONDENTE")) > 0;
    const double conta = NumeroCampo(g, correspondente ? QStringLiteral("SEQ_CONTA_CORRESPONDENTE") : QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
    const QString numeroConta = BuscaValor(QStringLiteral("NORVA_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                                           QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), Variant(conta))
                                    .ToString();
    auto* form = new TF_Titulo_Receber_Novo_Detalhe_Boleto(this, &titulos_);
    // The form is also kept in the global pointer. Both ways out go through FreeAndNil, so the
    // pointer does not outlast the form.
    F_Titulo_Receber_Novo_Detalhe_Boleto = form;
    try {
        // If the check returns false the issue form is not shown, just freed.
        if (VerificaHomologacaoBoleto(numeroConta, true, conta, NumeroCampo(g, QStringLiteral("ID_ESPECIE_COBRANCA")))) {
            // Title and value option are set before ShowModal, which does not return until the
            // user closes the form.
            form->setSequencialTitulo(novo);
            form->habilitaOpcaoValorDocumento(NumeroCampo(detalhe_.Q_ParametrosVenda, QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")) == 1);
            form->ShowModal();
        }
    } catch (...) {
        // Frees the form before passing the exception on, which would otherwise skip the release
        // at the end.
        FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
        throw;
    }
    FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
}
