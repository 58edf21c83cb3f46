#pragma once
// TF_eDocContingenciaEPEC: the NF-e issued in EPEC contingency and not yet authorised,
// for the company of the native screen that opens it (its owner). It lists them; their
// transmission belongs to the NF-e sending and refuses here until that is installed, so
// that no one believes a pending document went out.
#include "framework/bases/C_Form5.h"
#include "platform/core/Variant.h"

class TQuery;
class TDataSource;
class TDBGrid;
class TButton;

class TF_eDocContingenciaEPEC : public TF_Single_Form5 {
    NF_CLASS(TF_eDocContingenciaEPEC, TF_Single_Form5)
public:
    // The company's pending EPEC invoices are listed when the form is shown.
    TF_eDocContingenciaEPEC(TComponent* owner, const Variant& codigoEmpresa);
    ~TF_eDocContingenciaEPEC() override;

    void FormShow(TObject* Sender) override;
    void btnTransmitirClick(TObject* Sender);

    Variant vCodigoEmpresa;
    TQuery* Q_Contingencia;
    TDataSource* DS_Contingencia;
    TDBGrid* gridContingencia;
    TButton* btnTransmitir;
};
