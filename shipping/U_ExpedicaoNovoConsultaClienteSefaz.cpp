/*
 * Supplies the shipping variant of the client check and the function that decides whether a load
 * list may go. The class changes three things of its base: the rows to consult, the column that
 * receives the status and one line of text. LiberaRomaneioClientesSefaz runs the check on a form
 * of its own and then reads the fields bloqueado, sMsg and qtdeNaoConsultado that the run left in
 * it.
 */
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"

TF_ExpedicaoNovoConsultaClienteSefaz::TF_ExpedicaoNovoConsultaClienteSefaz(TComponent* owner)
    : TF_FaturamentoConsultaClienteSefaz(owner)
{
    Name(QStringLiteral("F_ExpedicaoNovoConsultaClienteSefaz"));
    Caption(QStringLiteral("Consulta Cliente Sefaz"));
}

// A client without an entity row is still checked: only an entity marked to be
// ignored is left out.
QStringList TF_ExpedicaoNovoConsultaClienteSefaz::SqlPedidosConsultar() const
{
    // An order can give two rows: type 1 for its client and type 2 for the remittance client,
    // sorted in that sequence. TOTAL repeats the row count on each row. Missing flags count
    // differently: a null CONSULTA_SIT_CLIENTE_SEFAZ means consult, a null GERAR_NOTA_REMESSA
    // means no remittance row.
    return {
        QStringLiteral("SELECT /*PRG #9001*/ X.*, COUNT(1) OVER() TOTAL FROM ("),
        QStringLiteral("SELECT PD.SEQUENCIAL_PEDIDO, 1 TIPO_CONSULTA, PD.CODIGO_EMPRESA, CL.CODIGO_CLIENTE, CL.CGC, CL.UF,"),
        QStringLiteral("       SUBSTR(RPAD(nvl(CL.NOME_FANTAZIA, ' '), 22, ' '), 1, 22) NOME_FANTASIA, CL.TIPO_PESSOA"),
        QStringLiteral("  FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ROMANEIO RO, NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIN.CLIENTE CL,"),
        QStringLiteral("       NORVA_VEN.ENTIDADE E"),
        QStringLiteral(" WHERE RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE"),
        QStringLiteral("   AND E.ID_ENTIDADE(+) = CL.ID_ENTIDADE"),
        QStringLiteral("   AND NVL(E.IGNORAR_CONSULTA_SEFAZ, 0) = 0"),
        QStringLiteral("   AND (NVL(RO.LOCAL_EXPEDICAO, ' ') <> 'M' OR (RO.LOCAL_EXPEDICAO = 'M' AND PD.LOCAL_EXPEDICAO = 'L'))"),
        QStringLiteral("   AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1"),
        QStringLiteral("   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT PD.SEQUENCIAL_PEDIDO, 2 TIPO_CONSULTA, PD.CODIGO_EMPRESA, CL.CODIGO_CLIENTE, CL.CGC, CL.UF,"),
        QStringLiteral("       SUBSTR(RPAD(nvl(CL.NOME_FANTAZIA, ' '), 22, ' '), 1, 22) NOME_FANTASIA, CL.TIPO_PESSOA"),
        QStringLiteral("  FROM NORVA_VEN.PEDIDO PD, NORVA_VEN.ROMANEIO RO, NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIN.CLIENTE CL,"),
        QStringLiteral("       NORVA_VEN.ENTIDADE E"),
        QStringLiteral(" WHERE RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND PD.CODIGO_CLIENTE_REMESSA IS NOT NULL"),
        QStringLiteral("   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE_REMESSA"),
        QStringLiteral("   AND E.ID_ENTIDADE(+) = CL.ID_ENTIDADE"),
        QStringLiteral("   AND NVL(E.IGNORAR_CONSULTA_SEFAZ, 0) = 0"),
        QStringLiteral("   AND (NVL(RO.LOCAL_EXPEDICAO, ' ') <> 'M' OR (RO.LOCAL_EXPEDICAO = 'M' AND PD.LOCAL_EXPEDICAO = 'L'))"),
        QStringLiteral("   AND NVL(CP.GERAR_NOTA_REMESSA, 0) = 1"),
        QStringLiteral("   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral(") X"),
        QStringLiteral(" ORDER BY X.SEQUENCIAL_PEDIDO, X.TIPO_CONSULTA"),
    };
}

// Type 1 writes the new status; for type 2 the DECODE gives the column back to itself, so the
// remittance client does not overwrite the status of the order's client. The trailing comma
// requires another assignment after this fragment.
QString TF_ExpedicaoNovoConsultaClienteSefaz::SituacaoSefazDoPedido() const
{
    return QStringLiteral("SITUACAO_SEFAZ_EXPEDICAO = DECODE(:TIPO,1,:SITUACAO, SITUACAO_SEFAZ_EXPEDICAO),");
}

// The padding is part of the text: it keeps the columns between the bars at their width.
QString TF_ExpedicaoNovoConsultaClienteSefaz::LinhaPessoaFisica() const { return QStringLiteral(" HABILITADO      |     NÃO    |"); }

bool LiberaRomaneioClientesSefaz(TComponent* owner, double romaneio)
{
    TF_ExpedicaoNovoConsultaClienteSefaz consulta(owner);
    consulta.gerenciaConsultaClienteSefaz(romaneio);
    // A blocked client ends the matter before the question about unconsulted orders is asked, so
    // the user cannot confirm past it.
    if (consulta.bloqueado) {
        MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + FormatFloat(QStringLiteral("0"), romaneio) +
                       QStringLiteral(") possui Cliente(s) Bloqueado(s). ") + QChar(u'\r') + consulta.sMsg,
                   mtError, mbOK);
        return false;
    }
    if (consulta.qtdeNaoConsultado > 0) {
        // An answer other than Yes, such as closing the dialog, keeps the load list back.
        if (MessageDlg(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Expedição?"),
                       mtConfirmation, mbYesNo) != mrYes)
            return false;
        if (!consulta.validarPedidosSemConsulta()) return false;
    }
    return true;
}
