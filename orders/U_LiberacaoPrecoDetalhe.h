#pragma once
// TF_LiberacaoPrecoDetalhe: the record editor of the price-release list. It looks up and
// checks the agent, client, table, condition and product typed, proposes the client's
// table and condition, fetches the table price, shows the commercial agreement that
// applies and warns early when the typed price lies beyond the user's bands; the list's
// MainTableBeforePost decides at the save. Opened by the order detail for an order item
// it is pre-filled from vLiberacaoTelaPedido and only the prices stay open.
#include "orders/LiberacaoPrecoPedido.h"
#include "orders/C_LiberacaoPrecoDetalhe.h"
#include "platform/core/DateTime.h"
#include <vector>

class TF_LiberacaoPreco;

class TF_LiberacaoPrecoDetalhe : public TCF_LiberacaoPrecoDetalhe {
    NF_CLASS(TF_LiberacaoPrecoDetalhe, TCF_LiberacaoPrecoDetalhe)
public:
    explicit TF_LiberacaoPrecoDetalhe(TF_LiberacaoPreco* lista);
    ~TF_LiberacaoPrecoDetalhe() override;

    TF_LiberacaoPreco* Lista = nullptr;
    bool CondicaoAtiva = true;
    bool Ativo = false;
    std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;

    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    // ---- exits of the edits
    void DBEdit3Exit(TObject* Sender);   // agent
    void DBEdit1Exit(TObject* Sender);   // client
    void DBEdit5Exit(TObject* Sender);   // table number
    void DBEdit6Exit(TObject* Sender);   // condition code
    void DBEdit2Exit(TObject* Sender);   // product code
    void DBDateEdit1Exit(TObject* Sender);
    void DBEdit9Exit(TObject* Sender);   // quantity
    void DBEdit4Exit(TObject* Sender);   // released price: the early warning
    // ---- look-ups (F3 in an edit clicks its button)
    void B_RepresentanteClick(TObject* Sender);
    void B_ClienteClick(TObject* Sender);
    void B_TabelaClick(TObject* Sender);
    void B_CondicaoClick(TObject* Sender);
    void B_ProdutoClick(TObject* Sender);
    void EditKeyDown(TSpeedButton* botao, Word& Key);
    // ---- check boxes
    void DBCheckBox2Click(TObject* Sender);   // "Altera Comissão"
    void DBCheckBox3Click(TObject* Sender);   // "Altera Preço Custo"

    // The pre-fill from the order item (the first element of vLiberacaoTelaPedido).
    void CarregaDadosTelaPedido();
    void SugereTabelaCondicao();
    void SugereTabelaPreco();
    void SugereCondicaoPagamento();
    // The table price on the date or quantity exit of a new release.
    void BuscaPrecoTabela();
    void HabilitaCondicaoPorTabela(bool habilita);
    void HabilitaQuantidadePrevista(bool habilita);
    void CarregaAcordoComercial();
    void MostraValorTabela(int acrescido, double descontoFixo, double precoTabela);
    // "Valor Tabela" as MostraValorTabela writes it.
    static QString TextoValorTabela(int acrescido, double descontoFixo, double precoTabela);

private:
    TQuery& Linha() const;
    bool EmEdicao() const;
    bool Inserindo() const;
    void PoeEmEdicao();
    // The entity's role key (CODIGO_REPRESENTANTE of NORVA_FIN.REPRESENTANTE...) and its trade name.
    bool LeEntidade(double codigoEntidade, const QString& tabelaPapel, const QString& colunaPapel, double& chavePapel, QString& fantasia,
                    double& idEntidade);
    void ExitEntidade(TDBEdit* edit, const QString& campoEntidade, const QString& tabelaPapel, const QString& colunaPapel,
                      const QString& campoChave, const QString& campoNome, const QString& naoCadastrado, const QString& inativo,
                      bool sempreQueAlterado);
    void AplicaCaixaEdicao(TDBCheckBox* caixa, TDBEdit* edit, const QString& campo);
    void TravaChaves(bool travadas);
    // The agreement on screen, for "Valor Tabela" when the table price changes.
    double descontoFixoAcordo_ = 0;
    int acrescidoAcordo_ = 0;
};

extern TFormSlot<TF_LiberacaoPrecoDetalhe> F_LiberacaoPrecoDetalhe;
