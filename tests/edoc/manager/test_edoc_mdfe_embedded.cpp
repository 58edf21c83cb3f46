// The MDF-e tab on the embedded stand-in: every statement of the tab prepares there, the
// TX2 of a manifest is built from its rows (documents inside their unloading city, the
// contracting party left out beside a CIOT, the technical-note switches off and on,
// instalments in due-date order), the situation writers and the new driver's row, and
// the tab shown with its manifests.
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Application.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/testing/GTest.h"
#include "tests/edoc/EdocStandInFixture.h"
#include "support/SalvaTela.h"
#include <QtWidgets/QWidget>

namespace {

// Seeds one complete manifest, number 81 of company 1, and drives TF_eDoc over it, checking the
// generated lines, the rows written back and the controls on show. Manifesto fills the tables and
// AbreParametros opens the company's parameters; the tests that build a text call both before
// gerarMDFe, and the rows are then changed one at a time to turn a single branch. Generated lines
// are compared in capitals through Maiusculas and cut into groups by Grupo, while the stored copy
// is compared untouched. Every test declares its dialog and modal scripts before the form, so they
// outlive it.
class MDFeEmbedded : public EdocStandInTest {
protected:
    // Manifest 81 of company 1: closed for editing, typed, with its emitter, vehicle,
    // documents in two cities, a seal, a driver, insurance and a payment in instalments.
    static void Manifesto()
    {
        // Several values are picked for what the text makes of them. The CT total of 0 must give
        // no line, 15250.5 must gain a second decimal, and the postal code must lose its hyphen.
        // The first vehicle has an owner type 'J' but no other-owner flag, while the second has
        // type, CPF, name and flag, so one row covers both sides of the owner choice. Changing any
        // of these moves an expectation further down.
        Executa(QStringLiteral(
            "INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE, SITUACAO_FECHAMENTO, FORMA_EMISSAO, MODELO_CODIGO_DOCUMENTO, SERIE,"
            " NUMERO_MDFE, CHAVE_ACESSO, CHAVE_ACESSO_DIGITO, DATA_EMISSAO, EMITENTE_ID_ENTIDADE, EMITENTE_TIPO, EMITENTE_CNPJ, EMITENTE_RAZAO_SOCIAL,"
            " EMITENTE_UF, EMITENTE_UF_CODIGO_IBGE, EMITENTE_MUNICIPIO_CODIGO, EMITENTE_CEP, MODAL, TOTAL_QUANTIDADE_NFE, TOTAL_QUANTIDADE_CT,"
            " TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_PESO_BRUTO_CARGA, VEICULO1_CODIGO, VEICULO1_PLACA, VEICULO1_TARA, VEICULO1_TIPO_RODADO,"
            " VEICULO1_TIPO_CARROCERIA, VEICULO1_UF, VEICULO2_CODIGO, VEICULO2_PLACA, VEICULO2_PROPRIETARIO_TIPO, VEICULO2_PROPRIETARIO_CPF_CNPJ,"
            " VEICULO2_PROPRIETARIO_NOME, VEICULO2_OUTRO_PROPRIETARIO, VEICULO1_PROPRIETARIO_TIPO, USUARIO_CRIACAO, SEQUENCIAL_ROMANEIO)"
            " VALUES (81, 1, 'D', 'F', 1, '58', 1, 45, '35261211444777000161580010000000451000000451', '1', TO_DATE('16/12/2026 10:00:00', 'DD/MM/YYYY HH24:MI:SS'), 900, 1,"
            " '11444777000161', 'FRIGORIFICO DEMO', 'SP', 35, 3543402, '14000-000', 1, 3, 0, 15250.5, 12000, 'CAV1', 'ABC1D23', 9000, '03', '02', 'SP',"
            " 'REB1', 'REB2E45', 'F', '123.456.789-09', 'JOAO CARRETEIRO', 1, 'J', 'EDOC', 1000)"));
        // V_MDFE is filled by its own insert, so it must carry the same ID_MDFE as the row above.
        // RNTRC has only seven digits and TIPO_CARGA only one, to show the padding to eight and
        // two digits.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.V_MDFE (ID_MDFE, CODIGO_EMPRESA, TIPO_TRANSPORTADOR, RNTRC,"
                               " TIPO_CARGA, PRODUTO_PREDOMINANTE, CEP_INICIAL, CEP_FINAL) VALUES (81, 1, 'ETC', '1234567', 5,"
                               " 'CARNE BOVINA', '14000-000', '14160-000')"));
        // Municipality 2 is Ribeirão Preto, the same city that receives one of the documents. The
        // insert names no columns, so the values depend on the column order of the table.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_LOCAL_CARREGAMENTO VALUES (81, 2)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_UF_PERCURSO VALUES (1, 81, 'MG')"));
        // Two NF-e unloaded in Sertãozinho (3), one in Ribeirão Preto (2).
        for (const char* v : {"(81, 3, '35261211444777000161550010000000011000000011', 3)",
                              "(81, 3, '35261211444777000161550010000000021000000021', 2)",
                              "(81, 3, '35261211444777000161550010000000031000000031', 3)"})
            Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE, MODELO_TIPO, CHAVE_ACESSO, "
                                   "MUNICIPIO_DESCARREGAMENTO_ID) VALUES ")
                    + QString::fromLatin1(v));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_LACRE VALUES (81, 'L-77')"));
        // Row 100 is the seeded driver. The test of the situation writers excludes this number to
        // find the row that gravarCondutorMDFe adds.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_MOTORISTA VALUES (100, 81, 700, 'JOSE MOTORISTA', '987.654.321-00')"));
        // The contract number is present from the start, so its absence from the first text can
        // only come from the technical note not being in force. The CNPJ is stored with
        // punctuation that the text must drop.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_CONTRATANTE (ID_MDFE, TIPO_PESSOA, CPF_CNPJ, NOME, NUMERO_CONTRATO)"
                               " VALUES (81, 'J', '11.444.777/0001-61', 'CONTRATANTE SA', 'CT-9')"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_SEGURO VALUES (1, 81, 4, '11444777000161', 'SEGURADORA X', '22333444000155', 'AP-1')"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_SEGURO_AVERBACAO VALUES (1, 1, 'AV-1')"));
        // Three blanks are not NULL, so a filter on NULL alone would let this endorsement through;
        // the text must hold AV-1 only.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_SEGURO_AVERBACAO VALUES (2, 1, '   ')"));
        // The row holds a PIX key and bank data together, so which of them reaches the text is
        // decided by the note in force and not by what was filled in. Bank '1' is to become 001,
        // and agency '1234' with digit '5' is to become 12345.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_PAGAMENTO_FRETE (ID_MDFE_PAGAMENTO_FRETE, ID_MDFE, VALOR_CONTRATO, TIPO_PAGAMENTO,"
                               " CHAVE_PIX, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CNPJ_EPEF) VALUES (1, 81, 3000, 1, 'pix@demo.com', '1', '1234', '5', '55666777000188')"));
        // The description is NULL on purpose: the name expected in the text, "VALE PEDÁGIO", has
        // to come from the component type 1.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_COMPONENTES_PAG_FRETE VALUES (1, 1, 150, NULL)"));
        // A component of a type the database does not know is no component of the text.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_COMPONENTES_PAG_FRETE VALUES (1, 7, 40, 'AVULSO')"));
        // The later due date goes in first. A text that followed insertion order would number the
        // February instalment of 1000 as 001; by due date, 001 is January with 2000.
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_PAGAMENTO_PRAZO VALUES (1, TO_DATE('10/02/2027', 'DD/MM/YYYY'), 1000)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_PAGAMENTO_PRAZO VALUES (1, TO_DATE('10/01/2027', 'DD/MM/YYYY'), 2000)"));
    }
    // Stands in for the opening that the form does by itself when it is shown. The tests that call
    // gerarMDFe directly need the parameters of company 1 open beforehand, and the parameter must
    // be set before Open runs the query.
    static void AbreParametros(TF_eDoc& f)
    {
        f.Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(1);
        f.Q_Parametros->Open();
    }
};

TEST_F(MDFeEmbedded, EveryStatementOfTheTabPreparesOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc f(Application);
    // Both lists are checked in one go, so a failure names every statement with a problem instead
    // of stopping at the first. No manifest is seeded, since preparing a statement needs no rows.
    const QStringList problemas = ProblemasDasConsultas(f.ConsultasMDFe() + f.ConsultasTX2MDFe());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
}

// The text of manifest 81: the documents inside their own city (Sertãozinho holding two,
// Ribeirão Preto one), a trailer of another owner, the contracting party while there is
// no CIOT, the notes off (bank data written, no PIX), instalments "001", "002" by due date.
TEST_F(MDFeEmbedded, TheTX2OfAManifest)
{
    DialogScript dialogs;
    ModalScript modal;
    Manifesto();
    Executa(QStringLiteral("DELETE FROM NF_VIGENCIA_NOTA_TECNICA"));  // no note in force
    // The times carry the database session's time zone, not the emitter state's.
    Executa(QStringLiteral("UPDATE NORVA_MAT.ESTADO SET FUSO_HORARIO = '-05:00' WHERE UF = 'SP'"));
    TF_eDoc f(Application);
    AbreParametros(f);
    // SP was just set to -05:00, so an event query that took its offset from the state would end
    // in -05:00 and fail here. Only the offset is compared, not the time itself.
    for (TQuery* evento : {f.Q_CancelamentoMDFe, f.Q_EncerramentoMDFe}) {
        evento->ParamByName(QStringLiteral("ID_MDFE")).AsInteger(81);
        evento->Open();
        EXPECT_TRUE(evento->FieldByName(QStringLiteral("DATA_HORA_EVENTO")).AsString().endsWith(QStringLiteral("-03:00"))) << evento->Name().toStdString();
        evento->Close();
    }
    TMDFe mdfe;
    mdfe.id_mdfe = 81;
    // Only the id is given. gerarMDFe reads the rest from the database, fills the lines and the
    // access key of mdfe, and writes its second argument as the lot number, here 88.
    f.gerarMDFe(mdfe, 88);
    // Capitals make the comparisons blind to letter case, so the expected strings below must be in
    // capitals too, even where the stored value is not.
    const QStringList l = Maiusculas(mdfe.MDFe);
    EXPECT_EQ(l.mid(0, 3), (QStringList{"INCLUIRENVIMDFE", "IDLOTE=88", "VERSAO=3.00"}));
    EXPECT_EQ(mdfe.chave_acesso, QStringLiteral("35261211444777000161580010000000451000000451"));
    // Grupo gives the lines between an opening and a closing marker without the markers. An index
    // counted from 0 picks a later group of the same name.
    const QStringList cab = Grupo(l, "INCLUIRENVIMDFE", "SALVARENVIMDFE");
    EXPECT_TRUE(cab.contains("TPTRANSP_20=1"));
    EXPECT_TRUE(cab.contains("UFINI_18=SP")) << "THE STATE OF THE LOADING MUNICIPALITY";
    EXPECT_TRUE(cab.contains("UFFIM_19=SP")) << "THE STATE OF THE UNLOADING MUNICIPALITIES";
    // The manifest's id padded to eight digits, 81 giving 00000081; it is not the manifest number,
    // which is 45.
    EXPECT_TRUE(cab.contains("CMDF_11=00000081"));
    EXPECT_TRUE(cab.contains("DHEMI_14=2026-12-16T10:00:00-03:00")) << cab.join("\n").toStdString();
    EXPECT_TRUE(cab.contains("QNFE_71=3"));
    EXPECT_FALSE(cab.join("\n").contains("QCT_70")) << "A TOTAL OF 0 WRITES NO LINE";
    EXPECT_TRUE(cab.contains("VCARGA_73=15250.50"));
    EXPECT_TRUE(cab.contains("QCARGA_75=12000.0001"));
    EXPECT_TRUE(cab.contains("CEP_37=14000000"));
    EXPECT_TRUE(cab.contains("TPCARGA_200=05"));
    EXPECT_FALSE(cab.join("\n").contains("HASHCSRT_184"));
    EXPECT_EQ(Grupo(l, "INCLUIRINFMUNCARREGA", "SALVARINFMUNCARREGA"), (QStringList{"CMUNCARREGA_21=3543402", "XMUNCARREGA_22=RIBEIRAO PRETO"}));
    EXPECT_EQ(Grupo(l, "INCLUIRINFPERCURSO", "SALVARINFPERCURSO"), (QStringList{"UFPER_24=MG"}));
    // The documents were inserted for cities 3, 2, 3. Opening a group at each change of city in
    // that order would give three groups, so a count of 2 shows that they are gathered by city
    // first.
    EXPECT_EQ(l.count("INCLUIRINFMUNDESCARGA"), 2);
    // Ribeirão Preto comes first although the first document inserted belongs to Sertãozinho. Both
    // the municipality number and the name give this order.
    const QStringList ribeirao = Grupo(l, "INCLUIRINFMUNDESCARGA", "SALVARINFMUNDESCARGA", 0);
    const QStringList sertaozinho = Grupo(l, "INCLUIRINFMUNDESCARGA", "SALVARINFMUNDESCARGA", 1);
    EXPECT_EQ(ribeirao.mid(0, 2), (QStringList{"CMUNDESCARGA_46=3543402", "XMUNDESCARGA_47=RIBEIRAO PRETO"}));
    EXPECT_EQ(ribeirao.count("INCLUIRINFNFE"), 1);
    // The second key inserted is the one for city 2, which ties the document to its own city and
    // not merely to the right count.
    EXPECT_TRUE(ribeirao.contains("CHNFE_58=35261211444777000161550010000000021000000021"));
    EXPECT_EQ(sertaozinho.count("INCLUIRINFNFE"), 2);
    EXPECT_TRUE(sertaozinho.contains("CHNFE_58=35261211444777000161550010000000011000000011"));
    EXPECT_EQ(Grupo(l, "INCLUIRLACRES", "SALVARLACRES"), (QStringList{"NLACRE_77=L-77"}));
    const QStringList rodo = Grupo(l, "INCLUIRRODO", "SALVARRODO");
    EXPECT_TRUE(rodo.contains("RNTRC_RODO_2=01234567"));
    EXPECT_TRUE(rodo.contains("PLACA_RODO_6=ABC1D23"));
    EXPECT_FALSE(rodo.join("\n").contains("TPPROP_33")) << "THE TRACTION VEHICLE IS THE EMITTER'S";
    EXPECT_FALSE(rodo.join("\n").contains("CNPJ_RODO_29")) << "AN OWNER TYPE ALONE MARKS NO OTHER OWNER";
    // The combination category needs the note in force and a toll voucher, and this manifest has
    // neither; the next test supplies both.
    EXPECT_FALSE(rodo.join("\n").contains("CATEGCOMBVEIC_RODO_213"));
    EXPECT_EQ(Grupo(l, "INCLUIRCONDUTOR", "SALVARCONDUTOR"), (QStringList{"XNOME_RODO_13=JOSE MOTORISTA", "CPF_RODO_14=98765432100"}));
    const QStringList reboque = Grupo(l, "INCLUIRVEICREBOQUE", "SALVARVEICREBOQUE");
    EXPECT_EQ(l.count("INCLUIRVEICREBOQUE"), 1);
    EXPECT_TRUE(reboque.contains("PLACA_RODO_17=REB2E45"));
    EXPECT_TRUE(reboque.contains("CPF_RODO_37=12345678909"));
    // The owner type 'F' selects the CPF line, and the other-owner flag brings the owner block
    // that the traction vehicle lacks.
    EXPECT_TRUE(reboque.contains("TPPROP_42=2"));
    const QStringList contratante = Grupo(l, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE");
    EXPECT_TRUE(contratante.contains("CNPJ_RODO_173=11444777000161"));
    EXPECT_FALSE(contratante.join("\n").contains("NROCONTRATO_219")) << "THE 2022.001 NOTE IS NOT IN FORCE";
    const QStringList seguro = Grupo(l, "INCLUIRSEG", "SALVARSEG");
    EXPECT_TRUE(seguro.contains("RESPSEG_153=1"));
    // The search runs inside the insurance group and not over the whole text, so an endorsement
    // written outside its policy would not be found.
    EXPECT_EQ(Grupo(seguro, "INCLUIRNAVER", "SALVARNAVER"), (QStringList{"NAVER_159=AV-1"}));
    EXPECT_EQ(seguro.count("INCLUIRNAVER"), 1) << "A BLANK ENDORSEMENT IS LEFT OUT";
    const QStringList pag = Grupo(l, "INCLUIRINFPAG", "SALVARINFPAG");
    EXPECT_TRUE(pag.contains("CODBANCO_191=001"));
    EXPECT_TRUE(pag.contains("CODAGENCIA_192=12345"));
    EXPECT_TRUE(pag.contains("CNPJIPEF_193=55666777000188"));
    EXPECT_FALSE(pag.join("\n").contains("INDALTODESEMP_214")) << "THE 2021.001 NOTE IS NOT IN FORCE";
    EXPECT_FALSE(pag.join("\n").contains("PIX_215"));
    EXPECT_TRUE(pag.contains("VCONTRATO_189=3000.00"));
    EXPECT_EQ(Grupo(l, "INCLUIRCOMP", "SALVARCOMP"), (QStringList{"TPCOMP_194=01", "VCOMP_195=150.00", "XCOMP_196=VALE PEDÁGIO"}));
    // Whole groups are compared, so an extra line inside an instalment would fail as well as a
    // wrong number, date or value.
    EXPECT_EQ(Grupo(l, "INCLUIRINFPRAZO", "SALVARINFPRAZO", 0), (QStringList{"NPARCELA_197=001", "DVENC_198=2027-01-10", "VPARCELA_199=2000.00"}));
    EXPECT_EQ(Grupo(l, "INCLUIRINFPRAZO", "SALVARINFPRAZO", 1), (QStringList{"NPARCELA_197=002", "DVENC_198=2027-02-10", "VPARCELA_199=1000.00"}));
    // The groups in their order.
    QStringList ordem;
    // Keeps the first appearance of each opening marker. A group that repeats, such as
    // INCLUIRINFNFE in two cities, counts once, so the list below fixes the order of the kinds of
    // group and not how often each occurs.
    for (const QString& linha : l)
        if (linha.startsWith("INCLUIR", Qt::CaseInsensitive) && !ordem.contains(linha)) ordem << linha;
    EXPECT_EQ(ordem, (QStringList{"INCLUIRENVIMDFE", "INCLUIRINFMUNCARREGA", "INCLUIRINFPERCURSO", "INCLUIRINFMUNDESCARGA", "INCLUIRINFNFE",
                                  "INCLUIRLACRES", "INCLUIRRODO", "INCLUIRCONDUTOR", "INCLUIRVEICREBOQUE", "INCLUIRINFCONTRATANTE", "INCLUIRSEG",
                                  "INCLUIRNAVER", "INCLUIRINFPAG", "INCLUIRCOMP", "INCLUIRINFPRAZO"}));
    // The stored text is compared with the raw lines, letter case included. Splitting keeps empty
    // parts, so a trailing line break without a matching empty last line in mdfe.MDFe would fail
    // too.
    EXPECT_EQ(Valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM NORVA_FIS.MDFE WHERE ID_MDFE = 81")).split("\r\n"), mdfe.MDFe);
}

// A complete CIOT, or a toll voucher, leaves the contracting party out; the 2021.001 note
// in force brings the PIX key (and drops the bank data), the voucher type and the highest
// vehicle combination; a key-less manifest stops the text.
TEST_F(MDFeEmbedded, TheSwitchesOfTheTX2)
{
    DialogScript dialogs;
    ModalScript modal;
    Manifesto();
    // The contracting party seeded by Manifesto stays in its table; the CIOT number together with
    // its CNPJ is what must keep it out of the text.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_CIOT VALUES (81, '123456789012', '11444777000161')"));
    Executa(QStringLiteral("DELETE FROM NF_VIGENCIA_NOTA_TECNICA"));
    // Both notes start well before the manifest's emission on 16/12/2026, so both count as in
    // force.
    Executa(QStringLiteral("INSERT INTO NF_VIGENCIA_NOTA_TECNICA VALUES ('2021.001', 1, '58', 1.01, 'P', TO_DATE('01/06/2021', 'DD/MM/YYYY'))"));
    Executa(QStringLiteral("INSERT INTO NF_VIGENCIA_NOTA_TECNICA VALUES ('2022.001', 1, '58', 1, 'P', TO_DATE('01/06/2022', 'DD/MM/YYYY'))"));
    // A high-performance transport whose hirer allows the advance and the instalments ahead.
    Executa(QStringLiteral("UPDATE NORVA_FIS.MDFE_PAGAMENTO_FRETE SET TRANSPORTE_ALTO_DESEMPENHO = 1, PERMITE_ANTECIPAR_ADIANTAMENTO = 1,"
                           " ANTECIPACAO_PARCELA = 2 WHERE ID_MDFE = 81"));
    TF_eDoc f(Application);
    AbreParametros(f);
    TMDFe mdfe;
    mdfe.id_mdfe = 81;
    f.gerarMDFe(mdfe, 89);
    const QStringList l = Maiusculas(mdfe.MDFe);
    EXPECT_EQ(l.count("INCLUIRINFCONTRATANTE"), 0);
    EXPECT_EQ(Grupo(l, "INCLUIRINFCIOT", "SALVARINFCIOT"), (QStringList{"CIOT_RODO_3=123456789012", "CNPJ_RODO_161=11444777000161"}));
    const QStringList pag = Grupo(l, "INCLUIRINFPAG", "SALVARINFPAG");
    // Stored in small letters; the capitals come from Maiusculas and not from the generated text.
    EXPECT_TRUE(pag.contains("PIX_215=PIX@DEMO.COM")) << pag.join("\n").toStdString();
    EXPECT_FALSE(pag.join("\n").contains("CODBANCO_191"));
    EXPECT_FALSE(pag.join("\n").contains("CNPJIPEF_193")) << "A PIX KEY DROPS THE BANK DATA";
    EXPECT_TRUE(pag.contains("INDALTODESEMP_214=1"));
    EXPECT_TRUE(pag.contains("INDANTECIPAADIANT_217=1"));
    EXPECT_TRUE(pag.contains("TPANTECIP_218=2"));

    // The CIOT has to go before the voucher is tried. Left in place, it would keep the contracting
    // party out by itself and the check below would prove nothing about vouchers.
    Executa(QStringLiteral("DELETE FROM NORVA_FIS.MDFE_CIOT"));
    // The last value, 7, is the vehicle combination. It is expected as 07 among the lines of the
    // RODO group, while price, type and purchase number are looked for in the DISP group.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_VALE_PEDAGIO VALUES (81, '22333444000155', '11444777000161', 'C-1', 35.5, '01', 7)"));
    f.gerarMDFe(mdfe, 90);
    EXPECT_EQ(Maiusculas(mdfe.MDFe).count("INCLUIRINFCONTRATANTE"), 0) << "A TOLL VOUCHER LEAVES THE CONTRACTING PARTY OUT";
    const QStringList disp = Grupo(Maiusculas(mdfe.MDFe), "INCLUIRDISP", "SALVARDISP");
    EXPECT_TRUE(disp.contains("VVALEPED_RODO_71=35.50"));
    EXPECT_TRUE(disp.contains("TPVALEPED_RODO_212=01"));
    EXPECT_TRUE(disp.contains("CNPJFORN_RODO_25=22333444000155"));
    EXPECT_TRUE(disp.contains("CNPJPG_RODO_26=11444777000161"));
    EXPECT_TRUE(disp.contains("NCOMPRA_RODO_27=C-1"));
    EXPECT_TRUE(Grupo(Maiusculas(mdfe.MDFe), "INCLUIRRODO", "SALVARRODO").contains("CATEGCOMBVEIC_RODO_213=07"));

    // mdfe has already been through two successful calls, so the refusal must follow the key in
    // the row and not whatever the structure still holds.
    Executa(QStringLiteral("UPDATE NORVA_FIS.MDFE SET CHAVE_ACESSO = NULL WHERE ID_MDFE = 81"));
    try {
        f.gerarMDFe(mdfe, 91);
        // Reached only when nothing was raised. ADD_FAILURE records the failure without throwing,
        // so the handler below does not catch it; the handler is there to compare the message,
        // which EXPECT_THROW cannot do.
        ADD_FAILURE() << "a manifest without a key gave a text";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
}

// The situation writers and the new driver's row on the stand-in's tables.
TEST_F(MDFeEmbedded, TheSituationWritersRunOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    Manifesto();
    TF_eDoc f(Application);
    // Reads state and emission form from the table at each call, as in "P/1", so the checks see
    // what was written and not what the form keeps in memory.
    auto situacao = [] { return Valor(QStringLiteral("SELECT SITUACAO_MDFE || '/' || FORMA_EMISSAO FROM NORVA_FIS.MDFE WHERE ID_MDFE = 81")); };
    f.carregarModosMDFe();
    TMDFe mdfe;
    mdfe.id_mdfe = 81;
    f.setarFormaEmissaoMDFe(mdfe);
    f.setarSituacaoMDFeProcessamento(81);
    EXPECT_EQ(situacao(), "P/1");
    TRetornoManager r;
    r.id_documento = 81;
    r.situacao = QStringLiteral("A");
    r.protocolo = QStringLiteral("135260000011111");
    r.dataAutorizacao = QStringLiteral("17/12/2026 09:58:12");
    f.setarSituacaoMDFeAutorizado(r);
    EXPECT_EQ(situacao(), "A/1");
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUMERO_PROTOCOLO FROM NORVA_FIS.MDFE WHERE ID_MDFE = 81")), "135260000011111");
    // The same reply goes on to the closing and still carries the authorisation's protocol. The
    // closing protocol has a field and a column of its own, so the first one is not overwritten.
    r.situacao = QStringLiteral("E");
    r.dataEncerramento = QStringLiteral("18/12/2026 08:00:00");
    r.protocoloEncerramento = QStringLiteral("135260000033333");
    f.setarSituacaoMDFeEncerrado(r);
    EXPECT_EQ(situacao(), "E/1");
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUMERO_PROTOCOLO_ENCERRAMENTO FROM NORVA_FIS.MDFE WHERE ID_MDFE = 81")), "135260000033333");
    // The writers put their letter whatever the state before: the manifest goes from closed to
    // denied and then back to typing without being refused.
    f.setarSituacaoMDFeDenegado(81);
    EXPECT_EQ(situacao(), "G/1");
    f.setarSituacaoMDFeDigitacao(81);
    EXPECT_EQ(situacao(), "D/1");
    Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CODIGO_FUNCAO_MOTORISTA = 4"));
    // The CPF exists only on the entity, and the employee row points to it by ID_ENTIDADE. The two
    // names differ so that the final check can tell that the driver's name comes from the
    // employee.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (7001, 'PEDRO', '11122233344')"));
    Executa(QStringLiteral("INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_FUNCAO) VALUES (31, 'PEDRO MOTORISTA', 7001, 4)"));
    // gravarCondutorMDFe takes the driver from the query it is handed, so the query must be open
    // on employee 31 before the call.
    ReabreConsulta(*f.Q_DadosCondutorMDFe, {{"CODIGO", Variant(31)}});
    f.gravarCondutorMDFe(f.Q_DadosCondutorMDFe, 81);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOME || '/' || CPF || '/' || ID_ENTIDADE FROM NORVA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = 81 AND ID_MDFE_MOTORISTA <> 100")),
              "PEDRO MOTORISTA/11122233344/7001");
}

// The MDF-e tab opened with a handed-over manifest: the grid's row, the buttons of the tab
// and the two modes.
TEST_F(MDFeEmbedded, TheTabShowsItsManifests)
{
    DialogScript dialogs;
    ModalScript modal;
    Manifesto();
    // Hands manifest 81 over to the tab: the number goes in under key 16, and the grid must then
    // show exactly one row.
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (16, 81)"));
    ManagerDaEmpresa(9);
    dialogs.ExpectContaining(QStringLiteral("certificado"));
    TF_eDoc f(Application);
    // The checks live in the modal handler, which runs only if the form is really shown. Without
    // this flag, a tab that never opened would pass.
    bool mostrou = false;
    modal.On("TF_eDoc", [&](TForm&) {
        mostrou = true;
        EXPECT_TRUE(f.abaMDFeVisivel());
        EXPECT_FALSE(f.TabSheetNFe->TabVisible());
        EXPECT_EQ(f.cxGridDBTVMDFe->ViewData.RowCount(), 1);
        // Three NF-e and no CT make the 3 of this total.
        EXPECT_EQ(f.Q_MDFe->FieldByName(QStringLiteral("TOTAL_QUANTIDADE_DOC")).DisplayText(), "3");
        // DisplayText carries the screen format, with a point for thousands and a comma for
        // decimals, unlike the 15250.50 of the generated text.
        EXPECT_EQ(f.Q_MDFe->FieldByName(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP")).DisplayText(), "15.250,50");
        EXPECT_EQ(f.Q_MDFe->FieldByName(QStringLiteral("MODO")).AsString(), "Normal");
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DAMDFE");
        EXPECT_TRUE(f.btnEncerra->Visible());
        EXPECT_FALSE(f.btnInserirCondutor->Visible());
        EXPECT_EQ(f.comboModo->Items().Count(), 2);
        // Lets pending layout and paint events run first, so that the picture shows the finished
        // tab.
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("edoc_mdfe_demo.png")));
        return mrCancel;
    });
    f.gerenciarMDFe();
    EXPECT_TRUE(mostrou);
}

} // namespace
