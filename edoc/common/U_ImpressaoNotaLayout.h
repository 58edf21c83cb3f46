#pragma once
// The data the invoice print layouts read: the invoice under the pipeline
// "RBpp_NotaFiscal" and its items under "RBpp_ItemNota", both for :id_nota_fiscal. The
// layout designer and the paper printing of the manager and native screens use the same
// statements, so that what a layout is designed on is what it prints.
#include <QtCore/QString>

QString SqlNotaFiscalLayout();
QString SqlItemNotaLayout();
inline const char* const kPipelineNotaFiscalLayout = "RBpp_NotaFiscal";
inline const char* const kPipelineItemNotaLayout = "RBpp_ItemNota";
inline const char* const kPipelineComprovanteRetencaoLayout = "RBpp_Imprime_Comprovante_Retencao";
