/*
 * Runs the purchase-invoice form against scripted answers instead of a real database. The column
 * lists and TipoColuna define the shape of the invoice list, and both its columns and the rows
 * built by Nota come from ColunasNota, so names, types and positions agree. SetUp scripts the
 * answers before any form exists; a test then adjusts them or the fixture's fields, calls Cria or
 * Mostra, and reads the form or the log of executed statements. The form is shared through the
 * global F_Nota_Entrada_Novo, which TearDown clears.
 */
#pragma once
// The purchase-invoice browser on the scripted database, as the browser's and the detail
// window's tests drive it: the columns of its list, one invoice row, and the fixture that
// answers the browser's statements and shows it.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <map>

namespace {

// The columns of the list that the tests read or the detail binds, beyond the table's.
const QStringList kColunasCalculadas = {
    "DESCRICAO_SITUACAO", "SITUACAO_NOTA", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR",
    "DESC_SITUACAO", "DESC_FORMA_EMISSAO", "CRIACAO", "IMPORTADA_D", "MULTICTE", "MDE", "ULTIMO_EVENTO", "ENQUADRAMENTO",
    "NOME_CATEGORIA", "OBRIGATORIO_TITULO_PAGAR", "EH_FRETE", "IMPRIME_NOTA", "DEVOLUCAO", "IMPORTACAO",
    "RAZAO_SOCIAL_FORNECEDOR", "CGC_FORNECEDOR", "RAZAO_SOCIAL_CLIENTE", "CGC_CLIENTE", "RAZAO_SOCIAL_EMPRESA", "UF_EMPRESA",
    "CGC_EMPRESA", "CODIGO_PAIS", "CODIGO_MODELO_DOCUMENTO", "TRANSFERENCIA", "VALOR_TITULO", "DESCRICAO_INDICE",
    "ID_NOTA_FISCAL", "ID_MDECONSULTARETORNO", "NUMERO_TITULO", "CREDITO_CIAP", "EXIGE_OS_MNT_APLICACAO_DIRETA",
    "NOME_FUNCIONARIO", "RAZAO_SOCIAL_TRANSPORTADORA", "NUMERO_TIMBRADO", "DATA_VALIDADE", "FORMA_CALCULO_DIFAL", "IMPORTACAO_VANTOREL_API",
    "ID_RECEPCAO_PRODUTO", "RAZAO_SOCIAL", "CODIGO_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP", "UTILIZA_PLACA",
    "DESC_PROPRIEDADE_RURAL", "CID_ORIG_DESC", "CID_DEST_DESC", "DESCRICAO_CONTRATO", "ID_ENTIDADE", "NOME", "DESCRICAO_MODELO_DOCUMENTO",
    "DESCRICAO_EMPENHO", "DESCRICAO_OBJETO_CUSTO"};
// The invoice table's own columns. ColunasNota puts them ahead of the calculated ones; a text
// column added here must also go into TipoColuna's list, or it is typed as a number.
const QStringList kColunasGravadas = {
    "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_FORNECEDOR", "CODIGO_EMPRESA", "NOTA_ENTRADA", "SERIE", "ESPECIE", "DATA_EMISSAO",
    "DATA_ENTRADA", "TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_TOTAL", "SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS",
    "DESPESAS_ACESSORIAS", "VALOR_IPI", "SENHA", "ORIGEM", "CONFERIDA", "SITUACAO", "SEQUENCIAL_CATEGORIA_ENTRADA",
    "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "CODIGO_CLIENTE", "NOTA_COMPLEMENTO", "SERIE_COMPLEMENTO", "CHAVE_ACESSO_NFE",
    "ID_BOLETIM_OCORRENCIA_DEV", "UF_PLACA", "SEQUENCIAL_TRANSPORTADORA", "TIPO_FRETE", "PESO_BRUTO", "PESO_LIQUIDO",
    "ID_MODELO_DOCUMENTO_EFD", "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA_VOLUMES", "ID_CONTROLE_TIMBRADO", "IMPORTADA",
    "TIPO_DOCUMENTOS_RELACIONADOS", "RATEIO_MANUAL", "ID_CONTRATO", "SEQUENCIAL_TITULO_PAGAR", "VENCIMENTO_PARCELA",
    "CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO", "VOUCHER", "VOUCHER_UTILIZADO", "ORIGEM_FRETE", "DESTINO_FRETE",
    "VALOR_RESSARCIMENTO", "CODIGO_INDICE", "ID_PROPRIEDADE_RURAL", "CODIGO_FUNCIONARIO", "ID_MODALIDADE_TRANSPORTE",
    "OBSERVACOES", "OBSERVACOES_ADICIONAIS", "DATA_BAIXA_DIVERGENCIA", "QBCMONORETEN", "VICMSMONORETEN",
    "TIPO_ENTIDADE", "SEQUENCIAL_CARTA_FRETE", "UF_DESTINO", "REGRA_FINANCEIRA_DEVOLUCAO", "DOCUMENTO", "NUMERO_COMPLEMENTO", "PLACA_VEICULO",
    "VALOR_IMPOSTO_IMPORTACAO", "ID_CONTA_CORRENTE_AGENTE", "ID_CONTA_CORRENTE_ENTIDADE", "USUARIO_BAIXA_DIVERGENCIA",
    "JUSTIFICATIVA_BAIXA_DIVERGEN"};

// Derives a column's type from its name, and the order of the tests matters. DATA_VALIDADE is a
// calculated column, which would make it text, but the DATA_ prefix is tried first and makes it a
// date. A name that no rule catches becomes ftFloat.
TFieldType TipoColuna(const QString& c)
{
    if (c.startsWith(QLatin1String("DATA_"))) return ftDateTime;
    // The stored columns that hold text. SITUACAO is listed and so is a string, while SENHA is not
    // and falls through to ftFloat.
    static const QStringList textos = {"SERIE", "ESPECIE", "ORIGEM", "CONFERIDA", "SITUACAO", "SERIE_COMPLEMENTO", "CHAVE_ACESSO_NFE",
                                       "UF_PLACA", "TIPO_FRETE", "ESPECIE_VOLUMES", "MARCA_VOLUMES", "TIPO_DOCUMENTOS_RELACIONADOS",
                                       "OBSERVACOES", "OBSERVACOES_ADICIONAIS", "CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO",
                                       "TIPO_ENTIDADE", "UF_DESTINO", "REGRA_FINANCEIRA_DEVOLUCAO", "DOCUMENTO", "PLACA_VEICULO",
                                       "USUARIO_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"};
    if (textos.contains(c)) return ftString;
    // Calculated columns default to text, the reverse of the stored ones, so the inner list names
    // the numeric exceptions: VALOR_TITULO is in it and ends as ftFloat, NUMERO_TITULO is not and
    // is a string.
    if (kColunasCalculadas.contains(c) && !QStringList{"CODIGO_CLIENTE_FORNECEDOR", "ENQUADRAMENTO", "OBRIGATORIO_TITULO_PAGAR", "EH_FRETE",
                                                       "IMPRIME_NOTA", "DEVOLUCAO", "IMPORTACAO", "CODIGO_PAIS", "TRANSFERENCIA",
                                                       "VALOR_TITULO", "ID_NOTA_FISCAL", "ID_MDECONSULTARETORNO",
                                                       "CREDITO_CIAP", "EXIGE_OS_MNT_APLICACAO_DIRETA",
                                                       "IMPORTACAO_VANTOREL_API", "ID_RECEPCAO_PRODUTO", "UTILIZA_PLACA", "ID_ENTIDADE"}
                                               .contains(c))
        return ftString;
    return ftFloat;
}

// The one source of the column order: stored columns first, then calculated. Text columns get a
// width of 100, the others 0.
std::vector<Col> ColunasNota()
{
    std::vector<Col> c;
    for (const QString& n : kColunasGravadas + kColunasCalculadas) c.emplace_back(n, TipoColuna(n), TipoColuna(n) == ftString ? 100 : 0);
    return c;
}

// One invoice row: every column empty but those given.
std::vector<Variant> Nota(const std::map<QString, Variant>& valores)
{
    // Values are placed by position, so the row is built by walking ColunasNota itself. A key in
    // `valores` that is not a column name is dropped silently: a misspelt name shows up as a Null
    // column, not as an error.
    std::vector<Variant> r;
    for (const Col& c : ColunasNota()) {
        const auto it = valores.find(c.Name);
        r.push_back(it == valores.end() ? Variant(Null) : it->second);
    }
    return r;
}

// The legend the database gives: caption and colour name per screen-status code.
const std::map<QString, std::pair<QString, QString>> kLegenda = {
    {"D", {"* Abertas", "clBlue"}}, {"V", {"* Advertências", "clOlive"}}, {"I", {"* Divergentes", "clRed"}},
    {"C", {"* Canceladas", "clGray"}}, {"R", {"* Denegadas", "clMaroon"}}, {"F", {"* Fechadas", "clGreen"}},
    {"O", {"* Ag. Análise", "clPurple"}}, {"L", {"* Analisado", "clTeal"}}};

// `f` stays null until a test calls Cria or Mostra, so the helpers that reach into the form need
// one of them first. The scripted answers that a form reads while it is created or shown have to
// be in place before that call.
class NotaEntradaTeste : public ::testing::Test {
public:
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
    TDateTime hoje = EncodeDate(2026, 3, 11);
    std::unique_ptr<TF_Nota_Entrada_Novo> f;
    // A copy per test, so that a test can change or remove a status without touching kLegenda. The
    // answer scripted in SetUp looks it up on every call and so sees the change.
    std::map<QString, std::pair<QString, QString>> legenda = kLegenda;
    double console = 1;

    void SetUp() override
    {
        db->AllowUnmatched(true);
        // The database clock stands at 09:36 of `hoje` (0.4 of a day), so code that compares it
        // with a bare date has to cope with a time of day.
        db->SetSysdate(hoje + 0.4);
        db->SetUser(QStringLiteral("ANA"));
        db->SetSequence(QStringLiteral("NORVA_MAT.SQ_NOTA_ENTRADA"), 9001);
        db->SetSequence(QStringLiteral("NORVA_MAT.SQ_SENHA_NOTA"), 41);
        db->OnContaining(QStringLiteral("SELECT ATIVA_NOTA_ENTRADA_UNIFICADA FROM NORVA.CONFIG_NORVA"))
            .Returns({"ATIVA_NOTA_ENTRADA_UNIFICADA"}, {{Variant(1.0)}})
            .Key(QStringLiteral("ativa"));
        db->OnContaining(QStringLiteral("Get_Empresa")).Returns({"EMPRESA"}, {{Variant(1.0)}});
        db->OnContaining(QStringLiteral("norva.pkg_norva.get_NO_INSERT"))
            .Returns({"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {{Variant(0.0), Variant(0.0), Variant(0.0)}});
        // Code 0 is the entry for all companies, listed after the two real ones.
        db->OnDataSet(QStringLiteral("Q_Empresa"))
            .Returns({Col("CODIGO_EMPRESA", ftFloat), Col("RAZAO_SOCIAL", ftString, 60)},
                     {{Variant(1.0), Variant("( 01) EMPRESA UM")}, {Variant(2.0), Variant("( 02) EMPRESA DOIS")},
                      {Variant(0.0), Variant("<Todas>")}});
        // The energy tab's lists, which the detail window opens when it shows.
        for (const char* lista : {"qryTipoLigacao", "qryGrupoTensao"})
            db->OnDataSet(QLatin1String(lista)).Returns({Col("CODIGO", ftString, 2), Col("DESCRICAO", ftString, 60)}, {});
        // Built when the data set opens rather than fixed here, so a test may still set `console`
        // after SetUp and have the form read the new value.
        db->OnDataSet(QStringLiteral("Q_NotaEntradaParametro")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("MASCARA_NUMERO_DOCUMENTO", ftString, 30), Col("PERMITE_VARIAS_ORDENS_COMPRA", ftFloat),
                                           Col("UTILIZA_CONSOLE_DIVERGENCIA", ftFloat)},
                                          {{Variant(Null), Variant(0.0), Variant(console)}});
        });
        // The country code is the same one the new invoice's company gets below, so the two agree.
        db->OnDataSet(QStringLiteral("Q_ConfigNorva"))
            .Returns({Col("CODIGO_PAIS_EMPRESA", ftFloat), Col("CALCULO_FATURAMENTO", ftString, 1)}, {{Variant(1058.0), Variant("N")}});
        // SITUACAO goes in as the status code and comes back as the caption, with the colour name
        // in COR_LABEL: "D" returns "* Abertas" and "clBlue".
        db->OnContaining(QStringLiteral("DESCRICAO_SITUACAO_TELAS")).Do([this](const ExecutedStatement& st) {
            ScriptAnswer a;
            const auto it = legenda.find(st.Param(QStringLiteral("SITUACAO")).ToString());
            // Removing a code from `legenda` is how a test gets a database error for that status,
            // in the form Oracle gives errors raised by application code.
            if (it == legenda.end()) return ScriptAnswer::MakeError(QStringLiteral("ORA-20001: Situação não cadastrada."));
            a.OutValues = {{QStringLiteral("SITUACAO"), Variant(it->second.first)}, {QStringLiteral("COR_LABEL"), Variant(it->second.second)}};
            return a;
        });
        db->OnDataSet(QStringLiteral("qryFluxoEntrada")).Returns({Col("FLUXO_ENTRADA", ftString, 1)}, {{Variant("S")}});
        db->OnContaining(QStringLiteral("SELECT /*PRG #1753*/ UTILIZA_NFE"))
            .Returns({"UTILIZA_NFE", "IDENTIFICACAO_AMBIENTE_NFE", "TIPO_EMISSOR", "ATIVAR_INTEGRACAO_MULTI_CTE"},
                     {{Variant(1.0), Variant(2.0), Variant(1.0), Variant(1.0)}});
        db->OnContaining(QStringLiteral("E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS"))
            .Returns({"RAZAO_SOCIAL", "UF", "CODIGO_PAIS"}, {{Variant("EMPRESA UM"), Variant("SP"), Variant(1058.0)}})
            .Key(QStringLiteral("empresa_nova"));
        db->OnContaining(QStringLiteral("NORVA_MAT.ORDEM_COMPRA_ENTREGUE")).Returns({"QTDE"}, {{Variant(0.0)}}).Key(QStringLiteral("ordens"));
        // Columns without rows: the XML list opens empty but with its fields defined.
        db->OnDataSet(QStringLiteral("Q_ImportaXML")).Returns({"check", "ID_MDECONSULTARETORNO", "CHAVE", "CODIGO_EMPRESA"}, {});
        db->OnDataSet(QStringLiteral("Q_MultiCTE"))
            .Returns({Col("CTE_CHAVE_ACESSO", ftString, 44), Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat), Col("SITUACAO_NOTA_ENTRADA", ftString, 1)},
                     {});
        // The invoice list also starts empty; Linhas replaces this answer with a test's own rows.
        db->OnDataSet(QStringLiteral("Q_Nota_Entrada")).Returns(ColunasNota(), {}).Key(QStringLiteral("notas"));
        // The pre-save rules: the category is granted to the user.
        db->OnContaining(QStringLiteral("C.POSSUI_RECEPCAO_FISICA FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA"))
            .Returns({"POSSUI_RECEPCAO_FISICA"}, {{Variant(0.0)}})
            .Key(QStringLiteral("permissao"));
    }
    void TearDown() override
    {
        // The form goes while the scripted database and the dialog scripts still exist. Clearing
        // the global afterwards keeps the next test from finding a pointer to a destroyed form;
        // with no form created, both steps do nothing.
        f.reset();
        F_Nota_Entrada_Novo = nullptr;
    }
    // Creates the form without showing it, for tests that need it before its show steps run. The
    // global is set only once the constructor has returned. A second call builds the new form
    // before the old one is destroyed.
    void Cria()
    {
        f = std::make_unique<TF_Nota_Entrada_Novo>(nullptr);
        F_Nota_Entrada_Novo = f.get();
    }
    void Mostra()
    {
        Cria();
        f->Show();
    }
    // The list answers these rows from now on.
    void Linhas(ScriptRows linhas) { db->OnDataSet(QStringLiteral("Q_Nota_Entrada")).Returns(ColunasNota(), std::move(linhas)); }
    // Searches the log backwards for the newest query of the invoice list; IsQuery skips other
    // statements logged under the same data set.
    const ExecutedStatement& UltimaPesquisa()
    {
        for (auto it = db->Executed().rbegin(); it != db->Executed().rend(); ++it)
            if (it->DataSetName == QLatin1String("Q_Nota_Entrada") && it->IsQuery) return *it;
        // FAIL() cannot be used in a function that returns a value, so the failure is recorded and
        // the test goes on; the first statement is returned only because a reference is required.
        ADD_FAILURE() << "no search ran";
        return db->Executed().front();
    }
    // Counts what was logged for a data set, without the IsQuery test that UltimaPesquisa applies.
    // Comparing the count before and after a step shows whether the step queried again.
    int Pesquisas(const char* dataSet) { return static_cast<int>(db->ByDataSet(QLatin1String(dataSet)).size()); }
    TField& Campo(const char* c) { return f->Q_Nota_Entrada.FieldByName(QLatin1String(c)); }
    // Only fills in the criteria; the test has to start the search itself. Field and operator are
    // given by name and turned into positions in the form's own lists, so reordering those lists
    // does not break the tests. An unknown name gives index -1.
    void Pesquisa(const QString& campo, const QString& operador, const QString& texto)
    {
        f->ComboCampo->ItemIndex(CamposPesquisaNotaEntrada().indexOf(campo));
        f->ComboOperador->ItemIndex(OperadoresPesquisaNotaEntrada().indexOf(operador));
        f->Word_Search->Caption(texto);
    }
};

} // namespace
