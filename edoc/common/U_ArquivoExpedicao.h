#pragma once
// The expedition file of an invoice: the shipped lines of the invoice in the layout its
// customer chose (text with "," ";" "|" separators or fixed widths, CSV with a header
// line, or JSON), written value by value by the layout's masks, and queued as a
// notification e-mail with the file attached. The masks of numbers and dates are applied
// by the database, so that they follow its format models.
//
// The layout's field names are column names of the data view: only real columns of the
// view are taken into the data statement, and the display names are quoted as aliases.
#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class TDataSet;
class TField;

namespace ArquivoExpedicao {

// One field of a layout, in its order.
struct TCampoLayout {
    QString campo;      // column of the data view
    QString descricao;  // display name: the output column's name
    QString formato;    // the mask
};

// A value of a column that its mask cannot write (or a layout field unknown to the view).
class EFormatoExpedicao : public Exception {
public:
    EFormatoExpedicao(int posicao, const QString& nome, const QString& causa)
        : Exception(causa), posicao_(posicao), nome_(nome) {}
    int Posicao() const { return posicao_; }
    const QString& Nome() const { return nome_; }

private:
    int posicao_;
    QString nome_;
};

// ".txt" for T, P, F and I; ".csv" for E; ".json" for J; empty for any other letter.
QString extensaoFormato(const QString& formato);
// The layout's FORMATO.
QString lerFormatoLayoutExpedicao(const Variant& idLayout);
// A number written by a mask of the database's number format model ("," as decimal
// mark when the mask has one).
QString aplicaMascaraNumero(const QString& mascara, double numero);
// A date-time text "dd/mm/yyyy hh:mm:ss" written by a date format model.
QString aplicaMascaraDataHora(const QString& valor, const QString& mascara);
// A text padded with blanks or cut to the length of the mask (an empty text counts as one blank).
QString completaTextoMascara(const QString& valor, const QString& mascara);

// The statements of the run both screens make: the customer's preference (parameter
// ID_ENTIDADE_DEST), the layout check ('A' inactive, 'B' active but not an expedition
// layout; parameter ID_LAYOUT_ARQUIVO_EXP_REC) and the layout's fields in order (CAMPO,
// DESCRICAO, FORMATO; same parameter).
const QStringList& sqlPreferenciasExpedicao();
const QStringList& sqlVerificaLayoutExp();
const QStringList& sqlLayoutArquivoCampos();

// The columns of the data view (upper case).
QStringList colunasDadosExpedicao();
// The data statement of a layout: each field a column of the view named by its display
// name; a field the view does not have raises EFormatoExpedicao.
QString montaConsultaExpedicao(const std::vector<TCampoLayout>& campos, const QStringList& colunasView);

// Writes the rows of `dados` (columns in the layout's order: names and masks by position) in the
// format's layout to `caminho`: ANSI text, lines ended by CR LF. A value that cannot be
// written raises EFormatoExpedicao naming its column; an unknown format writes nothing
// and returns false.
bool gravarArquivoExpedicao(TDataSet& dados, const QString& formato, const std::vector<TCampoLayout>& campos, const QString& caminho);

// The auto text of the company's expedition e-mail (notification process 7).
struct TAutoTextoExpedicao {
    bool encontrado = false;
    QString remetente;
    QString assunto;
    QString mensagem;
};
TAutoTextoExpedicao lerAutoTextoExpedicao(const Variant& codigoEmpresa);

// One notification with the file attached, for one address, in one transaction (started
// here when none is open): committed together, or rolled back and raised.
struct TNotificacaoExpedicao {
    QString caminho;
    QString email;
    Variant codigoEmpresa;
    QString numeroDocumento;
    QString idNotaFiscal;
    QString numeroPedido;  // replaces <NUMERO_PEDIDO> in the subject and the message
};
// With `notificacaoSeGravaSozinha` (the native screen) the notification is committed as it
// is inserted, and only the attachment is rolled back on a failure.
void gravarNotificacaoExpedicao(const TNotificacaoExpedicao& n, const TAutoTextoExpedicao& texto, bool notificacaoSeGravaSozinha = false);

// The log lines of the expedition file both screens write: a customer's layout that is
// not an active expedition layout, no reader data to send, no auto text configured.
QString motivoLayoutExpedicao(const Variant& layout, const Variant& entidade, bool inativo);
extern const QString kSemDadosExpedicao;
extern const QString kSemAutoTextoExpedicao;

}  // namespace ArquivoExpedicao
