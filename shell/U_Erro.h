#pragma once
// The exception dialog: every exception that no screen handles ends in
// TF_Erro::Translate, which shows the user's text that the database gives for it and
// keeps the technical text for support. Accounting errors ("CTB_ONLINE") are
// recorded and listed instead.
#include "platform/ui/Forms.h"

class TImage;
class TMemo;
class TSpeedButton;
class TPopupMenu;
class TMenuItem;

class TF_Erro : public TForm {
    NF_CLASS(TF_Erro, TForm)
public:
    explicit TF_Erro(TApplication* app);
    explicit TF_Erro(TComponent* owner);

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TMemo* Memo1 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Copiarinformaestcnicas1 = nullptr;
    TMenuItem* Fechar1 = nullptr;

    // The technical message of the last error the dialog showed.
    QString sMensagemTecnica;

    // The application's exception handler.
    void Translate(TObject* Sender, const Exception& E);
    void SpeedButton1Click(TObject* Sender);
    void Copiarinformaestcnicas1Click(TObject* Sender);

private:
    void Build();
};

extern TFormSlot<TF_Erro> F_Erro;

// The user's text for a database error text; the text itself when the database has
// none for it.
QString TraduzMensagemErro(const QString& Texto);
