/*
 * Fixes the starting values and copy behaviour of the return records: texts are copied by value,
 * while the protNFe array and the XML list are shared between copies.
 */
#include "shell/routines/U_NORVA.h" // the whole set compiles together
#include <gtest/gtest.h>

TEST(RetornoEdoc, RegistroNovoVazio)
{
    // A const object without an initializer compiles only if the type has a user-provided
    // constructor or default values for its members.
    const TRetornoManager r;
    EXPECT_EQ(r.id_documento, 0);
    for (const QString* t : {&r.recibo, &r.protocolo, &r.chaveAcesso, &r.digitoChaveAcesso, &r.formaEmissao,
                             &r.modeloDocumento, &r.codigoRetorno, &r.descricaoRetorno, &r.situacao,
                             &r.descricaoSituacao, &r.eMailEnviado, &r.destinatariosEmail, &r.descricaoFormaEmissao,
                             &r.dataCancelamento, &r.dataAutorizacao, &r.numero_documento, &r.serie_documento,
                             &r.protocoloCancelamento, &r.xmlDestinatario, &r.dataEncerramento,
                             &r.protocoloEncerramento, &r.retorno_completo})
        EXPECT_TRUE(t->isEmpty());
    EXPECT_FALSE(r.EPEC);
    EXPECT_EQ(r.XML, nullptr);
}

TEST(RetornoEdoc, CopiaDoReciboCompartilhaOsResultados)
{
    TRetornoRecibo recibo;
    recibo.cStat = QStringLiteral("104");
    recibo.protNFe.SetLength(2);
    recibo.protNFe[0].chaveAcesso = QStringLiteral("52060433009911002506550120000007800267301615");

    TRetornoRecibo copia = recibo;            // texts copied...
    copia.cStat = QStringLiteral("105");
    EXPECT_EQ(recibo.cStat, QStringLiteral("104"));
    copia.protNFe[1].codigoRetorno = QStringLiteral("100"); // ...the array shared
    // The write through copia shows up in recibo, so code that needs an independent result array
    // has to build its own.
    EXPECT_EQ(recibo.protNFe[1].codigoRetorno, QStringLiteral("100"));
    EXPECT_EQ(copia.protNFe.Length(), 2);
    EXPECT_EQ(copia.protNFe[0].chaveAcesso, recibo.protNFe[0].chaveAcesso);

    QStringList xml{QStringLiteral("<retConsReciNFe/>")};
    TRetornoManager m;
    // The record keeps only the address, so the list must outlive m and outro.
    m.XML = &xml;
    TRetornoManager outro = m;                // the list is referenced, not owned
    EXPECT_EQ(outro.XML, &xml);
    // SetLength(2) leaves 0 and 1 as the valid indices.
    EXPECT_THROW(recibo.protNFe[2], std::out_of_range);
}
