#include "shipping/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/U_Faturamento.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

TF_Faturamento_Detalhe_Romaneio_Frete::TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner, TF_Faturamento* faturamento)
    : TF_DetailGrid2(owner), Faturamento(faturamento ? faturamento : F_Faturamento)
{
    Name(QStringLiteral("F_Faturamento_Detalhe_Romaneio_Frete"));
    Caption(QStringLiteral("Alteração do Frete"));
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    SetBounds(0, 0, 420, 250);
    B_Novo->Visible(false);
    Novo1->Visible(false);
    TDataSource* ds = Faturamento ? &Faturamento->DS_Romaneio : nullptr;

    auto rotulo = [this](const QString& texto, int x, int y, int w) {
        auto* l = new TLabel(this);
        l->Parent(this);
        l->Caption(texto);
        l->SetBounds(x, y, w, 16);
        return l;
    };
    rotulo(QStringLiteral("Romaneio"), 12, 56, 90);
    txtRomaneio = new TDBText(this);
    txtRomaneio->Name(QStringLiteral("txtRomaneio"));
    txtRomaneio->Parent(this);
    txtRomaneio->SetBounds(12, 74, 90, 16);
    txtRomaneio->DataSource(ds);
    txtRomaneio->DataField(QStringLiteral("SEQUENCIAL_ROMANEIO"));

    rotulo(QStringLiteral("Valor Frete Tabela"), 110, 56, 130);
    txtValorFreteTabela = new TDBText(this);
    txtValorFreteTabela->Name(QStringLiteral("txtValorFreteTabela"));
    txtValorFreteTabela->Parent(this);
    txtValorFreteTabela->SetBounds(110, 74, 130, 16);
    txtValorFreteTabela->DataSource(ds);
    txtValorFreteTabela->DataField(QStringLiteral("VALOR_FRETE_TABELA"));

    TLabel* lValor = rotulo(QStringLiteral("Valor Frete"), 250, 56, 150);
    edtValorFrete = new TDBEdit(this);
    edtValorFrete->Name(QStringLiteral("edtValorFrete"));
    edtValorFrete->Parent(this);
    edtValorFrete->SetBounds(250, 74, 150, 21);
    edtValorFrete->DataSource(ds);
    edtValorFrete->DataField(QStringLiteral("VALOR_FRETE"));
    lValor->FocusControl(edtValorFrete);

    TLabel* lJust = rotulo(QStringLiteral("Justificativa"), 12, 104, 200);
    mmJustificativa = new TDBMemo(this);
    mmJustificativa->Name(QStringLiteral("mmJustificativa"));
    mmJustificativa->Parent(this);
    mmJustificativa->SetBounds(12, 122, 388, 80);
    mmJustificativa->DataSource(ds);
    mmJustificativa->DataField(QStringLiteral("JUSTIFICATIVA_ALTERACAO_FRETE"));
    lJust->FocusControl(mmJustificativa);

    FirstTabField = edtValorFrete;
    DoCreate();
}
