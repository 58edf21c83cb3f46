#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Item_Novo> F_Nota_Entrada_Detalhe_Item_Novo;

namespace {
const char* const kDescricaoNotaEntradaDetalheItem =
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.dfm.inc"
    ;

const char* const kSqlDescontoOutrosItens =
    "SELECT /*PRG #1757*/ NVL(SUM(I.VALOR_DESCONTO_ITEM), 0) DESCONTO\n"
    "  FROM NORVA_MAT.ITEM_ENTRADA I\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND (:SEQUENCIAL_ITEM_ENTRADA = 0 OR I.SEQUENCIAL_ITEM_ENTRADA <> :SEQUENCIAL_ITEM_ENTRADA)";

const char* const kSqlExcluiCiapItem =
    "BEGIN /*PRG #1757*/\n"
    "  DELETE FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA;\n"
    "END;";
} // namespace

TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    DS_Item_Entrada.Name(QStringLiteral("DS_Item_Entrada"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheItem), QStringLiteral("purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.dfm"),
                 {{QStringLiteral("DS_Item_Entrada"), &DS_Item_Entrada}})
        .BIND_MEMBER(pnlCodigo)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(b_fornecedor)
        .BIND_MEMBER(Edit1)
        .BIND_MEMBER(DBEdit11)
        .BIND_MEMBER(b_almoxarifado)
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(TS_Importacao)
        .BIND_MEMBER(pgcImportacao)
        .BIND_MEMBER(tsDeclaracaoImportacao)
        .BIND_MEMBER(tsValoresImportacao)
        .BIND_MEMBER(rgTipoDI)
        .BIND_MEMBER(DBEdtNumeroDI)
        .BIND_MEMBER(DBDtRegistroDI)
        .BIND_MEMBER(DBEdtExportador)
        .BIND_MEMBER(DBEdtUFDesembaraco)
        .BIND_MEMBER(DBEdtLocalDesembaraco)
        .BIND_MEMBER(DBDtDesembaraco)
        .BIND_MEMBER(DBEdtBaseImportacao)
        .BIND_MEMBER(DBEdtDespesasAduaneiras)
        .BIND_MEMBER(DBEdtIOF);
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Item_Novo::~TF_Nota_Entrada_Detalhe_Item_Novo() { BeforeDestruction(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(TObject* Sender)
{
    DS_Item_Entrada.DataSet(MainTable);
    TF_DetailGrid2::FormShow(Sender);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(double sequencial_item_entrada, double desconto_item, const QString& gravar_valor)
{
    TF_Nota_Entrada_Detalhe_Novo* detalhe = F_Nota_Entrada_Detalhe_Novo;
    if (!detalhe || !detalhe->MainTable || !detalhe->MainTable->Active()) return false;
    TQuery& nota = *detalhe->MainTable;
    auto q = Consulta(QString::fromUtf8(kSqlDescontoOutrosItens),
                      {{"SEQUENCIAL_NOTA_ENTRADA", nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()},
                       {"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial_item_entrada)}});
    const double soma = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("DESCONTO")).AsFloat();
    const bool livre = soma == 0;
    detalhe->DBEdit8->Enabled(livre);
    detalhe->DBEdit8->Color(livre ? clWindow : clMenu);
    if (gravar_valor == QLatin1String("S")) {
        if (!EmEdicao(&nota)) nota.Edit();
        nota.FieldByName(QStringLiteral("DESCONTOS")).AsFloat(soma + desconto_item);
    }
    return livre;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::excluirCiapItem(double sequencialItemEntrada)
{
    ExecutaTransacao(QString::fromUtf8(kSqlExcluiCiapItem), {{"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencialItemEntrada)}});
}
