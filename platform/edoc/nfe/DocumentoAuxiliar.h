#pragma once
// What the DANFE, the DACTE and the DAMDFE share: the processed document read by paths
// under its information element, the values written as the auxiliary documents show
// them (amounts with a decimal comma, keys in groups of four, CNPJ/CPF with their
// punctuation, dates day first), the framed captioned field, and the report exported as
// PDF, printed through the print layer or previewed, each failure named.
#include "platform/edoc/EdocComponents.h"
#include "platform/report/Report.h"
#include <QtCore/QString>
#include <memory>
#include <libxml/tree.h>
#include <vector>

class TLeituraDocumentoAuxiliar {
public:
    // The text (or, when it does not start with '<', the file of that name); `erro` is the
    // EspdComponentException's message when it has no `informacoes` element.
    TLeituraDocumentoAuxiliar(const QString& xml, const char* informacoes, const char* protocolo, const QString& erro);
    ~TLeituraDocumentoAuxiliar();
    TLeituraDocumentoAuxiliar(const TLeituraDocumentoAuxiliar&) = delete;
    TLeituraDocumentoAuxiliar& operator=(const TLeituraDocumentoAuxiliar&) = delete;

    // A value by path ("emit/enderEmit/xMun"; "*" steps into the one child there is).
    QString operator()(const QString& caminho) const { return Texto(inf_, caminho); }
    QString Protocolo(const char* nome) const { return prot_ ? Texto(prot_, QString::fromLatin1(nome)) : QString(); }
    // The key: the Id of the information element without its prefix.
    QString Chave() const;
    // Every element of that name directly under the path's element ("" the information).
    std::vector<xmlNode*> Todos(const QString& caminho, const char* nome) const;
    // A value under the element the document does not carry inside its information
    // (the supplementary group with the QR code).
    QString Fora(const char* elemento) const;
    // Every element of that name anywhere in the text (events carried with the document).
    std::vector<xmlNode*> TodosNoTexto(const char* nome) const;
    static QString Texto(const xmlNode* base, const QString& caminho);

private:
    xmlDocPtr doc_ = nullptr;
    xmlNode* inf_ = nullptr;
    xmlNode* prot_ = nullptr;
};

QString ValorDocumentoAuxiliar(const QString& v, int casas = 2);
QString ChaveEmGruposDocumentoAuxiliar(const QString& chave);
QString CnpjCpfDocumentoAuxiliar(const QString& d);
// "01002000" -> "01002-000"
QString CepDocumentoAuxiliar(const QString& cep);
// "yyyy-mm-ddThh:mm:ss-03:00" -> "dd/mm/yyyy hh:mm:ss"
QString DataHoraDocumentoAuxiliar(const QString& dh, bool comHora = true);
// A framed field: its small caption on top, its value below.
void CampoDocumentoAuxiliar(TRpBand* b, double x, double y, double w, double h, const QString& rotulo, const QString& valor,
                            TRpAlignment alinha = taLeftJustify, double tamanho = 8, bool negrito = false);
void TituloDocumentoAuxiliar(TRpBand* b, double y, const QString& texto, double largura = 100);
// A new auxiliary document titled `titulo` (which names it in the messages) on the
// page margins they share, and the detail band of its rows.
std::unique_ptr<TRpReport> NovoDocumentoAuxiliar(const QString& titulo);
TRpBand* DetalheDocumentoAuxiliar(TRpReport& r);
// The summary band that closes the document: its title over a framed box, and the box's
// text (7 pt) for the caller's lines.
TRpMemo* QuadroFinalDocumentoAuxiliar(TRpReport& r, const QString& titulo);
// The mark across the detail of every sheet, drawn under what prints after it (it takes
// no room on its band): short words large, a sentence smaller, centred at `yPrimeira` mm
// from the top on the first sheet and at `yOutras` on the others.
void MarcaDocumentoAuxiliar(TRpBand* b, const QStringList& linhas, double yPrimeira, double yOutras);
// A receipt stub's cut line across the sheet at `y`.
void CorteDocumentoAuxiliar(TRpBand* b, double y, double largura);
// The page footer with the page number at the right.
void RodapePaginaDocumentoAuxiliar(TRpReport& r);
// The issuer's framed box at the top left of the DACTE and the DAMDFE: the logo when its
// file exists, then name, address, CNPJ/CPF and IE.
void EmitenteDocumentoAuxiliar(TRpBand* b, const TLeituraDocumentoAuxiliar& d, const QString& logotipo, double y0 = 0);
// Beside the issuer, the document's own box: its name, model, series and number (7 pt).
void IdentificacaoDocumentoAuxiliar(TRpBand* b, const QStringList& linhas, double y0 = 0);
// From 100 mm to the page's width `w`: the key's bar code, the key in groups, where it is
// consulted, and at the right the QR code (its box stays empty without one).
void ChaveQrCodeDocumentoAuxiliar(TRpBand* b, double w, const QString& chave, const QStringList& consulta, const QString& qrCode, double y0 = 0);
// The sheet number of the document's own box ("FOLHA n/m"), bold 7 pt, centred.
void FolhaDocumentoAuxiliar(TRpBand* b, double x, double y, double w, double h);
// Whether the document is cancelled: its protocol's status is one of `statusProtocolo`,
// an event of cancellation carried with it was registered (an event status of
// `statusEvento`, its key element `campoChave` empty or this key), or the cancellation
// kept in the folder of the events (`<key>-caneve.xml`, its reply element `retorno`) is.
bool CanceladoDocumentoAuxiliar(const TLeituraDocumentoAuxiliar& d, const QString& pastaEventos, const char* campoChave, const char* retorno,
                                const QStringList& statusProtocolo, const QStringList& statusEvento);
// The authorisation protocol with its date and time, or that the document has none.
QString ProtocoloDocumentoAuxiliar(const TLeituraDocumentoAuxiliar& d);
// A column of the detail band: the row's field `campo` (6.5 pt) from `x`, `largura` wide.
void ColunaDetalheDocumentoAuxiliar(TRpBand* det, double x, double largura, const QString& campo);
// The report's title names the document in the messages ("DACTE <key>").
void ExportaPdfDocumentoAuxiliar(TRpReport& r, const QString& arquivoPdf);
// Printed on the installed printer the name stands for (empty: the printer chosen for
// the components, else the current one).
void ImprimeDocumentoAuxiliar(TRpReport& r, const QString& impressora);
void VisualizaDocumentoAuxiliar(TRpReport& r);
