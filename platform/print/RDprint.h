#pragma once
// TRDprint: the page of the dot-matrix printer. A job is opened by Abrir, written by
// placements (Imp, ImpF, ImpD, ImpC, LinhaH), split by Novapagina and handed whole to
// its output by Fechar: nothing leaves before Fechar. Every placement is kept as a
// TRDChamada, also past the page's last column or row (PrintJob.h gives the grid rule).
// The page geometry, the accent mode and the preview option are read when Fechar
// renders the job, so a form may set them after Abrir.
#include "platform/core/Exceptions.h"
#include "platform/print/PrintJob.h"
#include "platform/ui/Types.h"
#include <functional>
#include <memory>

enum TBotaoPreview { Ativo, Inativo, Invisivel };
enum TModeloImpressora { Epson, ModeloPersonalizado, Grafico };
// The colour argument of the print calls: the screens' colour type, so a unit that
// prints and draws sees one clBlack (dot-matrix output ignores it).
using TCor = TColor;

struct TOpcoesPreview {
    bool Preview = false;
    TBotaoPreview BotaoImprimir = Ativo;
    TBotaoPreview BotaoSetup = Ativo;
    QString CaptionPreview;
};

class TRDprint;

// Where a closed job goes. Evento reports the job's steps ("Abrir", "Setup:ok",
// "Setup:recusado", "Novapagina", "Fechar", "Descartado").
class TRDSaida {
public:
    virtual ~TRDSaida() = default;
    virtual void Evento(const QString& nome) {}
    virtual void Imprimir(const TPrintJob& job, const TRDprint& origem) = 0;
};

class TRDprint {
public:
    TRDprint();
    ~TRDprint(); // an open job is discarded
    TRDprint(const TRDprint&) = delete;
    TRDprint& operator=(const TRDprint&) = delete;

    // Page set-up: plain fields, applied to every page of the job when Fechar renders it.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TLPP TamanhoQteLPP = Seis;
    TFonteTamanho FonteTamanhoPadrao = S10cpp;
    bool UsaGerenciadorImpr = true;
    QString PortaComunicacao = QStringLiteral("LPT1");
    TOpcoesPreview OpcoesPreview;
    TAcentuacao Acentuacao = Transliterate;
    TModeloImpressora Impressora = Epson;
    int NumeroDeCopias = 1;
    QString TitulodoRelatorio;
    // Free for the form's own use (some editions mark a run with it).
    int Tag = 0;
    // Called when the user refuses the set-up dialog; a form that ends its run there
    // aborts in it (the job itself is left open and unchanged).
    std::function<void(TRDprint& sender)> OnCancel;

    void Abrir();
    // The printer set-up dialog; false when refused. The answer changes nothing of the
    // open job: an edition that stops on a refusal looks at it, the others print.
    bool Setup();
    void Imp(int linha, int coluna, const QString& texto, TCor cor = clNone);
    void ImpF(int linha, int coluna, const QString& texto, TFonte fonte, TCor cor = clNone);
    // Right-aligned: the text ends at coluna.
    void ImpD(int linha, int coluna, const QString& texto, TFonte fonte = TFonte(), TCor cor = clNone);
    // Centred on coluna.
    void ImpC(int linha, int coluna, const QString& texto, TFonte fonte = TFonte(), TCor cor = clNone);
    // A horizontal rule of "-" from colunaInicial to colunaFinal.
    void LinhaH(int linha, int colunaInicial, int colunaFinal, TCor cor = clNone);
    void Novapagina();
    // Ends the job: preview (OpcoesPreview.Preview) or print.
    void Fechar();
    // Drops an open job without printing it.
    void Abortar();
    // Drops the pages of the open job after its first `paginas` (a document that could not
    // be finished), so that Fechar prints only the ones before it; the job goes on writing
    // on the last page kept. Fewer than one page, or more than the job has, changes nothing.
    void DescartaPaginasApos(int paginas);

    bool Aberto() const { return aberto_; }
    // Page being written, from 1; 0 without a job.
    int PaginaAtual() const;
    // The buffered job (pages written so far, the current one included); its grid is
    // built only when Fechar renders it.
    const TPrintJob& Trabalho() const { return job_; }
    // Every placement of the open job, in order.
    std::vector<TRDChamada> Chamadas() const { return job_.Chamadas(); }

    // Output of a job that is printed (default: ESC/P bytes through the port service).
    void SetSaida(std::shared_ptr<TRDSaida> saida) { saida_ = std::move(saida); }
    std::shared_ptr<TRDSaida> Saida() const { return saida_; }

    // Set-up dialog and preview window go through replaceable hooks, so that a test
    // answers them. A hook set on the instance wins over the process-wide one.
    using TSetupHook = std::function<bool(TRDprint&)>;
    using TPreviewHook = std::function<void(TRDprint&, const TPrintJob&)>;
    TSetupHook SetupHook;
    TPreviewHook PreviewHook;
    static void SetDefaultSetupHook(TSetupHook h);
    static void SetDefaultPreviewHook(TPreviewHook h);

    // Sends a job to the output (what the preview's print button does).
    void EnviarParaSaida(const TPrintJob& job);
    // Shows a finished job through the preview hook (the instance's, else the default).
    void MostraPrevia(const TPrintJob& job);

private:
    void Registra(TTipoChamada tipo, int linha, int coluna, const QString& texto, TFonte fonte, int colunaFinal = 0);
    void AplicaGeometria(TPrintJob& job) const;
    void Evento(const QString& nome);

    TPrintJob job_;
    bool aberto_ = false;
    int seq_ = 0;
    std::shared_ptr<TRDSaida> saida_;
};

// A port whose target is the preview window (TPortService::Previa): the job, or the raw
// text a form wrote, is shown there instead of printed. The window offers no print
// button: printing from it would only come back here.
void RDPreviaTrabalho(const TPrintJob& job, const TRDprint& origem);
// Raw bytes as the printer would take them: Windows-1252 text, CR LF lines, form feeds
// between pages; escape sequences (pitch, condensed) are dropped.
void RDPreviaTexto(const QByteArray& dados, const QString& titulo);

// The largest row or column a placement may name; beyond it the call is refused (no
// continuous form is that large, and the renderers walk every row up to the last).
constexpr int kRDPosicaoMaxima = 1000;
