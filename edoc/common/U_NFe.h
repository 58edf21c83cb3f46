#pragma once
// TF_NFe: the NF-e TXT run. A batch of invoices of one origin becomes one interchange
// file for the outside NF-e emitter (records A to Z per invoice, see U_NFe_Registros.h);
// each invoice's text is also kept in the database, the requested invoices that did not
// make it into the file are listed in TF_NFe_Msg, and a conference DANFE can follow.
//
// The caller creates the form with itself as owner, shows it, calls gerarNFe and
// releases it.
#include "platform/report/PPReport.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/db/Query.h"
#include <array>
#include <functional>
#include <memory>

// The keys of the invoices of a run; position i (1..count) is element i-1.
using TNronf = std::array<int, 200>;
// Per row: the invoice key as text, the number, the series and the recipient.
using TMnota = std::array<std::array<QString, 4>, 200>;

class TF_NFe : public TForm {
    NF_CLASS(TF_NFe, TForm)
public:
    explicit TF_NFe(TComponent* owner = nullptr);
    ~TF_NFe() override;

    using TListaNotas = TNronf;
    // nronf: the invoice keys in positions 1..count (at most 200); tpnf: "F", "A", "DE",
    // "DS", "FE", "ES" or "EC"; nfini: for "F" in homologation the first number to use
    // (-1: each invoice keeps its own); funcaoEmissor 1 shows the progress and allows
    // the conference print.
    void gerarNFe(const TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor);

    // A caller's test installs its own run here; empty (the default) runs the real one.
    using TGeracao = std::function<void(TF_NFe&, const TNronf&, int, const QString&, double, int)>;
    static TGeracao& Geracao();

    TLabel* lblBuscandoNFs = nullptr;
    TLabel* lblMontandoNFe = nullptr;
    TLabel* lblGravandoNFe = nullptr;
    TProgressBar* GaugeProgressao = nullptr;

    TQuery* Q_NF = nullptr;
    TQuery* Q_NFItem = nullptr;
    TQuery* Q_NF_Referenciadas = nullptr;
    TQuery* Q_infCpl = nullptr;
    TQuery* Q_Titulo = nullptr;
    TQuery* Q_TotalNFP = nullptr;
    TQuery* Q_NPR = nullptr;
    TQuery* Q_Relatorio = nullptr;
    TQuery* Q_RelatorioItens = nullptr;
    TQuery* Q_RelatorioFatura = nullptr;
    TppReport* Relatorio = nullptr;

    // The conference report's handlers.
    void RelatorioBeforePrint(TObject* Sender);
    void ppGroupHeaderBand2BeforePrint(TObject* Sender);
    void ppDetailBand2BeforePrint(TObject* Sender);

    // The name of the last file written ("" when none) and its full path.
    QString ArquivoGerado() const { return arquivoGerado_; }

private:
    struct TParametrosNFe {
        QString pastaDestino;
        int ambiente = 2;
        QString ipNFe;
        QString portaNFe;
        int tipoEmissor = 0;
        int imprimeDanfeConferencia = 0;
        QString versaoXml;
        int formatoImpressaoDanfe = 1;
        QString versaoProcesso;
        int casasPeso = 3;
        int exibeValorFrete = 1;
        int exibePesoSaida = 1;
        int exibePesoEntrada = 1;
        int imprimeIcmsFrete = 0;
        int utilizaSeloFiscal = 0;
    };

    // The run's steps.
    void PreparaProgresso(int count);
    void LeParametros();
    int LocalizaNotas(const TNronf& nronf, int count, const QString& tpnf, TMnota& encontradas);
    void CopiaConsultas(const QString& tpnf);
    void AbreNotas();
    QString MontaNotas(const QString& tpnf, double nfini, QList<int>& processadas, double& menor, double& maior,
                       QString& sufixo);
    void GravaTextoNota(const QString& tpnf, const Variant& chave, const QString& texto);
    void SalvaArquivo(const QString& texto, int quantidade, double menor, double maior, const QString& sufixo);
    void ListaNaoGeradas(const TMnota& encontradas, int quantidade, const QList<int>& processadas);
    void MostraConferencia(int funcaoEmissor);
    void Negrito(TLabel* label, bool negrito);
    void CriaRelatorio();

    // The additional text of record Z gathered from the side queries.
    QString TextoAdicional(const QString& tpnf);

    // One invoice's records (the current row of Q_NF), before the ASCII conversion is
    // left out: the whole text comes back converted.
    QString MontaTextoNota(const QString& tpnf, double numeroNota, const QString& textoAdicional);
    QString RegistrosIdentificacao(const QString& tpnf, double numeroNota);
    QString RegistrosReferenciadas(const QString& tpnf, QString& prefixo, bool& referenciadas);
    QString RegistrosEmitenteDestinatario(const QString& tpnf);
    QString RegistrosItens(const QString& tpnf);
    QString RegistrosItem(int nItem, const QString& tpnf);
    QString RegistrosICMS();
    QString RegistrosIPI();
    QString RegistrosPISCOFINS(const char* grupo, const char* grupoST, const char* cst, const char* base,
                               const char* aliquota, const char* valor, const char* qBC, const char* vAliq);
    QString RegistrosTotaisTransporte(const QString& tpnf);
    QString RegistrosCobranca(double numeroNota);
    QString RegistroAdicionais(const QString& tpnf, const QString& textoAdicional, bool referenciadas, const QString& prefixo);
    QString InfCplFaturamento();

    TParametrosNFe parametros_;
    QString arquivoGerado_;
};

extern TFormSlot<TF_NFe> F_NFe;
