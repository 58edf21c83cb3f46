// The payment-modality window: the modality record's statements, creation, showing in its
// order, the paying bank's tab, the paying-bank field, saving in return mode, the Banco do
// Brasil kinds and the update of the supplier's bank data.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/RegrasModalidadePagamento.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

// Edits one payment modality of a title, working directly on the detail form's Q_Titulo_Modalidade
// row. One column list, ColunasGravadas, feeds the generated select, insert and update. FormShow
// binds the row, picks the bank's tab, fills in proposals and applies the locks last. Leaving the
// paying-bank field reads that bank's layout into leiaute_pagfor, which MostraTabBanco then uses
// to choose the tab, so the layout must be set before the tab is. Saving goes to the base class,
// or in return mode is posted and committed here.
TFormSlot<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;

namespace {
// The included file supplies the initialiser of this constant, so it must hold nothing but string
// literals; the semicolon that ends the declaration stands after the include.
const char* const kDescricaoDetalheModalidade =
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.dfm.inc"
    ;

// The eight columns that show, and on saving store, the supplier's own data when the row
// has none.
const char* const kSQLModalidadeInicio =
    "SELECT /*PRG #4044*/ NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, CCE.CODIGO_BANCO)) CODIGO_BANCO_FORNECEDOR,\n"
    "       NVL(TO_CHAR(M.CODIGO_AGENCIA_FORNECEDOR), NVL(F.CODIGO_AGENCIA, CCE.AGENCIA)) CODIGO_AGENCIA_FORNECEDOR,\n"
    "       NVL(M.DIGITO_AGENCIA_FORNECEDOR, NVL(F.DIGITO_AGENCIA, CCE.DIGITO_AGENCIA)) DIGITO_AGENCIA_FORNECEDOR,\n"
    "       TO_CHAR(NVL(TO_CHAR(M.CONTA_CORRENTE_FORNECEDOR), NVL(F.CONTA_CORRENTE_FORNECEDOR, CCE.CONTA))) CONTA_CORRENTE_FORNECEDOR,\n"
    "       NVL(M.DIGITO_CONTA_FORNECEDOR, NVL(F.DIGITO_CONTA_CORRENTE, CCE.DIGITO_CONTA)) DIGITO_CONTA_FORNECEDOR,\n"
    "       NVL(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO,\n"
    "       NVL(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE, NVL(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX,\n"
    "       M.ID_TITULO_PAGAR_MODALIDADE";
// Starts with a comma because it continues the column list. The three totals depend only on the
// title, so every row carries the same sums, and EXISTS counts a modality once even when several
// of its items have the same return. The digit line is cut into blocks of 12 from positions 1, 13,
// 25 and 37: with 47 digits the fourth block has 11. Taking the lowest active account id keeps the
// join from doubling rows when an entity has several active accounts.
const char* const kSQLModalidadeFim =
    ",\n       B.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR, P.CODIGO CODIGO_PARAMETRO_PAG_INSS,\n"
    "       SUBSTR(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,\n"
    "       (SELECT NVL(SUM(X.VALOR), 0) FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE X\n"
    "         WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "           AND EXISTS (SELECT 1 FROM NORVA_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
    "                        WHERE I.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'O')) VALOR_TOTAL_LIQUIDADO,\n"
    "       (SELECT NVL(SUM(X.VALOR), 0) FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE X\n"
    "         WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "           AND EXISTS (SELECT 1 FROM NORVA_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
    "                        WHERE I.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'R')) VALOR_TOTAL_REJEITADO,\n"
    "       (SELECT NVL(SUM(X.VALOR), 0) FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE X\n"
    "         WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) VALOR_TOTAL_LANCADO,\n"
    "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1, SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,\n"
    "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3, SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4\n"
    "  FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE M\n"
    "  JOIN NORVA_FIN.TITULO_PAGAR PAG ON PAG.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR\n"
    "  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = PAG.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR\n"
    "  LEFT JOIN NORVA_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE\n"
    "  LEFT JOIN NORVA_RH.PARAMETRO_PAGAMENTO_INSS P ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS\n"
    "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_ENTIDADE = F.ID_ENTIDADE AND CCE.ATIVA = 1\n"
    "       AND CCE.ID_CONTA_CORRENTE_ENTIDADE = (SELECT MIN(Y.ID_CONTA_CORRENTE_ENTIDADE) FROM NORVA_FIN.CONTA_CORRENTE_ENTIDADE Y\n"
    "                                              WHERE Y.ID_ENTIDADE = F.ID_ENTIDADE AND Y.ATIVA = 1)\n"
    " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE";
// The columns the select's first lines already give.
const QStringList kColunasDoFornecedor = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                          "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_PESSOA_FAVORECIDO",
                                          "TIPO_CHAVE", "CHAVE_PIX"};

// The supplier's bank proposed when the paying bank is left: the stored row's, the
// supplier's, then that of the supplier entity's first active account.
const char* const kSQLBancoFornecedor =
    "SELECT /*PRG #6018 */ NVL((SELECT M.CODIGO_BANCO_FORNECEDOR FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE M\n"
    "                            WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),\n"
    "           NVL(F.CODIGO_BANCO, CCE.CODIGO_BANCO)) CODIGO_BANCO_FORNECEDOR\n"
    "  FROM NORVA_FIN.TITULO_PAGAR PAG\n"
    "  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = PAG.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_ENTIDADE = F.ID_ENTIDADE AND CCE.ATIVA = 1\n"
    "       AND CCE.ID_CONTA_CORRENTE_ENTIDADE = (SELECT MIN(Y.ID_CONTA_CORRENTE_ENTIDADE) FROM NORVA_FIN.CONTA_CORRENTE_ENTIDADE Y\n"
    "                                              WHERE Y.ID_ENTIDADE = F.ID_ENTIDADE AND Y.ATIVA = 1)\n"
    " WHERE PAG.SEQUENCIAL_TITULO_PAGAR = :titulo";
// Offers only banks that meet the same condition as kCondicaoBancoEletronico, so a bank picked
// here is also found by the look-ups made when the paying-bank field is left.
const char* const kSQLPesquisaBanco =
    "SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\" FROM Norva_Fin.Banco\n"
    " WHERE REMESSA_PAGAMENTO_ELETRONICO is not null and Nome like :wordsearch ";
// All five columns are overwritten together, empty ones included, so a blank digit in the modality
// also blanks the supplier's. The change belongs to the supplier, not to this title alone.
const char* const kSQLAtualizaContaFornecedor =
    "UPDATE /*PRG #6018 */ norva_mat.fornecedor \n"
    "   SET codigo_banco = :banco, \n"
    "       codigo_agencia = :agencia, \n"
    "       digito_agencia = :digito_agencia, \n"
    "       conta_corrente_fornecedor = :conta, \n"
    "       digito_conta_corrente = :digito_conta \n"
    " WHERE codigo_fornecedor = :fornecedor ";
// Touches only the key columns; the supplier's bank, branch and account stay as they were.
const char* const kSQLAtualizaPixFornecedor =
    "UPDATE /*PRG #6018 */ norva_mat.fornecedor \n"
    "   SET tipo_chave = :tipo_chave, \n"
    "       chave_pix  = :chave_pix \n"
    " WHERE codigo_fornecedor = :fornecedor ";
// The per-bank look-up lists: member, name, statement.
struct TConsultaBancoModalidade {
    // Pointers to members let one constant table serve any instance of the window: they name a
    // query and its data source without an object, and are resolved later with this->*.
    TQuery TF_Titulo_Pagar_Detalhe_Modalidade::*consulta;
    TDataSource TF_Titulo_Pagar_Detalhe_Modalidade::*fonte;
    const char* nome;
    const char* sql;
};
// Every statement here takes the parameter :codigo_banco, because AbreConsultasBanco binds that
// one name for all entries; a new entry has to use it too. Sentencas names the entries by index,
// so a fifth one must also be added there.
const TConsultaBancoModalidade kConsultasBanco[] = {
    {&TF_Titulo_Pagar_Detalhe_Modalidade::Q_ModalidadePagFor, &TF_Titulo_Pagar_Detalhe_Modalidade::DS_ModalidadePagFor, "Q_ModalidadePagFor",
     "SELECT /*PRG #6018 */ modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao\n"
     "  FROM NORVA_FIN.V_DESCRICAO_MODALIDADE_PAGTO WHERE codigo_banco = :codigo_banco ORDER BY descricao_modalidade"},
    {&TF_Titulo_Pagar_Detalhe_Modalidade::Q_FinalidadeDocPagto, &TF_Titulo_Pagar_Detalhe_Modalidade::DS_FinalidadeDocPagto,
     "Q_FinalidadeDocPagto",
     "SELECT /*PRG #6018 */ finalidade_doc, descricao_finalidade_doc, codigo_banco\n"
     "  FROM NORVA_FIN.V_FINALIDADE_DOC_PAGTO WHERE codigo_banco = :codigo_banco"},
    {&TF_Titulo_Pagar_Detalhe_Modalidade::Q_CompTipoServicoPagto, &TF_Titulo_Pagar_Detalhe_Modalidade::DS_CompTipoServicoPagto,
     "Q_CompTipoServicoPagto",
     "SELECT /*PRG #6018 */ comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco\n"
     "  FROM NORVA_FIN.V_COMP_TIPO_SERVICO_PAGTO WHERE codigo_banco = :codigo_banco"},
    {&TF_Titulo_Pagar_Detalhe_Modalidade::Q_FinalidadeTedPagto, &TF_Titulo_Pagar_Detalhe_Modalidade::DS_FinalidadeTedPagto,
     "Q_FinalidadeTedPagto",
     "SELECT /*PRG #6018 */ finalidade_ted, descricao_finalidade_ted, codigo_banco\n"
     "  FROM NORVA_FIN.V_FINALIDADE_TED_PAGTO WHERE codigo_banco = :codigo_banco"},
};
// The banks whose tabs read their kinds and purposes from the database.
bool BancoComConsultasModalidade(int banco) { return banco == 41 || banco == 422 || banco == 637 || banco == 756; }

// Passed to BuscaValor as an extra condition on the bank table, so a bank that exists but has no
// REMESSA_PAGAMENTO_ELETRONICO is treated as not found.
const char* const kCondicaoBancoEletronico = " REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ";

// The supplier's registered account, copied into an empty column of a new row.
const std::pair<const char*, const char*> kContaDoFornecedor[] = {
    {"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
    {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente_fornecedor"},
    {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
    {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
    {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"}};
// The account columns a PIX row does not carry.
const char* const kColunasContaModalidade[] = {"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",            "CODIGO_AGENCIA_FORNECEDOR",
                                               "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
// The columns that a title with a favoured party locks.
const QStringList kColunasFavorecido = {"CODIGO_BANCO_FORNECEDOR",  "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                        "DIGITO_CONTA_FORNECEDOR",  "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
                                        "CNPJ_CPF_FAVORECIDO"};

void LimpaCampoModalidade(TDataSet& d, const char* coluna) { d.FieldByName(QLatin1String(coluna)).Clear(); }
} // namespace

// The single source for the columns written to the table. Each name serves both as column and as
// parameter, so it must match the table exactly, and a name added here enters the select, the
// insert and the update at once. The key is left out: the insert adds it in front and the update
// uses it only in its WHERE.
const QStringList& TF_Titulo_Pagar_Detalhe_Modalidade::ColunasGravadas()
{
    // Built once, at the first call, and then shared; callers receive a reference to this same
    // list.
    static const QStringList c = {
        // payment
        "SEQUENCIAL_TITULO_PAGAR", "CODIGO_BANCO_MODALIDADE", "MODALIDADE_PAGAMENTO", "DESCRICAO_MODALIDADE", "VALOR",
        "CODIGO_INDICE", "FINALIDADE_DOC", "COMP_TIPO_SERVICO", "CODIGO_COMPENSACAO", "INDICATIVO_FORMA_PAGAMENTO",
        "HORA_CONSULTA_SALDO", "INSTRUCAO", "TIPO_DOCUMENTO",
        // favoured party
        "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO",
        // supplier's account
        "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
        "DIGITO_CONTA_FORNECEDOR", "TIPO_CONTA", "CODIGO_FILIAL",
        // PIX
        "TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE",
        // boleto and bar code
        "ID_TIPO_CODBAR", "CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "CODIGO_BANCO", "MOEDA", "DIGITO_CODIGO_BARRA",
        "FATOR_VENCIMENTO", "VALOR_DOCUMENTO", "CAMPO_LIVRE", "CARTEIRA", "NOSSO_NUMERO", "CODIGO_EMPRESA_LOCAL",
        "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "CODIGO_RASTREAMENTO", "RECONHECIMENTO_DIVIDA",
        "CODIGO_MOTIVO_ALEGACAO",
        // payer and drawer
        "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR",
        "CNPJ_CPF_SACADOR",
        // taxes
        "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO",
        "EXERCICIO", "CODIGO_DIVIDA_ATIVA", "INSCRICAO_ESTADUAL", "NUMERO_PARCELA_NOTIFICACAO",
        "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_OUTRAS_ENTIDADES", "VALOR_HONORARIO", "ID_PARAMETRO_PAGAMENTO_INSS",
        "PAGAMENTO_FGTS", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "RENAVAM", "NOVO_RENAVAM",
        "UNIDADE_FEDERATIVA", "CODIGO_MUNICIPIO", "PLACA", "FINALIDADE_TED"};
    return c;
}

// Joins the fixed head, the remaining stored columns and the fixed tail. VALOR, for example, is
// added as ", M.VALOR", while CHAVE_PIX is skipped because the head already gives it with the
// supplier's value as fallback. Without the skip the select would return two columns of that name.
QString TF_Titulo_Pagar_Detalhe_Modalidade::SQLModalidade()
{
    QString sql = QString::fromUtf8(kSQLModalidadeInicio);
    for (const QString& c : ColunasGravadas())
        if (!kColunasDoFornecedor.contains(c)) sql += QStringLiteral(", M.") + c;
    return sql + QString::fromUtf8(kSQLModalidadeFim);
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::SQLInsereModalidade()
{
    const QStringList c = QStringList{QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")} + ColunasGravadas();
    // The template holds the first colon because join puts its separator only between names. The
    // values thus begin ":ID_TITULO_PAGAR_MODALIDADE, :SEQUENCIAL_TITULO_PAGAR", in the same order
    // as the columns.
    return QStringLiteral("INSERT /*PRG #4044*/ INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (%1)\nVALUES (:%2)")
        .arg(c.join(QStringLiteral(", ")), c.join(QStringLiteral(", :")));
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::SQLAlteraModalidade()
{
    QStringList atribuicoes;
    // Produces pairs such as "VALOR = :VALOR". Every stored column is set on each update, changed
    // or not, so the row in memory must hold a right value for all of them.
    for (const QString& c : ColunasGravadas()) atribuicoes << c + QStringLiteral(" = :") + c;
    return QStringLiteral("UPDATE /*PRG #4044*/ NORVA_FIN.TITULO_PAGAR_MODALIDADE SET %1\n"
                          " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")
        .arg(atribuicoes.join(QStringLiteral(", ")));
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::SQLExcluiModalidade()
{
    return QStringLiteral("DELETE /*PRG #4044*/ FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = "
                          ":OLD_ID_TITULO_PAGAR_MODALIDADE");
}

QStringList TF_Titulo_Pagar_Detalhe_Modalidade::Sentencas()
{
    return QStringList{SQLModalidade(),
            SQLInsereModalidade(),
            SQLAlteraModalidade(),
            SQLExcluiModalidade(),
            QString::fromUtf8(kSQLBancoFornecedor),
            QString::fromUtf8(kSQLPesquisaBanco),
            QString::fromUtf8(kSQLAtualizaContaFornecedor),
            QString::fromUtf8(kSQLAtualizaPixFornecedor),
            QString::fromUtf8(kConsultasBanco[0].sql),
            QString::fromUtf8(kConsultasBanco[1].sql),
            QString::fromUtf8(kConsultasBanco[2].sql),
            QString::fromUtf8(kConsultasBanco[3].sql)}
           + SentencasConfiguraModalidade() + SentencasLeitorModalidade() + SentencasBancoFornecedorModalidade() + SentencasAbasAntigasModalidade() +
           SentencasTributoModalidade();
}

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* owner) : TF_DetailGrid2(owner)
{
    // DS_Modalidade is handed over by name so that the controls in the form description can refer
    // to this member as their data source while they are being built.
    TFormBuilder b(*this, QString::fromUtf8(kDescricaoDetalheModalidade), QStringLiteral("finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.dfm"),
                   {{QStringLiteral("DS_Modalidade"), &DS_Modalidade}});
    b.BIND_MEMBER(Panel1)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(SpeedButton6)
        .BIND_MEMBER(SpeedButton7)
        .BIND_MEMBER(DBText1)
        .BIND_MEMBER(B_AtualizaCadForn)
        .BIND_MEMBER(B_Leitor)
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(TabBradesco)
        .BIND_MEMBER(TabHSBC)
        .BIND_MEMBER(TabBrasil)
        .BIND_MEMBER(TabReal)
        .BIND_MEMBER(TabUnibanco)
        .BIND_MEMBER(TabCitibank)
        .BIND_MEMBER(TabItau)
        .BIND_MEMBER(TabSantander)
        .BIND_MEMBER(TabBradescoCNAB240)
        .BIND_MEMBER(TbSSicoob)
        .BIND_MEMBER(tabSofisa)
        .BIND_MEMBER(tabBanrisul)
        .BIND_MEMBER(tabSafra);
    Name(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    // The look-up queries only get their name, statement and data source here. They stay closed
    // until a bank that uses them is shown, since the bank code is their parameter.
    for (const TConsultaBancoModalidade& c : kConsultasBanco) {
        (this->*c.consulta).Name(QLatin1String(c.nome));
        (this->*c.consulta).SQL.Text(QString::fromUtf8(c.sql));
        (this->*c.fonte).DataSet(&(this->*c.consulta));
    }
    LeDescricoesBancos();
    // These two are fetched by name from the finished form instead of being bound by the builder,
    // so this has to come after the builder has run and before the first use of either.
    TabPix = &Controle<TTabSheet>(QStringLiteral("TabPix"));
    dbFormaLancamento = &Controle<TComboBox>(QStringLiteral("dbFormaLancamento"));
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    DBEdit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit2KeyDown(s, k, sh); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    B_AtualizaCadForn->OnClick = [this](TObject* s) { B_AtualizaCadFornClick(s); };
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
    // The order matters: the first call writes the modality of the chosen form into the row, and
    // the controls are then arranged for that new modality rather than for the former one.
    dbFormaLancamento->OnChange = [this](TObject*) {
        AjustaModalidadeBB();
        ConfiguraModalidade();
    };
    LigaEventosBoleto();
    LigaEventosBancos();
    LigaEventosBancoFornecedor();
    LigaEventosAbasAntigas();
    LigaEventosContasTributos();
    LigaEventosChavePix();
    LigaEventosTributos();
    LigaEventosFormas();
    PreparaLeitor();
    // Comes last, so that the creation step finds every control bound and every event already
    // connected.
    DoCreate();
}

// Called from this destructor's body because the window's own members still exist here; they are
// gone by the time a base destructor runs.
TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() { BeforeDestruction(); }

TTabSheet* TF_Titulo_Pagar_Detalhe_Modalidade::AbaBanco(const QString& nome) const
{
    // The cast away from const is there only to call FindComponent, which lets the method itself
    // stay const. The result is null when no component has that name or when it is not a tab. The
    // callers below use it unchecked, so every name in AbasBancoModalidade must be a tab of the
    // form.
    return dynamic_cast<TTabSheet*>(const_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(this)->FindComponent(nome));
}

// ---- showing ----------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(TObject* Sender)
{
    // Both the browser and the detail window must already exist, as the title comes from the first
    // and the modality row from the second.
    TF_Titulo_Pagar& browser = *F_Titulo_Pagar;
    // The editor works on the detail's modality row, beside the browser's title.
    FirstTabField = DBEdit2;
    // Has to be set before anything calls Registro() or the base class shows the form, since both
    // the row state and the bank's tab are read from it.
    MainTable = &F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
    DS_Modalidade.DataSet(MainTable);
    DS_TituloPagar.DataSet(&browser.Q_TituloPagar);
    TQuery& r = Registro();
    // New modalities only where the browser is not taking returns.
    B_Novo->Enabled(browser.utiliza_devolucao == 0);
    // An edited row keeps the PAGFOR layout of its bank.
    if (r.State() == dsEdit) leiaute_pagfor = TextoCampo(r, QStringLiteral("LEIAUTE_PAGFOR"));
    Controle<TPanel>(QStringLiteral("pnlPagadorItau")).Visible(false);
    // Runs after the layout of an edited row has been taken over, because the tab depends on the
    // bank and the layout together.
    MostraTabBanco();
    TF_DetailGrid2::FormShow(Sender);
    Q_Grid.Close();
    // Outside the PIX modalities (45, 47) a typed supplier bank is looked up again.
    const QString modalidade = TextoCampo(r, QStringLiteral("MODALIDADE_PAGAMENTO"));
    if (modalidade != QLatin1String("45") && modalidade != QLatin1String("47") && !Controle<TDBEdit>(QStringLiteral("DBEdit19")).Text().isEmpty())
        SaiBancoFornecedor(QStringLiteral("DBEdit19"));
    LimpaEntradasCodigoBarra();
    ArranjaAbasAntigas();
    TabPix->TabVisible(false);
    AjustaModalidadeBB();
    ConfiguraModalidade();
    // A new row proposes the supplier's account.
    if (r.State() == dsInsert) PropoeContaFornecedor();
    // Follows the account proposal on purpose: on a new row with modality 45 the supplier's
    // account has just been filled in, and it is removed again here.
    LimpaContaPix();
    // The supplier's record is updated from here only for a title without a favoured party.
    const double favorecido = NumeroCampo(browser.Q_TituloPagar, QStringLiteral("CODIGO_FAVORECIDO"));
    B_AtualizaCadForn->Enabled(favorecido == 0);
    ConfiguraLeitor();
    // A closed incoming invoice's title, and a favoured party's account, are only shown.
    if (F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado) TravaNotaFechada();
    // The locks come after every step that arranges or enables controls. Done earlier, they could
    // be undone, as with B_AtualizaCadForn, whose state is set just above without regard to a
    // closed invoice.
    if (favorecido > 0) TravaContaFavorecido();
    // The supplier bank as shown, to tell a later change.
    NovoCodBanco = NumeroCampo(r, QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
}

// Fills the row's empty account columns one at a time from the supplier's record. Each column is
// judged alone: a branch already present is kept while its missing digit is still fetched.
void TF_Titulo_Pagar_Detalhe_Modalidade::PropoeContaFornecedor()
{
    TQuery& r = Registro();
    const Variant fornecedor = F_Titulo_Pagar->Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    for (const auto& [coluna, doFornecedor] : kContaDoFornecedor) {
        TField& campo = r.FieldByName(QLatin1String(coluna));
        if (!campo.AsString().isEmpty()) continue;
        // The supplier's missing or unreadable value leaves the column as it is.
        try {
            // The try stands inside the loop, so one value that cannot be read or does not fit its
            // field does not stop the others. The empty string is the extra condition, not needed
            // here because the supplier's code finds the record.
            const Variant v = BuscaValor(QStringLiteral("NORVA_MAT.Fornecedor"), QLatin1String(doFornecedor), QStringLiteral("Codigo_Fornecedor"),
                                         QString(), fornecedor);
            if (!v.IsNull()) campo.AsString(v.ToString());
        } catch (const Exception&) {
        }
    }
}

// Removes what a PIX row must not carry. Modality 45 loses the account and the QR code but keeps
// the key. Modality 47 on an edited row loses the account and the key but keeps the QR code. A new
// row with 47, or any other modality, is left alone.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaContaPix()
{
    TQuery& r = Registro();
    const QString modalidade = TextoCampo(r, QStringLiteral("MODALIDADE_PAGAMENTO"));
    const bool chave = modalidade == QLatin1String("45");
    const bool qrcode = modalidade == QLatin1String("47") && r.State() == dsEdit;
    if (!chave && !qrcode) return;
    // BANCO_CREDITO is among these columns though it is not a stored one: it is the bank's name
    // from the join, and would otherwise stay on screen beside an empty bank code.
    for (const char* c : kColunasContaModalidade) LimpaCampoModalidade(r, c);
    if (chave) LimpaCampoModalidade(r, "PIX_QRCODE");
    if (modalidade == QLatin1String("47")) {
        LimpaCampoModalidade(r, "TIPO_CHAVE");
        LimpaCampoModalidade(r, "CHAVE_PIX");
    }
}

// Must run after the rest of the form has been arranged. B_Grava is among the controls switched
// off, so the row can be looked at but not saved with that button.
void TF_Titulo_Pagar_Detalhe_Modalidade::TravaNotaFechada()
{
    HabilitaControles(*PageControl1, false);
    // The list's type is written out because its elements are pointers to different control
    // classes, and C++ cannot deduce a common type for such a list.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo, B_Grava, B_AtualizaCadForn, B_Leitor})
        c->Enabled(false);
}

// Locks the favoured party's account on every tab. The look-up buttons are disabled by name, so a
// bank tab that gains such a button needs it added here; the fields are found by the column they
// show, so new edits on those columns are covered without a change.
void TF_Titulo_Pagar_Detalhe_Modalidade::TravaContaFavorecido()
{
    for (const char* b : {"SpeedButton29", "SpeedButton2", "SpeedButton8", "psqBancoBB1", "psqBancoReal1", "psqBancoUnb1", "psqBancoCtb1",
                          "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco"})
        Controle<TControl>(QLatin1String(b)).Enabled(false);
    for (int i = ComponentCount() - 1; i >= 0; --i) {
        TComponent* c = Components(i);
        if (auto* e = dynamic_cast<TDBEdit*>(c)) {
            // The column is put in upper case before the comparison because kColunasFavorecido is
            // written that way and contains() is case-sensitive.
            if (kColunasFavorecido.contains(e->DataField().toUpper())) e->ReadOnly(true);
            // Tests the state rather than the list, so edits that were read-only for some other
            // reason turn grey as well.
            if (e->ReadOnly()) e->Color(clBtnFace);
        } else if (auto* g = dynamic_cast<TDBRadioGroup*>(c)) {
            if (g->DataField().toUpper() == QLatin1String("TIPO_PESSOA_FAVORECIDO")) g->ReadOnly(true);
        }
    }
}

// ---- the paying bank ----------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::EscondeAbasBanco()
{
    for (const TAbaBancoModalidade& a : AbasBancoModalidade()) AbaBanco(QLatin1String(a.aba))->TabVisible(false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    // Only the tab of the row's bank (by its PAGFOR layout) shows, and becomes the page.
    const bool aberto = MainTable && MainTable->Active();
    // With the table closed the bank is 0 and the tab name below is empty, so no bank tab is shown
    // and no look-up is opened.
    const int banco = aberto ? static_cast<int>(NumeroCampo(Registro(), QStringLiteral("CODIGO_BANCO_MODALIDADE"))) : 0;
    const QString visivel = aberto ? AbaDoBancoModalidade(banco, leiaute_pagfor) : QString();
    for (const TAbaBancoModalidade& a : AbasBancoModalidade()) {
        TTabSheet* aba = AbaBanco(QLatin1String(a.aba));
        // Each tab's visibility is set anew, so the previous bank's tab goes away without a
        // separate call to EscondeAbasBanco.
        aba->TabVisible(visivel == QLatin1String(a.aba));
        if (aba->TabVisible()) PageControl1->ActivePage(aba);
    }
    // The modalities read for the previous bank are dropped.
    V_ModalidadePagamento.clear();
    // Banks with lookups of their own open them.
    if (BancoComConsultasModalidade(banco)) AbreConsultasBanco();
    // Comes last, when the tab is chosen and the bank's look-ups are open. A closed table has no
    // row to arrange the controls for.
    if (aberto) ConfiguraModalidade();
}

// Reopens the four lists for the row's current paying bank, so they must be read again whenever
// that bank changes; MostraTabBanco sees to that.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreConsultasBanco()
{
    const Variant banco(NumeroCampo(Registro(), QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    for (const TConsultaBancoModalidade& c : kConsultasBanco) ReabreConsulta(this->*c.consulta, {{"codigo_banco", banco}});
}

// Tells two cases apart. No value at all means that the title was not found, and the caller then
// changes nothing. A null value means that the title exists but neither the stored row, the
// supplier nor an active account gives a bank. With 341 in the stored row and 237 at the supplier,
// the answer is 341; without a stored bank it is 237.
std::optional<Variant> TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorProposto() const
{
    const TQuery& r = *MainTable;
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSQLBancoFornecedor));
    // For a row not yet in the table the inner select finds nothing, so the proposal falls through
    // to the supplier's bank.
    ReabreConsulta(q, {{"titulo", Variant(TextoCampo(r, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")))},
                       {"titulo_modalidade", Variant(TextoCampo(r, QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")))}});
    if (q.IsEmpty()) return std::nullopt;
    return q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PropoeBancoFornecedor()
{
    TQuery& r = Registro();
    const std::optional<Variant> lido = BancoFornecedorProposto();
    if (!lido) return;
    TField& banco = r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    const Variant proposta = *lido;
    // A new row keeps a supplier bank already typed; an existing row goes back to the
    // stored (or registered) supplier bank whenever the paying bank is left.
    if (!banco.ReadOnly() && ((r.State() == dsInsert && banco.AsString().isEmpty()) || r.State() == dsEdit))
        banco.Value(proposta);
    // Looks the name up by what the field holds now, not by the proposal, so name and code agree
    // even when a typed bank was kept or the field is read-only.
    r.FieldByName(QStringLiteral("BANCO_CREDITO"))
        .AsString(BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(),
                             banco.Value())
                      .ToString());
}

// Turns a typed paying bank into its name, its layout and its tab. The search button calls it as
// well, so it has to work without a sender.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(TObject*)
{
    TQuery& r = Registro();
    const Variant banco = r.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).Value();
    // No bank: no bank tab.
    if (banco.IsNullOrEmpty() || banco.ToDouble() == 0) {
        // MostraTabBanco is still called, so that the tab and look-ups of a bank that was just
        // erased do not stay on screen.
        MostraTabBanco();
        return;
    }
    // An edited row proposes the supplier's data in that bank.
    if (EmEdicao(&r)) PropoeBancoFornecedor();
    // The bank's name and PAGFOR layout, among the electronic banks.
    const QString condicao = QString::fromUtf8(kCondicaoBancoEletronico);
    r.FieldByName(QStringLiteral("BANCO_MODALIDADE"))
        .Value(BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), condicao, banco));
    // Kept in a member because MostraTabBanco needs it together with the bank code, and no stored
    // column of the modality holds it.
    leiaute_pagfor =
        BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"), QStringLiteral("CODIGO_BANCO"), condicao, banco).ToString();
    // A bank without a layout is not one of them.
    if (leiaute_pagfor.trimmed().isEmpty()) {
        // The tabs are hidden and the focus is put back before the refusal, as Recusa is counted
        // on to end the method by an exception. If it returned, the tabs would be set up for a
        // bank that was not accepted.
        EscondeAbasBanco();
        FocaControle(*DBEdit2);
        Recusa(QString::fromUtf8("Banco não Localizado! Por favor, verifique!"), mtError);
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2KeyDown(TObject*, Word& Key, TShiftState)
{
    // 114 is the virtual-key code of F3. It goes through the button's Click, so keyboard and mouse
    // take the same path.
    if (Key == 114) SpeedButton6->Click();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click(TObject*)
{
    FocaControle(*DBEdit2);
    const Variant escolhido = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaBanco), 2, true);
    // Leaving the search without a choice returns nothing, and the row must then stay as it is; it
    // has not been put into editing yet at this point.
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    Registro().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsFloat(escolhido.ToDouble());
    // Writing the field from code does not fire the edit's exit event, so the handler is called by
    // hand. Otherwise the bank's name, layout and tab would still be those of the former bank.
    DBEdit2Exit(nullptr);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(TObject*) { ConfiguraModalidade(); }

// ---- Banco do Brasil kinds ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaModalidadeBB()
{
    TQuery& r = Registro();
    // Bank code 1 is the only one handled here. A row that is just being viewed is left alone, as
    // the writes below need it in insert or edit.
    if (NumeroCampo(r, QStringLiteral("CODIGO_BANCO_MODALIDADE")) != 1 || !EmEdicao(&r)) return;
    // Banco do Brasil takes no INSS payment parameters.
    LimpaCampoModalidade(r, "CODIGO_PARAMETRO_PAG_INSS");
    LimpaCampoModalidade(r, "ID_PARAMETRO_PAGAMENTO_INSS");
    // A new row's favoured-party defaults: a person, DOC purpose 20.
    const bool insercao = r.State() == dsInsert;
    const auto poe = [&r](const char* coluna, const QString& valor) { r.FieldByName(QLatin1String(coluna)).AsString(valor); };
    // These values are written before the form's own effect, which may replace them: on a new row
    // a Documento form first gets purpose 20 here and then 98 in the switch.
    if (insercao) {
        poe("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        poe("FINALIDADE_DOC", QStringLiteral("20"));
    }
    // The chosen launch form sets the modality and what goes with it.
    const int item = dbFormaLancamento->ItemIndex();
    if (item < 0 || item >= static_cast<int>(FormasLancamentoBB().size())) return;
    const TFormaLancamentoBB& forma = FormasLancamentoBB()[static_cast<size_t>(item)];
    poe("MODALIDADE_PAGAMENTO", QLatin1String(forma.modalidade));
    const auto limpaContribuinte = [&r] {
        LimpaCampoModalidade(r, "TIPO_CONTRIBUINTE");
        LimpaCampoModalidade(r, "ID_CONTRIBUINTE");
    };
    switch (forma.efeito) {
    // The supplier's account is at Banco do Brasil itself in this case, so its bank is set to 1
    // whatever was typed.
    case TEfeitoFormaBB::ContaBB:
        r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsFloat(1);
        limpaContribuinte();
        break;
    // Only the account and its digit are emptied; the supplier's bank and branch remain.
    case TEfeitoFormaBB::SemConta:
        poe("CONTA_CORRENTE_FORNECEDOR", QString());
        poe("DIGITO_CONTA_FORNECEDOR", QString());
        limpaContribuinte();
        break;
    case TEfeitoFormaBB::SoContribuinte: limpaContribuinte(); break;
    // Unlike the savings and document cases, the purpose is set on an edited row too, so it
    // becomes 30 whenever this form is applied.
    case TEfeitoFormaBB::CartaoSalario:
        poe("FINALIDADE_DOC", QStringLiteral("30"));
        limpaContribuinte();
        break;
    case TEfeitoFormaBB::Poupanca:
        if (insercao) poe("FINALIDADE_DOC", QStringLiteral("20"));
        break;
    // Clears the bank, its name, the branch and the account, the same columns that a PIX row gives
    // up. The contributor columns are not touched here.
    case TEfeitoFormaBB::OrdemPagamento:
        for (const char* c : kColunasContaModalidade) LimpaCampoModalidade(r, c);
        break;
    case TEfeitoFormaBB::Documento:
        if (insercao) poe("FINALIDADE_DOC", QStringLiteral("98"));
        break;
    // All three values are only starting values for a new row. An edited row keeps its purpose,
    // revenue code and gross revenue, since this code also runs each time the window is shown.
    case TEfeitoFormaBB::DarfSimples:
        if (insercao) {
            poe("FINALIDADE_DOC", QStringLiteral("98"));
            poe("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
            r.FieldByName(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA")).AsFloat(0);
        }
        break;
    }
}

// ---- saving ----------------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(TObject* Sender)
{
    // A PIX transfer by key: the key is checked as on leaving it.
    const bool chavePix = TextoCampo(Registro(), QStringLiteral("MODALIDADE_PAGAMENTO")) == QLatin1String("45");
    if (chavePix) ConfereChavePixRegistro();
    // In the ordinary mode the base class does the saving, and nothing below runs.
    if (F_Titulo_Pagar->utiliza_devolucao != 1) {
        TF_DetailGrid2::B_GravaClick(Sender);
        return;
    }
    // A title entered for a goods return: the row is posted and applied here, once; the
    // detail's own save stores the title alone.
    if (chavePix) ConfereChavePixRegistro();
    TQuery& lista = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
    // The row is written in a transaction opened for it here, so that a failure can be undone as a
    // whole without relying on the detail's later save.
    TOwnTransaction tx(lista.Database());
    try {
        lista.Post();
        lista.ApplyUpdates();
        tx.Commit();
        // The cache is released only after the database commit. If the commit fails, the change is
        // still held there and can be applied again.
        lista.CommitUpdates();
    } catch (...) {
        tx.Rollback();
        // A failure after Post leaves the row out of editing, so it is reopened for the user to
        // correct. When Post itself is refused the row is still being edited, hence the test.
        if (!EmEdicao(&lista)) lista.Edit();
        // Passing the error on shows it to the user and skips the Close below, so the window stays
        // open with the data typed.
        throw;
    }
    Close();
}

// ---- the supplier's record ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(TObject*)
{
    // Only an explicit yes goes on; closing the question counts as a no, because the supplier's
    // record affects more than this title.
    if (MessageDlg(QString::fromUtf8("Confirma a atualização dos dados referente ") + QLatin1Char('\r') +
                       QString::fromUtf8(" a banco, agência e conta-corrente no cadastro do fornecedor?"),
                   mtInformation, mbYesNo) != mrYes)
        return;
    // A refused PIX key is a failed update too: its own message, then the warning.
    try {
        AtualizaContaFornecedor();
    } catch (const Exception&) {
        Recusa(QString::fromUtf8("Não foi possível atualizar os dados no cad. do forncedor!"), mtWarning);
    }
}

// Chooses between storing the account and storing the PIX key, never both. Bank 341 with modality
// 45 stores the key; bank 341 with another modality, or bank 1 with modality 45, stores the
// account.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor()
{
    TQuery& r = Registro();
    // The paying bank decides which data is stored, while the bank written to the supplier is the
    // supplier's own, CODIGO_BANCO_FORNECEDOR. The two must not be mixed up.
    const int banco = static_cast<int>(NumeroCampo(r, QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    const QString modalidade = TextoCampo(r, QStringLiteral("MODALIDADE_PAGAMENTO"));
    // The supplier comes from the browser's title, because the modality row holds no supplier
    // code.
    const Variant fornecedor = F_Titulo_Pagar->Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    const bool bancoPix = banco == 341 || banco == 237 || banco == 41 || banco == 637;
    const bool pix = modalidade == QLatin1String("45") || modalidade == QLatin1String("47");
    TQuery q(kDataBase);
    if (!bancoPix || !pix) {
        // Branch and account are kept as typed: leading zeros and letters of a branch
        // or an account are part of it.
        q.SQL.Text(QString::fromUtf8(kSQLAtualizaContaFornecedor));
        q.ParamByName(QStringLiteral("fornecedor")).Value(fornecedor);
        // Passed as the field's own value rather than as text, so a missing bank goes to the
        // database as null and not as a number.
        q.ParamByName(QStringLiteral("banco")).Value(r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value());
        q.ParamByName(QStringLiteral("agencia")).AsString(TextoCampo(r, QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")));
        q.ParamByName(QStringLiteral("digito_agencia")).AsString(TextoCampo(r, QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")));
        q.ParamByName(QStringLiteral("conta")).AsString(TextoCampo(r, QStringLiteral("CONTA_CORRENTE_FORNECEDOR")));
        q.ParamByName(QStringLiteral("digito_conta")).AsString(TextoCampo(r, QStringLiteral("DIGITO_CONTA_FORNECEDOR")));
        q.ExecSQL();
        MessageDlg(QStringLiteral("Dados atualizados!"), mtWarning, mbOK);
        return;
    }
    // A PIX bank under a PIX modality stores the key instead.
    ConfereChavePixRegistro();
    // Reached only after the key has been checked, so a refused key leaves the supplier's record
    // unchanged.
    q.SQL.Text(QString::fromUtf8(kSQLAtualizaPixFornecedor));
    q.ParamByName(QStringLiteral("fornecedor")).Value(fornecedor);
    q.ParamByName(QStringLiteral("tipo_chave")).AsString(TextoCampo(r, QStringLiteral("TIPO_CHAVE")));
    q.ParamByName(QStringLiteral("chave_pix")).AsString(TextoCampo(r, QStringLiteral("CHAVE_PIX")));
    q.ExecSQL();
}
