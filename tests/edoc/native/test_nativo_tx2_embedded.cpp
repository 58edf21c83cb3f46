// The native screen's MDF-e text over the embedded stand-in, from a demo manifest's rows:
// the same lines as the manager screen's text of the same rows, field by field in the
// head, the unloading cities and the payment; zero document counts write no line; the
// PIX key only once note 2021.001 is in force, and then no bank data.
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_NFSe.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"
#include "platform/db/Query.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/ui/testing/GTest.h"
#include "tests/edoc/EdocStandInFixture.h"

namespace {

class TX2MDFeNativoEmbutido : public EdocStandInTest {
protected:
    // Manifest 82 of company 1, typed, issued in Ribeirão Preto: three NF-e in two
    // unloading cities, no CT-e, a driver and a payment with a PIX key and bank data.
    static void Manifesto()
    {
        Executa(QStringLiteral(
            "INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE, SITUACAO_FECHAMENTO, FORMA_EMISSAO, MODELO_CODIGO_DOCUMENTO, SERIE,"
            " NUMERO_MDFE, CHAVE_ACESSO, CHAVE_ACESSO_DIGITO, DATA_EMISSAO, EMITENTE_ID_ENTIDADE, EMITENTE_TIPO, EMITENTE_CNPJ, EMITENTE_RAZAO_SOCIAL,"
            " EMITENTE_UF, EMITENTE_UF_CODIGO_IBGE, EMITENTE_MUNICIPIO_CODIGO, EMITENTE_CEP, MODAL, TOTAL_QUANTIDADE_NFE, TOTAL_QUANTIDADE_CT,"
            " TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_PESO_BRUTO_CARGA, VEICULO1_CODIGO, VEICULO1_PLACA, VEICULO1_TARA, VEICULO1_TIPO_RODADO,"
            " VEICULO1_TIPO_CARROCERIA, VEICULO1_UF, USUARIO_CRIACAO, SEQUENCIAL_ROMANEIO)"
            " VALUES (82, 1, 'D', 'F', 1, '58', 1, 46, '35261211444777000161580010000000461000000462', '2',"
            " TO_DATE('16/12/2026 10:00:00', 'DD/MM/YYYY HH24:MI:SS'), 900, 1, '11444777000161', 'FRIGORIFICO DEMO', 'SP', 35, 3543402,"
            " '14000-000', 1, 3, 0, 15250.5, 12000, 'CAV1', 'ABC1D23', 9000, '03', '02', 'SP', 'EDOC', 1000)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.V_MDFE (ID_MDFE, CODIGO_EMPRESA, TIPO_TRANSPORTADOR, RNTRC,"
                               " TIPO_CARGA, PRODUTO_PREDOMINANTE, CEP_INICIAL, CEP_FINAL) VALUES (82, 1, 'ETC', '1234567', 5,"
                               " 'CARNE BOVINA', '14000-000', '14160-000')"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_LOCAL_CARREGAMENTO VALUES (82, 2)"));
        for (const char* v : {"(82, 3, '35261211444777000161550010000000011000000011', 3)",
                              "(82, 3, '35261211444777000161550010000000021000000021', 2)",
                              "(82, 3, '35261211444777000161550010000000031000000031', 3)"})
            Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE, MODELO_TIPO, CHAVE_ACESSO, "
                                   "MUNICIPIO_DESCARREGAMENTO_ID) VALUES ")
                    + QString::fromLatin1(v));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_MOTORISTA VALUES (110, 82, 700, 'JOSE MOTORISTA', '987.654.321-00')"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_PAGAMENTO_FRETE (ID_MDFE_PAGAMENTO_FRETE, ID_MDFE, VALOR_CONTRATO, TIPO_PAGAMENTO,"
                               " CHAVE_PIX, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA) VALUES (11, 82, 3000, 1, 'pix@demo.com', '1', '1234', '5')"));
    }
    QStringList TextoNativo(double lote)
    {
        TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
        TMDFe mdfe;
        mdfe.id_mdfe = 82;
        f.gerarTX2MDFe(mdfe, lote);
        EXPECT_EQ(mdfe.chave_acesso, QStringLiteral("35261211444777000161580010000000461000000462"));
        return mdfe.MDFe;
    }
    QStringList TextoGerenciador(double lote)
    {
        TF_eDoc f(Application);
        f.Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(1);
        f.Q_Parametros->Open();
        TMDFe mdfe;
        mdfe.id_mdfe = 82;
        f.gerarMDFe(mdfe, lote);
        return mdfe.MDFe;
    }
    ScopedEdocFake sefaz_;
};

} // namespace

// Without a note in force: the same text as the manager's, the head's values one by one,
// no CT-e count line, the NF-e in their cities, the bank data and no PIX; the text stored.
TEST_F(TX2MDFeNativoEmbutido, TheManifestsTextFieldByField)
{
    DialogScript dialogs;
    ModalScript modal;
    Manifesto();
    Executa(QStringLiteral("DELETE FROM NF_VIGENCIA_NOTA_TECNICA"));
    const QStringList nativo = TextoNativo(91);
    EXPECT_EQ(nativo, TextoGerenciador(91)) << nativo.join("\n").toStdString();
    const QStringList l = Maiusculas(nativo);
    EXPECT_EQ(l.mid(0, 3), (QStringList{"INCLUIRENVIMDFE", "IDLOTE=91", "VERSAO=3.00"}));
    const QStringList cab = Grupo(l, "INCLUIRENVIMDFE", "SALVARENVIMDFE");
    for (const char* campo : {"CUF_5=35", "MOD_8=58", "SERIE_9=1", "NMDF_10=46", "CMDF_11=00000082", "CDV_12=2", "TPEMIS_15=1", "TPTRANSP_20=1",
                              "UFINI_18=SP", "UFFIM_19=SP", "CNPJ_26=11444777000161", "CMUN_35=3543402", "CEP_37=14000000", "QNFE_71=3",
                              "VCARGA_73=15250.50", "QCARGA_75=12000.0001", "TPCARGA_200=05", "XPROD_201=CARNE BOVINA", "CEP_204=14000000",
                              "CEP_207=14160000", "DHEMI_14=2026-12-16T10:00:00-03:00"})
        EXPECT_TRUE(cab.contains(QString::fromLatin1(campo))) << campo << "\n" << cab.join("\n").toStdString();
    for (const char* contagem : {"QCTE_69", "QCT_70", "QNF_72"})
        EXPECT_FALSE(cab.join("\n").contains(QString::fromLatin1(contagem))) << contagem << ": a count of 0 writes no line";
    EXPECT_EQ(l.count("INCLUIRINFMUNDESCARGA"), 2);
    EXPECT_EQ(Grupo(l, "INCLUIRINFMUNDESCARGA", "SALVARINFMUNDESCARGA", 1).count("INCLUIRINFNFE"), 2);
    EXPECT_EQ(Grupo(l, "INCLUIRCONDUTOR", "SALVARCONDUTOR"), (QStringList{"XNOME_RODO_13=JOSE MOTORISTA", "CPF_RODO_14=98765432100"}));
    const QStringList pag = Grupo(l, "INCLUIRINFPAG", "SALVARINFPAG");
    EXPECT_TRUE(pag.contains("CODBANCO_191=001"));
    EXPECT_TRUE(pag.contains("CODAGENCIA_192=12345"));
    EXPECT_TRUE(pag.contains("VCONTRATO_189=3000.00"));
    EXPECT_FALSE(pag.join("\n").contains("PIX_215"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM NORVA_FIS.MDFE WHERE ID_MDFE = 82")).split("\r\n"), nativo);
}

// Two cities of one IBGE code are one unloading municipality: one group, with the
// documents of both, named by the greater name.
TEST_F(TX2MDFeNativoEmbutido, OneUnloadingGroupPerIbgeCode)
{
    DialogScript dialogs;
    ModalScript modal;
    Manifesto();
    Executa(QStringLiteral("DELETE FROM NF_VIGENCIA_NOTA_TECNICA"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)"
                           " SELECT 9004, 9004, 'ZZ DISTRITO', C.UF, C.CODIGO_MUNICIPIO_IBGE FROM NORVA_FIN.CIDADE C WHERE C.ID_CIDADE = 3"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE, MODELO_TIPO, CHAVE_ACESSO, MUNICIPIO_DESCARREGAMENTO_ID)"
                           " VALUES (82, 3, '35261211444777000161550010000000041000000041', 9004)"));
    const QStringList l = Maiusculas(TextoNativo(93));
    EXPECT_EQ(l.count("INCLUIRINFMUNDESCARGA"), 2) << l.join("\n").toStdString();
    const QStringList segundo = Grupo(l, "INCLUIRINFMUNDESCARGA", "SALVARINFMUNDESCARGA", 1);
    EXPECT_EQ(segundo.count("INCLUIRINFNFE"), 3) << segundo.join("\n").toStdString();
    EXPECT_TRUE(segundo.contains("XMUNDESCARGA_47=ZZ DISTRITO")) << segundo.join("\n").toStdString();
}

// Note 2021.001 in force: the PIX key and none of the bank, branch or IPEF lines; the
// note dated exactly 01/01/2021 does not count.
TEST_F(TX2MDFeNativoEmbutido, ThePixKeyComesWithTheNoteAndDropsTheBankData)
{
    DialogScript dialogs;
    ModalScript modal;
    Manifesto();
    Executa(QStringLiteral("DELETE FROM NF_VIGENCIA_NOTA_TECNICA"));
    Executa(QStringLiteral("INSERT INTO NF_VIGENCIA_NOTA_TECNICA VALUES ('2021.001', 1, '58', 1.01, 'P', TO_DATE('01/06/2021', 'DD/MM/YYYY'))"));
    QStringList pag = Grupo(Maiusculas(TextoNativo(92)), "INCLUIRINFPAG", "SALVARINFPAG");
    EXPECT_TRUE(pag.contains("PIX_215=PIX@DEMO.COM")) << pag.join("\n").toStdString();
    for (const char* banco : {"CODBANCO_191", "CODAGENCIA_192", "CNPJIPEF_193"}) EXPECT_FALSE(pag.join("\n").contains(QString::fromLatin1(banco))) << banco;
    const int pixDepois = pag.indexOf("PIX_215=PIX@DEMO.COM");
    EXPECT_GT(pixDepois, pag.indexOf("INDPAG_190=1")) << "the key follows the payment kind";

    Executa(QStringLiteral("UPDATE NF_VIGENCIA_NOTA_TECNICA SET DATA_VIGENCIA = TO_DATE('01/01/2021', 'DD/MM/YYYY')"));
    pag = Grupo(Maiusculas(TextoNativo(93)), "INCLUIRINFPAG", "SALVARINFPAG");
    EXPECT_FALSE(pag.join("\n").contains("PIX_215")) << "a note in force from 01/01/2021 counts as not in force";
    EXPECT_TRUE(pag.contains("CODBANCO_191=001"));
}

namespace {

// CT-e 9601 of layout 4.00 of the demo company: an NF-e, a service component of the first
// material, a cargo line, two vehicles and a driver.
void CTe400NativoEmbutido()
{
    EdocStandInTest::Executa(QStringLiteral(
        "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, TIPO_CTE, TIPO_SERVICO, VERSAO_MODAL, CHAVE_ACESSO, FECHADO, SERIE, NUMERO_DOCUMENTO)"
        " VALUES (9601, 1, 'D', 0, 0, '4.00', '35261211444777000161570010000096011000096010', 1, 1, 9601)"));
    EdocStandInTest::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, NFE_CHAVE_ACESSO) VALUES"
                                            " (96011, 9601, 55, '35261211444777000161550010000000011000000011')"));
    EdocStandInTest::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_COMPONENTE_TRANSPORTE VALUES (96012, 1)"));
    EdocStandInTest::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_SERVICO_COMPONENTE VALUES (96013, 9601, 96012, 850)"));
    EdocStandInTest::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_CARGA VALUES (96014, 9601, '01', 'PESO BRUTO', 12000)"));
    for (const char* v : {"(96015, 9601, '03', 'ABC1D23', 'SP')", "(96016, 9601, '00', 'REB2E45', 'MG')"})
        EdocStandInTest::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, TIPO_RODADO, PLACA, UF) VALUES ")
                                 + QString::fromLatin1(v));
    EdocStandInTest::Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, NOME, CPF, ID_CTE) VALUES"
                                            " (96017, 'JOAO DA SILVA', '012.345.678-90', 9601)"));
}

} // namespace

// The 4.00 CT-e: the same lines as the manager screen's text of the same rows (which ends
// with its recipients' e-mail line), the head's layout and key, the NF-e, component and
// cargo groups, and the plates and driver as remarks instead of vehicle groups.
TEST_F(TX2MDFeNativoEmbutido, TheCTe400TextFieldByField)
{
    DialogScript dialogs;
    ModalScript modal;
    CTe400NativoEmbutido();
    TF_eDoc_Nativo f(static_cast<TComponent*>(nullptr));
    TCTe cte;
    cte.id_cte = 9601;
    f.montarTX2CTe(cte);
    const QStringList nativo = cte.CTe;
    TF_eDoc g(Application);
    g.Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).AsInteger(1);
    g.Q_Parametros->Open();
    TCTe doGerenciador;
    doGerenciador.id_cte = 9601;
    g.gerarTX2CTe(doGerenciador);
    QStringList gerenciador = doGerenciador.CTe;
    ASSERT_FALSE(gerenciador.isEmpty());
    EXPECT_TRUE(gerenciador.last().startsWith(QStringLiteral("emaildestinatario="), Qt::CaseInsensitive));
    gerenciador.removeLast();
    EXPECT_EQ(Maiusculas(nativo), Maiusculas(gerenciador)) << nativo.join("\n").toStdString();
    const QStringList l = Maiusculas(nativo);
    const QStringList cab = Grupo(l, "INCLUIRCTE", "SALVARCTE");
    EXPECT_TRUE(cab.contains("VERSAO_2=4.00")) << cab.join("\n").toStdString();
    EXPECT_EQ(cte.chave_acesso, QStringLiteral("35261211444777000161570010000096011000096010"));
    EXPECT_TRUE(cab.join("\n").contains("35261211444777000161570010000096011000096010"));
    EXPECT_EQ(l.count("INCLUIRINFNFE"), 1) << l.join("\n").toStdString();
    EXPECT_TRUE(Grupo(l, "INCLUIRINFNFE", "SALVARINFNFE").join("\n").contains("=35261211444777000161550010000000011000000011"));
    EXPECT_EQ(l.count("INCLUIRCOMP"), 1);
    EXPECT_TRUE(Grupo(l, "INCLUIRCOMP", "SALVARCOMP").contains("VCOMP_232=850.00")) << Grupo(l, "INCLUIRCOMP", "SALVARCOMP").join("\n").toStdString();
    EXPECT_EQ(Grupo(l, "INCLUIRINFQ", "SALVARINFQ"), (QStringList{"CUNID_274=01", "TPMED_275=PESO BRUTO", "QCARGA_276=12000.0000"}));
    EXPECT_EQ(l.count("INCLUIROBSCONT"), 3);
    EXPECT_EQ(l.count("INCLUIRVEIC"), 0);
    EXPECT_EQ(l.count("INCLUIRMOTO"), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.CTE WHERE ID_CTE = 9601 AND ARQUIVO_TX2 IS NOT NULL")), QStringLiteral("1"));
}

// The service invoice's tax values are the sums of each item's value taken to 2 decimals
// (two items of 0.005 make 0.02, not the 0.01 of the rounded sum); the city's own layout
// ends its items with the constant "False".
TEST_F(TX2MDFeNativoEmbutido, TheServiceInvoicesTaxesAddTheItemsRoundedValues)
{
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA) VALUES (8801, 1)"));
    Executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SEQUENCIAL_NOTA)"
                           " VALUES (8802, 1, 'D', 12, 8801)"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE,"
                           " VALOR_UNITARIO, VALOR_TOTAL, BASE_PIS, ALIQUOTA_PIS) VALUES (1, 8801, 'FRETE', 1, 1, 1, 1, 0.5), (2, 8801, 'FRETE', 1, 1, 1, 1, 0.5)"));
    Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET CIDADE = 'RIBEIRAO PRETO' WHERE CODIGO_EMPRESA = 1"));
    TQuery geral(QStringLiteral("Data_Base"));
    geral.SQL.Assign(SqlTagsNFSe());
    geral.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(8802);
    geral.ParamByName(QStringLiteral("DADOS_IMPRESSAO")).AsString(QStringLiteral("x"));
    geral.Open();
    ASSERT_FALSE(geral.IsEmpty());
    EXPECT_DOUBLE_EQ(geral.FieldByName(QStringLiteral("ValorPis")).AsFloat(), 0.02);
    TQuery birigui(QStringLiteral("Data_Base"));
    birigui.SQL.Assign(SqlTagsNFSeBirigui());
    birigui.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(8802);
    birigui.ParamByName(QStringLiteral("DADOS_IMPRESSAO")).AsString(QStringLiteral("x"));
    birigui.Open();
    EXPECT_DOUBLE_EQ(birigui.FieldByName(QStringLiteral("Pis")).AsFloat(), 0.02);
    TQuery itens(QStringLiteral("Data_Base"));
    itens.SQL.Assign(SqlItensNFSeBirigui());
    itens.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(8802);
    itens.Open();
    EXPECT_EQ(itens.RecordCount(), 2);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("ImpostoRetido")).AsString(), "False");
}
