/*
 * Sends a load list as a trip to a SOAP trip-monitoring service, cancels such a trip, and records
 * the outcome on the load list's row. Both operations first read the company's settings and go on
 * only when monitoring is on and the layout is "R". A send builds nested objects from the database
 * (trip, deliveries, invoices, items), writes an XML copy of them, calls the service, copies the
 * answer and, if asked, stores both copies with the status. A cancellation follows the same path
 * without building a trip. Results come back through reference parameters, and failures other than
 * an abort become code -1 with a message.
 */
#include "services/integrations/U_MonitoramentoViagem.h"
#include "services/integrations/U_Conexao.h"

#include "platform/core/Application.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "services/ConfiancaServicos.h"
#include "services/integrations/U_SiviraFullWebService.h"
#include "shell/routines/U_NORVA_BD.h"
#include "platform/net/Http.h"
#include "platform/ui/ComCtrls.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/U_NORVA_Consulta.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtCore/QUrl>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <cmath>
#include <functional>
#include <optional>

namespace {

// The company's trip-monitoring settings.
const QStringList kSqlParametrosMonitoramento{
    QStringLiteral("SELECT NVL(PV.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM, NVL(PV.LAYOUT_INTEGRACAO, 'X') LAYOUT_INTEGRACAO,"),
    QStringLiteral("       PV.WEB_SERVICE_URL, PV.WEB_SERVICE_USUARIO, PV.WEB_SERVICE_SENHA, NVL(PV.INTEGRA_SAFE_TRACE, 0) INTEGRA_SAFE_TRACE,"),
    QStringLiteral("       PV.CODIGO_CANCELAMENTO"),
    QStringLiteral("  FROM NORVA_VEN.PARAMETROS PV WHERE PV.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
};
// The load lists whose orders and invoices travel in the trip: the load list itself when it
// has no transshipment, and the load lists transhipped into it.
#define NF_ROMANEIOS_DA_VIAGEM                                                                                               \
    "(SELECT X.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO X"                                                               \
    "  WHERE (X.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND X.POSSUI_ROMANEIO_TRANSBORDO = 0)"                           \
    "     OR (X.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO AND X.TRANSBORDO_CARGA = 1))"

// The trip: the load list with its company, sales region, the company's city, driver,
// weighing and the company's sales parameters.
const QStringList kSqlViagemRavex{
    QStringLiteral("SELECT R.SEQUENCIAL_ROMANEIO, E.CGC, R.SEQUENCIAL_TRANSPORTADORA, CD.CODIGO_MUNICIPIO_IBGE, RV.SEQUENCIAL_REGIAO_VENDA,"),
    QStringLiteral("       RV.NOME DESTINO, PR.TEMPERATURA_MINIMA, PR.TEMPERATURA_MAXIMA, F.NOME MOTORISTA, R.PLACA_VEICULO, ET.FONE,"),
    QStringLiteral("       PR.TIPO_MONITORAMENTO, PS.PESO_BRUTO"),
    QStringLiteral("  FROM NORVA_VEN.ROMANEIO R, NORVA_FIS.EMPRESA E, NORVA_FIN.REGIAO_VENDA RV, NORVA_FIN.CEP CEP, NORVA_FIN.CIDADE CD,"),
    QStringLiteral("       NORVA_RH.FUNCIONARIO F, NORVA_VEN.ENTIDADE ET, NORVA_PEC.PESAGEM PS, NORVA_VEN.PARAMETROS PR"),
    QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA"),
    QStringLiteral("   AND RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND CEP.CEP = E.CEP AND CD.CODIGO = CEP.CODIGO_CIDADE"),
    QStringLiteral("   AND F.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA AND ET.ID_ENTIDADE(+) = F.ID_ENTIDADE"),
    QStringLiteral("   AND PS.ID_PESAGEM(+) = R.ID_PESAGEM AND PR.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
};
// The deliveries: the issued invoices of the trip's orders, one delivery per delivery
// place, the orders without a place one per client.
const QStringList kSqlEntregasRavex{
    QStringLiteral("SELECT MAX(PD.ORDEM_CARREGAMENTO) SEQUENCIA,"),
    QStringLiteral("       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CGC ELSE LE.CODIGO_LOCAL END) CODIGO,"),
    QStringLiteral("       MAX(CL.RAZAO_SOCIAL) REFERENCIA,"),
    QStringLiteral("       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LATITUDE ELSE LE.LATITUDE END) LATITUDE,"),
    QStringLiteral("       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LONGITUDE ELSE LE.LONGITUDE END) LONGITUDE,"),
    QStringLiteral("       MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA)) DATA_ENTREGA,"),
    QStringLiteral("       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.ENDERECO || ' ' || CL.NUMERO"),
    QStringLiteral("                ELSE LE.ENDERECO || ' ' || LE.NUMERO END) ENDERECO,"),
    QStringLiteral("       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.BAIRRO ELSE LE.BAIRRO END) BAIRRO,"),
    QStringLiteral("       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CIDADE ELSE LE.CIDADE END) CIDADE,"),
    QStringLiteral("       MAX(NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, 0)) SEQUENCIAL_LOCAL_ENTREGA, MAX(PD.CODIGO_CLIENTE) CODIGO_CLIENTE"),
    QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PEDIDO PD, NORVA_FIN.CLIENTE CL, NORVA_FIN.LOCAL_ENTREGA LE"),
    QStringLiteral(" WHERE NS.SITUACAO = 'I' AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE"),
    QStringLiteral("   AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = PD.SEQUENCIAL_LOCAL_ENTREGA"),
    QStringLiteral("   AND PD.SEQUENCIAL_ROMANEIO IN " NF_ROMANEIOS_DA_VIAGEM),
    QStringLiteral(" GROUP BY NVL(TO_CHAR(PD.SEQUENCIAL_LOCAL_ENTREGA), 'C' || PD.CODIGO_CLIENTE)"),
    QStringLiteral(" ORDER BY SEQUENCIA"),
};
// The invoices of one delivery: of its place, or of its client's orders without a place.
const QStringList kSqlNotasRavex{
    QStringLiteral("SELECT PD.ORDEM_CARREGAMENTO, NS.NOTA_SAIDA, NS.SERIE, CL.RAZAO_SOCIAL, NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA) DATA_ENTREGA,"),
    QStringLiteral("       NS.PESO_BRUTO, NS.PESO_LIQUIDO, NS.VALOR_TOTAL, NS.OBSERVACOES_CORPO || ' ' || NS.OBSERVACOES_ADICIONAIS OBSERVACOES,"),
    QStringLiteral("       PD.CODIGO_REPRESENTANTE, RP.RAZAO_SOCIAL NOME_VENDEDOR, RP.FONE FONE_VENDEDOR, RP.E_MAIL EMAIL_VENDEDOR,"),
    QStringLiteral("       NS.SEQUENCIAL_NOTA_SAIDA, NS.SEQUENCIAL_PEDIDO"),
    QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PEDIDO PD, NORVA_FIN.CLIENTE CL, NORVA_FIN.REPRESENTANTE RP"),
    QStringLiteral(" WHERE NS.SITUACAO = 'I' AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE"),
    QStringLiteral("   AND RP.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE"),
    QStringLiteral("   AND NS.SEQUENCIAL_ROMANEIO IN " NF_ROMANEIOS_DA_VIAGEM),
    QStringLiteral("   AND ((:SEQUENCIAL_LOCAL_ENTREGA > 0 AND NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, -1) = :SEQUENCIAL_LOCAL_ENTREGA)"),
    QStringLiteral("        OR (:SEQUENCIAL_LOCAL_ENTREGA = 0 AND PD.CODIGO_CLIENTE = :CODIGO_CLIENTE AND NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, 0) = 0))"),
    QStringLiteral(" ORDER BY PD.ORDEM_CARREGAMENTO, NS.NOTA_SAIDA"),
};
// The items of one invoice with a summary of the batches of its order's product.
const QStringList kSqlItensRavex{
    QStringLiteral("SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, UM.DESCRICAO UNIDADE, ISP.QUANTIDADE, ISP.VALOR_UNITARIO, ISP.PESO,"),
    QStringLiteral("       LE.PESO_LOTE, LE.PESO_EMBARQUE, NVL(LE.TARA_LOTE, LE.TARA_EMBALAGEM) TARA, LE.DATA_PRODUCAO, LE.DATA_VALIDADE,"),
    QStringLiteral("       NVL(LE.SEQUENCIAL_PRODUTO, 0) COM_LOTES"),
    QStringLiteral("  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO ISP, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PRODUTO PR, NORVA_MAT.UNIDADE_MEDIDA UM,"),
    QStringLiteral("       (SELECT IP.SEQUENCIAL_PRODUTO, MIN(L.DATA_PRODUCAO) DATA_PRODUCAO, MIN(L.DATA_VALIDADE) DATA_VALIDADE,"),
    QStringLiteral("               SUM(NVL(IPL.PESO, 0)) PESO_LOTE,"),
    QStringLiteral("               SUM(CASE WHEN IP.MODO_EMBARQUE = 'B' THEN NVL(IP.QUANTIDADE_PESO_BRUTO, 0)"),
    QStringLiteral("                        ELSE NVL(IP.QUANTIDADE_PESO, 0)"),
    QStringLiteral("                             + CASE WHEN P.TIPO_CLASSIFICACAO = 'CCO' THEN 0"),
    QStringLiteral("                                    ELSE (NVL(P.EMBALAGEM_INDIVIDUAL, 0) * NVL(P.QUANTIDADE_EMBALAGEM, 0) + NVL(EM.PESO, 0)"),
    QStringLiteral("                                          + NVL(P.TARA_PRODUCAO, 0)) * NVL(IP.QUANTIDADE_FATURAR, 0) END END) PESO_EMBARQUE,"),
    QStringLiteral("               SUM(L.TARA_TOTAL) TARA_LOTE,"),
    QStringLiteral("               SUM(NVL(L.QUANTIDADE, 0) * NVL(P.EMBALAGEM_INDIVIDUAL, 0) + NVL(EM.PESO, 0) + NVL(P.EMBALAGEM_COLETIVA, 0)) TARA_EMBALAGEM"),
    QStringLiteral("          FROM NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PRODUTO P, NORVA_VEN.EMBALAGEM EM, NORVA_VEN.ITEM_PEDIDO_LOTE IPL,"),
    QStringLiteral("               NORVA_PCP.LOTE_ENTRADA L"),
    QStringLiteral("         WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
    QStringLiteral("           AND EM.ID_EMBALAGEM(+) = P.ID_EMBALAGEM AND IPL.SEQUENCIAL_ITEM_PEDIDO(+) = IP.SEQUENCIAL_ITEM_PEDIDO"),
    QStringLiteral("           AND L.ID_LOTE_ENTRADA(+) = IPL.ID_LOTE_ENTRADA"),
    QStringLiteral("         GROUP BY IP.SEQUENCIAL_PRODUTO) LE"),
    QStringLiteral(" WHERE ISP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND NS.SITUACAO = 'I' AND PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO"),
    QStringLiteral("   AND UM.CODIGO_UNIDADE_MEDIDA = NVL(ISP.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)"),
    QStringLiteral("   AND LE.SEQUENCIAL_PRODUTO(+) = ISP.SEQUENCIAL_PRODUTO"),
    QStringLiteral(" ORDER BY ISP.ID_ITEM_SAIDA_PRODUTO"),
};
#undef NF_ROMANEIOS_DA_VIAGEM
// The send's outcome goes in one statement, so copies, status, date, user and protocol change
// together. Every parameter has to be bound on both outcomes, with a value or a typed null;
// GravaEnvioMonitoramento does this.
const QString kSqlGravaEnvioMonitoramento = QStringLiteral(
    "UPDATE NORVA_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO_MONITORAMENTO, XML_RETORNO_MONITORAMENTO = :XML_RETORNO_MONITORAMENTO,"
    " STATUS_MONITORAMENTO = :STATUS_MONITORAMENTO, DATA_ENVIO_MONITORAMENTO = :DATA_ENVIO_MONITORAMENTO,"
    " USUARIO_ENVIO_MONITORAMENTO = :USUARIO_ENVIO_MONITORAMENTO, PROTOCOLO_ENVIO_MONI = :PROTOCOLO_ENVIO_MONI"
    " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
// A cancellation writes its own date and user columns and shares just STATUS_MONITORAMENTO with
// the send, so the stored XML copies and the protocol outlive it.
const QString kSqlGravaCancelamentoMonitoramento = QStringLiteral(
    "UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :STATUS_MONITORAMENTO, DATA_CANCELAMENTO_MONI = :DATA_CANCELAMENTO_MONI,"
    " USUARIO_CANCELAMENTO_MONI = :USUARIO_CANCELAMENTO_MONI WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
bool monitoramentoEnderecoLocal(const QUrl& url)
{
    // QUrl gives an IPv6 host without its square brackets, which is why the comparison below uses
    // the bare ::1.
    const QString host = url.host().toLower();
    return host == QStringLiteral("127.0.0.1") || host == QStringLiteral("localhost") || host == QStringLiteral("::1");
}

// Appends one line to a log control and shows it at once, even while the caller is still busy. The
// control must exist, since it is used without a check.
void monitoramentoEscreveLinha(TRichEdit* memo, const QString& texto, TColor cor)
{
    // Colour and style are set before the line is added because they apply to text inserted from
    // then on; set afterwards, they would miss this line.
    memo->SelAttributes().Color(cor);
    // Black marks an ordinary line and stays plain; any other colour also turns the line bold.
    memo->SelAttributes().Style(cor == clBlack ? 0u : static_cast<TFontStyles>(fsBold));
    memo->Lines().Add(texto);
    FocaSeVisivel(memo);
    memo->Repaint();
    // Pending window messages are handled here, so the log is drawn during a long operation. Other
    // event handlers may run before this call returns, so callers should not assume that the
    // screen's state is the same after writing a line.
    Application->ProcessMessages();
}

// The company's settings as one value. The defaults describe a company without monitoring, so an
// object nobody filled makes both the send and the cancellation stop before they reach the
// network.
struct TParametrosMonitoramento {
    bool utiliza = false;
    QString layout, url, usuario, senha, codigoCancelamento;
    bool integraSafeTrace = false;
};

// Reads the settings row of one company. A company with no row gets the defaults, which callers
// see as monitoring switched off and not as an error.
TParametrosMonitoramento monitoramentoLeParametros(double empresa)
{
    auto qConsulta = Consulta(kSqlParametrosMonitoramento.join(QLatin1Char('\n')), {{"CODIGO_EMPRESA", empresa}});
    TQuery& q = *qConsulta;
    TParametrosMonitoramento p;
    if (q.IsEmpty()) return p;
    // Only the value 1 switches monitoring on; the query has already turned a null into 0.
    p.utiliza = q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1;
    // A null layout arrives as 'X' from the query, which differs from the "R" that the send and
    // the cancellation require, so a company without a layout is left out.
    p.layout = q.FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString().trimmed();
    p.url = q.FieldByName(QStringLiteral("WEB_SERVICE_URL")).AsString().trimmed();
    p.usuario = q.FieldByName(QStringLiteral("WEB_SERVICE_USUARIO")).AsString().trimmed();
    // Unlike the other texts, the password is not trimmed: blanks at its ends are part of it and
    // reach the service. It follows that a password made of blanks counts as present in
    // monitoramentoFaltaParametro, while a URL or user made of blanks counts as missing.
    p.senha = q.FieldByName(QStringLiteral("WEB_SERVICE_SENHA")).AsString();
    p.integraSafeTrace = q.FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() == 1;
    p.codigoCancelamento = q.FieldByName(QStringLiteral("CODIGO_CANCELAMENTO")).AsString().trimmed();
    return p;
}

// The message of a setting that is missing, empty when all are there.
QString monitoramentoFaltaParametro(const TParametrosMonitoramento& p)
{
    // The first gap found is the one reported, so a company lacking both URL and password hears
    // about the URL first. The cancellation code is not among the settings checked and may go to
    // the service empty.
    if (p.url.isEmpty()) return QStringLiteral("URL do webservice não está parametrizado!");
    if (p.usuario.isEmpty()) return QStringLiteral("O Usuário do webservice não está parametrizado!");
    if (p.senha.isEmpty()) return QStringLiteral("A Senha do webservice não está parametrizado!");
    return QString();
}

using namespace U_SiviraFullWebService;

// Sent in text properties for which the database has no source, so that they carry one blank
// instead of being left unset.
const QString kUmBranco = QStringLiteral(" ");

QString monitoramentoTexto(const TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); }
// Reads a numeric column with null as 0, so a missing weight or value adds nothing to the sums in
// MontaViagemRavex.
double monitoramentoNumero(const TQuery& q, const char* campo)
{
    const TField& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? 0.0 : f.AsFloat();
}
// The integer counterpart of monitoramentoNumero: null gives 0. A load list without a carrier
// therefore travels with carrier 0, and an unset temperature limit as 0 degrees.
int monitoramentoInteiro(const TQuery& q, const char* campo)
{
    const TField& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? 0 : f.AsInteger();
}

// A number as its shortest decimal text with a point, whatever the workstation's format.
TXSDecimal monitoramentoDecimal(double valor)
{
    // The 'f' format rules out exponents, and the shortest precision keeps just the digits needed
    // to read the same double back: 1250.0 gives "1250" and 0.1 gives "0.1". QString::number
    // ignores the locale, so the point does not depend on DecimalSeparator.
    return TXSDecimal(QString::number(valor, 'f', QLocale::FloatingPointShortest));
}
// The three sums of the trip go rounded to one decimal place.
TXSDecimal monitoramentoUmaCasa(double valor) { return monitoramentoDecimal(std::round(valor * 10.0) / 10.0); }
// A column that may hold a number as text (the coordinates): empty is 0; a decimal comma
// is taken as a point; anything else is an error that names the column.
TXSDecimal monitoramentoDecimalDeCampo(const TQuery& q, const char* campo)
{
    const TField& f = q.FieldByName(QString::fromLatin1(campo));
    // Null, and text made of blanks below, give a default TXSDecimal instead of an error, so a
    // client without coordinates does not stop the trip.
    if (f.IsNull()) return TXSDecimal();
    QString texto = f.AsString().trimmed();
    if (texto.isEmpty()) return TXSDecimal();
    // "-23,5505" becomes "-23.5505". Every comma is replaced, so "1.234,5" turns into "1.234.5"
    // and has to face the check below; thousands separators are not removed.
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    // The text is checked before it is converted. The message quotes the column's original text,
    // not the one with the comma replaced, so that it can be found in the registration. The
    // exception stops the building of the whole trip, and EnviaViagemRavex turns it into its
    // failure message.
    if (!TXSDecimal::IsDecimalText(texto))
        throw Exception(QStringLiteral("%1 \"%2\" não é um número.").arg(QString::fromLatin1(campo), f.AsString()));
    return TXSDecimal(texto);
}
// A date of the database as the service takes it: the stored local reading labelled UTC,
// with its milliseconds; a null date is the zero date (30/12/1899).
TXSDateTime monitoramentoData(TDateTime valor) { return TXSDateTime::LocalAsUtc(valor.ToQDateTime()); }
// Date columns go through here so that a null becomes the zero date instead of an unset property;
// the service thus receives a date in both cases.
TXSDateTime monitoramentoDataDeCampo(const TQuery& q, const char* campo)
{
    const TField& f = q.FieldByName(QString::fromLatin1(campo));
    return monitoramentoData(f.IsNull() ? TDateTime(0.0) : f.AsDateTime());
}

// Builds the items of one invoice. Both keys are needed: the invoice selects the rows, while the
// order feeds the subquery that sums up the batches per product. An invoice without rows gives an
// empty list.
ArrayOfItem monitoramentoItens(double notaSaida, double pedido, const QString& numeroNota)
{
    auto itensConsulta =
        Consulta(kSqlItensRavex.join(QLatin1Char('\n')), {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_NOTA_SAIDA", notaSaida}});
    TQuery& q = *itensConsulta;
    ArrayOfItem itens;
    // Read once before the loop, so that the remaining days of all the invoice's items are counted
    // from the same instant.
    const TDateTime agora = Now();
    for (q.First(); !q.Eof(); q.Next()) {
        Item it;
        // The service numbers an invoice's items in one byte: the 256th item is 0 again.
        it.Set_Sequencia(static_cast<uint8_t>((itens.size() + 1) % 256));
        it.Set_Codigo(monitoramentoTexto(q, "CODIGO_PRODUTO"));
        it.Set_Descricao(monitoramentoTexto(q, "DESCRICAO"));
        it.Set_Unidade(monitoramentoTexto(q, "UNIDADE"));
        it.Set_Quantidade(monitoramentoDecimal(monitoramentoNumero(q, "QUANTIDADE")));
        it.Set_ValorUnitario(monitoramentoDecimal(monitoramentoNumero(q, "VALOR_UNITARIO")));
        it.Set_PesoUnitario(monitoramentoDecimal(monitoramentoNumero(q, "PESO")));
        it.Set_PesoTotalLiquido(monitoramentoDecimal(monitoramentoNumero(q, "PESO")));
        double pesoBruto = 0;
        // COM_LOTES is 0 when the order has no item of this product, and the gross weight then
        // stays 0. Otherwise the batch weight decides: with PESO_LOTE 480 and TARA 12.5 the gross
        // weight is 492.5; with PESO_LOTE 0 the shipped weight PESO_EMBARQUE is taken as it is,
        // because the query has already worked the packaging into it where it applies.
        if (monitoramentoNumero(q, "COM_LOTES") != 0)
            pesoBruto = monitoramentoNumero(q, "PESO_LOTE") == 0 ? monitoramentoNumero(q, "PESO_EMBARQUE")
                                                                : monitoramentoNumero(q, "TARA") + monitoramentoNumero(q, "PESO_LOTE");
        it.Set_PesoTotalBruto(monitoramentoDecimal(pesoBruto));
        // The query has no source for the unit net weight, nor for the volume below, so both go as
        // an explicit 0.
        it.Set_PesoLiquidoUnitario(monitoramentoDecimal(0));
        it.Set_CubagemUnitaria(monitoramentoDecimal(0));
        it.Set_Lote(kUmBranco);
        it.Set_FabricadoEm(monitoramentoDataDeCampo(q, "DATA_PRODUCAO"));
        const TField& validade = q.FieldByName(QStringLiteral("DATA_VALIDADE"));
        it.Set_ValidoAte(monitoramentoDataDeCampo(q, "DATA_VALIDADE"));
        // The difference of two TDateTime values is in days, and trunc cuts it towards zero. An
        // expiry at midnight ten days from today, read at 15:00, is 9.375 days away and goes as 9;
        // one that passed half a day ago goes as 0. A null expiry counts from the zero date and
        // gives a large negative number.
        it.Set_DiasValidade(static_cast<int32_t>(std::trunc((validade.IsNull() ? TDateTime(0.0) : validade.AsDateTime()) - agora)));
        // The next item's number comes from the size of this list, so every row read has to be
        // added here before the loop moves on.
        itens.push_back(std::move(it));
    }
    return itens;
}

// The XML copy of one object: its element and one child per property, in order.
class TCopiaMonitoramento {
public:
    // Keeps a reference to the writer and does not own it, so the writer must outlive this object.
    // The two other values stay fixed for the whole copy and decide how Objeto names its elements.
    TCopiaMonitoramento(QXmlStreamWriter& w, bool retorno, const QString& operacao) : w_(w), retorno_(retorno), operacao_(operacao) {}

    // Opens an element, lets the callback write the children and closes it. Because the closing
    // follows the callback, lists written inside it nest correctly at any depth.
    void Objeto(const char* classe, const std::function<void()>& membros)
    {
        // In a request's copy the element has the class's name. In an answer's copy that name is
        // ignored and the operation's is used, for example "ImportarViagemResponse".
        w_.writeStartElement(retorno_ ? operacao_ + QStringLiteral("Response") : QString::fromLatin1(classe));
        membros();
        w_.writeEndElement();
    }
    // The other value writers end here, so escaping of characters such as & and < is left to
    // QXmlStreamWriter in one place. An empty string still writes its element, which keeps the
    // list of children the same for every object of a class.
    void Texto(const char* nome, const QString& v) { w_.writeTextElement(QString::fromLatin1(nome), v); }
    // Takes 64 bits so that the narrower integer properties widen without loss. The one-byte item
    // number is also written as digits this way and not as a character.
    void Inteiro(const char* nome, int64_t v) { Texto(nome, QString::number(v)); }
    void Logico(const char* nome, bool v) { Texto(nome, v ? QStringLiteral("True") : QStringLiteral("False")); }
    // An unset decimal gives an empty element, while a decimal set to zero gives its digits, so
    // the copy keeps the two apart.
    void Decimal(const char* nome, const std::optional<TXSDecimal>& v) { Texto(nome, v ? v->DecimalString() : QString()); }
    void Data(const char* nome, const std::optional<TXSDateTime>& v)
    {
        // The copy shows the date in local time, without milliseconds and without an offset; an
        // unset date gives an empty element.
        Texto(nome, v ? v->AsDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString());
    }
    // Writes a wrapper element and, inside it, one element per entry; an empty list leaves an
    // empty wrapper. The SerializaObjetoMonitoramento overloads are declared further down and are
    // found when the template is instantiated, through the namespace of TCopiaMonitoramento.
    // Moving them to a different namespace from that class would break the build.
    template <class T>
    void Lista(const char* nome, const std::vector<T>& itens)
    {
        w_.writeStartElement(QString::fromLatin1(nome));
        for (const T& item : itens) SerializaObjetoMonitoramento(*this, item);
        w_.writeEndElement();
    }

private:
    QXmlStreamWriter& w_;
    bool retorno_;
    QString operacao_;
};

// One overload exists per class, and overload resolution picks it, both for the top object and for
// the entries of a list. The order of the calls is the order of the children in the copy, so a
// property added to the service's class has to be added here too, or the copy will not show it.
void SerializaObjetoMonitoramento(TCopiaMonitoramento& c, const Item& o)
{
    c.Objeto("Item", [&] {
        c.Inteiro("Sequencia", o.Get_Sequencia());
        c.Texto("Codigo", o.Get_Codigo());
        c.Texto("Descricao", o.Get_Descricao());
        c.Texto("Unidade", o.Get_Unidade());
        c.Decimal("Quantidade", o.Get_Quantidade());
        c.Decimal("ValorUnitario", o.Get_ValorUnitario());
        c.Decimal("PesoUnitario", o.Get_PesoUnitario());
        c.Decimal("PesoTotalBruto", o.Get_PesoTotalBruto());
        c.Decimal("PesoTotalLiquido", o.Get_PesoTotalLiquido());
        c.Decimal("PesoLiquidoUnitario", o.Get_PesoLiquidoUnitario());
        c.Decimal("CubagemUnitaria", o.Get_CubagemUnitaria());
        c.Texto("Lote", o.Get_Lote());
        c.Data("ValidoAte", o.Get_ValidoAte());
        c.Data("FabricadoEm", o.Get_FabricadoEm());
        c.Inteiro("DiasValidade", o.Get_DiasValidade());
    });
}

// Writes an invoice with its items nested in place. Some properties, such as IdVendedor,
// NumeroOrdem and QtdCaixas, are not filled by MontaViagemRavex; the copy shows whatever the class
// holds for them by default.
void SerializaObjetoMonitoramento(TCopiaMonitoramento& c, const NotaFiscal& o)
{
    c.Objeto("NotaFiscal", [&] {
        c.Inteiro("Sequencia", o.Get_Sequencia());
        c.Texto("Numero", o.Get_Numero());
        c.Inteiro("Serie", o.Get_Serie());
        c.Texto("TipoOperacao", o.Get_TipoOperacao());
        c.Texto("Referencia", o.Get_Referencia());
        c.Data("EstimativaInicio", o.Get_EstimativaInicio());
        c.Data("EstimativaFim", o.Get_EstimativaFim());
        c.Decimal("Peso", o.Get_Peso());
        c.Decimal("PesoLiquido", o.Get_PesoLiquido());
        c.Decimal("Cubagem", o.Get_Cubagem());
        c.Decimal("Valor", o.Get_Valor());
        c.Texto("Observacoes", o.Get_Observacoes());
        c.Texto("CodigoVendedor", o.Get_CodigoVendedor());
        c.Texto("CodigoPromotor", o.Get_CodigoPromotor());
        c.Texto("CodigoSupervisor", o.Get_CodigoSupervisor());
        c.Texto("CodigoGerente", o.Get_CodigoGerente());
        c.Texto("IdVendedor", o.Get_IdVendedor());
        c.Texto("NomeVendedor", o.Get_NomeVendedor());
        c.Texto("FoneVendedor", o.Get_FoneVendedor());
        c.Texto("EmailVendedor", o.Get_EmailVendedor());
        c.Texto("NomeSupervisor", o.Get_NomeSupervisor());
        c.Texto("FoneSupervisor", o.Get_FoneSupervisor());
        c.Texto("EmailSupervisor", o.Get_EmailSupervisor());
        c.Texto("IdPromotor", o.Get_IdPromotor());
        c.Texto("NomePromotor", o.Get_NomePromotor());
        c.Texto("FonePromotor", o.Get_FonePromotor());
        c.Texto("EmailPromotor", o.Get_EmailPromotor());
        c.Texto("IdGerente", o.Get_IdGerente());
        c.Texto("NomeGerente", o.Get_NomeGerente());
        c.Texto("FoneGerente", o.Get_FoneGerente());
        c.Texto("EmailGerente", o.Get_EmailGerente());
        // Descends one level: Lista calls the Item overload for each entry, between the invoice's
        // own properties.
        c.Lista("Itens", o.Get_Itens());
        c.Inteiro("DivisaoEmpresarial", o.Get_DivisaoEmpresarial());
        c.Texto("NumeroOrdem", o.Get_NumeroOrdem());
        c.Inteiro("QtdCaixas", o.Get_QtdCaixas());
        c.Logico("OrdemEspecial", o.Get_OrdemEspecial());
        c.Inteiro("NumeroPedido", o.Get_NumeroPedido());
    });
}

// Writes a delivery with its invoices, which in turn write their items. The client type, the
// delivery time and the four receiving hours are not filled by MontaViagemRavex and appear with
// the class's defaults.
void SerializaObjetoMonitoramento(TCopiaMonitoramento& c, const Entrega& o)
{
    c.Objeto("Entrega", [&] {
        c.Inteiro("Sequencia", o.Get_Sequencia());
        c.Texto("Codigo", o.Get_Codigo());
        c.Texto("Referencia", o.Get_Referencia());
        c.Decimal("Latitude", o.Get_Latitude());
        c.Decimal("Longitude", o.Get_Longitude());
        c.Data("EstimativaInicio", o.Get_EstimativaInicio());
        c.Data("EstimativaFim", o.Get_EstimativaFim());
        c.Decimal("Peso", o.Get_Peso());
        c.Decimal("Cubagem", o.Get_Cubagem());
        c.Decimal("Valor", o.Get_Valor());
        c.Texto("Endereco", o.Get_Endereco());
        c.Texto("Bairro", o.Get_Bairro());
        c.Texto("Cidade", o.Get_Cidade());
        c.Texto("TipoCliente", o.Get_TipoCliente());
        c.Lista("NotasFiscais", o.Get_NotasFiscais());
        c.Inteiro("QtdCaixas", o.Get_QtdCaixas());
        c.Inteiro("TempoEntrega", o.Get_TempoEntrega());
        c.Texto("IniRecebManha", o.Get_IniRecebManha());
        c.Texto("FimRecebManha", o.Get_FimRecebManha());
        c.Texto("IniRecebTarde", o.Get_IniRecebTarde());
        c.Texto("FimRecebTarde", o.Get_FimRecebTarde());
    });
}

// The root of a send's copy: from here the lists lead down through deliveries, invoices and items.
// The loading and pre-cooling dates at the end are not filled by MontaViagemRavex.
void SerializaObjetoMonitoramento(TCopiaMonitoramento& c, const Viagem& o)
{
    c.Objeto("Viagem", [&] {
        c.Texto("Identificador", o.Get_Identificador());
        c.Data("EstimativaInicio", o.Get_EstimativaInicio());
        c.Data("EstimativaFim", o.Get_EstimativaFim());
        c.Inteiro("IdCliente", o.Get_IdCliente());
        c.Inteiro("IdEmbarcador", o.Get_IdEmbarcador());
        c.Inteiro("IdUnidade", o.Get_IdUnidade());
        c.Texto("CNPJUnidade", o.Get_CNPJUnidade());
        c.Inteiro("IdCooperativa", o.Get_IdCooperativa());
        c.Inteiro("IdTransportadora", o.Get_IdTransportadora());
        c.Texto("CodigoOrigem", o.Get_CodigoOrigem());
        c.Texto("Origem", o.Get_Origem());
        c.Texto("CodigoDestino", o.Get_CodigoDestino());
        c.Texto("Destino", o.Get_Destino());
        c.Inteiro("TemperaturaMinima", o.Get_TemperaturaMinima());
        c.Inteiro("TemperaturaMaxima", o.Get_TemperaturaMaxima());
        c.Texto("Produto", o.Get_Produto());
        c.Texto("Observacoes", o.Get_Observacoes());
        c.Texto("Motorista", o.Get_Motorista());
        c.Texto("Placa", o.Get_Placa());
        c.Texto("FoneMotorista", o.Get_FoneMotorista());
        c.Texto("Tipo", o.Get_Tipo());
        c.Decimal("Peso", o.Get_Peso());
        c.Decimal("Valor", o.Get_Valor());
        c.Decimal("Cubagem", o.Get_Cubagem());
        c.Inteiro("ViagemPrioritaria", o.Get_ViagemPrioritaria());
        c.Lista("Entregas", o.Get_Entregas());
        c.Texto("NumeroOrdemCarregamento", o.Get_NumeroOrdemCarregamento());
        c.Inteiro("QtdCaixas", o.Get_QtdCaixas());
        c.Logico("PossuiOrdemEspecial", o.Get_PossuiOrdemEspecial());
        c.Data("InicioCarregamento", o.Get_InicioCarregamento());
        c.Data("FimCarregamento", o.Get_FimCarregamento());
        c.Data("InicioPreFrio", o.Get_InicioPreFrio());
    });
}

// The service's answer, the same class for the send and the cancellation. It holds no lists, so
// Objeto's answer naming touches a single element.
void SerializaObjetoMonitoramento(TCopiaMonitoramento& c, const Retorno2& o)
{
    c.Objeto("Retorno", [&] {
        c.Inteiro("Id", o.Get_Id());
        c.Texto("Mensagem", o.Get_Mensagem());
        c.Texto("Identificador", o.Get_Identificador());
    });
}

// The name used for the operation's element and, with "Response" added, for the answer's. Anything
// but CancelarViagem is named ImportarViagem, so a new operation needs its own case here.
QString monitoramentoNomeServico(TServico servico)
{
    return servico == TServico::CancelarViagem ? QStringLiteral("CancelarViagem") : QStringLiteral("ImportarViagem");
}

// Writes an envelope around an object for keeping in the database or showing on screen. The copy
// is made from the object itself and not taken from the network traffic, so it can be written
// before the call and also exists when the call fails.
template <class T>
QString monitoramentoCopia(const T& objeto, const QString& usuario, TServico servico, bool retorno, const QString& ns)
{
    const QString operacao = monitoramentoNomeServico(servico);
    QString xml;
    QXmlStreamWriter w(&xml);
    // Line breaks and indentation are there for people who read the stored copy.
    w.setAutoFormatting(true);
    w.writeStartDocument(QStringLiteral("1.0"));
    // A namespace declared before any element is open is attached to the next one started, so
    // these three end up on Envelope.
    w.writeNamespace(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("soap"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    w.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Envelope"));
    w.writeStartElement(QStringLiteral("Body"));
    w.writeStartElement(retorno ? operacao + QStringLiteral("Response") : operacao);
    // Has to follow the start of the operation's element directly, while its tag is still open.
    // The children without a prefix then belong to this namespace, which is the service's address.
    w.writeDefaultNamespace(ns);
    if (!retorno) {
        w.writeTextElement(QStringLiteral("Login"), usuario);
        // The password never goes into a copy.
        w.writeTextElement(QStringLiteral("Senha"), QString());
    }
    TCopiaMonitoramento copia(w, retorno, operacao);
    SerializaObjetoMonitoramento(copia, objeto);
    // The three closings match the operation, Body and Envelope, in that order.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // The declaration names its encoding as the copies always did.
    xml.replace(0, xml.indexOf(QLatin1String("?>")) + 2, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    return xml;
}

// The client of the company's service: its address is also the namespace of its messages;
// the server's certificate is verified and every call has its time-outs.
std::shared_ptr<SiviraFullWebServiceSoap> monitoramentoCliente(const QString& url)
{
    // The address is checked before anything else, so a refused one reaches neither the namespace
    // setting nor the connection. The exception ends up in the message of the send or the
    // cancellation.
    MonitoramentoViagem::ExigeEnderecoSeguro(url, QStringLiteral("webservice de monitoramento"));
    SetSiviraNamespace(url);
    // A new connection object is made for each call. Its certificate settings and time-outs are
    // put in place before it is handed over to the client, so they already hold for the first
    // request.
    auto rio = std::make_shared<THTTPRIO>();
    AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
    rio->HTTPWebNode.ConnectTimeout = MonitoramentoViagem::kTempoConexao;
    rio->HTTPWebNode.ReceiveTimeout = MonitoramentoViagem::kTempoResposta;
    return ObtemSiviraFullWebServiceSoap(false, url, rio);
}

// The monitoring columns change on the shared connection; a caller's transaction keeps
// them with its own work, otherwise they are committed at once.
void monitoramentoExecutaGravacao(TQuery& q)
{
    TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
    // If the update throws, the commit is skipped and the error goes on to the caller.
    q.ExecSQL();
    tx.Commit();
}

}  // namespace

namespace MonitoramentoViagem {

// Throws unless the address has a host and uses https, or uses http on this machine. An address
// typed without a scheme, such as a bare server name, is refused as well, since QUrl then finds no
// host in it. The name only serves the message, to tell the user which address is meant.
void ExigeEnderecoSeguro(const QString& endereco, const QString& nome)
{
    const QUrl url(endereco);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (esquema != QStringLiteral("https") && !(esquema == QStringLiteral("http") && monitoramentoEnderecoLocal(url))))
        throw Exception(QStringLiteral("O endereço do %1 deve usar https.").arg(nome));
}

}  // namespace MonitoramentoViagem

// This log and the next share one writer, so a change to its colours or its message handling shows
// in both.
void EscreveLogMonitoramento(TRichEdit* memo, const QString& texto, TColor cor) { monitoramentoEscreveLinha(memo, texto, cor); }
void EscreveLogSafeTrace(TRichEdit* memo, const QString& texto, TColor cor) { monitoramentoEscreveLinha(memo, texto, cor); }

// Reads the load list and fills the whole tree: one query for the trip, one for its deliveries,
// one per delivery for its invoices and one per invoice for its items. Children are completed
// first and then moved into their parent. Nothing is written to the database, and a coordinate
// that is not a number throws.
Viagem MontaViagemRavex(double romaneio)
{
    Viagem viagem;
    auto viagemConsulta = Consulta(kSqlViagemRavex.join(QLatin1Char('\n')), {{"SEQUENCIAL_ROMANEIO", romaneio}});
    TQuery& v = *viagemConsulta;
    // Without a row the object is returned as created and the other queries do not run. This
    // happens for an unknown load list, but also when the sales region, the company's postal code,
    // its city or its parameters are missing, because the query joins them strictly. A missing
    // driver or weighing still gives a row.
    if (v.IsEmpty()) return viagem;
    // The key is read as a double, and the 'f' format with no decimals keeps it free of exponents:
    // 1234567 gives "1234567". CancelaViagemRavex expects a text of this kind when it turns the
    // identifier back into the load list's key.
    viagem.Set_Identificador(QString::number(monitoramentoNumero(v, "SEQUENCIAL_ROMANEIO"), 'f', 0));
    // The four numeric ids go as 0; the company is identified by the CGC sent in CNPJUnidade.
    viagem.Set_IdCliente(0);
    viagem.Set_IdEmbarcador(0);
    viagem.Set_IdUnidade(0);
    viagem.Set_IdCooperativa(0);
    viagem.Set_CNPJUnidade(monitoramentoTexto(v, "CGC"));
    viagem.Set_IdTransportadora(monitoramentoInteiro(v, "SEQUENCIAL_TRANSPORTADORA"));
    viagem.Set_CodigoOrigem(monitoramentoTexto(v, "CODIGO_MUNICIPIO_IBGE"));
    viagem.Set_Origem(kUmBranco);
    viagem.Set_Produto(kUmBranco);
    viagem.Set_Observacoes(kUmBranco);
    viagem.Set_CodigoDestino(monitoramentoTexto(v, "SEQUENCIAL_REGIAO_VENDA"));
    viagem.Set_Destino(monitoramentoTexto(v, "DESTINO"));
    viagem.Set_TemperaturaMinima(monitoramentoInteiro(v, "TEMPERATURA_MINIMA"));
    viagem.Set_TemperaturaMaxima(monitoramentoInteiro(v, "TEMPERATURA_MAXIMA"));
    viagem.Set_Motorista(monitoramentoTexto(v, "MOTORISTA"));
    viagem.Set_Placa(monitoramentoTexto(v, "PLACA_VEICULO"));
    viagem.Set_FoneMotorista(monitoramentoTexto(v, "FONE"));
    viagem.Set_Tipo(monitoramentoTexto(v, "TIPO_MONITORAMENTO"));
    // The trip's weight comes from the weighing record and is not the sum of the deliveries'
    // weights, so the two may differ. It is 0 when the load list has no weighing, and it is sent
    // without rounding.
    viagem.Set_Peso(monitoramentoDecimal(monitoramentoNumero(v, "PESO_BRUTO")));
    viagem.Set_Cubagem(monitoramentoDecimal(0));
    viagem.Set_ViagemPrioritaria(0);

    auto entregasConsulta = Consulta(kSqlEntregasRavex.join(QLatin1Char('\n')), {{"SEQUENCIAL_ROMANEIO", romaneio}});
    TQuery& e = *entregasConsulta;
    // Every delivery takes the latest delivery date of the whole trip.
    std::optional<TDateTime> ultimaEntrega;
    // A pass of its own, because the first delivery already needs a date that may stand on the
    // last row. With deliveries on the 10th, 12th and 11th, all three are sent with the 12th. Null
    // dates are skipped.
    for (e.First(); !e.Eof(); e.Next()) {
        const TField& f = e.FieldByName(QStringLiteral("DATA_ENTREGA"));
        if (!f.IsNull() && (!ultimaEntrega || f.AsDateTime() > *ultimaEntrega)) ultimaEntrega = f.AsDateTime();
    }
    // Worked out once and used for the start and the end of every delivery; without a single date
    // it is the zero date.
    const TXSDateTime estimativaEntrega = monitoramentoData(ultimaEntrega.value_or(TDateTime(0.0)));
    double valorViagem = 0;
    std::optional<TDateTime> inicio, fim;
    ArrayOfEntrega entregas;
    // Rewinds the query the first pass left at its end; without First the loop would find no rows.
    for (e.First(); !e.Eof(); e.Next()) {
        Entrega en;
        // The service's sequence has 16 bits, so the loading order must stay within 32767 to
        // arrive unchanged.
        en.Set_Sequencia(static_cast<int16_t>(monitoramentoInteiro(e, "SEQUENCIA")));
        en.Set_Codigo(monitoramentoTexto(e, "CODIGO"));
        en.Set_Referencia(monitoramentoTexto(e, "REFERENCIA"));
        en.Set_Latitude(monitoramentoDecimalDeCampo(e, "LATITUDE"));
        en.Set_Longitude(monitoramentoDecimalDeCampo(e, "LONGITUDE"));
        en.Set_EstimativaInicio(estimativaEntrega);
        en.Set_EstimativaFim(estimativaEntrega);
        en.Set_Cubagem(monitoramentoDecimal(0));
        en.Set_Endereco(monitoramentoTexto(e, "ENDERECO"));
        en.Set_Bairro(monitoramentoTexto(e, "BAIRRO"));
        en.Set_Cidade(monitoramentoTexto(e, "CIDADE"));

        // The place decides which half of the query's condition applies. With place 57 it brings
        // that place's invoices, whatever the client; with place 0 and client 310 it brings the
        // invoices of that client's orders without a place. This mirrors how the deliveries were
        // grouped.
        auto notasConsulta = Consulta(kSqlNotasRavex.join(QLatin1Char('\n')),
                                      {{"SEQUENCIAL_ROMANEIO", romaneio},
                                       {"SEQUENCIAL_LOCAL_ENTREGA", monitoramentoNumero(e, "SEQUENCIAL_LOCAL_ENTREGA")},
                                       {"CODIGO_CLIENTE", monitoramentoNumero(e, "CODIGO_CLIENTE")}});
        TQuery& n = *notasConsulta;
        // The invoices are estimated by the latest date within their own delivery, so their date
        // may be earlier than the delivery's, which looks at the whole trip. Again the rows are
        // read twice, once for the date and once to build the invoices.
        std::optional<TDateTime> ultimaNota;
        for (n.First(); !n.Eof(); n.Next()) {
            const TField& f = n.FieldByName(QStringLiteral("DATA_ENTREGA"));
            if (!f.IsNull() && (!ultimaNota || f.AsDateTime() > *ultimaNota)) ultimaNota = f.AsDateTime();
        }
        const TXSDateTime estimativaNota = monitoramentoData(ultimaNota.value_or(TDateTime(0.0)));
        double pesoEntrega = 0, valorEntrega = 0;
        ArrayOfNotaFiscal notas;
        for (n.First(); !n.Eof(); n.Next()) {
            NotaFiscal nf;
            nf.Set_Sequencia(static_cast<int16_t>(monitoramentoInteiro(n, "ORDEM_CARREGAMENTO")));
            nf.Set_Numero(monitoramentoTexto(n, "NOTA_SAIDA"));
            nf.Set_Serie(monitoramentoInteiro(n, "SERIE"));
            nf.Set_TipoOperacao(QStringLiteral("E"));
            nf.Set_Referencia(monitoramentoTexto(n, "RAZAO_SOCIAL"));
            nf.Set_EstimativaInicio(estimativaNota);
            nf.Set_EstimativaFim(estimativaNota);
            nf.Set_Peso(monitoramentoDecimal(monitoramentoNumero(n, "PESO_BRUTO")));
            nf.Set_PesoLiquido(monitoramentoDecimal(monitoramentoNumero(n, "PESO_LIQUIDO")));
            nf.Set_Cubagem(monitoramentoDecimal(0));
            nf.Set_Valor(monitoramentoDecimal(monitoramentoNumero(n, "VALOR_TOTAL")));
            nf.Set_Observacoes(monitoramentoTexto(n, "OBSERVACOES"));
            nf.Set_CodigoVendedor(monitoramentoTexto(n, "CODIGO_REPRESENTANTE"));
            nf.Set_NomeVendedor(monitoramentoTexto(n, "NOME_VENDEDOR"));
            nf.Set_FoneVendedor(monitoramentoTexto(n, "FONE_VENDEDOR"));
            nf.Set_EmailVendedor(monitoramentoTexto(n, "EMAIL_VENDEDOR"));
            // Fills the promoter, supervisor and manager texts with one blank by going through a
            // list of setters. A setter added to the list must have the same signature as the
            // others, or the loop's type cannot be deduced.
            for (auto set : {&NotaFiscal::Set_CodigoPromotor, &NotaFiscal::Set_CodigoSupervisor, &NotaFiscal::Set_CodigoGerente,
                             &NotaFiscal::Set_NomePromotor, &NotaFiscal::Set_FonePromotor, &NotaFiscal::Set_EmailPromotor,
                             &NotaFiscal::Set_NomeSupervisor, &NotaFiscal::Set_FoneSupervisor, &NotaFiscal::Set_EmailSupervisor,
                             &NotaFiscal::Set_NomeGerente, &NotaFiscal::Set_FoneGerente, &NotaFiscal::Set_EmailGerente})
                (nf.*set)(kUmBranco);
            nf.Set_DivisaoEmpresarial(1);
            nf.Set_Itens(monitoramentoItens(monitoramentoNumero(n, "SEQUENCIAL_NOTA_SAIDA"), monitoramentoNumero(n, "SEQUENCIAL_PEDIDO"),
                                            nf.Get_Numero()));
            // The sums add the columns' raw values, and rounding comes once at the end. Two
            // invoices of 10.04 give 20.08 and go as 20.1; rounded one by one they would give
            // 20.0.
            pesoEntrega += monitoramentoNumero(n, "PESO_BRUTO");
            valorEntrega += monitoramentoNumero(n, "VALOR_TOTAL");
            // The trip's value is added from the invoices and not from the rounded deliveries. Two
            // deliveries of 10.04 are sent as 10.0 each, while the trip is sent as 20.1.
            valorViagem += monitoramentoNumero(n, "VALOR_TOTAL");
            notas.push_back(std::move(nf));
        }
        en.Set_NotasFiscais(std::move(notas));
        // The date compared here is the trip's latest one and does not change inside the loop, so
        // start and end both finish with that value. They stay unset when there is no delivery or
        // no delivery has a date.
        if (ultimaEntrega) {
            if (!inicio || *ultimaEntrega < *inicio) inicio = ultimaEntrega;
            if (!fim || *ultimaEntrega > *fim) fim = ultimaEntrega;
        }
        en.Set_Valor(monitoramentoUmaCasa(valorEntrega));
        en.Set_Peso(monitoramentoUmaCasa(pesoEntrega));
        // The delivery is moved, so its sums and invoices have to be set before this point.
        entregas.push_back(std::move(en));
    }
    viagem.Set_Entregas(std::move(entregas));
    viagem.Set_Valor(monitoramentoUmaCasa(valorViagem));
    // An estimate never held is the zero date.
    viagem.Set_EstimativaInicio(monitoramentoData(inicio.value_or(TDateTime(0.0))));
    viagem.Set_EstimativaFim(monitoramentoData(fim.value_or(TDateTime(0.0))));
    return viagem;
}

// The public form for a trip. The send passes retorno as false, which adds the login and an
// emptied password ahead of the object.
QString GerarXmlMonitoramento(const Viagem& objeto, const QString& usuario, TServico servico, bool retorno, const QString& ns)
{
    return monitoramentoCopia(objeto, usuario, servico, retorno, ns);
}
// The same for the service's answer; the send and the cancellation pass retorno as true, so the
// user is not written in the copy.
QString GerarXmlMonitoramento(const Retorno2& objeto, const QString& usuario, TServico servico, bool retorno, const QString& ns)
{
    return monitoramentoCopia(objeto, usuario, servico, retorno, ns);
}

// Records a send on its load list. A code above 0 is an acceptance and is kept as the protocol; 0
// or less is a refusal. Both XML copies are stored in either case, so a refused trip can still be
// looked into.
void GravaEnvioMonitoramento(const QString& xmlEnvio, const QString& xmlRetorno, int codigo, double romaneio)
{
    auto q = Prepara(kSqlGravaEnvioMonitoramento);
    q->ParamByName(QStringLiteral("XML_ENVIO_MONITORAMENTO")).AsMemo(xmlEnvio);
    q->ParamByName(QStringLiteral("XML_RETORNO_MONITORAMENTO")).AsMemo(xmlRetorno);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    TParam& status = q->ParamByName(QStringLiteral("STATUS_MONITORAMENTO"));
    TParam& data = q->ParamByName(QStringLiteral("DATA_ENVIO_MONITORAMENTO"));
    TParam& usuario = q->ParamByName(QStringLiteral("USUARIO_ENVIO_MONITORAMENTO"));
    TParam& protocolo = q->ParamByName(QStringLiteral("PROTOCOLO_ENVIO_MONI"));
    // Code 48213 gives status "A", the date, the user and protocol 48213. Code 0 gives status "P"
    // and empties the other three, also clearing what an earlier accepted send had left there.
    if (codigo > 0) {
        status.AsString(QStringLiteral("A"));
        data.AsDateTime(DataServidor());
        usuario.AsString(UsuarioAtual());
        protocolo.AsInteger(codigo);
    } else {
        status.AsString(QStringLiteral("P"));
        // The type is named before clearing because a null carries no value from which the type
        // could be taken. The same goes for the user and the protocol below.
        data.DataType(ftDateTime);
        data.Clear();
        usuario.DataType(ftString);
        usuario.Clear();
        protocolo.DataType(ftInteger);
        protocolo.Clear();
    }
    monitoramentoExecutaGravacao(*q);
}

// Records a cancellation on its load list, reading the code as GravaEnvioMonitoramento does: above
// 0 accepted, otherwise refused.
void GravaCancelamentoMonitoramento(int codigo, double romaneio)
{
    // A refused cancellation empties the three columns: the screens read the load list as
    // pending again, and the protocol and the send's columns stay as they were.
    auto q = Prepara(kSqlGravaCancelamentoMonitoramento);
    TParam& status = q->ParamByName(QStringLiteral("STATUS_MONITORAMENTO"));
    TParam& data = q->ParamByName(QStringLiteral("DATA_CANCELAMENTO_MONI"));
    TParam& usuario = q->ParamByName(QStringLiteral("USUARIO_CANCELAMENTO_MONI"));
    // An accepted cancellation sets status "C" with its date and user.
    if (codigo > 0) {
        status.AsString(QStringLiteral("C"));
        data.AsDateTime(DataServidor());
        usuario.AsString(UsuarioAtual());
    } else {
        status.DataType(ftString);
        status.Clear();
        data.DataType(ftDateTime);
        data.Clear();
        usuario.DataType(ftString);
        usuario.Clear();
    }
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    monitoramentoExecutaGravacao(*q);
}

// Sends one load list and reports through the reference parameters. Code -1 with an empty message
// means that monitoring does not apply to the company; -1 with a message is a missing setting or a
// failure; another code is the service's own, with its text in the message. With gravar false the
// trip is still sent, but the load list is not updated.
void EnviaViagemRavex(QString& xmlEnvio, QString& xmlRetorno, int& codigo, QString& mensagem, bool gravar, double romaneio, double empresa)
{
    // The results are reset first, so that values left from a previous load list cannot be taken
    // for this one's. Code -1 stands from here on, so each early return already reads as not sent.
    xmlEnvio.clear();
    xmlRetorno.clear();
    mensagem.clear();
    codigo = -1;
    const TParametrosMonitoramento p = monitoramentoLeParametros(empresa);
    // Monitoring switched off or a different layout is not an error: the message stays empty for
    // the caller to tell this apart.
    if (!p.utiliza || p.layout != QStringLiteral("R")) return;
    mensagem = monitoramentoFaltaParametro(p);
    if (!mensagem.isEmpty()) return;
    // The trip's decimals are written with a point by the trip itself; the process-wide
    // separator is a point while the trip is built and a comma once the send is over.
    struct TSeparadorDecimal {
        TSeparadorDecimal() { DefaultFormatSettings().DecimalSeparator = QLatin1Char('.'); }
        // Runs on every way out of the function from here on, including the rethrown abort. The
        // returns above happen before the object exists and leave the separator alone.
        ~TSeparadorDecimal() { DefaultFormatSettings().DecimalSeparator = QLatin1Char(','); }
    } separador;
    try {
        const auto servico = monitoramentoCliente(p.url);
        const Viagem viagem = MontaViagemRavex(romaneio);
        // Written before the call, so the caller still gets the sent XML when the service does not
        // answer.
        xmlEnvio = GerarXmlMonitoramento(viagem, p.usuario, TServico::ImportarViagem, false, p.url);
        const TBox<Retorno2> r = servico->ImportarViagem(p.usuario, p.senha, &viagem);
        // An empty answer is turned into an exception, so it ends in the same failure message as a
        // network error and the lines below can use the object.
        if (!r) throw Exception(QStringLiteral("O serviço de monitoramento respondeu sem retorno."));
        xmlRetorno = GerarXmlMonitoramento(*r, p.usuario, TServico::ImportarViagem, true, p.url);
        // A refusal by the service is not an exception: a code of 0 or less is passed on with the
        // service's text, as in "0 - text", and is recorded as pending.
        codigo = r->Get_Id();
        mensagem = QString::number(codigo) + QStringLiteral(" - ") + r->Get_Mensagem();
        // Comes last, once both copies and the code are known. If it fails, the handler below
        // replaces the code and message, while xmlRetorno keeps the service's answer.
        if (gravar) GravaEnvioMonitoramento(xmlEnvio, xmlRetorno, codigo, romaneio);
    } catch (const EAbort&) {
        // An abort goes on to the caller without a message. This handler stands before the general
        // one, which would otherwise be able to turn the abort into a failure text.
        throw;
    } catch (const std::exception& e) {
        // A trip the service took but the load list did not record is no success: the
        // screen shows the failure in red and the load list stays as it was.
        codigo = -1;
        mensagem = QStringLiteral("Falha no envio do XML. Erro: ") + ExceptionText(e);
    }
}

// Cancels a trip at the service and reports as EnviaViagemRavex does, with the same meaning of
// code and message. There is no copy of the request, just of the answer. The identifier is used
// twice: it goes to the service as text and, with gravar, names the load list to update.
void CancelaViagemRavex(int idViagem, const QString& identificador, const QString& cnpj, QString& mensagem, bool gravar, int& codigo,
                        QString& xmlRetorno, double empresa)
{
    mensagem.clear();
    xmlRetorno.clear();
    codigo = -1;
    const TParametrosMonitoramento p = monitoramentoLeParametros(empresa);
    // The same conditions as for a send, so a company that has since switched monitoring off gets
    // code -1 and an empty message, and the service is not called.
    if (!p.utiliza || p.layout != QStringLiteral("R")) return;
    mensagem = monitoramentoFaltaParametro(p);
    if (!mensagem.isEmpty()) return;
    try {
        // The client is a temporary that lives until the end of this statement, long enough for
        // the call. The cancellation code goes as configured for the company.
        const TBox<Retorno2> r =
            monitoramentoCliente(p.url)->CancelarViagem(p.usuario, p.senha, idViagem, identificador, cnpj, p.codigoCancelamento);
        if (!r) throw Exception(QStringLiteral("O serviço de monitoramento respondeu sem retorno."));
        xmlRetorno = GerarXmlMonitoramento(*r, p.usuario, TServico::CancelarViagem, true, p.url);
        codigo = r->Get_Id();
        mensagem = QString::number(codigo) + QStringLiteral(" - ") + r->Get_Mensagem();
        if (gravar) {
            bool ok = false;
            // The identifier is turned back into the key of the load list: " 1234 " gives 1234,
            // while "12a" or an empty text throws. This runs after the service has answered, so
            // such an identifier ends as a failure even if the service accepted the cancellation.
            const double romaneio = identificador.trimmed().toDouble(&ok);
            if (!ok) throw Exception(QStringLiteral("O romaneio \"%1\" não é um número.").arg(identificador));
            GravaCancelamentoMonitoramento(codigo, romaneio);
        }
    } catch (const EAbort&) {
        // As in the send, an abort is left to the caller and produces no message.
        throw;
    } catch (const std::exception& e) {
        // A trip the service took but the load list did not record is no success: the
        // screen shows the failure in red and the load list stays as it was.
        codigo = -1;
        mensagem = QStringLiteral("Falha no envio do XML. Erro: ") + ExceptionText(e);
    }
}

namespace MonitoramentoViagem {

// Hands out the SQL statements used here, joined in the same way as for execution, so that a
// caller sees the text the database receives. A statement added above has to be listed here as
// well to be included.
QStringList Comandos()
{
    return {kSqlParametrosMonitoramento.join(QLatin1Char('\n')), kSqlViagemRavex.join(QLatin1Char('\n')),
            kSqlEntregasRavex.join(QLatin1Char('\n')),           kSqlNotasRavex.join(QLatin1Char('\n')),
            kSqlItensRavex.join(QLatin1Char('\n')),              kSqlGravaEnvioMonitoramento,
            kSqlGravaCancelamentoMonitoramento};
}

}  // namespace MonitoramentoViagem
