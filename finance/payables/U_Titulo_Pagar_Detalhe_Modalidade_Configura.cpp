// The payment-modality window's bank tabs: their descriptions, the set-up of the row's bank
// and kind of payment applied by component name, the favoured-party defaults, the bar code
// and typed line of a boleto cut into the record by the bank's layout, the bar-code type
// of each tab, the Banrisul PIX save checks and the bank-register buttons.
#include "finance/payables/banks/U_Banco.h"
#include "finance/payables/RegrasAjusteCamposModalidade.h"
#include "finance/payables/RegrasConfiguraModalidade.h"
#include "finance/payables/RegrasTituloPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

// The bar-code controls of one paying bank's settlement page.
struct TMembroBoletoModalidade {
    // Compared with CODIGO_BANCO_MODALIDADE by MembroBoleto, that is, the paying bank and not the
    // supplier's. Bank 237 has two rows, which only cnab240 tells apart.
    int banco;
    int cnab240;               // 237: 1 the CNAB 240 tab, 0 the older one; -1 other banks
    const char* codigoBarra;   // the bar-code field (not bound)
    // The index chosen in this group is also bound as TIPO in the layout statements, so the order
    // of its two items must match the values stored in V_CONFIG_BOLETO.
    const char* layout;        // " Tipo Lay-Out ": 0 bar code, 1 typed line
    // Written with a comma and a space between kinds, because the whole-kind test splits on
    // exactly that pair.
    const char* modalidades;   // the kinds whose digits are verified
    bool contido;              // tested by text containment instead of whole
    const char* bancoObrigatorio;  // the supplier-bank field to fill first, or nullptr
    const char* valorGrade;    // the grid's value field
    const char* limpa;         // the clear button
    // Also the key by which MembroBoletoPorTipo finds the row, so no two rows may share it.
    const char* tipo;          // the bar-code type field
    const char* pesquisaTipo;  // its look-up button
    const char* rotuloTipo;    // the type's description
    // Gets the focus when the kind is asked for without a supplier bank; for the older 237 page it
    // also names the exit that a change of layout runs.
    const char* bancoFornecedor;   // the supplier-bank field of the page
    const char* rotuloCodigoBarra; // the label before the bar-code field
};

namespace {
// fonte is the name handed to the form builder with the text; texto is the description itself,
// drawn in by an #include placed inside the initializer, so each included file must expand to
// string literals and nothing else.
struct TDescricaoBancoModalidade {
    const char* fonte;
    const char* texto;
};
const TDescricaoBancoModalidade kDescricoesBancoModalidade[] = {
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Bradesco.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Bradesco.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_HSBC.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_HSBC.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_BB.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_BB.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Real.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Real.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Unibanco.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Unibanco.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Citibank.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Citibank.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Itau.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Itau.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Santander.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Santander.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_BradescoCNAB240.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_BradescoCNAB240.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Sicoob.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Sicoob.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Sofisa.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Sofisa.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Banrisul.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Banrisul.dfm.inc"
    },
    {"finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Safra.dfm",
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade_Safra.dfm.inc"
    },
};

// The strings are component names from the descriptions above, looked up while LigaEventosBoleto
// runs for all rows and not just the bank in use, so a control renamed there must be renamed here
// too. A new row may also need its bank number in the lists written out in LigaEventosBoleto and
// TipoCodBarExit, which decide how F3 and a failed description query behave.
const TMembroBoletoModalidade kMembrosBoletoModalidade[] = {
    {1, -1, "edtCodBarBB", "rgTipoLayoutBB", "30, 31", false, nullptr, "dbeCampoBoletoBB", "btnApagaCodBarBB", "dbtTipoCodBarBB", "psqTipoCodBarBB",
     "lblTipoCodBarBB", "dbtCodBancoFornBB", "lblCodBarBB"},
    {33, -1, "edtCodBarSantander", "rgTipoLayoutSantander", "11, 30, 31", false, nullptr, "dbeCampoBoletoSantander", "SpeedButton23",
     "dbtTipoCodBarSantander", "psqTipoCodBarSantander", "lblTipoCodBarSantander", "dbtCodBancoFornSantander", "lblCodBarSantander"},
    {41, -1, "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "30, 31", true, "edtBanrisulBancoFornecedorTT", "edtBanrisulCampoCodBarraTT",
     "btnBanrisulCodBarraLimpa", "edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra", "LblTipoCodigoBarraBanrisul",
     "edtBanrisulBancoFornecedorTT", "lblBanrisulCodBarras"},
    {237, 0, "ed_Codigo_Barra", "rg_Linha_Barra", "31", false, nullptr, "dbeCampoBoletoBrd", "SpeedButton1", "dbtTipoCodBar", "psqTipoCodBar",
     "lblTipoCodBar", "edBanco", "lb_Linha_Barra"},
    {237, 1, "edtCodBarBradesco", "rgTipoLayoutBradesco", "19, 30, 31", false, nullptr, "DBEdit157", "SpeedButton26", "dbtTipoCodBarBradesco",
     "psqTipoCodBarbradesco", "lblTipoCodBarBradesco", "dbtCodBancoFornBradesco", "Label230"},
    {341, -1, "edtCodBarItau", "rgTipoLayoutItau", "13, 19, 28, 30, 31", false, nullptr, "dbeCampoBoletoItau", "SpeedButton22", "dbtTipoCodBarItau",
     "psqTipoCodBarItau", "lblTipoCodBarItau", "dbtCodBancoFornItau", "lblCodBarItau"},
    {356, -1, "edtCodBarReal", "rgTipoLayoutReal", "30, 31", false, nullptr, "dbeCampoBoletoReal", "SpeedButton16", "dbtTipoCodBarReal",
     "psqTipoCodBarReal", "lblTipoCodBarReal", "dbtCodBancoFornReal", "lblCodBarReal"},
    {399, -1, "edtCodBarHSBC", "rgTipoLayoutHSBC", "31", false, nullptr, "dbeCampoBoletoHSBC", "SpeedButton12", "dbtTipoCodBarHSBC",
     "psqTipoCodBarHSBC", "lblTipoCodBarHSBC", "DBEdit13", "Label20"},
    {409, -1, "edtCodBarUnb", "rgTipoLayoutUnb", "30, 31", false, nullptr, "dbeCampoBoletoUnb", "SpeedButton18", "dbtTipoCodBarUnb",
     "psqTipoCodBarUnb", "lblTipoCodBarUnb", "dbtCodBancoFornUnb", "lblCodBarUnb"},
    {422, -1, "edtSafraCodBarraTT", "rgpSafraTipoLayout", "CAB, COB", true, "edtSafraBancoFornecedorTT", "edtSafraCampoCodBarraTT",
     "btnSafraCodBarraLimpa", "edtSafraTipoCodBarraTT", "btnSafraTipoCodigoBarra", "LblTipoCodigoBarraSafra", "edtSafraBancoFornecedorTT",
     "lblSafraCodBarras"},
    {637, -1, "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "30, 31", true, "edtSofisaBancoFornecedorTT", "edtSofisaCampoCodBarraTT",
     "btnSofisaCodBarraLimpa", "edtSofisaTipoCodBarraTT", "btnSofisaTipoCodigoBarra", "LblTipoCodigoBarraSofisa", "edtSofisaBancoFornecedorTT",
     "lblSofisaCodBarras"},
    {745, -1, "edtCodBarCtb", "rgTipoLayoutCtb", "081", false, nullptr, "dbeCampoBoletouCtb", "SpeedButton20", "dbtTipoCodBarCtb", "psqTipoCodBarCtb",
     "lblTipoCodBarCtb", "dbtCodBancoFornCtb", "lblCodBarCtb"},
    {756, -1, "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "30, 31", true, "DBEdtCodBancoFornSicoob", "DBEdit184", "SpBCodigoBarraSicoob",
     "DBEdTipoCodBarSicoob", "SpBTipoCodigoBarraSicoob", "LblTipoCodigoBarraSicoob", "DBEdtCodBancoFornSicoob", "Label296"},
};

// The layout choices that the window sets back to the bar code when it is shown.
const char* const kLeiautesCodigoBarraModalidade[] = {
    "rg_Linha_Barra",      "rgTipoLayoutHSBC",          "rgTipoLayoutBB",           "rgTipoLayoutReal",      "rgTipoLayoutUnb",
    "rgTipoLayoutCtb",     "rgTipoLayoutItau",          "rgTipoLayoutSantander",    "rgTipoLayoutBradesco",  "RdGTipoLayoutSicoob",
    "RdGTipoLayoutTributosSicoob", "rgTipoLayoutSantanderCtaTriComCodigoBarra", "rgTipoLayoutBradescoCtaTriComCodigoBarra"};
// These fields are not bound to the record, so they do not change when another row is shown;
// LimpaEntradasCodigoBarra has to empty them.
const char* const kEntradasCodigoBarraModalidade[] = {"ed_Codigo_Barra", "edtCodBarHSBC", "edtCodBarBB",        "edtCodBarReal",
                                                      "edtCodBarUnb",    "edtCodBarCtb",  "edtCodBarItau",      "edtCodBarSantander",
                                                      "edtCodBarBradesco"};

// NVL lets a layout stored without a kind be found with 0. ORDEM fixes the order in which
// SetarCodBarraBoleto writes the pieces, which matters when one column is named by more than one
// row.
const char* const kSQLLeiauteBoletoModalidade =
    "SELECT /*PRG #6018 */ NOME_CAMPO, POSICAO, TAMANHO, ORDEM FROM NORVA_FIN.V_CONFIG_BOLETO\n"
    " WHERE NVL(ID_TIPO_CODBAR, 0) = :ID_TIPO_CODBAR AND TIPO = :TIPO ORDER BY ORDEM";
// DISTINCT gives one grid row to a column that the layout fills from several pieces under the same
// description. There is no ORDER BY, so the order of the grid's rows is left to the database.
const char* const kSQLCamposGradeBoletoModalidade =
    "SELECT /*PRG #6018 */ DISTINCT DESCRICAO, NOME_CAMPO FROM NORVA_FIN.V_CONFIG_BOLETO\n"
    " WHERE NVL(ID_TIPO_CODBAR, 0) = :ID_TIPO_CODBAR AND TIPO = :TIPO";
const char* const kSQLLinhaGradeBoletoModalidade =
    "SELECT /*PRG #6018 */ :DESCRICAO_CAMPO DESCRICAO_CAMPO, :VALOR_CAMPO VALOR_CAMPO, :NOME_CAMPO NOME_CAMPO FROM DUAL";
const char* const kSQLTipoCodBarPadraoModalidade =
    "SELECT /*PRG #6018 */ ID_TIPO_CODBAR FROM NORVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO AND CODIGO_BARRA_PADRAO = 1";
// TipoCodBarPesquisa supplies CODIGO_BANCO; :wordsearch is left to the search dialog. The second
// column, the code, is the one the row needs.
const char* const kSQLPesquisaTipoCodBarModalidade =
    "SELECT /*PRG #6018 */ DESCRICAO \"Descrição\", ID_TIPO_CODBAR \"Código\" FROM NORVA_FIN.TIPO_CODBAR\n"
    " WHERE CODIGO_BANCO = :CODIGO_BANCO AND descricao like :wordsearch ";
// Both the kind and the bank must match, so a kind left over from another supplier bank finds no
// row and its label is shown empty.
const char* const kSQLDescricaoTipoCodBarModalidade =
    "SELECT /*PRG #6018 */ DESCRICAO FROM NORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND CODIGO_BANCO = :CODIGO_BANCO";
const char* const kSQLEmpresaLocalModalidade =
    "SELECT /*PRG #6018 */ cgc, razao_social, tipo_pessoa FROM NORVA_FIS.EMPRESA WHERE codigo_empresa = :codigo_empresa";

const QString kAdvertenciaModalidade = QStringLiteral(".:: Advertência ::.");
const QString kBancoPrimeiroModalidade = QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!");

bool ModalidadeVerificadaBoleto(const TMembroBoletoModalidade& m, const QString& modalidade)
{
    if (m.contido) return ModalidadeNaLista(modalidade, m.modalidades);
    // Splitting compares whole kinds: "19, 30, 31" becomes "19", "30" and "31", so "30" is found
    // while "3" or an empty kind is not.
    return QString::fromLatin1(m.modalidades).split(QStringLiteral(", ")).contains(modalidade);
}

// A record value as the grid shows it: "0.##" for a floating-point column, else its text.
QString ValorGradeBoletoModalidade(const TField& f)
{
    if (f.DataType() == ftFloat || f.DataType() == ftCurrency || f.DataType() == ftBCD) {
        // Two decimals are printed and then trimmed: 1234.5 gives "1234.50", then "1234.5", then
        // "1234,5"; 100 gives "100.00", then "100." and "100". The test for a point stops the loop
        // there, since without it the zeros of 100 itself would be cut down to "1".
        QString t = QString::number(f.AsFloat(), 'f', 2);
        while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
        return t.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    const QString t = f.AsString();
    // Oracle takes an empty string as null, so a single space keeps the value bound to the one-row
    // statement from being null.
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

} // namespace

// Gathers the statements of this part of the window in the form in which they are sent. The last
// one repeats the text that dbeFilialCitiBankExit puts together, so the two must be changed alike.
QStringList SentencasConfiguraModalidade()
{
    return {QString::fromUtf8(kSQLLeiauteBoletoModalidade),  QString::fromUtf8(kSQLCamposGradeBoletoModalidade),
            QString::fromUtf8(kSQLLinhaGradeBoletoModalidade), QString::fromUtf8(kSQLTipoCodBarPadraoModalidade),
            QString::fromUtf8(kSQLPesquisaTipoCodBarModalidade), QString::fromUtf8(kSQLEmpresaLocalModalidade),
            QString::fromUtf8(kSQLDescricaoTipoCodBarModalidade),
            QStringLiteral("select /*PRG #6018 */ * from (") + SQLFiliaisCitibankModalidade() + QStringLiteral(") X WHERE \"Código\" = :codigo_filial")};
}

// ---- creation ---------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::LeDescricoesBancos()
{
    // The descriptions refer to these data sources by name, but the window owns them already; the
    // map lets the builder tie the new controls to the existing objects.
    const TFormBuilder::Members membros = {{QStringLiteral("DS_Modalidade"), &DS_Modalidade},
                                           {QStringLiteral("DS_TituloPagar"), &DS_TituloPagar},
                                           {QStringLiteral("DS_Grid"), &DS_Grid},
                                           {QStringLiteral("DS_ModalidadePagFor"), &DS_ModalidadePagFor},
                                           {QStringLiteral("DS_FinalidadeDocPagto"), &DS_FinalidadeDocPagto},
                                           {QStringLiteral("DS_CompTipoServicoPagto"), &DS_CompTipoServicoPagto},
                                           {QStringLiteral("DS_FinalidadeTedPagto"), &DS_FinalidadeTedPagto}};
    // The pages of all the banks are built at once, whichever bank the row has. This must come
    // before LigaEventosBancos and LigaEventosBoleto, which look up the controls of each bank by
    // name.
    for (const TDescricaoBancoModalidade& d : kDescricoesBancoModalidade)
        TFormBuilder(*this, QString::fromUtf8(d.texto), QLatin1String(d.fonte), membros);
    Q_Grid.Name(QStringLiteral("Q_Grid"));
    // CreateDataSet builds the grid from these definitions each time MontaGridCamposBoleto fills
    // it. The three names must equal the column names of kSQLLinhaGradeBoletoModalidade, since the
    // values are copied across by name. NOME_CAMPO carries the record's column, which
    // SetaValorCampoBoleto needs to write an edited value back.
    Q_Grid.FieldDefs.Add(QStringLiteral("DESCRICAO_CAMPO"), ftString, 250);
    Q_Grid.FieldDefs.Add(QStringLiteral("VALOR_CAMPO"), ftString, 250);
    Q_Grid.FieldDefs.Add(QStringLiteral("NOME_CAMPO"), ftString, 30);
    DS_Grid.DataSet(&Q_Grid);
    SQL_Boleto = QString::fromUtf8(kSQLLinhaGradeBoletoModalidade);
    SQL_FilialCitiBank = SQLFiliaisCitibankModalidade();
    Q_EmpresaLocal.Name(QStringLiteral("Q_EmpresaLocal"));
    Q_EmpresaLocal.SQL.Text(QString::fromUtf8(kSQLEmpresaLocalModalidade));
    // With these events attached, an insert is refused and each move between rows copies values
    // into the record, so code that fills or walks the grid has to detach them first.
    Q_Grid.BeforeInsert = [this](TDataSet* d) { Q_GridBeforeInsert(d); };
    Q_Grid.BeforeScroll = [this](TDataSet* d) { Q_GridBeforeScroll(d); };
    Q_Grid.AfterScroll = [this](TDataSet* d) { Q_GridAfterScroll(d); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosBancos()
{
    Controle<TTabSheet>(QStringLiteral("TabBrasil")).OnShow = [this](TObject* s) { TabBrasilShow(s); };
    Controle<TTabSheet>(QStringLiteral("TabReal")).OnShow = [this](TObject* s) { TabRealShow(s); };
    // The six credit pages share one handler, which therefore names the groups of more than one
    // bank.
    for (const char* p : {"TabCreditoCCBB", "TabCreditoCCReal", "TabCreditoCCUnb", "TabCreditoCCItau", "TabCreditoCCSantander", "TabCreditoCCBradesco"})
        Controle<TTabSheet>(QLatin1String(p)).OnShow = [this](TObject* s) { TabCreditoCCBBShow(s); };
    auto& filial = Controle<TDBEdit>(QStringLiteral("dbeFilialCitiBank"));
    filial.OnExit = [this](TObject* s) { dbeFilialCitiBankExit(s); };
    auto& psqFilial = Controle<TSpeedButton>(QStringLiteral("psqFilialCitiBank"));
    psqFilial.OnClick = [this](TObject* s) { psqFilialCitiBankClick(s); };
    // The capture by reference is of the button, not of the local name, so it stays valid after
    // this method returns, for as long as the button lives.
    filial.OnKeyDown = [&psqFilial](TObject*, Word& k, TShiftState) {
        if (k == VK_F3) psqFilial.Click();
    };
    Controle<TSpeedButton>(QStringLiteral("SpeedButton7")).OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    Controle<TSpeedButton>(QStringLiteral("SpeedButton5")).OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    for (const char* b : {"cadBanco", "SpeedButton14", "SpeedButton15", "SpeedButton17", "SpeedButton19", "SpeedButton21", "SpeedButton25", "SpeedButton11",
                          "SpeedButton31"})
        Controle<TSpeedButton>(QLatin1String(b)).OnClick = [this](TObject* s) { cadBancoClick(s); };
    for (const char* b : {"SpeedButton35", "SpeedButton36", "btnCadastraBancoSafra"})
        Controle<TSpeedButton>(QLatin1String(b)).OnClick = [this](TObject* s) { SpeedButton36Click(s); };
    // The database-driven banks' kind choosers: the description shown goes into the row.
    for (const char* c : {"cmbBanrisulModalidade", "cmbSafraModalidade", "cmbSofisaModalidade", "DBLkC_ModalidadeSicoob"}) {
        auto& combo = Controle<TDBLookupComboBox>(QLatin1String(c));
        combo.OnClick = [this, &combo](TObject*) {
            // Written before the set-up runs, because EntradaModalidade reads DESCRICAO_MODALIDADE
            // back as the form's text whenever the Santander combo is empty. Outside editing the
            // row is left alone, but the set-up still runs.
            if (EmEdicao(MainTable)) Registro().FieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).AsString(combo.Caption());
            ConfiguraModalidade();
        };
    }
}

// ---- the set-up by bank and kind ------------------------------------------------------------------------

TEntradaModalidade TF_Titulo_Pagar_Detalhe_Modalidade::EntradaModalidade() const
{
    // Takes a snapshot of the row, the title and a few controls, so that the rules work on plain
    // values. MainTable is used without a test: callers must have it assigned.
    const TQuery& r = *MainTable;
    TEntradaModalidade e;
    e.Banco = static_cast<int>(NumeroCampo(r, QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    e.Leiaute = leiaute_pagfor;
    e.Modalidade = TextoCampo(r, QStringLiteral("MODALIDADE_PAGAMENTO"));
    e.PagamentoFGTS = static_cast<int>(NumeroCampo(r, QStringLiteral("PAGAMENTO_FGTS")));
    const Variant bancoFornecedor = r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
    // A missing supplier bank becomes 0 as a number, so the flag is what keeps "no bank" apart
    // from a stored 0.
    e.BancoFornecedorNulo = bancoFornecedor.IsNullOrEmpty();
    e.BancoFornecedor = e.BancoFornecedorNulo ? 0 : bancoFornecedor.ToDouble();
    e.CodigoFavorecido = NumeroCampo(F_Titulo_Pagar->Q_TituloPagar, QStringLiteral("CODIGO_FAVORECIDO"));
    const QString formaSantander = Controle<TDBComboBox>(QStringLiteral("dbFormaLancamentoSantander")).Text();
    // The text in the Santander combo wins over the stored description, whatever the row's bank;
    // the column is used only when the combo is empty.
    e.TextoForma = formaSantander.isEmpty() ? TextoCampo(r, QStringLiteral("DESCRICAO_MODALIDADE")) : formaSantander;
    e.Insercao = r.State() == dsInsert;
    e.Edicao = EmEdicao(MainTable);
    e.ItemSafraTipoDocumentoTT = Controle<TCustomRadioGroup>(QStringLiteral("rgSafraTipoDocumentoTT")).ItemIndex();
    e.ItemSafraCodigoOcorrenciaTT = Controle<TCustomRadioGroup>(QStringLiteral("rgSafraCodigoOcorrenciaTT")).ItemIndex();
    return e;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidade()
{
    // The snapshot is taken once, before any action. The later steps use the same bank, kind and
    // state even if the actions change the row, so anything they must see fresh is read again from
    // the record or the screen.
    const TEntradaModalidade e = EntradaModalidade();
    AplicaAcoesModalidade(RegrasConfiguraModalidade(e));
    // The database-driven banks adjust a new row by the kind after their set-up.
    if (e.Insercao) {
        TQuery& r = Registro();
        TEntradaAjusteModalidade a;
        a.Banco = e.Banco;
        a.Modalidade = e.Modalidade;
        a.Insercao = true;
        a.VModalidadePagamento = V_ModalidadePagamento;
        // Read after the first set of actions, so the adjustment sees what the set-up has just
        // written to these columns, while the bank and the kind still come from the snapshot.
        for (const char* c : {"FINALIDADE_TED", "FINALIDADE_DOC", "COMP_TIPO_SERVICO", "INDICATIVO_FORMA_PAGAMENTO", "CODIGO_BANCO_FORNECEDOR", "CHAVE_PIX",
                              "TIPO_CHAVE"})
            a.Valores[QLatin1String(c)] = r.FieldByName(QLatin1String(c)).AsString();
        a.ItemTipoChaveBanrisul = Controle<TCustomRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix")).ItemIndex();
        const TAjusteModalidade ajuste = AjustaCamposModalidade(a);
        AplicaAcoesModalidade(ajuste.Acoes);
        // An unset value means that the adjustment has nothing to say about the window's
        // V_ModalidadePagamento, which then keeps what it had.
        if (ajuste.VModalidadePagamento) V_ModalidadePagamento = *ajuste.VModalidadePagamento;
    }
    // Comes last because the defaults ask whether controls are visible, and the actions above are
    // what decide that.
    AplicaDefaultsFavorecido(e);
}

// Carries out the rules' actions strictly in list order, so a later action on the same control
// overrides an earlier one. Controle holds a component name, except for GravaCampo and LimpaCampo,
// where it is a column of the record; Item, Texto and Ligado serve as each action needs. An action
// that aborts, such as a supplier-bank exit, drops the ones after it.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaAcoesModalidade(const TAcoesModalidade& acoes)
{
    TQuery& r = Registro();
    for (const TAcaoModalidade& a : acoes) {
        switch (a.Acao) {
        // Leaves one page in its page control: the siblings are hidden, then the page is made
        // visible and active. AtivaPagina, by contrast, shows a page without touching the others.
        case TAcaoTelaModalidade::MostraPagina: {
            auto& pagina = Controle<TTabSheet>(a.Controle);
            TPageControl* pc = pagina.PageControl();
            for (int i = 0; i < pc->PageCount(); ++i)
                if (pc->Pages(i) != &pagina) pc->Pages(i)->TabVisible(false);
            pagina.TabVisible(true);
            pc->ActivePage(&pagina);
            break;
        }
        case TAcaoTelaModalidade::AtivaPagina: {
            auto& pagina = Controle<TTabSheet>(a.Controle);
            pagina.TabVisible(true);
            pagina.PageControl()->ActivePage(&pagina);
            break;
        }
        case TAcaoTelaModalidade::TabVisivel: Controle<TTabSheet>(a.Controle).TabVisible(a.Ligado); break;
        case TAcaoTelaModalidade::Visivel: Controle<TControl>(a.Controle).Visible(a.Ligado); break;
        case TAcaoTelaModalidade::Habilitado: Controle<TControl>(a.Controle).Enabled(a.Ligado); break;
        case TAcaoTelaModalidade::Editavel: LiberaCampo(Controle<TControl>(a.Controle), a.Ligado ? 1 : 0); break;
        case TAcaoTelaModalidade::ItemHabilitado: {
            auto& grupo = Controle<TCustomRadioGroup>(a.Controle);
            // The rules may name an item that the group does not have; with three items, Item 3 is
            // passed over instead of reaching past the end.
            if (a.Item < grupo.Items().Count()) grupo.ItemEnabled(a.Item, a.Ligado);
            grupo.Repaint();
            break;
        }
        case TAcaoTelaModalidade::EscolheItem: {
            // A data-aware group writes its field: only while the row is edited.
            auto& grupo = Controle<TCustomRadioGroup>(a.Controle);
            if (!dynamic_cast<TDBRadioGroup*>(&grupo) || EmEdicao(&r)) grupo.ItemIndex(a.Item);
            break;
        }
        case TAcaoTelaModalidade::Legenda: Controle<TControl>(a.Controle).Caption(a.Texto); break;
        // Outside editing, writes to the record are skipped without a message, so the same list of
        // actions can also set up the screen for a row that is only being looked at.
        case TAcaoTelaModalidade::GravaCampo:
            if (EmEdicao(&r)) r.FieldByName(a.Controle).AsString(a.Texto);
            break;
        case TAcaoTelaModalidade::LimpaCampo:
            if (EmEdicao(&r)) r.FieldByName(a.Controle).Clear();
            break;
        case TAcaoTelaModalidade::MontaGrid: MontaGridCamposBoleto(); break;
        case TAcaoTelaModalidade::ModoContasTributos: HabilitaLayoutContasTributos(a.Texto); break;
        case TAcaoTelaModalidade::ModoContasTributosPorLeiaute:
            // Any index above 0 gives "L"; both the first item and a group with nothing chosen
            // (-1) give "B".
            HabilitaLayoutContasTributos(Controle<TCustomRadioGroup>(a.Controle).ItemIndex() > 0 ? QStringLiteral("L") : QStringLiteral("B"));
            break;
        case TAcaoTelaModalidade::SaidaFilialCitibank:
            // The branch's name, shown while the credit page is the one in use.
            if (Controle<TTabSheet>(a.Controle).TabVisible()) dbeFilialCitiBankExit(nullptr);
            break;
        case TAcaoTelaModalidade::AbaBanco: PageControl1->ActivePage(&Controle<TTabSheet>(a.Controle)); break;
        // Runs the full exit of the field, with its messages, its focus changes and a possible
        // abort, and not just the refresh of a label.
        case TAcaoTelaModalidade::SaidaBancoFornecedor: SaiBancoFornecedor(a.Controle); break;
        case TAcaoTelaModalidade::TamanhoMaximo: Controle<TCustomEdit>(a.Controle).MaxLength(a.Item); break;
        case TAcaoTelaModalidade::LimpaTexto: Controle<TCustomEdit>(a.Controle).Text(QString()); break;
        case TAcaoTelaModalidade::FechaGrade: Q_Grid.Close(); break;
        case TAcaoTelaModalidade::ChaveDoFornecedor: {
            if (!EmEdicao(&r)) break;
            const Variant fornecedor = F_Titulo_Pagar->Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
            // Each column is judged by itself: with a key already typed and the key type blank,
            // only the type is brought from the supplier. Text made of spaces counts as blank, and
            // a supplier without a value leaves the column as it was.
            for (const char* c : {"CHAVE_PIX", "TIPO_CHAVE"}) {
                TField& f = r.FieldByName(QLatin1String(c));
                if (!f.AsString().trimmed().isEmpty()) continue;
                const Variant v = BuscaValor(QStringLiteral("NORVA_MAT.Fornecedor"), QLatin1String(c), QStringLiteral("Codigo_Fornecedor"), QString(), fornecedor);
                if (!v.IsNullOrEmpty()) f.AsString(v.ToString());
            }
            break;
        }
        // The click handler is called directly, with no sender, to bring the screen into line with
        // the key type after the actions before it.
        case TAcaoTelaModalidade::CliqueTipoChaveBanrisul: ckb_Banrisul_tipo_chave_pixClick(nullptr); break;
        }
    }
}

// Collects the title's and the row's values, lets DefaultsFavorecidoModalidade decide, and writes
// back what it returns. The decision sees the row as it was before any of these writes, because
// the list is complete when the loop starts.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaDefaultsFavorecido(const TEntradaModalidade& e)
{
    TQuery& r = Registro();
    if (!EmEdicao(&r)) return;
    const TQuery& t = F_Titulo_Pagar->Q_TituloPagar;
    TTituloModalidade titulo;
    titulo.CodigoFavorecido = NumeroCampo(t, QStringLiteral("CODIGO_FAVORECIDO"));
    titulo.RazaoSocialFornecedor = TextoCampo(t, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    titulo.TipoPessoaFornecedor = TextoCampo(t, QStringLiteral("TIPO_PESSOA_FORNECEDOR"));
    titulo.CgcFornecedor = TextoCampo(t, QStringLiteral("CGC_FORNECEDOR"));
    titulo.CgcFavorecido = TextoCampo(t, QStringLiteral("CGC_FAVORECIDO"));
    titulo.RazaoFavorecido = TextoCampo(t, QStringLiteral("RAZAO_FAVORECIDO"));
    // The bank details are kept as Variants, unlike the texts above, so that a null one is not
    // turned into 0 or an empty text before the rules see it.
    titulo.BancoFavorecido = t.FieldByName(QStringLiteral("CODIGO_BANCO_FAVORECIDO_CCE")).Value();
    titulo.AgenciaFavorecido = t.FieldByName(QStringLiteral("AGENCIA_FAVORECIDO_CCE")).Value();
    titulo.ContaFavorecido = t.FieldByName(QStringLiteral("CONTA_FAVORECIDO_CCE")).Value();
    titulo.DigitoAgenciaFavorecido = t.FieldByName(QStringLiteral("DIGITO_AGENCIA_CCE")).Value();
    titulo.DigitoContaFavorecido = t.FieldByName(QStringLiteral("DIGITO_CONTA_FAVORECIDO_CCE")).Value();
    TRegistroModalidade registro;
    // The columns to read come from the rules' own list, so a column added there arrives here
    // without a change; it must exist in the record, though.
    for (const QString& c : ColunasDefaultsFavorecidoModalidade()) registro[c] = r.FieldByName(c).Value();
    // Asks the live screen and not the snapshot, which is why ConfiguraModalidade applies its
    // actions before calling this method.
    const auto visivel = [this](const QString& nome) { return Controle<TControl>(nome).Visible(); };
    // The company is queried only if the rules call for it. nullopt says that the title's company
    // was not found, which differs from a company with empty texts.
    const auto empresa = [this, &t]() -> std::optional<TEmpresaLocalModalidade> {
        ReabreConsulta(Q_EmpresaLocal, {{"codigo_empresa", Variant(NumeroCampo(t, QStringLiteral("CODIGO_EMPRESA_LOCAL")))}});
        if (Q_EmpresaLocal.IsEmpty()) return std::nullopt;
        return TEmpresaLocalModalidade{TextoCampo(Q_EmpresaLocal, QStringLiteral("razao_social")),
                                       TextoCampo(Q_EmpresaLocal, QStringLiteral("tipo_pessoa")), TextoCampo(Q_EmpresaLocal, QStringLiteral("cgc"))};
    };
    for (const TGravacaoModalidade& g : DefaultsFavorecidoModalidade(e, titulo, registro, visivel, empresa)) {
        TField& f = r.FieldByName(g.Coluna);
        if (g.Valor.IsNullOrEmpty()) f.Clear();
        else f.Value(g.Valor);
    }
}

// ---- boletos ---------------------------------------------------------------------------------------------

const TMembroBoletoModalidade* TF_Titulo_Pagar_Detalhe_Modalidade::MembroBoleto() const
{
    // No open table and a bank without a row in kMembrosBoletoModalidade both give nullptr, which
    // SetarCodBarraBoleto and MontaGridCamposBoleto take as nothing to do.
    if (!MainTable || !MainTable->Active()) return nullptr;
    const int banco = static_cast<int>(NumeroCampo(*MainTable, QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    const int cnab240 = leiaute_pagfor == QLatin1String("CNAB 240") ? 1 : 0;
    // The first match wins. For 237, the text "CNAB 240" gives 1 and picks the
    // rgTipoLayoutBradesco row, and any other text gives 0 and picks the rg_Linha_Barra row; rows
    // with -1, such as 341, accept either.
    for (const TMembroBoletoModalidade& m : kMembrosBoletoModalidade)
        if (m.banco == banco && (m.cnab240 < 0 || m.cnab240 == cnab240)) return &m;
    return nullptr;
}

// Finds the row by the page's type field, whatever bank the record holds. A supplier-bank exit
// uses it to reach the settlement page it belongs to; nullptr means that no row has that type
// field.
const TMembroBoletoModalidade* TF_Titulo_Pagar_Detalhe_Modalidade::MembroBoletoPorTipo(const QString& tipo) const
{
    for (const TMembroBoletoModalidade& m : kMembrosBoletoModalidade)
        if (tipo == QLatin1String(m.tipo)) return &m;
    return nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosBoleto()
{
    for (const TMembroBoletoModalidade& m : kMembrosBoletoModalidade) {
        // A pointer into the constant table, not to a copy, so the handlers can keep it after the
        // loop has ended.
        const TMembroBoletoModalidade* p = &m;
        auto& campo = Controle<TEdit>(QLatin1String(m.codigoBarra));
        campo.OnExit = [this, p](TObject*) { CodigoBarraExit(*p); };
        campo.OnKeyDown = [this, p](TObject*, Word& k, TShiftState) { CodigoBarraKeyDown(*p, k); };
        // Leaving the value field does not move the grid, so its scroll events would not copy the
        // last value typed; this exit does.
        Controle<TDBEdit>(QLatin1String(m.valorGrade)).OnExit = [this](TObject*) { SetaValorCampoBoleto(false); };
        // Empties the typed code only. The columns already cut from an earlier code stay in the
        // record until another code is cut.
        Controle<TSpeedButton>(QLatin1String(m.limpa)).OnClick = [this, p](TObject*) {
            auto& e = Controle<TEdit>(QLatin1String(p->codigoBarra));
            e.Text(QString());
            FocaControle(e);
        };
        auto& tipo = Controle<TDBEdit>(QLatin1String(m.tipo));
        tipo.OnExit = [this, p](TObject*) { TipoCodBarExit(*p); };
        // F3 presses the look-up: on Banrisul, Safra and Sofisa while it is visible, on the
        // others while it is enabled; the Sicoob type field has no key handler.
        if (m.banco != 756)
            tipo.OnKeyDown = [this, p](TObject*, Word& k, TShiftState) {
                auto& botao = Controle<TSpeedButton>(QLatin1String(p->pesquisaTipo));
                const bool porVisivel = p->banco == 41 || p->banco == 422 || p->banco == 637;
                if (k == 114 && (porVisivel ? botao.Visible() : botao.Enabled())) botao.Click();
            };
        Controle<TSpeedButton>(QLatin1String(m.pesquisaTipo)).OnClick = [this, p](TObject*) { TipoCodBarPesquisa(*p); };
        Controle<TRadioGroup>(QLatin1String(m.layout)).OnClick = [this, p](TObject*) { LayoutBoletoClick(*p); };
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaEntradasCodigoBarra()
{
    for (const char* e : kEntradasCodigoBarraModalidade) Controle<TEdit>(QLatin1String(e)).Text(QString());
    // Item 0 is the bar code, so the next code entered is not taken for a typed line by mistake.
    for (const char* g : kLeiautesCodigoBarraModalidade) Controle<TCustomRadioGroup>(QLatin1String(g)).ItemIndex(0);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBarraExit(const TMembroBoletoModalidade& m)
{
    // Checks the bank, then the digits, then stores Santander's code, and at last cuts a typed
    // line into the record. A bar code is not cut here: that happens when Enter is pressed in the
    // field, through CodigoBarraKeyDown.
    TQuery& r = Registro();
    auto& campo = Controle<TEdit>(QLatin1String(m.codigoBarra));
    const QString texto = campo.Text();
    // A code typed before its bank is refused.
    if (m.bancoObrigatorio) {
        auto& banco = Controle<TDBEdit>(QLatin1String(m.bancoObrigatorio));
        // Passing through an empty code field is let by even without a bank; only a code that has
        // been typed is refused.
        if (banco.Text().trimmed().isEmpty() && !texto.isEmpty()) {
            MessageBox(kBancoPrimeiroModalidade, kAdvertenciaModalidade, MB_ICONWARNING);
            FocaControle(banco);
            Abort();
        }
    }
    const bool linha = Controle<TRadioGroup>(QLatin1String(m.layout)).ItemIndex() == 1;
    // A modality that verifies its code checks it as typed or as a typed line.
    const QString modalidade = TextoCampo(r, QStringLiteral("MODALIDADE_PAGAMENTO"));
    // For a kind outside the member's list, neither the length nor the check digits are tested,
    // and the code goes on as typed.
    const bool verifica = ModalidadeVerificadaBoleto(m, modalidade) && !texto.isEmpty();
    if (verifica) {
        const auto recusa = [&](const QString& mensagem) {
            // The focus goes back before the message, so that it is already on the code field when
            // the refusal is raised.
            FocaControle(campo);
            Recusa(mensagem, mtError);
        };
        if (linha) {
            // The count takes in every character typed, dots and spaces too. Only an excess is
            // refused here: 48 characters fail by length, while 46 are passed on to
            // ValidaLinhaDigitavel.
            if (texto.length() > 47) recusa(QString::fromUtf8("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"));
            if (!ValidaLinhaDigitavel(texto))
                recusa(QString::fromUtf8("Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!"));
        } else {
            // A bar code has 44 positions against the 47 of the typed line, so the choice of
            // layout decides which limit and which check apply.
            if (texto.length() > 44) recusa(QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
            if (!ValidaCodigoBarrasBoleto(texto))
                recusa(QString::fromUtf8("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!"));
        }
    }
    // Santander keeps the code as a bar code, a typed line turned back into one.
    if (m.banco == 33 && verifica && EmEdicao(&r))
        r.FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).AsString(linha ? LinhaDigitavelParaCodigoBarra(texto) : texto);
    // A typed line goes on as if Enter had been pressed.
    if (linha) {
        // The key handler takes its key by reference, so a variable is needed here and a bare 13
        // would not compile.
        Word enter = 13;
        CodigoBarraKeyDown(m, enter);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBarraKeyDown(const TMembroBoletoModalidade& m, Word& Key)
{
    // The member m only says which field to test for text. SetarCodBarraBoleto finds its own
    // member from the bank in the record, so the code that gets cut is the one on that bank's
    // page.
    if (Key != 13) return;
    QString texto = Controle<TEdit>(QLatin1String(m.codigoBarra)).Text();
    // For this bank, text made only of spaces counts as empty and starts no cut.
    if (m.banco == 745) texto = texto.trimmed();
    if (!texto.isEmpty() && texto != QLatin1String("!")) SetarCodBarraBoleto();
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::LinhaDigitavelParaCodigoBarra(const QString& linha) const
{
    // The leading :: picks the free function of the same name; without it the method would call
    // itself without end.
    return ::LinhaDigitavelParaCodigoBarra(linha);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    // Cuts the code into the record: the bank's layout is loaded, the length is checked, the
    // columns are emptied and the pieces are written in order. The grid is built again on the way
    // out.
    const TMembroBoletoModalidade* m = MembroBoleto();
    if (!m) return;
    const QString texto = Controle<TEdit>(QLatin1String(m->codigoBarra)).Text();
    if (texto.isEmpty() || texto == QLatin1String("!")) return;
    TQuery& r = Registro();
    // The grid follows the record whatever the cut did.
    struct TRefazGrade {
        TF_Titulo_Pagar_Detalhe_Modalidade* janela;
        bool ativo = true;
        // Runs on every way out past this point, be it the end, an early return or an exception.
        // The catch is needed because an exception that escapes a destructor ends the program, so
        // a failed refresh of the grid is dropped and the error of the cut itself still gets
        // through.
        ~TRefazGrade()
        {
            if (!ativo) return;
            try {
                janela->MontaGridCamposBoleto();
            } catch (...) {
            }
        }
    } refaz{this};
    // The bank's layout for the code's kind and form.
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSQLLeiauteBoletoModalidade));
    ReabreConsulta(q, {{"ID_TIPO_CODBAR", Variant(NumeroCampo(r, QStringLiteral("ID_TIPO_CODBAR")))},
                       {"TIPO", Variant(Controle<TRadioGroup>(QLatin1String(m->layout)).ItemIndex())}});
    // Kept in memory because the layout is walked more than once: for the length, to empty the
    // columns and to fill them.
    std::vector<TLeiauteBoleto> leiaute;
    for (q.First(); !q.Eof(); q.Next())
        leiaute.push_back({static_cast<int>(NumeroCampo(q, QStringLiteral("ORDEM"))), TextoCampo(q, QStringLiteral("NOME_CAMPO")),
                           static_cast<int>(NumeroCampo(q, QStringLiteral("POSICAO"))), static_cast<int>(NumeroCampo(q, QStringLiteral("TAMANHO")))});
    // Without a layout for this kind and form nothing is emptied, so the record keeps its values.
    if (leiaute.empty()) return;
    const int maior = MaiorPosicaoLeiaute(leiaute);
    // Stands before the clearing loop, so that a code too short for the layout is refused while
    // the earlier values are still in the record.
    if (texto.length() < maior) Recusa(MensagemCodigoInsuficiente(maior, static_cast<int>(texto.length())), mtError);
    // Every column the layout names is emptied (a name the row lacks fails here).
    for (const TLeiauteBoleto& l : leiaute) r.FieldByName(l.NomeCampo).Clear();
    // Each piece goes into its column in ORDEM order: a piece that fails leaves the
    // pieces written before it.
    for (const TLeiauteBoleto& l : leiaute) {
        TField& f = r.FieldByName(l.NomeCampo);
        // The column's present value goes in with the piece. For a column that two layout rows
        // name, that is the earlier piece; had the columns not been emptied first, it would be a
        // leftover of the previous code. The flag tells numeric columns from text ones.
        const Variant valor =
            PedacoCodigoBoleto(texto, l, {f.Value(), f.DataType() == ftFloat || f.DataType() == ftCurrency || f.DataType() == ftBCD});
        if (valor.IsNull()) f.Clear();
        else f.Value(valor);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto()
{
    const TMembroBoletoModalidade* m = MembroBoleto();
    if (!m) return;
    TQuery& r = Registro();
    // With no kind chosen there is nothing to look up, and the method returns before closing the
    // grid, which stays as it was.
    if (r.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value().IsNullOrEmpty()) return;
    // The grid shows the fields the code's kind and form fill.
    TQuery pares(kDataBase);
    pares.SQL.Text(QString::fromUtf8(kSQLCamposGradeBoletoModalidade));
    ReabreConsulta(pares, {{"ID_TIPO_CODBAR", Variant(NumeroCampo(r, QStringLiteral("ID_TIPO_CODBAR")))},
                           {"TIPO", Variant(Controle<TRadioGroup>(QLatin1String(m->layout)).ItemIndex())}});
    // Each row through the one-row statement, its three values bound. A pair naming a
    // column the record lacks fails there, the grid closed and holding the rows before it.
    Q_Grid.Close();
    // The grid then stays closed, a state that SetaValorCampoBoleto tests for before it copies
    // anything.
    if (pares.IsEmpty()) return;
    // The grid is filled here, not by the user: its row events stay out meanwhile.
    const auto antesInsercao = Q_Grid.BeforeInsert;
    const auto antesRolagem = Q_Grid.BeforeScroll;
    const auto depoisRolagem = Q_Grid.AfterScroll;
    Q_Grid.BeforeInsert = nullptr;
    Q_Grid.BeforeScroll = nullptr;
    Q_Grid.AfterScroll = nullptr;
    // Puts the events back even when a column name fails halfway through. It is declared after the
    // saved handlers because its function refers to them, and locals are destroyed in reverse
    // order, so they still exist when it runs.
    struct TReligaGrade {
        std::function<void()> religa;
        ~TReligaGrade() { religa(); }
    } religa{[&] {
        Q_Grid.BeforeInsert = antesInsercao;
        Q_Grid.BeforeScroll = antesRolagem;
        Q_Grid.AfterScroll = depoisRolagem;
    }};
    Q_Grid.CreateDataSet();
    TQuery linha(kDataBase);
    linha.SQL.Text(SQL_Boleto);
    for (pares.First(); !pares.Eof(); pares.Next()) {
        const QString nome = TextoCampo(pares, QStringLiteral("NOME_CAMPO"));
        ReabreConsulta(linha, {{"DESCRICAO_CAMPO", Variant(TextoCampo(pares, QStringLiteral("DESCRICAO")))},
                               {"VALOR_CAMPO", Variant(ValorGradeBoletoModalidade(r.FieldByName(nome)))},
                               {"NOME_CAMPO", Variant(nome)}});
        Q_Grid.Append();
        for (const char* c : {"DESCRICAO_CAMPO", "VALOR_CAMPO", "NOME_CAMPO"})
            Q_Grid.FieldByName(QLatin1String(c)).AsString(TextoCampo(linha, QLatin1String(c)));
        Q_Grid.Post();
    }
    // Still inside the guard's life: the events come back only when the method ends, so going to
    // the first row copies nothing into the record.
    Q_Grid.First();
}

// Takes the grid's values back into the record, the opposite way to MontaGridCamposBoleto. With
// false it copies the current row only, as the scroll events and the value field's exit ask; with
// true it walks the whole grid.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos)
{
    if (!MainTable) return;
    TQuery& r = Registro();
    // Scroll events also come when the grid is closed or empty, or when the row is only being
    // viewed; writing to the record would be out of place then.
    if (!EmEdicao(&r) || !Q_Grid.Active() || Q_Grid.IsEmpty()) return;
    // An edit still open in the grid is posted first, so the copy below reads the value as the
    // user left it.
    if (Q_Grid.State() == dsEdit) Q_Grid.Post();
    const auto copia = [&] {
        const QString nome = Q_Grid.FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
        // The row itself names the column it feeds, and the text is handed over for the field to
        // convert to its own type. A row without a name is passed over.
        if (!nome.isEmpty()) r.FieldByName(nome).AsString(Q_Grid.FieldByName(QStringLiteral("VALOR_CAMPO")).AsString());
    };
    if (!todosCampos) {
        copia();
        return;
    }
    // The grid's own scroll events must not copy again while it is walked.
    const auto antes = Q_Grid.BeforeScroll;
    const auto depois = Q_Grid.AfterScroll;
    Q_Grid.BeforeScroll = nullptr;
    Q_Grid.AfterScroll = nullptr;
    for (Q_Grid.First(); !Q_Grid.Eof(); Q_Grid.Next()) copia();
    Q_Grid.BeforeScroll = antes;
    Q_Grid.AfterScroll = depois;
}

// The rows stand for the layout's fields, so the user may change their values but not add rows.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeInsert(TDataSet*) { Abort(); }
// Copies the row about to be left, before the grid moves off it.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeScroll(TDataSet*) { SetaValorCampoBoleto(false); }
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridAfterScroll(TDataSet*) { SetaValorCampoBoleto(false); }

// Returns 0 when the bank has no default kind, which BancoDocumentoExit takes as nothing to
// propose; an empty supplier bank also arrives here as 0. Should several kinds be marked as
// default, the first row returned is used.
double TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(double banco) const
{
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSQLTipoCodBarPadraoModalidade));
    ReabreConsulta(q, {{"CODIGO_BANCO", Variant(banco)}});
    return q.IsEmpty() ? 0 : NumeroCampo(q, QStringLiteral("ID_TIPO_CODBAR"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(const TMembroBoletoModalidade& m)
{
    TQuery& r = Registro();
    const Variant banco = r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
    // The code's kind is chosen after the supplier bank.
    if (banco.IsNullOrEmpty()) {
        // The order matters: the message, then the focus on the bank field, then Abort, which
        // leaves by exception and stops whatever called this exit as well.
        MessageBox(kBancoPrimeiroModalidade, kAdvertenciaModalidade, MB_ICONWARNING);
        FocaControle(Controle<TControl>(QLatin1String(m.bancoFornecedor)));
        Abort();
    }
    // The supplier bank is a bound value of the condition.
    const bool bancoBD = m.banco == 41 || m.banco == 422 || m.banco == 637 || m.banco == 756;
    QString descricao;
    try {
        const Variant tipo = r.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value();
        if (!tipo.IsNullOrEmpty()) {
            TQuery q(kDataBase);
            q.SQL.Text(QString::fromUtf8(kSQLDescricaoTipoCodBarModalidade));
            ReabreConsulta(q, {{"ID_TIPO_CODBAR", tipo}, {"CODIGO_BANCO", banco}});
            if (!q.IsEmpty()) descricao = TextoCampo(q, QStringLiteral("DESCRICAO"));
        }
    } catch (const Exception&) {
        if (bancoBD) throw;
    }
    // Set in every case, even with an empty text, so the description of an earlier kind does not
    // stay beside a kind that is unknown or blank.
    Controle<TLabel>(QLatin1String(m.rotuloTipo)).Caption(descricao);
    MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPesquisa(const TMembroBoletoModalidade& m)
{
    TQuery& r = Registro();
    FocaControle(Controle<TControl>(QLatin1String(m.tipo)));
    const Variant banco = r.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
    // Here a missing bank only moves the focus, with no message and no Abort, unlike leaving the
    // type field.
    if (banco.IsNullOrEmpty()) {
        FocaControle(Controle<TControl>(QLatin1String(m.bancoFornecedor)));
        return;
    }
    const Variant escolhido = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaTipoCodBarModalidade), 2, true, {{QStringLiteral("CODIGO_BANCO"), banco}});
    if (escolhido.IsNullOrEmpty()) return;
    // The row goes into editing only once a kind has been chosen, so a cancelled search does not
    // mark it as changed.
    if (!EmEdicao(&r)) r.Edit();
    r.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value(escolhido);
    // The value was set by code, so the field's exit does not fire; this call refreshes the
    // description and the grid.
    TipoCodBarExit(m);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LayoutBoletoClick(const TMembroBoletoModalidade& m)
{
    auto& grupo = Controle<TRadioGroup>(QLatin1String(m.layout));
    // A group with nothing chosen has index -1, which must not be used to reach into its items.
    if (grupo.ItemIndex() >= 0) Controle<TLabel>(QLatin1String(m.rotuloCodigoBarra)).Caption(grupo.Items()[grupo.ItemIndex()]);
    // "Título de Terceiro" with a supplier bank: its exit preselects the bank's type and
    // ends with the grid.
    if (m.banco == 237 && m.cnab240 == 0 && !TextoCampo(Registro(), QStringLiteral("CODIGO_BANCO_FORNECEDOR")).isEmpty()) {
        // That exit ends in TipoCodBarExit, which builds the grid, so returning here avoids
        // filling it twice.
        SaiBancoFornecedor(QLatin1String(m.bancoFornecedor));
        return;
    }
    // The chosen layout is the TIPO of the grid's query, so switching between bar code and typed
    // line can change which fields are listed.
    MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqFilialCitiBankClick(TObject*)
{
    // The focus goes to the branch field first, so the branch's name is looked up by
    // dbeFilialCitiBankExit when the user leaves it; this method writes the code only.
    FocaControle(Controle<TControl>(QStringLiteral("dbeFilialCitiBank")));
    const Variant escolhido = AbrePesquisaGlobal(SQL_FilialCitiBank, 1, false);
    if (escolhido.IsNullOrEmpty()) return;
    TQuery& r = Registro();
    if (!EmEdicao(&r)) r.Edit();
    r.FieldByName(QStringLiteral("CODIGO_FILIAL")).AsString(escolhido.ToString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(TObject*)
{
    auto& rotulo = Controle<TLabel>(QStringLiteral("lblFilialCitiBank"));
    // Also called by the set-up actions, so a closed table is allowed for and simply gives an
    // empty label.
    const QString filial = MainTable && MainTable->Active() ? TextoCampo(Registro(), QStringLiteral("CODIGO_FILIAL")) : QString();
    if (filial.isEmpty()) {
        rotulo.Caption(QString());
        return;
    }
    TQuery q(kDataBase);
    // The search statement is wrapped as a subquery because "Código" is a column alias, and a
    // WHERE at the same level could not refer to it. The branch goes in as a bound value.
    q.SQL.Text(QStringLiteral("select /*PRG #6018 */ * from (") + SQL_FilialCitiBank + QStringLiteral(") X WHERE \"Código\" = :codigo_filial"));
    ReabreConsulta(q, {{"codigo_filial", Variant(filial)}});
    rotulo.Caption(q.IsEmpty() ? QString() : TextoCampo(q, QStringLiteral("Filial")));
}

// ---- tab captions ----------------------------------------------------------------------------------------------

namespace {
// The person-type and service choices read in regular weight under the bold tab caption.
void FonteNormalModalidade(TF_Titulo_Pagar_Detalhe_Modalidade& j, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes) {
        TFont& f = j.Controle<TControl>(QLatin1String(n)).Font();
        // Only the bold bit is removed: a font that is bold and italic stays italic.
        f.Style(f.Style() & ~static_cast<TFontStyles>(fsBold));
    }
}
} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::TabBrasilShow(TObject*) { FonteNormalModalidade(*this, {"rgTipoPessoaBB"}); }
void TF_Titulo_Pagar_Detalhe_Modalidade::TabRealShow(TObject*)
{
    FonteNormalModalidade(*this, {"rgTipoPessoaReal", "rgCamaraCompensacaoReal", "rgTipoServicoReal"});
}
void TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow(TObject*)
{
    // Serves the credit pages of several banks, so it resets the groups of both Banco do Brasil
    // and Real without asking which page was shown.
    FonteNormalModalidade(*this, {"rgTipoPessoaBB", "rgTipoPessoaReal", "rgCamaraCompensacaoReal", "rgTipoServicoReal"});
}

// ---- the bank register ----------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::cadBancoClick(TObject*) { MostraCadastroBancos(); }
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton5Click(TObject*) { MostraCadastroBancos(); }
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton36Click(TObject*) { MostraCadastroBancos(); }

// ---- saving ---------------------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    // The Banrisul check comes before the inherited save, so a refused combination aborts with
    // nothing written. It compares what the screen shows (clearing choice, key type and key) with
    // the kind in the record, and an empty message means that the save may go on.
    TQuery& r = Registro();
    if (NumeroCampo(r, QStringLiteral("CODIGO_BANCO_MODALIDADE")) == 41) {
        const QString mensagem =
            ConfereBanrisulPixModalidade(Controle<TCustomRadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao")).ItemIndex(),
                                         TextoCampo(r, QStringLiteral("MODALIDADE_PAGAMENTO")),
                                         Controle<TCustomRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix")).ItemIndex(),
                                         Controle<TDBEdit>(QStringLiteral("edt_Banrisul_chave_pix")).Text());
        if (!mensagem.isEmpty()) {
            MessageBox(mensagem, QString::fromUtf8(".:: Opção Não Disponível ::."), MB_ICONINFORMATION);
            Abort();
        }
    }
    TF_DetailGrid2::Grava();
}
