// The charging-instructions screen: the title searches, the instruction list built from
// marked titles, the confirmation that writes one NORVA_FIN.INSTRUCAO_TITULO row per
// listed title, and the return mode the goods-return wizard drives.
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Instrucao_Titulo_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Instrucao_Titulo> F_Instrucao_Titulo;

namespace {
const char* const kDescricaoInstrucaoTitulo =
#include "finance/receivables/U_Instrucao_Titulo.dfm.inc"
    ;

// ---- the title query's variants: the same columns, under the same names ----
const char* const kColunasTituloInstrucao =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\",\n"
    "       %1 \"Especie\", %2 \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\",\n"
    "       T.CODIGO_CLIENTE \"Codigo Cliente\", T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\",\n"
    "       T.ABATIMENTO, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO \"Borderô\",\n"
    "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n";
// Zero switches a filter off: with :empresa at 0 titles of every company pass, and the same holds
// for :codigo_empresa_local. The first is bound by VinculaTitulos or FormShow, the second by
// ConsultaBeforeOpen just before the query opens.
const char* const kCondicaoEmpresas =
    "   AND (T.CODIGO_EMPRESA = :empresa OR :empresa = 0)\n"
    "   AND (T.CODIGO_EMPRESA_LOCAL = :codigo_empresa_local OR :codigo_empresa_local = 0)";
// Both FROM parts end inside an open WHERE, so that kCondicaoEmpresas and the optional condition
// can follow with AND.
const char* const kFromTitulosAbertos =
    "  FROM NORVA_FIN.V_TITULO_RECEBER T\n"
    " WHERE T.DATA_BAIXA IS NULL\n";
// Titles without DATA_BAIXA whose order is on a ROMANEIO that has one, limited to title species
// with REMESSA_BANCARIA = 1 and collection species of type "CO". A title drops out once it has an
// instruction with GERA_REMESSA = 1; other instructions leave it in the list.
const char* const kFromPastasFechadas =
    "  FROM NORVA_FIN.TITULO_RECEBER T\n"
    " INNER JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    " INNER JOIN NORVA_VEN.ITEM_ROMANEIO IR ON IR.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO\n"
    " INNER JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = IR.SEQUENCIAL_ROMANEIO\n"
    " INNER JOIN NORVA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    " INNER JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
    " WHERE T.DATA_BAIXA IS NULL AND R.DATA_BAIXA IS NOT NULL AND ET.REMESSA_BANCARIA = 1 AND EC.TIPO = 'CO'\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.INSTRUCAO_TITULO I\n"
    "                    INNER JOIN NORVA_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
    "                    WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND C.GERA_REMESSA = 1)\n";
const char* const kCondicaoVencimento = "\n   AND T.DATA_VENCIMENTO BETWEEN :data_inicial AND :data_final";
const char* const kCondicaoEmissao = "\n   AND T.DATA_EMISSAO BETWEEN :data_inicial AND :data_final";
// Valid only with the closed-folder FROM, which is the one that has the alias ET.
const char* const kCondicaoEspecieTitulo = "\n   AND ET.CODIGO_ESPECIE = :CODIGO_ESPECIE";

// Puts one statement together: the shared column list with the two expressions that differ, the
// FROM part, the company filters and last the extra condition. As the column names do not change,
// the wrapping SELECTs, the field list and PreencheLinha work with each variant.
QString VarianteTitulos(const char* from, const char* especie, const char* favorecido, const char* condicao = "")
{
    return QString::fromUtf8(kColunasTituloInstrucao).arg(QString::fromLatin1(especie), QString::fromLatin1(favorecido)) + QString::fromUtf8(from) +
           QString::fromUtf8(kCondicaoEmpresas) + QString::fromUtf8(condicao);
}
QString SQLTitulosAbertos(const char* condicao = "")
{
    return VarianteTitulos(kFromTitulosAbertos, "T.CODIGO_ESPECIE", "T.DESCRICAO_TITULO", condicao);
}
// The table keeps the title species by its key: the code is the species' own.
QString SQLPastasFechadas(bool especie)
{
    // A title related to two orders, or to an order on two closed ROMANEIO rows, comes out of the
    // joins twice; DISTINCT brings it back to one line.
    return QStringLiteral("SELECT DISTINCT * FROM (\n") +
           VarianteTitulos(kFromPastasFechadas, "ET.CODIGO_ESPECIE", "SUBSTR(NORVA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40)",
                           especie ? kCondicaoEspecieTitulo : "") +
           QStringLiteral("\n) D");
}

const char* const kMarcaWhere = "/* Clausula WHERE */";
const char* const kMarcaOrderBy = "/* Clausula ORDER BY */";
// OrdenaTitulos looks for this text to find where an earlier ordering starts. It differs from
// kMarcaOrderBy by the T, so the marker of a search is not mistaken for one.
const char* const kMarcaOrdenacao = "/* Clausula ORDER BY T */";
// Each of these conditions reads its own CHAVE of CLAUSULA_IN: 6 holds the titles now in the
// instruction list, 0 those found by SpeedButton2, 5 those instructed in return mode. The keys
// have to be filled before the query opens.
const char* const kExcluiListados = "WHERE \"Chave\" not IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 6)";
const char* const kSoIncluidos = " WHERE \"Chave\" IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)";
// Added as a line of its own to the running statement, so it starts with AND and needs a text that
// ends in a WHERE clause with T as the title alias.
const char* const kSemInstruidos =
    "AND T.SEQUENCIAL_TITULO_RECEBER NOT IN(SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 5)";

// ---- look-ups and reads ----
const char* const kSQLInstrucaoCobranca =
    "SELECT CAMPO_MODIFICACAO, DESCRICAO, GERA_REMESSA, TIPO_COMPLEMENTO, COMPLEMENTO,\n"
    "       NORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO\n"
    "  FROM NORVA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :codigo";
// The user sees only instructions the package permits. :limite caps the code when the company's
// parameters give one, and NULL lifts the cap. The code is column 2, the one b_instrucaoClick asks
// back.
const char* const kSQLPesquisaInstrucao =
    "SELECT UPPER(DESCRICAO) \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\"\n"
    "  FROM NORVA_FIN.INSTRUCAO_COBRANCA\n"
    " WHERE NORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1\n"
    "   AND (:limite IS NULL OR CODIGO_INSTRUCAO_COBRANCA <= :limite)\n"
    "   AND UPPER(DESCRICAO) LIKE :WordSearch\n"
    " ORDER BY 1";
const char* const kSQLEspecieCobranca =
    "SELECT DESCRICAO, TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA, COBRANCA_ELETRONICA\n"
    "  FROM NORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :especie";
const char* const kSQLPesquisaEspecieCobranca =
    "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM NORVA_FIN.ESPECIE_COBRANCA\n"
    " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 2";
const char* const kSQLPesquisaEmpresaLocal =
    "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM NORVA_FIS.EMPRESA\n"
    " WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch ORDER BY 1";
// Accounts of the species' bank that belong to the chosen local company or to a company that has
// it as a branch in FILIAL. The text ends without ORDER BY so that kFiltroContas can be put
// between it and kOrdemContas.
const char* const kSQLContasCandidatas =
    "SELECT CC.NUMERO_CONTA \"Número\", CC.NOME \"Descrição\", B.CODIGO_BANCO \"Banco\", B.NOME \"Nome Banco\",\n"
    "       A.CODIGO_AGENCIA \"Agência\", A.NOME \"Nome Agência\", CC.SEQUENCIAL_CONTA_CORRENTE \"Chave\"\n"
    "  FROM NORVA_FIN.CONTA_CORRENTE CC\n"
    " INNER JOIN NORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
    " INNER JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
    " WHERE B.CODIGO_BANCO = :codigo_banco\n"
    "   AND (CC.CODIGO_EMPRESA = :empresa_local\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa_local))\n";
// Zero switches a test off, so the same text serves a typed account number, a chosen key and
// neither. The number is compared as a number, so leading zeros in NUMERO_CONTA do not matter.
const char* const kFiltroContas =
    "   AND (:numero = 0 OR TO_NUMBER(CC.NUMERO_CONTA) = :numero)\n"
    "   AND (:chave = 0 OR CC.SEQUENCIAL_CONTA_CORRENTE = :chave)\n";
const char* const kOrdemContas = " ORDER BY B.CODIGO_BANCO, CC.NUMERO_CONTA";
const char* const kSQLContaCorrente =
    "SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.NOME, A.CODIGO_AGENCIA, A.NOME NOME_AGENCIA,\n"
    "       B.CODIGO_BANCO, B.NOME NOME_BANCO\n"
    "  FROM NORVA_FIN.CONTA_CORRENTE CC\n"
    " INNER JOIN NORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
    " INNER JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
    " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :sequencial";
const char* const kSQLParametrosInstrucao = "SELECT CODIGO_INSTRUCAO_COBRANCA FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa";
const char* const kSQLParametrosDevolucao =
    "SELECT CODIGO_INSTRUCAO_PARCIAL, CODIGO_INSTRUCAO_INTEGRAL, INSTRUCAO_PARCIAL_DEPOSITO, INSTRUCAO_INTEGRAL_DEPOSITO,\n"
    "       CLASSIFICACAO_SEM_ENVIO, CLASSIFICACAO_COM_ENVIO, DEVOLUCAO_OUTRA_VENDA_C_ENVIO, DEVOLUCAO_OUTRA_VENDA_S_ENVIO\n"
    "  FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa";

// ---- the writes ----
const char* const kSQLInsereInstrucao =
    "INSERT INTO NORVA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA,\n"
    "       USUARIO, COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE)\n"
    "VALUES (:sequencial, :codigo, :titulo, :data, UID, :complemento, :observacao, :conta)";
const char* const kSQLRelacionaInstrucao =
    "BEGIN\n"
    "  NORVA_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO(:id_devolucao_pedido, :sequencial_instrucao_receber);\n"
    "END;";
const char* const kSQLTituloInstruido =
    "SELECT ORIGEM, CODIGO_BANCO, VALOR FROM NORVA_FIN.V_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :titulo";
const char* const kSQLAtualizaMultaMora =
    "UPDATE NORVA_FIN.TITULO_RECEBER SET MULTA = :multa, MORA_DIARIA = :mora WHERE SEQUENCIAL_TITULO_RECEBER = :titulo";
const char* const kSQLSomaIntegral =
    "SELECT NVL(SUM(TO_NUMBER(I.COMPLEMENTO)), 0) TOTAL\n"
    "  FROM NORVA_FIN.INSTRUCAO_TITULO I\n"
    " WHERE I.CODIGO_INSTRUCAO_COBRANCA = :codigo\n"
    "   AND I.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "                                        WHERE R.SEQUENCIAL_PEDIDO = :pedido)";
const char* const kSQLExcluiInstrucao = "DELETE FROM NORVA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :sequencial";

const QString kNenhum = QStringLiteral("< Nenhum >");
const QStringList kOperadoresInstrucao = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                          QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                          QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};

// The instruction list's columns.
void DefineColunasInstrucao(TFieldDefs& defs)
{
    defs.Clear();
    defs.Add(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), ftFloat);
    defs.Add(QStringLiteral("NUMERO_TITULO"), ftString, 30);
    defs.Add(QStringLiteral("NUMERO_TITULO_BANCO"), ftString, 30);
    defs.Add(QStringLiteral("DATA_VENCIMENTO"), ftDateTime);
    defs.Add(QStringLiteral("VALOR"), ftFloat);
    defs.Add(QStringLiteral("FAVORECIDO"), ftString, 40);
    defs.Add(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), ftFloat);
    defs.Add(QStringLiteral("DATA"), ftDateTime);
    defs.Add(QStringLiteral("USUARIO"), ftFloat);
    defs.Add(QStringLiteral("COMPLEMENTO"), ftString, 30);
    defs.Add(QStringLiteral("DESCRICAO_INSTRUCAO"), ftString, 40);
    defs.Add(QStringLiteral("ID_ESPECIE_COBRANCA"), ftFloat);
    defs.Add(QStringLiteral("OBSERVACAO"), ftString, 1024);
    defs.Add(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), ftFloat);
}

double NumeroTexto(const QString& t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? v : 0;
}
} // namespace

// ---- TContaCorrente ---------------------------------------------------------------------

void TContaCorrente::carregaDados(double sequencial)
{
    const auto q = Consulta(QString::fromUtf8(kSQLContaCorrente), {{"sequencial", sequencial}});
    // Nothing found empties the record instead of leaving the previous account in it, so a key
    // above 0 is the sign of a loaded account. VerificaContaCorrente tests exactly that.
    if (q->Eof()) {
        limpaDados();
        return;
    }
    sequencialContaCorrente = NumeroCampo(*q, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
    numeroConta = NumeroCampo(*q, QStringLiteral("NUMERO_CONTA"));
    codigoBanco = NumeroCampo(*q, QStringLiteral("CODIGO_BANCO"));
    descricaoConta = TextoCampo(*q, QStringLiteral("NOME"));
    nomeBanco = TextoCampo(*q, QStringLiteral("NOME_BANCO"));
    codigoAgencia = TextoCampo(*q, QStringLiteral("CODIGO_AGENCIA"));
    nomeAgencia = TextoCampo(*q, QStringLiteral("NOME_AGENCIA"));
}

void TContaCorrente::limpaDados()
{
    sequencialContaCorrente = numeroConta = codigoBanco = 0;
    descricaoConta.clear();
    nomeBanco.clear();
    codigoAgencia.clear();
    nomeAgencia.clear();
}

// ---- the screen ---------------------------------------------------------------------------

TF_Instrucao_Titulo::TF_Instrucao_Titulo(TComponent* owner) : TF_Single_Form(owner), contaCorrenteSelecionada(std::make_unique<TContaCorrente>())
{
    Q_Titulo.Name(QStringLiteral("Q_Titulo"));
    Q_Auxiliar.Name(QStringLiteral("Q_Auxiliar"));
    Q_Empresa.Name(QStringLiteral("Q_Empresa"));
    Q_Parametros.Name(QStringLiteral("Q_Parametros"));
    Q_ParametrosDevolucao.Name(QStringLiteral("Q_ParametrosDevolucao"));
    Q_Instrucao.Name(QStringLiteral("Q_Instrucao"));
    Q_Titulo.SQL.Text(SQLTitulosAbertos());
    Q_Empresa.SQL.Text(QString::fromUtf8(titulo_receber::kSQLEmpresa));
    Q_Parametros.SQL.Text(QString::fromUtf8(kSQLParametrosInstrucao));
    Q_ParametrosDevolucao.SQL.Text(QString::fromUtf8(kSQLParametrosDevolucao));
    DefineColunasInstrucao(Q_Instrucao.FieldDefs);
    DS_Titulo.DataSet(&Q_Titulo);
    DS_Empresa.DataSet(&Q_Empresa);
    DS_Instrucao.DataSet(&Q_Instrucao);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoInstrucaoTitulo), QStringLiteral("finance/receivables/U_Instrucao_Titulo.dfm"),
                 {{QStringLiteral("DS_Titulo"), &DS_Titulo}, {QStringLiteral("DS_Instrucao"), &DS_Instrucao}})
        .BIND_MEMBER(edInstrucao).BIND_MEMBER(b_instrucao)
        .BIND_MEMBER(lbInstrucao).BIND_MEMBER(edEspecie)
        .BIND_MEMBER(b_especie).BIND_MEMBER(lbEspecie)
        .BIND_MEMBER(pnlConta).BIND_MEMBER(edEmpresaLocal)
        .BIND_MEMBER(b_empresa_local).BIND_MEMBER(lbEmpresaLocal)
        .BIND_MEMBER(edConta).BIND_MEMBER(b_conta).BIND_MEMBER(lbConta)
        .BIND_MEMBER(lbBanco).BIND_MEMBER(lbAgencia)
        .BIND_MEMBER(cbEmpresa).BIND_MEMBER(ckPeriodo)
        .BIND_MEMBER(dtInicial).BIND_MEMBER(dtFinal).BIND_MEMBER(rgData)
        .BIND_MEMBER(ckPastasFechadas).BIND_MEMBER(ckEspecie)
        .BIND_MEMBER(edEspecieTitulo).BIND_MEMBER(b_especie_titulo)
        .BIND_MEMBER(lbEspecieTitulo).BIND_MEMBER(cbCampo)
        .BIND_MEMBER(cbOperador).BIND_MEMBER(Word_Search)
        .BIND_MEMBER(rgCaixa).BIND_MEMBER(B_Pesquisa)
        .BIND_MEMBER(SpeedButton2).BIND_MEMBER(b_selecionar)
        .BIND_MEMBER(DBGrid1).BIND_MEMBER(b_adiciona).BIND_MEMBER(b_remove)
        .BIND_MEMBER(DBGrid2).BIND_MEMBER(lbTotal).BIND_MEMBER(b_confirmar)
        .BIND_MEMBER(Adiciona1).BIND_MEMBER(Remove1);
    Name(QStringLiteral("F_Instrucao_Titulo"));
    // Several titles can be marked as whole rows, which b_adicionaClick depends on; neither grid
    // lets the user type into its cells.
    DBGrid1->Options((DBGrid1->Options() | dgMultiSelect | dgRowSelect) & ~dgEditing);
    DBGrid2->Options(DBGrid2->Options() & ~dgEditing);
    cbEmpresa->ListSource(&DS_Empresa);
    cbEmpresa->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    cbEmpresa->ListField(QStringLiteral("RAZAO_SOCIAL"));
    // Kept as the opening statement. TextoVariante and Montar_SQL_Titulo come back to it when no
    // other variant or search applies, so it has to be taken before any wrapping changes the text.
    sql_anterior_titulo = Q_Titulo.SQL.Text();
    Q_Titulo.BeforeOpen = [this](TDataSet* d) { ConsultaBeforeOpen(d); };
    Q_Auxiliar.BeforeOpen = [this](TDataSet* d) { ConsultaBeforeOpen(d); };
    Q_Titulo.AfterOpen = [this](TDataSet*) {
        if (TField* valor = Q_Titulo.FindField(QStringLiteral("Valor"))) valor->DisplayFormat(QStringLiteral(",0.00"));
        b_adiciona->Enabled(!Q_Titulo.IsEmpty());
    };
    edInstrucao->OnExit = [this](TObject* s) { edInstrucaoExit(s); };
    edEspecie->OnExit = [this](TObject* s) { edEspecieExit(s); };
    edEspecieTitulo->OnExit = [this](TObject* s) { edEspecieTituloExit(s); };
    // The account edits are checked while their panel shows (a species change).
    edEmpresaLocal->OnExit = [this](TObject*) {
        if (pnlConta->Visible()) VerificaEmpresaLocal(false);
    };
    edConta->OnExit = [this](TObject*) {
        if (pnlConta->Visible()) VerificaContaCorrente(false);
    };
    b_instrucao->OnClick = [this](TObject* s) { b_instrucaoClick(s); };
    b_especie->OnClick = [this](TObject* s) { b_especieClick(s); };
    b_especie_titulo->OnClick = [this](TObject* s) { b_especie_tituloClick(s); };
    b_empresa_local->OnClick = [this](TObject*) { VerificaEmpresaLocal(true); };
    b_conta->OnClick = [this](TObject*) { VerificaContaCorrente(true); };
    // F3 in an edit clicks its look-up button (the coded edits only while it is enabled).
    const std::pair<TEdit*, TSpeedButton*> pesquisas[] = {{edInstrucao, b_instrucao}, {edEspecie, b_especie},
                                                          {edEspecieTitulo, b_especie_titulo}, {edEmpresaLocal, b_empresa_local},
                                                          {edConta, b_conta}};
    // The init-capture copies the button pointer, so each handler keeps its own button after the
    // loop and the local table are gone.
    for (const auto& [edit, botao] : pesquisas)
        edit->OnKeyDown = [botao = botao](TObject*, Word& k, TShiftState) {
            if (k == VK_F3 && botao->Enabled()) botao->Click();
        };
    B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    b_selecionar->OnClick = [this](TObject* s) { b_selecionarClick(s); };
    ckPeriodo->OnClick = [this](TObject* s) { ckPeriodoClick(s); };
    ckPastasFechadas->OnClick = [this](TObject* s) { ckPastasFechadasClick(s); };
    ckEspecie->OnClick = [this](TObject* s) { ckEspecieClick(s); };
    b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
    b_remove->OnClick = [this](TObject* s) { b_removeClick(s); };
    b_confirmar->OnClick = [this](TObject* s) { b_confirmarClick(s); };
    Adiciona1->OnClick = [this](TObject*) {
        if (b_adiciona->Enabled()) b_adiciona->Click();
    };
    Remove1->OnClick = [this](TObject*) {
        if (b_remove->Enabled()) b_remove->Click();
    };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    F_Instrucao_Titulo_Detalhe = new TF_Instrucao_Titulo_Detalhe(this, *this);
    Q_Empresa.Open();
    // Company 0 is no company in particular: the filter in the title statements lets all of them
    // through.
    cbEmpresa->KeyValue(0.0);
    DoCreate();
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() { BeforeDestruction(); }

std::vector<std::pair<QString, QString>> TF_Instrucao_Titulo::Instrucoes()
{
    const auto texto = [](const char* s) { return QString::fromUtf8(s); };
    // The texts come from the same constants and helper functions the screen uses, with each title
    // variant listed on its own; nothing is opened or bound here. A statement added to the screen
    // has to be added here as well to appear in the list.
    return {{QStringLiteral("titulos abertos"), SQLTitulosAbertos()},
            {QStringLiteral("por vencimento"), SQLTitulosAbertos(kCondicaoVencimento)},
            {QStringLiteral("por emissao"), SQLTitulosAbertos(kCondicaoEmissao)},
            {QStringLiteral("pastas fechadas"), SQLPastasFechadas(false)},
            {QStringLiteral("pastas fechadas por especie"), SQLPastasFechadas(true)},
            {QStringLiteral("instrucao"), texto(kSQLInstrucaoCobranca)},
            {QStringLiteral("pesquisa instrucao"), texto(kSQLPesquisaInstrucao)},
            {QStringLiteral("especie cobranca"), texto(kSQLEspecieCobranca)},
            {QStringLiteral("pesquisa especie cobranca"), texto(kSQLPesquisaEspecieCobranca)},
            {QStringLiteral("pesquisa especie titulo"), texto(recebimento_titulo::kSQLPesquisaEspecieTitulo)},
            {QStringLiteral("pesquisa empresa local"), texto(kSQLPesquisaEmpresaLocal)},
            {QStringLiteral("contas"), texto(kSQLContasCandidatas) + texto(kFiltroContas) + texto(kOrdemContas)},
            {QStringLiteral("conta corrente"), texto(kSQLContaCorrente)},
            {QStringLiteral("empresas"), texto(titulo_receber::kSQLEmpresa)},
            {QStringLiteral("parametros"), texto(kSQLParametrosInstrucao)},
            {QStringLiteral("parametros devolucao"), texto(kSQLParametrosDevolucao)},
            {QStringLiteral("insere instrucao"), texto(kSQLInsereInstrucao)},
            {QStringLiteral("relaciona instrucao"), texto(kSQLRelacionaInstrucao)},
            {QStringLiteral("titulo instruido"), texto(kSQLTituloInstruido)},
            {QStringLiteral("multa e mora"), texto(kSQLAtualizaMultaMora)},
            {QStringLiteral("soma integral"), texto(kSQLSomaIntegral)},
            {QStringLiteral("exclui instrucao"), texto(kSQLExcluiInstrucao)}};
}

// Binds the local company for Q_Titulo and Q_Auxiliar, the two queries it is attached to; the cast
// relies on their being TQuery. The typed company counts only while the account panel is visible.
// With "12" typed and the panel shown it binds 12, with the panel hidden 0, which stands for all
// local companies.
void TF_Instrucao_Titulo::ConsultaBeforeOpen(TDataSet* DataSet)
{
    TQuery& q = static_cast<TQuery&>(*DataSet);
    if (!q.SQL.Text().contains(QLatin1String(":codigo_empresa_local"), Qt::CaseInsensitive)) return;
    const QString local = edEmpresaLocal->Text().trimmed();
    q.ParamByName(QStringLiteral("codigo_empresa_local")).AsFloat(pnlConta->Visible() && !local.isEmpty() ? NumeroTexto(local) : 0);
}

// ---- showing --------------------------------------------------------------------------------

void TF_Instrucao_Titulo::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Return mode reads dadosDevolucao in many places without a further test, so a showing without
    // it is stopped here.
    if (devolucao && !dadosDevolucao) throw Exception(QStringLiteral("Os dados da devolução não foram informados."));
    filtro_pesquisar_incluir.clear();
    pnlConta->Visible(false);
    instrucoesGravadas.clear();
    // The three number lists belong to one showing; rows left from the previous one would hide or
    // include titles that have nothing to do with this one.
    for (int chave : {0, 5, 6}) LimpaClausulaIn(chave);
    // Normal mode runs the query afresh for the chosen company. In return mode an open query is
    // left as it is, so a text and position prepared before the screen was shown survive.
    if (!devolucao) {
        lbInstrucao->Caption(kNenhum);
        Q_Titulo.Close();
        Q_Titulo.ParamByName(QStringLiteral("empresa")).AsFloat(titulo_receber::Numero(cbEmpresa->KeyValue()));
        Q_Titulo.Open();
    } else if (!Q_Titulo.Active()) {
        Q_Titulo.Open();
    }
    lbEspecie->Caption(kNenhum);
    cbCampo->Items().Clear();
    for (const QString& n : Q_Titulo.FieldNames()) cbCampo->Items().Add(n);
    // Index 4 is the fifth column, "Favorecido" in the title statements above.
    cbCampo->ItemIndex(4);
    cbOperador->ItemIndex(0);
    if (!Q_Instrucao.Active()) {
        Q_Instrucao.CreateDataSet();
        Q_Instrucao.FieldByName(QStringLiteral("VALOR")).DisplayFormat(QStringLiteral(",0.00"));
    }
    Q_Instrucao.EmptyTable();
    AjustaBotoes();
    // The parameters belong to the current company. b_instrucaoClick takes its upper code from the
    // first set; EscolheInstrucaoDevolucao needs the second, which is opened in return mode only.
    const Variant empresa = EmpresaAtual();
    ReabreConsulta(Q_Parametros, {{"empresa", empresa}});
    if (devolucao) ReabreConsulta(Q_ParametrosDevolucao, {{"empresa", empresa}});
    b_adiciona->Enabled(Q_Titulo.Active() && !Q_Titulo.IsEmpty());
}

// ---- the instruction and the species ------------------------------------------------------

TF_Instrucao_Titulo::TInstrucaoLida TF_Instrucao_Titulo::LeInstrucao(const Variant& codigo)
{
    const auto q = Consulta(QString::fromUtf8(kSQLInstrucaoCobranca), {{"codigo", titulo_receber::Numero(codigo)}});
    TInstrucaoLida r;
    // existe is set only after this test, so RecusaInstrucao can tell an unknown code from one
    // that was read with empty columns.
    if (q->Eof()) return r;
    r.existe = true;
    r.descricao = TextoCampo(*q, QStringLiteral("DESCRICAO"));
    r.campo_modificacao = TextoCampo(*q, QStringLiteral("CAMPO_MODIFICACAO"));
    r.tipo_complemento = TextoCampo(*q, QStringLiteral("TIPO_COMPLEMENTO"));
    r.gera_remessa = NumeroCampo(*q, QStringLiteral("GERA_REMESSA"));
    r.complemento = NumeroCampo(*q, QStringLiteral("COMPLEMENTO"));
    r.permissao = NumeroCampo(*q, QStringLiteral("PERMISSAO_USUARIO"));
    return r;
}

// An unknown code or one the user may not use stops the edit and "Adiciona" alike.
void TF_Instrucao_Titulo::RecusaInstrucao(const TInstrucaoLida& lida)
{
    // The callers go on with the code as valid after this method, so both refusals depend on
    // Recusa not coming back. The unknown code is tested first because permissao has been read
    // only for an existing one.
    if (!lida.existe) {
        Recusa(QStringLiteral("Instrução cobrança inválida !"), mtError, edInstrucao);
    }
    if (lida.permissao == 0) {
        Recusa(QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioAtual() +
                   QStringLiteral("\", não tem permissão na instrução de cobrança: \"") + lida.descricao +
                   QStringLiteral("\".  Por favor, verifique"),
               mtInformation);
    }
}

// The enabled state of the species edit is itself the sign of a species change: edInstrucaoExit
// sets it, and PreencheLinha and b_adicionaClick read it through here.
bool TF_Instrucao_Titulo::EspecieHabilitada() const { return edEspecie->Enabled(); }

// Checks the typed code and sets the screen up for it. An instruction with CAMPO_MODIFICACAO "I"
// changes the collection species, so the species edit opens and takes the focus. With any other,
// everything belonging to a species change is emptied.
void TF_Instrucao_Titulo::edInstrucaoExit(TObject*)
{
    // Reset first, so that a blank or refused code does not keep the description of the previous
    // one.
    lbInstrucao->Caption(kNenhum);
    if (edInstrucao->Text().trimmed().isEmpty()) return;
    const TInstrucaoLida lida = LeInstrucao(edInstrucao->Text().trimmed());
    RecusaInstrucao(lida);
    lbInstrucao->Caption(lida.descricao);
    const bool muda = lida.campo_modificacao == QLatin1String("I");
    edEspecie->Enabled(muda);
    b_especie->Enabled(muda);
    if (muda) {
        if (edEspecie->CanFocus()) edEspecie->SetFocus();
        return;
    }
    // Left-over species and account values must go together with the panel: b_adicionaClick checks
    // the account while pnlConta is visible, and PreencheLinha would store the selected account
    // with the title.
    for (TEdit* e : {edEmpresaLocal, edConta, edEspecie}) e->Text(QString());
    for (TLabel* l : {lbEmpresaLocal, lbConta, lbEspecie, lbBanco, lbAgencia}) l->Caption(QString());
    contaCorrenteSelecionada->limpaDados();
    pnlConta->Visible(false);
    if (cbCampo->Enabled() && cbCampo->CanFocus()) cbCampo->SetFocus();
}

void TF_Instrucao_Titulo::b_instrucaoClick(TObject*)
{
    const Variant limite = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                               ? Q_Parametros.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value()
                               : Variant(Null);
    const Variant codigo = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaInstrucao), 2, true, {{QStringLiteral("limite"), limite}});
    if (titulo_receber::Vazio(codigo)) return;
    edInstrucao->Text(codigo.ToString());
    edInstrucaoExit(edInstrucao);
}

void TF_Instrucao_Titulo::edEspecieExit(TObject*)
{
    if (edEspecie->Text().trimmed().isEmpty()) {
        Recusa(QStringLiteral("É necessário selecionar uma Espécie Cobrança!"), mtWarning);
    }
    const auto q = Consulta(QString::fromUtf8(kSQLEspecieCobranca), {{"especie", static_cast<double>(NumeroTexto(edEspecie->Text()))}});
    // Hidden before the result is looked at, so an unknown species leaves it hidden; it comes back
    // only for type "CO", the one that needs an account.
    pnlConta->Visible(false);
    if (!q->Eof()) {
        lbEspecie->Caption(TextoCampo(*q, QStringLiteral("DESCRICAO")));
        pnlConta->Visible(TextoCampo(*q, QStringLiteral("TIPO")) == QLatin1String("CO"));
    } else {
        lbEspecie->Caption(QString());
    }
    // In return mode the species decides the instruction: COBRANCA_ELETRONICA selects between two
    // parameter columns, and the result replaces the code in edInstrucao.
    if (devolucao && !q->Eof()) EscolheInstrucaoDevolucao(NumeroCampo(*q, QStringLiteral("COBRANCA_ELETRONICA")));
}

void TF_Instrucao_Titulo::b_especieClick(TObject*)
{
    const Variant codigo = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaEspecieCobranca), 1, true, {});
    if (titulo_receber::Vazio(codigo)) return;
    edEspecie->Text(codigo.ToString());
    edEspecieExit(edEspecie);
}

void TF_Instrucao_Titulo::edEspecieTituloExit(TObject*)
{
    const Variant d = BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_ESPECIE"), {},
                                 edEspecieTitulo->Text().trimmed());
    lbEspecieTitulo->Caption(d.IsNullOrEmpty() ? QString() : d.ToString());
}

void TF_Instrucao_Titulo::b_especie_tituloClick(TObject*)
{
    const Variant codigo = AbrePesquisaGlobal(QString::fromUtf8(recebimento_titulo::kSQLPesquisaEspecieTitulo), 2, false, {});
    if (titulo_receber::Vazio(codigo)) return;
    edEspecieTitulo->Text(codigo.ToString());
    edEspecieTituloExit(edEspecieTitulo);
}

// Serves both the look-up button and leaving the edit. A choice replaces the typed code; a look-up
// closed without one keeps it, and that code is then checked all the same. An empty edit ends
// quietly.
void TF_Instrucao_Titulo::VerificaEmpresaLocal(bool botao)
{
    if (botao && b_empresa_local->Enabled()) {
        const Variant codigo = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaEmpresaLocal), 1, true, {});
        if (!titulo_receber::Vazio(codigo)) edEmpresaLocal->Text(codigo.ToString());
    }
    if (edEmpresaLocal->Text().trimmed().isEmpty()) return;
    const Variant nome = BuscaValor(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {},
                                    edEmpresaLocal->Text().trimmed());
    if (!nome.IsNull()) {
        lbEmpresaLocal->Caption(nome.ToString());
        // The company is part of the title filter through ConsultaBeforeOpen, so the search runs
        // again to show that company's titles. In return mode B_PesquisaClick does nothing.
        B_Pesquisa->Click();
        return;
    }
    MessageBox(QStringLiteral("Empresa Local não cadastrada!"), QStringLiteral(".:: Atenção ::."), MB_ICONWARNING | MB_OK);
    lbEmpresaLocal->Caption(QString());
    if (edEmpresaLocal->CanFocus()) edEmpresaLocal->SetFocus();
}

// Finds the one account for a species change and loads it into contaCorrenteSelecionada. It first
// needs a known species with a bank and a local company, then narrows the candidates by typed
// number or by chosen key, and lets the user pick when several remain. While the panel is visible,
// b_adicionaClick adds nothing if this returns false.
bool TF_Instrucao_Titulo::VerificaContaCorrente(bool botao)
{
    const QString atencao = QStringLiteral(".:: Atenção ::.");
    if (edEspecie->Text().trimmed().isEmpty()) {
        MessageBox(QStringLiteral("Informe a Epécie de Cobrança!"), atencao, MB_ICONWARNING | MB_OK);
        if (edEspecie->CanFocus()) edEspecie->SetFocus();
        return false;
    }
    const auto especie = Consulta(QString::fromUtf8(kSQLEspecieCobranca), {{"especie", static_cast<double>(NumeroTexto(edEspecie->Text()))}});
    if (especie->Eof()) {
        MessageBox(QStringLiteral("Espécie de Cobrança não cadastrada!"), atencao, MB_ICONWARNING | MB_OK);
        return false;
    }
    if (especie->FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull()) {
        MessageBox(QStringLiteral("Banco não informado na Epécie de Cobrança!"), atencao, MB_ICONWARNING | MB_OK);
        return false;
    }
    if (edEmpresaLocal->Text().trimmed().isEmpty()) {
        MessageBox(QStringLiteral("Informe a Empresa Local!"), atencao, MB_ICONINFORMATION | MB_OK);
        return false;
    }
    const double banco = NumeroCampo(*especie, QStringLiteral("CODIGO_BANCO"));
    const double local = NumeroTexto(edEmpresaLocal->Text());
    const std::vector<std::pair<QString, Variant>> valores{{QStringLiteral("codigo_banco"), banco}, {QStringLiteral("empresa_local"), local}};
    const QString candidatas = QString::fromUtf8(kSQLContasCandidatas) + QString::fromUtf8(kOrdemContas);
    // A look-up left without a choice leaves no key: the candidates are then filtered by
    // nothing, so a single one is taken and several are offered again.
    Variant chave = 0.0;
    // Column 7 of the candidates is the account's key. A number may repeat between agencies, so a
    // choice is carried on by key and not by number.
    if (botao && b_conta->Enabled()) chave = AbrePesquisaGlobal(candidatas, 7, false, valores);
    if (edConta->Text().trimmed().isEmpty() && !botao) {
        MessageBox(QStringLiteral("Conta Corrente não Informada!") + kQuebra +
                       QStringLiteral("Preenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."),
                   atencao, MB_ICONWARNING | MB_OK);
        if (edConta->CanFocus()) edConta->SetFocus();
        return false;
    }
    TQuery contas(kDataBase);
    contas.SQL.Text(QString::fromUtf8(kSQLContasCandidatas) + QString::fromUtf8(kFiltroContas) + QString::fromUtf8(kOrdemContas));
    for (const auto& [nome, valor] : valores) contas.ParamByName(nome).Value(valor);
    // From the button the typed number is ignored, so an old number in the edit does not narrow a
    // new look-up. Typing "00123" looks for 123.
    contas.ParamByName(QStringLiteral("numero")).AsFloat(botao ? 0 : NumeroTexto(edConta->Text()));
    contas.ParamByName(QStringLiteral("chave")).AsFloat(titulo_receber::Numero(chave));
    contas.Open();
    if (contas.Eof()) {
        for (TLabel* l : {lbBanco, lbAgencia, lbConta}) l->Caption(QString());
        contaCorrenteSelecionada->limpaDados();
        MessageBox(QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"), atencao,
                   MB_ICONWARNING | MB_OK);
        if (edConta->CanFocus()) edConta->SetFocus();
        return false;
    }
    // The count is read after going to the last row, because a query that fetches in steps does
    // not know its full number of rows before that.
    contas.Last();
    if (contas.RecordCount() == 1) {
        chave = contas.FieldByName(QStringLiteral("Chave")).Value();
    } else {
        // Several rows are left, such as one number in two agencies: the user chooses among all
        // candidates, not only those with the typed number.
        chave = AbrePesquisaGlobal(candidatas, 7, false, valores);
    }
    contaCorrenteSelecionada->carregaDados(titulo_receber::Numero(chave));
    // Covers a choice that gave no usable key: carregaDados finds no account and empties the
    // record, and the caller gets false.
    if (contaCorrenteSelecionada->getSequencialContaCorrente() <= 0) return false;
    const TContaCorrente& c = *contaCorrenteSelecionada;
    lbConta->Caption(c.descricaoConta);
    lbBanco->Caption(FloatToStr(c.codigoBanco) + QStringLiteral(" - ") + c.nomeBanco);
    lbAgencia->Caption(c.codigoAgencia + QStringLiteral(" - ") + c.nomeAgencia);
    edConta->Text(FloatToStr(c.numeroConta));
    return true;
}

// ---- searches -------------------------------------------------------------------------------

QString TF_Instrucao_Titulo::TextoVariante()
{
    // The period comes first. ckPeriodoClick and ckPastasFechadasClick untick each other's box, so
    // normally one of them is set; with neither, the opening statement is used. Item 0 of rgData
    // filters on the due date, the other on the emission.
    if (ckPeriodo->Checked()) return SQLTitulosAbertos(rgData->ItemIndex() == 0 ? kCondicaoVencimento : kCondicaoEmissao);
    if (ckPastasFechadas->Checked()) return SQLPastasFechadas(ckEspecie->Checked());
    return sql_anterior_titulo;
}

// Applies the chosen letter case (item 0 upper, 1 lower, otherwise as typed) and lets
// TF_PesquisaFiltro build the condition. The word to bind stays in palavraLigada_, so this has to
// run before VinculaTitulos binds a statement made with the condition.
QString TF_Instrucao_Titulo::Predicado(const QString& operador, const QString& valor)
{
    QString palavra = valor.trimmed();
    if (rgCaixa->ItemIndex() == 0) palavra = palavra.toUpper();
    else if (rgCaixa->ItemIndex() == 1) palavra = palavra.toLower();
    QString ligado;
    const QString texto = TF_PesquisaFiltro::Predicado(operador, palavra, &ligado);
    palavraLigada_ = ligado;
    return texto;
}

// The condition on the chosen field: only one of the title query's own field names,
// quoted, reaches the text; the word is bound.
QString TF_Instrucao_Titulo::CondicaoCampo()
{
    const QString campo = cbCampo->Text();
    if (!Q_Titulo.FieldNames().contains(campo)) throw Exception(QStringLiteral("Campo de pesquisa inválido: ") + campo);
    const QString operador = kOperadoresInstrucao.contains(cbOperador->Text()) ? cbOperador->Text() : kOperadoresInstrucao.first();
    return QStringLiteral("WHERE \"") + campo + QStringLiteral("\" ") + Predicado(operador, Word_Search->Text());
}

// Binds what the text asks for: the company, the period and the title species.
void TF_Instrucao_Titulo::VinculaTitulos(TQuery& q)
{
    // Looks for each parameter by its name with the colon, because the text varies with the
    // search. ":empresa" is not found inside ":codigo_empresa_local", where the colon stands
    // elsewhere. It is called after each new text and before the query opens.
    const QString texto = q.SQL.Text();
    const auto tem = [&](const char* p) { return texto.contains(QLatin1Char(':') + QLatin1String(p), Qt::CaseInsensitive); };
    if (tem("empresa")) q.ParamByName(QStringLiteral("empresa")).AsFloat(titulo_receber::Numero(cbEmpresa->KeyValue()));
    if (ckPeriodo->Checked() && tem("data_inicial")) {
        q.ParamByName(QStringLiteral("data_inicial")).AsDateTime(dtInicial->Date().DatePart());
        q.ParamByName(QStringLiteral("data_final")).AsDateTime(dtFinal->Date().DatePart());
    }
    if (ckEspecie->Checked() && tem("CODIGO_ESPECIE")) q.ParamByName(QStringLiteral("CODIGO_ESPECIE")).AsString(edEspecieTitulo->Text().trimmed());
    if (tem("VALOR_PESQUISA")) q.ParamByName(TF_PesquisaFiltro::ParametroPesquisa()).AsString(palavraLigada_);
}

// Key 6 gets the listed titles; a non-empty list leaves them out of the text.
void TF_Instrucao_Titulo::ExcluiListados(QString& texto)
{
    // Emptied before the test, so a list that has become empty leaves no old titles in the key.
    LimpaClausulaIn(6);
    if (Q_Instrucao.IsEmpty()) return;
    // The walk moves the cursor of the list the user sees, so the position is put back after it.
    const TBookmark marca = Q_Instrucao.GetBookmark();
    for (Q_Instrucao.First(); !Q_Instrucao.Eof(); Q_Instrucao.Next())
        InsereClausulaIn(6, Q_Instrucao.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
    Q_Instrucao.GotoBookmark(marca);
    // The condition begins with WHERE, so the text passed in must end in a wrapped FROM with no
    // WHERE of its own, as both callers make it.
    texto += QString::fromUtf8(kExcluiListados);
}

void TF_Instrucao_Titulo::B_PesquisaClick(TObject*)
{
    if (devolucao) return;
    const QString condicao = CondicaoCampo();
    // The chosen variant becomes an inner query, because the condition names its column aliases
    // such as "Favorecido", which a WHERE at the same level could not use.
    sql_apos_pesquisa = QStringLiteral("SELECT * FROM (") + TextoVariante() + QStringLiteral(")\n") + QString::fromUtf8(kMarcaWhere) +
                        QLatin1Char('\n') + condicao + QLatin1Char('\n') + QString::fromUtf8(kMarcaOrderBy);
    Montar_SQL_Titulo();
}

// Rebuilds the title list as the last search without the titles already in the instruction list.
// Adding and removing a line call it too, which is why a title leaves the list when added and can
// return when removed. An ordering from a column click is not kept, as the text is built anew.
void TF_Instrucao_Titulo::Montar_SQL_Titulo()
{
    // Before any search the list shows the screen's opening statement: that is the text the
    // listed titles leave (an empty one would be a statement no database takes).
    const QString interno = sql_apos_pesquisa.trimmed().isEmpty() ? sql_anterior_titulo : sql_apos_pesquisa;
    QString texto = QStringLiteral("SELECT * FROM ( ") + interno + QStringLiteral(" ) ");
    ExcluiListados(texto);
    Q_Titulo.Close();
    Q_Titulo.SQL.Text(texto);
    VinculaTitulos(Q_Titulo);
    Q_Titulo.Open();
}

// Searches and includes in one go. The search runs in Q_Auxiliar, its keys are stored under CHAVE
// 0, and the title list is then shown as the variant limited to those keys. CHAVE 0 is emptied in
// FormShow only, so the results of several runs add up.
void TF_Instrucao_Titulo::SpeedButton2Click(TObject*)
{
    LimpaClausulaIn(6);
    if (devolucao) return;
    sql_apos_pesquisa.clear();
    const QString envolto = QStringLiteral("SELECT * FROM (") + TextoVariante() + QStringLiteral(")");
    filtro_pesquisar_incluir = CondicaoCampo();
    sql_apos_pesquisa2 = envolto + QLatin1Char('\n') + QString::fromUtf8(kMarcaWhere) + QLatin1Char('\n') + filtro_pesquisar_incluir +
                         QLatin1Char('\n') + QString::fromUtf8(kMarcaOrderBy);
    sql_apos_pesquisa = envolto + QString::fromUtf8(kSoIncluidos);
    QString auxiliar = QStringLiteral("SELECT * FROM ( ") + sql_apos_pesquisa2 + QStringLiteral(" ) ");
    ExcluiListados(auxiliar);
    Q_Auxiliar.Close();
    Q_Auxiliar.SQL.Text(auxiliar);
    VinculaTitulos(Q_Auxiliar);
    Q_Auxiliar.Open();
    const bool achou = !Q_Auxiliar.IsEmpty();
    for (Q_Auxiliar.First(); !Q_Auxiliar.Eof(); Q_Auxiliar.Next()) InsereClausulaIn(0, Q_Auxiliar.FieldByName(QStringLiteral("Chave")).Value());
    Montar_SQL_Titulo();
    // Acts as a click on the add button, so the same checks and dialog apply as for a title added
    // by hand.
    if (achou) b_adiciona->Click();
}

// Orders by wrapping the running statement once and putting the marker before the ORDER BY. A
// second click finds the marker, cuts the text there and adds the new column, so wrappers do not
// pile up and only the last column counts.
void TF_Instrucao_Titulo::OrdenaTitulos(TColumn* Column)
{
    TCursorGuard cursor;
    QString texto = Q_Titulo.SQL.Text();
    const int marca = texto.indexOf(QString::fromUtf8(kMarcaOrdenacao));
    texto = marca >= 0 ? texto.left(marca) : QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X\n");
    texto += QString::fromUtf8(kMarcaOrdenacao) + QStringLiteral("\nORDER BY \"") + Column->FieldName() + QLatin1Char('"');
    Q_Titulo.Close();
    Q_Titulo.SQL.Text(texto);
    VinculaTitulos(Q_Titulo);
    Q_Titulo.Open();
}

void TF_Instrucao_Titulo::DBGrid1TitleClick(TColumn* Column)
{
    if (Q_Titulo.FieldNames().contains(Column->FieldName())) OrdenaTitulos(Column);
}

void TF_Instrucao_Titulo::b_selecionarClick(TObject*)
{
    DBGrid1->SelectedRows.SelectAll();
    Q_Titulo.First();
}

void TF_Instrucao_Titulo::ckPeriodoClick(TObject*)
{
    const bool marcado = ckPeriodo->Checked();
    for (TControl* c : std::initializer_list<TControl*>{dtInicial, dtFinal, rgData}) c->Visible(marcado);
    // Unticking only hides the dates; ticking starts them both at today and leaves the
    // closed-folder search, since TextoVariante uses one variant at a time.
    if (!marcado) return;
    dtInicial->Date(Date());
    dtFinal->Date(Date());
    ckPastasFechadas->Checked(false);
}

void TF_Instrucao_Titulo::ckPastasFechadasClick(TObject*)
{
    const bool marcado = ckPastasFechadas->Checked();
    for (TControl* c : std::initializer_list<TControl*>{ckEspecie, edEspecieTitulo, b_especie_titulo, lbEspecieTitulo}) c->Visible(marcado);
    if (!marcado) return;
    ckEspecie->Checked(false);
    ckPeriodo->Checked(false);
}

void TF_Instrucao_Titulo::ckEspecieClick(TObject*)
{
    const bool marcado = ckEspecie->Checked();
    edEspecieTitulo->Enabled(marcado);
    b_especie_titulo->Enabled(marcado);
    edEspecieTitulo->Color(marcado ? clWhite : clBtnFace);
    if (marcado && edEspecieTitulo->CanFocus()) edEspecieTitulo->SetFocus();
}

// ---- the instruction list -------------------------------------------------------------------

double TF_Instrucao_Titulo::Truncar(double Valor) { return TruncaCentavos(Valor); }

// Prepares the complement of the row being appended, so Q_Instrucao must be in insert when it is
// called. With complemento 1 the edit is open: type "D" gets a date mask, type "V" is filled with
// "." and read-only, others take free text. Without a complement the field holds "." and the edit
// is disabled.
void TF_Instrucao_Titulo::AplicaRegrasComplemento(const TInstrucaoLida& lida)
{
    TDBEdit& campo = *F_Instrucao_Titulo_Detalhe->DBEdit2;
    // Mask and read-only state are left from the previous instruction, so they are reset before
    // the new rules apply.
    campo.EditMask(QString());
    campo.ReadOnly(false);
    if (lida.complemento == 1) {
        campo.Enabled(true);
        campo.Color(clWindow);
        if (lida.tipo_complemento == QLatin1String("D")) campo.EditMask(QStringLiteral("99/99/0000"));
        else if (lida.tipo_complemento == QLatin1String("V")) {
            Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(QStringLiteral("."));
            campo.ReadOnly(true);
        }
    } else {
        Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(QStringLiteral("."));
        campo.Enabled(false);
        campo.Color(clMenu);
    }
    // Last, so the amount worked out from the return replaces the "." set above.
    if (devolucao) Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(ComplementoDevolucao());
}

// Fills the appended row from the current title.
void TF_Instrucao_Titulo::PreencheLinha(const QString& complemento, const QString& observacao, TDateTime data)
{
    const auto titulo = [this](const char* c) { return Q_Titulo.FieldByName(QString::fromUtf8(c)).Value(); };
    const auto coluna = [this](const char* c) -> TField& { return Q_Instrucao.FieldByName(QString::fromLatin1(c)); };
    coluna("SEQUENCIAL_TITULO_RECEBER").Value(titulo("Chave"));
    coluna("NUMERO_TITULO").Value(titulo("Numero"));
    coluna("NUMERO_TITULO_BANCO").Value(titulo("NUMERO_TITULO_BANCO"));
    coluna("DATA_VENCIMENTO").Value(titulo("Vencimento"));
    coluna("VALOR").Value(titulo("Valor"));
    // FAVORECIDO and DESCRICAO_INSTRUCAO are 40 wide in the list, so longer texts are cut before
    // they are stored.
    coluna("FAVORECIDO").AsString(Q_Titulo.FieldByName(QStringLiteral("Favorecido")).AsString().left(40));
    coluna("CODIGO_INSTRUCAO_COBRANCA").AsFloat(NumeroTexto(edInstrucao->Text()));
    coluna("DESCRICAO_INSTRUCAO").AsString(lbInstrucao->Caption().left(40));
    coluna("DATA").AsDateTime(data);
    coluna("USUARIO").AsFloat(CodigoUsuarioAtual());
    // Null marks a line that changes no species, and AjustaMultaMora leaves such a title alone.
    coluna("ID_ESPECIE_COBRANCA").Value(EspecieHabilitada() ? Variant(NumeroTexto(edEspecie->Text())) : Variant(Null));
    coluna("SEQUENCIAL_CONTA_CORRENTE")
        .Value(pnlConta->Visible() ? Variant(contaCorrenteSelecionada->getSequencialContaCorrente()) : Variant(Null));
    coluna("COMPLEMENTO").AsString(complemento);
    coluna("OBSERVACAO").AsString(observacao);
}

// Posts the row and adds its value to the running total; b_removeClick takes the same amount off
// again. A row cancelled in the dialog does not get here, so it is not in the total.
void TF_Instrucao_Titulo::SomaLinha()
{
    Q_Instrucao.Post();
    valor_total += NumeroCampo(Q_Instrucao, QStringLiteral("VALOR"));
}

void TF_Instrucao_Titulo::AjustaBotoes()
{
    lbTotal->Caption(FormatFloat(QStringLiteral("0.00"), valor_total));
    b_remove->Enabled(!Q_Instrucao.IsEmpty());
    b_confirmar->Enabled(b_remove->Enabled());
}

void TF_Instrucao_Titulo::b_adicionaClick(TObject*)
{
    // This check and the one on the instruction come before Append, so a refusal leaves no
    // half-filled row in the list.
    if (pnlConta->Visible() && !VerificaContaCorrente(false)) return;
    const TInstrucaoLida lida = LeInstrucao(edInstrucao->Text().trimmed());
    RecusaInstrucao(lida);
    Q_Instrucao.Append();
    AplicaRegrasComplemento(lida);
    const TDateTime hoje = Date();
    const bool mudaEspecie = EspecieHabilitada();
    // With no row or one row marked the current title is used. From two marked rows on, each
    // marked title gets a line.
    if (DBGrid1->SelectedRows.Count() < 2) {
        if (mudaEspecie) {
            PreencheLinha(edEspecie->Text().trimmed(), QStringLiteral("."), hoje);
        } else {
            // PreencheLinha writes the complement as well, so the value set by
            // AplicaRegrasComplemento is read first and passed back in. The dialog then opens on a
            // row that is already filled.
            const QString complemento = Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).AsString();
            PreencheLinha(complemento, QString(), hoje);
            if (F_Instrucao_Titulo_Detalhe->ShowModal() != mrOk) {
                Q_Instrucao.Cancel();
                return;
            }
        }
        SomaLinha();
    } else {
        TDateTime data = hoje;
        QString complemento = edEspecie->Text().trimmed(), observacao = QStringLiteral(".");
        if (!mudaEspecie) {
            // The dialog opens once, on the row already appended, and its date, complement and
            // remark are then used for all marked titles.
            if (F_Instrucao_Titulo_Detalhe->ShowModal() != mrOk) {
                Q_Instrucao.Cancel();
                return;
            }
            data = Q_Instrucao.FieldByName(QStringLiteral("DATA")).AsDateTime();
            complemento = Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).AsString();
            observacao = F_Instrucao_Titulo_Detalhe->DBMemo1->Text();
        }
        // Every marked title, in the list's order; the grid does not repaint meanwhile.
        std::vector<TBookmark> marcados;
        Q_Titulo.DisableControls();
        int linha = 0;
        // RowSelected takes a row index, so linha has to move in step with Next from the first
        // record. Bookmarks are collected first, as the second loop moves the cursor itself.
        for (Q_Titulo.First(); !Q_Titulo.Eof(); Q_Titulo.Next(), ++linha)
            if (DBGrid1->RowSelected(linha)) marcados.push_back(Q_Titulo.GetBookmark());
        for (const TBookmark& b : marcados) {
            Q_Titulo.GotoBookmark(b);
            // The first title takes the row appended before the dialog; once SomaLinha has posted
            // it, each further title appends its own. For three marked titles that is one reuse
            // and two new rows.
            if (Q_Instrucao.State() != dsInsert) {
                Q_Instrucao.Append();
                AplicaRegrasComplemento(lida);
            }
            PreencheLinha(complemento, observacao, data);
            SomaLinha();
        }
        Q_Titulo.EnableControls();
    }
    if (!devolucao) Montar_SQL_Titulo();
    AjustaBotoes();
}

void TF_Instrucao_Titulo::b_removeClick(TObject*)
{
    if (!Q_Instrucao.IsEmpty()) {
        // Taken off before the delete, which moves the list to another row.
        valor_total -= NumeroCampo(Q_Instrucao, QStringLiteral("VALOR"));
        Q_Instrucao.Delete();
    }
    if (!devolucao) Montar_SQL_Titulo();
    AjustaBotoes();
}

// ---- confirmation -----------------------------------------------------------------------

void TF_Instrucao_Titulo::GravaInstrucao()
{
    const double sequencial = ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_INSTRUCAO_TITULO"));
    const auto linha = [this](const char* c) { return Q_Instrucao.FieldByName(QString::fromLatin1(c)).Value(); };
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSQLInsereInstrucao));
    q.ParamByName(QStringLiteral("sequencial")).AsFloat(sequencial);
    q.ParamByName(QStringLiteral("codigo")).Value(linha("CODIGO_INSTRUCAO_COBRANCA"));
    q.ParamByName(QStringLiteral("titulo")).Value(linha("SEQUENCIAL_TITULO_RECEBER"));
    q.ParamByName(QStringLiteral("data")).AsDateTime(Q_Instrucao.FieldByName(QStringLiteral("DATA")).AsDateTime());
    q.ParamByName(QStringLiteral("complemento")).AsString(TextoCampo(Q_Instrucao, QStringLiteral("COMPLEMENTO")));
    q.ParamByName(QStringLiteral("observacao")).AsString(TextoCampo(Q_Instrucao, QStringLiteral("OBSERVACAO")));
    const double conta = NumeroCampo(Q_Instrucao, QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
    // No account is stored as NULL and not as 0. The type is set by hand because a cleared value
    // carries none.
    if (conta != 0) q.ParamByName(QStringLiteral("conta")).AsFloat(conta);
    else {
        q.ParamByName(QStringLiteral("conta")).DataType(ftFloat);
        q.ParamByName(QStringLiteral("conta")).Clear();
    }
    q.ExecSQL();
    // In return mode the instruction is tied to the return, the title goes to CHAVE 5 so that the
    // reopened list leaves it out, and the key is remembered so that ConfereTotalDevolucao can
    // delete it. Fine and interest are adjusted only outside return mode.
    if (devolucao) {
        Executa(QString::fromUtf8(kSQLRelacionaInstrucao), {{"id_devolucao_pedido", static_cast<double>(dadosDevolucao->IdDevolucaoPedido())}, {"sequencial_instrucao_receber", sequencial}});
        InsereClausulaIn(5, linha("SEQUENCIAL_TITULO_RECEBER"));
        instrucoesGravadas.push_back(sequencial);
    } else {
        AjustaMultaMora();
    }
}

// A species change to another bank recomputes the fine and the daily interest of a
// title of origin "D".
void TF_Instrucao_Titulo::AjustaMultaMora()
{
    if (Q_Instrucao.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).IsNull()) return;
    const auto especie = Consulta(QString::fromUtf8(kSQLEspecieCobranca), {{"especie", NumeroCampo(Q_Instrucao, QStringLiteral("ID_ESPECIE_COBRANCA"))}});
    if (especie->Eof()) return;
    const auto titulo = Consulta(QString::fromUtf8(kSQLTituloInstruido), {{"titulo", NumeroCampo(Q_Instrucao, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))}});
    // Besides the origin, the new species must be of type "CO" and of another bank than the
    // title's; in any other case the amounts stay as they are.
    if (titulo->Eof() || TextoCampo(*titulo, QStringLiteral("ORIGEM")) != QLatin1String("D") ||
        TextoCampo(*especie, QStringLiteral("TIPO")) != QLatin1String("CO") ||
        NumeroCampo(*titulo, QStringLiteral("CODIGO_BANCO")) == NumeroCampo(*especie, QStringLiteral("CODIGO_BANCO")))
        return;
    // A setting that cannot be read counts as empty, which is not METODO_C, so the other
    // calculation is used and the confirmation goes on.
    const auto metodo = [](const char* coluna) {
        try {
            return LeConfiguracao(QString::fromLatin1(coluna)).ToString().toUpper();
        } catch (const Exception&) {
            return QString();
        }
    };
    const double valor = NumeroCampo(*titulo, QStringLiteral("VALOR"));
    const double percentualMora = NumeroCampo(*especie, QStringLiteral("PERCENTUAL_MORA_DIARIA"));
    const double multaEspecie = NumeroCampo(*especie, QStringLiteral("MULTA"));
    const bool moraC = metodo("CALCULO_MORA") == QLatin1String("METODO_C");
    const bool multaC = metodo("CALCULO_MULTA") == QLatin1String("METODO_C");
    // For a title of 1000 with PERCENTUAL_MORA_DIARIA 0.2 and MULTA 2, METODO_C stores 0.2 as
    // MORA_DIARIA and 1000 x 2 / 100 = 20 as MULTA; otherwise they are 1000 x 0.2 / 100 = 2 and 2.
    // Each setting is read for itself, so the two methods can differ.
    Executa(QString::fromUtf8(kSQLAtualizaMultaMora), {{"mora", static_cast<double>(moraC ? percentualMora : valor * percentualMora / 100)}, {"multa", static_cast<double>(multaC ? valor * multaEspecie / 100 : multaEspecie)}, {"titulo", NumeroCampo(Q_Instrucao, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))}});
}

void TF_Instrucao_Titulo::b_confirmarClick(TObject*)
{
    TDatabase& db = Q_Titulo.Database();
    if (devolucao) {
        // Inside the wizard's transaction: its owner decides what a failure undoes.
        for (Q_Instrucao.First(); !Q_Instrucao.Eof(); Q_Instrucao.Next()) GravaInstrucao();
    } else {
        // A failing line rolls back the lines written before it and the exception goes on to the
        // caller. The list is emptied only after this block, so it is still there for another try.
        TOwnTransaction tx(db);
        try {
            for (Q_Instrucao.First(); !Q_Instrucao.Eof(); Q_Instrucao.Next()) GravaInstrucao();
            tx.Commit();
        } catch (...) {
            tx.Rollback();
            throw;
        }
    }
    Atualiza_Dados();
    if (devolucao) {
        Q_Titulo.Close();
        // CHAVE 5 was filled by GravaInstrucao, so the reopened list shows the titles of the
        // return that have no instruction from this screen yet.
        Q_Titulo.SQL.Add(QString::fromUtf8(kSemInstruidos));
        Q_Titulo.Open();
    } else if (edInstrucao->CanFocus()) {
        edInstrucao->SetFocus();
    }
    MessageDlg(QStringLiteral("Operação confirmada !"), mtInformation, mbOK, 0);
}

// Empties the list and the entries after a confirmation. The account record is emptied with its
// labels, so that the next species change has to choose its account anew.
void TF_Instrucao_Titulo::Atualiza_Dados()
{
    Q_Instrucao.EmptyTable();
    Q_Instrucao.First();
    // In return mode the instruction code stays for the next titles of the return.
    if (!devolucao) edInstrucao->Text(QString());
    for (TEdit* e : {edEspecie, edEmpresaLocal, edConta}) e->Text(QString());
    for (TLabel* l : {lbInstrucao, lbEspecie, lbEmpresaLocal, lbConta, lbBanco, lbAgencia}) l->Caption(QString());
    contaCorrenteSelecionada->limpaDados();
    pnlConta->Visible(false);
    b_confirmar->Enabled(false);
    b_remove->Enabled(false);
}

// ---- return mode ----------------------------------------------------------------------------

void TF_Instrucao_Titulo::EscolheInstrucaoDevolucao(double cobrancaEletronica)
{
    const IDadosDevolucao& d = *dadosDevolucao;
    const bool eletronica = cobrancaEletronica == 1;
    const int tipo = d.TipoDevolucao();
    // Stays null for the return types without a rule here, and the code in edInstrucao is then
    // left as it was.
    const char* coluna = nullptr;
    // Tested before the refund option: a tdDevolucao with QuebraPeso takes a CLASSIFICACAO column
    // even when the refund is partial or integral. A tdRefaturamento with orIntegral and
    // electronic collection reaches the third branch and gives CODIGO_INSTRUCAO_INTEGRAL.
    if ((tipo == tdDevolucao && d.QuebraPeso()) || tipo == tdClassificacao)
        coluna = eletronica ? "CLASSIFICACAO_COM_ENVIO" : "CLASSIFICACAO_SEM_ENVIO";
    else if ((tipo == tdDevolucao || tipo == tdRefaturamento) && d.OpcaoRestituicao() == orParcial)
        coluna = eletronica ? "CODIGO_INSTRUCAO_PARCIAL" : "INSTRUCAO_PARCIAL_DEPOSITO";
    else if ((tipo == tdDevolucao || tipo == tdRefaturamento) && d.OpcaoRestituicao() == orIntegral)
        coluna = eletronica ? "CODIGO_INSTRUCAO_INTEGRAL" : "INSTRUCAO_INTEGRAL_DEPOSITO";
    if (tipo == tdDevolucaoAbatimentoOutraVenda) coluna = eletronica ? "DEVOLUCAO_OUTRA_VENDA_C_ENVIO" : "DEVOLUCAO_OUTRA_VENDA_S_ENVIO";
    if (!coluna) return;
    const Variant codigo = Q_ParametrosDevolucao.IsEmpty() ? Variant(Null) : Q_ParametrosDevolucao.FieldByName(QString::fromLatin1(coluna)).Value();
    edInstrucao->Text(codigo.IsNullOrEmpty() ? QString() : codigo.ToString());
    const Variant descricao = BuscaValor(QStringLiteral("NORVA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), {}, codigo);
    lbInstrucao->Caption(descricao.IsNullOrEmpty() ? QString() : descricao.ToString());
}

// Gives the amount an instruction carries in return mode, for the title that is current in
// Q_Titulo. The tests run from the special to the general: composition "O", distribution, integral
// refund or bonus or classification, and last the return's full total.
QString TF_Instrucao_Titulo::ComplementoDevolucao()
{
    const IDadosDevolucao& d = *dadosDevolucao;
    const double aberto = NumeroCampo(Q_Titulo, QStringLiteral("VALOR_ABERTO"));
    const double valor = NumeroCampo(Q_Titulo, QStringLiteral("Valor"));
    const double abatimento = NumeroCampo(Q_Titulo, QStringLiteral("ABATIMENTO"));
    if (d.COMPOSICAO() == QLatin1String("O")) return FloatToStr(Truncar(d.DESCONTO_SOBREPRECO()));
    // The discount is held to what the title leaves after its abatement. With value 100 and
    // abatement 30, a discount of 90 gives 70, as 90 + 30 exceeds 100; a discount of 50 stays 50.
    if (d.IndicadorDistribuicao() == 1)
        return FloatToStr(d.TOTAL_DESCONTO() + abatimento > valor ? valor - abatimento : d.TOTAL_DESCONTO());
    const int tipo = d.TipoDevolucao();
    if (d.OpcaoRestituicao() == orIntegral || tipo == tdBonificacao || tipo == tdClassificacao) {
        const double soma = d.TOTAL_DESCONTO_2() + d.TOTAL_VALOR_ICMS_ST();
        // Held to the open amount: a discount of 80 plus 5 of tax gives 85 on a title with 100
        // open, but 60 when only 60 is open.
        return aberto >= soma ? FormatFloat(QStringLiteral(",0.00"), soma) : FloatToStr(aberto);
    }
    return FloatToStr(d.TOTAL_GERAL());
}

// An integral return of a whole sale must have given instructions of the return's total.
bool TF_Instrucao_Titulo::ConfereTotalDevolucao()
{
    const IDadosDevolucao& d = *dadosDevolucao;
    const int tipo = d.TipoDevolucao();
    // The total is compared only for an integral tdDevolucao or tdRefaturamento outside a
    // distribution and without composition "O"; every other return may close at once.
    if (d.IndicadorDistribuicao() != 0 || (tipo != tdDevolucao && tipo != tdRefaturamento) || d.OpcaoRestituicao() != orIntegral ||
        d.COMPOSICAO() == QLatin1String("O"))
        return true;
    // The sum covers the titles related to the returned order and counts instructions of this code
    // written earlier too, not only those of this showing.
    const auto q = Consulta(QString::fromUtf8(kSQLSomaIntegral), {{"codigo", d.CODIGO_INSTRUCAO_INTEGRAL()}, {"pedido", static_cast<double>(d.SequencialPedido())}});
    const double soma = NumeroCampo(*q, QStringLiteral("TOTAL"));
    const QString formato = QStringLiteral("###,###,##0.00");
    // Compared as text with two decimals, so 150.004 and 150 count as equal and no question is
    // asked.
    if (FormatFloat(formato, soma) == FormatFloat(formato, d.TOTAL_DESCONTO())) return true;
    const int resposta = MessageDlg(QStringLiteral("Valor da Instrução (R$ ") + FormatFloat(formato, soma) +
                                        QStringLiteral(") não confere com o Valor Total da Devolução (R$ ") +
                                        FormatFloat(formato, d.TOTAL_DESCONTO()) + QStringLiteral("). Deseja Continuar!"),
                                    mtConfirmation, mbYesNo, 0);
    // Yes closes with the difference. With any other answer the instructions of this showing are
    // deleted and false keeps the screen open.
    if (resposta == mrYes) return true;
    // Only what this screen wrote since it was shown goes; earlier instructions stay.
    for (double sequencial : instrucoesGravadas) {
        Executa(QString::fromUtf8(kSQLExcluiInstrucao), {{"sequencial", sequencial}});
    }
    instrucoesGravadas.clear();
    return false;
}

void TF_Instrucao_Titulo::FormCloseQuery(TObject*, bool& CanClose)
{
    if (devolucao) CanClose = ConfereTotalDevolucao();
}
