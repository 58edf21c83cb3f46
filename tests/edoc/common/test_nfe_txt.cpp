// The NF-e TXT run over the scripted database: the records of a billed invoice field by
// field, the tax tables, homologation numbering, the file name and contents, the stored
// copy and the invoices left out.
#include "edoc/common/U_NFe.h"
#include "edoc/common/U_NFe_Msg.h"
#include "platform/core/Codec.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "support/ScriptedDatabase.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <map>

namespace {

using TLinhaTeste = std::map<QString, Variant>;

// A billed invoice as the header query gives it; the overrides change single aliases.
TLinhaTeste NotaFaturamentoTeste(int chave, int numero, TLinhaTeste mudancas = {})
{
    const QString acesso = QStringLiteral("35261212345678000199550010000") + QString::number(numero).rightJustified(5, QLatin1Char('0')) +
                           QStringLiteral("100000") + QString::number(chave).rightJustified(3, QLatin1Char('0')) + QStringLiteral("7");
    TLinhaTeste l{
        {"sequencial_nota", chave}, {"id_nota_fiscal", chave + 9000}, {"nNF", numero}, {"ROMANEIO", 77},
        {"CHAVE_ACESSO", acesso}, {"cUF", "35"}, {"cNF", chave}, {"natOp", "5101/5102"}, {"indPag", 1}, {"mod", "55"},
        {"serie", "1"}, {"dEmi", TDateTime::FromQDateTime(QDateTime(QDate(2026, 12, 17), QTime(0, 0)))},
        {"dSaiEnt", TDateTime::FromQDateTime(QDateTime(QDate(2026, 12, 18), QTime(0, 0)))}, {"cMunFG", "3550308"},
        {"xNome", " Frigorifico Exemplo Ltda "}, {"xFant", "Exemplo"}, {"IE", "123456789012"}, {"IM", Null}, {"CNAE", "1011201"},
        {"CNPJ", "12345678000199"}, {"xLgr", "Rua A"}, {"nro", Null}, {"xBairro", "Centro"}, {"cMun", "3550308"},
        {"xMun", "São Paulo"}, {"UF", "SP"}, {"CEP", "01001000"}, {"fone", "1133334444"},
        {"xNomedest", "Açougue \"Bom\" Ltda"}, {"TIPO_PESSOA_DEST", "J"}, {"IEdest", "987654321"}, {"ISUF", Null},
        {"TAG_E02_03", "02"}, {"CNPJdest", "98765432000110"}, {"xLgrdest", "Av B"}, {"nrodest", "10"}, {"xBairrodest", Null},
        {"cMundest", "3304557"}, {"xMundest", "Rio De Janeiro"}, {"UFdest", "RJ"}, {"CEPdest", "20000000"}, {"cPaisdest", 1058},
        {"xPaisdest", "Brasil"}, {"PAIS_DESTINO", "Brasil"}, {"fonedest", Null}, {"SEQUENCIAL_LOCAL_ENTREGA", Null},
        {"CNPJentr", Null}, {"xLgrentr", Null}, {"nroentr", Null}, {"xBairroentr", Null}, {"cMunentr", Null}, {"xMunentr", Null},
        {"UFentr", Null}, {"vBC_ICMS", 900.0}, {"vICMS", 108.0}, {"vBCST_ICMS", 0.0}, {"vST", 0.0}, {"vProd", 1234.5},
        {"vFrete", 50.0}, {"vDesc", 0.0}, {"vIPI", 12.0}, {"vPIS", 14.85}, {"vCOFINS", 68.4}, {"vOutro", 0.0}, {"vNF", 1296.5},
        {"TIPO_FRETE", "C"}, {"xNome_TRANS", "Transp X"}, {"IE_TRANS", "ISENTO"}, {"xEnder_TRANS", "Rua C 5"}, {"UF_TRANS", "SP"},
        {"xMun_TRANS", "Santos"}, {"CPF_CNPJ_TRANS", "X04|11222333000144"}, {"placa", "ABC-1 234"}, {"UF_placa", "SP"},
        {"qVol", 3.0}, {"esp", "CAIXA"}, {"marca", Null}, {"pesoL", 100.2346}, {"pesoB", 110.5}, {"nLacre", "L99"},
        {"LACRE", "L99"}, {"infAdFisco", "Obs\r\nfisco"}, {"PRODUTOR_NOME", Null}, {"SIF_EMPRESA", "123"}, {"NUMERO_PEDIDO", 555},
        {"ORDEM_CARREGAMENTO", Null}, {"MOTORISTA", "Jose"}, {"VALOR_FRETE", 1500.5}, {"ALIQUOTA_FRETE", 12.0},
        {"OBSERVACAO_CORPO", Null}, {"SUFRAMA_VALIDO", Null}, {"VALIDADE_SUFRAMA", Null}, {"SELO_FISCAL", Null},
        {"OBSERVACAO_ADICIONAL", Null}, {"infCpl", Null}};
    for (auto& [k, v] : mudancas) l[k] = v;
    return l;
}

// One item; the taxes of the table rows vary CST_ICMS, CST_PIS, CST_IPI...
TLinhaTeste ItemTeste(TLinhaTeste mudancas = {})
{
    TLinhaTeste l{
        {"cProd", " 1001 "}, {"xProd", "Picanha (10)"}, {"NCM", "0201.30.00"}, {"CFOP", "5101"}, {"uCom", "KG"}, {"qCom", 100.5},
        {"vUnCom", 12.3}, {"vProd", 1236.15}, {"uTrib", "KG"}, {"qTrib", 100.5}, {"vUnTrib", 12.3}, {"VALOR_PAUTA", Null},
        {"CST_ICMS", "041"}, {"modBC", Null}, {"vBC", 900.0}, {"pICMS", 12.0}, {"vICMS", 108.0}, {"pRedBC", 0.0}, {"modBCST", Null},
        {"pRedBCST", Null}, {"vBCST", Null}, {"pICMSST", Null}, {"vICMSST", Null}, {"CRIA_TAG_O", "NAO"}, {"CST_IPI", "50"},
        {"vIPI", 12.0}, {"vBCIPI", 100.0}, {"pIPI", 10.0}, {"CST_PIS", "07"}, {"vBC_PIS", 900.0}, {"pPIS", 1.65}, {"vPIS", 14.85},
        {"qBCProd", 100.5}, {"vAliqProd", 14.85}, {"CST_CONFINS", "07"}, {"vBC_COFINS", 900.0}, {"pCOFINS", 7.6}, {"vCOFINS", 68.4},
        {"qBCProd_COFINS", 100.5}, {"vAliqProd_COFINS", 68.4}};
    for (auto& [k, v] : mudancas) l[k] = v;
    return l;
}

ScriptAnswer LinhasTeste(const std::vector<TLinhaTeste>& linhas, const TLinhaTeste& modelo)
{
    std::vector<Col> colunas;
    for (const auto& [k, v] : modelo) {
        // The kind of each column is taken from its values.
        (void)v;
        colunas.emplace_back(k);
    }
    ScriptRows rows;
    for (const auto& l : linhas) {
        std::vector<Variant> r;
        for (const auto& [k, v] : modelo) r.push_back(l.at(k));
        rows.push_back(r);
    }
    return ScriptAnswer::MakeRows(colunas, rows);
}

class NFeTxtTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta_.isValid());
        db_->SetUser(QStringLiteral("OPERADOR"));
        db_->SetSysdate(TDateTime::FromQDateTime(QDateTime(QDate(2026, 12, 17), QTime(9, 8, 7))));
        db_->OnContaining("NORVA.PKG_NORVA.Get_Empresa").Returns({Col("EMPRESA", ftInteger)}, {{1}});
        db_->OnDataSet("Q_ParametrosNFe").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows(
                {Col("PASTA_DESTINO_NFE", ftString, 200), Col("IDENTIFICACAO_AMBIENTE_NFE", ftInteger), Col("IP_NFE", ftString, 30),
                 Col("PORTA_NFE", ftString, 10), Col("TIPO_EMISSOR", ftInteger), Col("IMPRIME_DANFE_CONFERENCIA", ftInteger),
                 Col("VERSAO_XML_NFE", ftString, 10), Col("FORMATO_IMPRESSAO_DANFE", ftInteger), Col("VERSAO_PROCESSO_EMISSAO_NFE", ftString, 20),
                 Col("CASA_DECIMAL_PESO_NFE", ftInteger), Col("EXIBE_VALOR_FRETE_NFE", ftInteger), Col("EXIBE_PESO_NFE_SAIDA", ftInteger),
                 Col("EXIBE_PESO_NFE_ENTRADA", ftInteger), Col("IMPRIME_ICMS_FRETE_NOTA", ftInteger), Col("UTILIZA_SELO_FISCAL", ftInteger)},
                {{pastaNFe_, ambiente_, "10.0.0.5", "8080", tipoEmissor_, 0, "2.00", Null, "NORVA 1.0", 2, 1, 1, 1, 0, 0}});
        });
        db_->OnDataSet("Q_LocalizaNota").Do([this](const ExecutedStatement& s) {
            ScriptRows rows;
            const int chave = static_cast<int>(s.Param(QStringLiteral("CHAVE")).ToDouble());
            for (const auto& n : todas_)
                if (n.at("sequencial_nota").ToInt() == chave) rows.push_back({n.at("nNF"), n.at("serie"), 42, "Açougue Bom Ltda"});
            return ScriptAnswer::MakeRows({Col("NUMERO", ftFloat), Col("SERIE", ftString, 3), Col("CODIGO_DESTINATARIO", ftFloat),
                                           Col("NOME_DESTINATARIO", ftString, 60)}, rows);
        });
        // The header query answers the invoices of key 1 that it "selects".
        db_->OnDataSet("Q_NF").Do([this](const ExecutedStatement&) {
            std::vector<TLinhaTeste> linhas;
            const auto chaves = db_->ClausulaIn(1);
            for (const auto& n : selecionadas_)
                for (const auto& c : chaves)
                    if (c.ToInt() == n.at("sequencial_nota").ToInt()) linhas.push_back(n);
            return LinhasTeste(linhas, NotaFaturamentoTeste(0, 0));
        });
        db_->OnDataSet("Q_NFItem").Do([this](const ExecutedStatement& s) {
            const int chave = static_cast<int>(s.Param(QStringLiteral("SEQUENCIAL_NOTA")).ToDouble());
            return LinhasTeste(itens_.count(chave) ? itens_[chave] : std::vector<TLinhaTeste>{ItemTeste()}, ItemTeste());
        });
        db_->OnDataSet("Q_infCpl").Do([this](const ExecutedStatement&) {
            ScriptRows rows;
            for (const auto& t : infCpl_) rows.push_back({t});
            return ScriptAnswer::MakeRows({Col("TEXTO", ftString, 8000)}, rows);
        });
        db_->OnDataSet("Q_Titulo").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("NDup", ftString, 20), Col("DVenc", ftDateTime), Col("VDup", ftFloat),
                                           Col("PERCENTUAL_DESCONTO", ftFloat)}, titulos_);
        });
        db_->OnDataSet("Q_NF_Referenciadas").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("TIPO", ftString, 1), Col("refNFe", ftString, 44), Col("cUF", ftString, 2),
                                           Col("dEmi", ftDateTime), Col("CNPJ", ftString, 18), Col("serie", ftString, 3),
                                           Col("nNF", ftFloat), Col("observacao", ftString, 200)},
                                          referenciadas_);
        });
        db_->OnDataSet("Q_TotalNFP").Do([this](const ExecutedStatement&) {
            ScriptRows rows;
            if (!totalNFP_.isEmpty()) rows.push_back({totalNFP_});
            return ScriptAnswer::MakeRows({Col("TEXTO", ftString, 200)}, rows);
        });
        db_->OnDataSet("Q_NPR").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("VALOR", ftFloat), Col("DATA_VENCIMENTO", ftDateTime)}, npr_);
        });
        db_->OnDataSet("Q_ArquivoTextoNFe").Affects(1);
    }

    // Runs origin F over the keys; the file's text comes back ("" when none was written).
    QString Gera(const std::vector<int>& chaves, double nfini = -1, const QString& foto = QString(), const QString& tpnf = QStringLiteral("F"))
    {
        TNronf nronf{};
        for (size_t i = 0; i < chaves.size(); ++i) nronf[i] = chaves[i];
        auto f = std::make_unique<TF_NFe>(nullptr);
        f->Show();
        f->gerarNFe(nronf, static_cast<int>(chaves.size()), tpnf, nfini, 1);
        if (!foto.isEmpty()) EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), foto));
        arquivo_ = f->ArquivoGerado();
        if (arquivo_.isEmpty()) return QString();
        QFile a(QString(arquivo_).replace(QLatin1Char('\\'), QLatin1Char('/')));
        EXPECT_TRUE(a.open(QIODevice::ReadOnly));
        return Cp1252::Decode(a.readAll());
    }

    static QStringList Linhas(const QString& texto) { return texto.split(QLatin1Char('\r'), Qt::SkipEmptyParts); }
    static QStringList ComTag(const QString& texto, const QString& tag)
    {
        QStringList r;
        for (const QString& l : Linhas(texto))
            if (l.startsWith(tag + QLatin1Char('|'))) r << l;
        return r;
    }

    ScopedScriptedDatabase db_;
    DialogScript dialogs_;
    ModalScript modais_;
    QTemporaryDir pasta_;
    QString pastaNFe_ = pasta_.path();
    int ambiente_ = 1;
    int tipoEmissor_ = 2;
    std::vector<TLinhaTeste> todas_;
    std::vector<TLinhaTeste> selecionadas_;
    std::map<int, std::vector<TLinhaTeste>> itens_;
    QStringList infCpl_;
    ScriptRows titulos_;
    ScriptRows referenciadas_;
    QString totalNFP_;
    ScriptRows npr_;
    QString arquivo_;
};

TEST_F(NFeTxtTeste, BilledInvoiceRecordsInFileOrderWithTheirFormats)
{
    todas_ = selecionadas_ = {NotaFaturamentoTeste(501, 1234)};
    titulos_ = {{"1234/1", TDateTime::FromQDateTime(QDateTime(QDate(2027, 1, 16), QTime(0, 0))), 648.25, 0.0},
                {"1234/2", TDateTime::FromQDateTime(QDateTime(QDate(2027, 2, 15), QTime(0, 0))), 648.25, 0.0}};
    dialogs_.ExpectContaining(QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pastaNFe_);
    const QString texto = Gera({501}, -1, QStringLiteral("edoc_nfe_txt_geracao.png"));
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_FALSE(texto.contains(QLatin1Char('\n')));
    const QStringList l = Linhas(texto);
    QStringList tags;
    for (const QString& x : l) tags << x.section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(tags.join(QLatin1Char(',')), QStringLiteral("NOTA FISCAL,A,B,C,C02,C05,E,E02,E05,H,I,M,N,N06,Q,Q04,S,S04,"
                                                          "W,W02,X,X03,X04,X18,X26,X33,Y,Y02,Y07,Y07,Z"));
    EXPECT_EQ(l[0], QStringLiteral("NOTA FISCAL|1|"));
    EXPECT_EQ(l[1], QStringLiteral("A|2.00|NFe35261212345678000199550010000012341000005017|"));
    EXPECT_EQ(l[2], QStringLiteral("B|35|000000501|5101/5102|1|55|1|1234|2026-12-17|2026-12-18|1|3550308|1|1|7|1|1|3|NORVA 1.0|"));
    // Blank for what the database lacks, "SN" for a missing street number, no municipal
    // registration so no CNAE; accents and double quotes lose their marks.
    EXPECT_EQ(l[3], QStringLiteral("C|Frigorifico Exemplo Ltda|Exemplo|123456789012| | | |"));
    EXPECT_EQ(l[5], QStringLiteral("C05|Rua A|SN| |Centro|3550308|Sao Paulo|SP|01001000|1058|BRASIL|1133334444|"));
    EXPECT_EQ(l[6], QStringLiteral("E|Acougue  Bom  Ltda|987654321| |"));
    EXPECT_EQ(l[7], QStringLiteral("E02|98765432000110|"));
    EXPECT_EQ(l[8], QStringLiteral("E05|Av B|10| | |3304557|Rio De Janeiro|RJ|20000000|1058|BRASIL| |"));
    EXPECT_EQ(l[9], QStringLiteral("H|1| |"));
    EXPECT_EQ(l[10], QStringLiteral("I|1001| |Picanha (10)|02013000| | |5101|KG|100.5000|12.3000|1236.15| |KG|100.5000|12.3000| | | |"));
    EXPECT_EQ(ComTag(texto, QStringLiteral("W02")).value(0),
              QStringLiteral("W02|900.00|108.00|0.00|0.00|1234.50|50.00| |0.00| |12.00|14.85|68.40|0.00|1296.50|"));
    EXPECT_EQ(ComTag(texto, QStringLiteral("X")).value(0), QStringLiteral("X|0|"));
    // "ISENTO" is written as a blank; the plate loses hyphen and blank.
    EXPECT_EQ(ComTag(texto, QStringLiteral("X03")).value(0), QStringLiteral("X03|Transp X| |Rua C 5|SP|Santos|"));
    EXPECT_EQ(ComTag(texto, QStringLiteral("X04")).value(0), QStringLiteral("X04|11222333000144|"));
    EXPECT_EQ(ComTag(texto, QStringLiteral("X18")).value(0), QStringLiteral("X18|ABC1234|SP| |"));
    // Weights rounded to the company's two places, then written with three.
    EXPECT_EQ(ComTag(texto, QStringLiteral("X26")).value(0), QStringLiteral("X26|3|CAIXA| | |100.230|110.500|"));
    EXPECT_EQ(ComTag(texto, QStringLiteral("X33")).value(0), QStringLiteral("X33|L99|"));
    EXPECT_EQ(ComTag(texto, QStringLiteral("Y02")).value(0), QStringLiteral("Y02|1234|1296.50| |1296.50|"));
    EXPECT_EQ(ComTag(texto, QStringLiteral("Y07")), QStringList({QStringLiteral("Y07|1234/1|2027-01-16|648.25|"),
                                                                QStringLiteral("Y07|1234/2|2027-02-15|648.25|")}));
    EXPECT_EQ(l.last(), QStringLiteral("Z|Obsfisco|SIF 123. Romaneio: 77. Nro pedido: 555. Motorista: Jose. Valor frete: 1.500,50. Nro lacre: L99. |")
                            .replace(QStringLiteral("SIF 123. "), QString()));
    // The stored copy: the header of one invoice and the invoice's own records.
    const ExecutedStatement* gravado = db_->Find("NORVA_MAT.ARQUIVO_TEXTO_NFE SET NFE");
    ASSERT_NE(gravado, nullptr);
    EXPECT_EQ(gravado->Param(QStringLiteral("NFE")).ToString(), QStringLiteral("NOTA FISCAL|1|\r") + texto.mid(QStringLiteral("NOTA FISCAL|1|\r").size()));
    EXPECT_EQ(gravado->Param(QStringLiteral("SEQUENCIAL_NOTA")).ToInt(), 501);
    // The file name: lowest and highest number, user, server time and the load list.
    EXPECT_TRUE(arquivo_.endsWith(QStringLiteral("\\NFe_1234-1234_OPERADOR_17122026090807(Romaneio_77).txt"))) << arquivo_.toStdString();
    EXPECT_TRUE(db_->ClausulaIn(2).empty());
}

TEST_F(NFeTxtTeste, TaxRecordsFollowTheSituationTables)
{
    todas_ = selecionadas_ = {NotaFaturamentoTeste(501, 1234)};
    ambiente_ = 1;
    itens_[501] = {
        ItemTeste({{"CST_ICMS", "041"}, {"CRIA_TAG_O", "SIM"}, {"CST_IPI", "50"}, {"CST_PIS", "07"}, {"CST_CONFINS", "07"}}),
        ItemTeste({{"CST_ICMS", "020"}, {"modBC", "3"}, {"pRedBC", 10.0}, {"CRIA_TAG_O", "SIM"}, {"CST_IPI", "53"},
                   {"CST_PIS", "01"}, {"CST_CONFINS", "01"}}),
        ItemTeste({{"CST_ICMS", "000"}, {"modBC", Null}, {"CST_PIS", "99"}, {"CST_CONFINS", "03"}}),
        ItemTeste({{"CST_ICMS", "010"}, {"modBC", "0"}, {"modBCST", "4"}, {"pRedBCST", 0.0}, {"vBCST", 200.0}, {"pICMSST", 18.0},
                   {"vICMSST", Null}}),
    };
    dialogs_.ExpectContaining(QStringLiteral("gerado com sucesso!"));
    const QString texto = Gera({501});
    const QStringList l = Linhas(texto);
    auto bloco = [&](int item) {
        QStringList r;
        bool dentro = false;
        for (const QString& x : l) {
            if (x.startsWith(QLatin1String("H|"))) dentro = x.startsWith(QStringLiteral("H|%1|").arg(item));
            else if (x.startsWith(QLatin1String("W|"))) dentro = false;
            if (dentro && !x.startsWith(QLatin1String("H|")) && !x.startsWith(QLatin1String("I|"))) r << x;
        }
        return r.join(QLatin1Char(','));
    };
    EXPECT_EQ(bloco(1), QStringLiteral("M|,N|,N06|0|41|,O| | | | |999|,O07|50|12.00|,O10|100.00|10.00|,Q|,Q04|07|,S|,S04|07|"));
    EXPECT_EQ(bloco(2), QStringLiteral("M|,N|,N04|0|20|3|10.00|900.00|12.00|108.00|,O| | | | |999|,O08|53|,"
                                       "Q|,Q02|01|900.00|1.65|14.85|,R|14.85|,R02|900.00|1.65|,S|,S02|01|900.00|7.60|68.40|"));
    EXPECT_EQ(bloco(3), QStringLiteral("M|,N|,N02|0|00|3|900.00|12.00|108.00|,Q|,Q05|99|14.85|,Q07|900.00|1.65|,R|14.85|,R02|900.00|1.65|,"
                                       "S|,S03|03|100.5000|68.4000|68.40|"));
    EXPECT_EQ(bloco(4), QStringLiteral("M|,N|,N03|0|10|0|900.00|12.00|108.00|4| | |200.00|18.00|0.00|,Q|,Q04|07|,S|,S04|07|"));
}

TEST_F(NFeTxtTeste, BaseReductionIsBlankOnlyWhenZeroInHomologationOrForNinety)
{
    struct {
        int ambiente;
        const char* cst;
        double reducao;
        const char* esperado;
    } casos[] = {{2, "020", 0.0, "N04|0|20|3| |900.00|12.00|108.00|"},
                 {1, "020", 0.0, "N04|0|20|3|0.00|900.00|12.00|108.00|"},
                 {1, "090", 0.0, "N10|0|90|3| |900.00|12.00|108.00| | | | | | |"},
                 {2, "051", 5.0, "N07|0|51|3|5.00|900.00|12.00|108.00|"}};
    for (const auto& c : casos) {
        ambiente_ = c.ambiente;
        todas_ = selecionadas_ = {NotaFaturamentoTeste(501, 1234)};
        itens_[501] = {ItemTeste({{"CST_ICMS", c.cst}, {"modBC", "3"}, {"pRedBC", c.reducao}})};
        dialogs_.ExpectContaining(QStringLiteral("gerado com sucesso!"));
        const QString texto = Gera({501});
        EXPECT_EQ(ComTag(texto, QStringLiteral("N") + QString::fromLatin1(c.esperado).mid(1, 2)).value(0), QString::fromLatin1(c.esperado))
            << c.cst << " " << c.ambiente;
    }
}

TEST_F(NFeTxtTeste, HomologationNumbersTheInvoicesFromTheFirstNumber)
{
    ambiente_ = 2;
    todas_ = selecionadas_ = {NotaFaturamentoTeste(501, 7001), NotaFaturamentoTeste(502, 7002), NotaFaturamentoTeste(503, 7003)};
    dialogs_.ExpectContaining(QStringLiteral("NFe_100-102_OPERADOR_"));
    const QString texto = Gera({501, 502, 503}, 100);
    QStringList numeros, faturas;
    for (const QString& b : ComTag(texto, QStringLiteral("B"))) numeros << b.section(QLatin1Char('|'), 7, 7);
    for (const QString& y : ComTag(texto, QStringLiteral("Y02"))) faturas << y.section(QLatin1Char('|'), 1, 1);
    EXPECT_EQ(numeros, QStringList({"100", "101", "102"}));
    // Without instalments Y02 has four empty fields and no Y07 follows.
    EXPECT_EQ(ComTag(texto, QStringLiteral("Y02")).value(0), QStringLiteral("Y02|||||"));
    EXPECT_TRUE(ComTag(texto, QStringLiteral("Y07")).isEmpty());
    EXPECT_TRUE(Linhas(texto).value(0) == QStringLiteral("NOTA FISCAL|3|"));
    EXPECT_TRUE(arquivo_.contains(QStringLiteral("NFe_100-102_")));
}

TEST_F(NFeTxtTeste, ProductionKeepsTheInvoicesOwnNumbers)
{
    ambiente_ = 1;
    todas_ = selecionadas_ = {NotaFaturamentoTeste(501, 7001), NotaFaturamentoTeste(502, 7002)};
    dialogs_.ExpectContaining(QStringLiteral("NFe_7001-7002_"));
    const QString texto = Gera({501, 502}, 100);
    QStringList numeros;
    for (const QString& b : ComTag(texto, QStringLiteral("B"))) numeros << b.section(QLatin1Char('|'), 7, 7);
    EXPECT_EQ(numeros, QStringList({"7001", "7002"}));
}

TEST_F(NFeTxtTeste, InvoicesTheHeaderQueryLeavesOutAreListed)
{
    todas_ = {NotaFaturamentoTeste(501, 7001), NotaFaturamentoTeste(502, 7002), NotaFaturamentoTeste(503, 7003)};
    selecionadas_ = {todas_[0], todas_[2]};
    dialogs_.ExpectContaining(QStringLiteral("gerado com sucesso!"));
    QStringList linhasGrade;
    modais_.On(QStringLiteral("TF_NFe_Msg"), [&](TForm& f) {
        auto& m = static_cast<TF_NFe_Msg&>(f);
        EXPECT_EQ(m.StringGrid1->RowCount(), 1);
        for (int c = 0; c < 3; ++c) linhasGrade << m.StringGrid1->Cells(c, 0);
        EXPECT_EQ(m.StringGrid1->ColWidths(2), 326);
        EXPECT_EQ(m.Height(), 233);
        m.BitBtn_DicaClick(&m);
        EXPECT_EQ(m.BitBtn_Dica->Caption(), QStringLiteral("Dica <<"));
        EXPECT_EQ(m.Height(), 370);
        EXPECT_TRUE(SalvaTela(m.Widget()->grab().toImage(), QStringLiteral("edoc_nfe_txt_nao_geradas.png")));
        return mrOk;
    });
    const QString texto = Gera({501, 502, 503});
    EXPECT_EQ(linhasGrade, QStringList({"Nota: 000007002", "Série: 001", "Destinatário: 42 - Açougue Bom Ltda"}));
    EXPECT_EQ(Linhas(texto).value(0), QStringLiteral("NOTA FISCAL|2|"));
    EXPECT_EQ(ComTag(texto, QStringLiteral("A")).size(), 2);
}

TEST_F(NFeTxtTeste, NoInvoiceSelectedWritesNoFileAndListsAll)
{
    todas_ = {NotaFaturamentoTeste(501, 7001), NotaFaturamentoTeste(502, 7002)};
    selecionadas_ = {};
    int linhas = 0;
    modais_.On(QStringLiteral("TF_NFe_Msg"), [&](TForm& f) {
        linhas = static_cast<TF_NFe_Msg&>(f).StringGrid1->RowCount();
        return mrOk;
    });
    EXPECT_TRUE(Gera({501, 502}).isEmpty());
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(QDir(pastaNFe_).entryList(QDir::Files).size(), 0);
}

TEST_F(NFeTxtTeste, WebEmitterWritesNothing)
{
    tipoEmissor_ = 1;
    todas_ = selecionadas_ = {NotaFaturamentoTeste(501, 7001)};
    EXPECT_TRUE(Gera({501}).isEmpty());
    EXPECT_EQ(db_->Find("ARQUIVO_TEXTO_NFE"), nullptr);
    EXPECT_EQ(QDir(pastaNFe_).entryList(QDir::Files).size(), 0);
}

TEST_F(NFeTxtTeste, MissingFolderNamesItAndKeepsTheStoredTexts)
{
    pastaNFe_ = pasta_.path() + QStringLiteral("/nao_existe");
    todas_ = selecionadas_ = {NotaFaturamentoTeste(501, 7001)};
    try {
        Gera({501});
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral(" - Erro ao salvar o arquivo: NFe_7001-7001_"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\rVerifique se o caminho ") + pastaNFe_ + QStringLiteral(" está acessível.\r")));
    }
    EXPECT_NE(db_->Find("ARQUIVO_TEXTO_NFE"), nullptr);
}

TEST_F(NFeTxtTeste, DatabaseFailuresCarryTheStepsText)
{
    todas_ = selecionadas_ = {NotaFaturamentoTeste(501, 7001)};
    db_->OnDataSet("Q_NFItem").Fails(QStringLiteral("ORA-00942: table or view does not exist"));
    try {
        Gera({501});
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral(" - Erro ao selecionar os dados do(s) item(ns) da nota: \r"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ORA-00942")));
    }
    EXPECT_EQ(QDir(pastaNFe_).entryList(QDir::Files).size(), 0);
}

TEST_F(NFeTxtTeste, ReservedCharactersLeaveTheFileNameAndPipesLeaveTheValues)
{
    db_->SetUser(QStringLiteral("OP/ER:A*DOR"));
    todas_ = selecionadas_ = {NotaFaturamentoTeste(501, 7001, {{"ROMANEIO", "7|7"}, {"xNomedest", "A|B"}})};
    dialogs_.ExpectContaining(QStringLiteral("gerado com sucesso!"));
    const QString texto = Gera({501});
    EXPECT_TRUE(arquivo_.endsWith(QStringLiteral("_OPERADOR_17122026090807(Romaneio_77).txt"))) << arquivo_.toStdString();
    EXPECT_EQ(ComTag(texto, QStringLiteral("E")).value(0), QStringLiteral("E|A B|987654321| |"));
}

TEST_F(NFeTxtTeste, AdditionalTextIsCutBeforeItJoinsInfCpl)
{
    todas_ = selecionadas_ = {NotaFaturamentoTeste(501, 7001, {{"MOTORISTA", Null}, {"LACRE", Null}, {"VALOR_FRETE", 0.0}})};
    infCpl_ = {QString(3000, QLatin1Char('a')), QString(3000, QLatin1Char('b'))};
    dialogs_.ExpectContaining(QStringLiteral("gerado com sucesso!"));
    const QString z = ComTag(Gera({501}), QStringLiteral("Z")).value(0);
    const QString infCpl = z.section(QLatin1Char('|'), 2, 2);
    const QString proprio = QStringLiteral("Romaneio: 77. Nro pedido: 555. ");
    EXPECT_TRUE(infCpl.startsWith(proprio + QLatin1Char('a')));
    EXPECT_EQ(infCpl.size(), proprio.size() + 4344);
    EXPECT_TRUE(infCpl.endsWith(QLatin1Char('b')));
}

TDateTime DataNFeTxt(int a, int m, int d) { return TDateTime::FromQDateTime(QDateTime(QDate(a, m, d), QTime(0, 0))); }

// A customer return (DS) is an incoming invoice: tpNF and indPag 0, the returned invoices
// as B13 (with their key) or B14 (state, YYMM, the CNPJ's digits, "01", series, number),
// no instalments, and every referenced remark after the prefix.
TEST_F(NFeTxtTeste, CustomerReturnRefersToTheReturnedInvoices)
{
    todas_ = selecionadas_ = {NotaFaturamentoTeste(601, 77, {{"infCpl", "Devolucao parcial. "}})};
    const QString chave = QStringLiteral("35261111444777000161550010000000101000000109");
    referenciadas_ = {{"D", chave, "35", DataNFeTxt(2026, 11, 5), "33666999000127", "1", 10.0,
                       " Nota fiscal Nro. 10 emitida em: 05/11/2026"},
                      {"D", "  ", "35", DataNFeTxt(2026, 11, 6), "33.666.999/0001-27", "A2", 11.0,
                       " Nota fiscal Nro. 11 emitida em: 06/11/2026"}};
    titulos_ = {{"77/1", DataNFeTxt(2027, 1, 16), 10.0, 0.0}};
    dialogs_.ExpectContaining(QStringLiteral(" gerado com sucesso!"));
    const QString texto = Gera({601}, -1, QString(), QStringLiteral("DS"));
    const QStringList l = Linhas(texto);
    QStringList tags;
    for (const QString& x : l) tags << x.section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(tags.mid(0, 5).join(QLatin1Char(',')), QStringLiteral("NOTA FISCAL,A,B,B13,B14"));
    EXPECT_FALSE(tags.contains(QStringLiteral("Y"))) << "incoming invoices carry no instalments";
    EXPECT_FALSE(tags.contains(QStringLiteral("X33")));
    EXPECT_EQ(l[2].section(QLatin1Char('|'), 4, 4), QStringLiteral("0")) << "indPag";
    EXPECT_EQ(l[2].section(QLatin1Char('|'), 10, 10), QStringLiteral("0")) << "tpNF";
    EXPECT_EQ(l[3], QStringLiteral("B13|") + chave + QLatin1Char('|'));
    EXPECT_EQ(l[4], QStringLiteral("B14|35|2611|33666999000127|01|2|11|"));
    EXPECT_EQ(ComTag(texto, QStringLiteral("Z")).value(0),
              QStringLiteral("Z|Obsfisco|Devolucao parcial. Entrada devolucao referente a: Nota fiscal Nro. 10 emitida em: 05/11/2026"
                             " Nota fiscal Nro. 11 emitida em: 06/11/2026|"));
}

// The prefix comes from the first referenced row: for a loose invoice (A) a return (D) or a
// complement (C), for a purchase return (DE) only a complement; only A and DS append the
// rows' remarks. An invoice with referenced documents has its gathered text trimmed, with
// or without a prefix.
TEST_F(NFeTxtTeste, ReferencedDocumentsPrefixByOriginAndKind)
{
    const struct {
        const char* tpnf;
        const char* tipo;
        const char* adicional;  // a row of Q_infCpl, or nullptr
        const char* fim;
    } casos[] = {
        {"A", "D", nullptr, "|Outros textosSaida devolucao referente a: Nota fiscal Nro. 10|"},
        {"A", "C", nullptr, "|Outros textosNota Complementar referente a: Nota fiscal Nro. 10|"},
        {"DE", "C", nullptr, "|Outros textosNota Complementar referente a:|"},
        {"DE", "D", nullptr, "|Outros textos|"},
        {"DE", "D", "Grupo ICMS", "|Outros textosGrupo ICMS|"},
        {"A", "C", "Grupo ICMS", "|Outros textosGrupo ICMS Nota Complementar referente a: Nota fiscal Nro. 10|"},
    };
    for (const auto& c : casos) {
        infCpl_ = c.adicional ? QStringList{QString::fromLatin1(c.adicional)} : QStringList{};
        todas_ = selecionadas_ = {NotaFaturamentoTeste(701, 88, {{"infCpl", "Outros textos"}})};
        referenciadas_ = {{c.tipo, Null, "35", DataNFeTxt(2026, 11, 5), "11444777000161", Null, 10.0, " Nota fiscal Nro. 10"}};
        dialogs_.ExpectContaining(QStringLiteral(" gerado com sucesso!"));
        const QString texto = Gera({701}, -1, QString(), QString::fromLatin1(c.tpnf));
        const QString z = ComTag(texto, QStringLiteral("Z")).value(0);
        EXPECT_TRUE(z.endsWith(QString::fromLatin1(c.fim))) << c.tpnf << c.tipo << " " << z.toStdString();
        // A referenced invoice without key or series: B14 with series 1.
        EXPECT_EQ(ComTag(texto, QStringLiteral("B14")).value(0), QStringLiteral("B14|35|2611|11444777000161|01|1|10|"));
        EXPECT_EQ(ComTag(texto, QStringLiteral("Y")).size(), QString::fromLatin1(c.tpnf) == QLatin1String("A") ? 1 : 0) << c.tpnf;
    }
}

// A livestock entry (FE) adds the producer invoices' total and the settlement's payments
// after the rows of Q_infCpl, and refers to no document.
TEST_F(NFeTxtTeste, LivestockEntryAddsProducerInvoicesAndPayments)
{
    todas_ = selecionadas_ = {NotaFaturamentoTeste(801, 99)};
    infCpl_ = {QStringLiteral("Grupo ICMS gado; ")};
    totalNFP_ = QStringLiteral("Total NFP.: 1.234,00;");
    npr_ = {{1500.5, DataNFeTxt(2027, 1, 10)}, {200.0, DataNFeTxt(2027, 2, 10)}};
    dialogs_.ExpectContaining(QStringLiteral(" gerado com sucesso!"));
    const QString texto = Gera({801}, -1, QString(), QStringLiteral("FE"));
    EXPECT_TRUE(ComTag(texto, QStringLiteral("B14")).isEmpty());
    EXPECT_TRUE(ComTag(texto, QStringLiteral("B13")).isEmpty());
    EXPECT_EQ(ComTag(texto, QStringLiteral("Z")).value(0),
              QStringLiteral("Z|Obsfisco|Grupo ICMS gado;  Total NFP.: 1.234,00; Desdobramento da(s) NPR(s).: Vlr.: 1.500,50 Venc.: 10/01/2027;"
                             " Vlr.: 200,00 Venc.: 10/02/2027;|"));
    // Without payments only the total follows.
    npr_.clear();
    dialogs_.ExpectContaining(QStringLiteral(" gerado com sucesso!"));
    EXPECT_TRUE(ComTag(Gera({801}, -1, QString(), QStringLiteral("FE")), QStringLiteral("Z")).value(0).endsWith(QStringLiteral("1.234,00;|")));
}

} // namespace
