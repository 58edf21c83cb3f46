#pragma once
// TF_LiberacaoPreco: the price-release list and the place where a release is checked
// before it is written: the client and agent active, product and price given, the table
// and its price, the user's release bands and right, the payment condition and, for a
// table that varies with the quantity sold, the expected quantity.
//
// The order detail keeps one list hidden for its life and drives it: EscolheEmpresa with
// the order's company, the editor's vLiberacaoTelaPedido with one element, B_LocalizaClick,
// then B_NovoClick with B_Novo (a new release) or, after LocalizaLiberacao, with B_Altera.
#include "orders/C_LiberacaoPreco.h"

class TColumn;
class TF_LiberacaoPrecoDetalhe;

class TF_LiberacaoPreco : public TCF_LiberacaoPreco {
    NF_CLASS(TF_LiberacaoPreco, TCF_LiberacaoPreco)
public:
    explicit TF_LiberacaoPreco(TComponent* owner = nullptr);
    ~TF_LiberacaoPreco() override;

    // The record editor, created with the list and released with it.
    TF_LiberacaoPrecoDetalhe* Detalhe = nullptr;

    void FormCreate(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void B_LocalizaClick(TObject* Sender) override;
    void DBLookupComboBox1CloseUp(TObject* Sender);
    // One handler for new, change, delete and the grid's double click, told apart by the sender.
    void B_NovoClick(TObject* Sender) override;
    void B_AlteraClick(TObject* Sender) override { B_NovoClick(Sender); }
    void B_ExcluiClick(TObject* Sender) override { B_NovoClick(Sender); }
    void DBGrid1TitleClick(TColumn* Column) { CliqueTitulo(Column); }
    void SpeedButton1Click(TObject* Sender);
    void MainTableAfterInsert(TDataSet* DataSet);
    void MainTableBeforePost(TDataSet* DataSet);
    void MainTableAfterOpen(TDataSet* DataSet);

    // The list's company: the current row of Q_Empresa.
    double CodigoEmpresa() const;
    void EscolheEmpresa(double codigoEmpresa);
    // Price tables belong to one company (the parameter tabela_preco_descentralizada).
    bool TabelaDescentralizada() const;
    // Puts the list on a release; false when the list does not hold it.
    bool LocalizaLiberacao(double idLiberacao);

private:
    // The steps of the check before a release is written, in their order.
    void ValidaEntidades();
    void ValidaProdutoEPreco();
    QString ValidaTabela();   // the table's price type
    void AtualizaPrecoTabela();
    // The user's authority over the discount; true when one of the user's bands covers it.
    bool ValidaAlcada();
    void ValidaCondicao(const QString& tipoPreco);
    void ValidaQuantidade();
    void CopiaUltimaLiberacao();
    void AbreParametros();
};

extern TFormSlot<TF_LiberacaoPreco> F_LiberacaoPreco;
