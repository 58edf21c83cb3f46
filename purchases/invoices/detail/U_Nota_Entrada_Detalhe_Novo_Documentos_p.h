#pragma once
// The statements of the detail window's documents, asset-history and attachments rows and of
// its advance-title link (U_Nota_Entrada_Detalhe_Novo_Documentos.cpp), for the tests that
// prepare them on the stand-in.
#include <QtCore/QString>

namespace NotaEntradaDetalheSQL {
QString GravaArquivoAnexo();
QString BemNosObjetosCusto();
QString DocumentosRelacionados();
QString DocumentosRelacionadosInclusao();
QString DocumentosRelacionadosAlteracao();
QString DocumentoJaRelacionado(bool saida);
QString InsereNotasRomaneioRef();
QString NotasRomaneioRelacionar();
QString TipoDocumentoGravado();
QString PropriedadeDoPecuaristaInformado();
QString EmitenteNotaProdutor();
} // namespace NotaEntradaDetalheSQL
