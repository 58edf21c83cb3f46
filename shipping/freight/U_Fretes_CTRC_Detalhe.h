#pragma once
// TF_Fretes_CTRC_Detalhe: "Detalhes Fretes", the editor of one road freight bill on the
// browser's Q_Fretes: parties and rural properties, route, vehicle, tax data, the
// freight from the price table with its totals and ICMS, observations and the invoices
// the bill carries. The checks before the bill is posted live here and run from the
// browser query's post event.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QString>

class TF_Fretes_CTRC;
class TF_Frete_CTRC_Nota;
class TDataSource;
class TDBEdit;
class TDBDateEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBCheckBox;
class TDBGrid;
class TGroupBox;
class TLabel;
class TPageControl;
class TTabSheet;
class TSpeedButton;
class TWinControl;

class TF_Fretes_CTRC_Detalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_Fretes_CTRC_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Fretes_CTRC_Detalhe(TF_Fretes_CTRC* fretes);
    ~TF_Fretes_CTRC_Detalhe() override;
    TF_Fretes_CTRC& fretes() const { return fretes_; }

    // ---- fields (names as the screen's developers know them)
    double Valor_Frete = 0;            // price per tonne of the chosen price entry
    bool InicForm = false;             // opening, until the price field was passed once
    double v_old_id_preco_frete = 0;
    double v_old_natureza_carga = 0, v_new_natureza_carga = 0;

    // ---- queries
    TQuery Q_FreteCTRCNota{kDataBase}; // :ID_FRETE_CTRC
    TUpdateSQL Upd_FreteCTRCNota;
    TQuery Q_NumeroCTRC{kDataBase};
    TQuery Q_CategoriaFrete{kDataBase};   // :codigo_empresa
    TQuery Q_PrecoFrete{kDataBase};       // :id_preco_frete, :codigo_empresa
    TQuery Q_Entidade{kDataBase};         // :id_entidade
    TQuery Q_NaturezaOperacaoFrete{kDataBase}; // :uf_origem, :uf_destino
    TQuery Q_SituacaoTributaria{kDataBase};    // :codigo
    TQuery Q_NaturezaOperacao{kDataBase};      // :codigo
    TQuery Q_Viagem{kDataBase};
    TQuery Q_Equipamento{kDataBase};      // :codigo
    TQuery Q_Conservacao{kDataBase};      // :nota_saida
    TDataSource* DS_Fretes = nullptr;
    TDataSource* DS_FreteCTRCNota = nullptr;

    // ---- controls
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr; // "&CTRC"
    TTabSheet* TabSheet2 = nullptr; // "Dados Adicionais"
    TTabSheet* TabSheet3 = nullptr; // "&Nota Fiscal Transportada"
    TDBEdit* ed_Numero = nullptr;
    TDBEdit* ed_Serie = nullptr;
    TDBDateEdit* ed_Emissao = nullptr;
    TDBDateEdit* ed_Retorno = nullptr;
    TDBEdit* ed_Remetente = nullptr;
    TSpeedButton* b_Remetente = nullptr;
    TLabel* l_Remetente = nullptr;
    TLabel* l_UFRemetente = nullptr;   // the origin state of the CFOP
    // The sender's address, city, CPF/CNPJ and registration; the receiver's CPF/CNPJ and registration.
    TLabel* l_EnderecoRemetente = nullptr;
    TLabel* l_CidadeRemetente = nullptr;
    TLabel* l_CPFCNPJRemetente = nullptr;
    TLabel* l_InscricaoRemetente = nullptr;
    TLabel* l_CPFCNPJDestinatario = nullptr;
    TLabel* l_InscricaoDestinatario = nullptr;
    TDBCheckBox* cb_RuralRemetente = nullptr;
    TDBEdit* ed_PropriedadeRemetente = nullptr;
    TDBEdit* ed_Destinatario = nullptr;
    TSpeedButton* b_Destinatario = nullptr;
    TLabel* l_Destinatario = nullptr;
    TDBCheckBox* cb_RuralDestinatario = nullptr;
    TDBEdit* ed_PropriedadeDestinatario = nullptr;
    TDBEdit* ed_EnderecoDestinatario = nullptr;
    TDBEdit* ed_CidadeDestinatario = nullptr;
    TDBEdit* ed_UFDestinatario = nullptr;
    TDBEdit* ed_Veiculo = nullptr;
    TLabel* l_Veiculo = nullptr;
    TDBEdit* ed_Marca = nullptr;
    TDBEdit* ed_Placa = nullptr;
    TDBEdit* ed_UFPlaca = nullptr;
    TDBEdit* ed_PlacaCarreta = nullptr;
    TDBEdit* ed_CidadePlaca = nullptr;
    TLabel* l_CidadePlaca = nullptr;
    TDBEdit* ed_Transportadora = nullptr;
    TDBEdit* ed_Motorista = nullptr;
    TDBEdit* ed_Viagem = nullptr;
    TSpeedButton* b_Viagem = nullptr;  // the carrier trip look-up (no F3: the button only)
    TDBEdit* ed_SituacaoTributaria = nullptr;
    TDBEdit* ed_AliquotaReducao = nullptr;
    TDBEdit* ed_CFOP = nullptr;
    TDBRadioGroup* rg_QuemPaga = nullptr;
    TDBRadioGroup* rg_TipoPreco = nullptr;
    TDBEdit* ed_PrecoFrete = nullptr;
    TSpeedButton* b_PrecoFrete = nullptr;
    TLabel* l_PrecoFrete = nullptr;
    TLabel* l_ValorTonelada = nullptr;
    TDBEdit* ed_PesoFrete = nullptr;
    TDBEdit* ed_ValorFrete = nullptr;  // "Valor do Frete"
    TDBEdit* ed_SecCat = nullptr;
    TDBEdit* ed_Despesas = nullptr;
    TDBEdit* ed_Pedagio = nullptr;
    TDBEdit* ed_Outros = nullptr;
    TDBEdit* ed_BaseCalculo = nullptr;
    TDBEdit* ed_Aliquota = nullptr;
    TDBEdit* ed_ValorIcms = nullptr;
    TDBEdit* ed_Total = nullptr;       // "Total Prestação"
    TDBEdit* ed_Consignatario = nullptr;
    TDBEdit* ed_CidadeColeta = nullptr;
    TLabel* l_CidadeColeta = nullptr;
    TDBEdit* ed_CidadeEntrega = nullptr;
    TLabel* l_CidadeEntrega = nullptr;
    TDBMemo* m_Observacao = nullptr;
    TSpeedButton* b_Conservacao = nullptr; // "Condições Especiais de Transpoortes"
    TGroupBox* gb_Carga = nullptr;
    TDBEdit* ed_NaturezaCarga = nullptr;
    TSpeedButton* b_NaturezaCarga = nullptr;
    TLabel* l_NaturezaCarga = nullptr;
    TDBEdit* ed_TotalFatura = nullptr;
    TDBEdit* ed_PesoFatura = nullptr;
    TDBGrid* DBGrid_Notas = nullptr;
    TSpeedButton* b_IncluiNota = nullptr;
    TSpeedButton* b_AlteraNota = nullptr;
    TSpeedButton* b_ExcluiNota = nullptr;

    // The carried-invoice editor, made with this window and freed with it.
    TF_Frete_CTRC_Nota* Nota = nullptr;

    void FormShow(TObject* Sender) override;
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // The statements of the editor's look-ups.
    static QStringList SqlPesquisas();
    // The checks before the browser's query posts; each failure aborts the post.
    void ValidaGravacao();

    // ---- steps of the opening
    void NumeraFrete();
    QString SerieFrete();
    void ReexecutaSaidas();
    void AplicaTrava();

    // ---- field exits
    void RemetenteExit();
    void DestinatarioExit();
    void ConsignatarioExit();
    // A party's rural property: the check box shows the field (unchecking clears it); leaving
    // the field shows the property's data for the sender, copies it for the receiver.
    void RuralClick(bool remetente);
    void PropriedadeExit(bool remetente);
    void TransportadoraExit();
    void MotoristaExit();
    void NaturezaCargaExit();
    void DerivaCFOP();
    void PrecoFreteEnter();
    void PrecoFreteExit();
    void ValorFreteEnter();
    void CalculaTotais();
    void AliquotaExit();
    void SituacaoTributariaExit();
    void VeiculoExit();
    void UFPlacaExit();
    void CidadeExit(TDBEdit* campo, TLabel* descricao);
    void DataEmissaoExit();
    // F8: the company's standard observation as a new line, when it fits.
    void InsereObservacaoPadrao();
    void b_ConservacaoClick();
    void HabilitaVeiculoManual(bool sim);

    // ---- carried invoices
    void AbreNotas();
    void b_IncluiNotaClick();
    void b_AlteraNotaClick();
    void b_ExcluiNotaClick();

private:
    void LigaPesquisas();
    [[noreturn]] void Recusa(const QString& mensagem, TWinControl* campo, int tipo);
    double Campo(const char* nome) const;
    QString TextoDe(const char* nome) const;
    bool Novo() const;
    void LeEntidade(double id);
    TF_Fretes_CTRC& fretes_;
};

extern TFormSlot<TF_Fretes_CTRC_Detalhe> F_Fretes_CTRC_Detalhe;
