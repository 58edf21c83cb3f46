#pragma once
// FaturamentoScript: the billing screen on the scripted database, for every billing test.
//
// It installs the scripted "Data_Base", a FakeClock and the database's SYSDATE at the
// same moment (Agora), and answers every statement that the creation and the start-up of
// TF_Faturamento run:
//   - the configuration reads (LeConfiguracao: SELECT <coluna> FROM NORVA.CONFIG_NORVA),
//     from the map Configuracao (absent columns read as null);
//   - the session's company (NORVA.PKG_NORVA.Get_Empresa) = EmpresaAtual;
//   - the company list Q_Empresa (Empresas plus the "<Todas>" row) and the branch of
//     activity of each company (RamoAtividadeEmpresa), from Empresas;
//   - Q_Parametros (NORVA_VEN.PARAMETROS) for the company asked, from Parametros: every
//     company starts with the defaults below; Parametro() changes one value;
//   - the billing date function norva_ven.pkg_nota_saida.data_faturamento = DataFaturamento;
//   - the searches: Q_Romaneio (rows set with Romaneios()), Q_ObservacaoFaturamento
//     (Observacoes), Q_MDFe (MDFe()), Q_ConsultaNFe (ConsultaNFe()).
// Every rule reads the fixture's members when the statement runs, so a test may change
// them at any time (before a search, between two searches).
//
// Statements of other units (dashboard Q_Painel, billing-date control, the billing run...)
// are not answered here: script them on db before CriaEMostra(), e.g. when a test turns
// ATIVAR_CONTROLE_DT_FATURAMENTO on. Rules added later win over the fixture's.
//
//   FaturamentoScript s;                                  // 16/12/2026 (a Wednesday) 10:30
//   s.Parametro("PESQUISA_AUTOMATICA_ROMANEIO", 0);
//   s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 101.0}, {"TIPO_ROMANEIO", "A"}},
//                {{"SEQUENCIAL_ROMANEIO", 102.0}, {"PLACA_VEICULO", "ABC1D23"}}});
//   TF_Faturamento& f = s.CriaEMostra();                  // FormCreate + FormShow (one search)
//   EXPECT_EQ(f.Q_Romaneio.RecordCount(), 2);
//   auto* busca = s.db->FindLast("/*PRG# 4405*/ Z.*");     // the last Q_Romaneio statement
//
// The screen is destroyed with the fixture (or earlier by Destroi()).
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Clock.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// A row given by field name; the fields not named take the defaults.
using CamposLinha = std::vector<std::pair<QString, Variant>>;

// Opens one of the screen's queries on scripted rows: its statement becomes
// "SELECT * FROM TESTE.<nome>", answered (on every reopen) by a rule keyed nome. What
// the query's open handlers run meanwhile passes unanswered; the log is left as it is.
void AbreComLinhas(ScriptedDatabase& db, TQuery& q, const QString& nome, std::vector<Col> cols, ScriptRows rows);

class FaturamentoScript {
public:
    struct Empresa {
        double Codigo;
        QString RazaoSocial;   // shown as "(01) <RazaoSocial>"
        QString Ramo;          // RAMO_ATIVIDADE: "FRIG", "SOAP", "AGRI", "OUTR"...
    };

    // The moment of the test: workstation clock and database SYSDATE.
    explicit FaturamentoScript(TDateTime agora = DefaultAgora());
    ~FaturamentoScript();
    FaturamentoScript(const FaturamentoScript&) = delete;
    FaturamentoScript& operator=(const FaturamentoScript&) = delete;

    static TDateTime DefaultAgora();   // 16/12/2026 10:30 (Wednesday)

    ScopedScriptedDatabase db;
    std::shared_ptr<FakeClock> Relogio;

    // ---- data the rules answer with (change at will)
    // Default: 1 "FRIGORIFICO MODELO" (FRIG), 2 "DISTRIBUIDORA SUL" (OUTR).
    std::vector<Empresa> Empresas;
    double EmpresaAtual = 1;                        // session company; 0 or less: null
    std::map<QString, Variant> Configuracao;        // CONFIG_NORVA columns (case-insensitive names)
    TDateTime DataFaturamento;                      // default: today (date part of Agora)
    ScriptRows Observacoes;                         // rows NUMERO_PEDIDO, OBSERVACAO_NOTA

    // Sets the time of both clocks.
    void Agora(TDateTime t);
    TDateTime Hoje() const;

    // A parameter of NORVA_VEN.PARAMETROS for one company (0: every company).
    void Parametro(const QString& nome, const Variant& valor, double empresa = 0);
    // Removes a company's parameter row (Q_Parametros then opens empty).
    void SemParametros(double empresa);
    Variant ValorParametro(const QString& nome, double empresa) const;

    // ---- Q_Romaneio
    // The columns of Q_Romaneio with their types and default values.
    static const std::vector<std::pair<Col, Variant>>& ColunasRomaneio();
    // An answer with the default columns (plus any other the rows name) and one row per
    // entry, each taking its named fields over the defaults. SEQUENCIAL_ROMANEIO defaults
    // to 1000 + the row's position when not given.
    static ScriptAnswer LinhasRomaneio(const std::vector<CamposLinha>& linhas);
    // The rows every later Q_Romaneio search returns.
    void Romaneios(const std::vector<CamposLinha>& linhas);
    // Or: an answer computed from the statement (to filter by the bound parameters).
    void RomaneiosPor(std::function<std::vector<CamposLinha>(const ExecutedStatement&)> fn);

    // ---- Q_MDFe and Q_ConsultaNFe (same idea)
    static const std::vector<std::pair<Col, Variant>>& ColunasMDFe();
    static const std::vector<std::pair<Col, Variant>>& ColunasConsultaNFe();
    static ScriptAnswer Linhas(const std::vector<std::pair<Col, Variant>>& colunas, const std::vector<CamposLinha>& linhas);
    void MDFe(const std::vector<CamposLinha>& linhas);
    void ConsultaNFe(const std::vector<CamposLinha>& linhas);

    // ---- the screen
    // Creates the screen (FormCreate runs). DialogScript / ModalScript are the caller's.
    TF_Faturamento& Cria();
    // Creates it when needed and shows it (FormShow runs).
    TF_Faturamento& CriaEMostra();
    TF_Faturamento* Tela() const { return tela_; }
    void Destroi();

    // ---- what ran
    // The statements of the three searches, in order (fragments that identify them).
    static const QString kSQLRomaneio;     // "/*PRG# 4405*/ Z.*"
    static const QString kSQLMDFe;         // "NORVA_FIS.V_MDFE MD ON"
    static const QString kSQLConsultaNFe;  // "SELECT Q.*, 0 SELECAO_EDOC"
    static const QString kSQLDataFaturamento; // "pkg_nota_saida.data_faturamento"
    int ContaBuscas(const QString& fragmento) { return db->Count(fragmento); }

private:
    void Instala();
    std::unique_ptr<ScopedClock> escopo_;
    std::map<double, std::map<QString, Variant>> parametros_;
    std::map<QString, Variant> parametrosPadrao_;
    std::function<std::vector<CamposLinha>(const ExecutedStatement&)> romaneios_;
    std::vector<CamposLinha> mdfe_, consulta_;
    TF_Faturamento* tela_ = nullptr;
};

// The members every billing-screen fixture starts with: the scripted screen and its
// database, the dialogs and modal forms the test answers, and the screen once created.
class FaturamentoTeste : public ::testing::Test {
public:
    FaturamentoScript s;
    ScopedScriptedDatabase& db = s.db;
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento* f = nullptr;
};
