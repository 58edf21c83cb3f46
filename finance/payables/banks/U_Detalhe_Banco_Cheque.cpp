/*
 * Builds the seven small dialogs that place the printed items of a cheque. Each constructor passes
 * its own form description to LeDescricao, which adds the bank's data source and binds the line
 * and column edits, and then calls DoCreate. The year dialog adds a list of its own, and the
 * due-date dialog one more edit.
 */
#include "finance/payables/banks/U_Detalhe_Banco_Cheque.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
// One description per dialog; each include supplies the string constant that initializes its
// pointer.
const char* const kDescricaoChequeValores =
#include "finance/payables/banks/U_Detalhe_Banco_Cheque_Valores.dfm.inc"
    ;
const char* const kDescricaoChequeExtenso =
#include "finance/payables/banks/U_Detalhe_Banco_Cheque_Extenso.dfm.inc"
    ;
const char* const kDescricaoChequeExtenso2 =
#include "finance/payables/banks/U_Detalhe_Banco_Cheque_Extenso2.dfm.inc"
    ;
const char* const kDescricaoChequeNominal =
#include "finance/payables/banks/U_Detalhe_Banco_Cheque_Nominal.dfm.inc"
    ;
const char* const kDescricaoChequeData =
#include "finance/payables/banks/U_Detalhe_Banco_Cheque_Data.dfm.inc"
    ;
const char* const kDescricaoChequeAno =
#include "finance/payables/banks/U_Detalhe_Banco_Cheque_Ano.dfm.inc"
    ;
const char* const kDescricaoChequeVencimento =
#include "finance/payables/banks/U_Detalhe_Banco_Cheque_Vencimento.dfm.inc"
    ;
} // namespace

// Only a reference is kept, so the caller's data source has to outlive the dialog.
TDetalheBancoChequeItem::TDetalheBancoChequeItem(TComponent* owner, TDataSource& banco) : TF_Single_Form(owner), banco_(banco) {}

// Each dialog reads its own description (named after its class, which the reader checks)
// over the bank row the editor holds.
TFormBuilder TDetalheBancoChequeItem::LeDescricao(const char* descricao, const QString& item, TFormBuilder::Members outros)
{
    // Added to whatever sources the derived dialog passes, so each description can refer to
    // DS_Banco.
    outros.emplace_back(QStringLiteral("DS_Banco"), &banco_);
    // The item completes the path: "Ano" gives U_Detalhe_Banco_Cheque_Ano.dfm.
    TFormBuilder b(*this, QString::fromUtf8(descricao), QStringLiteral("finance/payables/banks/U_Detalhe_Banco_Cheque_%1.dfm").arg(item),
                   std::move(outros));
    b.BIND_MEMBER(edtLinha).BIND_MEMBER(edtColuna);
    // Returned so that a derived constructor can go on binding controls that only its own dialog
    // has.
    return b;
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

TF_Detalhe_Banco_Cheque_Valores::TF_Detalhe_Banco_Cheque_Valores(TComponent* owner, TDataSource& banco) : TDetalheBancoChequeItem(owner, banco)
{
    // Called here and not in the base constructor: while that one runs, virtual calls still
    // resolve to the base class, and the reader checks the description against the dialog's class.
    LeDescricao(kDescricaoChequeValores, QStringLiteral("Valores"));
    DoCreate();
}

TF_Detalhe_Banco_Cheque_Extenso::TF_Detalhe_Banco_Cheque_Extenso(TComponent* owner, TDataSource& banco) : TDetalheBancoChequeItem(owner, banco)
{
    LeDescricao(kDescricaoChequeExtenso, QStringLiteral("Extenso"));
    DoCreate();
}

TF_Detalhe_Banco_Cheque_Extenso2::TF_Detalhe_Banco_Cheque_Extenso2(TComponent* owner, TDataSource& banco) : TDetalheBancoChequeItem(owner, banco)
{
    LeDescricao(kDescricaoChequeExtenso2, QStringLiteral("Extenso2"));
    DoCreate();
}

TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal(TComponent* owner, TDataSource& banco) : TDetalheBancoChequeItem(owner, banco)
{
    LeDescricao(kDescricaoChequeNominal, QStringLiteral("Nominal"));
    DoCreate();
}

TF_Detalhe_Banco_Cheque_Data::TF_Detalhe_Banco_Cheque_Data(TComponent* owner, TDataSource& banco) : TDetalheBancoChequeItem(owner, banco)
{
    LeDescricao(kDescricaoChequeData, QStringLiteral("Data"));
    DoCreate();
}

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(TComponent* owner, TDataSource& banco) : TDetalheBancoChequeItem(owner, banco)
{
    // The query and its data source are joined before LeDescricao, which hands DS_Ano to the
    // reader for the combo box.
    Q_Ano.Name(QStringLiteral("Q_Ano"));
    // Two constant rows from dual, so the choices need no table: CODIGO 4 for a four-digit year
    // and 2 for a two-digit one.
    Q_Ano.SQL.Text(QStringLiteral("SELECT 4 CODIGO, '4 - AAAA' DESCRICAO FROM dual\nUNION ALL\nSELECT 2 CODIGO, '2 - AA' DESCRICAO FROM dual"));
    DS_Ano.DataSet(&Q_Ano);
    LeDescricao(kDescricaoChequeAno, QStringLiteral("Ano"), {{QStringLiteral("DS_Ano"), &DS_Ano}}).BIND_MEMBER(cbQtdCaracteres);
    DoCreate();
}

void TF_Detalhe_Banco_Cheque_Ano::FormShow(TObject* Sender)
{
    // Reopened on every show, and before the base call, so the list has its rows when the base
    // shows the form.
    Q_Ano.Close();
    Q_Ano.Open();
    TDetalheBancoChequeItem::FormShow(Sender);
}

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(TComponent* owner, TDataSource& banco) : TDetalheBancoChequeItem(owner, banco)
{
    // edtDescricao exists only in this description, so it is bound on the returned builder and not
    // in LeDescricao.
    LeDescricao(kDescricaoChequeVencimento, QStringLiteral("Vencimento")).BIND_MEMBER(edtDescricao);
    DoCreate();
}
