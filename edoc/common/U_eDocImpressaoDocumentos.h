#pragma once
// TF_eDocImpressaoDocumentos ("Impressão de Documentos"): the documents that go with the
// CT-e an e-document screen selected (under key 16 of NORVA.CLAUSULA_IN): the service
// contract of a subcontracted trip and the declarations the freight taker asks for, both
// document models, and the freight letters and the trip's fuelling report, which the
// opening screen prints itself. The model statements find the CT-e being printed under
// key 17.
//
// The opener creates the form with itself as owner, shows it modally and releases it;
// it implements IDocumentosTransporteEdoc for the freight letters and the fuelling.
#include "edoc/common/IDocumentosTransporteEdoc.h"
#include "framework/dialogs/C_Print_Form5.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/ui/StdCtrls.h"
#include <QtCore/QStringList>

class TDataSource;

class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
    NF_CLASS(TF_eDocImpressaoDocumentos, TF_Print_Form5)
public:
    explicit TF_eDocImpressaoDocumentos(TComponent* owner = nullptr);
    ~TF_eDocImpressaoDocumentos() override;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void B_VisualizaClick(TObject* Sender) override;

    TCheckBox* chkContrato = nullptr;
    TCheckBox* chkDeclaracao = nullptr;
    TCheckBox* chkCartaFrete = nullptr;
    TCheckBox* chkAbastecimento = nullptr;
    // The documents to print: one row per CT-e and document, by CT-e and kind.
    TQuery* ppQ_Reports = nullptr;
    TDataSource* ppDS_Reports = nullptr;

    // The form's statement, for the stand-in's checks.
    static QString ConsultaDocumentos();

    // The model's datasets ("RBspd_" + statement name), while a row is handled.
    TQuery* ConsultaModelo(const QString& nome) const;
    // The documents filled in this run, in their slots.
    const QStringList& Documentos() const { return documentos_; }

    QString Software;
    int cont = 0;
    QString NovoDocumento;
    QString AntigoDocumento;
    QString DiretorioTemp;
    // The report of a report-type model; its row is the pipeline "_Reports" (pp_Reports).
    TppReport* CurrentReport = nullptr;
    QString pDevice, pDriver, pPort;
    int hDMode = 0;

private:
    void HabilitaTipos();
    bool Marcado(const QString& tipo) const;
    void VerificaAutorizacao();
    QStringList ImprimeModelos(bool imprimir);
    void ImprimeModelo(bool imprimir);
    void ImprimeRelatorio(bool imprimir);
    void ImprimeDocumentoOffice(bool imprimir);
    QString ArquivoModelo() const;
    void CriaConsultas(bool relatorio);
    void DestroiConsultas();
    IDocumentosTransporteEdoc* Abridor() const;

    struct TConsultaDocumento {
        QString nome;
        QString master;
    };
    std::vector<TConsultaDocumento> consultas_;
    QStringList documentos_;
};

extern TFormSlot<TF_eDocImpressaoDocumentos> F_eDocImpressaoDocumentos;
