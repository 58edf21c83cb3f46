// The CFOP of an item: typed or chosen from the entry CFOPs that fit the partner's state,
// checked, its default PIS/COFINS credit base and type filled, its name written; the DIFAL tab
// follows its first digit, and a CT-e invoice may carry DIFAL of its own.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/NotaEntradaValidacaoTributos.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_Tributos_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

using namespace TributosItem;

// Puts the pick through the same path as a typed code: the chosen CFOP is written to the item and
// DBEdit18Exit is then called by hand, so its checks, credit defaults and name apply here too. A
// refusal there aborts out of this click as well.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick(TObject*)
{
    if (NaTela && DBEdit18->CanFocus()) DBEdit18->SetFocus();
    // The entry CFOPs that fit the partner's state; a freight invoice lists them all.
    QString tipo;
    if (NumeroNota("eh_frete") != 1) {
        const QString ufEmpresa = TextoNota("uf_empresa"), ufParceiro = TextoNota("uf_cliente_fornecedor");
        // Equality is tested before EX. A company in SP gets DE for a partner in SP, EI for a
        // partner in EX and FE for one in RJ. DBEdit18Exit demands the same codes, so the two must
        // change together.
        tipo = ufEmpresa == ufParceiro ? QStringLiteral("DE") : ufParceiro == QLatin1String("EX") ? QStringLiteral("EI") : QStringLiteral("FE");
    }
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    QString sql = QStringLiteral("select /*PRG #1757*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                                 "  from NORVA_MAT.NATUREZA_OPERACAO\n"
                                 " where OPERACAO = 'E'\n");
    // The clause and its bound value go in together. With a freight invoice the type stays empty
    // and the SQL has no :tipo_natureza to bind.
    if (!tipo.isEmpty()) {
        sql += QStringLiteral("   and TIPO_NATUREZA = :tipo_natureza\n");
        F_PesquisaGlobal2->Vincula(QStringLiteral("tipo_natureza"), tipo);
    }
    sql += QStringLiteral(" order by NOME");
    const Variant escolhido = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
    // A search closed without a choice, or an item not being edited, leaves the CFOP as it was and
    // skips the checks.
    if (escolhido.IsNullOrEmpty() || !ItemEmEdicao()) return;
    Item("CODIGO_NATUREZA_OPERACAO").Value(escolhido);
    DBEdit18Exit(b_cfop);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114 && b_cfop->Enabled()) b_cfop->Click();
}

// Keeps the CFOP held on entering the field; DBEdit18Exit compares it with the new one to decide
// whether existing credit codes may be overwritten.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter(TObject*) { Cfop_Old = NumeroItem("CODIGO_NATUREZA_OPERACAO"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(TObject*)
{
    // This return comes before the guard object exists, so the DIFAL tab is not touched without an
    // open table.
    if (!MainTable || !MainTable->Active()) return;
    // An item only shown is put in edit before the exit writes to it.
    auto emEdicao = [this] {
        if (!ItemEmEdicao()) MainTable->Edit();
    };
    // Whatever way the exit ends, the DIFAL tab follows the CFOP the field holds.
    struct AoSair {
        TF_Nota_Entrada_Detalhe_Item_Novo* j;
        // The destructor also runs while Abort unwinds the handler, which is how a refused CFOP
        // still updates the tab. Nothing called here may let an exception escape, since a
        // destructor is noexcept by default and the program would end.
        ~AoSair() { j->HabilitaAbaDifal(); }
    } aoSair{this};
    auto foca = [this] {
        if (NaTela && DBEdit18->CanFocus()) DBEdit18->SetFocus();
    };
    auto recusa = [&](const QString& texto) {
        MessageDlg(texto, mtError, {mbOK}, 0);
        foca();
        // Abort leaves by exception, so code after a call to recusa can count on its condition
        // being met.
        Abort();
    };
    // The new CFOP; a blank one is refused.
    CFOP_new = NumeroItem("CODIGO_NATUREZA_OPERACAO");
    if (TextoCampo(*MainTable, QStringLiteral("CODIGO_NATUREZA_OPERACAO")).trimmed().isEmpty()) {
        if (ItemEmEdicao()) Item("CODIGO_NATUREZA_OPERACAO").Clear();
        Abort();
    }
    // Without the invoice browser the country reads as 0, so the entry checks below apply.
    const double pais = ContextoNavegadorEntrada() ? NumeroCampo(ContextoNavegadorEntrada()->Q_ConfigNorva, QStringLiteral("CODIGO_PAIS_EMPRESA")) : 0;
    // Outside the IVA country the CFOP must be an entry one.
    if (pais != 5860) {
        if (!ValidaCfopEntrada(CFOP_new)) {
            foca();
            Abort();
        }
        Q_BaseCreditoCFOP.Close();
        Q_BaseCreditoCFOP.ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).Value(Variant(CFOP_new));
        Q_BaseCreditoCFOP.Open();
        auto vazio = [this](const char* c) { return TextoCampo(Q_BaseCreditoCFOP, QLatin1String(c)).trimmed().isEmpty(); };
        // Both codes must be filled in the CFOP's register; a missing description alone does not
        // refuse it. The item's four fields are emptied before the refusal, so no credit data of
        // the former CFOP stays behind.
        if (Q_BaseCreditoCFOP.IsEmpty() || vazio("CODIGO_BASE_CREDITO") || vazio("CODIGO_TIPO_CREDITO")) {
            emEdicao();
            for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"}) Item(c).Clear();
            recusa(QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP ") +
                   TextoCampo(*MainTable, QStringLiteral("CODIGO_NATUREZA_OPERACAO")) + QStringLiteral("! Por favor, verifique!"));
        }
        emEdicao();
        const bool novo = Cfop_Old != CFOP_new;
        auto copia = [&](const char* codigo, const char* descricao) {
            // With an unchanged CFOP, a code already on the item is kept and a null one is filled.
            // Going from 1102 to 2102 overwrites both pairs. The test looks at the code alone, and
            // the description moves with it.
            if (!novo && !Item(codigo).IsNull()) return;
            Item(codigo).Value(Q_BaseCreditoCFOP.FieldByName(QLatin1String(codigo)).Value());
            Item(descricao).Value(Q_BaseCreditoCFOP.FieldByName(QLatin1String(descricao)).Value());
        };
        copia("CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO");
        copia("CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO");
    }
    // The CFOP's kind and name.
    auto q = Consulta(QStringLiteral("select /*PRG #1757*/ n.tipo_natureza, n.nome from norva_mat.natureza_operacao n\n"
                                     " where n.codigo_natureza_operacao = :codigo_natureza_operacao"),
                      {{"codigo_natureza_operacao", CFOP_new}});
    if (q->IsEmpty()) recusa(QStringLiteral("CFOP inexistente !"));
    // A freight invoice skips the state check and also the writing of the name, which sits in this
    // same block.
    if (NumeroNota("eh_frete") == 0) {
        const QString tipo = TextoCampo(*q, QStringLiteral("tipo_natureza")).trimmed();
        const QString ufEmpresa = TextoNota("uf_empresa"), ufParceiro = TextoNota("uf_cliente_fornecedor");
        if (pais != 5860) {
            if (ufEmpresa == ufParceiro && tipo != QLatin1String("DE"))
                recusa(QStringLiteral("Não pode utilizar este CFOP, pois não é de Dentro do Estado!"));
            if (ufParceiro == QLatin1String("EX") && tipo != QLatin1String("EI"))
                recusa(QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !"));
            if (ufEmpresa != ufParceiro && ufParceiro != QLatin1String("EX") && tipo != QLatin1String("FE"))
                recusa(QStringLiteral("Não pode utilizar este CFOP, pois não é Fora do Estado!"));
        }
        emEdicao();
        Item("DESCRICAO_NATUREZA_OPERACAO").Value(q->FieldByName(QStringLiteral("nome")).Value());
    }
    // The unit cost again.
    Valor_Unitario();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::CteCalculaDifal()
{
    // The model is tested first, so other documents cost no database call. For model 57, an empty
    // result or a null counts as no DIFAL.
    if (TextoNota("CODIGO_MODELO_DOCUMENTO").trimmed() != QLatin1String("57")) return false;
    auto q = Consulta(QStringLiteral("SELECT NORVA_MAT.PKG_ITEM_ENTRADA.CALCULA_DIFAL_CTE(:SEQUENCIAL_NOTA_ENTRADA)CALCULA  FROM NORVA.DUAL "),
                      {{"SEQUENCIAL_NOTA_ENTRADA", NumeroNota("SEQUENCIAL_NOTA_ENTRADA")}});
    return !q->IsEmpty() && NumeroCampo(*q, QStringLiteral("CALCULA")) > 0;
}
