/*
 * Shows the ICMS, IPI and PIS/COFINS rules of a purchase item side by side in a modal window, one
 * vertical grid per tax. The constructor ties each statement to a query, a data source and a grid
 * built from a table of rows, but opens nothing. ChamaTela puts the three keys into the shared
 * instance and shows it; FormShow then reopens the queries on those keys, and each query's
 * AfterOpen sets the display formats of its fields. The grid tables and the statements are linked
 * only by column name, so the two must change together.
 */
#include "purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxVGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include <cstdint>

// The slot reads as a null pointer while no window has been created, which ChamaTela tests before
// using it.
TFormSlot<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> F_Nota_Entrada_Detalhe_Item_RegrasImposto;

namespace {
// The included text is the initializer itself, so it has to expand to string literals, and the
// semicolon stays on the line after it.
const char* const kDescricaoRegrasImposto =
#include "purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.dfm.inc"
    ;

// A row of a rule grid: caption, field, and the decimals of a rate (0: the field's own
// format).
struct TLinhaRegra {
    // Captions are UTF-8 and are converted as such by GradeRegra; field names are plain ASCII.
    const char* legenda;
    const char* campo;
    // Only 2 and 4 select a format in GradeRegra; another number would act like 0.
    int casas = 0;
    // Hint text for a caption that had to be shortened; null leaves the row without one.
    const char* dica = nullptr;
};

// The order here is the order on screen. Each field must be a column or alias of
// RegrasImpostoViewSQL::ICMS; the DESCRICAO_ and DESC_ ones and TRIBUTACAO_MONOFASICA arrive as
// finished text, so they need no decimals.
const TLinhaRegra kLinhasICMS[] = {
    {"Código Regra", "ID_PARAMETRO_IMP_ENT_ICMS"},
    {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
    {"Categoria", "DESCRICAO_CATEGORIA"},
    {"UF Origem", "UF_ORIGEM"},
    {"UF Destino", "UF_DESTINO"},
    {"Natureza", "DESCRICAO_NATUREZA"},
    {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"},
    {"NCM", "CODIGO_NCM"},
    {"Data Inicial", "DATA_INICIAL"},
    {"Data Final", "DATA_FINAL"},
    {"CFOP", "CODIGO_NATUREZA_OPERACAO"},
    {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
    {"Alíquota", "ALIQUOTA", 4},
    {"Redução", "ALIQUOTA_REDUCAO", 2},
    {"ST Interna", "PERC_ST_INTERNO", 2},
    {"ST MVA", "PERC_ST_MVA", 2},
    {"ST Redução", "PERC_ST_REDUCAO", 2},
    {"Alíquota Diferimento", "ALIQUOTA_DIFERIMENTO", 4},
    {"Usuário Criação", "USUARIO_CRIACAO"},
    {"Data Criação", "DATA_CRIACAO"},
    {"Usuário Alteração", "USUARIO_ALTERACAO"},
    {"Data Alteração", "DATA_ALTERACAO"},
    {"Alíquota Origem", "ALIQUOTA_ORIGEM", 2},
    {"Alíq. ICMS Interno", "ALIQUOTA_ICMS_INTERNO", 2},
    {"Alíquota Diferencial", "ALIQUOTA_DIFERENCIAL", 2},
    {"Forma Cálculo", "DESCRICAO_DIFAL_FORMA_CALCULO"},
    {"Monofásico", "TRIBUTACAO_MONOFASICA"},
    {"Motivo Redução ad rem", "DESC_MOTIVO_REDUCAO_AD_REM"},
    {"Percentual Destino", "ALIQUOTA_DESTINO", 4},
    {"Alíq.ad rem ICMS Retido Ant.", "ALIQUOTA_AD_REM_ICMS_RET_ANT", 4, "Alíquota ad rem ICMS Retido Anteriormente"},
};

// Fornecedor, CNPJ and Razão Social come from an outer join on the rule's entity, so they stay
// blank for a rule that names no entity.
const TLinhaRegra kLinhasIPI[] = {
    {"Código Regra", "ID_PARAMETRO_IMP_ENT_IPI"},
    {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
    {"Categoria", "DESCRICAO_CATEGORIA"},
    {"Fornecedor", "CODIGO_FORNECEDOR"},
    {"CNPJ", "CGC"},
    {"Razão Social", "RAZAO_SOCIAL"},
    {"NCM", "CODIGO_NCM"},
    {"Data Inicial", "DATA_INICIAL"},
    {"Data Final", "DATA_FINAL"},
    {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
    {"Alíquota", "ALIQUOTA", 2},
    {"Usuário Criação", "USUARIO_CRIACAO"},
    {"Data Criação", "DATA_CRIACAO"},
    {"Usuário Alteração", "USUARIO_ALTERACAO"},
    {"Data Alteração", "DATA_ALTERACAO"},
};

// PIS and COFINS share one rule, hence two rates in one grid. The fields must match the columns of
// RegrasImpostoViewSQL::PISCOFINS.
const TLinhaRegra kLinhasPISCOFINS[] = {
    {"Código Regra", "ID_PARAMETRO_IMP_ENT_PISCOFINS"},
    {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
    {"Categoria", "DESCRICAO_CATEGORIA"},
    {"Fornecedor", "CODIGO_FORNECEDOR"},
    {"CNPJ", "CGC"},
    {"Razão Social", "RAZAO_SOCIAL"},
    {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"},
    {"NCM", "CODIGO_NCM"},
    {"Data Inicial", "DATA_INICIAL"},
    {"Data Final", "DATA_FINAL"},
    {"Base de Crédito", "CODIGO_BASE_CREDITO"},
    {"Tipo de Crédito", "CODIGO_TIPO_CREDITO"},
    {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
    {"Alíquota PIS", "ALIQUOTA_PIS", 2},
    {"Alíquota COFINS", "ALIQUOTA_COFINS", 2},
    {"Crédito Presumido", "CREDITO_PRESUMIDO", 2},
    {"Usuário Criação", "USUARIO_CRIACAO"},
    {"Data Criação", "DATA_CRIACAO"},
    {"Usuário Alteração", "USUARIO_ALTERACAO"},
    {"Data Alteração", "DATA_ALTERACAO"},
};

// Builds one grid from a row table. The array is taken by reference so that N is deduced from it,
// and a row added to a table appears without a count to update.
template <size_t N>
TcxDBVerticalGrid* GradeRegra(TGroupBox* grupo, TDataSource& ds, int larguraLegenda, const TLinhaRegra (&linhas)[N])
{
    // The group is passed as the grid's owner and set as its parent, and the grid fills its whole
    // client area, so resizing the group in FormResize resizes the grid.
    auto* g = new TcxDBVerticalGrid(grupo);
    g->Parent(grupo);
    g->Align(alClient);
    g->OptionsView.RowHeaderWidth = larguraLegenda;
    for (const TLinhaRegra& l : linhas) {
        TcxDBEditorRow* r = g->Add(QString::fromUtf8(l.legenda), QLatin1String(l.campo));
        // With four decimals a rate of 7.5 reads 7.5000, with two 7.50; the 0 before the point
        // keeps a leading zero for rates below one.
        if (l.casas == 4) r->Properties.DisplayFormat = QStringLiteral("#,0.0000");
        else if (l.casas == 2) r->Properties.DisplayFormat = QStringLiteral("#,0.00");
        if (l.dica) r->Properties.Hint = QString::fromUtf8(l.dica);
    }
    // The data source is attached last, once all the rows exist.
    g->DataSource(&ds);
    return g;
}

// What every grid's query gets once open: two decimals on its rates, day and minute on
// its dates.
void FormataCampos(TDataSet& q, std::initializer_list<const char*> taxas)
{
    // FindField gives null for a column the query does not have, and that name is passed over. A
    // column renamed in a statement therefore loses its format without any error.
    for (const char* c : taxas)
        if (TField* f = q.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral("#,0.00"));
    // The mm after hh is the minutes, the earlier one the month.
    for (const char* c : {"DATA_INICIAL", "DATA_FINAL", "DATA_CRIACAO", "DATA_ALTERACAO"})
        if (TField* f = q.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral("dd/mm/yyyy hh:mm"));
}

// Closing first makes Open run the statement again with the new key instead of keeping the
// previous rule on screen. Open also fires the query's AfterOpen, which applies the formats.
void Reabre(TQuery& q, const char* parametro, double chave)
{
    q.Close();
    q.ParamByName(QLatin1String(parametro)).AsFloat(chave);
    q.Open();
}

} // namespace

namespace RegrasImpostoViewSQL {

// The category is an inner join, so a rule whose category row is missing shows nothing, while the
// fiscal classification is optional. Nulls get a reading of their own: an empty
// DIFAL_FORMA_CALCULO falls to the ELSE and reads 'Base Única (Por Fora)', an empty
// MOTIVO_REDUCAO_AD_REM becomes 9 and reads 'Outros', and the last two rates become 0. A nature or
// enquadramento code outside its DECODE list reads blank.
QString ICMS()
{
    return QStringLiteral(
        "SELECT R.ID_PARAMETRO_IMP_ENT_ICMS, R.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO DESCRICAO_CATEGORIA, R.UF_ORIGEM, R.UF_DESTINO,\n"
        "       R.NATUREZA_ESTABELECIMENTO,\n"
        "       DECODE(R.NATUREZA_ESTABELECIMENTO, 1, 'Distribuidor', 2, 'Fabricante', 3, 'Operador Logístico', 4, 'Importador', NULL) DESCRICAO_NATUREZA,\n"
        "       R.ENQUADRAMENTO_ESTABELECIMENTO,\n"
        "       DECODE(R.ENQUADRAMENTO_ESTABELECIMENTO, 1, 'Consumidor', 2, 'Simples Nacional', NULL) DESCRICAO_ENQUADRAMENTO,\n"
        "       R.ID_CLASSIFICACAO_FISCAL, CF.CODIGO_NCM, R.DATA_INICIAL, R.DATA_FINAL, R.CODIGO_NATUREZA_OPERACAO,\n"
        "       R.CODIGO_SITUACAO_TRIBUTARIA, R.ALIQUOTA, R.ALIQUOTA_REDUCAO, R.PERC_ST_INTERNO, R.PERC_ST_MVA, R.PERC_ST_REDUCAO,\n"
        "       R.ALIQUOTA_DIFERIMENTO, R.USUARIO_CRIACAO, R.DATA_CRIACAO, R.USUARIO_ALTERACAO, R.DATA_ALTERACAO,\n"
        "       R.ALIQUOTA_ORIGEM, R.ALIQUOTA_ICMS_INTERNO, R.ALIQUOTA_DIFERENCIAL, R.DIFAL_FORMA_CALCULO,\n"
        "       CASE WHEN R.DIFAL_FORMA_CALCULO = 'D' THEN 'Base Dupla (Por Dentro)' ELSE 'Base Única (Por Fora)' END DESCRICAO_DIFAL_FORMA_CALCULO,\n"
        "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_FIS.SITUACAO_TRIBUTARIA ST\n"
        "                          WHERE ST.CODIGO_SITUACAO_TRIBUTARIA = R.CODIGO_SITUACAO_TRIBUTARIA\n"
        "                            AND ST.TRIBUTACAO_MONOFASICA = 1) THEN 'Sim' ELSE 'Não' END TRIBUTACAO_MONOFASICA,\n"
        "       NVL(R.MOTIVO_REDUCAO_AD_REM, 9) MOTIVO_REDUCAO_AD_REM,\n"
        "       CASE WHEN NVL(R.MOTIVO_REDUCAO_AD_REM, 9) = 9 THEN 'Outros' ELSE 'Transporte coletivo de passageiros' END DESC_MOTIVO_REDUCAO_AD_REM,\n"
        "       NVL(R.ALIQUOTA_DESTINO, 0) ALIQUOTA_DESTINO, NVL(R.ALIQUOTA_AD_REM_ICMS_RET_ANT, 0) ALIQUOTA_AD_REM_ICMS_RET_ANT\n"
        "  FROM NORVA_FIS.PARAMETRO_IMP_ENT_ICMS R\n"
        "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = R.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = R.ID_CLASSIFICACAO_FISCAL\n"
        " WHERE R.ID_PARAMETRO_IMP_ENT_ICMS = :id_parametro_imp_ent_icms");
}

// Supplier and classification are outer joins because a rule may leave either blank; as inner
// joins they would hide such a rule altogether.
QString IPI()
{
    return QStringLiteral(
        "SELECT R.ID_PARAMETRO_IMP_ENT_IPI, R.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO DESCRICAO_CATEGORIA, R.ID_ENTIDADE,\n"
        "       F.CODIGO_FORNECEDOR, F.CGC, F.RAZAO_SOCIAL, R.ID_CLASSIFICACAO_FISCAL, CF.CODIGO_NCM, R.DATA_INICIAL, R.DATA_FINAL,\n"
        "       R.CODIGO_SITUACAO_TRIBUTARIA, R.ALIQUOTA, R.USUARIO_CRIACAO, R.DATA_CRIACAO, R.USUARIO_ALTERACAO,\n"
        "       R.DATA_ALTERACAO, R.CREDITA_IPI, R.DEBITA_IPI\n"
        "  FROM NORVA_FIS.PARAMETRO_IMP_ENT_IPI R\n"
        "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = R.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = R.ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = R.ID_CLASSIFICACAO_FISCAL\n"
        " WHERE R.ID_PARAMETRO_IMP_ENT_IPI = :id_parametro_imp_ent_ipi");
}

// The enquadramento codes do not mean the same here as in ICMS(): 1 is 'Pessoa Jurídica' here and
// 'Consumidor' there, so the two DECODE lists cannot be shared.
QString PISCOFINS()
{
    return QStringLiteral(
        "SELECT R.ID_PARAMETRO_IMP_ENT_PISCOFINS, R.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO DESCRICAO_CATEGORIA, R.ID_ENTIDADE,\n"
        "       F.CODIGO_FORNECEDOR, F.CGC, F.RAZAO_SOCIAL, R.ENQUADRAMENTO_ESTABELECIMENTO,\n"
        "       DECODE(R.ENQUADRAMENTO_ESTABELECIMENTO, 1, 'Pessoa Jurídica', 2, 'Pessoa Física', 3, 'Consumidor Final', NULL) DESCRICAO_ENQUADRAMENTO,\n"
        "       R.ID_CLASSIFICACAO_FISCAL, CF.CODIGO_NCM, R.DATA_INICIAL, R.DATA_FINAL, R.CODIGO_BASE_CREDITO, R.CODIGO_TIPO_CREDITO,\n"
        "       R.CODIGO_SITUACAO_TRIBUTARIA, R.ALIQUOTA_PIS, R.ALIQUOTA_COFINS, R.CREDITO_PRESUMIDO, R.USUARIO_CRIACAO,\n"
        "       R.DATA_CRIACAO, R.USUARIO_ALTERACAO, R.DATA_ALTERACAO, R.CREDITA_PIS, R.CREDITA_COFINS\n"
        "  FROM NORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS R\n"
        "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = R.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = R.ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = R.ID_CLASSIFICACAO_FISCAL\n"
        " WHERE R.ID_PARAMETRO_IMP_ENT_PISCOFINS = :id_parametro_imp_ent_piscofins");
}

} // namespace RegrasImpostoViewSQL

// The order matters: the form builder fills in the group pointers, the grids are then built inside
// those groups, and the handlers are in place before the window is first shown.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(TComponent* owner) : TForm(owner)
{
    Q_ICMS.Name(QStringLiteral("Q_ICMS"));
    Q_IPI.Name(QStringLiteral("Q_IPI"));
    Q_PISCOFINS.Name(QStringLiteral("Q_PISCOFINS"));
    Q_ICMS.SQL.Text(RegrasImpostoViewSQL::ICMS());
    Q_IPI.SQL.Text(RegrasImpostoViewSQL::IPI());
    Q_PISCOFINS.SQL.Text(RegrasImpostoViewSQL::PISCOFINS());
    DS_ICMS.DataSet(&Q_ICMS);
    DS_IPI.DataSet(&Q_IPI);
    DS_PISCOFINS.DataSet(&Q_PISCOFINS);
    // Each BIND_MEMBER ties a control of the form description to the member of the same name; up
    // to here those pointers are null.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoRegrasImposto),
                 QStringLiteral("purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.dfm"))
        .BIND_MEMBER(ToolBar1)
        .BIND_MEMBER(B_Sair)
        .BIND_MEMBER(gbICMS)
        .BIND_MEMBER(gbIPI)
        .BIND_MEMBER(gbPISCOFINS);
    // The caption column is wider for ICMS, which has the longest captions, such as "Alíq.ad rem
    // ICMS Retido Ant.".
    vgICMS = GradeRegra(gbICMS, DS_ICMS, 160, kLinhasICMS);
    vgIPI = GradeRegra(gbIPI, DS_IPI, 110, kLinhasIPI);
    vgPISCOFINS = GradeRegra(gbPISCOFINS, DS_PISCOFINS, 110, kLinhasPISCOFINS);
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    // Set before any query opens, since the first Open comes from FormShow.
    Q_ICMS.AfterOpen = [this](TDataSet* d) { Q_ICMSAfterOpen(d); };
    Q_IPI.AfterOpen = [this](TDataSet* d) { Q_IPIAfterOpen(d); };
    Q_PISCOFINS.AfterOpen = [this](TDataSet* d) { Q_PISCOFINSAfterOpen(d); };
    // Called directly to size the groups for the initial width; it dereferences all three, so it
    // cannot move above the binding.
    FormResize(this);
    DoCreate();
}

// Called from this destructor's body, while the queries, data sources and other members still
// exist; they are destroyed only after the body ends.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto::~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() { BeforeDestruction(); }

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI, double ID_ParametroPISCOFINS)
{
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto* f = F_Nota_Entrada_Detalhe_Item_RegrasImposto;
    // The window is not created on demand: whoever calls this must have made the shared instance
    // first, or gets this exception.
    if (!f) throw Exception(QStringLiteral("A tela de regras de impostos de entrada não foi criada."));
    // The keys go in before ShowModal because FormShow reads them while the window is being shown.
    f->vID_ParametroICMS = ID_ParametroICMS;
    f->vID_ParametroIPI = ID_ParametroIPI;
    f->vID_ParametroPISCOFINS = ID_ParametroPISCOFINS;
    f->ShowModal();
    f->Close();
}

// Runs at each showing rather than once in the constructor, so the shared instance drops the rules
// of the item shown before.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow(TObject*)
{
    Reabre(Q_ICMS, "id_parametro_imp_ent_icms", vID_ParametroICMS);
    Reabre(Q_IPI, "id_parametro_imp_ent_ipi", vID_ParametroIPI);
    Reabre(Q_PISCOFINS, "id_parametro_imp_ent_piscofins", vID_ParametroPISCOFINS);
}

// At a width of 1000 the third is 900 / 3 = 300, less 30 gives 270 for IPI and PIS/COFINS, and
// ICMS gets 320: 860 in all, leaving 140 for margins. The division is done in floating point and
// then cut to a whole number, so 1001 gives the same widths.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormResize(TObject*)
{
    // A third of the width less the margins; the ICMS group, with the most rows and the
    // longest captions, a little wider.
    const int16_t w = static_cast<int16_t>(static_cast<int>((Width() - 100) / 3.0) - 30);
    gbIPI->Width(w);
    gbPISCOFINS->Width(w);
    gbICMS->Width(w + 50);
}

// Setting the modal result ends the ShowModal loop in ChamaTela, which does not look at the value.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::B_SairClick(TObject*) { ModalResult(mrCancel); }

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Q_ICMSAfterOpen(TDataSet* DataSet)
{
    // ALIQUOTA_DESTINO and ALIQUOTA_AD_REM_ICMS_RET_ANT are not listed; their four decimals come
    // from the grid rows in kLinhasICMS.
    FormataCampos(*DataSet, {"ALIQUOTA", "ALIQUOTA_REDUCAO", "PERC_ST_INTERNO", "PERC_ST_MVA", "PERC_ST_REDUCAO", "ALIQUOTA_DIFERIMENTO",
                             "ALIQUOTA_DIFERENCIAL", "ALIQUOTA_ORIGEM", "ALIQUOTA_ICMS_INTERNO"});
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Q_IPIAfterOpen(TDataSet* DataSet) { FormataCampos(*DataSet, {"ALIQUOTA"}); }

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Q_PISCOFINSAfterOpen(TDataSet* DataSet)
{
    FormataCampos(*DataSet, {"ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CREDITO_PRESUMIDO"});
}
