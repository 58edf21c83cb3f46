// The browser's checks that the record and the load-list builders call: the SEFAZ status
// of a customer and of the remittance customer, and the alerts of a new order.
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/DateTime.h"

using namespace pedido;

// Returns one letter for the customer's SEFAZ standing: "H" enabled, "B" blocked, "N" when no
// usable reply came. Besides returning it, the method writes to the database: replies 0, 1, 2 and
// -1 each leave an occurrence row holding the reply's XML, and reply 1 also adds a block row.
// Reply 2, for example, gives one occurrence and "H"; reply 1 gives an occurrence, a block and
// "B"; reply 5 writes nothing and gives "N".
QString TF_DigitacaoPedido::consultaSituacaoSEFAZCliente(double cliente, double empresa)
{
    auto c = Consulta(QStringLiteral("select CGC, UF, TIPO_PESSOA from NORVA_FIN.CLIENTE where CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                      {{"CODIGO_CLIENTE", cliente}});
    // Only customers of type "J" are looked up; the others count as enabled without a query and
    // without an occurrence row.
    if (TextoCampo(*c, QStringLiteral("TIPO_PESSOA")) != QStringLiteral("J")) return QStringLiteral("H");
    const QString cnpj = TextoCampo(*c, QStringLiteral("CGC"));
    // The starting 9 is outside the accepted replies, so the test after the call would turn it
    // into "N" if it were ever left unchanged.
    int resposta = 9;
    QString xml;
    try {
        resposta = ConsultaCadastro(cnpj, TextoCampo(*c, QStringLiteral("UF")), empresa, xml);
    } catch (const Exception&) {
        // A failed lookup must not stop the caller, so the exception ends here as "N" and no row
        // is written.
        return QStringLiteral("N");
    }
    // A reply without an answer (-1) is recorded like any other and leaves the customer enabled.
    if (resposta != 0 && resposta != 1 && resposta != 2 && resposta != -1) return QStringLiteral("N");
    const double ocorrencia = ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_OCORRENCIA_CLIENTE"));
    Executa(QStringLiteral("insert into NORVA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA,\n"
                           " TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)\n"
                           "values (:SEQUENCIAL_OCORRENCIA_CLIENTE, :CODIGO_CLIENTE, SYSDATE, 'Z', 0,\n"
                           " 'Consulta Automática Sefaz', SYSDATE, USER, :NOME_ARQUIVO, :ARQUIVO)"),
            {{"SEQUENCIAL_OCORRENCIA_CLIENTE", ocorrencia}, {"CODIGO_CLIENTE", cliente},
             {"NOME_ARQUIVO", cnpj + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml")},
             {"ARQUIVO", xml}});
    // Only reply 1 goes on to the block; 0, 2 and -1 end here with their occurrence already
    // written.
    if (resposta != 1) return QStringLiteral("H");
    const double bloqueio = ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE"));
    // The block carries TIPO 'B' and TIPO_MOTIVO 7. ValidaClienteRemessaBloqueado and
    // ConsultaClienteNotaRemessaSituacaoSEFAZ look for that same 7, so the number has to change in
    // all three places together.
    Executa(QStringLiteral("insert into NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO,\n"
                           " CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)\n"
                           "values (:ID_HISTORICO_BLOQUEIO, SYSDATE, 'NEGATIVADO - INATIVO NA SEFAZ', 'B',\n"
                           " :CODIGO_CLIENTE, USER, 7)"),
            {{"ID_HISTORICO_BLOQUEIO", bloqueio}, {"CODIGO_CLIENTE", cliente}});
    return QStringLiteral("B");
}

// Refreshes SITUACAO_SEFAZ_REMESSA for the remittance customer and shows or hides its notice on
// the detail screen. Without a remittance customer or a category the field is emptied and the
// notice hidden, so nothing stays from an earlier choice.
void TF_DigitacaoPedido::ConsultaClienteNotaRemessaSituacaoSEFAZ()
{
    TField& situacao = MainTable->FieldByName(QStringLiteral("SITUACAO_SEFAZ_REMESSA"));
    const double remessa = NumeroCampo(*MainTable, QStringLiteral("CODIGO_CLIENTE_REMESSA"));
    const double categoria = NumeroCampo(*MainTable, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    if (remessa <= 0 || categoria <= 0) {
        situacao.Clear();
        DetalheAtual().MostraSituacaoSefazRemessa(false);
        return;
    }
    auto c = Consulta(QStringLiteral("select NVL(GERAR_NOTA_REMESSA, 0) GERAR_NOTA_REMESSA from NORVA_VEN.CATEGORIA_PEDIDO\n"
                                     " where SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
                      {{"SEQUENCIAL_CATEGORIA_PEDIDO", categoria}});
    // SEFAZ is asked only when the category issues a remittance note and the detail screen enables
    // the lookup for it; otherwise the old status is cleared.
    if (NumeroCampo(*c, QStringLiteral("GERAR_NOTA_REMESSA")) == 1 && DetalheAtual().ativaConsultaSEFAZ(categoria))
        situacao.AsString(consultaSituacaoSEFAZCliente(remessa, CodigoEmpresa));
    else
        situacao.Clear();
    // This query has to follow the lookup above, which may just have written the motive 7 row that
    // makes the notice appear.
    auto b = Consulta(QStringLiteral("select 1 from NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE\n"
                                     " where CODIGO_CLIENTE = :CODIGO_CLIENTE and TIPO_MOTIVO = 7"),
                      {{"CODIGO_CLIENTE", remessa}});
    DetalheAtual().MostraSituacaoSefazRemessa(!b->IsEmpty());
}

// Warns the user about orders of earlier days that are still in situation E or A and in no load
// list. Orders are tied to the user through the agent's entity, which must also be the entity of
// the employee with that user name.
void TF_DigitacaoPedido::verificaPedidoPedentes()
{
    if (!Q_Parametros->Active()) AbreParametrosEmpresa();
    if (NumeroCampo(*Q_Parametros, QStringLiteral("EMITIR_ALERTA_PEDIDO_PENDENTE")) != 1) return;
    // DIAS is the delivery date, or the issue date without one, plus the cancellation days, less
    // today, and never below 0. The agent's exception wins over the company's value. With 10 days,
    // a delivery date 3 days ago gives 7 and one 12 days ago gives 0 instead of -2. The inner
    // select must find at most one exception per agent and company, or Oracle raises an error.
    auto q = Consulta(QStringLiteral(
        "select greatest(trunc(nvl(P.DATA_ENTREGA, P.DATA_EMISSAO)) +\n"
        "       nvl((select X.DIAS_CANCELAMENTO from NORVA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN X\n"
        "             where X.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE and X.CODIGO_EMPRESA = P.CODIGO_EMPRESA),\n"
        "           nvl(PA.DIAS_CANCELAMENTO_PEDIDO, 0)) - trunc(sysdate), 0) DIAS\n"
        "  from NORVA_VEN.PEDIDO P, NORVA_VEN.PARAMETROS PA, NORVA_FIN.REPRESENTANTE R,\n"
        "       NORVA_VEN.ENTIDADE E, NORVA_RH.FUNCIONARIO F\n"
        " where P.CODIGO_EMPRESA = :CODIGO_EMPRESA and PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "   and P.SITUACAO in ('E', 'A') and P.SEQUENCIAL_ROMANEIO is null\n"
        "   and trunc(P.DATA_EMISSAO) < trunc(sysdate)\n"
        "   and R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE and E.ID_ENTIDADE = R.ID_ENTIDADE\n"
        "   and F.ID_ENTIDADE = E.ID_ENTIDADE and F.USERNAME = :USUARIO"),
        {{"CODIGO_EMPRESA", CodigoEmpresa}, {"USUARIO", UsuarioAtual()}});
    if (q->IsEmpty()) return;
    const QString texto = Txt("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações.");
    // The number of days is mentioned only when the company cancels orders automatically;
    // otherwise the plain warning is shown.
    if (NumeroCampo(*Q_Parametros, QStringLiteral("CANCELAR_AUT_PEDIDOS")) != 1)
        MessageDlg(texto, mtWarning, mbOK);
    else
        MessageDlg(texto + Txt(" Não havendo atualizações o pedido será cancelado em ") +
                       QString::number(NumeroCampo(*q, QStringLiteral("DIAS")), 'f', 0) + QStringLiteral(" dias!"),
                   mtWarning, mbOK);
}

// Warns about the user's open orders created before today whose delivery is still ahead. It reads
// Q_Parametros without opening it, so the query has to be open by then; verificaPedidoPedentes
// opens it when needed.
void TF_DigitacaoPedido::verificaPedidoEntregaFutura()
{
    if (NumeroCampo(*Q_Parametros, QStringLiteral("EMITIR_ALERT_PEDIDO_DT_FUTURA")) != 1) return;
    auto q = Consulta(QStringLiteral(
        "select 1\n"
        "  from NORVA_VEN.PEDIDO P, NORVA_FIN.REPRESENTANTE R, NORVA_VEN.ENTIDADE E, NORVA_RH.FUNCIONARIO F\n"
        " where P.CODIGO_EMPRESA = :CODIGO_EMPRESA and P.SITUACAO in ('E', 'A') and P.SEQUENCIAL_ROMANEIO is null\n"
        "   and trunc(P.DATA_CRIACAO) < trunc(sysdate) and P.DATA_ENTREGA > trunc(sysdate)\n"
        "   and R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE and E.ID_ENTIDADE = R.ID_ENTIDADE\n"
        "   and F.ID_ENTIDADE = E.ID_ENTIDADE and F.USERNAME = :USUARIO"),
        {{"CODIGO_EMPRESA", CodigoEmpresa}, {"USUARIO", UsuarioAtual()}});
    if (!q->IsEmpty())
        MessageDlg(Txt("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os pedidos para evitar futuros problemas!"),
                   mtWarning, mbOK);
}
