// The order record: defaults of a new order, the screen after a save, the delivery-date
// limit, the reserved numbers and the deletion.
#include "tests/orders/PedidoTeste.h"
#include "platform/ui/Editors.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"

namespace {
// Decodes expected texts that hold accents. It takes a plain pointer, so it also works on table
// members such as c.mensagem, where QStringLiteral, which needs a literal, cannot be used.
QString U8(const char* s) { return QString::fromUtf8(s); }
} // namespace

// Adds nothing to its base and only names the group. Tests set up pedido, parametros and the
// script rules before Abre(), because opening the browser already reads the parameters. When two
// rules name the same SQL fragment, the later one answers, so a test's own rules come after
// Roteiro().
class RegistroPedido : public PedidoTeste {};

// ---- defaults of a new order ------------------------------------------------------------

TEST_F(RegistroPedido, ANewOrderTakesItsDefaultsInOrder)
{
    // The number drawn here must show up twice in the new record: as the numeric SEQUENCIAL_PEDIDO
    // and as the text of NUMERO_PEDIDO.
    db->SetSequence(QStringLiteral("NORVA_VEN.SQ_PEDIDO"), 5000);
    // A NULL in the parameter means the company names no sequence of its own, so the number comes
    // from NORVA_VEN.SQ_PEDIDO. The column type is stated because a NULL value gives no hint of
    // it.
    db->OnContaining(QStringLiteral("select /*prg# 0263*/ sq_pedido from norva_ven.parametros"))
        .Returns({Col("sq_pedido", ftString, 30)}, {{Null}});
    Abre();
    f->lbRegiaoVenda->Caption(QStringLiteral("Norte"));
    // With item 6 the search caption is read as the number of a sales region: " 12 " becomes 12 in
    // SEQUENCIAL_REGIAO_VENDA despite the blanks, while the region's name comes from
    // lbRegiaoVenda.
    f->ComboCampo->ItemIndex(6);
    f->Word_Search->Caption(QStringLiteral(" 12 "));
    // The flag and the log text are filled on purpose, so that the checks at the end prove the
    // insert resets them rather than finding them already empty.
    f->vExibirQtdeNegociadaMixProduto = true;
    f->Log = QStringLiteral("antigo");
    f->MainTable->Insert();
    const std::pair<const char*, Variant> esperados[] = {
        {"SEQUENCIAL_PEDIDO", 5000.0}, {"NUMERO_PEDIDO", "5000"}, {"CODIGO_EMPRESA", 1.0},
        {"USUARIO_DIGITACAO", "TESTE"}, {"SEQUENCIAL_REGIAO_VENDA", 12.0}, {"MERCADO", "I"}, {"SITUACAO", "A"},
        {"DATA_CHEGADA", hoje}, {"DATA_EMISSAO", hoje}, {"PERCENTUAL_FATURAMENTO", "0"}, {"ORDEM_CARREGAMENTO", 0.0},
        {"REGIAO_VENDA", "Norte"}, {"TIPO_FRETE", "C"}, {"DESCONTO_PROMOCIONAL", 0.0}, {"VALOR_FRETE", 0.0},
        {"DISTRIBUICAO_REDE", 0.0}, {"FECHADO", 0.0}, {"SITUACAO_PED", "Incompleto"},
        {"CODIGO_MODALIDADE_FRETE", 9.0}, {"COBRAR_FRETE_VENDA", 0.0}, {"REENTREGA", 0.0},
        {"DESCRICAO_CARTAO_SITUACAO", "Aguardando geração do link."}};
    // Both sides are compared as printed text, so this checks the value and not the Variant's
    // type. The field name is added to the failure message because the loop hides which row
    // failed.
    for (const auto& [campo, valor] : esperados)
        EXPECT_EQ(Campo(campo).Value().ToString(), valor.ToString()) << campo;
    // A TDateTime counts in days, so 10.5 / 24 = 0.4375 is 10:30 in the morning. CRIACAO keeps the
    // time of day, unlike DATA_EMISSAO and DATA_CHEGADA, which equal hoje exactly.
    EXPECT_DOUBLE_EQ(Campo("CRIACAO").AsDateTime().value, hoje.value + 10.5 / 24);
    EXPECT_TRUE(Campo("ORIGEM").IsNull());
    EXPECT_TRUE(f->Log.isEmpty());
    EXPECT_FALSE(f->vExibirQtdeNegociadaMixProduto);
    // An ordinary order writes no occurrence; the rebilled order further down is the case that
    // does.
    EXPECT_EQ(db->Count(QStringLiteral("norva_ven.ocorrencia_pedido")), 0);
}

// The billing screen keeps the browser hidden: its creation alone reads the session's
// company with its parameters and the user's rights, and sets the load-list switch.
TEST_F(RegistroPedido, AHiddenBrowserHasItsCompanyParametersAndRightsFromItsCreation)
{
    // Must be set before Abre(): the creation of the browser copies it into
    // vFiltro_digitacao_pedido, and a later change would not be seen by the checks below.
    parametros[QStringLiteral("FILTRO_DIGITACAO_PEDIDO")] = "E";
    Abre();
    EXPECT_EQ(f->CodigoEmpresa, 1.0);
    EXPECT_EQ(f->ComboEmpresa->ItemIndex(), 0);
    EXPECT_TRUE(f->Q_Empresa->Active());
    EXPECT_TRUE(f->Q_Parametros->Active());
    EXPECT_EQ(f->vFiltro_digitacao_pedido, QStringLiteral("E"));
    EXPECT_TRUE(f->Q_VerificaPermissao->Active());
    EXPECT_TRUE(f->B_Cancela->Enabled()) << "the user may cancel orders";
    EXPECT_EQ(f->vGerarRomaneioPedido, 1);
    EXPECT_TRUE(f->B_Carregamento->Visible());
    EXPECT_TRUE(f->validarGravacaoPedido);
}

// The edit comes first, so the flag is seen still off after Edit and Cancel. If the insert came
// first, the flag would already be on and the edit path could not be judged.
TEST_F(RegistroPedido, ANewRecordEnablesTheDetailsAgentField)
{
    db->OnContaining(QStringLiteral("select /*prg# 0263*/ sq_pedido from norva_ven.parametros"))
        .Returns({Col("sq_pedido", ftString, 30)}, {{Null}});
    Abre();
    f->MainTable->Edit();
    f->MainTable->Cancel();
    EXPECT_FALSE(detalhe.agenteHabilitado) << "an order being changed leaves the field as it is";
    f->MainTable->Insert();
    EXPECT_TRUE(detalhe.agenteHabilitado);
}

// Covers two defaults that replace the usual ones: a sequence named in the company's parameters,
// and the start date of the filter as the issue date when it lies after today.
TEST_F(RegistroPedido, TheCompanysOwnSequenceAndAFutureStartDateAreUsed)
{
    db->SetSequence(QStringLiteral("NORVA_VEN.SQ_PEDIDO_2"), 70);
    db->OnContaining(QStringLiteral("select /*prg# 0263*/ sq_pedido from norva_ven.parametros"))
        .Returns({"sq_pedido"}, {{"NORVA_VEN.SQ_PEDIDO_2"}});
    Abre();
    // 21/12/2026 is later than hoje and becomes the issue date. The second insert uses 1/12/2026,
    // which is already past, and falls back to hoje.
    f->Data->Date(EncodeDate(2026, 12, 21));
    f->MainTable->Insert();
    EXPECT_EQ(Campo("SEQUENCIAL_PEDIDO").AsInteger(), 70);
    EXPECT_EQ(DateToStr(Campo("DATA_EMISSAO").AsDateTime()), QStringLiteral("21/12/2026"));
    f->MainTable->Cancel();
    f->Data->Date(EncodeDate(2026, 12, 1));
    f->MainTable->Insert();
    EXPECT_EQ(Campo("DATA_EMISSAO").AsDateTime().value, hoje.value);
}

// A rebilled order fills its customer and origin from the browser's members and leaves an
// occurrence. They are set after Abre() but before Insert(), because the defaults are taken while
// the record is being inserted.
TEST_F(RegistroPedido, ARebilledOrderByTeamTakesTheTeamCustomerAndOrigin)
{
    parametros[QStringLiteral("FILTRO_DIGITACAO_PEDIDO")] = "E";
    db->SetSequence(QStringLiteral("NORVA_VEN.SQ_PEDIDO"), 1);
    db->SetSequence(QStringLiteral("NORVA_VEN.SQ_OCORRENCIA_PEDIDO"), 300);
    db->OnContaining(QStringLiteral("select /*prg# 0263*/ sq_pedido from norva_ven.parametros")).Returns({Col("sq_pedido", ftString, 30)}, {{Null}});
    db->OnContaining(QStringLiteral("select id_equipe_venda from norva_ven.equipe_venda")).Returns({"ID"}, {{44.0}});
    db->OnContaining(QStringLiteral("insert /*prg# 0263*/ into norva_ven.ocorrencia_pedido")).Affects(1);
    Abre();
    f->AbreParametrosEmpresa();
    f->origem = QStringLiteral("BO");
    f->CODIGO_CLIENTE_REFATURAMENTO = 555;
    f->v_controla_numeracao_pedido = 1;
    // With item 5 the same search caption is read as a team code and not as a region number, so
    // "EQ1" is valid here, the team's id 44 is looked up, and SEQUENCIAL_REGIAO_VENDA becomes 0.
    f->ComboCampo->ItemIndex(5);
    f->Word_Search->Caption(QStringLiteral("EQ1"));
    f->lblEqpVenda->Caption(QStringLiteral("Equipe Sul"));
    f->MainTable->Insert();
    EXPECT_EQ(Campo("CODIGO_EQUIPE_VENDA").AsString(), QStringLiteral("EQ1"));
    EXPECT_EQ(Campo("ID_EQUIPE_VENDA").AsInteger(), 44);
    EXPECT_EQ(Campo("DESCRICAO_EQUIPE_VENDA").AsString(), QStringLiteral("Equipe Sul"));
    EXPECT_EQ(Campo("SEQUENCIAL_REGIAO_VENDA").AsInteger(), 0);
    EXPECT_EQ(Campo("CODIGO_ENTIDADE_CLIENTE").AsInteger(), 555);
    // The browser's "BO" is not copied as it stands: the order stores "R". An ordinary new order
    // leaves ORIGEM null.
    EXPECT_EQ(Campo("ORIGEM").AsString(), QStringLiteral("R"));
    // The occurrence takes its id from its own sequence (300) and points to the order number just
    // drawn (1). The order itself is not posted at this point, so cancelling the insert would not
    // take the committed row back.
    const ExecutedStatement* oc = db->Find(QStringLiteral("into norva_ven.ocorrencia_pedido"));
    ASSERT_NE(oc, nullptr);
    EXPECT_EQ(oc->Param(QStringLiteral("id_ocorrencia_pedido")), Variant(300.0));
    EXPECT_EQ(oc->Param(QStringLiteral("sequencial_pedido")), Variant(1.0));
    EXPECT_TRUE(oc->Committed());   // written at once, outside any save
}

// Two failures in the defaults, one in the sequence and one in the search text. After each, the
// table must not be left in insert state, or the user would go on with a half-filled order.
TEST_F(RegistroPedido, BadInputStopsTheInsertWithAClearError)
{
    db->OnContaining(QStringLiteral("select /*prg# 0263*/ sq_pedido from norva_ven.parametros"))
        .Returns({"sq_pedido"}, {{"NORVA_VEN.SQ_NAO_EXISTE"}});
    // The parameter names this sequence, so removing it makes the draw of the number fail.
    db->DropSequence(QStringLiteral("NORVA_VEN.SQ_NAO_EXISTE"));
    Abre();
    // A try block instead of EXPECT_THROW, because the message is checked too. If Insert() returns
    // normally, ADD_FAILURE marks the test as failed.
    try {
        f->MainTable->Insert();
        ADD_FAILURE() << "a missing sequence inserted an order";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(U8("não existe!"))) << e.Message().toStdString();
    }
    EXPECT_NE(f->MainTable->State(), dsInsert);

    // The sequence now exists, so the second insert gets past the number and fails only on
    // "Norte", which item 6 must convert to a region number.
    db->SetSequence(QStringLiteral("NORVA_VEN.SQ_NAO_EXISTE"), 9);
    f->ComboCampo->ItemIndex(6);
    f->Word_Search->Caption(QStringLiteral("Norte"));
    EXPECT_THROW(f->MainTable->Insert(), EConvertError);
    EXPECT_NE(f->MainTable->State(), dsInsert);
    EXPECT_EQ(db->Count(QStringLiteral("into norva_ven.pedido")), 0);
}

// Takes a new order from its defaults to the committed INSERT and checks the parameters that are
// worked out or left null on the way.
TEST_F(RegistroPedido, ANewOrderIsInsertedWithTheStatementsNullRules)
{
    db->SetSequence(QStringLiteral("NORVA_VEN.SQ_PEDIDO"), 800);
    db->OnContaining(QStringLiteral("select /*prg# 0263*/ sq_pedido from norva_ven.parametros")).Returns({Col("sq_pedido", ftString, 30)}, {{Null}});
    db->OnContaining(QStringLiteral("from norva_fin.cliente c, norva_fin.cep ce")).ReturnsNothing({"CEP"});
    db->OnContaining(QStringLiteral("from norva_ven.entidade e, norva_fin.cliente c, norva_fin.cep ce")).ReturnsNothing({"CEP"});
    Abre();
    // The fragment alone could match a statement of another data set, so the rule is tied to
    // Q_AcordoComercial. It returns no row, which is the case of a customer without an agreement.
    db->OnContaining(QStringLiteral("select /*db# 1325*/")).ForDataSet(QStringLiteral("Q_AcordoComercial"))
        .ReturnsNothing({Col("condicao_desconto_valor", ftFloat), Col("condicao_desconto_acrescer", ftFloat)});
    f->MainTable->Insert();
    // Copies the keys of the fixture's standard order into the new record, so that the save finds
    // the same customer, representative and category that the scripted answers know.
    for (const char* c : {"SEQUENCIAL_CATEGORIA_PEDIDO", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA",
                          "SEQUENCIAL_REGIAO_VENDA", "CODIGO_ENTIDADE_CLIENTE", "CODIGO_ENTIDADE_REPRESENTANTE"})
        Campo(c).Value(pedido[QString::fromLatin1(c)]);
    // Only the codes are entered. By the time the INSERT runs they must have been resolved to
    // their ids: T1 to 7 and 30D to 3.
    Campo("NUMERO_TABELA").AsString(QStringLiteral("T1"));
    Campo("CODIGO_CONDICAO_PAGAMENTO").AsString(QStringLiteral("30D"));
    ASSERT_TRUE(Grava());
    const ExecutedStatement* ins = db->Find(QStringLiteral("insert /*prg# 0263*/ into norva_ven.pedido"));
    ASSERT_NE(ins, nullptr);
    EXPECT_TRUE(ins->Committed());
    EXPECT_EQ(ins->Param(QStringLiteral("SEQUENCIAL_PEDIDO")), Variant(800.0));
    // The replacement of a missing customer order number is done by the database, so it can be
    // seen only in the statement's text and not in a parameter.
    EXPECT_TRUE(ins->SQL.contains(QStringLiteral("NVL(:PEDIDO_CLIENTE, 'S/N')")));
    EXPECT_EQ(ins->Param(QStringLiteral("SEQUENCIAL_TABELA_PRECO")), Variant(7.0));        // 15
    EXPECT_EQ(ins->Param(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")), Variant(3.0));  // 18
    // Without an agreement the discount must reach the database as NULL. A 0 would read as an
    // agreement that grants nothing.
    EXPECT_TRUE(ins->Param(QStringLiteral("CONDICAO_DESCONTO_VALOR")).IsNull());          // 41: no agreement
}

// ---- after a save: the delivery-date limit -------------------------------------------------

TEST_F(RegistroPedido, TheDeliveryDateLimitCountsCalendarOrWorkingDays)
{
    // Each row gives the kind of day count, the delivery date and whether the save is accepted.
    // The last date within the limit passes and the next day fails. A date before the issue, or
    // none at all, is refused with the same message.
    struct Caso {
        const char* tipo;
        Variant entrega;
        bool aceita;
    };
    // Issue on Thursday 17/12; three days: calendar 20/12, working 18, 21, 22/12.
    const Caso casos[] = {
        {"C", EncodeDate(2026, 12, 20), true}, {"C", EncodeDate(2026, 12, 21), false},
        {"U", EncodeDate(2026, 12, 22), true}, {"U", EncodeDate(2026, 12, 23), false},
        {"C", EncodeDate(2026, 12, 16), false}, {"C", Null, false}, {"U", Null, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.entrega.ToString().toStdString());
        // Restarts the fixture for each row. The rules are cleared between TearDown() and SetUp()
        // so that answers of the previous row do not remain, while anything SetUp() registers
        // does. The calls stay paired with the SetUp() and TearDown() that the test framework
        // makes itself.
        TearDown();
        db->ClearRules();
        SetUp();
        parametros[QStringLiteral("dias_maximo_entrega")] = 3.0;
        parametros[QStringLiteral("TIPO_DIAS_ENTREGA")] = c.tipo;
        // Plays the database function that moves a date to the next working day: Saturday and
        // Sunday go forward to Monday. From 17/12 the days become 18/12, then 19/12 moved to
        // 21/12, then 22/12, which is the limit for type "U".
        db->OnContaining(QStringLiteral("pkg_financeiro.vencimento_prorrogado")).Do([](const ExecutedStatement& st) {
            TDateTime d = st.Param(QStringLiteral("data")).ToDateTime();
            while (d.ToQDate().dayOfWeek() > 5) d = IncDay(d, 1);
            return ScriptAnswer::MakeRows({Col("Data", ftDateTime)}, {{d}});
        });
        detalhe.dataEntrega = true;
        Abre();
        f->MainTable->Edit();
        Campo("DATA_ENTREGA").Value(c.entrega);
        // The expected dialog has to be announced before Grava(), since it opens during the save.
        // The word for working days appears only for type "U".
        if (!c.aceita)
            dialogs.Expect(U8("Data de Entrega ultrapassou o limite permitido de 3 dias") +
                           (QString::fromLatin1(c.tipo) == QStringLiteral("U") ? U8(" úteis") : QString()) +
                           U8("! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!"));
        EXPECT_EQ(Grava(), c.aceita);
        const ExecutedStatement* upd = db->Find(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido"));
        // A refused save may have run the UPDATE and rolled it back, or not run it at all. Both
        // count as not saved, and the null test in front keeps Committed() from being called
        // without a statement.
        EXPECT_EQ(upd != nullptr && upd->Committed(), c.aceita);
        // The function is asked once for each of the 3 days, whatever the delivery date is, even a
        // null one. Calendar days are counted without the database.
        EXPECT_EQ(db->Count(QStringLiteral("vencimento_prorrogado")), QString::fromLatin1(c.tipo) == QStringLiteral("U") ? 3 : 0);
        // Holds for refused saves as well as accepted ones.
        EXPECT_TRUE(detalhe.tabelaDesabilitada);
    }
}

TEST_F(RegistroPedido, WithoutADeliveryDateTheFocusGoesToTheFirstControlThatTakesIt)
{
    Abre();
    // Two controls would accept the focus, yet only one entry is expected in focos: the search
    // stops at the first control that takes it.
    detalhe.podeFocar = {QStringLiteral("Panel_AgenteCliente"), QStringLiteral("PageControl1")};
    f->MainTable->Edit();
    ASSERT_TRUE(Grava());
    EXPECT_EQ(detalhe.focos, QStringList({QStringLiteral("Panel_AgenteCliente")}));
}

// ---- duplicate delivery ---------------------------------------------------------------------

TEST_F(RegistroPedido, NoToTheDuplicateDeliveryIsRememberedUntilASaveSucceeds)
{
    // The check for a second delivery on the same day depends on this parameter. Without it the
    // question would not be expected.
    parametros[QStringLiteral("VALIDAR_DUPLICIDADE_PEDIDO")] = 1.0;
    pedido[QStringLiteral("DATA_ENTREGA")] = EncodeDate(2026, 12, 19);
    Roteiro();
    db->OnContaining(QStringLiteral("and p.data_entrega = :data_entrega"))
        .Returns({"DATA_EMISSAO", "DATA_ENTREGA"}, {{EncodeDate(2026, 12, 15), EncodeDate(2026, 12, 19)}});
    Abre();
    const QString pergunta = U8("Esse cliente já possui pedido para a entrega no dia 19/12/2026. Este pedido foi digitado em 15/12/2026! Deseja continuar?");
    // One Edit() serves all the saves below: a refused save leaves the record in edit state, so
    // the next Grava() can follow at once.
    f->MainTable->Edit();
    dialogs.Expect(pergunta, mrNo);
    EXPECT_FALSE(Grava());
    // The flag records that the question was already answered with No. While it is set, a further
    // save is refused without asking again.
    EXPECT_TRUE(f->vValidouDuplicidadePedido);
    // The second save asks nothing and is refused.
    EXPECT_FALSE(Grava());
    EXPECT_FALSE(detalhe.cancelou);
    // Saved from the detail screen: without a word, the detail's edits are discarded.
    detalhe.gravando = true;
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(detalhe.cancelou);
    EXPECT_EQ(db->Count(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido")), 0);
    // Without a duplicate the save goes through and clears the answer.
    db->OnContaining(QStringLiteral("and p.data_entrega = :data_entrega")).ReturnsNothing({"DATA_EMISSAO", "DATA_ENTREGA"});
    ASSERT_TRUE(Grava());
    // Only the successful save resets the flag, so the next duplicate will be asked about again.
    EXPECT_FALSE(f->vValidouDuplicidadePedido);
}

TEST_F(RegistroPedido, YesToTheDuplicateDeliverySaves)
{
    parametros[QStringLiteral("VALIDAR_DUPLICIDADE_PEDIDO")] = 1.0;
    Roteiro();
    db->OnContaining(QStringLiteral("and p.data_entrega = :data_entrega"))
        .Returns({"DATA_EMISSAO", "DATA_ENTREGA"}, {{EncodeDate(2026, 12, 15), EncodeDate(2026, 12, 19)}});
    Abre();
    f->MainTable->Edit();
    // Only the end of the question is matched, because the previous test already checks its full
    // text with both dates.
    dialogs.ExpectContaining(U8("Deseja continuar?"), mrYes);
    EXPECT_TRUE(Grava());
}

// ---- marking a row skips every check ---------------------------------------------------------

TEST_F(RegistroPedido, MarkingAnOrderSavesWithoutAnyCheck)
{
    Abre();
    // Opening runs queries of its own. The log is emptied so that the loop at the end sees only
    // what the marking caused.
    db->ClearLog();
    f->MainTable->Edit();
    // Set between Edit() and Post(), because the post reads it to skip the checks.
    f->vSelecao = true;
    Campo("SELECIONA").AsInteger(1);
    Campo("COBRAR_FRETE_VENDA").AsInteger(1);
    Campo("CODIGO_MODALIDADE_FRETE").AsInteger(9);   // would fail the last check
    f->MainTable->Post();
    // The post resets the flag itself, so the exemption covers this one save and the next one is
    // checked in full.
    EXPECT_FALSE(f->vSelecao);
    EXPECT_FALSE(detalhe.tabelaDesabilitada);
    // The checks work by asking the database, so a single query here would mean that one of them
    // ran. Statements that write are allowed.
    for (const ExecutedStatement& st : db->Executed()) EXPECT_FALSE(st.IsQuery) << st.SQL.toStdString();
}

// ---- customer blocks and allowed categories ----------------------------------------------------

TEST_F(RegistroPedido, TheCustomersCurrentBlockRowDecides)
{
    struct Caso {
        ScriptRows linhas;      // as the statement orders them: latest date, highest id first
        const char* especie;
        bool recusa;
    };
    // The first two cases hold the same rows in opposite order: only the first row decides, so "B"
    // before "L" refuses and "L" before "B" passes. No row at all means no block.
    const Caso casos[] = {
        {{{"B", 1.0}, {"L", 0.0}}, "BO", true},
        {{{"L", 0.0}, {"B", 1.0}}, "BO", false},
        {{}, "BO", false},
        {{{"B", 1.0}}, "CT", false},   // a card order is never blocked
    };
    for (const Caso& c : casos) {
        TearDown();
        db->ClearRules();
        SetUp();
        pedido[QStringLiteral("TIPO_ESPECIE_COBRANCA")] = c.especie;
        Roteiro();
        // Answers only for customer 10, the order's own. The scripted rows come back as listed and
        // are not sorted, which is why the ORDER BY is checked in the statement's text further
        // down.
        db->OnContaining(QStringLiteral("from norva_fin.historico_bloqueio_cliente h")).WhenParam(QStringLiteral("CODIGO_CLIENTE"), 10.0)
            .Returns({Col("TIPO", ftString, 1), Col("TIPO_MOTIVO", ftFloat)}, c.linhas);
        Abre();
        f->MainTable->Edit();
        if (c.recusa) dialogs.Expect(U8("Não é possível realizar esta operação com um Cliente Bloqueado!"));
        EXPECT_EQ(Grava(), !c.recusa);
        const ExecutedStatement* q = db->Find(QStringLiteral("from norva_fin.historico_bloqueio_cliente h"));
        // For a card order it is not enough that the save passes: the block history must not be
        // asked at all.
        if (QString::fromLatin1(c.especie) == QStringLiteral("CT")) EXPECT_EQ(q, nullptr);
        else {
            ASSERT_NE(q, nullptr);
            EXPECT_TRUE(q->Normalized.contains(QStringLiteral("order by h.id_historico_bloqueio desc"), Qt::CaseInsensitive));
        }
    }
}

// Both customers are looked up in the same block history but judged differently. For the
// remittance customer a "B" row stops the order only with reason 7; with reason 3 the save goes
// through.
TEST_F(RegistroPedido, ARemittanceCustomerIsStoppedOnlyWhenInactiveAtSefaz)
{
    for (double motivo : {7.0, 3.0}) {
        TearDown();
        db->ClearRules();
        SetUp();
        pedido[QStringLiteral("CODIGO_CLIENTE_REMESSA")] = 11.0;
        Roteiro();
        // The rule answers for customer 11 only, so the order's own customer 10 does not get the
        // block and cannot be the cause of the refusal.
        db->OnContaining(QStringLiteral("from norva_fin.historico_bloqueio_cliente h")).WhenParam(QStringLiteral("CODIGO_CLIENTE"), 11.0)
            .Returns({"TIPO", "TIPO_MOTIVO"}, {{"B", motivo}});
        Abre();
        f->MainTable->Edit();
        if (motivo == 7)
            dialogs.Expect(U8("Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA SEFAZ\"!"));
        EXPECT_EQ(Grava(), motivo != 7);
    }
}

TEST_F(RegistroPedido, TheCategoryFilterChoosesAgentCustomerOrBoth)
{
    struct Caso {
        Variant filtro;
        bool agente, cliente;
        const char* mensagem;
    };
    // 0 asks the agent's categories, 1 the customer's, 2 both, and 3 behaves like 2. The message
    // follows the same choice, and its wording is matched exactly, including the double blank.
    const Caso casos[] = {
        {0.0, true, false, "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"},
        {1.0, false, true, "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!"},
        {2.0, true, true, "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!"},
        {3.0, true, true, "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!"},
    };
    for (const Caso& c : casos) {
        for (bool achou : {true, false}) {
            SCOPED_TRACE(c.filtro.ToString().toStdString() + (achou ? " found" : " empty"));
            TearDown();
            db->ClearRules();
            SetUp();
            Roteiro();
            db->OnContaining(QStringLiteral("select filtro_categoria_pedido from norva_ven.parametros")).Returns({"F"}, {{c.filtro}});
            // The fragment ends before the part in which the two tables differ, so one rule
            // answers whichever of them the filter selects. Which ones were used is then read from
            // the statement's text.
            db->OnContaining(QStringLiteral("norva_ven.categoria_pedido_")).Do([&](const ExecutedStatement&) {
                return achou ? ScriptAnswer::MakeRows({"S", "D", "RETORNO_BENEF_TERCEIRO"}, {{5.0, "V", 0.0}})
                             : ScriptAnswer::MakeRows({"S", "D", Col("RETORNO_BENEF_TERCEIRO", ftFloat)}, {});
            });
            Abre();
            f->MainTable->Edit();
            if (!achou) dialogs.Expect(U8(c.mensagem));
            EXPECT_EQ(Grava(), achou);
            const ExecutedStatement* q = db->Find(QStringLiteral("norva_ven.categoria_pedido_"));
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->Normalized.contains(QStringLiteral("categoria_pedido_representante"), Qt::CaseInsensitive), c.agente);
            EXPECT_EQ(q->Normalized.contains(QStringLiteral("categoria_pedido_cliente"), Qt::CaseInsensitive), c.cliente);
        }
    }
}

TEST_F(RegistroPedido, AProcessingReturnNeedsAThirdPartyStore)
{
    Roteiro();
    // The 1.0 in RETORNO_BENEF_TERCEIRO marks the category as a processing return, which is what
    // makes the save look for the third party's store. The category answers above carry 0.0 and
    // need none.
    db->OnContaining(QStringLiteral("norva_ven.categoria_pedido_representante cr")).Returns({"S", "D", "RETORNO_BENEF_TERCEIRO"}, {{5.0, "V", 1.0}});
    // A row does come back, but its id is null, and that must count as no store found.
    db->OnContaining(QStringLiteral("select id_entidade_relacionada from norva_mat.v_almoxarifado")).Returns({Col("I", ftFloat)}, {{Null}});
    Abre();
    f->MainTable->Edit();
    dialogs.Expect(U8("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro 110 - Mercado Ltda"));
    EXPECT_FALSE(Grava());
}

// ---- the commercial agreement ------------------------------------------------------------------

TEST_F(RegistroPedido, TheAgreementsFirstRowGivesTheDiscountAndNullsStayNull)
{
    // An order without a representative must still find its agreement, with the representative
    // passed as NULL.
    pedido[QStringLiteral("CODIGO_REPRESENTANTE")] = Null;
    Roteiro();
    db->OnContaining(QStringLiteral("from norva_fin.cliente_representante where")).Returns({"C"}, {{10.0}});
    db->OnContaining(QStringLiteral("select id_entidade from norva_fin.representante")).Returns({"ID"}, {{200.0}});
    Abre();
    // Two rows are returned and only the first may be used: 2.5 and 1.0 are expected in the
    // update, never the 9.0 of the second.
    db->OnContaining(QStringLiteral("select /*db# 1325*/")).ForDataSet(QStringLiteral("Q_AcordoComercial"))
        .Returns({"condicao_desconto_valor", "condicao_desconto_acrescer"}, {{2.5, 1.0}, {9.0, 9.0}});
    f->MainTable->Edit();
    Campo("ID_SECAO_COMERCIAL").Clear();
    // The agreement is searched again only when one of its keys changes. Without this change the
    // save would keep the stored discount, as the next test shows.
    Campo("ID_ESPECIE_COBRANCA").AsInteger(3);   // a change of the agreement's keys
    ASSERT_TRUE(Grava());
    const ExecutedStatement* q = db->Find(QStringLiteral("select /*db# 1325*/"));
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->Param(QStringLiteral("codigo_representante")).IsNull());
    // The two empty keys are passed differently: a cleared section goes as 0, an absent
    // representative as NULL. Swapping these would change which agreements match.
    EXPECT_EQ(q->Param(QStringLiteral("id_secao_comercial")), Variant(0.0));
    EXPECT_EQ(q->Param(QStringLiteral("seq_especie_cobranca")), Variant(3.0));
    // Since the first row wins, this order decides which agreement applies, and so it is part of
    // the rule being tested.
    EXPECT_TRUE(q->Normalized.contains(QStringLiteral("order by rede, codigo_empresa desc nulls first"), Qt::CaseInsensitive));
    const ExecutedStatement* upd = db->Find(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido"));
    EXPECT_EQ(upd->Param(QStringLiteral("CONDICAO_DESCONTO_VALOR")), Variant(2.5));
    EXPECT_EQ(upd->Param(QStringLiteral("CONDICAO_DESCONTO_ACRESCER")), Variant(1.0));
}

TEST_F(RegistroPedido, AnUnchangedOrderKeepsItsAgreement)
{
    // The stored 4.0 must come back unchanged in the UPDATE, with no search for the agreement.
    pedido[QStringLiteral("CONDICAO_DESCONTO_VALOR")] = 4.0;
    Abre();
    f->MainTable->Edit();
    ASSERT_TRUE(Grava());
    EXPECT_EQ(db->Count(QStringLiteral("select /*db# 1325*/")), 0);
    EXPECT_EQ(db->Find(QStringLiteral("update /*prg# 0263*/ norva_ven.pedido"))->Param(QStringLiteral("CONDICAO_DESCONTO_VALOR")),
              Variant(4.0));
}

// ---- SEFAZ status of a customer ------------------------------------------------------------------

TEST_F(RegistroPedido, TheSefazReplyGivesTheStatusAndItsRows)
{
    struct Caso {
        int resposta;        // 99: the consultation raised
        const char* status;
        int ocorrencias, bloqueios;
    };
    // Replies 0, 2 and -1 enable the customer and leave an occurrence. Reply 1 blocks and also
    // writes a block row. Reply 9 and a failed call give "N" and write nothing.
    const Caso casos[] = {{0, "H", 1, 0}, {1, "B", 1, 1}, {2, "H", 1, 0}, {-1, "H", 1, 0}, {9, "N", 0, 0}, {99, "N", 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        TearDown();
        db->ClearRules();
        // The counts below are meant for one case, so statements of the earlier cases must be
        // gone.
        db->ClearLog();
        SetUp();
        Abre();
        db->OnContaining(QStringLiteral("select cgc, uf, tipo_pessoa from norva_fin.cliente")).Returns({"CGC", "UF", "TIPO_PESSOA"}, {{"11222333000181", "PR", "J"}});
        db->OnContaining(QStringLiteral("insert into norva_fin.ocorrencia_cliente")).Affects(1);
        db->OnContaining(QStringLiteral("insert into norva_fin.historico_bloqueio_cliente")).Affects(1);
        QString cnpj, uf;
        // Stands in for the call to the service and keeps what it was asked, so the test can check
        // that the customer's number and state arrive unchanged.
        f->ConsultaCadastro = [&](const QString& n, const QString& u, double, QString& xml) {
            cnpj = n;
            uf = u;
            xml = QStringLiteral("<retConsCad/>");
            // Thrown after the reply text is filled in: even with text at hand, a call that raised
            // must give "N" and store no occurrence.
            if (c.resposta == 99) throw Exception(QStringLiteral("sem servidor"));
            return c.resposta;
        };
        EXPECT_EQ(f->consultaSituacaoSEFAZCliente(10, 1), QString::fromLatin1(c.status));
        EXPECT_EQ(cnpj, QStringLiteral("11222333000181"));
        EXPECT_EQ(uf, QStringLiteral("PR"));
        EXPECT_EQ(db->Count(QStringLiteral("insert into norva_fin.ocorrencia_cliente")), c.ocorrencias);
        EXPECT_EQ(db->Count(QStringLiteral("insert into norva_fin.historico_bloqueio_cliente")), c.bloqueios);
        // Without an occurrence there is no statement to look into, so the stored reply is checked
        // only when one is expected.
        if (c.ocorrencias)
            EXPECT_EQ(db->Find(QStringLiteral("into norva_fin.ocorrencia_cliente"))->Param(QStringLiteral("ARQUIVO")),
                      Variant("<retConsCad/>"));
    }
}

TEST_F(RegistroPedido, APersonIsEnabledWithoutAConsultation)
{
    Abre();
    db->OnContaining(QStringLiteral("select cgc, uf, tipo_pessoa from norva_fin.cliente")).Returns({"CGC", "UF", "TIPO_PESSOA"}, {{"123", "PR", "F"}});
    bool consultou = false;
    // The reply 0 would also lead to "H", so the status alone proves nothing. The flag is what
    // shows that a customer of type "F" is not consulted.
    f->ConsultaCadastro = [&](const QString&, const QString&, double, QString&) { consultou = true; return 0; };
    EXPECT_EQ(f->consultaSituacaoSEFAZCliente(10, 1), QStringLiteral("H"));
    EXPECT_FALSE(consultou);
}

TEST_F(RegistroPedido, ANewOrderStoresTheSefazStatusAndShowsIt)
{
    Abre();
    detalhe.consultaSefaz = true;
    db->OnContaining(QStringLiteral("select cgc, uf, tipo_pessoa from norva_fin.cliente")).Returns({"CGC", "UF", "TIPO_PESSOA"}, {{"1", "PR", "J"}});
    f->ConsultaCadastro = [](const QString&, const QString&, double, QString&) { return 9; };
    f->MainTable->Edit();
    // The same customer and category the order already has are assigned again, so the first call
    // finds nothing changed and leaves the display empty.
    Campo("CODIGO_CLIENTE").AsInteger(10);
    Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(5);
    f->AtualizaSefazCliente();   // unchanged values: nothing is asked
    EXPECT_TRUE(detalhe.situacaoSefaz.isEmpty());
    // Changing the category from 5 to 8 is enough to start the consultation, even though the
    // customer stays the same.
    Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(8);
    f->AtualizaSefazCliente();
    EXPECT_EQ(Campo("SITUACAO_SINTEGRA").AsString(), QStringLiteral("N"));
    // The field stores the short status while the detail screen gets a readable text. A failed
    // consultation does not bar the order, which stays enabled.
    EXPECT_EQ(detalhe.situacaoSefaz, U8("Não foi possível consultar..."));
    EXPECT_TRUE(detalhe.habilitaPedido);
}

// ---- reserved NF-e numbers and deletion ---------------------------------------------------------

TEST_F(RegistroPedido, AReservedNumberIsRewrittenAndACollisionRefused)
{
    // Stands for the visible panel of the reserved number. With it off, the save does not touch
    // the reservations, as the next test shows.
    detalhe.numeroReservado = true;
    pedido[QStringLiteral("NUMERO_RESERVADO_NOTA")] = 500.0;
    pedido[QStringLiteral("SERIE_RESERVADO_NOTA")] = "1";
    db->SetSequence(QStringLiteral("norva_mat.sq_inutilizacao_nfe"), 31);
    Roteiro();
    db->OnContaining(QStringLiteral("delete from norva_mat.inutilizacao_nfe")).Affects(1);
    db->OnContaining(QStringLiteral("from norva_mat.inutilizacao_nfe t")).ReturnsNothing({"existe"});
    db->OnContaining(QStringLiteral("insert into norva_mat.inutilizacao_nfe")).Affects(1);
    Abre();
    f->MainTable->Edit();
    ASSERT_TRUE(Grava());
    const ExecutedStatement* ins = db->Find(QStringLiteral("insert into norva_mat.inutilizacao_nfe"));
    ASSERT_NE(ins, nullptr);
    EXPECT_TRUE(ins->Committed());
    EXPECT_EQ(ins->Param(QStringLiteral("V_ID")), Variant(31.0));
    EXPECT_EQ(ins->Param(QStringLiteral("numero_documento")), Variant(500.0));
    EXPECT_EQ(ins->Param(QStringLiteral("motivo")), Variant(U8("Numeração Reservada para o Pedido 1001")));
    // The order's old reservation is removed before the new one is written, so saving again with
    // the same number 500 does not leave two rows.
    EXPECT_LT(db->Find(QStringLiteral("delete from norva_mat.inutilizacao_nfe"))->Index, ins->Index);
    // Taken when another order's reservation starts at the number.
    const ExecutedStatement* busca = db->Find(QStringLiteral("from norva_mat.inutilizacao_nfe t"));
    EXPECT_TRUE(busca->Normalized.contains(QStringLiteral("t.numero_inicial = :numero_reservado"), Qt::CaseInsensitive));
    // Takes the place of the empty answer above: now the number belongs to order 900, and its text
    // is repeated inside the refusal.
    db->OnContaining(QStringLiteral("from norva_mat.inutilizacao_nfe t"))
        .Returns({"existe"}, {{U8("Numeração Reservada para o Pedido 900")}});
    f->MainTable->Edit();
    dialogs.Expect(U8("Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido 900! Verifique!"));
    EXPECT_FALSE(Grava());
    // The delete had already run when the collision was found. Rolling it back gives the order its
    // earlier reservation again.
    EXPECT_TRUE(db->FindLast(QStringLiteral("delete from norva_mat.inutilizacao_nfe"))->RolledBack());
    // Number 0: the reservation goes, nothing is inserted.
    db->ClearLog();
    // The refused save left the record in edit state, so the field can be changed without another
    // Edit().
    Campo("NUMERO_RESERVADO_NOTA").AsInteger(0);
    ASSERT_TRUE(Grava());
    EXPECT_EQ(db->Count(QStringLiteral("delete from norva_mat.inutilizacao_nfe")), 1);
    EXPECT_EQ(db->Count(QStringLiteral("insert into norva_mat.inutilizacao_nfe")), 0);
}

TEST_F(RegistroPedido, AHiddenPanelLeavesTheReservationAlone)
{
    // The order does have a number, so it is the hidden panel, and not an empty field, that keeps
    // the save away from the table.
    pedido[QStringLiteral("NUMERO_RESERVADO_NOTA")] = 500.0;
    Abre();
    f->MainTable->Edit();
    ASSERT_TRUE(Grava());
    EXPECT_EQ(db->Count(QStringLiteral("norva_mat.inutilizacao_nfe")), 0);
}

TEST_F(RegistroPedido, DeletingAnOrderRemovesItsReservationInTheSameTransaction)
{
    Abre();
    db->OnContaining(QStringLiteral("delete from norva_mat.inutilizacao_nfe")).Affects(1);
    db->OnContaining(QStringLiteral("delete /*prg# 0263*/ from norva_ven.pedido")).Affects(1);
    editor->ExcluiRegistro(*f->MainTable, false, mrYes);
    const ExecutedStatement* reserva = db->Find(QStringLiteral("delete from norva_mat.inutilizacao_nfe"));
    const ExecutedStatement* pedidoApagado = db->Find(QStringLiteral("delete /*prg# 0263*/ from norva_ven.pedido"));
    ASSERT_NE(reserva, nullptr);
    ASSERT_NE(pedidoApagado, nullptr);
    // The reservation is found by the order's key 1001. Unlike a save, the deletion does not
    // depend on the panel, which this test leaves off.
    EXPECT_EQ(reserva->Param(QStringLiteral("sequencial_pedido")), Variant(1001.0));
    EXPECT_TRUE(reserva->Committed());
    EXPECT_TRUE(pedidoApagado->Committed());
}

// ---- the audit row ---------------------------------------------------------------------------------

TEST_F(RegistroPedido, TheAuditRowIsWrittenOnlyWhenTheSwitchIsZero)
{
    Abre();
    db->OnContaining(QStringLiteral("insert into norva.log_norva")).Affects(1);
    // The switch works the other way round from its name: 1 writes nothing and 0 writes the row.
    db->OnContaining(QStringLiteral("select ativa_log_auditoria from norva.config_norva")).Returns({"ativa_log_auditoria"}, {{1.0}});
    QString texto = QStringLiteral("pedido 1001 alterado");
    f->Registra_Log_Norva(texto, QStringLiteral("A"), QStringLiteral("F_DigitacaoPedido"));
    // The text is passed by reference. It is kept when no row is written and emptied once it has
    // been logged, so the caller can go on collecting from a clean start.
    EXPECT_EQ(texto, QStringLiteral("pedido 1001 alterado"));
    EXPECT_EQ(db->Count(QStringLiteral("insert into norva.log_norva")), 0);
    db->OnContaining(QStringLiteral("select ativa_log_auditoria from norva.config_norva")).Returns({"ativa_log_auditoria"}, {{0.0}});
    f->Registra_Log_Norva(texto, QStringLiteral("A"), QStringLiteral("F_DigitacaoPedido"));
    EXPECT_TRUE(texto.isEmpty());
    const ExecutedStatement* log = db->Find(QStringLiteral("insert into norva.log_norva"));
    ASSERT_NE(log, nullptr);
    // The block commits the row itself.
    EXPECT_TRUE(log->SQL.contains(QStringLiteral("  commit;\n")) || log->SQL.contains(QStringLiteral("  commit;\r\n")));
}

// The order's audit row knows no exempt user: the suite's own user is logged too.
TEST_F(RegistroPedido, TheAuditRowIsWrittenForTheSuitesOwnUserToo)
{
    Abre();
    db->OnContaining(QStringLiteral("insert into norva.log_norva")).Affects(1);
    db->OnContaining(QStringLiteral("select ativa_log_auditoria from norva.config_norva")).Returns({"ativa_log_auditoria"}, {{0.0}});
    db->OnContaining(QStringLiteral("select user \"user\" from dual")).Returns({"USER"}, {{"NORVA"}});
    // Makes sure the scripted user is really in effect. Otherwise the row could be written for
    // another user and the test would pass without proving its point.
    ASSERT_EQ(UsuarioAtual(), QStringLiteral("NORVA"));
    QString texto = QStringLiteral("pedido 1001 alterado");
    f->Registra_Log_Norva(texto, QStringLiteral("A"), QStringLiteral("F_DigitacaoPedido"));
    const ExecutedStatement* log = db->Find(QStringLiteral("insert into norva.log_norva"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Param(QStringLiteral("log")), Variant(QStringLiteral("pedido 1001 alterado")));
    EXPECT_TRUE(log->Committed());
    EXPECT_TRUE(texto.isEmpty());
}

// ---- the item list of the listed orders -------------------------------------------------------

TEST_F(RegistroPedido, AShownBrowserLoadsTheItemsOfEveryListedOrderAtOnce)
{
    Abre();
    // Set by hand because the test opens the browser without showing it, and the items are loaded
    // for a shown one.
    f->vTelaMostrada = true;
    db->OnContaining(QStringLiteral("from norva_ven.item_pedido i, norva_ven.produto pr, norva_ven.pedido p"))
        .ForDataSet(QStringLiteral("Q_ItemPedido")).ReturnsNothing({"SEQUENCIAL_PEDIDO"});
    ScriptRows duas(2);
    pedido[QStringLiteral("SEQUENCIAL_PEDIDO")] = 1001.0;
    for (auto& linha : duas) linha = ValoresDoPedido(ColunasPedido());
    // The key is the first column of ColunasPedido(), so index 0 turns the second copy of the same
    // order into order 1002.
    duas[1][0] = 1002.0;
    db->OnContaining(QStringLiteral("select /*prg# 0263*/ y.*")).ForDataSet(QStringLiteral("MainTable")).Returns(ColunasPedido(), duas);
    // The rows are read when the table opens, so it must be closed and opened again to pick up the
    // rule with two orders.
    f->MainTable->Close();
    f->MainTable->Open();
    // One entry for each listed order. The item query reads these keys through its subselect, so a
    // single statement serves the whole list, however many orders it has.
    EXPECT_EQ(db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Count(), 2);
    const ExecutedStatement* itens = db->FindLast(QStringLiteral("from norva_ven.item_pedido i, norva_ven.produto pr"));
    ASSERT_NE(itens, nullptr);
    EXPECT_TRUE(itens->SQL.contains(QStringLiteral("AND I.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2)")));
    EXPECT_EQ(itens->Param(QStringLiteral("CODIGO_EMPRESA")), Variant(1.0));
    // Collecting the keys of both orders must not move the user's position in the list.
    EXPECT_EQ(Campo("SEQUENCIAL_PEDIDO").AsInteger(), 1001);   // back on the first order
}
