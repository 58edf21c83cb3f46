#pragma once
// The statements of the shipper-load screen (U_MultiCTe_SQL.cpp), kept apart so that the
// tests prepare each one on the embedded database.
#include <QtCore/QString>

namespace MultiCTeSQL {
QString Romaneio();
QString NotasFiscais();
QString ItemMultiCTe();
QString ItemMultiCTeInsere();
QString ItemMultiCTeAltera();
QString RomaneioMultiCTe();
QString RomaneioMultiCTeInsere();
QString RomaneioMultiCTeAltera();
QString DadosAPI();
QString Remetente();
QString Transportadora();
QString Veiculo();
QString ItensNotaFiscal();
QString RecursoIntegracao();
QString LogAberto();
QString LogAltera();
QString LogInsere();
QString LogErroMultiCTE();
QString ArquivoNFe();
QString AtualizaCTe();
QString AtualizaMDFe();
QString PdfCTe();
QString PdfMDFe();
QString ParametroMultiCte();
QString ParametrosEDoc();
QString ContaCTeRegistrado();
QString RegistraCTe();
}  // namespace MultiCTeSQL
