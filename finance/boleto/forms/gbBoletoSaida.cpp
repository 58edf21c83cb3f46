// The slip's outputs: preview, printer, PDF file and pictures.
#include "finance/boleto/forms/gbBoleto021.h"
#include "finance/boleto/forms/gbBoleto104.h"
#include "finance/boleto/forms/gbBoleto5.h"
#include "finance/boleto/forms/gbBoleto5SemRegistro.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"
#include "platform/os/Printers.h"
#include <QtGui/QPainter>
#include <memory>

namespace {

// The boletos' PDF files live in a folder of the user's own; a day is enough for the
// callers to store, mail or merge them.
const QString kPastaBoletos = QStringLiteral("norva-boletos");
constexpr qint64 kIdadeMaximaPdf = 24 * 60 * 60;
// The pictures are drawn at twice the screen's resolution: at 96 per inch a bar of the
// code is about one pixel wide and the code does not read back reliably.
constexpr int kEscalaImagem = 2;
constexpr double kDpiImagem = 96.0 * kEscalaImagem;

std::unique_ptr<TBoletoForm> FormularioPreenchido(TgbTitulo& t)
{
    const QString banco = t.Cedente.ContaBancaria.Banco.Codigo();
    if (banco == QLatin1String("399") && t.CobrancaRegistrada == 0) {
        auto f = std::make_unique<TBoletoSemRegistro>();
        t.PreencherBoletoSemRegistro(*f);
        return f;
    }
    if (banco == QLatin1String("104")) {
        auto f = std::make_unique<TBoleto104>();
        t.PreencherBoleto104(*f);
        return f;
    }
    if (banco == QLatin1String("021")) {
        auto f = std::make_unique<TBoleto021>();
        t.PreencherBoleto021(*f);
        return f;
    }
    auto f = std::make_unique<TBoleto>();
    t.PreencherBoleto(*f);
    return f;
}

}  // namespace

void TgbTitulo::Visualizar() { FormularioPreenchido(*this)->Preview(); }

void TgbTitulo::Imprimir() { FormularioPreenchido(*this)->Print(); }

QString TgbTitulo::NomeArquivoPDF() const
{
    QString digitos;
    for (QChar c : DateTimeToStr(Now()))
        if (c.isDigit()) digitos += c;
    QString nome = QStringLiteral("Tit") + NossoNumero + NumeroDocumento + digitos;
    for (QChar& c : nome)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_')) c = QLatin1Char('_');
    return nome + QStringLiteral(".pdf");
}

void TgbTitulo::SelecionarImpressoraPDF(TRpReport& Report)
{
    for (const QString& nome : PrinterService().Printers()) {
        if (!nome.toUpper().contains(QLatin1String("PDF"))) continue;
        if (Report.PrinterName != nome) Report.PrinterName = nome;
        return;
    }
}

void TgbTitulo::GerarArquivoPDF(TBoletoForm& Boleto, const QString& Caminho, const QString& OrigemGeracao)
{
    if (OrigemGeracao != QLatin1String("A")) SelecionarImpressoraPDF(Boleto);
    Boleto.Prepare();
    Boleto.ExportToPDF(Caminho);
}

QString TgbTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao)
{
    const QString pasta = PrivateTempFolder(kPastaBoletos);
    DeleteFilesOlderThan(pasta, QStringLiteral("Tit*.pdf"), kIdadeMaximaPdf);
    std::unique_ptr<TBoletoForm> boleto = FormularioPreenchido(*this);
    MensagemInstrucao = boleto->Memo(QStringLiteral("txtInstrucoes"))->Lines;
    const QString caminho = CreateExclusiveFile(pasta, NomeArquivoPDF());
    try {
        GerarArquivoPDF(*boleto, caminho, OrigemGeracao);
    } catch (...) {
        // No half-written boleto is left for a caller to mail.
        DeleteFile(caminho);
        throw;
    }
    const QChar op = Operacao.isEmpty() ? QChar() : Operacao.at(0);
    if (op == QLatin1Char('I')) boleto->Print();
    else if (op == QLatin1Char('V')) boleto->Preview();
    return caminho;
}

QImage TgbTitulo::ImagemBoleto()
{
    // The picture is always of the general form, whatever the bank.
    TBoleto boleto;
    PreencherBoleto(boleto);
    boleto.Prepare();
    return boleto.PageImage(1, kDpiImagem, true);
}

QImage TgbTitulo::ImagemFichaCompensacao()
{
    // The compensation part of the page: from (35, 720) to the page's right part and
    // foot in screen pixels, stretched to the picture's width.
    const QImage inteira = ImagemBoleto().convertToFormat(QImage::Format_RGB32);
    const int w = inteira.width(), h = inteira.height();
    const int topo = 720 * kEscalaImagem, altura = h - 719 * kEscalaImagem;
    QImage ficha(w, altura, QImage::Format_RGB32);
    ficha.fill(Qt::white);
    {
        QPainter p(&ficha);
        p.drawImage(QRect(0, 0, w, altura), inteira, QRect(QPoint(35 * kEscalaImagem, topo), QPoint(762 * kEscalaImagem, h - 1)));
    }
    return ficha.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}
