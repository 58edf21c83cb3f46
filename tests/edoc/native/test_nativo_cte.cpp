// CT-e on the native screen with the scripted database and a scripted CT-e component:
// the TX2 walk over the tag queries, the tag check, the state codes, the send one CT-e at
// a time (a failing check skips its row), the selection rules, the writers of each SEFAZ
// answer and the cancellation by event.
#include "EnvioNativoTeste.h"
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2CTe.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"

namespace {

// 35 state, 2612 date, CNPJ, 57 model, 001 series, the number (26-34), 1 normal
// emission, the code and the check digit.
QString ChaveCTeNativo(int i)
{
    // The number is padded to nine digits, so the pieces add up to 25 + 9 + 9 + 1 = 44 characters.
    // The last digit is simply i % 10 and is not calculated from the rest: i = 7 gives number
    // 000000007 and a key ending in 7.
    return QStringLiteral("3526121144477700016157001") + QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0')) + QStringLiteral("100000001")
           + QString::number(i % 10);
}

// One CT-e of the scripted selection. Its place in the list, and not its id, gives it a number and
// an access key.
struct TCTeTeste {
    double id;
    QString situacao = QStringLiteral("D");
    bool veiculoErrado = false;  // a plate state the check refuses
};

// Feeds the selection, the grid and the tag queries from one list, ctes_, so they describe the
// same documents. The switches below shape the tag rows. The lambdas read them when a query runs,
// so a test changes them before the call that opens the query.
class CTeNativo : public NativoTeste {
protected:
    void SetUp() override
    {
        NativoTeste::SetUp();
        if (HasFatalFailure()) return;
        db_->AllowUnmatched(true);
        db_->OnDataSet(QStringLiteral("Q_CTeSelecionado")).Do([this](const ExecutedStatement&) {
            ScriptRows linhas;
            // Number and key come from the same counter: the second CT-e has number 2 and the key
            // built from 2. The logs name the number and the replies name the key, so both must
            // point to the same row.
            int i = 0;
            for (const TCTeTeste& c : ctes_) {
                ++i;
                // The sender is entity 501 and the recipient 503. With taker role 3 the e-mail
                // test expects the messages to go to 503.
                linhas.push_back({c.id, double(i), c.situacao, ChaveCTeNativo(i), 1, 3, 501.0, "REMETENTE UM", 503.0, "CONSIGNATARIO TRES",
                                  0, 0, "<cteProc/>", 1.0});
            }
            return ScriptAnswer::MakeRows({Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat), Col("SITUACAO", ftString, 1),
                                           Col("CHAVE_ACESSO", ftString, 44), Col("FORMA_EMISSAO", ftInteger), Col("TOMADOR_PAPEL", ftInteger),
                                           Col("REMETENTE_ID_ENTIDADE", ftFloat), Col("REMETENTE_RAZAO_SOCIAL", ftString, 60),
                                           Col("DESTINATARIO_ID_ENTIDADE", ftFloat), Col("DESTINATARIO_RAZAO_SOCIAL", ftString, 60),
                                           Col("DOCUMENTO_MANUAL", ftInteger), Col("DOCUMENTO_EMITIDO_FORA_SISTEMA", ftInteger),
                                           Col("ARQUIVO_CTE", ftMemo), Col("CODIGO_EMPRESA", ftFloat)},
                                          linhas);
        });
        // The grid's rows, each marked as selected, numbered by position just as in the selection
        // query.
        db_->OnDataSet(QStringLiteral("Q_Cte")).Do([this](const ExecutedStatement&) {
            ScriptRows linhas;
            int i = 0;
            for (const TCTeTeste& c : ctes_) linhas.push_back({1, c.id, double(++i), 1.0});
            return ScriptAnswer::MakeRows({Col("SEL", ftInteger), Col("ID_CTE", ftFloat), Col("NUMERO_DOCUMENTO", ftFloat), Col("CODIGO_EMPRESA", ftFloat)},
                                          linhas);
        });
        // The head's tag row. With the default switches the version and the id are the only tag
        // columns that are not null, which is why the expected text has just two lines in its head
        // group.
        db_->OnDataSet(QStringLiteral("Q_TagsCTe")).Do([this](const ExecutedStatement& st) {
            const double id = st.Param(QStringLiteral("id_cte")).ToDouble();
            const int i = IndiceCTe(id);
            // The columns named after a tag number are the ones that can become TX2 lines; ID_CTE
            // is a link to the other queries and does not appear in the text.
            return ScriptAnswer::MakeRows({Col("versao_2", ftString, 5), Col("id_3", ftString, 47), Col("cst_613", ftString, 2),
                                           Col("pRedBC_614", ftString, 10), Col("vBC_615", ftString, 15), Col("pICMS_616", ftString, 10),
                                           Col("vICMS_617", ftString, 15), Col("cst_619", ftString, 2), Col("vBCSTRet_620", ftString, 15),
                                           Col("vICMSSTRet_621", ftString, 15), Col("pICMSSTRet_622", ftString, 10), Col("ID_CTE", ftFloat)},
                                          {{versao_, chaveVazia_ ? Variant(QStringLiteral("CTe")) : Variant(QStringLiteral("CTe") + ChaveCTeNativo(i)),
                                            cst20_ ? Variant(QStringLiteral("20")) : Variant(Null), cst20_ ? Variant(reducao_) : Variant(Null),
                                            cst20_ ? Variant(QStringLiteral("100.00")) : Variant(Null),
                                            cst20_ ? Variant(QStringLiteral("12.00")) : Variant(Null),
                                            cst20_ ? Variant(QStringLiteral("12.00")) : Variant(Null),
                                            cst60_ ? Variant(QStringLiteral("60")) : Variant(Null), Variant(Null), Variant(Null), Variant(Null), id}});
        });
        // Returns veiculos_ rows for the CT-e asked for, with plates ABC1D20, ABC1D21 and so on.
        // The plate is repeated as remark text, so the same row can serve as a remark or as a
        // vehicle group.
        db_->OnDataSet(QStringLiteral("Q_TagsCTeVeiculos")).Do([this](const ExecutedStatement& st) {
            const double id = st.Param(QStringLiteral("id_cte")).ToDouble();
            ScriptRows linhas;
            for (const TCTeTeste& c : ctes_)
                if (c.id == id)
                    for (int v = 0; v < veiculos_; ++v)
                        linhas.push_back({obsCont_ ? Variant(QStringLiteral("PLACA")) : Variant(Null),
                                          QStringLiteral("ABC1D2%1").arg(v), QStringLiteral("ABC1D2%1").arg(v), "28000",
                                          c.veiculoErrado ? QStringLiteral("PM") : QStringLiteral("sp"), QStringLiteral("FN"), 900.0 + v});
            return ScriptAnswer::MakeRows({Col("xCampo_89", ftString, 10), Col("xTexto_90", ftString, 60), Col("placa_334", ftString, 8),
                                           Col("capKG_336", ftString, 10), Col("uf_342", ftString, 2), Col("UF_349", ftString, 2),
                                           Col("ID_CTE_VEICULO", ftFloat)},
                                          linhas);
        });
        // One driver, written as a remark. The older layout test replaces this answer with name
        // and CPF columns.
        db_->OnDataSet(QStringLiteral("Q_TagsCTeMotoristas"))
            .Returns({Col("xCampo_89", ftString, 10), Col("xTexto_90", ftString, 60), Col("ID_CTE_MOTORISTA", ftFloat)}, {{"MOTORISTA", "JOAO DA SILVA", 1.0}});
    }
    // Position of the id counted from 1, the number used to build its key. An id outside the list
    // gets 1, the first CT-e's key, instead of an error.
    int IndiceCTe(double id) const
    {
        for (size_t i = 0; i < ctes_.size(); ++i)
            if (ctes_[i].id == id) return int(i) + 1;
        return 1;
    }
    // The tab is made visible before it becomes the active page, and the grid query is reopened so
    // that its rows are those of ctes_ at this moment.
    std::unique_ptr<TF_eDoc_Nativo> TelaCTe()
    {
        auto f = Tela();
        f->TabSheetCTe->TabVisible(true);
        f->PageControl1->ActivePage(f->TabSheetCTe);
        f->Q_Cte->Close();
        f->Q_Cte->Open();
        return f;
    }
    QString Log(TF_eDoc_Nativo& f) const { return f.RichProgresso->Lines().Text(); }
    // The situation letters written to the CT-e rows, in order, with the id written.
    std::vector<std::pair<QString, double>> Situacoes()
    {
        std::vector<std::pair<QString, double>> s;
        // The search text ends with the opening quote, so writes with a literal letter are the
        // ones found. That marker is 12 characters long, so adding 12 to its position lands on the
        // letter itself.
        for (const ExecutedStatement* e : db_->FindAll(QStringLiteral("UPDATE NORVA_FIS.CTE SET SITUACAO = '")))
            s.emplace_back(e->SQL.mid(e->SQL.indexOf(QStringLiteral("SITUACAO = '")) + 12, 1), e->Param(QStringLiteral("id_cte")).ToDouble());
        return s;
    }

    // A single CT-e, id 4001, unless a test replaces the list.
    std::vector<TCTeTeste> ctes_{{4001}};
    QString versao_ = QStringLiteral("4.00");
    // 0 leads to the missing vehicle message; the default 2 shows that the groups repeat.
    int veiculos_ = 2;
    // Fills xCampo_89 on the vehicle rows. With it the plates are expected as remarks; with null
    // they are expected as vehicle groups.
    bool obsCont_ = true;
    bool chaveVazia_ = false;
    bool cst20_ = false;
    bool cst60_ = false;  // a CST 60 head without its retained base, value and rate
    // Used when cst20_ is on; "0.00" has to be refused as if it were not filled in.
    QString reducao_ = QStringLiteral("10.00");
};

} // namespace

// A state code is found where a pair of the list starts: a text that straddles two pairs
// is refused, a one-letter start of a pair passes.
TEST(CTeUF, StateCodesArePairsOfTheList)
{
    // The cases to note are "SPM", which passes because the text starts on a pair whatever its
    // length, and "O", which fails because it is not found first at the start of a pair. Lower
    // case passes, and so does the empty text.
    const struct {
        const char* uf;
        bool valida;
    } casos[] = {{"", true}, {"SP", true}, {"sp", true}, {"FN", true}, {"RO", true}, {"PM", false}, {"S", true}, {"SPM", true}, {"XX", false}, {"O", false}};
    for (const auto& c : casos) {
        // The rule can be called as a free function and as a static method of the screen; both
        // have to give the same answer.
        EXPECT_EQ(validarUF(QString::fromLatin1(c.uf)), c.valida) << c.uf;
        EXPECT_EQ(TF_eDoc_Nativo::validarUF(QString::fromLatin1(c.uf)), c.valida) << c.uf;
    }
}

// A substitute's referenced CT-e key follows the referenced NF-e key and comes before the
// payer's own document (CNPJ to emission date).
TEST(CTeTX2, TheSubstitutesReferencedCTeComesBeforeThePayersDocument)
{
    // The statement is joined into one text, so positions can be compared across its lines.
    const QString sql = sqlConsultaTX2CTe(QStringLiteral("Q_TagsCTe")).join(QLatin1Char(' '));
    const qsizetype nfe = sql.indexOf(QStringLiteral("refNFe_454")), cte = sql.indexOf(QStringLiteral("refCTe_463")),
                    cnpj = sql.indexOf(QStringLiteral("cnpj_456")), emissao = sql.indexOf(QStringLiteral("dEmi_462"));
    // A column that is not found has position -1. Once the first is known to be present, the
    // strictly rising order below also proves that the other three are there.
    ASSERT_GE(nfe, 0);
    EXPECT_LT(nfe, cte);
    EXPECT_LT(cte, cnpj);
    EXPECT_LT(cnpj, emissao);
}

// Follows one CT-e through montarTX2CTe: the text is built group by group from the tag queries,
// left in the record passed in and stored in the database.
TEST_F(CTeNativo, A400CTeWritesPlatesAndDriverAsRemarksAndStoresTheText)
{
    auto f = TelaCTe();
    TCTe cte;
    cte.id_cte = 4001;
    cte.chave_acesso = ChaveCTeNativo(1);
    f->montarTX2CTe(cte);
    // The key in the tag row is the same as the one handed in, so it must come out unchanged.
    EXPECT_EQ(cte.chave_acesso, ChaveCTeNativo(1));
    // Comparing the whole text fixes the order: the head closes first, then comes one remark group
    // per vehicle, then the driver's. Null columns leave no line at all, and values are written as
    // they came, such as the lower case "sp".
    EXPECT_EQ(cte.CTe.join(QLatin1Char('\n')).toStdString(),
              QStringList({"incluirCTe", "versao_2=4.00", "id_3=CTe" + ChaveCTeNativo(1), "salvarCTe",
                           "incluirObsCont", "xCampo_89=PLACA", "xTexto_90=ABC1D20", "placa_334=ABC1D20", "capKG_336=28000", "uf_342=sp",
                           "UF_349=FN", "salvarObsCont",
                           "incluirObsCont", "xCampo_89=PLACA", "xTexto_90=ABC1D21", "placa_334=ABC1D21", "capKG_336=28000", "uf_342=sp",
                           "UF_349=FN", "salvarObsCont",
                           "incluirObsCont", "xCampo_89=MOTORISTA", "xTexto_90=JOAO DA SILVA", "salvarObsCont"})
                  .join(QLatin1Char('\n'))
                  .toStdString());
    // The tag query must be closed again after use; the failing case below asks for the same.
    EXPECT_EQ(f->Q_TagsCTe->Active(), false);
    const ExecutedStatement* grava = db_->Find(QStringLiteral("SET ARQUIVO_TX2 = :arquivo"));
    ASSERT_NE(grava, nullptr);
    // The stored argument goes through the same conversion as the list in the record, so the
    // database and the caller hold the same text.
    EXPECT_EQ(grava->Param(QStringLiteral("arquivo")).ToString(), textoTX2(cte.CTe));
    // Without the technician's hash switched on, the head gets an empty hash.
    const ExecutedStatement* cabecalho = db_->Find(QStringLiteral("THEN :hashCSRT END hashCSRT_476"));
    ASSERT_NE(cabecalho, nullptr);
    EXPECT_EQ(cabecalho->Param(QStringLiteral("hashCSRT")).ToString(), QString());
}

// Covers the groups that the default set-up leaves out: the previous issuer with its documents,
// the complements with their price components, and vehicles and drivers in groups of their own.
// The version stays 4.00 here; the test reaches the vehicle groups through obsCont_.
TEST_F(CTeNativo, OlderLayoutsWriteVehicleGroupsPreviousDocumentsAndComplements)
{
    obsCont_ = false;
    veiculos_ = 1;
    // Two issuer rows for the same CT-e, of which the first alone may be written. The second has
    // another CNPJ and name, so it would be noticed in the text.
    db_->OnDataSet(QStringLiteral("Q_CTeDocAnteeriorEmissor"))
        .Returns({Col("CNPJ_284", ftString, 14), Col("xNome_288", ftString, 60), Col("ID_CTE", ftFloat)},
                 {{"11444777000161", "EMISSOR ANTERIOR", 4001.0}, {"99999999000191", "SEGUNDO", 4001.0}});
    // Two keys under that issuer. Each must get its own inner group, opened and closed before the
    // issuer's group closes.
    db_->OnDataSet(QStringLiteral("Q_CteDocAnterior"))
        .Returns({Col("chCTe_1410", ftString, 44), Col("ID_DOC", ftFloat)}, {{ChaveCTeNativo(7), 1.0}, {ChaveCTeNativo(8), 2.0}});
    // Each row fills one of the two key columns, so the group shows just that tag. The first has
    // complement id 55, which leads to its components; the second has a null id.
    db_->OnDataSet(QStringLiteral("Q_TagsCTeComplemento"))
        .Returns({Col("chave_467", ftString, 44), Col("chCTE_1414", ftString, 44), Col("ID_CTE_COMPLEMENTO", ftFloat)},
                 {{ChaveCTeNativo(5), Variant(Null), 55.0}, {Variant(Null), ChaveCTeNativo(6), Variant(Null)}});
    // Answers for complement 55 alone, so the component group may follow the first complement and
    // must be absent after the second.
    db_->OnDataSet(QStringLiteral("Q_TagsCTeComplementoCompPrest"))
        .WhenParam(QStringLiteral("id_cte_complemento"), Variant(55.0))
        .Returns({Col("xNome_471", ftString, 15), Col("vComp_472", ftString, 15), Col("ID", ftFloat)}, {{"FRETE PESO", "150.00", 1.0}});
    // These columns take the place of the remark columns scripted in SetUp; the null xCampo_89
    // goes with the driver's own group, which carries name and CPF.
    db_->OnDataSet(QStringLiteral("Q_TagsCTeMotoristas"))
        .Returns({Col("xCampo_89", ftString, 10), Col("xNome_354", ftString, 60), Col("CPF_355", ftString, 11), Col("ID", ftFloat)},
                 {{Variant(Null), "JOAO DA SILVA", "01234567890", 1.0}});
    auto f = TelaCTe();
    TCTe cte;
    cte.id_cte = 4001;
    cte.chave_acesso = ChaveCTeNativo(1);
    f->montarTX2CTe(cte);
    const QString t = cte.CTe.join(QLatin1Char('\n'));
    // The line breaks inside the expected text prove that the groups are adjacent: issuer data
    // first, then both documents, then the closing of the issuer.
    EXPECT_TRUE(t.contains(QStringLiteral("salvarCTe\nincluiremiDocAnt\nCNPJ_284=11444777000161\nxNome_288=EMISSOR ANTERIOR\n"
                                          "incluiridDocAntEle\nchCTe_1410=")
                           + ChaveCTeNativo(7) + QStringLiteral("\nsalvaridDocAntEle\nincluiridDocAntEle\nchCTe_1410=") + ChaveCTeNativo(8)
                           + QStringLiteral("\nsalvaridDocAntEle\nsalvaremiDocAnt\n")))
        << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("incluiremiDocAnt")), 1) << "only the issuer's first row";
    EXPECT_TRUE(t.contains(QStringLiteral("incluirinfCTeComp\nchave_467=") + ChaveCTeNativo(5)
                           + QStringLiteral("\nsalvarinfCTeComp\nincluircompComp\nxNome_471=FRETE PESO\nvComp_472=150.00\nsalvarcompComp\n"
                                            "incluirinfCTeComp\nchCTE_1414=")
                           + ChaveCTeNativo(6) + QStringLiteral("\nsalvarinfCTeComp\n")))
        << t.toStdString();
    // The group begins with xTexto_90 because the null xCampo_89 leaves no line before it.
    EXPECT_TRUE(t.contains(QStringLiteral("incluirveic\nxTexto_90=ABC1D20")));
    // The driver's group has to be the last of the text.
    EXPECT_TRUE(t.endsWith(QStringLiteral("incluirmoto\nxNome_354=JOAO DA SILVA\nCPF_355=01234567890\nsalvarmoto")));
    EXPECT_FALSE(t.contains(QStringLiteral("ObsCont")));
}

// The previous issuer query has no scripted rows here and passes because SetUp allows unmatched
// statements. The text must then hold neither the opening nor the closing line of the group.
TEST_F(CTeNativo, WithoutPreviousDocumentsNoIssuerGroupIsWritten)
{
    auto f = TelaCTe();
    TCTe cte;
    cte.id_cte = 4001;
    f->montarTX2CTe(cte);
    EXPECT_FALSE(cte.CTe.join(QLatin1Char('\n')).contains(QStringLiteral("emiDocAnt")));
}

// The head row exists but its id holds no key. The call has to end in an exception, write nothing
// to ARQUIVO_TX2 and still close the tag query on its way out.
TEST_F(CTeNativo, NoAccessKeyStopsBeforeAnythingIsStored)
{
    chaveVazia_ = true;
    auto f = TelaCTe();
    TCTe cte;
    cte.id_cte = 4001;
    try {
        f->montarTX2CTe(cte);
        // Reached when no exception came. Without it a call that returns normally would leave the
        // message unchecked.
        FAIL() << "no key must stop the text";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().toStdString(), "Atenção! A Chave de acesso não foi gerada corretamente!");
    }
    EXPECT_EQ(db_->Find(QStringLiteral("SET ARQUIVO_TX2")), nullptr);
    EXPECT_FALSE(f->Q_TagsCTe->Active());
}

// Two outcomes of the check. A missing vehicle is logged but the result stays true, while a wrong
// or empty tag makes it false.
TEST_F(CTeNativo, TheTagCheckLogsEveryErrorAfterOneEmptyRedLine)
{
    {
        // No vehicle rows at all: one message in black with its own "ERRO CTE" prefix, and the
        // CT-e may still be sent.
        veiculos_ = 0;
        auto f = TelaCTe();
        EXPECT_TRUE(f->validarTagsCTe(ChaveCTeNativo(1), 4001));
        EXPECT_EQ(Log(*f).trimmed(), QStringLiteral("ERRO CTE: ") + ChaveCTeNativo(1) + QStringLiteral(". É necessário informar um veículo."));
        EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("necessário informar")), clBlack);
    }
    {
        veiculos_ = 1;
        // Two independent errors on one CT-e: the plate state "PM" and a zero reduction under CST
        // 20. Both have to be logged, so the check may not stop at the first.
        ctes_[0].veiculoErrado = true;
        cst20_ = true;
        reducao_ = QStringLiteral("0.00");
        auto f = TelaCTe();
        EXPECT_FALSE(f->validarTagsCTe(ChaveCTeNativo(1), 4001));
        const QStringList linhas = f->RichProgresso->Lines().Text().split(QLatin1Char('\n'));
        // Fatal, because the lines are indexed next: one empty line plus two errors make at least
        // three.
        ASSERT_GE(linhas.size(), 3);
        EXPECT_EQ(linhas[0].trimmed(), QString());
        EXPECT_EQ(linhas[1].trimmed(), QStringLiteral("ERRO TAG CTe ") + ChaveCTeNativo(1) + QStringLiteral(".O campo UF Placa do Veículo ABC1D20 está incorreto."));
        EXPECT_EQ(linhas[2].trimmed(), QStringLiteral("ERRO TAG CTe ") + ChaveCTeNativo(1) + QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido."));
        // Exactly two errors, so the filled base, rate and value of the CST 20 head raise no
        // message.
        EXPECT_EQ(f->RichProgresso->Lines().Text().count(QStringLiteral("ERRO TAG")), 2);
    }
}

// An incomplete CST 60 is told base, rate, value.
TEST_F(CTeNativo, TheTagCheckTellsTheRetainedStFieldsBaseRateValue)
{
    veiculos_ = 1;
    // The head has the CST code with its three retained fields null.
    cst60_ = true;
    auto f = TelaCTe();
    EXPECT_FALSE(f->validarTagsCTe(ChaveCTeNativo(1), 4001));
    QStringList erros;
    // Keeps the error lines and cuts off the prefix and the key, so the messages alone are
    // compared. The query returns base, value and rate in that order, so the expected order is not
    // simply that of the columns.
    for (const QString& l : f->RichProgresso->Lines().Text().split(QLatin1Char('\n')))
        if (l.contains(QStringLiteral("ERRO TAG"))) erros << l.trimmed().mid(QStringLiteral("ERRO TAG CTe ").size() + ChaveCTeNativo(1).size());
    EXPECT_EQ(erros, (QStringList{QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido."),
                                  QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido."),
                                  QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido.")}));
}

// Three CT-e sent in the grid's order; the second fails its check and keeps its state,
// the others go one synchronous call each and are authorised.
TEST_F(CTeNativo, AMiddleCTeFailingItsCheckIsSkippedAndTheOthersAreSent)
{
    // The faulty CT-e stands in the middle, so the test shows both that the loop goes on after it
    // and that the first one was not affected.
    ctes_ = {{4001}, {4002, QStringLiteral("D"), true}, {4003}};
    // Two replies for three CT-e, the second one carrying the key of number 3. If the faulty CT-e
    // were sent, the call count below would be three.
    sefaz_.Responde(QStringLiteral("EnviarCTSincrono"), RespostaSincrona(TDocumentoSefaz::dsCTe, {ChaveCTeNativo(1), "100", "Autorizado o uso do CT-e", "135260000000001"}));
    sefaz_.Responde(QStringLiteral("EnviarCTSincrono"), RespostaSincrona(TDocumentoSefaz::dsCTe, {ChaveCTeNativo(3), "100", "Autorizado o uso do CT-e", "135260000000003"}));
    auto f = TelaCTe();
    TQuery* selecao = f->selecionarCTe();
    ASSERT_EQ(selecao->RecordCount(), 3);
    // The result is the answer of the last CT-e sent, hence the protocol ending in 3.
    const TRetornoManager ultimo = f->enviarCTe(selecao);
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("EnviarCTSincrono")), 2);
    EXPECT_EQ(ultimo.situacao, QStringLiteral("A"));
    EXPECT_EQ(ultimo.protocolo, QStringLiteral("135260000000003"));
    // The TX2 handed to the component starts with its format line and is the CT-e's own.
    const QString tx2 = sefaz_.Ultima(QStringLiteral("GerarXMLporTX2"))->Argumento(QStringLiteral("aTx2"));
    EXPECT_TRUE(tx2.startsWith(QStringLiteral("Formato=tx2\r\nincluirCTe\r\n"))) << tx2.toStdString();
    EXPECT_TRUE(tx2.contains(ChaveCTeNativo(3)));
    // Each CT-e sent is first put in processing and then authorised before the next one starts.
    // 4002 has no entry, so its situation is not touched.
    const std::vector<std::pair<QString, double>> esperado{{"P", 4001}, {"A", 4001}, {"P", 4003}, {"A", 4003}};
    EXPECT_EQ(Situacoes(), esperado);
    const QString log = Log(*f);
    EXPECT_TRUE(log.contains(QStringLiteral("CTe 1 enviado a SEFAZ."))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("CTe 3 aguardando retorno da SEFAZ")));
    EXPECT_FALSE(log.contains(QStringLiteral("CTe 2 enviado")));
    EXPECT_TRUE(log.contains(QStringLiteral("ERRO TAG CTe ") + ChaveCTeNativo(2)));
    // The result line names the number in nine digits, as it stands in the key, while the progress
    // lines above use the plain 1 and 3.
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("CTe: 000000003 : Resultado: 100")), clGreen) << log.toStdString();
}

// A rejection leaves the CT-e in processing; the component's failure is one red line and
// the next CT-e follows.
TEST_F(CTeNativo, ARejectionStaysInProcessingAndAComponentFailureIsLogged)
{
    // Both CT-e pass the tag check, so each takes one of the scripted outcomes below, in order: a
    // rejection, then a failure of the component.
    ctes_ = {{4001}, {4002}};
    sefaz_.Responde(QStringLiteral("EnviarCTSincrono"), RespostaSincrona(TDocumentoSefaz::dsCTe, {ChaveCTeNativo(1), "204", "Rejeicao: Duplicidade de CT-e", ""}));
    sefaz_.Falha(QStringLiteral("EnviarCTSincrono"), QStringLiteral("EspdManCTeException: tempo esgotado"));
    auto f = TelaCTe();
    f->enviarCTe(f->selecionarCTe());
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("EnviarCTSincrono")), 2);
    // Neither outcome writes another letter, so the "P" set before the send is what remains in the
    // database.
    for (const auto& [letra, id] : Situacoes()) EXPECT_EQ(letra, QStringLiteral("P")) << id;
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("tempo esgotado")), clRed);
}

// The rule is checked by a query for CT-e that are not closed. One returned row is enough to
// refuse the send with a message.
TEST_F(CTeNativo, AnOpenCTeRefusesTheSelection)
{
    db_->OnContaining(QStringLiteral("NVL(C.FECHADO, 0) = 0")).Returns({Col("NUMERO_DOCUMENTO", ftFloat), Col("ID_CTE", ftFloat)}, {{1.0, 4001.0}});
    auto f = TelaCTe();
    // Called so that the selection is loaded before the check; its return value is not needed
    // here.
    f->selecionarCTe();
    dialogs_.Expect(QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em "
                                   "Processamento."));
    EXPECT_FALSE(f->verificaSelecaoEnvioCTe(QLatin1Char('E')));
    dialogs_.VerifyAllUsed();
    // For the send, "E", the query must be bound to situation "D", in typing.
    EXPECT_EQ(db_->Find(QStringLiteral("NVL(C.FECHADO, 0) = 0"))->Param(QStringLiteral("SITUACAO")).ToString(), QStringLiteral("D"));
}

// Each answer's letter has its writer; G and C (by consultation) also run the database's
// cancellation; D only returns to keying when the caller allows it.
TEST_F(CTeNativo, TheWriterTable)
{
    // A null escrita means that no situation may be written, and a null pacote that the database's
    // cancellation may not run. "D" appears twice: with permission it returns to typing with
    // emission form 1, without it nothing is written. "X" is a letter without a writer and stays
    // without effect even when permission is given.
    const struct {
        const char* situacao;
        bool permite;
        const char* escrita;  // a fragment of the state write, or none
        const char* pacote;   // the letter CANCELAR_CTE gets, or none
    } casos[] = {
        {"P", false, "SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)", nullptr},
        {"A", false, "SITUACAO = 'A', DATA_AUTORIZACAO = TO_DATE(:data_autorizacao", nullptr},
        {"G", false, "SET SITUACAO = 'G'", "'G'"},
        {"C", false, "SET SITUACAO = 'C', XML_CANCELAMENTO = NVL(:xml, XML_CANCELAMENTO)", "'C'"},
        {"D", true, "SITUACAO = 'D', FORMA_EMISSAO = 1", nullptr},
        {"D", false, nullptr, nullptr},
        {"X", true, nullptr, nullptr},
    };
    auto f = TelaCTe();
    for (const auto& c : casos) {
        // The log is emptied for each case, otherwise a statement of the previous case would be
        // found and the checks for no write would fail.
        db_->ClearLog();
        TRetornoManager r;
        r.situacao = QString::fromLatin1(c.situacao);
        r.id_documento = 4001;
        r.protocolo = QStringLiteral("135260000000001");
        r.dataAutorizacao = QStringLiteral("17/12/2026 10:30:00");
        f->setarSituacaoCTe(r, c.permite);
        // The text stops before the letter, so a write with any letter is found; the fragment from
        // the table then tells whether it was the right one.
        const ExecutedStatement* e = db_->Find(QStringLiteral("UPDATE NORVA_FIS.CTE SET SITUACAO"));
        if (c.escrita) {
            ASSERT_NE(e, nullptr) << c.situacao;
            EXPECT_TRUE(e->SQL.contains(QString::fromLatin1(c.escrita))) << e->SQL.toStdString();
            EXPECT_EQ(e->Param(QStringLiteral("id_cte")).ToDouble(), 4001.0);
            // Finding the statement is not enough: the write must also have been committed.
            EXPECT_TRUE(e->Committed());
        } else {
            EXPECT_EQ(e, nullptr) << c.situacao;
        }
        const ExecutedStatement* p = db_->Find(QStringLiteral("NORVA_FIS.PKG_CTE.CANCELAR_CTE"));
        if (c.pacote) {
            ASSERT_NE(p, nullptr) << c.situacao;
            EXPECT_TRUE(p->SQL.contains(QString::fromLatin1(c.pacote)));
        } else {
            EXPECT_EQ(p, nullptr) << c.situacao;
        }
    }
    // The table looks at the statement text. This second run of "A" looks at the bound values,
    // protocol and authorisation date, which have to reach the database as they came in the
    // answer.
    const ExecutedStatement* a = nullptr;
    db_->ClearLog();
    TRetornoManager r;
    r.situacao = QStringLiteral("A");
    r.id_documento = 4001;
    r.protocolo = QStringLiteral("135260000000001");
    r.dataAutorizacao = QStringLiteral("17/12/2026 10:30:00");
    f->setarSituacaoCTe(r, false);
    a = db_->Find(QStringLiteral("SITUACAO = 'A'"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Param(QStringLiteral("protocolo")).ToString(), QStringLiteral("135260000000001"));
    EXPECT_EQ(a->Param(QStringLiteral("data_autorizacao")).ToString(), QStringLiteral("17/12/2026 10:30:00"));
}

// The caller gets one message made of two parts: a fixed text that tells which step failed, a line
// break, and then the database's own error.
TEST_F(CTeNativo, AFailingWriteRaisesItsPrefixAndTheDatabaseMessage)
{
    // The pattern matches the processing write alone, so the failure arises there and not while
    // the screen is being opened.
    db_->OnContaining(QStringLiteral("SITUACAO = 'P', USUARIO_TRANSMISSAO")).Fails(QStringLiteral("ORA-20001: CTe bloqueado"));
    auto f = TelaCTe();
    try {
        f->setarSituacaoCTeProcessamento(4001);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Problemas ao setar a CTe em processamento\r"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("CTe bloqueado")));
    }
}

namespace {

// Adds the three answers the cancellation asks for: the CT-e's data, whether a title was already
// received, and whether the CT-e was issued outside the system. The defaults describe a CT-e that
// may be cancelled.
class CancelamentoCTeNativo : public CTeNativo {
protected:
    void SetUp() override
    {
        CTeNativo::SetUp();
        if (HasFatalFailure()) return;
        // The protocol here is that of the authorisation, which the event must quote. The
        // justification column is null, so the text seen later can only come from the screen's
        // context.
        db_->OnDataSet(QStringLiteral("Q_cancelamentoCTe")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("JUSTIFICATIVA_CANCELAMENTO", ftString, 400), Col("DATA_CANCELAMENTO", ftDateTime),
                                           Col("SITUACAO", ftString, 1), Col("CHAVE_ACESSO", ftString, 44), Col("CNPJ", ftString, 14),
                                           Col("DATA_CANCELAMENTO_CTE", ftString, 20), Col("FUSO", ftString, 6), Col("PROTOCOLO", ftString, 20),
                                           Col("ID_CTE", ftFloat)},
                                          {{Variant(Null), Variant(Null), situacao_, ChaveCTeNativo(1), "11444777000161", "17/12/2026 11:00:00",
                                            "-03:00", "135260000000001", 4001.0}});
        });
        // A count: 1 means that a title of the CT-e was received and blocks the cancellation.
        db_->OnContaining(QStringLiteral("VALOR_RECEBIDO_TODOS")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("QTDE", ftInteger)}, {{recebido_ ? 1 : 0}});
        });
        db_->OnContaining(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) FORA")).Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("FORA", ftInteger)}, {{foraSistema_}});
        });
    }
    // Puts the justification into the context that cancelarCTe reads, so a test can call it
    // directly. The text is followed into the event and into the database record.
    std::unique_ptr<TF_eDoc_Nativo> TelaCancelamento()
    {
        auto f = TelaCTe();
        f->contextoCancelamento.justificativa = QStringLiteral("Valor do frete digitado errado");
        f->contextoCancelamento.cancelamento_nota = true;
        return f;
    }
    QString situacao_ = QStringLiteral("A");
    bool recebido_ = false;
    int foraSistema_ = 0;
};

} // namespace

// Both codes have to lead to the same writes. The path is the event to SEFAZ, the record with the
// event's protocol, the database's cancellation and finally the situation "C".
TEST_F(CancelamentoCTeNativo, Codes101And135RecordTheCancellationAlike)
{
    for (const char* codigo : {"135", "101"}) {
        // Database log and component calls are both emptied, so the second code cannot succeed on
        // what the first left behind.
        db_->ClearLog();
        sefaz_.LimpaChamadas();
        // The event's protocol ends in 99 and the authorisation's in 01, so a mix-up of the two
        // shows in the checks below.
        sefaz_.Responde(QStringLiteral("CancelarCTEvento"),
                        RespostaEvento(TDocumentoSefaz::dsCTe, ChaveCTeNativo(1), "135260000000099", QStringLiteral("2026-12-17T11:00:00-03:00"),
                                       QStringLiteral("110111"), QString::fromLatin1(codigo), QStringLiteral("Evento registrado")));
        auto f = TelaCancelamento();
        f->cancelarCTe(4001);
        const TChamadaEdoc* ev = sefaz_.Ultima(QStringLiteral("CancelarCTEvento"));
        ASSERT_NE(ev, nullptr) << codigo;
        EXPECT_EQ(ev->Argumento(QStringLiteral("aProtocolo")), QStringLiteral("135260000000001"));
        EXPECT_EQ(ev->Argumento(QStringLiteral("aJustificativa")), QStringLiteral("Valor do frete digitado errado"));
        // The first event for this CT-e, so its sequence is 1.
        EXPECT_EQ(ev->Argumento(QStringLiteral("aSequenciaEvento")), QStringLiteral("1"));
        // The offset comes from the FUSO column of the cancellation query.
        EXPECT_TRUE(ev->Argumento(QStringLiteral("aDataHoraEvento")).endsWith(QStringLiteral("-03:00")));
        const ExecutedStatement* registro = db_->Find(QStringLiteral("SET NUMERO_PROTOCOLO_CANCELAMENTO = :protocolo"));
        ASSERT_NE(registro, nullptr) << codigo;
        // What is recorded is the protocol of the event, not the one the event quoted.
        EXPECT_EQ(registro->Param(QStringLiteral("protocolo")).ToString(), QStringLiteral("135260000000099"));
        EXPECT_EQ(registro->Param(QStringLiteral("justificativa")).ToString(), QStringLiteral("Valor do frete digitado errado"));
        EXPECT_TRUE(registro->Committed());
        const ExecutedStatement* pacote = db_->Find(QStringLiteral("NORVA_FIS.PKG_CTE.CANCELAR_CTE(:id_cte, TO_DATE(:data_cancelamento"));
        ASSERT_NE(pacote, nullptr);
        EXPECT_TRUE(pacote->Committed());
        // The final write takes the event's XML; no second database cancellation.
        EXPECT_EQ(db_->Count(QStringLiteral("PKG_CTE.CANCELAR_CTE")), 1);
        // In the writer table a "C" runs the database's cancellation itself. Here it already ran
        // before, so just the situation and the XML remain to be written.
        EXPECT_NE(db_->Find(QStringLiteral("SET SITUACAO = 'C', XML_CANCELAMENTO")), nullptr);
    }
}

// Shows the two transactions of a cancellation. The change to processing is committed on its own
// and stays; the database's cancellation waits for the event's answer and is undone when SEFAZ
// refuses.
TEST_F(CancelamentoCTeNativo, ARefusedEventRollsBackAndTheCTeStaysInProcessing)
{
    sefaz_.Responde(QStringLiteral("CancelarCTEvento"),
                    RespostaEvento(TDocumentoSefaz::dsCTe, ChaveCTeNativo(1), "", QStringLiteral("2026-12-17T11:00:00-03:00"), QStringLiteral("110111"),
                                   QStringLiteral("220"), QStringLiteral("Rejeicao: CT-e autorizado ha mais de 7 dias")));
    auto f = TelaCancelamento();
    // A refusal is told twice: by this dialog and by the exception, which carries SEFAZ's reason.
    dialogs_.ExpectContaining(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe."));
    try {
        f->cancelarCTe(4001);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Rejeicao: CT-e autorizado ha mais de 7 dias"))) << e.Message().toStdString();
    }
    dialogs_.VerifyAllUsed();
    // Committed on its own, so the rollback below does not take it back.
    EXPECT_TRUE(db_->Find(QStringLiteral("SITUACAO = 'P', USUARIO_TRANSMISSAO"))->Committed());
    // The statement is in the log although the event was refused: it ran and was then rolled back.
    EXPECT_TRUE(db_->Find(QStringLiteral("PKG_CTE.CANCELAR_CTE"))->RolledBack());
    EXPECT_EQ(db_->Find(QStringLiteral("SET SITUACAO = 'C'")), nullptr);
    // No cancellation protocol may be recorded, since the refused event returned none.
    EXPECT_EQ(db_->Find(QStringLiteral("NUMERO_PROTOCOLO_CANCELAMENTO")), nullptr);
}

// Each row breaks one precondition: a situation other than authorised, or an authorised CT-e with
// a received title. The user sees the reason, and the call ends with EAbort.
TEST_F(CancelamentoCTeNativo, AReceivedTitleOrAnotherSituationBlocksBeforeAnyWrite)
{
    const struct {
        const char* situacao;
        bool recebido;
        const char* aviso;
    } casos[] = {
        {"D", false, "Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"},
        {"A", true, "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do Titulo se quiser "
                    "continuar o Cancelamento!"},
    };
    for (const auto& c : casos) {
        db_->ClearLog();
        // Set before the screen is opened; the scripted answers read these fields when their
        // queries run.
        situacao_ = QString::fromLatin1(c.situacao);
        recebido_ = c.recebido;
        auto f = TelaCancelamento();
        dialogs_.Expect(QString::fromUtf8(c.aviso));
        EXPECT_THROW(f->cancelarCTe(4001), EAbort);
        dialogs_.VerifyAllUsed();
        // Not even the change to processing may have been written, so the CT-e keeps its
        // situation.
        EXPECT_EQ(db_->Find(QStringLiteral("UPDATE NORVA_FIS.CTE")), nullptr);
        EXPECT_EQ(sefaz_.Contagem(QStringLiteral("CancelarCTEvento")), 0);
    }
}

// With the outside mark set to 1 there is no event to wait for: the database's cancellation runs
// and is committed directly.
TEST_F(CancelamentoCTeNativo, ACTeIssuedOutsideTheSystemIsCancelledWithoutSefaz)
{
    foraSistema_ = 1;
    auto f = TelaCancelamento();
    f->cancelarCTe(4001);
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("CancelarCTEvento")), 0);
    const ExecutedStatement* pacote = db_->Find(QStringLiteral("PKG_CTE.CANCELAR_CTE"));
    ASSERT_NE(pacote, nullptr);
    EXPECT_TRUE(pacote->Committed());
    // Without an event there is no date from SEFAZ, so the date is the one given by the
    // cancellation query.
    EXPECT_EQ(pacote->Param(QStringLiteral("data_cancelamento")).ToString(), QStringLiteral("17/12/2026 11:00:00"));
}

// The arguments are all texts, so two of them swapped would still compile. First and last number
// are different, 10 and 12, to make a swap visible.
TEST_F(CTeNativo, VoidingHandsTheArgumentsOverInOrder)
{
    sefaz_.Responde(QStringLiteral("InutilizarCT"), RespostaInutilizacao(TDocumentoSefaz::dsCTe, "135260000000777"));
    auto f = TelaCTe();
    TRetornoManager r;
    // In order: year, CNPJ, model, series, first number, last number and justification; the answer
    // is returned in r.
    f->prcInutilizarCTe(nullptr, QStringLiteral("26"), QStringLiteral("11444777000161"), QStringLiteral("57"), QStringLiteral("1"),
                        QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("Numeracao pulada por falha do sistema"), r);
    const TChamadaEdoc* c = sefaz_.Ultima(QStringLiteral("InutilizarCT"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Argumento(QStringLiteral("aAno")), QStringLiteral("26"));
    EXPECT_EQ(c->Argumento(QStringLiteral("aNumeroInicial")), QStringLiteral("10"));
    EXPECT_EQ(c->Argumento(QStringLiteral("aNumeroFinal")), QStringLiteral("12"));
    EXPECT_EQ(c->Argumento(QStringLiteral("aJustificativa")), QStringLiteral("Numeracao pulada por falha do sistema"));
    // The XML in the answer belongs to the caller, so the test frees it.
    delete r.XML;
    EXPECT_FALSE(r.protocolo.isEmpty() && r.situacao.isEmpty());
}

// The taker of each CT-e (the consignee here) gets its XML and DACTE at each billing
// address, with the company's mail settings; a failed address ends that CT-e's e-mail with
// its red line and the next CT-e follows. After a send only the authorised go, silently.
TEST_F(CTeNativo, EachCTeGoesToItsTakersAddressesAndAFailureEndsThatCTesEmail)
{
    // One CT-e in each of three situations. The resend by hand is expected to take them all; after
    // a send just the first qualifies.
    ctes_ = {{4001, QStringLiteral("A")}, {4002, QStringLiteral("C")}, {4003, QStringLiteral("D")}};
    db_->OnDataSet(QStringLiteral("Q_email")).Do([](const ExecutedStatement& st) {
        ScriptRows linhas;
        // Entity 503 is the consignee. Asking for another entity gives no rows, so choosing the
        // wrong taker would leave no messages to check.
        if (st.Param(QStringLiteral("id_entidade")).ToDouble() == 503.0)
            for (const char* e : {"frete@consignatario.com", "fin@consignatario.com"})
                linhas.push_back({e, "smtp.frigo.example", "nfe@frigo.example", 587, "nfe", "s3gr3d0"});
        return ScriptAnswer::MakeRows({Col("EMAIL", ftString, 80), Col("SERVIDOR_SMTP", ftString, 80), Col("EMAIL_REMETENTE", ftString, 80),
                                       Col("PORTA_SMTP", ftInteger), Col("USUARIO_AUT_SMTP", ftString, 40), Col("SENHA_EMAIL", ftString, 40)},
                                      linhas);
    });
    // The first message fails and the later ones go through, so the failure falls on the first
    // address of the first CT-e.
    sefaz_.Falha(QStringLiteral("EnviarConhecimentoTomadorAnexos"), QStringLiteral("EspdManCTeException: servidor recusou"));
    sefaz_.Responde(QStringLiteral("EnviarConhecimentoTomadorAnexos"), QString());
    auto f = TelaCTe();
    TQuery* selecao = f->selecionarCTe();
    f->gerenciaReenvioEmailsCte(selecao, false);
    // The first CT-e's first address fails: its second is not tried; the second and third CT-e go to both.
    std::vector<QString> destinos;
    std::vector<QString> pdfs;
    for (const TChamadaEdoc& c : sefaz_.Chamadas())
        if (c.Metodo == QStringLiteral("EnviarConhecimentoTomadorAnexos")) {
            destinos.push_back(c.Argumento(QStringLiteral("EmailSettings.EmailDestinatario")));
            pdfs.push_back(c.Argumento(QStringLiteral("aArquivoPDF")));
            EXPECT_EQ(c.Argumento(QStringLiteral("EmailSettings.ServidorSmtp")), QStringLiteral("smtp.frigo.example"));
            EXPECT_EQ(c.Argumento(QStringLiteral("EmailSettings.Porta")), QStringLiteral("587"));
            EXPECT_EQ(c.Argumento(QStringLiteral("EmailSettings.EmailRemetente")), QStringLiteral("nfe@frigo.example"));
            EXPECT_TRUE(c.Argumento(QStringLiteral("EmailSettings.CC")).isEmpty());
            EXPECT_EQ(c.Argumento(QStringLiteral("EmailSettings.Mensagem")), QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico"));
        }
    const std::vector<QString> esperados{"frete@consignatario.com", "frete@consignatario.com", "fin@consignatario.com", "frete@consignatario.com",
                                         "fin@consignatario.com"};
    EXPECT_EQ(destinos, esperados) << Log(*f).toStdString();
    // 1 failed + 2 + 2 = 5 calls. Fatal, because an element is read by index next.
    ASSERT_EQ(pdfs.size(), 5u);
    // Index 1 is the first message of the second CT-e, so its PDF has to be named after that
    // CT-e's key and not after the one that failed.
    EXPECT_TRUE(pdfs[1].endsWith(ChaveCTeNativo(2) + QStringLiteral(".pdf"))) << pdfs[1].toStdString();
    EXPECT_EQ(sefaz_.Ultima(QStringLiteral("EnviarConhecimentoTomadorAnexos"))->Argumento(QStringLiteral("EmailSettings.Assunto")),
              QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: 3"));
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("servidor recusou")), clRed);
    EXPECT_EQ(CorDaLinhaNativo(*f, QStringLiteral("! CTe: 2 ! Destinatário :CONSIGNATARIO TRES")), clGreen) << Log(*f).toStdString();
    EXPECT_TRUE(Log(*f).contains(QStringLiteral("Configurando envio de email...")));

    // After a send: the authorised one only, without progress lines.
    sefaz_.LimpaChamadas();
    // The log is emptied so that the check below sees what the second pass writes and nothing of
    // the first.
    f->RichProgresso->Clear();
    f->gerenciaReenvioEmailsCte(selecao, true);
    // One authorised CT-e at two addresses makes two messages.
    EXPECT_EQ(sefaz_.Contagem(QStringLiteral("EnviarConhecimentoTomadorAnexos")), 2);
    EXPECT_TRUE(Log(*f).trimmed().isEmpty()) << Log(*f).toStdString();
}

// A consultation reply the reader refuses, holding cStat: its status, protocol and reason
// are taken from the tags, and the key is the one asked for, not the reply's.
TEST_F(CTeNativo, AConsultationReplyTheReaderRefusesKeepsTheKeyAskedFor)
{
    // The reply lacks the closing tag of its root, so it is not well-formed XML, yet the single
    // tags can still be read. It names key 7 while key 1 is asked for, which shows where the
    // resulting key comes from.
    sefaz_.Responde(QStringLiteral("ConsultarCT"),
                    QStringLiteral("<retConsSitCTe><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo><nProt>135260000000042</nProt>"
                                   "<chCTe>") + ChaveCTeNativo(7) + QStringLiteral("</chCTe>"));
    auto f = TelaCTe();
    const TRetornoManager r = f->consultarCTe(ChaveCTeNativo(1), 4001);
    EXPECT_EQ(r.chaveAcesso, ChaveCTeNativo(1));
    // The number matches digits 26 to 34 of the key asked for; the reply's key would give
    // 000000007.
    EXPECT_EQ(r.numero_documento, QStringLiteral("000000001"));
    // Status 100 has to become situation "A", as in a regular answer.
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("100"));
    EXPECT_EQ(r.protocolo, QStringLiteral("135260000000042"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso do CT-e"));
}
