#pragma once
// The data SafeTrace receives for a load list's orders: a romaneio of pedidos, each with
// the carcass quarters of its production (entradas) and the boxes shipped (caixas), and
// their XML text. Each object is written as an element named after its class, each
// member as a child element of its name, in this order; a list as an element of the
// member's name holding one element per item. Objects own their items (values).
#include <QtCore/QString>
#include <memory>
#include <vector>

namespace WSIntegracaoSafeTrace {

struct loteDesossa {
    QString inter;
};

struct caixa {
    int codigoArquivo = 0;
    QString numeroPedido;
    qint64 codigoProduto = 0;
    QString nomeProduto;
    QString pesoLiquidoProduto;
    QString idCaixa;
    QString dataDesossa;
    std::shared_ptr<const WSIntegracaoSafeTrace::loteDesossa> loteDesossa;
    QString sifFrigorifico;
    QString numeroNota;
    QString palete;
    qint64 cnpjDestino = 0;
};

struct entrada {
    int codigoArquivo = 0;
    QString numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
    int qtdeDentes = 0;
    QString acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico, razaosocialFrigorifico;
    qint64 cnpjFrigorifico = 0;
    QString ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
    qint64 cnpjPropriedade = 0;
    QString ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade, longitudePropriedade, CAR, codPropriedade,
        nfPropriedade, GTA, sifDesossa;
};

struct pedido {
    QString tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
    std::vector<entrada> entradas;
    std::vector<caixa> caixas;
};

struct romaneio {
    std::vector<pedido> pedidos;
};

} // namespace WSIntegracaoSafeTrace

// The XML text of a romaneio or of one pedido (GerarXmlSafeTrace): the declaration on its
// first line, then, for a romaneio, the pedidos element, for a pedido its own element; the
// document's Envelope and Body (and the romaneio element) are taken away.
QString GerarXmlSafeTrace(const WSIntegracaoSafeTrace::romaneio& r);
QString GerarXmlSafeTrace(const WSIntegracaoSafeTrace::pedido& p);
