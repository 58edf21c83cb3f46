/*
 * Pure functions that translate between the program and the cargo platform: they prepare the
 * outgoing bytes, judge reply codes, word log texts and reduce situations to stored letters. None
 * keeps state or calls another, so each can be changed alone, but the operation names and
 * situation identifiers have to match the platform's spelling exactly.
 */
#include "purchases/multicte/RegrasMultiCTe.h"

#include "services/cargo/WSCargas.h"

QByteArray ReescreveRequisicaoMultiCTe(const QByteArray& requisicao)
{
    // Plain byte replacements, one after the other over the whole text, exact in case:
    // the request is never decoded, so no other byte can change. The namespaces are the
    // platform's data-contract ones, under the base in force.
    const QByteArray base = WSCargas::DataContractBase().toUtf8() + "/2004/07/";
    QByteArray texto = requisicao;
    texto.replace("<SOAP-ENV:Token>", "<Token xmlns=\"Token\">");
    texto.replace("</SOAP-ENV:Token>", "</Token>");
    // Only the bare tag matches, so an element that already has its namespace is left alone and a
    // second run changes nothing. The closing tags carry no prefix and need no change.
    texto.replace("<Produto>", "<Produto xmlns=\"" + base + "Dominio.ObjetosDeValor.Embarcador.Pedido\">");
    texto.replace("<Motorista>", "<Motorista xmlns=\"" + base + "Dominio.ObjetosDeValor.Embarcador.Carga\">");
    return texto;
}

QString NomeServico(int servico)
{
    switch (servico) {
    case 0: return QStringLiteral("Cargas.svc");
    case 1: return QStringLiteral("NFe.svc");
    case 2: return QStringLiteral("CTe.svc");
    case 3: return QStringLiteral("MDFe.svc");
    default: return QString();
    }
}

bool CodigoRetornoAceitoMultiCTe(const QString& operacao, int codigo)
{
    // The fetches and the upload accept 0 upwards; every other operation only the 2xx codes.
    static const char* const kDesdeZero[] = {"EnviarArquivoXMLNFe", "BuscarCTesPorCarga", "BuscarMDFesPorCarga",
                                             "BuscarSituacaoCarga"};
    // With code 0, BuscarCTesPorCarga succeeds and AdicionarCarga fails; code 300 fails for both.
    int minimo = 200;
    for (const char* op : kDesdeZero)
        if (operacao == QLatin1String(op)) minimo = 0;
    // Tested apart from the range because 500 lies above its upper end of 299.
    if (codigo == 500 && (operacao == QLatin1String("AdicionarCarga") || operacao == QLatin1String("EnviarArquivoXMLNFe") ||
                          operacao == QLatin1String("IntegrarNotasFiscais")))
        return true;
    return codigo >= minimo && codigo <= 299;
}

QString MensagemRetornoMultiCTe(int codigo, const QString& mensagem, bool sucesso)
{
    // Code 200 with an empty message gives "200 - Integração realizada com sucesso!"; a failure
    // with code 500 and no message gives just "500 - ".
    const QString texto = sucesso && mensagem.isEmpty() ? QStringLiteral("Integração realizada com sucesso!") : mensagem;
    return QString::number(codigo) + QStringLiteral(" - ") + texto;
}

QString ErroRetornoMultiCTe(int codigo, const QString& mensagem)
{
    return QStringLiteral("Código Retorno: ") + QString::number(codigo) + QStringLiteral(" Mensagem: ") + mensagem;
}

TTipoDestinatario TipoDestinatarioMultiCTe(const QString& tipoDest)
{
    // Empty text yields a null character and so falls to the last case, as does a lower-case 'f'.
    const QChar c = tipoDest.isEmpty() ? QChar() : tipoDest.at(0);
    if (c == QLatin1Char('F')) return {false, false};
    if (c == QLatin1Char('J')) return {true, false};
    return {true, true};
}

QString SituacaoCTe(const QString& s)
{
    if (s == QLatin1String("Autorizada")) return QStringLiteral("A");
    for (const char* c : {"Cancelada", "Inutilizada", "AnuladoGerencialmente"})
        if (s == QLatin1String(c)) return QStringLiteral("C");
    if (s == QLatin1String("Denegada")) return QStringLiteral("G");
    if (s == QLatin1String("Rejeitada") || s == QLatin1String("Anulado")) return QStringLiteral("R");
    if (s == QLatin1String("Enviada")) return QStringLiteral("T");
    if (s == QLatin1String("EmDigitacao")) return QStringLiteral("I");
    // An identifier not listed above, empty text included, also ends here.
    return QStringLiteral("P");
}

QString SituacaoMDFe(const QString& s)
{
    // A closed manifest shares the letter of an authorised one, and U_MultiCTe enables its view
    // and print buttons on that letter.
    if (s == QLatin1String("Autorizado") || s == QLatin1String("Encerrado")) return QStringLiteral("A");
    if (s == QLatin1String("Cancelado")) return QStringLiteral("C");
    if (s == QLatin1String("EmDigitacao") || s == QLatin1String("Rejeicao")) return QStringLiteral("D");
    return QStringLiteral("P");
}

QByteArray TextoParaStreamBodyMultiCTe(const QString& texto)
{
    QByteArray corpo;
    corpo.reserve(texto.size() * 2);
    for (const QChar c : texto) {
        // Low byte first, whatever the machine's own order: 'ç' (U+00E7) becomes E7 00. A
        // character outside the basic plane is two units and takes four bytes.
        corpo.append(static_cast<char>(c.unicode() & 0xFF));
        corpo.append(static_cast<char>(c.unicode() >> 8));
    }
    return corpo;
}
