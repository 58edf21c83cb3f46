#include "finance/payables/banks/U_Detalhe_Banco_Cheque.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
template <class T> T* PoeItemCheque(TForm& dono, const QString& nome, int x, int y, int w, int h)
{
    auto* c = new T(&dono);
    c->Name(nome);
    c->Parent(&dono);
    c->SetBounds(x, y, w, h);
    return c;
}

TLabel* RotuloItemCheque(TForm& dono, const QString& nome, const QString& texto, int x, int y)
{
    auto* l = PoeItemCheque<TLabel>(dono, nome, x, y, 100, 15);
    l->Caption(texto);
    return l;
}

template <class T> T* LigaItemCheque(T* c, TDataSource& banco, const QString& campo)
{
    c->DataSource(&banco);
    c->DataField(campo);
    return c;
}
} // namespace

TDetalheBancoChequeItem::TDetalheBancoChequeItem(TComponent* owner, TDataSource& banco, const QString& nome, const QString& titulo,
                                                 const QString& campoLinha, const QString& campoColuna)
    : TF_Single_Form(owner), banco_(banco)
{
    Name(nome);
    Caption(titulo);
    Width(300);
    Height(190);
    RotuloItemCheque(*this, QStringLiteral("lbLinha"), QStringLiteral("Linha"), 12, 48);
    edtLinha = LigaItemCheque(PoeItemCheque<TcxDBSpinEdit>(*this, QStringLiteral("edtLinha"), 12, 64, 80, 21), banco, campoLinha);
    RotuloItemCheque(*this, QStringLiteral("lbColuna"), QStringLiteral("Coluna"), 110, 48);
    edtColuna = LigaItemCheque(PoeItemCheque<TcxDBSpinEdit>(*this, QStringLiteral("edtColuna"), 110, 64, 80, 21), banco, campoColuna);
}

void TDetalheBancoChequeItem::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    ActiveControl(edtLinha);
}

void TDetalheBancoChequeItem::B_SairClick(TObject* Sender)
{
    ActiveControl(nullptr);
    TF_Single_Form::B_SairClick(Sender);
}

TF_Detalhe_Banco_Cheque_Valores::TF_Detalhe_Banco_Cheque_Valores(TComponent* owner, TDataSource& banco)
    : TDetalheBancoChequeItem(owner, banco, QStringLiteral("F_Detalhe_Banco_Cheque_Valores"), QStringLiteral("Detalhes do Valor..."),
                              QStringLiteral("LINHA_VALOR"), QStringLiteral("COLUNA_VALOR"))
{
    DoCreate();
}

TF_Detalhe_Banco_Cheque_Extenso::TF_Detalhe_Banco_Cheque_Extenso(TComponent* owner, TDataSource& banco)
    : TDetalheBancoChequeItem(owner, banco, QStringLiteral("F_Detalhe_Banco_Cheque_Extenso"), QStringLiteral("Detalhes do Extenso 1..."),
                              QStringLiteral("LINHA_EXTENSO1"), QStringLiteral("COLUNA_EXTENSO1"))
{
    DoCreate();
}

TF_Detalhe_Banco_Cheque_Extenso2::TF_Detalhe_Banco_Cheque_Extenso2(TComponent* owner, TDataSource& banco)
    : TDetalheBancoChequeItem(owner, banco, QStringLiteral("F_Detalhe_Banco_Cheque_Extenso2"), QStringLiteral("Detalhes do Extenso 2..."),
                              QStringLiteral("LINHA_EXTENSO2"), QStringLiteral("COLUNA_EXTENSO2"))
{
    DoCreate();
}

TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal(TComponent* owner, TDataSource& banco)
    : TDetalheBancoChequeItem(owner, banco, QStringLiteral("F_Detalhe_Banco_Cheque_Nominal"), QStringLiteral("Detalhes do Nominal..."),
                              QStringLiteral("LINHA_NOMINAL"), QStringLiteral("COLUNA_NOMINAL"))
{
    DoCreate();
}

TF_Detalhe_Banco_Cheque_Data::TF_Detalhe_Banco_Cheque_Data(TComponent* owner, TDataSource& banco)
    : TDetalheBancoChequeItem(owner, banco, QStringLiteral("F_Detalhe_Banco_Cheque_Data"), QStringLiteral("Detalhes da Cidade e Data..."),
                              QStringLiteral("LINHA_DATA"), QStringLiteral("COLUNA_DATA"))
{
    DoCreate();
}

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(TComponent* owner, TDataSource& banco)
    : TDetalheBancoChequeItem(owner, banco, QStringLiteral("F_Detalhe_Banco_Cheque_Ano"), QStringLiteral("Detalhes do Ano..."),
                              QStringLiteral("LINHA_ANO"), QStringLiteral("COLUNA_ANO"))
{
    Q_Ano.Name(QStringLiteral("Q_Ano"));
    Q_Ano.SQL.Text(QStringLiteral("SELECT 4 CODIGO, '4 - AAAA' DESCRICAO FROM dual\nUNION ALL\nSELECT 2 CODIGO, '2 - AA' DESCRICAO FROM dual"));
    DS_Ano.DataSet(&Q_Ano);
    RotuloItemCheque(*this, QStringLiteral("lbQtdCaracteres"), QStringLiteral("Qtd. Caracteres"), 12, 92);
    cbQtdCaracteres = LigaItemCheque(PoeItemCheque<TDBLookupComboBox>(*this, QStringLiteral("cbQtdCaracteres"), 12, 108, 178, 21), banco,
                                     QStringLiteral("ANO_QUANTIDADE_CASAS"));
    cbQtdCaracteres->ListSource(&DS_Ano);
    cbQtdCaracteres->KeyField(QStringLiteral("CODIGO"));
    cbQtdCaracteres->ListField(QStringLiteral("DESCRICAO"));
    DoCreate();
}

void TF_Detalhe_Banco_Cheque_Ano::FormShow(TObject* Sender)
{
    Q_Ano.Close();
    Q_Ano.Open();
    TDetalheBancoChequeItem::FormShow(Sender);
}

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(TComponent* owner, TDataSource& banco)
    : TDetalheBancoChequeItem(owner, banco, QStringLiteral("F_Detalhe_Banco_Cheque_Vencimento"), QStringLiteral("Detalhes Vencimento"),
                              QStringLiteral("LINHA_VENCIMENTO"), QStringLiteral("COLUNA_VENCIMENTO"))
{
    RotuloItemCheque(*this, QStringLiteral("lbDescricao"), QStringLiteral("Descrição"), 12, 92);
    edtDescricao = LigaItemCheque(PoeItemCheque<TDBEdit>(*this, QStringLiteral("edtDescricao"), 12, 108, 260, 21), banco,
                                  QStringLiteral("DESCRICAO_VENCIMENTO"));
    DoCreate();
}
