#include "platform/print/RDprint.h"
#include "platform/print/EscP.h"
#include <QtCore/QHash>
#include <climits>

namespace {
TRDprint::TSetupHook& defaultSetup()
{
    static TRDprint::TSetupHook h;
    return h;
}
TRDprint::TPreviewHook& defaultPreview()
{
    static TRDprint::TPreviewHook h;
    return h;
}
} // namespace

// The widget-based defaults live in RDPreview.cpp; it installs them on first use.
void RDInstalaJanelasPadrao();
void RDImprimeGrafico(const TPrintJob& job, const TRDprint& origem);

void TRDprint::SetDefaultSetupHook(TSetupHook h) { defaultSetup() = std::move(h); }
void TRDprint::SetDefaultPreviewHook(TPreviewHook h) { defaultPreview() = std::move(h); }

TRDprint::TRDprint() : saida_(std::make_shared<TEscPSaida>()) {}

TRDprint::~TRDprint()
{
    if (aberto_) {
        try {
            Evento(QStringLiteral("Descartado"));
        } catch (...) {
        }
    }
}

void TRDprint::Evento(const QString& nome)
{
    if (saida_) saida_->Evento(nome);
}

TPrintPage TRDprint::NovaPaginaVazia() const
{
    TPrintPage p;
    p.linhas = TamanhoQteLinhas;
    p.colunas = TamanhoQteColunas;
    p.lpp = TamanhoQteLPP;
    p.fontePadrao = FonteTamanhoPadrao;
    return p;
}

void TRDprint::Abrir()
{
    if (aberto_) Evento(QStringLiteral("Descartado"));
    job_ = TPrintJob();
    job_.titulo = TitulodoRelatorio;
    job_.copias = std::max(1, NumeroDeCopias);
    job_.paginas.push_back(NovaPaginaVazia());
    aberto_ = true;
    cancelado_ = false;
    Evento(QStringLiteral("Abrir"));
}

bool TRDprint::Setup()
{
    TSetupHook hook = SetupHook ? SetupHook : defaultSetup();
    if (!hook) {
        RDInstalaJanelasPadrao();
        hook = defaultSetup();
    }
    bool ok = hook ? hook(*this) : true;
    Evento(ok ? QStringLiteral("Setup:ok") : QStringLiteral("Setup:recusado"));
    if (!ok) {
        if (aberto_) cancelado_ = true;
        if (OnCancel) OnCancel(*this);
    }
    return ok;
}

int TRDprint::PaginaAtual() const { return aberto_ ? int(job_.paginas.size()) : 0; }

void TRDprint::Escreve(int linha, int coluna, const QString& textoOriginal, TFonte fonte)
{
    if (!aberto_)
        throw EInvalidOperation(QStringLiteral("Nenhum trabalho de impressão aberto (Abrir não foi chamado)."));
    if (cancelado_) return;
    TPrintPage& page = job_.paginas.back();
    // Geometry of the moment: a page may have grown or shrunk since it began.
    page.linhas = TamanhoQteLinhas;
    page.colunas = TamanhoQteColunas;
    page.fontePadrao = FonteTamanhoPadrao;
    if (linha < 1 || linha > TamanhoQteLinhas) return;
    const QString texto = Acentuacao == ComAcento ? textoOriginal : RDTranslitera(textoOriginal);
    if (coluna > TamanhoQteColunas) return;
    TPrintLine* line = nullptr;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const long long cl = (long long)coluna + i;
        if (cl < 1) continue;
        if (cl > TamanhoQteColunas) break;
        QChar ch = texto.at(i);
        if (ch.unicode() < 32) ch = QLatin1Char(' '); // control characters never reach the printer
        if (!line) {
            line = &page.lines[linha];
            line->lpp = TamanhoQteLPP;
        }
        line->cells[int(cl)] = TPrintCell{ch, fonte};
    }
}

void TRDprint::Imp(int linha, int coluna, const QString& texto, TCor) { Escreve(linha, coluna, texto, TFonte()); }

void TRDprint::ImpF(int linha, int coluna, const QString& texto, TFonte fonte, TCor)
{
    Escreve(linha, coluna, texto, fonte);
}

void TRDprint::ImpD(int linha, int coluna, const QString& original, TFonte fonte, TCor)
{
    // Aligned on the text as printed (transliteration may change its length).
    const QString texto = Acentuacao == ComAcento ? original : RDTranslitera(original);
    const long long inicio = (long long)coluna - texto.size() + 1;
    Escreve(linha, int(std::max<long long>(inicio, INT_MIN / 2)), texto, fonte);
}

void TRDprint::ImpC(int linha, int coluna, const QString& original, TFonte fonte, TCor)
{
    const QString texto = Acentuacao == ComAcento ? original : RDTranslitera(original);
    Escreve(linha, coluna - int(texto.size()) / 2, texto, fonte);
}

void TRDprint::LinhaH(int linha, int colunaInicial, int colunaFinal, TCor)
{
    if (colunaFinal < colunaInicial) std::swap(colunaInicial, colunaFinal);
    int n = std::min(colunaFinal, std::max(TamanhoQteColunas, 1)) - colunaInicial + 1;
    if (n <= 0) {
        Escreve(linha, colunaInicial, QString(), TFonte());
        return;
    }
    Escreve(linha, colunaInicial, QString(n, QLatin1Char('-')), TFonte());
}

void TRDprint::FechaPaginaAtual()
{
    TPrintPage& page = job_.paginas.back();
    page.linhas = TamanhoQteLinhas;
    page.colunas = TamanhoQteColunas;
    page.fontePadrao = FonteTamanhoPadrao;
    // Rows written while the page was longer are dropped when it shrank.
    page.lines.erase(page.lines.upper_bound(page.linhas), page.lines.end());
    for (auto& [r, l] : page.lines)
        l.cells.erase(l.cells.upper_bound(page.colunas), l.cells.end());
}

void TRDprint::Novapagina()
{
    if (!aberto_)
        throw EInvalidOperation(QStringLiteral("Nenhum trabalho de impressão aberto (Abrir não foi chamado)."));
    if (cancelado_) return;
    FechaPaginaAtual();
    TPrintPage p = NovaPaginaVazia();
    job_.paginas.push_back(p);
    Evento(QStringLiteral("Novapagina"));
}

void TRDprint::Abortar()
{
    if (!aberto_) return;
    aberto_ = false;
    job_ = TPrintJob();
    Evento(QStringLiteral("Descartado"));
}

void TRDprint::Fechar()
{
    if (!aberto_) return;
    if (cancelado_) {
        aberto_ = false;
        job_ = TPrintJob();
        Evento(QStringLiteral("Cancelado"));
        return;
    }
    FechaPaginaAtual();
    aberto_ = false;
    TPrintJob job = std::move(job_);
    job_ = TPrintJob();
    Evento(QStringLiteral("Fechar"));
    if (OpcoesPreview.Preview) {
        TPreviewHook hook = PreviewHook ? PreviewHook : defaultPreview();
        if (!hook) {
            RDInstalaJanelasPadrao();
            hook = defaultPreview();
        }
        if (hook) hook(*this, job);
    } else {
        EnviarParaSaida(job);
    }
}

void TRDprint::EnviarParaSaida(const TPrintJob& job)
{
    if (Impressora == Grafico && std::dynamic_pointer_cast<TEscPSaida>(saida_)) {
        // The graphic model prints the character grid on the default page printer.
        RDImprimeGrafico(job, *this);
        return;
    }
    if (!saida_) throw EPrinterError(QStringLiteral("Impressora sem saída configurada."));
    saida_->Imprimir(job, *this);
}

QString RDTranslitera(const QString& texto)
{
    static const QHash<QChar, QString> especiais = {
        {QChar(0x00BA), QStringLiteral("o")},  {QChar(0x00AA), QStringLiteral("a")},
        {QChar(0x00B0), QStringLiteral("o")},  {QChar(0x00DF), QStringLiteral("ss")},
        {QChar(0x00C6), QStringLiteral("AE")}, {QChar(0x00E6), QStringLiteral("ae")},
        {QChar(0x00D8), QStringLiteral("O")},  {QChar(0x00F8), QStringLiteral("o")},
        {QChar(0x0152), QStringLiteral("OE")}, {QChar(0x0153), QStringLiteral("oe")},
        {QChar(0x00D0), QStringLiteral("D")},  {QChar(0x00F0), QStringLiteral("d")},
        {QChar(0x00DE), QStringLiteral("TH")}, {QChar(0x00FE), QStringLiteral("th")},
        {QChar(0x2018), QStringLiteral("'")},  {QChar(0x2019), QStringLiteral("'")},
        {QChar(0x201C), QStringLiteral("\"")}, {QChar(0x201D), QStringLiteral("\"")},
        {QChar(0x2013), QStringLiteral("-")},  {QChar(0x2014), QStringLiteral("-")},
        {QChar(0x2026), QStringLiteral("...")}, {QChar(0x00A0), QStringLiteral(" ")},
        {QChar(0x00A7), QStringLiteral("S")},  {QChar(0x20AC), QStringLiteral("EUR")},
        {QChar(0x00B2), QStringLiteral("2")},  {QChar(0x00B3), QStringLiteral("3")},
        {QChar(0x00B9), QStringLiteral("1")},  {QChar(0x00B7), QStringLiteral(".")},
        {QChar(0x00AB), QStringLiteral("\"")}, {QChar(0x00BB), QStringLiteral("\"")},
    };
    QString out;
    out.reserve(texto.size());
    for (QChar ch : texto) {
        if (ch.unicode() < 128) {
            out += ch;
            continue;
        }
        auto it = especiais.find(ch);
        if (it != especiais.end()) {
            out += *it;
            continue;
        }
        QString d = QString(ch).normalized(QString::NormalizationForm_D);
        QString base;
        for (QChar c : d)
            if (c.unicode() < 128) base += c;
        out += base.isEmpty() ? QStringLiteral("?") : base;
    }
    return out;
}
