#pragma once
// The statements of the detail window's related-documents and attachments tabs
// (U_Nota_Entrada_Detalhe_Novo_Relacionados.cpp), for the tests that prepare them on the stand-in.
#include <QtCore/QString>

namespace NotaEntradaDetalheSQL {
QString ExcluiDocumentoRelacionado();
QString ValorRateioDocumentos();
QString LocalizaNotaEntrada();
QString LocalizaNotaSaida();
QString JaRelacionada(bool entrada);
QString NotaSaidaEmOutroFrete();
QString RomaneioRelacionado();
QString AnexoParaAbrir(bool titulo);
QString NotaDoRateioFrete();
QString InvoiceJaRelacionada();
QString PesquisaInvoices();
QString Invoice();
} // namespace NotaEntradaDetalheSQL
