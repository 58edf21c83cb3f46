#pragma once
// TF_DevolucaoMercadoriaAssistente: "Assistente - Devolução Mercadoria", the step-by-step
// wizard that carries a goods return (the running TContextoDevolucao) through its reason,
// the update of the returned order and the steps its kind asks for. Twelve notebook pages,
// one per step; the pages' buttons and where each navigation button leads are tables
// (PaginasAssistente, RegrasNavegacao), so the routes of every kind read in one place.
#include "billing/returns/U_ContextoDevolucao.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QString>
#include <cstdint>
#include <map>
#include <vector>

class TNotebook;
class TSpeedButton;
class TLabel;
class TCurrencyEdit;
class TRadioGroup;

namespace Assistente {
// A page: its instruction text, its step buttons and its cancel, back and forward
// buttons with the forward caption it starts with (a page without back has none).
struct TBotaoPasso {
    const char* nome;
    const char* legenda;
};
struct TPagina {
    int pagina;
    const char* texto;
    std::vector<TBotaoPasso> passos;
    const char* cancela;
    const char* volta;
    const char* avanca;
    const char* legendaAvanca;
};
const std::vector<TPagina>& PaginasAssistente();

// What a move does to a button of the target page.
enum TEstado : int8_t { Mantem, Liga, Desliga };
// A kind mask: one bit per TipoDevolucao.
constexpr uint16_t Tipos(std::initializer_list<int> tipos)
{
    uint16_t m = 0;
    for (int t : tipos) m |= uint16_t(1u << t);
    return m;
}
constexpr uint16_t kTodosTipos = 0x1FF;
// One navigation rule: the button, the kinds and refund option (-1 any) and page-11
// choice (-1 any) it applies to, the page it leads to and what becomes of the target
// page's back, forward (and its caption), cancel and step buttons. The first rule that
// matches applies; a button without a matching rule does nothing.
// A rule whose page is kPasso runs a step instead of a move (`passo`).
enum TPasso : int8_t { psNenhum, psCategoriaBonificacao, psTituloPagarAtualizacao, psTituloPagarEscolha };
constexpr int kPasso = -1;
struct TRegra {
    const char* botao;
    uint16_t tipos;
    int integral;
    int escolha;
    int pagina;
    TEstado volta = Mantem;
    TEstado avanca = Mantem;
    const char* legendaAvanca = nullptr;
    TEstado cancela = Mantem;
    TEstado passos = Mantem;
    TPasso passo = psNenhum;
};
const std::vector<TRegra>& RegrasNavegacao();
// The code sent to the database for a kind of return: "Q" for any weight loss.
QString TipoDevolucaoEnviado(int tipo, bool quebraPeso);
// Which column of the context's ParametrosFinanceiros presets the instruction of a
// return: the kinds, weight loss (-1 any) and refund option (-1 any) it applies to.
// The first row that matches applies; no match leaves the instruction screen's defaults.
struct TPresetInstrucao {
    uint16_t tipos;
    int quebraPeso;
    int integral;
    const char* coluna;
};
// The instruction of pages 1, 5 and 9 and that of an integral return (page 2).
const std::vector<TPresetInstrucao>& PresetsInstrucao();
const std::vector<TPresetInstrucao>& PresetsInstrucaoIntegral();
const char* ColunaInstrucao(const std::vector<TPresetInstrucao>& presets, int tipo, bool quebraPeso, int integral);
// The payable title of a return is entered from three places (page 0 forward for kind
// 7, page 9, page 11 forward for a re-billing). Each leaves its buttons in a concluded
// state (a title was saved and linked: forward on, captioned "&Concluir" where the
// caption changes, back off) or a retry state (forward captioned "&Avançar", back and
// cancel on); forward stays usable in both.
enum class TOrigemTituloPagar { Atualizacao, Pagina9, Escolha };
struct TEstadoTituloPagar {
    const char* avanca;
    bool mudaLegenda;
    const char* volta;
    const char* cancela;
    bool cancelaConcluido;  // cancel stays on once a title is linked
    bool mexeAtualiza;      // B_GerarPedido is off once a title is linked
};
const TEstadoTituloPagar& EstadoTituloPagar(TOrigemTituloPagar origem);
} // namespace Assistente

class TF_DevolucaoMercadoriaAssistente : public TForm {
    NF_CLASS(TF_DevolucaoMercadoriaAssistente, TForm)
public:
    explicit TF_DevolucaoMercadoriaAssistente(TComponent* owner, TContextoDevolucao& contexto);
    ~TF_DevolucaoMercadoriaAssistente() override;

    double pedido = 0;
    double sequencial_pedido_abatimento = 0;
    int v_controla_numeracao_pedido = 0;
    bool atualiza_item = false;
    bool titulo_devolucao = false;
    double gerou_titulo = 0;
    QString tipo_devolucao;

    TNotebook* Notebook1 = nullptr;
    TCurrencyEdit* CurrencyEdit1 = nullptr;  // the reason (page 6)
    TSpeedButton* SpeedButton17 = nullptr;   // its look-up
    TSpeedButton* SpeedButton21 = nullptr;   // the reason register
    TLabel* Label16 = nullptr;               // the reason's description
    TCurrencyEdit* CurrencyEdit2 = nullptr;  // the deduction order (page 10)
    TSpeedButton* SpeedButton38 = nullptr;   // its look-up
    TRadioGroup* cxRadioGroup1 = nullptr;    // "Instrução" / "Título a Pagar" (page 11)
    // Records the return (OUT P_ID_DEVOLUCAO_PEDIDO).
    TStoredProc StoredProc1{kDataBase};
    // The distribution order (with receivable titles) that billed a distributed order.
    TQuery Q_PedidoAgrupado{kDataBase};  // :sequencial_pedido
    // A deduction order of the return's customer and representative with unsettled
    // titles (:codigo_cliente, :codigo_representante, :sequencial_pedido).
    TQuery Q_ValidaPedido{kDataBase};
    // The category of the returned order (:SEQUENCIAL_PEDIDO).
    TQuery Q_Verifica_Categoria{kDataBase};
    // The header of the re-billing order (:SEQUENCIAL_PEDIDO), with cached updates, and
    // what the order keying edits it through.
    TQuery Q_Pedido{kDataBase};
    TUpdateSQL UPD_Pedido;
    TDataSource DS_Pedido;
    static QString SQLPedido();
    // One returned item's update of the returned order.
    static QString BlocoAtualizaPedido();
    // The link of a payable title to the recorded return.
    static QString SQLVinculaTituloPagar();
    // The reason look-up (every reason) and the deduction-order look-up (the customer's
    // orders under the representative with unsettled titles, both bound).
    static QString SQLPesquisaMotivo();
    static QString SQLPesquisaAbatimento();

    // Every button of the pages by its name (step, cancel, back and forward buttons).
    TSpeedButton* Botao(const QString& nome) const;
    TContextoDevolucao& Contexto() const { return contexto_; }
    // The header's customer checks the keying screen asks at every change of the customer:
    // the day's duplicate, a blocked customer, a customer of another representative.
    void VerificaClienteDoPedido(TDataSet& p);

    void FormShow(TObject* Sender);
    // The navigation buttons' shared handler: "&Concluir" concludes; otherwise the first
    // matching rule moves to its page.
    void Navega(TSpeedButton* botao);
    // Each navigation button's own handler, through Navega; SpeedButton5Click serves the
    // back buttons of pages 1, 5 and 9 (SpeedButton5, SpeedButton11, SpeedButton35) and
    // acts as the one that sent it.
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void SpeedButton10Click(TObject* Sender);
    void SpeedButton12Click(TObject* Sender);
    void SpeedButton14Click(TObject* Sender);
    void SpeedButton15Click(TObject* Sender);
    void SpeedButton16Click(TObject* Sender);
    void SpeedButton18Click(TObject* Sender);
    void SpeedButton19Click(TObject* Sender);
    void SpeedButton23Click(TObject* Sender);
    void SpeedButton24Click(TObject* Sender);
    void SpeedButton34Click(TObject* Sender);
    void SpeedButton39Click(TObject* Sender);
    void SpeedButton40Click(TObject* Sender);
    void SpeedButton42Click(TObject* Sender);
    void SpeedButton43Click(TObject* Sender);
    void CurrencyEdit1Exit(TObject* Sender);
    void CurrencyEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void SpeedButton17Click(TObject* Sender);
    void SpeedButton21Click(TObject* Sender);
    void SpeedButton38Click(TObject* Sender);
    void CurrencyEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // Page 10: an order above 0 becomes the deduction order when it is one of the
    // customer's and representative's with unsettled titles; forward follows the check.
    void CurrencyEdit2Exit(TObject* Sender);
    // Page 0: records the return and updates the returned order item by item, without a
    // transaction of its own (an error keeps what was written and ends the step quietly);
    // usable until it has succeeded once.
    void B_GerarPedidoClick(TObject* Sender);
    // Pages 1, 5 and 9 (also SpeedButton4 and SpeedButton33): the instruction screen on
    // the titles that take the return's instruction, its instruction preset by the kind.
    void B_InstrucaoClick(TObject* Sender);
    // Page 2: the same on the returned order's titles, for an integral return.
    void SpeedButton6Click(TObject* Sender);
    // Page 3: the settlement screen in return mode on the customer's titles.
    void B_BaixaTituloClick(TObject* Sender);
    // Page 4: the re-billing order keyed on a new header of Q_Pedido.
    void b_PedidoClick(TObject* Sender);
    // Page 8: the shipped boxes of the returned order moved to the re-billing order, all
    // at once for an integral re-billing, else by the user; or typed by hand.
    void SpeedButton22Click(TObject* Sender);
    void b_ExpManualClick(TObject* Sender);
    // Page 9: the payable title of the return's discount.
    void SpeedButton37Click(TObject* Sender);
    // Page 7: a receivable title of the return.
    void SpeedButton20Click(TObject* Sender);
    // The re-billing order's header: its display formats, a new header's key and
    // defaults, and the rules every header passes before it is stored (in that order;
    // a refusal shows its message and keeps the header in edit).
    void Q_PedidoAfterOpen(TDataSet* DataSet);
    void Q_PedidoAfterInsert(TDataSet* DataSet);
    void Q_PedidoBeforePost(TDataSet* DataSet);
    // Writes a cached header through UPD_Pedido.
    void Q_PedidoUpdateRecord(TDataSet* DataSet, TUpdateKind UpdateKind, TUpdateAction& UpdateAction);
    // The first occurrence row of a new order (:id_ocorrencia_pedido, :sequencial_pedido,
    // :codigo_empresa, :usuario_ult_alt_pedido).
    static QString BlocoOcorrenciaPedido();
    // The cancel handlers: the shared one asks first; page 6's undoes at once.
    void SpeedButton25Click(TObject* Sender);
    void SpeedButton13Click(TObject* Sender);

private:
    TContextoDevolucao& contexto_;
    std::map<QString, TSpeedButton*> botoes_;
    // Set by Concluir and Cancelar: the wizard is left only through them.
    bool saidaPeloAssistente_ = false;
    void CriaPaginas();
    void Conclui(bool encerraAssistente);
    void Desfaz();
    void AplicaRegra(const Assistente::TRegra& r);
    void ExecutaPasso(Assistente::TPasso passo);
    void VerificaCategoriaBonificacao();
    void TituloPagarDaDevolucao(Assistente::TOrigemTituloPagar origem);
    void VinculaTituloPagar(double titulo);
    void EstadoTituloPagar(Assistente::TOrigemTituloPagar origem, bool vinculado);
    void CriaPedido();
    // The storing rules of the header, one per step.
    void DefineFormaPedido(TDataSet& p);
    void ConfirmaPedidoDoDia(TDataSet& p);
    void RecusaClienteBloqueado(TDataSet& p);
    void RecusaClienteDeOutroRepresentante(TDataSet& p);
    void DefineRegiaoVenda(TDataSet& p);
    void DefineEquipeVenda(TDataSet& p);
    void RecusaCategoria(TDataSet& p);
    void DefineTabelaPreco(TDataSet& p);
    void RecusaTabelaDeOutroRepresentante(TDataSet& p);
    void DefineCondicaoPagamento(TDataSet& p);
    void RecusaEspecieCobranca(TDataSet& p);
    void RecusaAgenteForaDaRegiao(TDataSet& p);
    void RecusaClienteDeOutroAgente(TDataSet& p);
    void RecusaSecaoComercial(TDataSet& p);
    bool EhAvanco(const TSpeedButton* botao) const;
    // The navigation button that sent a click, or `nome` when the click came from code.
    TSpeedButton* BotaoNavegacao(TObject* Sender, const char* nome) const;
    using TManipulador = void (TF_DevolucaoMercadoriaAssistente::*)(TObject*);
    static const std::map<QString, TManipulador>& ManipuladoresNavegacao();
    void AtualizaPedidoDevolvido();
    double NotaDaDevolucao();
    bool AbrePedidoAgrupado();
    double PedidoDaInstrucao();
    void MostraInstrucao(double pedido, bool travaTudo, const std::vector<Assistente::TPresetInstrucao>& presets);
    void IncluiDevolucao();
    void AtualizaItem(const TQuery& itens);
    void PoeAbatimento(TParam& p) const;
};

// The running wizard; null while none is shown.
extern TFormSlot<TF_DevolucaoMercadoriaAssistente> F_DevolucaoMercadoriaAssistente;
