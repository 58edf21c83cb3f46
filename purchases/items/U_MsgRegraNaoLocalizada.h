#pragma once
// TF_MsgRegraNaoLocalizada ("ATENÇÃO"): told when a purchase item under automatic entry taxes
// could not receive all of its entry-tax rules. It shows the item (entry date, category,
// product) and, for each tax whose rule was not found, what the rule is chosen by, so that the
// fiscal department knows which rule to register. The item window creates it, calls ChamaTela
// and frees it.
#include "platform/ui/Forms.h"

class TPanel;
class TGroupBox;
class TLabel;
class TEdit;
class TButton;
class TImage;

class TF_MsgRegraNaoLocalizada : public TForm {
    NF_CLASS(TF_MsgRegraNaoLocalizada, TForm)
public:
    explicit TF_MsgRegraNaoLocalizada(TComponent* owner);
    ~TF_MsgRegraNaoLocalizada() override;

    TPanel* pnTop = nullptr;
    TImage* Image1 = nullptr;            // the warning icon
    TLabel* lblMensagem = nullptr;
    TGroupBox* gbItem = nullptr;
    TEdit* edtDataEntrada = nullptr;
    TEdit* edtCategoria = nullptr;
    TEdit* edtNomeCategoria = nullptr;
    TEdit* edtProduto = nullptr;
    TEdit* edtNomeProduto = nullptr;
    TGroupBox* gbICMS = nullptr;
    TEdit* edtUFOrigem = nullptr;
    TEdit* edtUFDestino = nullptr;
    TEdit* DBEdit6 = nullptr;            // the establishment's nature, as text
    TEdit* DBEdit7 = nullptr;            // the framing, as text
    TEdit* edtNCMICMS = nullptr;
    TGroupBox* gbIPI = nullptr;
    TEdit* edtFornecedorIPI = nullptr;
    TEdit* edtRazaoSocialIPI = nullptr;
    TEdit* edtNCMIPI = nullptr;
    TGroupBox* gbPISCOFINS = nullptr;
    TEdit* edtFornecedorPISCOFINS = nullptr;
    TEdit* edtRazaoSocialPISCOFINS = nullptr;
    TEdit* edtNCMPISCOFINS = nullptr;
    TEdit* DBEdit15 = nullptr;           // the framing, as text
    TPanel* pnBotoes = nullptr;
    TButton* cxButton1 = nullptr;        // "OK"

    // Shows the groups of the missing rules, with the item window's invoice and item, and
    // returns when the window is closed.
    void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);
    void cxButton1Click(TObject* Sender);

    // The establishment's nature and the framing as the window shows them.
    static QString TextoNatureza(int natureza);
    static QString TextoEnquadramento(int enquadramento);
};

extern TFormSlot<TF_MsgRegraNaoLocalizada> F_MsgRegraNaoLocalizada;
