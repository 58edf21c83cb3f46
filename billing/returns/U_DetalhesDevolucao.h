#pragma once
// TF_AprovacaoTituloPagarDetalhe: "Detalhes da Devolução", what a goods return did to one
// receivable title and its order: the title, order, invoices and agent; the charging
// instructions of the title; the order's returned items with their discounts; the
// agent's commission movements of the order. It only reads.
//
// The payable-approval screens open it for the current row of their title list
// (ListaTitulos: SEQUENCIAL_TITULO_RECEBER; for "&Título Receber" also their company row
// and refresh timer). The re-billing order's keying screen opens it from "&Devolução" in
// the history mode (titulo_historico), on that screen's order. "&Pedido" shows the
// title's order in the keying screen, read-only.
#include "framework/dialogs/C_Consult_Form.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <utility>
#include <vector>

class TDBGrid;
class TDBText;
class TPageControl;
class TTabSheet;
class TTimer;

class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
    NF_CLASS(TF_AprovacaoTituloPagarDetalhe, TF_Consult_Form)
public:
    explicit TF_AprovacaoTituloPagarDetalhe(TComponent* owner);
    ~TF_AprovacaoTituloPagarDetalhe() override;

    bool titulo_historico = false;      // opened from the keying screen on a stored order
    // The caller: its title list (current row: SEQUENCIAL_TITULO_RECEBER) and, for the
    // read-only title, its company row (CODIGO_EMPRESA) and refresh timer.
    TDataSet* ListaTitulos = nullptr;
    TDataSet* EmpresaChamador = nullptr;
    TTimer* TimerChamador = nullptr;
    // The title list of the approval screen running, for the keying screen's "&Devolução".
    static TDataSet* ListaAprovacao;
    // Every statement by a short name (for the stand-in's check).
    static std::vector<std::pair<QString, QString>> Comandos();

    TQuery Q_Detalhes{kDataBase};
    TDataSource DS_Detalhes;
    TQuery Q_Instrucao{kDataBase};
    TDataSource DS_Instrucao;
    TQuery Q_Comissao{kDataBase};
    TDataSource DS_Comissao;
    TQuery Q_ContaCorrente{kDataBase};
    TDataSource DS_ContaCorrente;

    // The base's b_detalhe is "&Título Receber", its b_imprime "&Pedido".
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet_Instrucoes = nullptr;
    TTabSheet* TabSheet_Itens = nullptr;
    TTabSheet* TabSheet_ContaCorrente = nullptr;
    TDBGrid* DBGrid_Instrucao = nullptr;
    TDBGrid* DBGrid_Itens = nullptr;
    TDBGrid* DBGrid_ContaCorrente = nullptr;

    void FormShow(TObject* Sender) override;
    void b_detalheClick(TObject* Sender);
    void b_imprimeClick(TObject* Sender);

private:
    void AbreTitulo(double titulo);
    void AbrePedido(double pedido);
};

extern TFormSlot<TF_AprovacaoTituloPagarDetalhe> F_AprovacaoTituloPagarDetalhe;
