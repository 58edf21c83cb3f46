/*
 * Feeds the payable-title form canned query answers under a fixed clock, so a test can insert,
 * post or search titles without a real database. SetUp registers the answers before it builds the
 * form, then publishes that form through the global F_Titulo_Pagar. ColunasTitulo gives the one
 * column list that both the search's result set and the rows built by Titulo follow, so the two
 * line up by position. A test then runs Abre or a post and reads back either the current row or
 * the log of executed statements.
 */
#pragma once
// The payable-title browser on the scripted database, as its tests share it: a browser
// in F_Titulo_Pagar, the answers a new title and its post need (company 1, user ANA,
// keys from 501, species DUP, the supplier, permitted companies), and readers of the
// current row and of the statements sent.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <map>

// Appended after the columns of TituloPagarSQL::ColunasGravadas. A text column added here must
// also go into the list in Tipo, or it is declared as a number.
const QStringList kCalculadas = {
    "VALOR_TITULO", "VALOR_CAMBIO", "COTACAO_HOJE", "COTACAO_DIA", "VALOR_LIQUIDO", "VALOR_ATUALIZADO", "VALOR_ABERTO",
    "VALOR_TOTAL", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO", "FAVORECIDO", "CIFRA", "DESCRICAO_INDICE",
    "RAZAO_SOCIAL_FORNECEDOR", "RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_LOCAL", "SITUACAO", "EXISTE_APROVACAO", "EXISTE_VISTO",
    "RETORNO", "DESC_TIPO_DESCONTO", "CONTRATO_CAMBIO", "NUMERO_ORDEM_VENDA"};

// Decides by name alone: the DATA_ prefix wins, then the text list, and what is left becomes
// ftFloat. DATA_VENCIMENTO is thus a date-time, DOCUMENTO a string and VALOR a float.
TFieldType Tipo(const QString& c)
{
    if (c.startsWith(QLatin1String("DATA_"))) return ftDateTime;
    static const QStringList textos = {"NUMERO_TITULO", "NUMERO_TITULO_BANCO", "DOCUMENTO", "ORIGEM", "OBSERVACAO",
                                       "TIPO_DESCONTO", "MODALIDADE_PAGAMENTO", "SITUACAO_APROVACAO", "USUARIO_CRIACAO",
                                       "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO", "FAVORECIDO", "CIFRA", "DESCRICAO_INDICE",
                                       "RAZAO_SOCIAL_FORNECEDOR", "RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_LOCAL", "SITUACAO",
                                       "DESC_TIPO_DESCONTO", "COTACAO_DIA", "NUMERO_ORDEM_VENDA"};
    return textos.contains(c) ? ftString : ftFloat;
}

std::vector<Col> ColunasTitulo()
{
    std::vector<Col> c;
    // Text columns get size 100, numbers and dates size 0.
    for (const QString& n : TituloPagarSQL::ColunasGravadas() + kCalculadas) c.emplace_back(n, Tipo(n), Tipo(n) == ftString ? 100 : 0);
    return c;
}

// One title row: every column empty but those given.
std::vector<Variant> Titulo(const std::map<QString, Variant>& valores)
{
    // Walks the columns, not the map, so the values come out in column order however they were
    // given. A key that names no column is dropped without an error, and the column that was meant
    // stays null.
    std::vector<Variant> r;
    for (const Col& c : ColunasTitulo()) {
        const auto it = valores.find(c.Name);
        r.push_back(it == valores.end() ? Variant(NullValue{}) : it->second);
    }
    return r;
}

class TituloPagarTeste : public ::testing::Test {
protected:
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    TDateTime hoje = EncodeDate(2026, 3, 11);
    // The same instant SetUp gives the database as its sysdate, 0.4 of a day or 09:36, so both
    // sides agree on the date and time.
    std::shared_ptr<FakeClock> relogio = std::make_shared<FakeClock>(hoje + 0.4);
    ScopedClock escopo{relogio};
    // Declared last and so destroyed first, while the clock, the dialog script and the database
    // still exist.
    std::unique_ptr<TF_Titulo_Pagar> f;

    void SetUp() override
    {
        db->AllowUnmatched(true);
        db->SetSysdate(hoje + 0.4);
        db->SetUser(QStringLiteral("ANA"));
        ScriptaPostagem();
        f = std::make_unique<TF_Titulo_Pagar>(nullptr);
        F_Titulo_Pagar = f.get();
    }

    // The answers of a new title's defaults and of a post that passes every check.
    void ScriptaPostagem()
    {
        db->SetSequence(QStringLiteral("NORVA_FIN.SQ_TITULO_PAGAR"), 501);
        db->OnContaining(QStringLiteral("Get_Empresa")).Returns({"EMPRESA"}, {{Variant(1.0)}});
        db->OnContaining(QStringLiteral("visualizar_titulo_pagar")).Returns({"V"}, {{Variant(1.0)}});
        db->OnContaining(QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_FIS.EMPRESA")).Returns({"V"}, {{Variant("EMPRESA")}});
        db->OnContaining(QStringLiteral("SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM NORVA_FIN.PARAMETROS")).ReturnsNothing({"V"});
        // Two species with DUP first, under key 11. The query for sequencial_especie_titulo below
        // answers 11 too, so both paths lead to DUP.
        db->OnContaining(QStringLiteral("E.CODIGO_ESPECIE = 'DUP'"))
            .Returns({"SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "DESCRICAO"},
                     {{Variant(11.0), Variant("DUP"), Variant("Duplicata")}, {Variant(12.0), Variant("TIT"), Variant("Título")}});
        db->OnContaining(QStringLiteral("P.CODIGO_INDICE, I.DESCRICAO")).Returns({"CODIGO_INDICE", "DESCRICAO"}, {{Variant(1.0), Variant("REAL")}});
        db->OnContaining(QStringLiteral("SELECT sequencial_especie_titulo FROM NORVA_FIN.ESPECIE_TITULO")).Returns({"V"}, {{Variant(11.0)}});
        db->OnContaining(QStringLiteral("NORVA_FIN.DESCRICAO_TITULO(")).Returns({"favorecido"}, {{Variant("FORNECEDOR NOVE - 100")}});
        db->OnContaining(QStringLiteral("situacao, id_entidade FROM NORVA_MAT.fornecedor"))
            .Returns({"situacao", "id_entidade"}, {{Variant("A"), Variant(NullValue{})}});
        db->OnDataSet(QStringLiteral("Q_Ocorrencias")).Returns({"complemento"}, {{Variant(NullValue{})}});
        // The list of permitted companies holds company 1, the one Get_Empresa returns, so a new
        // title's company is accepted.
        db->OnDataSet(QStringLiteral("Q_ValidaEmpresa")).Returns({"CODIGO_EMPRESA"}, {{Variant(1.0)}});
        db->OnContaining(QStringLiteral("SELECT 1 FROM NORVA_FIN.ESPECIE_TITULO_USUARIO EU")).Returns({"X"}, {{Variant(1.0)}});
        db->OnContaining(QStringLiteral("SELECT VALOR_N FROM NORVA_FIS.PARAMETRO_CONTABIL")).ReturnsNothing({"V"});
        // Zeros in all three flags bar neither insert, update nor delete.
        db->OnContaining(QStringLiteral("norva.pkg_norva.get_NO_INSERT"))
            .Returns({"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {{Variant(0.0), Variant(0.0), Variant(0.0)}});
        // Last, so that no fragment above answers the search.
        db->OnDataSet(QStringLiteral("Q_TituloPagar")).Returns(ColunasTitulo(), {});
    }

    TField& Campo(const char* c) { return f->Q_TituloPagar.FieldByName(QLatin1String(c)); }
    double Num(const char* c) { return Campo(c).AsFloat(); }
    QString Txt(const char* c) { return Campo(c).AsString(); }
    // What the detail fills on a new title before saving it.
    void Preenche()
    {
        Campo("CODIGO_FORNECEDOR").AsFloat(9);
        Campo("RAZAO_SOCIAL_FORNECEDOR").AsString(QStringLiteral("FORNECEDOR NOVE"));
        Campo("NUMERO_TITULO").AsString(QStringLiteral("100"));
        Campo("VALOR").AsFloat(100);
        // Thirty days after 11 March 2026 is 10 April, so the title isn't overdue on the fixed
        // clock.
        Campo("DATA_VENCIMENTO").AsDateTime(hoje + 30);
    }
    // The last statement holding a fragment (as the log normalises it).
    const ExecutedStatement* Ultimo(const QString& fragmento)
    {
        // The fragment goes through the same normaliser as the logged text, so both are compared
        // in one form.
        const QString n = ScriptedDatabase::Normalize(fragmento);
        for (auto it = db->Executed().rbegin(); it != db->Executed().rend(); ++it)
            if (it->Normalized.contains(n)) return &*it;
        // Null when nothing matches, so a caller checks the result before using it.
        return nullptr;
    }

    // The search as a caller runs it: parameters, then the opening.
    void Abre(const char* aberto, const char* liquidado, const char* vencido, double chave = 0)
    {
        TQuery& q = f->Q_TituloPagar;
        // Open does nothing on a dataset that is already open; closing first makes the new
        // parameters count.
        q.Close();
        q.ParamByName(QStringLiteral("empresa")).AsFloat(0);
        q.ParamByName(QStringLiteral("Usuario")).AsString(QStringLiteral("ANA"));
        q.ParamByName(QStringLiteral("Chave")).AsFloat(chave);
        q.ParamByName(QStringLiteral("aberto")).AsString(QString::fromLatin1(aberto));
        q.ParamByName(QStringLiteral("liquidado")).AsString(QString::fromLatin1(liquidado));
        q.ParamByName(QStringLiteral("vencido")).AsString(QString::fromLatin1(vencido));
        q.Open();
    }

    const ExecutedStatement& UltimaPesquisa()
    {
        for (auto it = db->Executed().rbegin(); it != db->Executed().rend(); ++it)
            if (it->DataSetName == QLatin1String("Q_TituloPagar")) return *it;
        ADD_FAILURE() << "no search ran";
        // ADD_FAILURE marks the test as failed but doesn't leave the function, so a reference must
        // still be returned.
        return db->Executed().front();
    }
    // The stretches switched on in the last search.
    QStringList Ligados()
    {
        QStringList l;
        const QString sql = UltimaPesquisa().SQL;
        // The (I) right after the name keeps U from matching U2. The result follows the order of
        // this list, not that of the SQL, so an expected list is written in the same order.
        for (const QString& n : {"A", "B", "C", "D", "E", "F", "U", "U2", "R", "00", "01", "09", "11"})
            if (sql.contains(QStringLiteral("/*CRITERIO-") + n + QStringLiteral("(I)*/"))) l << n;
        return l;
    }
};
