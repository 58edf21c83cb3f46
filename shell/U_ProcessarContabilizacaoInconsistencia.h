#pragma once
// The accounting inconsistencies that the database's online accounting recorded,
// listed after an error marked "CTB_ONLINE", with their print.
#include "platform/ui/Forms.h"
#include <memory>

class TQuery;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
class TSpeedButton;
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
    std::unique_ptr<TppReport> Relatorio;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void B_ImprimeClick(TObject* Sender);
    void RelatorioBeforePrint(TObject* Sender);

private:
    void BuildReport();
};
