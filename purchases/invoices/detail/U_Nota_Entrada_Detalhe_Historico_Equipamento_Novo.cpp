// The note on one asset the invoice charged: the asset's look-up among those the items charged,
// its check on exit, the remarks.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo> F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

namespace {
const char* const kDescricaoNotaEntradaDetalheHistoricoEquipamentoNovo =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.dfm.inc"
    ;
constexpr Word kF3Bem = 114;
} // namespace

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    DS_HistoricoEquip.Name(QStringLiteral("DS_HistoricoEquip"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheHistoricoEquipamentoNovo),
                 QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.dfm"),
                 {{QStringLiteral("DS_HistoricoEquip"), &DS_HistoricoEquip}})
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(b_bem)
        .BIND_MEMBER(DBText1)
        .BIND_MEMBER(DBMemo1);
    DBMemo1->WantTabs(true);
    b_bem->OnClick = [this](TObject* s) { b_bemClick(s); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::~TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo() { BeforeDestruction(); }

QString TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::SqlPesquisaBem()
{
    return QStringLiteral("SELECT B.CODIGO_BEM \"Código\", B.DESCRICAO \"Descrição\", B.ID_BEM \"Código Identificador\"\n"
                          "  FROM NORVA_FIS.BEM B\n"
                          " WHERE B.ID_BEM IN (SELECT O.ID_BEM FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
                          "                     WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
                          "    AND B.DESCRICAO like :wordsearch");
}

QString TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::SqlBemDaNota()
{
    return QStringLiteral("SELECT DISTINCT B.DESCRICAO, B.CODIGO_BEM, B.ID_BEM\n"
                          "  FROM NORVA_FIS.BEM B, NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
                          " WHERE O.ID_BEM = B.ID_BEM\n"
                          "   AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                          "   AND B.CODIGO_BEM = :CODIGO_BEM");
}

Variant TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::ChaveNota() const
{
    return MainTable ? MainTable->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value() : Variant(Null);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::FormShow(TObject* Sender)
{
    DS_HistoricoEquip.DataSet(MainTable);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::b_bemClick(TObject*)
{
    FocaControle(*DBEdit1);
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    TQuery& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL.Text(SqlPesquisaBem());
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(ChaveNota());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const Variant escolhido = F_PesquisaGlobal->Open();
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_BEM")).Value(escolhido);
    DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit1Exit(TObject*)
{
    const QString codigo = DBEdit1->Text().trimmed();
    bool achou = false;
    if (!codigo.isEmpty()) {
        auto q = Consulta(SqlBemDaNota(), {{"SEQUENCIAL_NOTA_ENTRADA", ChaveNota()}, {"CODIGO_BEM", Variant(codigo)}});
        achou = !q->IsEmpty();
        if (achou) {
            if (!EmEdicao(MainTable)) MainTable->Edit();
            for (const char* c : {"CODIGO_BEM", "ID_BEM", "DESCRICAO"})
                MainTable->FieldByName(QLatin1String(c)).Value(q->FieldByName(QLatin1String(c)).Value());
        }
    }
    if (!achou) Recusa(QString::fromUtf8("Bem Inválido! Não existe lançamento para o mesmo nesta nota !"), mtInformation, DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == kF3Bem) b_bem->Click();
}
