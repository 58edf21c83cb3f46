#pragma once
// TF_Rel_Nota_Avulsa_Certificado_Inspecao ("Parâmetros de Impressão do Certificado /
// Guia"): the print prompt of the two documents that travel with the goods of an outgoing
// invoice, the sanitary certificate and the animal-product transit guide. The e-document
// screens open it once per selected invoice (through what
// RegistraCertificadoInspecaoDocumentosCarga lends their load documents), handing it the
// invoice in print. Its print buttons open Q_Relatorio for that invoice, set RDprint1's
// page after the edition the configuration names (imprime_certificado_inspecao,
// imprime_guia_transito), open the job, call that edition through the module's export
// table with this form, and close the job. Every edition works on this object: its
// query, controls, fields, VerificaDiversos, RemoveChar and the page blocks.
#include "edoc/common/U_DocumentosCarga.h"
#include "framework/dialogs/C_Print_Form.h"
#include "framework/dialogs/NumEdit.h"
#include "platform/db/Query.h"
#include "platform/print/RDprint.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/U_ErroCarregandoDll.h"

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
    NF_CLASS(TF_Rel_Nota_Avulsa_Certificado_Inspecao, TF_Print_Form)
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* owner = nullptr);

    // The invoice in print, as the screen that opened the form handed it.
    TNotaCertificadoCarga NotaEmImpressao;

    // Show: the company's printing parameters and, when asked, the plant's SIF.
    void FormShow(TObject* Sender);
    // Both print buttons: preview when Sender is B_Visualiza, print otherwise.
    void B_VisualizaClick(TObject* Sender) override;

    // The page blocks (the fixed part of each customer's form, printed once a page).
    void ImprimeTotaisCertificadoSanitario();
    // Refreshes the current row's consignee and destination and, at the first call of a
    // print, decides ImprimeDiversos.
    void VerificaDiversos();
    void ImprimeTotaisGuiaTransitoTasquel();
    void ImprimeTotaisGuiaTransitoTasquelMirabol();
    void ImprimeTotaisGuiaTransitoOrquedo();
    void ImprimeTotaisCertificadoSanitarioOrquedo();
    void ImprimeTotaisGuiaTransitoHelvarde();
    // The Tasquel Mirabol guide's own block, on fixed lines 24 to 34.
    void ImprimeRodapeGuiaTransitoTasquelMirabol();
    // The blocks of the full-layout certificates without page totals; the Ambreth one
    // with the brand and without it.
    void ImprimeRodapeCertificadoSanitarioVistrano();
    void ImprimeRodapeCertificadoSanitarioAmbreth();
    void ImprimeRodapeCertificadoSanitarioAmbrethSemMarca();
    void ImprimeRodapeCertificadoSanitarioFenwuloNorte();
    // Carriage returns and line feeds within the trimmed length become blanks.
    static QString RemoveChar(const QString& Line);
    // COMESTIVEL of the invoice's first product row; "Não há produtos para imprimir!"
    // and a silent abort when it has no product.
    int VerificaProdutoComestivelNaoComestivel();

    // The controls.
    TcxRadioGroup* rgTipoDocumento = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* LblSIF = nullptr;
    TEdit* edSerie = nullptr;
    TEdit* edGrau1 = nullptr;
    TEdit* edGrau2 = nullptr;
    TNumEdit* edVias = nullptr;
    TcxTimeEdit* AdrockDateTimeEdit3 = nullptr;
    TEdit* edNumeroLacre = nullptr;
    TEdit* edtEstabelecimentoOrigem = nullptr;
    TEdit* edMeioTransporte = nullptr;
    TEdit* edPlaca = nullptr;
    TMemo* Memo1 = nullptr;
    TEdit* EdtSif = nullptr;

    // The queries, on "Data_Base".
    TQuery Q_Relatorio;
    TQuery Q_RelatorioTasquel; // another text of Q_Relatorio, never opened itself
    TQuery Q_Verifica_Imprime_Dados;
    TQuery Q_Parametro_Impressao;

    // The dot-matrix printer the editions write on.
    TRDprint RDprint1;

    // What the editions and the blocks share (see the folder's README).
    double Total_Quantidade = 0;
    double Total_Peso = 0;
    QString Consignatario_Ini;
    QString Consignatario_Fim;
    QString Destino_Ini;
    QString Destino_Fim;
    bool ImprimeDiversos = false;
    // Set by the first VerificaDiversos and kept for the form's lifetime: a later print
    // from the same form (a preview, then the print) repeats the first verdict.
    bool ChecouDiversos = false;
    int layout_comestivel = 0;

private:
    // The dispatch to the configured edition: its ErroCarregandoDll becomes the
    // document's error message and the print goes on to Fechar.
    void ExecutaImpressaoCertificado();
    void ExecutaImpressaoGuia();
    void ExecutaImpressao(const QString& coluna, const QString& mensagem);

    // Column offset of the blocks; nothing moves it.
    int Col = 0;
};

extern TFormSlot<TF_Rel_Nota_Avulsa_Certificado_Inspecao> F_Rel_Nota_Avulsa_Certificado_Inspecao;

// Lends the load's documents of the e-document screens (a floor below) the opening of
// this form for one invoice: created into its slot with the invoice in print, shown
// modally, freed and the slot emptied whatever happened. The module's start-up calls it.
void RegistraCertificadoInspecaoDocumentosCarga();
