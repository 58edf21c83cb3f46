/*
 * Collects a form's placements page by page and, at Fechar, turns them into a finished job for the
 * preview hook or the output. Registra is the one way into the buffer: the print calls differ only
 * in the kind and font they pass to it. Abrir has to come first; Fechar and Abortar both leave the
 * object ready for another Abrir. The two free preview functions build a temporary TRDprint
 * without an output, so what they show cannot be printed from it.
 */
#include "platform/print/RDprint.h"
#include "platform/print/EscP.h"
#include "platform/core/Codec.h"
#include <algorithm>

namespace {
// A local static is built on the first call, so a hook may be installed from another unit's static
// initialiser, whatever order the units start in.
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

// EnviarParaSaida looks for this default type: replacing it through SetSaida also switches off the
// redirection for Grafico.
TRDprint::TRDprint() : saida_(std::make_shared<TEscPSaida>()) {}

TRDprint::~TRDprint()
{
    if (aberto_) {
        // A destructor that lets an exception out ends the program, so whatever the output raises
        // here is swallowed.
        try {
            Evento(QStringLiteral("Descartado"));
        } catch (...) {
        }
    }
}

void TRDprint::Evento(const QString& nome)
{
    // A null output is a valid state, used by the preview-only objects below; the steps then go
    // unreported.
    if (saida_) saida_->Evento(nome);
}

// Copies the form's fields into the job at closing time. The page's sizes are set before
// RDMontaGrade, which gets only the page and the accent mode and so must find them there. A copy
// count of 0 or less becomes 1.
void TRDprint::AplicaGeometria(TPrintJob& job) const
{
    job.titulo = TitulodoRelatorio;
    job.copias = std::max(1, NumeroDeCopias);
    job.acentuacao = Acentuacao;
    for (TPrintPage& p : job.paginas) {
        p.linhas = TamanhoQteLinhas;
        p.colunas = TamanhoQteColunas;
        p.lpp = TamanhoQteLPP;
        p.fontePadrao = FonteTamanhoPadrao;
        RDMontaGrade(p, Acentuacao);
    }
}

void TRDprint::Abrir()
{
    if (aberto_) Evento(QStringLiteral("Descartado"));
    job_ = TPrintJob();
    // An open job has at least one page from here on, which Registra relies on when it takes the
    // last one.
    job_.paginas.emplace_back();
    seq_ = 0;
    aberto_ = true;
    Evento(QStringLiteral("Abrir"));
}

bool TRDprint::Setup()
{
    // The instance's hook comes first, then the process-wide one, and the standard windows are
    // installed only when both are empty. If there is still no hook, the set-up counts as
    // accepted.
    TSetupHook hook = SetupHook ? SetupHook : defaultSetup();
    if (!hook) {
        RDInstalaJanelasPadrao();
        hook = defaultSetup();
    }
    bool ok = hook ? hook(*this) : true;
    Evento(ok ? QStringLiteral("Setup:ok") : QStringLiteral("Setup:recusado"));
    // A refusal leaves the open job as it was: the form decides through its answer, or
    // through its OnCancel (the billing form's aborts), whether the run goes on.
    if (!ok && OnCancel) OnCancel(*this);
    return ok;
}

int TRDprint::PaginaAtual() const { return aberto_ ? int(job_.paginas.size()) : 0; }

// Checks come before any change, so a refused call leaves both the job and the sequence number
// untouched. Position 1000 is accepted and 1001 refused. Small or negative positions are stored as
// given, except that a rule may not reach below column -1000, which bounds its length.
void TRDprint::Registra(TTipoChamada tipo, int linha, int coluna, const QString& texto, TFonte fonte, int colunaFinal)
{
    if (!aberto_)
        throw EInvalidOperation(QStringLiteral("Nenhum trabalho de impressão aberto (Abrir não foi chamado)."));
    if (linha > kRDPosicaoMaxima || coluna > kRDPosicaoMaxima || colunaFinal > kRDPosicaoMaxima
        || (tipo == tcLinhaH && std::min(coluna, colunaFinal) < -kRDPosicaoMaxima))
        throw EPrinterError(QStringLiteral("Posição de impressão fora do alcance da impressora: linha %1, coluna %2.")
                                .arg(linha)
                                .arg(std::max(coluna, colunaFinal)));
    TRDChamada c;
    // Numbers run from 1 through the whole job and do not restart on a new page.
    c.seq = ++seq_;
    c.pagina = int(job_.paginas.size());
    c.linha = linha;
    c.coluna = coluna;
    c.texto = texto;
    c.fonte = fonte;
    c.tipo = tipo;
    c.colunaFinal = colunaFinal;
    job_.paginas.back().chamadas.push_back(std::move(c));
}

void TRDprint::Imp(int linha, int coluna, const QString& texto, TCor) { Registra(tcImp, linha, coluna, texto, TFonte()); }

void TRDprint::ImpF(int linha, int coluna, const QString& texto, TFonte fonte, TCor)
{
    Registra(tcImpF, linha, coluna, texto, fonte);
}

void TRDprint::ImpD(int linha, int coluna, const QString& texto, TFonte fonte, TCor)
{
    Registra(tcImpD, linha, coluna, texto, fonte);
}

void TRDprint::ImpC(int linha, int coluna, const QString& texto, TFonte fonte, TCor)
{
    Registra(tcImpC, linha, coluna, texto, fonte);
}

void TRDprint::LinhaH(int linha, int colunaInicial, int colunaFinal, TCor)
{
    Registra(tcLinhaH, linha, colunaInicial, QString(), TFonte(), colunaFinal);
}

void TRDprint::Novapagina()
{
    if (!aberto_)
        throw EInvalidOperation(QStringLiteral("Nenhum trabalho de impressão aberto (Abrir não foi chamado)."));
    job_.paginas.emplace_back();
    Evento(QStringLiteral("Novapagina"));
}

void TRDprint::Abortar()
{
    if (!aberto_) return;
    aberto_ = false;
    job_ = TPrintJob();
    Evento(QStringLiteral("Descartado"));
}

void TRDprint::DescartaPaginasApos(int paginas)
{
    // An equal count also returns here, as there is nothing to drop. The sequence is not wound
    // back: if placement 30 was the last one before the cut, the next is 31.
    if (!aberto_ || paginas < 1 || size_t(paginas) >= job_.paginas.size()) return;
    job_.paginas.resize(size_t(paginas));
}

void TRDprint::Fechar()
{
    if (!aberto_) return;
    aberto_ = false;
    // The job is moved out and the object marked closed before rendering, events or hooks run. A
    // hook may therefore open a new job on the same object, and an exception from the output does
    // not leave this one half open.
    TPrintJob job = std::move(job_);
    job_ = TPrintJob();
    AplicaGeometria(job);
    Evento(QStringLiteral("Fechar"));
    if (OpcoesPreview.Preview) MostraPrevia(job);
    else EnviarParaSaida(job);
}

void TRDprint::MostraPrevia(const TPrintJob& job)
{
    TPreviewHook hook = PreviewHook ? PreviewHook : defaultPreview();
    if (!hook) {
        RDInstalaJanelasPadrao();
        hook = defaultPreview();
    }
    if (hook) hook(*this, job);
}

// The job arrives already rendered, so it goes straight to MostraPrevia instead of through Abrir
// and Fechar. The hook receives a reference to a local object and must not keep it after
// returning. The job's title serves as caption only when the form gave none.
void RDPreviaTrabalho(const TPrintJob& job, const TRDprint& origem)
{
    TRDprint previa;
    previa.PreviewHook = origem.PreviewHook;
    previa.OpcoesPreview = origem.OpcoesPreview;
    previa.OpcoesPreview.Preview = true;
    previa.OpcoesPreview.BotaoImprimir = Invisivel;
    previa.OpcoesPreview.BotaoSetup = Invisivel;
    if (previa.OpcoesPreview.CaptionPreview.isEmpty()) previa.OpcoesPreview.CaptionPreview = job.titulo;
    previa.SetSaida(nullptr);
    previa.MostraPrevia(job);
}

void RDPreviaTexto(const QByteArray& dados, const QString& titulo)
{
    // Pages at form feeds, rows at line ends; an escape takes the byte after it along.
    QByteArray linha;
    std::vector<std::vector<QByteArray>> brutas(1);
    for (int i = 0; i < dados.size(); ++i) {
        const char c = dados[i];
        if (c == '\x1b') {
            // Skips the second byte too: 1B 0F 41 leaves just "A". An escape at the very end
            // simply ends the loop.
            ++i;
            continue;
        }
        if (c == '\r') continue;
        if (c == '\n') {
            brutas.back().push_back(linha);
            linha.clear();
            continue;
        }
        if (c == '\f') {
            if (!linha.isEmpty()) brutas.back().push_back(linha);
            linha.clear();
            brutas.emplace_back();
            continue;
        }
        // Without the unsigned cast, accented letters (0x80 and up) would be negative where char
        // is signed and be dropped as control bytes.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        linha += c;
    }
    if (!linha.isEmpty()) brutas.back().push_back(linha);
    // A closing form feed opens a page that gets no rows; "A\f" must give one page, not two.
    if (brutas.size() > 1 && brutas.back().empty()) brutas.pop_back();

    TRDprint previa;
    previa.SetSaida(nullptr);
    previa.OpcoesPreview.Preview = true;
    previa.OpcoesPreview.BotaoImprimir = Invisivel;
    previa.OpcoesPreview.BotaoSetup = Invisivel;
    previa.OpcoesPreview.CaptionPreview = titulo;
    previa.TitulodoRelatorio = titulo;
    previa.Acentuacao = ComAcento; // the text as the form wrote it
    int linhas = 1, colunas = 1;
    for (const auto& p : brutas) {
        linhas = std::max<int>(linhas, static_cast<int>(p.size()));
        for (const QByteArray& l : p) colunas = std::max<int>(colunas, static_cast<int>(l.size()));
    }
    previa.TamanhoQteLinhas = std::min(linhas, kRDPosicaoMaxima);
    previa.TamanhoQteColunas = std::min(colunas, kRDPosicaoMaxima);
    previa.Abrir();
    for (size_t p = 0; p < brutas.size(); ++p) {
        if (p > 0) previa.Novapagina();
        // Index 0 is row 1, so the last row written is 1000, the highest Registra accepts. Empty
        // rows are skipped but still counted, which keeps the later ones in place.
        for (size_t l = 0; l < brutas[p].size() && l < size_t(kRDPosicaoMaxima); ++l)
            if (!brutas[p][l].isEmpty()) previa.Imp(int(l) + 1, 1, Cp1252::Decode(brutas[p][l]).left(kRDPosicaoMaxima));
    }
    previa.Fechar();
}

void TRDprint::EnviarParaSaida(const TPrintJob& job)
{
    // Only the ESC/P output is bypassed for Grafico; any other output set by the caller still
    // receives the job. A null output fails the cast and reaches the error below.
    if (Impressora == Grafico && std::dynamic_pointer_cast<TEscPSaida>(saida_)) {
        // The graphic model prints the character grid on the default page printer.
        RDImprimeGrafico(job, *this);
        return;
    }
    if (!saida_) throw EPrinterError(QStringLiteral("Impressora sem saída configurada."));
    saida_->Imprimir(job, *this);
}
