#pragma once
// TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo: "Detalhes Documentos Relacionados", one
// document a purchase invoice references (a row of the detail window's
// q_DocumentosRelacionados): a purchase invoice, an outgoing invoice (or a whole load list), a
// producer invoice of a cattle reception, a livestock farmer's fiscal document or a CT-e. The
// detail window creates it for every add or change into
// F_Nota_entrada_Detalhe_Documento_Referenciados_Novo, opens it with NovoRegistro or
// AlteraRegistro on q_DocumentosRelacionados and releases it afterwards. The invoice's kind of
// related documents (TIPO_DOCUMENTOS_RELACIONADOS of the browser's invoice) chooses the tab; the
// look-ups fill the row's display fields and the keys the window's check before post reads
// (nota_entrada_relacionada, nota_saida_relacionada). Every look-up binds what it filters by.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TDBEdit;
class TDBText;
class TDBComboBox;
class TDBLookupComboBox;
class TDBDateEdit;
class TLabel;
class TSpeedButton;
class TPageControl;
class TTabSheet;
class TWinControl;

class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public TF_DetailGrid5 {
    NF_CLASS(TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo, TF_DetailGrid5)
public:
    explicit TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TComponent* owner);
    ~TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo() override;

    // ---- what the window's check before post reads ----
    Variant result;                   // the value the last look-up returned
    Variant nota_entrada_relacionada; // key of the chosen purchase invoice, null until one is found
    Variant nota_saida_relacionada;   // key of the chosen outgoing invoice, null until one is found
    QString seq_anterior, seq_atual, cgc_anterior, cgc_atual, rom_anterior, rom_atual;
    QString sql_busca;                // the statement of the current look-up
    double vPecuaristaOld = 0;

    TDataSource DS_Documentos; // on the caller's query while shown
    TQuery Q_BuscaNota{kDataBase};
    TQuery Q_modeloDocumentoFiscal{kDataBase};
    TDataSource DS_modeloDocumentoFiscal;

    TPageControl* pc_Notas = nullptr;
    TTabSheet* ts_nota_entrada = nullptr;
    TTabSheet* ts_nota_saida = nullptr;
    TTabSheet* TabNFP = nullptr;
    TTabSheet* TabNP = nullptr;
    TTabSheet* TabCTe = nullptr;
    // "Nota Entrada"
    TDBEdit* edtCnpjNE = nullptr;      // CODIGO_FORNECEDOR (the partner's CNPJ)
    TSpeedButton* b_cnpjNE = nullptr;
    TDBText* txtClienteFornecedorNE = nullptr;
    TDBEdit* edtNumeroNE = nullptr;    // NUMERO_DOCUMENTO
    TSpeedButton* b_numeroNE = nullptr;
    TDBEdit* edtSerieNE = nullptr;
    TDBEdit* edtEspecieNE = nullptr;
    TDBEdit* edtChaveNE = nullptr;
    TDBEdit* edtDataEntradaNE = nullptr;
    TLabel* lblValorRateio = nullptr;
    TDBEdit* edtValorRateio = nullptr;
    // "Nota Saída"
    TDBEdit* edtRomaneio = nullptr;    // SEQUENCIAL_ROMANEIO
    TSpeedButton* b_romaneio = nullptr;
    TDBEdit* edtNumeroNS = nullptr;    // NUMERO_DOCUMENTO
    TSpeedButton* b_numeroNS = nullptr;
    TDBText* txtClienteNS = nullptr;
    TDBEdit* edtSerieNS = nullptr;
    TDBEdit* edtEspecieNS = nullptr;
    TDBEdit* edtChaveNS = nullptr;
    // "Recebimento de Gado"
    TDBEdit* edtFornecedorRG = nullptr; // CODIGO_FORNECEDOR (the supplier code)
    TSpeedButton* b_fornecedorRG = nullptr;
    TDBText* txtFornecedorRG = nullptr;
    TDBEdit* edtNotaRG = nullptr;       // ID_NOTA_FISCAL_PRODUTOR
    TSpeedButton* b_notaRG = nullptr;
    TDBText* txtNotaRG = nullptr;
    TDBEdit* edtRecebimento = nullptr;  // ID_RECEBIMENTO_GADO
    TSpeedButton* b_recebimento = nullptr;
    TDBEdit* edtSerieRG = nullptr;
    TDBEdit* edtValorRG = nullptr;
    TDBEdit* edtFreteRG = nullptr;
    // "Nota Fiscal Produtor"
    TDBLookupComboBox* cbModelo = nullptr; // NP_MODELO_DOCUMENTO_FISCAL
    TDBComboBox* cbEspecieNP = nullptr;
    TDBEdit* edtChaveNP = nullptr;
    TDBEdit* edtNumeroNP = nullptr;
    TDBEdit* edtSerieNP = nullptr;
    TDBEdit* edtPecuarista = nullptr;      // CODIGO_ENTIDADE
    TSpeedButton* b_pecuarista = nullptr;
    TDBText* txtPecuarista = nullptr;
    TDBEdit* edtPropriedade = nullptr;     // NP_ID_PROPRIEDADE_RURAL
    TSpeedButton* b_propriedade = nullptr;
    TDBText* txtPropriedade = nullptr;
    TDBDateEdit* edtDataEmissaoNP = nullptr;
    // "CT-e"
    TDBEdit* edtCte = nullptr;             // ID_CTE
    TSpeedButton* b_cte = nullptr;
    TDBEdit* edtEspecieCT = nullptr;
    TDBEdit* edtSerieCT = nullptr;
    TDBEdit* edtDataCT = nullptr;
    TDBEdit* edtChaveCT = nullptr;

    void FormShow(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    // The base save and close; for an invoice of kind 'NS' the save also removes, inside its
    // transaction, the invoice's rows without an outgoing invoice.
    void B_GravaClick(TObject* Sender) override;
    void pc_NotasChange(TObject* Sender);
    void limparCampos();
    // The look-up over `statement` (values bound from `vinculos`); the chosen row's
    // `resultColumn` becomes `result` and the edit's field, then the edit's exit runs with
    // `sender`. A cancelled look-up clears the edit.
    void b_pesquisaClick(TDBEdit* edit, const QString& statement, TObject* sender, int resultColumn,
                         const std::vector<std::pair<QString, Variant>>& vinculos = {}, int defaultOperator = 1, int defaultField = 1);

    // "Nota Entrada"
    void b_cnpjNEClick(TObject* Sender);
    void edtCnpjNEEnter(TObject* Sender);
    void edtCnpjNEExit(TObject* Sender);
    void b_numeroNEClick(TObject* Sender);
    void edtNumeroNEEnter(TObject* Sender);
    void edtNumeroNEExit(TObject* Sender);
    // "Nota Saída"
    void b_romaneioClick(TObject* Sender);
    void edtRomaneioEnter(TObject* Sender);
    void edtRomaneioExit(TObject* Sender);
    void b_numeroNSClick(TObject* Sender);
    void edtNumeroNSEnter(TObject* Sender);
    void edtNumeroNSExit(TObject* Sender);
    // "Recebimento de Gado"
    void b_fornecedorRGClick(TObject* Sender);
    void edtFornecedorRGExit(TObject* Sender);
    void b_notaRGClick(TObject* Sender);
    void edtNotaRGExit(TObject* Sender);
    void b_recebimentoClick(TObject* Sender);
    void edtRecebimentoExit(TObject* Sender);
    // "Nota Fiscal Produtor"
    void cbModeloCloseUp(TObject* Sender);
    void b_pecuaristaClick(TObject* Sender);
    void edtPecuaristaEnter(TObject* Sender);
    void edtPecuaristaExit(TObject* Sender);
    void b_propriedadeClick(TObject* Sender);
    void edtPropriedadeExit(TObject* Sender);
    // "CT-e"
    void b_cteClick(TObject* Sender);
    void edtCteEnter(TObject* Sender);
    void edtCteExit(TObject* Sender);

    // The browser's invoice the documents belong to.
    TField& Nota(const char* campo) const;

private:
    TField& Campo(const char* campo) const;
    void Limpa(std::initializer_list<const char*> campos);
    void Liga(TWinControl* edit, TSpeedButton* botao, bool habilitado);
    void VoltaPara(TWinControl* campo);
    QString cte_anterior_;
};

extern TFormSlot<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo> F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

// The dialog's statements, for the tests that prepare them on the stand-in.
namespace DocumentosReferenciadosSQL {
QString ModelosDocumentoFiscal();
QString PesquisaCnpj();
QString RazaoSocialCnpj();
QString NotasEntrada(bool porNumero);
QString NotaEntradaPorChave();
QString Romaneios(bool umRomaneio);
// Outgoing invoices of the load list (or its master) when `comRomaneio`, else of the supplier's
// load lists and customers; `filtro` 0 all (the look-up), 1 by key, 2 by number.
QString NotasSaida(bool comRomaneio, int filtro);
QString PesquisaFornecedores();
QString NotasProdutor(bool comRecebimento);
QString NotaProdutor();
QString Recebimentos(bool comNota);
QString FreteRecebimento();
QString Pecuaristas();
QString Pecuarista();
QString PrimeiraPropriedade();
QString Propriedades();
QString PropriedadeDoPecuarista();
QString Ctes();
QString Cte();
QString LimpaSemNotaSaida();
} // namespace DocumentosReferenciadosSQL
