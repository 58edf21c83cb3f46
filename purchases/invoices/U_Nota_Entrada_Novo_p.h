#pragma once
// The statements of the purchase-invoice browser (U_Nota_Entrada_Novo_SQL.cpp).
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

class TQuery;
// The display formats of an invoice list's values, quantities and key; a number mask that
// is not null also becomes the number's format and edit mask.
void FormataCamposNotaEntrada(TQuery& q, const Variant& mascaraNumero);
class TcxCustomGridTableView;
// Every row's check of an invoice list set to 1 (modo 1), 0 (modo 0) or inverted (modo 2,
// anything but 1 becoming 1), with the view's repaint held, back on the row it started on.
void MarcaLinhasNotaEntrada(TQuery& q, TcxCustomGridTableView& view, const QString& campo, int modo);

namespace NotaEntradaNovoSQL {
QString Pesquisa();          // Q_Nota_Entrada, with its markers /*FILTRO*/, CHAVE and DATA
QStringList Inclusao();      // the update object of Q_Nota_Entrada
QStringList Alteracao();
QStringList Exclusao();
QString Empresas();          // Q_Empresa, "<Todas>" as company 0
QString ParametrosNotaEntrada();
QString ConfigNorva();
QString FluxoEntrada();
QString ParametrosNFe();
QString ImportaXml();        // the destined documents of the XML tab
QString IgnorarImportacao(int valor); // the ignore mark (1) or its undo (0) of one destined document
QString HistoricoManifesto();  // the manifestation history of a key, newest first
QString RetornoDesacordo();   // the replies kept with a key's disagreements, newest first
QString ParametrosEDoc();     // Q_ParametrosEDoc
QString DataHoraEvento();     // the database's event time
QString GravaHistoricoManifesto();
QString MultiCte();          // the shipper platform's CT-e items
QString DescricaoSituacaoTelas();
QString NotaSuprimento();    // the session's purchase-invoice mode, committed
QString EmpresaNovaNota();
QString ProximaNota();
QString BoletimRecebido();
QString OrdemCompraEntregue();
QString Fornecedores();
QString ExportarXmlEmpresas(); // the XML export's companies with their base folder and CNPJ, "<Todas>" as 0
QString ExportarXmlNotas();    // the XML export's invoices of a period that have a stored XML
QString CodigoOrgaoPorUF();    // a state's SEFAZ body code
QString InsereXmlDestinado();  // a destined document's processed XML, stored
QString MarcaDownloadNFe();    // the distribution record's flags after an NF-e's download
QString MarcaDownloadCTe();    // the same for a CT-e (no web-service text)
QString VerificaXml();         // Q_VerificaXML: the stored XML rows of a key
QString ExcluiXml();           // one stored XML row by its key
QString MarcaCancelada();      // a destined document SEFAZ reports cancelled
QString MarcaGtve();           // a GTVe taken off the list for good
QString XmlArmazenado();       // the stored XML of a key, first stored first
QString ConsultaNota();        // Q_ConsultaNota: the company's purchase invoice of a key
QString FornecedorPorCnpj();   // the suppliers whose entity has the CPF/CNPJ
QString ParametroMultiCte();   // Q_ParametroMultiCte: the shipper platform's import settings
// An item's error log, by the item's key or by its integration protocol.
QString LogErroMultiCte(bool complementar, bool porItem);
} // namespace NotaEntradaNovoSQL
