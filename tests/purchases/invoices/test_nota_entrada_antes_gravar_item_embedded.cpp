// The gate every purchase item passes before it is stored, on the embedded demo database: the
// item window's save refuses each inconsistency with its own message and leaves the item in
// edit, and under the shipper-platform batch import the marked checks raise the batch's error
// instead; the derived columns are completed, the assets are written only once nothing refuses
// the item, the quiet save completes the item too, and the items are re-costed through the gate.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "tests/purchases/items/JanelaItemEntrada.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

// Salva hands back this text when the gate raises its own error under ImportandoMultiCte. The
// tests compare it whole, so any change to the raised wording, even the final full stop, must be
// made here too.
const QString kMultiCte = QStringLiteral("Multi CTe importado com inconsistências.");
// Stands for a save that ended in EAbort, which carries no text worth comparing. It must differ
// from the empty string, which means the item was stored, and from every message the gate can
// raise.
const QString kAbortado = QStringLiteral("<abortado>");

// Runs the item gate against stored item 99811 of invoice 7101. A test step usually goes NoItem,
// then the field or flag changes, then Salva, then a look at the dataset state and at the
// database. A refused item stays in edit, so the test either cancels it or relies on the next
// NoItem to do so.
class PortaoItem : public NotaEntradaDemo {
protected:
    // The base set-up comes first because the lines after it work on the inherited f. The batch
    // flag is lowered before the window shows, so each test starts as an attended session.
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        ImportandoMultiCte = false;
        f->Show();
        NotaComItemParafuso();
        ListaTodasEPosiciona(7101.0);
    }
    // A test can end between raising and lowering the batch flag, for instance on a fatal
    // assertion. Lowering it here keeps the unattended mode from leaking into whatever runs next.
    void TearDown() override
    {
        ImportandoMultiCte = false;
        NotaEntradaDemo::TearDown();
    }
    // The steps have finished by the time this returns, so a test may read the database straight
    // after it, as the last test does. Locals captured by reference in the steps are therefore
    // still alive while they run.
    void NaNota(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos) { AbreNota(7101.0, passos); }
    // The item window on item 99811 in edit, with the category's flags as a plain stock
    // category sets them and the window's asset control off.
    static TF_Nota_Entrada_Detalhe_Item_Novo& NoItem(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        // The item window is one global object, so each call returns the same reference. That is
        // why tests can call NoItem again, ignore its result and go on using an earlier j. The
        // window is tied again to the items of this detail window before anything else touches it.
        TF_Nota_Entrada_Detalhe_Item_Novo& j = *F_Nota_Entrada_Detalhe_Item_Novo;
        j.MainTable = &d.Q_Item_Entrada;
        j.DS_Item_Entrada.DataSet(&d.Q_Item_Entrada);
        // The previous case may have left the item in edit after a refusal. Cancelling drops those
        // values, so the Locate below starts from a settled row and no case inherits the changes
        // of the one before.
        if (EmEdicao(&d.Q_Item_Entrada)) d.Q_Item_Entrada.Cancel();
        // An EXPECT, because a fatal Google Test assertion cannot be used in a function that
        // returns a value. If the item is not found, the failure is recorded and the code still
        // runs on to Edit.
        EXPECT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        d.Q_Item_Entrada.Edit();
        // Closing and reopening runs the query with category 71 and reads its row afresh, so a
        // flag that a test has updated in the category table is in force for the next save.
        j.Q_Categoria.Close();
        j.Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value(Variant(71.0));
        j.Q_Categoria.Open();
        j.executaVerificaSituacao = false;
        // The windows outlive a single case, so the flags that cases switch on are put back here
        // and below. A case must set its own flags after calling NoItem; set before it, they would
        // be overwritten.
        j.controle_patrimonial = 0;
        j.vOperacaoControlePatrimonial.clear();
        d.Estoque = 1;
        d.obriga_ordem_compra = d.contrato_despesa = d.solicita_boletim_ocorrencia = 0;
        d.utilizaQuantidadeCaixa = d.vRealizaApontamentoRetornoNotaRemessa = d.vInformarQtdeAuxMovEstoque = 0;
        return j;
    }
    // The item window's save: empty when the item was stored, the raised text, or the silent abort.
    static QString Salva(TF_Nota_Entrada_Detalhe_Item_Novo& j)
    {
        // Turns the three ways a save can end into one comparable string, so a table of cases
        // needs one expected value each. EAbort has its own handler placed first, since a general
        // Exception handler ahead of it could take the silent abort and return its message
        // instead.
        try {
            j.Grava();
            return QString();
        } catch (const EAbort&) {
            return kAbortado;
        } catch (const Exception& e) {
            return e.Message();
        }
    }
    // Gives the value the window holds for the current item, which may not be saved yet. Gravado
    // below asks the database instead; comparing the two separates what stays on screen from what
    // was stored.
    TField& Item(TF_Nota_Entrada_Detalhe_Novo& d, const char* c) { return d.Q_Item_Entrada.FieldByName(QLatin1String(c)); }
    // Joining the column to an empty string makes it text, and NVL turns a null into '-'. A
    // cleared column can so be told from a zero: "-/0" means the first column is null and the
    // second holds 0.
    QString Gravado(const char* coluna)
    {
        return Um(QStringLiteral("SELECT NVL('' || %1, '-') FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99811").arg(QLatin1String(coluna)));
    }
};

// One inconsistency of the item: how it is made, the message the user gets and whether the
// batch import raises its own error for it.
struct Recusa {
    const char* nome;
    // Runs after NoItem has reset the item and the flags, so it needs to set up just its own
    // inconsistency. It may change the item row, the invoice row, the detail window's flags or a
    // control of the item window.
    std::function<void(TF_Nota_Entrada_Detalhe_Novo&, TF_Nota_Entrada_Detalhe_Item_Novo&)> prepara;
    QString mensagem;
    // True when the batch import gets the raised error and no dialog. False when the dialog and
    // the silent abort come even with the batch flag up.
    bool levantaSemUsuario;
};

// Runs the whole table twice, first attended and then with the batch flag raised, and expects the
// item to be still in edit with its cache untouched after each refusal. It ends by saving the
// unchanged item, which shows that the refusals came from the cases and not from the item itself.
TEST_F(PortaoItem, EachInconsistencyIsRefusedWithItsMessageOrTheBatchsErrorAndTheItemStaysInEdit)
{
    auto campo = [](TF_Nota_Entrada_Detalhe_Novo& d, const char* c) -> TField& { return d.Q_Item_Entrada.FieldByName(QLatin1String(c)); };
    // Shared by three cases that reach the stock check by different routes: a stock category, a
    // category that demands orders, and an expense contract.
    const QString estoque = QStringLiteral(
        "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de conversão(Cadastro do Material) da unidade de "
        "medida informada!");
    const Recusa casos[] = {
        {"stock 0 in a stock category", [&](auto& d, auto&) { campo(d, "QUANTIDADE_UND").AsFloat(0); }, estoque, true},
        {"stock 0 where orders are demanded",
         [&](auto& d, auto&) {
             // NoItem has set Estoque to 1, which alone would trigger the stock check. Turning it
             // off leaves the demanded purchase order as the one reason for the refusal.
             d.Estoque = 0;
             d.obriga_ordem_compra = 1;
             campo(d, "QUANTIDADE_UND").AsFloat(0);
         },
         estoque, true},
        {"stock 0 on an expense contract",
         [&](auto& d, auto&) {
             // As above, Estoque is off so that the contract flag alone brings the check. The
             // quantity is -1 here, which shows that the rule refuses negative quantities as well
             // as zero.
             d.Estoque = 0;
             d.contrato_despesa = 1;
             campo(d, "QUANTIDADE_UND").AsFloat(-1);
         },
         estoque, true},
        {"customs state EX", [&](auto& d, auto&) { campo(d, "UF_DESEMBARACO").AsString(QStringLiteral("EX")); },
         QStringLiteral("UF do desembaraço deve ser diferente de EX!"), true},
        // The invoice's discount of 5000.00 over goods of 1000.00 falls on this item alone.
        {"a discount above the goods",
         [&](auto& d, auto&) {
             // Goods of 1000 less a discount of 5000 leave -4000 for the item's ten units, a unit
             // cost below zero. Both figures belong to the invoice row, so cancelling the item
             // does not undo them.
             d.MainTable->FieldByName(QStringLiteral("DESCONTOS")).AsFloat(5000);
             d.MainTable->FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsFloat(1000);
         },
         QStringLiteral("O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não está maior que o Total "
                        "de Produtos/Serviços!"),
         true},
        {"an unknown ICMS CST outside Brazil", [&](auto& d, auto&) { campo(d, "CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("999")); },
         QStringLiteral("Código Situação Tributária ICMS inválido!"), true},
        {"a reduction CST without its rate", [&](auto& d, auto&) { campo(d, "CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("020")); },
         QStringLiteral("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução."), true},
        {"a double DIFAL base without the internal rate",
         [&](auto& d, auto&) {
             // The refusal needs all three together: form D on the invoice, a differential rate
             // above zero on the item, and an internal rate that is null. The form sits on the
             // invoice row and is cleared again at the end of each case.
             d.MainTable->FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL")).AsString(QStringLiteral("D"));
             campo(d, "DIFERENCIAL_ALIQUOTA").AsFloat(6);
             campo(d, "ALIQUOTA_ICMS_INTERNO").Clear();
         },
         QStringLiteral("Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial de Alíquota."), true},
        {"the books remark without the supplier's ICMS",
         [&](auto& d, auto&) {
             // The remark and four of its parts are marked, while the supplier's ICMS CST is left
             // null. That one empty column is enough for the refusal.
             campo(d, "IMPRIME_OBS_LIVROS").AsFloat(1);
             for (const char* c : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
                 campo(d, c).AsFloat(1);
             campo(d, "IMPRIME_OBS_CST_ICMS_NOTA").Clear();
         },
         QStringLiteral("Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS da nota do fornecedor!"), false},
        {"no boxes where the category counts them",
         [&](auto& d, auto&) {
             d.utilizaQuantidadeCaixa = 1;
             campo(d, "QUANTIDADE_CAIXA").AsFloat(0);
         },
         QStringLiteral("A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"), false},
        {"a warehouse of another company or material", [&](auto& d, auto&) { campo(d, "CODIGO_ALMOXARIFADO").AsFloat(2); },
         QStringLiteral("ATENÇÃO: O almoxarifado 2 não pertence a empresa 1, ou não pertence ao material 99801! Por favor, verifique! "), false},
        {"a warehouse inactive for the material", [&](auto& d, auto&) { campo(d, "CODIGO_ALMOXARIFADO").AsFloat(3); },
         QStringLiteral("Operação não permitida! Almoxarifado 3 desativado para o Material 99801! Verifique o cadastro de Materiais!"), false},
        {"a remittance return without its remittance invoice", [&](auto& d, auto&) { d.vRealizaApontamentoRetornoNotaRemessa = 1; },
         QStringLiteral("Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por Nota de Remessa, "
                        "portanto, torna-se obrigatório o preenchimento da Nota Remessa!"),
         false},
        {"an import on behalf of a third party without its intermediary", [&](auto&, auto& j) { j.rgTipoIntermediador->ItemIndex(1); },
         QStringLiteral("Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!"), false},
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Kept as a Variant so that the original discount returns exactly as it was, a null
        // included, after the case that sets it to 5000.
        const Variant descontos = d.MainTable->FieldByName(QStringLiteral("DESCONTOS")).Value();
        for (const bool semUsuario : {false, true}) {
            for (const Recusa& c : casos) {
                TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
                c.prepara(d, j);
                // The flag goes up after the case is prepared and comes down right after the save,
                // so only the save itself runs as the unattended import. The preparation and the
                // checks behave as in an attended session.
                ImportandoMultiCte = semUsuario;
                // For "stock 0 in a stock category" the attended pass expects the dialog and the
                // abort marker, while the batch pass expects no dialog and the raised error. For
                // "no boxes where the category counts them", both passes expect the dialog and the
                // abort.
                const bool levanta = semUsuario && c.levantaSemUsuario;
                if (!levanta) dialogs.Expect(c.mensagem);
                EXPECT_EQ(Salva(j), levanta ? kMultiCte : kAbortado) << c.nome << (semUsuario ? " (batch)" : "");
                ImportandoMultiCte = false;
                // Fails the case if its expected message was not shown. The Clear that follows
                // removes any leftover expectation, so a message missing in one case cannot be
                // used up by the next and hide a second failure.
                dialogs.VerifyAllUsed();
                dialogs.Clear();
                EXPECT_EQ(d.Q_Item_Entrada.State(), dsEdit) << c.nome;
                // No pending update means the refusal came before the row was posted into the
                // update cache. An item that was posted first and rejected afterwards would show
                // up here.
                EXPECT_FALSE(d.Q_Item_Entrada.UpdatesPending()) << c.nome;
                d.Q_Item_Entrada.Cancel();
                // Cancel gives back the item row alone. The DIFAL form and the discount are on the
                // invoice row and the intermediary choice is a control of the window, so they are
                // put back by hand; otherwise later cases would be refused for the wrong reason.
                d.MainTable->FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL")).Clear();
                d.MainTable->FieldByName(QStringLiteral("DESCONTOS")).Value(descontos);
                j.rgTipoIntermediador->ItemIndex(0);
            }
        }
        // Nothing of it reached the database, and the untouched item saves.
        EXPECT_EQ(Gravado("QUANTIDADE_UND"), QStringLiteral("10"));
        EXPECT_EQ(Gravado("CODIGO_ALMOXARIFADO"), QStringLiteral("1"));
        // The control for the whole table: with nothing changed the same item is stored, so each
        // refusal above is owed to what its case changed.
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        EXPECT_EQ(Salva(j), QString());
        // Outside Brazil the CFOP, deferral and credit checks do not run.
        NoItem(d);
        // CFOP 2999 and credit base 7 are refused in the Brazilian test, and a deferral of 150
        // lies above its limit of 100. Here all three go through in one save, and the stored 150
        // confirms it.
        Item(d, "CODIGO_NATUREZA_OPERACAO").AsFloat(2999);
        Item(d, "ICMS_DIFERIDO").AsFloat(150);
        Item(d, "CODIGO_BASE_CREDITO").AsFloat(7);
        EXPECT_EQ(Salva(j), QString());
        EXPECT_EQ(Gravado("ICMS_DIFERIDO"), QStringLiteral("150"));
    });
}

// Repeats the table idea for an invoice whose country is 55. Some rows are meant to be stored, so
// the expected result is derived from the row's message, its batch mark and whether its column is
// the CFOP.
TEST_F(PortaoItem, ABrazilianItemHasItsCfopDeferralCreditsAndCstsCheckedAndTheBatchImportLeavesTheCfopToItself)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Set on the invoice row in the window, not in the database. NoItem does not touch that
        // row's country, so the value holds for every case of both passes.
        d.MainTable->FieldByName(QStringLiteral("CODIGO_PAIS")).AsFloat(55);
        struct Caso {
            const char* nome;
            const char* coluna;
            // A Variant because the table mixes numbers, such as a rate or a CFOP, with text codes
            // whose leading zeros matter, such as the IPI CST '000'.
            Variant valor;
            QString mensagem; // empty: the item is stored
            bool levantaSemUsuario;
        } casos[] = {
            {"deferral 100", "ICMS_DIFERIDO", Variant(100.0), QString(), false},
            {"deferral 0", "ICMS_DIFERIDO", Variant(0.0), QString(), false},
            {"deferral above 100", "ICMS_DIFERIDO", Variant(100.01),
             QStringLiteral("Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"), true},
            {"deferral below 0", "ICMS_DIFERIDO", Variant(-0.01),
             QStringLiteral("Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"), true},
            {"an unregistered CFOP", "CODIGO_NATUREZA_OPERACAO", Variant(2999.0), QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"),
             false},
            {"a credit base the CFOP does not allow", "CODIGO_BASE_CREDITO", Variant(7.0), QStringLiteral("Base de Crédito não permitido para o CFOP 2102! "),
             false},
            {"a credit type the CFOP does not allow", "CODIGO_TIPO_CREDITO", Variant(7.0), QStringLiteral("Tipo de Crédito não permitido para o CFOP 2102! "),
             false},
            {"an unregistered ICMS CST", "CODIGO_SITUACAO_TRIBUTARIA", Variant(QStringLiteral("999")),
             QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"), false},
            {"a taxed IPI CST without its rate", "SITUACAO_TRIBUTARIA_IPI", Variant(QStringLiteral("000")),
             QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!"), false},
            {"an unregistered PIS/COFINS CST", "SITUACAO_TRIBUTARIA_PIS", Variant(QStringLiteral("99")),
             QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"), false},
        };
        for (const bool semUsuario : {false, true}) {
            // The first four rows pin the deferral limits, which are inclusive: 100 and 0 are
            // stored, 100.01 and -0.01 are refused.
            for (const Caso& c : casos) {
                TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
                Item(d, c.coluna).Value(c.valor);
                ImportandoMultiCte = semUsuario;
                // Unattended the import has checked the CFOP itself.
                const bool cfopSemUsuario = semUsuario && QLatin1String(c.coluna) == QLatin1String("CODIGO_NATUREZA_OPERACAO");
                const bool levanta = semUsuario && c.levantaSemUsuario;
                if (!c.mensagem.isEmpty() && !levanta && !cfopSemUsuario) dialogs.Expect(c.mensagem);
                // An unregistered CFOP offers no credit either; unattended the credit checks still speak.
                if (cfopSemUsuario) dialogs.Expect(QStringLiteral("Base de Crédito não permitido para o CFOP 2999! "));
                // An empty message means the item is stored. The CFOP row still ends in the abort
                // marker in the batch pass: its own message is not shown, but the credit base
                // check then finds nothing allowed for CFOP 2999 and aborts with its dialog.
                const QString esperado = c.mensagem.isEmpty() ? QString() : levanta ? kMultiCte : kAbortado;
                EXPECT_EQ(Salva(j), esperado) << c.nome << (semUsuario ? " (batch)" : "");
                ImportandoMultiCte = false;
                dialogs.VerifyAllUsed();
                dialogs.Clear();
                // A stored item has left edit already, so the state check and the Cancel apply to
                // refused rows alone.
                if (!esperado.isEmpty()) {
                    EXPECT_EQ(d.Q_Item_Entrada.State(), dsEdit) << c.nome;
                    d.Q_Item_Entrada.Cancel();
                }
            }
        }
        // The row storing 0 follows the one storing 100 in each pass, so 0 is the last accepted
        // deferral. A refused row that had reached the table would have left another figure here.
        EXPECT_EQ(Gravado("ICMS_DIFERIDO"), QStringLiteral("0"));
        // The credit labels of the window show what the CFOP allows.
        EXPECT_EQ(Item(d, "descricao_Base_credito").AsString(), QStringLiteral("AQUISICAO DE BENS PARA REVENDA"));
    });
}

// Covers two sides of the gate: which posts it checks, and which columns it fills in itself on
// those it accepts. The saves build on each other, as each later one starts from the values the
// previous one stored.
TEST_F(PortaoItem, AMarkOnlyPostRunsNoCheckAndTheDerivedColumnsAreCompleted)
{
    // Both models carry code 9, one under brand 5 (id 501) and one under brand 6 (id 601). Looking
    // up the model by code alone would be ambiguous; with brand code 6 the right answer is brand
    // id 601 and model id 702.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MARCA_BEM (CODIGO_MARCA_BEM, ID_MARCA_BEM, DESCRICAO) VALUES (5, 501, 'MARCA A')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MARCA_BEM (CODIGO_MARCA_BEM, ID_MARCA_BEM, DESCRICAO) VALUES (6, 601, 'MARCA B')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MODELO_BEM (ID_MODELO_BEM, CODIGO_MODELO_BEM, ID_MARCA_BEM, DESCRICAO) VALUES (701, 9, 501, 'MODELO A9')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MODELO_BEM (ID_MODELO_BEM, CODIGO_MODELO_BEM, ID_MARCA_BEM, DESCRICAO) VALUES (702, 9, 601, 'MODELO B9')"));
    // A stored item whose stock quantity the gate would refuse.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET QUANTIDADE_UND = 0 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Its mark clicked: posted into the cache unchecked, without a message.
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        // NoItem leaves the item in edit. It is cancelled so that the click handler meets the item
        // at rest, as when a user ticks the mark in the grid.
        d.Q_Item_Entrada.Cancel();
        d.view_ItensEntradaSELECIONADOPropertiesEditValueChanged(d.grd_ItensEntrada);
        EXPECT_EQ(Item(d, "SELECIONADO").AsFloat(), 1);
        // The mark is in the update cache although the stored stock quantity is 0, a value the
        // gate refuses. This shows that the check was skipped, not that it passed.
        EXPECT_TRUE(d.Q_Item_Entrada.UpdatesPending());
        // A real change of that marked item is checked again.
        d.Q_Item_Entrada.Edit();
        // Any column besides the mark will do. The message that follows is about the stock
        // quantity, which this edit does not touch: once a real change is posted, the whole item
        // is checked.
        Item(d, "DETALHES").AsString(QStringLiteral("OUTRO"));
        dialogs.Expect(QStringLiteral("Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de conversão(Cadastro do "
                                      "Material) da unidade de medida informada!"));
        EXPECT_EQ(Salva(j), kAbortado);
        dialogs.VerifyAllUsed();
        // Two levels have to be undone: Cancel drops the open edit, then CancelUpdates drops the
        // mark posted into the cache earlier. Without the second call the mark would still be
        // pending when the next save runs.
        d.Q_Item_Entrada.Cancel();
        d.Q_Item_Entrada.CancelUpdates();

        // The completion: the stock quantity of the entry unit, the brand's and the model's ids
        // (the model within the brand), PIS/COFINS taken over, the CFOP's DIEF operation.
        NoItem(d);
        Item(d, "UNIDADE_ENTRADA").AsString(QStringLiteral("CX"));
        Item(d, "QUANTIDADE_UND").AsFloat(2);
        Item(d, "CODIGO_MARCA_BEM").AsFloat(6);
        Item(d, "CODIGO_MODELO_BEM").AsFloat(9);
        // COFINS is made to disagree on purpose: 99 has to give way to 70, taken from the PIS
        // side, and the base of 980 entered for PIS has to appear for COFINS too. The two rates
        // stay apart, 1.65 for PIS and 7.6 for COFINS.
        Item(d, "SITUACAO_TRIBUTARIA_COFINS").AsString(QStringLiteral("99"));
        Item(d, "ALIQUOTA_PERCENTUAL_PIS").AsFloat(1.65);
        Item(d, "ALIQUOTA_PERCENTUAL_COFINS").AsFloat(7.6);
        Item(d, "BASE_CALCULO_PIS").AsFloat(980);
        // The item comes in with CFOP 2102, so this is a change of CFOP, and the gate then fills
        // in the DIEF operation that belongs to 1102.
        Item(d, "CODIGO_NATUREZA_OPERACAO").AsFloat(1102);
        EXPECT_EQ(Salva(j), QString());
        EXPECT_EQ(Gravado("QUANTIDADE"), QStringLiteral("24")) << "two boxes of twelve";
        EXPECT_EQ(Gravado("ID_MARCA_BEM") + QLatin1Char('/') + Gravado("ID_MODELO_BEM"), QStringLiteral("601/702"));
        EXPECT_EQ(Gravado("SITUACAO_TRIBUTARIA_COFINS") + QLatin1Char('/') + Gravado("ALIQUOTA_PIS") + QLatin1Char('/') + Gravado("ALIQUOTA_COFINS") +
                      QLatin1Char('/') + Gravado("BASE_CALCULO_COFINS"),
                  QStringLiteral("70/1.65/7.6/980"));
        EXPECT_EQ(Gravado("OPERACAO_ST_DIEF"), QStringLiteral("S2")) << "no ST: the CFOP's operation without ST";
        EXPECT_EQ(Gravado("SEQUENCIAL_NOTA_SAIDA"), QStringLiteral("-")) << "no remittance return: no remittance invoice";

        // A unit the material does not convert keeps the purchase quantity; a CFOP changed
        // together with the operation keeps the user's operation.
        NoItem(d);
        Item(d, "UNIDADE_ENTRADA").AsString(QStringLiteral("PC"));
        Item(d, "QUANTIDADE_CONVERSAO").AsFloat(3);
        Item(d, "QUANTIDADE_UND").AsFloat(3);
        // Goes back from 1102 to 2102, which serves two ends: here the CFOP changes together with
        // the operation, and the next save can change it to 1102 once more.
        Item(d, "CODIGO_NATUREZA_OPERACAO").AsFloat(2102);
        Item(d, "OPERACAO_ST_DIEF").AsString(QStringLiteral("XX"));
        EXPECT_EQ(Salva(j), QString());
        EXPECT_EQ(Gravado("QUANTIDADE"), QStringLiteral("3"));
        EXPECT_EQ(Gravado("OPERACAO_ST_DIEF"), QStringLiteral("XX"));
        // The CFOP alone changed: its operation comes from the CFOP, with ST when there is ST.
        NoItem(d);
        // Only the CFOP changes now, so the 'XX' stored a moment ago is replaced. The retained ST
        // of 5 selects the operation with ST, C2, where the earlier save without ST gave S2.
        Item(d, "CODIGO_NATUREZA_OPERACAO").AsFloat(1102);
        Item(d, "VALOR_ICMS_ST_RETIDO").AsFloat(5);
        EXPECT_EQ(Salva(j), QString());
        EXPECT_EQ(Gravado("OPERACAO_ST_DIEF"), QStringLiteral("C2"));
        // Without a brand the model is not looked up.
        NoItem(d);
        // Model code 9 is still on the item from the first save. With the brand's code and id both
        // empty, the model id 702 has to come back unchanged.
        Item(d, "CODIGO_MARCA_BEM").Clear();
        Item(d, "ID_MARCA_BEM").Clear();
        Item(d, "ID_MODELO_BEM").AsFloat(702);
        EXPECT_EQ(Salva(j), QString());
        EXPECT_EQ(Gravado("ID_MODELO_BEM"), QStringLiteral("702"));
    });
}

// Each row fills the whole set of ST columns and states the one message expected, or none when the
// item is to be stored. Besides the message, a refusal must bring the ST sheet to the front so
// that the user sees the fields in question.
TEST_F(PortaoItem, TheIcmsStChecksBringTheirSheetForwardAndClearWhatTheCstDoesNotUse)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        struct Caso {
            const char* nome;
            const char* cst;
            double base, aliquota, valor, formato, baseRetida, aliquotaRetida, valorRetido;
            QString mensagem;
        } casos[] = {
            {"ST with credit, no base", "010", 0, 18, 10, 0, 0, 0, 0, QStringLiteral("Informe Base Calculo ICMS ST ")},
            {"ST with credit, no rate", "010", 100, 0, 10, 0, 0, 0, 0, QStringLiteral("Informe Aliquota ICMS ST ")},
            {"ST with credit, no value", "010", 100, 18, 0, 0, 0, 0, 0, QStringLiteral("Informe Valor ICMS ST ")},
            {"ST with credit", "010", 100, 18, 10, 2, 50, 12, 6, QString()},
            {"no credit, a value without format", "090", 0, 0, 10, 0, 0, 0, 0,
             QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o Formato!")},
            {"no credit, format 2 without base", "090", 0, 0, 0, 2, 0, 12, 6,
             QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no Estabecimento, é Obrigatório "
                            "Informar Base de Calculo, Aliquota e Valor!")},
            {"no credit, format 1 without retained value", "090", 0, 0, 10, 1, 0, 0, 0,
             QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor de ICMS ST!")},
            {"no credit, format 1", "090", 70, 18, 10, 1, 0, 0, 4, QString()},
        };
        // Each refused 010 row lacks one figure: the base, the rate or the value. For 090 the
        // format decides: a value of 10 with no format asks for one, format 2 needs the retained
        // base, rate and value, and format 1 is content with a retained value of 4 and no retained
        // base or rate.
        for (const Caso& c : casos) {
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            // Starts on the plain ICMS sheet, so that finding the ST sheet active after a refusal
            // can be put down to the gate.
            j.PageControl4->ActivePage(j.TSICMS);
            Item(d, "CODIGO_SITUACAO_TRIBUTARIA").AsString(QLatin1String(c.cst));
            // All eight columns are written for every row because some rows are stored and the
            // next one starts from them. The reduction rate is fixed at 5 so that its later
            // clearing to 0 can be seen.
            const std::pair<const char*, double> valores[] = {{"BASE_CALCULO_ICMS_ST", c.base},       {"ALIQUOTA_ICMS_ST", c.aliquota},
                                                              {"VALOR_ICMS_ST", c.valor},             {"FORMATO_ICMS_ST_RETIDO", c.formato},
                                                              {"BASE_CALCULO_ICMS_ST_RETIDO", c.baseRetida}, {"ALIQUOTA_ICMS_ST_RETIDO", c.aliquotaRetida},
                                                              {"VALOR_ICMS_ST_RETIDO", c.valorRetido}, {"ALIQUOTA_REDUCAO_ICMS_ST", 5}};
            for (const auto& [coluna, v] : valores) Item(d, coluna).AsFloat(v);
            if (!c.mensagem.isEmpty()) dialogs.Expect(c.mensagem);
            EXPECT_EQ(Salva(j), c.mensagem.isEmpty() ? QString() : kAbortado) << c.nome;
            dialogs.VerifyAllUsed();
            dialogs.Clear();
            if (!c.mensagem.isEmpty()) {
                EXPECT_EQ(j.PageControl4->ActivePage(), j.TSICMSST) << c.nome;
                d.Q_Item_Entrada.Cancel();
            }
        }
        // The last save: without credit the ST's own base, rate and reduction are cleared.
        EXPECT_EQ(Gravado("BASE_CALCULO_ICMS_ST") + QLatin1Char('/') + Gravado("ALIQUOTA_ICMS_ST") + QLatin1Char('/') + Gravado("ALIQUOTA_REDUCAO_ICMS_ST") +
                      QLatin1Char('/') + Gravado("VALOR_ICMS_ST"),
                  QStringLiteral("0/0/0/10"));
        // With credit the retained format and figures were cleared before.
        NoItem(d);
        // The last table row has overwritten what the accepted 010 row stored, so a save with
        // credit is made again. Format 2 and the retained base of 50 go in, and come out as null
        // and 0.
        Item(d, "CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("010"));
        // The first element spells out std::pair, which fixes the type for the bare braces after
        // it. The figures are written with a decimal point so that they match its double.
        for (const auto& [coluna, v] : {std::pair{"BASE_CALCULO_ICMS_ST", 100.0}, {"ALIQUOTA_ICMS_ST", 18.0}, {"VALOR_ICMS_ST", 10.0}, {"FORMATO_ICMS_ST_RETIDO", 2.0},
                                        {"BASE_CALCULO_ICMS_ST_RETIDO", 50.0}})
            Item(d, coluna).AsFloat(v);
        EXPECT_EQ(Salva(*F_Nota_Entrada_Detalhe_Item_Novo), QString());
        EXPECT_EQ(Gravado("FORMATO_ICMS_ST_RETIDO") + QLatin1Char('/') + Gravado("BASE_CALCULO_ICMS_ST_RETIDO"), QStringLiteral("-/0"));
    });
}

// The gate gets from the item to the bulletin through the invoice and through the product made
// from the item's material. The test changes the bulletin's reason, then the product's material,
// and watches the answer change.
TEST_F(PortaoItem, TheReturnBulletinDecidesWhetherBoxesAreDemanded)
{
    // Bulletin 9901 belongs to invoice 7101 and lists product 99851, which is tied to the item's
    // material 99801. Reason 41 counts as a weight loss and reason 42 does not.
    for (const char* s : {
             "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES (99851, '99851', 'PARAFUSO CX', 99801)",
             "INSERT INTO NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO) VALUES (41, 'QUEBRA DE PESO', 1)",
             "INSERT INTO NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO) VALUES (42, 'AVARIA', 0)",
             "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MOTIVO_DEVOLUCAO_VENDA) VALUES (9901, 7101, 41)",
             "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO) VALUES (9901, 99851)"})
        demo.Executa(QString::fromUtf8(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto prepara = [&] {
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            d.solicita_boletim_ocorrencia = 1;
            d.utilizaQuantidadeCaixa = 1;
            Item(d, "QUANTIDADE_CAIXA").AsFloat(0);
            // A lambda with a deduced return type would drop the reference and try to return the
            // window by value. std::ref keeps the reference, and it converts by itself to the
            // parameter Salva takes.
            return std::ref(j);
        };
        // A weight loss: no boxes are demanded.
        EXPECT_EQ(Salva(prepara()), QString());
        // The save itself leaves this flag on the detail window, read from the bulletin's reason:
        // 1 for reason 41 here, 0 for reason 42 further down.
        EXPECT_EQ(d.quebraPeso, 1);
        // Another reason demands them, with the bulletin's text.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.BOLETIM_OCORRENCIA_DEV SET CODIGO_MOTIVO_DEVOLUCAO_VENDA = 42 WHERE ID_BOLETIM_OCORRENCIA_DEV = 9901"));
        // The reason was changed in the table while the window stayed open. That the new one takes
        // effect shows that the gate reads the bulletin again on each save.
        dialogs.Expect(QStringLiteral("Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da Devolução informado neste Item do "
                                      "B.O. não estiver configurado como Quebra de Peso! "));
        EXPECT_EQ(Salva(prepara()), kAbortado);
        dialogs.VerifyAllUsed();
        EXPECT_EQ(d.quebraPeso, 0);
        d.Q_Item_Entrada.Cancel();
        // A material the bulletin does not hold is refused; the batch import raises instead.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET CODIGO_MATERIAL = 99802 WHERE SEQUENCIAL_PRODUTO = 99851"));
        // Product 99851 now belongs to material 99802 while the item is still of 99801, so none of
        // the bulletin's products matches the item any more.
        const QString fora = QStringLiteral("O Material deverá pertencer ao Boletim de Ocorrência selecionado! ");
        dialogs.Expect(fora);
        EXPECT_EQ(Salva(prepara()), kAbortado);
        dialogs.VerifyAllUsed();
        d.Q_Item_Entrada.Cancel();
        ImportandoMultiCte = true;
        EXPECT_EQ(Salva(prepara()), kMultiCte);
        ImportandoMultiCte = false;
        d.Q_Item_Entrada.Cancel();
    });
}

// Tries both sides of the 48-instalment limit with the base fixed at 100, so the original value
// typed in is what decides. Operation T leaves that value to the user, while A and R set it from
// the base.
TEST_F(PortaoItem, TheCiapOriginalValueFollowsTheAssetOperationAndFortyEightInstalments)
{
    // 47 instalments of 2.00 and one of 6.00 make the credit of 100.00 (the 48-instalment case).
    auto parcelas = [&](int n) {
        // The rows reuse the same ids from 990001 upwards on each call, so the earlier set must go
        // first or the inserts would clash.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
        // The last instalment takes the remainder, so the total is 100 for either count. With 48
        // it is 100 - 2 * 47 = 6, and with 47 it is 100 - 2 * 46 = 8.
        for (int i = 1; i <= n; ++i)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, SEQUENCIAL_ITEM_ENTRADA, NUMERO_PARCELA, VALOR) "
                                        "VALUES (%1, 99811, %2, %3)")
                             .arg(990000 + i)
                             .arg(i)
                             .arg(i < n ? 2 : 100 - 2 * (n - 1)));
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Takes the asset operation, the number of instalments and the original value. The same
        // number goes into the item and into the instalment rows, so the two agree in each case.
        auto prepara = [&](const char* operacao, int numero, double original) {
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            j.controle_patrimonial = 1;
            j.vOperacaoControlePatrimonial = QLatin1String(operacao);
            parcelas(numero);
            Item(d, "GERAR_CIAP_BEM").AsFloat(1);
            Item(d, "VALOR_BASE_CIAP_BEM").AsFloat(100);
            Item(d, "NUMERO_PARCELA_CIAP_BEM").AsFloat(numero);
            Item(d, "VALOR_ORIGINAL_CIAP_BEM").AsFloat(original);
            return std::ref(j);
        };
        const QString menor = QStringLiteral(
            "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é menor que 48. Por Favor Verifique!");
        // 47 instalments: the original must exceed the base; the refusal clears it.
        dialogs.Expect(menor);
        // The original of 100 equals the base of 100, which is not enough below 48 instalments.
        EXPECT_EQ(Salva(prepara("T", 47, 100)), kAbortado);
        dialogs.VerifyAllUsed();
        EXPECT_EQ(Item(d, "VALOR_ORIGINAL_CIAP_BEM").AsFloat(), 0);
        EXPECT_EQ(d.Q_Item_Entrada.State(), dsEdit);
        // Unattended the batch's error.
        ImportandoMultiCte = true;
        EXPECT_EQ(Salva(prepara("T", 47, 100)), kMultiCte);
        ImportandoMultiCte = false;
        // An original of 0 is also not above the base, yet the message asks for the value to be
        // entered: the check for a missing value comes before the comparison.
        dialogs.Expect(QStringLiteral("Por Favor Informe o Valor Original do CIAP!"));
        EXPECT_EQ(Salva(prepara("T", 47, 0)), kAbortado);
        dialogs.VerifyAllUsed();
        // 48 instalments: equal is enough; 47 with a larger original too.
        EXPECT_EQ(Salva(prepara("T", 48, 100)), QString());
        EXPECT_EQ(Gravado("VALOR_ORIGINAL_CIAP_BEM"), QStringLiteral("100"));
        // Still 47 instalments, but 120 is above the base of 100, so the item is stored with the
        // value as typed.
        EXPECT_EQ(Salva(prepara("T", 47, 120)), QString());
        EXPECT_EQ(Gravado("VALOR_ORIGINAL_CIAP_BEM"), QStringLiteral("120"));
        // Operations A and R take the base as the original; without CIAP it is 0.
        EXPECT_EQ(Salva(prepara("A", 48, 3)), QString());
        EXPECT_EQ(Gravado("VALOR_ORIGINAL_CIAP_BEM"), QStringLiteral("100"));
        // The CIAP mark is removed after prepara, which sets it to 1. With the mark gone the base
        // of 100 is zeroed as well, not just the original value.
        TF_Nota_Entrada_Detalhe_Item_Novo& j = prepara("R", 48, 3);
        Item(d, "GERAR_CIAP_BEM").AsFloat(0);
        EXPECT_EQ(Salva(j), QString());
        EXPECT_EQ(Gravado("VALOR_ORIGINAL_CIAP_BEM") + QLatin1Char('/') + Gravado("VALOR_BASE_CIAP_BEM"), QStringLiteral("0/0"));
    });
}

// The distribution totals 900 and the item 1000, so the same difference is met in three settings:
// an attended save, a save behind the XML window, and an item whose goods are worth nothing.
TEST_F(PortaoItem, ADistributionThatDiffersWarnsTheUserIsRefusedUnaskedBehindTheXmlWindowAndAZeroValueWarnsWithZero)
{
    // The category has to ask for the distribution. NoItem reopens the category query, so this
    // value is in force from the first save on.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
                                "CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) VALUES (99861, 7101, 99801, 1, 16, 900)"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        dialogs.Expect(QStringLiteral("O total do rateio custo ( 900,00 ) não confere com o \r\nvalor da nota ( 1.000,00 ) !"));
        EXPECT_EQ(Salva(j), QString()) << "the difference is told, not refused";
        dialogs.VerifyAllUsed();
        dialogs.Clear();
        // While the XML picking window shows outside an import the item is refused unasked.
        ASSERT_TRUE(F_Dados_XML_Novo);
        // No dialog is expected while this window is visible. The save has to end in the abort
        // with the item still in edit, where the same kind of difference was a mere warning
        // before.
        F_Dados_XML_Novo->Show();
        NoItem(d);
        Item(d, "VALOR_TOTAL").AsFloat(1100);
        EXPECT_EQ(Salva(j), kAbortado);
        EXPECT_EQ(d.Q_Item_Entrada.State(), dsEdit);
        // Hidden again before the next save, which would otherwise be refused without a word
        // instead of giving its warning.
        F_Dados_XML_Novo->Hide();
        // An item of value 0 with distribution rows on view warns with a zero value.
        NoItem(d);
        // The query is reopened so that distribution row 99861 is loaded in the window, which is
        // the condition for an item of value 0 to be compared at all.
        j.Q_Objeto_Custo_Empenho.Close();
        j.Q_Objeto_Custo_Empenho.Open();
        Item(d, "VALOR_MERCADORIA").AsFloat(0);
        dialogs.Expect(QStringLiteral("O total do rateio custo ( 900,00 ) não confere com o \r\nvalor da nota ( 0,00 ) !"));
        EXPECT_EQ(Salva(j), QString());
        dialogs.VerifyAllUsed();
    });
}

// The item has a quantity of 10 and its batch a quantity of 9. The attended save is refused, the
// unattended one goes through, and with the batch raised to 10 the attended save passes too.
TEST_F(PortaoItem, ABatchTotalThatDiffersIsRefusedAndOnlyLoggedByTheBatchImport)
{
    // The material is switched to batch control and given a product in KG, then batch 99871 is
    // tied to the item with 9 units, one short of the item's quantity.
    for (const char* s : {"UPDATE NORVA_MAT.MATERIAL SET UTILIZA_LOTE_VALIDADE = 'S' WHERE CODIGO_MATERIAL = 99801",
                          "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA) "
                          "VALUES (99851, '99851', 'PARAFUSO KG', 99801, 'KG')",
                          "INSERT INTO NORVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (99871, 99811, 99851, 9)"})
        demo.Executa(QString::fromUtf8(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.ClickAdiciona = false;
        dialogs.Expect(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"));
        EXPECT_EQ(Salva(j), kAbortado);
        dialogs.VerifyAllUsed();
        EXPECT_EQ(d.Q_Item_Entrada.State(), dsEdit);
        // Unattended the divergence is only a line of the batch's log: the item is saved.
        NoItem(d);
        ImportandoMultiCte = true;
        EXPECT_EQ(Salva(j), QString());
        ImportandoMultiCte = false;
        // Browse state confirms that the item was really posted in spite of 9 against 10. A silent
        // refusal would have left it in edit.
        EXPECT_EQ(d.Q_Item_Entrada.State(), dsBrowse);
        // The batches make the quantity: saved without a word.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.LOTE_VALIDADE SET QUANTIDADE = 10 WHERE ID_LOTE_VALIDADE = 99871"));
        NoItem(d);
        EXPECT_EQ(Salva(j), QString());
    });
}

// Asset units are rows of another table. If they were written before the last check, a refused
// item would leave units behind for an item that does not exist, so the test counts them after a
// refusal and again after the save.
TEST_F(PortaoItem, ANewItemBecomesAssetsOnlyOnceNothingRefusesIt)
{
    // A new item runs the item window's CFOP exit on the last item's CFOP, which the demo's
    // CFOPs do not all pass; what it says of them is no matter here.
    dialogs.Allow(QStringLiteral("CFOP"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        // Called for what it sets up, the window's binding and its flags. The stored item it opens
        // is cancelled at once and a new one appended in its place.
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        q.Cancel();
        q.Append();
        for (const auto& [c, v] : {std::pair{"CODIGO_MATERIAL", 99801.0}, {"CODIGO_ALMOXARIFADO", 1.0}, {"QUANTIDADE_CONVERSAO", 2.0}, {"QUANTIDADE_UND", 2.0},
                                   {"VALOR_UNITARIO_ITEM", 50.0}, {"VALOR_MERCADORIA", 100.0}, {"VALOR_TOTAL", 100.0}, {"CODIGO_BEM_INICIAL", 880001.0}})
            Item(d, c).AsFloat(v);
        Item(d, "CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("090"));
        Item(d, "DESCRICAO_BEM").AsString(QStringLiteral("FURADEIRA"));
        j.controle_patrimonial = 1;
        j.vOperacaoControlePatrimonial = QStringLiteral("A");
        // The key is read while the item is still unsaved, so one query can count its asset rows
        // both after the refusal and after the save.
        const Variant chave = Item(d, "SEQUENCIAL_ITEM_ENTRADA").Value();
        const QString bens = QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = %1").arg(chave.ToString());
        // Refused by a later check: no asset unit is written.
        Item(d, "UF_DESEMBARACO").AsString(QStringLiteral("EX"));
        dialogs.Expect(QStringLiteral("UF do desembaraço deve ser diferente de EX!"));
        EXPECT_EQ(Salva(j), kAbortado);
        dialogs.VerifyAllUsed();
        EXPECT_EQ(q.State(), dsInsert);
        EXPECT_EQ(Um(bens), QStringLiteral("0"));
        // Corrected: the item and its two asset units are stored.
        Item(d, "UF_DESEMBARACO").AsString(QStringLiteral("SP"));
        // The same insert is saved again without starting over, so what was typed before the
        // refusal is still there. The quantity of 2 then gives two asset units.
        EXPECT_EQ(Salva(j), QString());
        EXPECT_EQ(Um(bens), QStringLiteral("2"));
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = %1").arg(chave.ToString())),
                  QStringLiteral("1"));
    });
}

// The quiet save skips the checks but must still fill in the derived columns. The test puts in one
// value the full gate refuses and several that need completing, then reads the result from the
// database.
TEST_F(PortaoItem, TheQuietSaveCompletesTheItemWithoutItsChecks)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        // A stock quantity the gate would refuse; the quiet save passes it by and still takes
        // PIS over to COFINS and the entry unit's quantity.
        Item(d, "UF_DESEMBARACO").AsString(QStringLiteral("EX"));
        Item(d, "SITUACAO_TRIBUTARIA_COFINS").AsString(QStringLiteral("99"));
        Item(d, "UNIDADE_ENTRADA").AsString(QStringLiteral("CX"));
        Item(d, "QUANTIDADE_UND").AsFloat(1);
        // The customs state is EX, which the full save refuses with a dialog. None is expected
        // here, and EX is stored as it stands. One box in CX gives the quantity of 12.
        j.GravaItemEntrada();
        EXPECT_EQ(d.Q_Item_Entrada.State(), dsEdit) << "back in edit";
        EXPECT_EQ(Gravado("SITUACAO_TRIBUTARIA_COFINS") + QLatin1Char('/') + Gravado("QUANTIDADE") + QLatin1Char('/') + Gravado("UF_DESEMBARACO"),
                  QStringLiteral("70/12/EX"));
        // Were the handler left unbound, later posts of this query would pass without any check.
        EXPECT_TRUE(d.Q_Item_Entrada.BeforePost != nullptr) << "the gate is bound again";
        d.Q_Item_Entrada.Cancel();
    });
}

// Calls the walk three times: with no creditable tax on the first item, with one, and with items
// the gate refuses. A unit cost of 1 is planted beforehand and marks an item that was not
// re-costed.
TEST_F(PortaoItem, TheItemsAreRecostedThroughTheGateWhenTheFirstItemCarriesACreditableTax)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, "
                                "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, CODIGO_BASE_CREDITO, "
                                "CODIGO_TIPO_CREDITO, UTILIZACAO, VALOR_UNITARIO) "
                                "VALUES (99812, 7101, 99801, 1, 4, 4, 50, 200, 200, 'KG', 'KG', 2102, '090', '003', '70', 1, 1, 'C', 1)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    // Sorted by cost and not by item, so the smaller cost comes first whichever item it belongs
    // to. The result is read as one string with the rows joined by commas.
    const QString custos = QStringLiteral("SELECT VALOR_UNITARIO FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1");
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        NoItem(d);
        d.Q_Item_Entrada.Cancel();
        // The first item's situations are all untaxed: nothing is re-costed.
        d.atualizaDadosCustoMedioUnitario();
        EXPECT_EQ(Um(custos), QStringLiteral("1,1"));
        // A taxed IPI situation on the first item: every item gets its unit cost again.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET SITUACAO_TRIBUTARIA_IPI = '000' WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
        d.solicita_boletim_ocorrencia = 1;
        d.atualizaDadosCustoMedioUnitario();
        EXPECT_EQ(d.solicita_boletim_ocorrencia, 0) << "the bulletin check is off for the walk";
        // Item 99812 gives 200 / 4 = 50 and item 99811 gives 1000 / 10 = 100.
        EXPECT_EQ(Um(custos), QStringLiteral("50,100"));
        // A refusal of the gate stops the walk at that item with its message.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 1, UF_DESEMBARACO = 'EX' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        // Both items now carry EX, yet a single message is expected, since the walk ends at the
        // first refusal. The abort reaches the caller, and the refused item has to be cancelled by
        // hand.
        dialogs.Expect(QStringLiteral("UF do desembaraço deve ser diferente de EX!"));
        EXPECT_THROW(d.atualizaDadosCustoMedioUnitario(), EAbort);
        dialogs.VerifyAllUsed();
        d.Q_Item_Entrada.Cancel();
        EXPECT_EQ(Um(custos), QStringLiteral("1,1"));
    });
}

// The NF-e 4.00 import form re-costs an invoice it wrote through this window's items and the item
// window, only when one of its items credited a tax; an invoice nobody can list is named.
TEST_F(PortaoItem, TheImportFormRecostsItsInvoiceThroughThisWindowOnlyWhenATaxWasCredited)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 1, SITUACAO_TRIBUTARIA_IPI = '000' WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    const QString custo = QStringLiteral("SELECT VALOR_UNITARIO FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99811");
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        NoItem(d);
        d.Q_Item_Entrada.Cancel();
        // The invoice list window is passed as the owner, so the form goes with it and is not
        // deleted here.
        auto* importa = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(f.get());
        // Set by hand to take both branches: false has to leave the planted cost of 1 alone, and
        // true has to replace it with 1000 / 10 = 100.
        importa->geraCustoMedio = false;
        importa->atualizaDadosCustoMedioUnitario(7101);
        EXPECT_EQ(Um(custo), QStringLiteral("1")) << "no tax credited: nothing walked";
        importa->geraCustoMedio = true;
        // Raised as a tracer. The detail window's own walk sets it to 0, so finding 0 afterwards
        // proves that the import form went through that walk.
        d.solicita_boletim_ocorrencia = 1;
        importa->atualizaDadosCustoMedioUnitario(7101);
        EXPECT_EQ(Um(custo), QStringLiteral("100"));
        EXPECT_EQ(d.solicita_boletim_ocorrencia, 0) << "the window's own walk ran";
        // An invoice the list cannot show is left for its close to cost; the save goes on.
        EXPECT_NO_THROW(importa->atualizaDadosCustoMedioUnitario(424242));
    });
}

// Closing an imported invoice walks its items' unit costs again; an item the gate refuses does
// not stop the close: the invoice is left with warnings and the divergences are shown.
TEST_F(PortaoItem, TheCloseOfAnImportedInvoiceRecostsItsItemsAndARefusedItemLeavesItWithWarnings)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, "
                                "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, CODIGO_BASE_CREDITO, "
                                "CODIGO_TIPO_CREDITO, UTILIZACAO, VALOR_UNITARIO) "
                                "VALUES (99812, 7101, 99801, 1, 4, 4, 50, 200, 200, 'KG', 'KG', 2102, '090', '003', '70', 1, 1, 'C', 1)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 1, SITUACAO_TRIBUTARIA_IPI = '000' WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 0"));
    // The invoice was marked as imported behind the list's back, so the search is run again to
    // load the new value. The invoice is then located anew, as the rest depends on being on 7101.
    f->btnLocalizaClick(f->btnLocaliza);
    ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    const QString custos = QStringLiteral("SELECT VALOR_UNITARIO FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1");
    const QString situacao = QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101");
    // Counts how often the divergence window opens. It stays at 0 for the first close and must be
    // 1 after the refused one.
    int divergencias = 0;
    modal.Always(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [&](TForm&) {
        ++divergencias;
        return mrOk;
    });
    dialogs.Allow(QStringLiteral("CFOP inexistente !"));
    // The close's tax rows of an imported invoice: this suite's out-of-state CFOP for an in-state supplier.
    dialogs.Allow(QStringLiteral("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        NoItem(d);
        d.Q_Item_Entrada.Cancel();
        // The same button closes an open invoice and reopens a closed one, so the three clicks of
        // this test take it from A to F, back to A, and then to V.
        d.b_conferir_nota->Click();
        EXPECT_EQ(Um(situacao), QStringLiteral("F"));
        EXPECT_EQ(Um(custos), QStringLiteral("50,100")) << "every item re-costed by the close";
        EXPECT_EQ(divergencias, 0);
        // Reopened, an item the gate refuses: the close goes on and leaves warnings.
        d.b_conferir_nota->Click();
        // Fatal, because with the invoice still closed the next click would reopen it instead of
        // closing it, and the checks after it would mean nothing.
        ASSERT_EQ(Um(situacao), QStringLiteral("A"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 1, UF_DESEMBARACO = 'EX' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        // Both items were given EX, but the walk ends at the first, so one message is expected.
        // This time the abort does not leave the click.
        dialogs.Expect(QStringLiteral("UF do desembaraço deve ser diferente de EX!"));
        d.b_conferir_nota->Click();
        dialogs.VerifyAllUsed();
        EXPECT_EQ(Um(situacao), QStringLiteral("V"));
        EXPECT_EQ(divergencias, 1);
        // Called directly, the walk leaves the refused item for its caller to cancel. The close
        // has to clear it away itself, as the invoice carries on to state V.
        EXPECT_NE(d.Q_Item_Entrada.State(), dsEdit) << "the refused item is not left in edit";
        EXPECT_EQ(Um(custos), QStringLiteral("1,1"));
    });
}

// The other tests call the window's save method on prepared fields. This one types into a new item
// and presses the button, so it covers the refusal, the correction and the second save as a user
// would meet them.
TEST_F(PortaoItem, AnItemKeyedInItsWindowIsRefusedOnScreenAndStoredOnceCorrected)
{
    // A new item runs the item window's CFOP exit on the last item's CFOP, which the demo's
    // CFOPs do not all pass; what it says of them is no matter here.
    dialogs.Allow(QStringLiteral("CFOP"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        NovoItem99801(modal, d, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j, TForm& tela) {
            Digita(j.DBEdit3, Variant(10.0));
            q.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).AsString(QStringLiteral("020"));
            // The reduction CST without its rate: refused on screen, the item stays as typed.
            dialogs.Expect(QStringLiteral("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução."));
            // The abort passes out through Click, so it has to be caught here for the steps to go
            // on with the window still open.
            EXPECT_THROW(j.B_Grava->Click(), EAbort);
            dialogs.VerifyAllUsed();
            EXPECT_EQ(q.State(), dsInsert);
            // The goods value worked out from what was typed survives the refusal, so the user has
            // just the missing rate to fill in.
            EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_MERCADORIA")).AsFloat(), 100);
            // The picture must be taken here, while the refused item is still on screen and before
            // the rate is corrected.
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_recusado.png")));
            q.FieldByName(QStringLiteral("REDUCAO_ICMS")).AsFloat(10);
            j.B_Grava->Click();
            return mrOk;
        });
    });
    // The new item's key is not known, so it is found as the item of the invoice that is not
    // 99811. A second stored copy would add a row and break the comparison, which covers the
    // promise that it is stored once.
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_SITUACAO_TRIBUTARIA || ';' || REDUCAO_ICMS || ';' || VALOR_MERCADORIA || ';' || NVL(QUANTIDADE, 0) || ';' || "
                                "SITUACAO_TRIBUTARIA_COFINS FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND SEQUENCIAL_ITEM_ENTRADA <> 99811")),
              QStringLiteral("020;10;100;10;70"));
}

} // namespace
