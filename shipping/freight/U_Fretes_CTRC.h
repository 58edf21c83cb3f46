#pragma once
// TF_Fretes_CTRC: the road freight bills (CTRC) of a company and period, by situation
// (pending, printed, cancelled), and the hub of their life: new, change and delete
// through the detail editor, cancel, back to pending, release for emission (with the
// title data and the documents the freight package generates) and for alteration.
// A caller that wants other bills (the billed-invoice screen wants those of one load
// list) sets editar_frete, the filter controls and the SQL text and parameters of
// MainTable before showing it.
#include "shipping/freight/U_Fretes_CTRC_Impressao.h"
#include "shipping/freight/U_Fretes_CTRC_Regras.h"
#include "framework/bases/C_EntryGrid2.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/print/RDprint.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

// Raised by the print dispatch when the configured edition cannot be called.
class ErroCarregandoDll : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "ErroCarregandoDll"; }
};

class TF_Fretes_CTRC : public TF_EntryGrid2 {
    NF_CLASS(TF_Fretes_CTRC, TF_EntryGrid2)
public:
    explicit TF_Fretes_CTRC(TComponent* owner = nullptr);
    ~TF_Fretes_CTRC() override;

    bool editar_frete = false; // the caller fixed company, dates and load list
    bool Imprimir = false;
    // Title data of the release for emission and of printing (texts as typed, dates).
    QString objeto_custo, observacao, empenho_pagar;
    TDateTime vencimento_pagar;
    QString objeto_custo_receber, especie_cobranca_receber, observacao_receber, empenho_receber;
    TDateTime vencimento_receber;

    TQuery Q_Fretes{kDataBase};
    TUpdateSQL Upd_Fretes;
    TQuery Q_Empresa{kDataBase};
    TQuery Q_Parametros{kDataBase};        // :CODIGO_EMPRESA
    TQuery Q_PropriedadeRural{kDataBase};  // :Propriedade
    TQuery Q_LiberaCTRC{kDataBase};        // :id_frete_ctrc
    TQuery Q_Verifica_Coligada{kDataBase}; // :id_frete_ctrc
    TQuery Q_Terceiros{kDataBase};         // :id_frete_ctrc
    TQuery Q_SituacaoCTe{kDataBase};       // :id_frete_ctrc
    TQuery Q_LiberaEmissao{kDataBase};     // :id_frete_ctrc
    TQuery Q_LiberaAlteracao{kDataBase};   // :id_frete_ctrc
    TQuery Q_Impresso{kDataBase};          // :id_frete_ctrc
    TQuery Q_NotasTransportadas{kDataBase}; // :id_frete_ctrc
    TQuery Q_CancelaFrete{kDataBase};
    TQuery Q_DesfazerNota{kDataBase};
    TQuery Q_GeraNota{kDataBase};
    TDataSource* DS_Fretes = nullptr;
    TDataSource* DS_Empresa = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    TDateEdit* AdrockDateTimeEdit1 = nullptr;
    TDateEdit* AdrockDateTimeEdit2 = nullptr;
    TCheckBox* cbPendentes = nullptr;
    TCheckBox* cbImpressos = nullptr;
    TCheckBox* cbCancelados = nullptr;
    TSpeedButton* b_Cancelar = nullptr;
    TSpeedButton* b_Liberar = nullptr;
    TSpeedButton* b_LiberaEmissao = nullptr; // "Libera&r p/ Emissão" / "Libera&r p/ Alteração"
    TSpeedButton* b_Visualiza = nullptr;
    TSpeedButton* b_Manifesto = nullptr;
    TSpeedButton* b_ImprimeManifesto = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    void FormShow(TObject* Sender) override;
    // Reopens Q_Fretes with the filter controls, keeping its SQL text and other parameters.
    void AbreFretes();
    // The chosen company's parameters; also on leaving the company combo.
    void AbreParametros();
    double EmpresaEscolhida() const;
    int ParametroEmpresa(const char* coluna) const;
    // The commands the current bill allows (every scroll).
    void AtualizaComandos();
    void DBGrid1DrawColumnCell(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);

    // New, change, view and delete share one handler, as their menu items and the grid do.
    void B_NovoClick(TObject* Sender) override;
    void B_AlteraClick(TObject* Sender) override;
    void B_ExcluiClick(TObject* Sender) override;
    void Manutencao(TObject* Sender);
    // Deletes the selected pending bills, all or none.
    void ExcluiSelecionados();
    void Q_FretesNewRecord();

    // Situation commands.
    void b_CancelarClick(TObject* Sender);
    void b_LiberarClick(TObject* Sender);
    void b_LiberaEmissaoClick(TObject* Sender);
    void LiberaAlteracao();
    void LiberaEmissao();
    // The affiliation checks of the bill under the cursor.
    FreteCTRC::CasoTitulo VerificaCaso();
    // Asks the title data; aborts when the user cancels or leaves required data out.
    void PassoTitulo(const FreteCTRC::CasoTitulo& caso);
    // Has the package generate the documents of every selected bill.
    void GeraNotaFrete(bool marcarImpresso, const FreteCTRC::CasoTitulo& caso);

    // Printing: the print button and "&Visualiza" share one command; the configured
    // export (imprime_ctrc) prints, else the built-in CTRC form on RDprint1.
    TRDprint RDprint1;
    void B_PrintClick(TObject* Sender) override;
    void ImprimeFretes(TObject* Sender);
    void ImprimeFormularioCTRC();

    // Cattle load manifests of the bill under the cursor: "&Manifesto" creates one,
    // "&Imprime Manifesto" prints them on RDprint and marks them printed.
    TRDprint RDprint;
    TQuery Q_Relatorio{kDataBase};       // :ID_FRETE_CTRC
    TQuery Q_MarcaManifestos{kDataBase}; // :ID_FRETE_CTRC
    void b_ManifestoClick(TObject* Sender);
    void b_ImprimeManifestoClick(TObject* Sender);

private:
    void MontaImpressora();
    void MontaManifestos();
    static void AvisaRotinaImpressaoIndisponivel();
    // The rural property of the current bill's sender or receiver, when it is one.
    std::optional<FreteCTRCImpressao::TPropriedadeCTRC> PropriedadeDoFrete(const char* rural, const char* propriedade);
    void LigaEventos();
    void MontaFretes();
    void MontaConsultas();
    // Calls `passo` on each selected bill in selection order, or on the current one
    // when none is selected and `atualSemSelecao`.
    template <class F> void PercorreSelecionados(F passo);
    void ExigeSelecao();
    void ExecutaPacote(TQuery& bloco, double idFrete);
};

extern TFormSlot<TF_Fretes_CTRC> F_Fretes_CTRC;
