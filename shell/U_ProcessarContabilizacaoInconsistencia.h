#pragma once
// The accounting inconsistencies that the database's online accounting recorded,
// listed after an error marked "CTB_ONLINE", with their print. It is one of the
// module's "5" single screens; the exception dialog below the screen framework opens
// it, so it takes the steps of that base here: Sair and Esc close it, the current
// form is recorded at show and cleared when it goes, Enter moves on.
#include "platform/ui/Forms.h"
#include <memory>

class TQuery;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
class TSpeedButton;
class TPopupMenu;
class TMenuItem;
class TppReport;

class TF_ProcessarContabilizacaoInconsistencia : public TForm {
    NF_CLASS(TF_ProcessarContabilizacaoInconsistencia, TForm)
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(TApplication* app);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    std::unique_ptr<TQuery> Q_Inconsistencia;
    std::unique_ptr<TDataSource> DS_Inconsistencia;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    TSpeedButton* B_Imprime = nullptr;
    TSpeedButton* B_Sair = nullptr;
    TPopupMenu* PopupMenu3 = nullptr;
    TMenuItem* Sair1 = nullptr;
    std::unique_ptr<TppReport> Relatorio;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormKeyPress(TObject* Sender, QChar& Key);
    void B_SairClick(TObject*) { Close(); }
    void B_ImprimeClick(TObject* Sender);
    void RelatorioBeforePrint(TObject* Sender);

private:
    void BuildReport();
};
