// The set-up of the modality window by bank and kind as actions, the favoured-party
// defaults, the Banrisul PIX save checks and the Citibank branches.
#include "finance/payables/RegrasConfiguraModalidade.h"
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <tuple>
#include <gtest/gtest.h>

namespace {
// Describes an existing row under edit; a test that needs a new row sets Insercao itself. The kind
// is passed on exactly as written, blanks included, because the rules compare it as text.
TEntradaModalidade EntradaConfigura(int banco, const char* modalidade, const char* leiaute = "")
{
    TEntradaModalidade e;
    e.Banco = banco;
    e.Modalidade = QString::fromUtf8(modalidade);
    e.Leiaute = QLatin1String(leiaute);
    e.Edicao = true;
    return e;
}
// The tests compare the actions as text, one line per action in the order of execution, with the
// verb first and the control or column second. A changed verb or spacing in
// DescreveAcoesModalidade therefore shows up in nearly every test here.
QString Configura(const TEntradaModalidade& e) { return DescreveAcoesModalidade(RegrasConfiguraModalidade(e)); }
// The lines of a set-up that name one control.
QStringList DoControle(const TEntradaModalidade& e, const QString& controle)
{
    // Keeps the order of the actions, so a control that is first hidden and then shown yields two
    // lines. Comparing with a list of one line thus also proves that no other action touches that
    // control.
    QStringList l;
    // Field 1 counts from zero, so it is the second word. Matching the whole word keeps a control
    // apart from another whose name merely begins the same way.
    for (const QString& linha : Configura(e).split(QLatin1Char('\n')))
        if (linha.section(QLatin1Char(' '), 1, 1) == controle) l << linha;
    return l;
}
// These two actions open the set-ups compared below: both parts are hidden first, and a bank that
// needs one of them turns it on again further down. The last action on a control is the one that
// counts.
const QString kCabecaConfigura = QStringLiteral("aba TabPix off\nvisivel pnlObservacao off");
} // namespace

TEST(ConfiguraModalidade, ABankOutsideTheTableAndAKindNotListedGiveOnlyTheHead)
{
    EXPECT_EQ(Configura(EntradaConfigura(399, "01")), kCabecaConfigura);
    EXPECT_EQ(Configura(EntradaConfigura(104, "01")), kCabecaConfigura);
    // The older Bradesco tab lists no kind 11; a kind stored as "1" or "01 " matches nothing.
    EXPECT_EQ(Configura(EntradaConfigura(237, "11", "CNAB 400")), kCabecaConfigura);
    // Kinds of this bank are compared as whole text: neither a missing zero nor a trailing blank
    // is forgiven. Bank 41 is looser, since there "1" is found inside its list of kinds.
    EXPECT_EQ(Configura(EntradaConfigura(237, "1", "CNAB 400")), kCabecaConfigura);
    EXPECT_EQ(Configura(EntradaConfigura(237, "01 ", "CNAB 400")), kCabecaConfigura);
    // On a bank with per-kind rules after the table, an unlisted kind shows no page.
    EXPECT_FALSE(Configura(EntradaConfigura(1, "1")).contains(QStringLiteral("mostra")));
}

TEST(ConfiguraModalidade, BancoDoBrasilByKindAsASnapshot)
{
    // The whole sequence is compared, order included, so an action added, dropped or moved for
    // this kind fails here. The raw string begins with a line break, which joins it to the head;
    // the lines inside it must stay unindented.
    EXPECT_EQ(Configura(EntradaConfigura(1, "16")), kCabecaConfigura + QStringLiteral(R"(
mostra TabTributoBB
visivel pnlFavorecidoBB off
visivel pnlDadosFavorecidoBB off
visivel pnlFGTSBB off
visivel pnlDataExercicioBB on
visivel pnlTipoServicoTributoBB off
visivel pnlParcelaTributoBB off
visivel pnlReceitaTributoBB off
visivel pnlValorOutrasEntidadesBB on
visivel pnlIeTributoBB off
visivel pnlDividaAtivaTributoBB off
legenda lblExercicioBB = Exercício (DDMMAAAA)
habilitado dbeCodBancoForn on
habilitado dbAgFornBB on
habilitado dbDigAgFornBB on
habilitado dbCcFornBB on
habilitado dbDigCcFornBB on
item rgTipoServicoBB #0 on
habilitado rgTipoServicoDupBB on
visivel pnlTipoServPagBB on
visivel ckPagFGTSBB off)"));
    // Kind 10 takes away the supplier's bank and account, 05 the supplier service item, 04 the service panel.
    EXPECT_EQ(DoControle(EntradaConfigura(1, "10"), QStringLiteral("dbeCodBancoForn")), QStringList{QStringLiteral("habilitado dbeCodBancoForn off")});
    // The number after # is the index of the item inside the group, from zero. Here a single item
    // is switched off, while kind 04 hides the whole panel around its group.
    EXPECT_EQ(DoControle(EntradaConfigura(1, "05"), QStringLiteral("rgTipoServicoBB")), QStringList{QStringLiteral("item rgTipoServicoBB #0 off")});
    EXPECT_EQ(DoControle(EntradaConfigura(1, "04"), QStringLiteral("pnlTipoServPagBB")), QStringList{QStringLiteral("visivel pnlTipoServPagBB off")});
    // Kind 21 asks for a month and an instalment number in the field where kind 16 asks for a full
    // date, so the caption has to follow the kind.
    EXPECT_EQ(DoControle(EntradaConfigura(1, "21"), QStringLiteral("lblExercicioBB")),
              QStringList{QString::fromUtf8("legenda lblExercicioBB = Exercício (MMAAAA) / N° Parcela")});
}

TEST(ConfiguraModalidade, BarCodePaymentsShowTheTaxPageOnlyForFGTS)
{
    struct Caso {
        int banco;
        const char* tributo;
        const char* fgts;
    };
    // Both banks follow the same rule with controls of their own. The same input is run with the
    // flag on and then off, so the difference between the two results comes from the flag alone.
    for (const Caso& c : {Caso{1, "TabTributoBB", "pnlFGTSBB"}, Caso{356, "TabTributoReal", "pnlFGTSReal"}}) {
        TEntradaModalidade e = EntradaConfigura(c.banco, "11");
        e.PagamentoFGTS = 1;
        const QString com = Configura(e);
        EXPECT_TRUE(com.contains(QStringLiteral("aba %1 on").arg(QLatin1String(c.tributo)))) << c.banco;
        EXPECT_TRUE(com.contains(QStringLiteral("visivel %1 on").arg(QLatin1String(c.fgts)))) << c.banco;
        EXPECT_FALSE(com.contains(QStringLiteral("grava FINALIDADE_DOC"))) << "ticked FGTS leaves the purpose alone";
        e.PagamentoFGTS = 0;
        const QString sem = Configura(e);
        EXPECT_TRUE(sem.contains(QStringLiteral("aba %1 off").arg(QLatin1String(c.tributo)))) << c.banco;
        EXPECT_TRUE(sem.contains(QStringLiteral("visivel %1 off").arg(QLatin1String(c.fgts)))) << c.banco;
        // Without FGTS the tax page goes away and the purpose 98 is written. With FGTS no purpose
        // may be written at all, or the set-up would overwrite the one that the row already holds.
        EXPECT_TRUE(sem.contains(QStringLiteral("grava FINALIDADE_DOC = 98"))) << c.banco;
        EXPECT_TRUE(sem.contains(QStringLiteral("grade"))) << "the bar-code grid is rebuilt";
    }
}

TEST(ConfiguraModalidade, SantanderCaptionsObservationAndSupplierBank)
{
    TEntradaModalidade e = EntradaConfigura(33, "16");
    // The description of the chosen form is appended to a fixed caption, so the tab title changes
    // with the form even when the kind stays the same.
    e.TextoForma = QStringLiteral("Tributo - DARF Normal");
    EXPECT_TRUE(Configura(e).contains(QString::fromUtf8("legenda TabTributoSantander = Tributos e Impostos SEM código de barras - Tributo - DARF Normal")));
    EXPECT_TRUE(Configura(e).contains(QStringLiteral("legenda lblExercicioSantander = Exercício (\"DDMMAAAA\")")));
    EXPECT_TRUE(Configura(e).contains(QStringLiteral("habilitado dbeReferenciaTributoSantander on")));
    // The observation panel shows for the kinds that may send it, and the head hid it first.
    for (const char* k : {"01", "03", "05", "10", "20"})
        EXPECT_TRUE(Configura(EntradaConfigura(33, k)).endsWith(QStringLiteral("visivel pnlObservacao on"))) << k;
    for (const char* k : {"35", "11", "16", "30"})
        EXPECT_TRUE(Configura(EntradaConfigura(33, k)).endsWith(QStringLiteral("visivel pnlObservacao off"))) << k;
    // value(0) takes the first action on the tab and yields an empty text when there is none, so a
    // missing action fails the comparison instead of reading outside the list.
    EXPECT_EQ(DoControle(EntradaConfigura(33, "35"), QStringLiteral("TabCreditoCCSantander")).value(0), QStringLiteral("mostra TabCreditoCCSantander"));
    // A credit in a Santander account, or a title with a favoured party, locks the supplier bank.
    EXPECT_TRUE(DoControle(EntradaConfigura(33, "01"), QStringLiteral("dbeCodBancoFornSantander")).contains(QStringLiteral("habilitado dbeCodBancoFornSantander off")));
    TEntradaModalidade favorecido = EntradaConfigura(33, "03");
    // A favoured party code above zero changes the outcome for kind 03: with 5 the bank search is
    // disabled, and without a code it is enabled. Kind 01 locks the supplier bank without needing
    // any code.
    favorecido.CodigoFavorecido = 5;
    EXPECT_TRUE(DoControle(favorecido, QStringLiteral("psqBancoSantander1")).contains(QStringLiteral("habilitado psqBancoSantander1 off")));
    EXPECT_TRUE(DoControle(EntradaConfigura(33, "03"), QStringLiteral("psqBancoSantander1")).contains(QStringLiteral("habilitado psqBancoSantander1 on")));
}

TEST(ConfiguraModalidade, UnibancoServiceItemsFollowTheKindAnEmptyKindIncluded)
{
    // An empty kind is not the same as an unknown one for this bank: it still arranges the items,
    // leaving 4 and 5 enabled and 0 to 3 disabled. A new row whose form has not been chosen goes
    // through this case.
    const QStringList vazio = DoControle(EntradaConfigura(409, ""), QStringLiteral("rgTipoServicoUnb"));
    EXPECT_EQ(vazio, (QStringList{"item rgTipoServicoUnb #0 off", "item rgTipoServicoUnb #1 off", "item rgTipoServicoUnb #2 off",
                                  "item rgTipoServicoUnb #3 off", "item rgTipoServicoUnb #4 on", "item rgTipoServicoUnb #5 on"}));
    const QStringList credito = DoControle(EntradaConfigura(409, "02"), QStringLiteral("rgTipoServicoUnb"));
    // Kind 02 is the mirror of the empty kind: the first four items on and the last two off. The
    // blank before on and off keeps the filter from matching letters inside a control name.
    EXPECT_EQ(credito.mid(0, 4).filter(QStringLiteral(" on")).size(), 4);
    EXPECT_EQ(credito.mid(4).filter(QStringLiteral(" off")).size(), 2);
    EXPECT_TRUE(Configura(EntradaConfigura(409, "07")).contains(QStringLiteral("visivel psqCodPagGPSUnb on")));
    EXPECT_TRUE(Configura(EntradaConfigura(409, "07")).contains(QStringLiteral("legenda lblExercicioUnb = Exercício (AAAAMM)")));
}

TEST(ConfiguraModalidade, ItauAndBradescoPixPagesSwapTheKeyAndTheQRCode)
{
    // Joins the lines in the order in which the controls are named in the call, not in the order
    // of execution. The expected lists below follow the call, so they say nothing about which
    // control acts first.
    const auto estado = [](int banco, const char* k, const char* leiaute, std::initializer_list<const char*> controles) {
        QStringList l;
        for (const char* c : controles) l += DoControle(EntradaConfigura(banco, k, leiaute), QLatin1String(c));
        return l;
    };
    EXPECT_EQ(estado(341, "45", "", {"tbPIX", "memoQRCode", "cxTipoChave", "memoChave", "cxDBRG_itau_pix"}),
              (QStringList{"mostra tbPIX", "habilitado memoQRCode off", "habilitado cxTipoChave on", "habilitado memoChave on", "escolhe cxDBRG_itau_pix #2"}));
    EXPECT_EQ(estado(341, "47", "", {"tbPIX", "memoQRCode", "cxTipoChave", "memoChave", "cxDBRG_itau_pix"}),
              (QStringList{"mostra tbPIX", "habilitado memoQRCode on", "habilitado cxTipoChave off", "habilitado memoChave off", "escolhe cxDBRG_itau_pix #2"}));
    // TabPix gives two lines here: the head turns the tab off, then the bank's own rule shows it.
    // Without the second one the page would stay hidden. As for bank 341, kind 47 enables the QR
    // code and disables the key fields, and 45 is the reverse there.
    const QStringList bradesco =
        estado(237, "47", "CNAB 240", {"TabPix", "cxDBRG_tipo_chave_pix", "DBM_chave_pix", "DBM_pix_qrcode", "cxDBRG_tipo_do_pagamento"});
    EXPECT_EQ(bradesco, (QStringList{"aba TabPix off", "mostra TabPix", "habilitado cxDBRG_tipo_chave_pix off", "habilitado DBM_chave_pix off",
                                     "habilitado DBM_pix_qrcode on", "escolhe cxDBRG_tipo_do_pagamento #0"}));
    // Itaú 13 shows the settlement page without the payer panel; 30 and 31 with it.
    EXPECT_TRUE(Configura(EntradaConfigura(341, "13")).contains(QStringLiteral("visivel pnlPagadorItau off")));
    EXPECT_TRUE(Configura(EntradaConfigura(341, "31")).contains(QStringLiteral("visivel pnlPagadorItau on")));
    EXPECT_TRUE(Configura(EntradaConfigura(237, "19", "CNAB 240")).contains(QStringLiteral("mostra TabDupBancariaBradesco")));
    EXPECT_TRUE(Configura(EntradaConfigura(341, "19")).contains(QStringLiteral("mostra TabDupBancariaItau")));
}

TEST(ConfiguraModalidade, OlderBradescoPagesByKind)
{
    // 31: the third-party page shows, the active page is not changed.
    EXPECT_EQ(Configura(EntradaConfigura(237, "31", "CNAB 400")), kCabecaConfigura + QStringLiteral(R"(
visivel PageControl2 on
aba TabSheet_terceiro on
aba TabSheet_cc off
aba TabSheet_doc off
aba TabSheet_ChequeOp off)"));
    // Panel14 holds the bar-code parts and depends on the supplier bank: none gives off, 237
    // itself gives off, and another bank such as 341 gives on.
    TEntradaModalidade dda = EntradaConfigura(237, "30", "CNAB 400");
    EXPECT_TRUE(Configura(dda).contains(QStringLiteral("visivel Panel14 off"))) << "no supplier bank";
    // The null flag and the number are separate fields and must be set together: a number without
    // clearing the flag would still describe a row without a bank.
    dda.BancoFornecedorNulo = false;
    dda.BancoFornecedor = 237;
    EXPECT_TRUE(Configura(dda).contains(QStringLiteral("visivel Panel14 off")));
    dda.BancoFornecedor = 341;
    EXPECT_TRUE(Configura(dda).contains(QStringLiteral("visivel Panel14 on")));
    TEntradaModalidade ted = EntradaConfigura(237, "07", "CNAB 400");
    EXPECT_FALSE(Configura(ted).contains(QStringLiteral("grava CAMPO_LIVRE"))) << "an existing row keeps its DOC type";
    // Insertion and edit are both true now, as for a row that is new and open for typing. The DOC
    // type C is a default for such a row; on an existing one it would replace what was stored.
    ted.Insercao = true;
    EXPECT_TRUE(Configura(ted).contains(QStringLiteral("legenda TabSheet_doc = TED CIP\ngrava CAMPO_LIVRE = C")));
}

TEST(ConfiguraModalidade, DatabaseDrivenBanksTestKindsByContainment)
{
    TEntradaModalidade e = EntradaConfigura(41, "05");
    // Bank 41 writes its clearing code for kind 05 here on a new row, and below for kind 45 on an
    // edited one, so its set-up is not limited to one of the two states.
    e.Insercao = true;
    const QString banrisul = Configura(e);
    EXPECT_TRUE(banrisul.contains(QStringLiteral("ativa tabBanrisulContaCorrente")));
    EXPECT_TRUE(banrisul.contains(QStringLiteral("habilitado rgpBanrisulCamaraCompensacao off")));
    EXPECT_TRUE(banrisul.contains(QStringLiteral("grava CODIGO_COMPENSACAO = 700")));
    const QString pix = Configura(EntradaConfigura(41, "45"));
    EXPECT_TRUE(pix.contains(QStringLiteral("editavel edt_Banrisul_chave_pix on")));
    // Three outcomes for the same group of controls: kind 05 fixes 700 and locks the choice, kind
    // 45 writes 009, and kind 01 leaves the clearing house open to the user.
    EXPECT_TRUE(pix.contains(QStringLiteral("grava CODIGO_COMPENSACAO = 009")));
    EXPECT_TRUE(Configura(EntradaConfigura(41, "01")).contains(QStringLiteral("habilitado rgpBanrisulCamaraCompensacao on")));
    // "1" is contained in "01, 03, ...": the credit page.
    EXPECT_TRUE(Configura(EntradaConfigura(41, "1")).contains(QStringLiteral("ativa tabBanrisulContaCorrente")));
    // Bank 422 uses short words as kinds, not numbers, so its codes cannot be converted or padded
    // like those of the other banks.
    EXPECT_TRUE(Configura(EntradaConfigura(422, "CHQ")).contains(QStringLiteral("legenda tabSafraContaCorrente = Cheque Administrativo")));
    // The item is chosen first and the group disabled right after. The two lines are matched as
    // one text, so another action between them would fail the test.
    EXPECT_TRUE(Configura(EntradaConfigura(422, "TED")).contains(QStringLiteral("escolhe rgpSafraCamaraCompensacao #1\nhabilitado rgpSafraCamaraCompensacao off")));
    // Sofisa and Sicoob set the clearing in edit state only; a new row gets it elsewhere.
    TEntradaModalidade sofisa = EntradaConfigura(637, "41");
    EXPECT_TRUE(Configura(sofisa).contains(QStringLiteral("grava CODIGO_COMPENSACAO = 018")));
    // The only difference from the call above is the insert flag, which is enough to suppress the
    // clearing write for bank 637.
    sofisa.Insercao = true;
    EXPECT_FALSE(Configura(sofisa).contains(QStringLiteral("grava CODIGO_COMPENSACAO")));
    EXPECT_TRUE(Configura(EntradaConfigura(637, "47")).contains(QStringLiteral("habilitado edt_sofisa_pix_qrcode on")));
    EXPECT_TRUE(Configura(EntradaConfigura(756, "11")).contains(QStringLiteral("modo-leiaute RdGTipoLayoutTributosSicoob")));
}

TEST(ConfiguraModalidade, TwoCallsOnAnUnchangedRowGiveTheSameActions)
{
    // Runs 12 banks by 11 kinds, 132 pairs, many of them not listed for their bank, so unknown
    // combinations must also come back without an exception.
    for (int banco : {1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756})
        for (const char* k : {"01", "03", "11", "16", "22", "30", "31", "45", "47", "073", "CC"}) {
            // The rules must depend on the input alone: a value remembered from the first call
            // would make the second one differ. Bank 237 gets a layout because its rules choose
            // the page by it.
            const TEntradaModalidade e = EntradaConfigura(banco, k, banco == 237 ? "CNAB 240" : "");
            EXPECT_EQ(Configura(e), Configura(e)) << banco << " " << k;
        }
}

TEST(ConfiguraModalidade, TheFavouredPartyOfTheTitleWinsOverTheSuppliersDocument)
{
    TTituloModalidade t;
    // The title has both a supplier document and a favoured party with a document of its own. The
    // two numbers differ so that the result tells which one was used last.
    t.CodigoFavorecido = 5;
    t.RazaoSocialFornecedor = QStringLiteral("FORNECEDOR LTDA");
    t.TipoPessoaFornecedor = QStringLiteral("J");
    t.CgcFornecedor = QStringLiteral("11222333000181");
    t.CgcFavorecido = QStringLiteral("52998224725");
    t.RazaoFavorecido = QStringLiteral("FAVORECIDO");
    t.BancoFavorecido = Variant(341.0);
    t.AgenciaFavorecido = Variant(QStringLiteral("0999"));
    TEntradaModalidade e = EntradaConfigura(1, "01");
    // The defaults belong to a new row. Edicao is already true from the helper, and the second
    // half of the test shows that edit alone is not enough for these writes.
    e.Insercao = true;
    TRegistroModalidade r;
    // Every panel shows but the Itaú one, whose drawer and payer steps are another case.
    const auto todos = [](const QString& n) { return n != QLatin1String("pnlFavorecidoItau"); };
    // Stands for a title without company data; the Itaú panel, the one that would need it, is kept
    // hidden by the predicate above.
    const auto semEmpresa = [] { return std::optional<TEmpresaLocalModalidade>(); };
    const auto escritas = DefaultsFavorecidoModalidade(e, t, r, todos, semEmpresa);
    // Step 3 copied the supplier's document, step 5 replaced it.
    ASSERT_GE(escritas.size(), 4u);
    // The returned list keeps every write in order, while r holds just the last value of each
    // column. Both are checked: entry 2 still shows 11222333000181 although r ends with
    // 52998224725.
    EXPECT_EQ(escritas[1].Coluna, QStringLiteral("TIPO_PESSOA_FAVORECIDO"));
    EXPECT_EQ(escritas[2].Valor.ToString(), QStringLiteral("11222333000181"));
    EXPECT_EQ(r[QStringLiteral("CNPJ_CPF_FAVORECIDO")].ToString(), QStringLiteral("52998224725"));
    EXPECT_EQ(r[QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")].ToString(), QStringLiteral("FAVORECIDO"));
    EXPECT_EQ(r[QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")].ToString(), QStringLiteral("0999"));
    // An existing row gets none of the insert-time defaults.
    TRegistroModalidade existente;
    e.Insercao = false;
    // With the same visible panels and the same title, an empty list shows that the insert flag is
    // the condition; nothing is written or cleared on the existing row.
    EXPECT_TRUE(DefaultsFavorecidoModalidade(e, t, existente, todos, semEmpresa).empty());
}

TEST(ConfiguraModalidade, AHiddenFavouredPartyPanelClearsWhatTheDefaultsWrote)
{
    TTituloModalidade t;
    t.RazaoSocialFornecedor = QStringLiteral("FORNECEDOR LTDA");
    t.TipoPessoaFornecedor = QStringLiteral("J");
    t.CgcFornecedor = QStringLiteral("11222333000181");
    TEntradaModalidade e = EntradaConfigura(1, "16");
    // A new row is used on purpose in this case, because the defaults must have a reason to run
    // before the hidden panels clear their columns.
    e.Insercao = true;
    TRegistroModalidade r;
    // Banco do Brasil kind 16: the BB panels are hidden, the HSBC tab's own flag is set.
    const auto visivel = [](const QString& n) { return n == QLatin1String("TabHSBC"); };
    // Clearing comes after the defaults. In the reverse order a row of a kind that has no favoured
    // party would be saved with the supplier's name and document, although the user sees no field
    // for them.
    DefaultsFavorecidoModalidade(e, t, r, visivel, [] { return std::optional<TEmpresaLocalModalidade>(); });
    EXPECT_TRUE(r[QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")].IsNull());
    EXPECT_TRUE(r[QStringLiteral("CNPJ_CPF_FAVORECIDO")].IsNull());
    EXPECT_TRUE(r[QStringLiteral("TIPO_PESSOA_FAVORECIDO")].IsNull());
}

TEST(ConfiguraModalidade, TheItauPanelFillsDrawerAndPayerFromTheCompany)
{
    TEntradaModalidade e = EntradaConfigura(341, "30");
    TRegistroModalidade r;
    // The drawer is copied from the favoured party already in the row, and the payer comes from
    // the company, so these three values and those of the company are kept different.
    r[QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")] = Variant(QStringLiteral("FAV"));
    r[QStringLiteral("CNPJ_CPF_FAVORECIDO")] = Variant(QStringLiteral("123"));
    r[QStringLiteral("TIPO_PESSOA_FAVORECIDO")] = Variant(QStringLiteral("F"));
    // Counts the look-ups: the company is asked through a callback and not passed in, so the
    // caller can leave the query until the rules really need it.
    int perguntas = 0;
    const auto empresa = [&] {
        ++perguntas;
        return std::optional<TEmpresaLocalModalidade>(TEmpresaLocalModalidade{QStringLiteral("FRIGORIFICO"), QStringLiteral("J"), QStringLiteral("999")});
    };
    DefaultsFavorecidoModalidade(e, TTituloModalidade{}, r, [](const QString& n) { return n == QLatin1String("pnlFavorecidoItau"); }, empresa);
    // One look-up serves all the payer columns; asking once per column would raise the count.
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(r[QStringLiteral("RAZAO_SOCIAL_SACADOR")].ToString(), QStringLiteral("FAV"));
    EXPECT_EQ(r[QStringLiteral("RAZAO_SOCIAL_PAGADOR")].ToString(), QStringLiteral("FRIGORIFICO"));
    EXPECT_EQ(r[QStringLiteral("CNPJ_CPF_PAGADOR")].ToString(), QStringLiteral("999"));
    EXPECT_EQ(r[QStringLiteral("CNPJ_CPF_SACADOR")].ToString(), QStringLiteral("123"));
    // A consulted row asks nothing.
    e.Edicao = false;
    // With edit off, even a predicate that reports every panel as visible must not reach the
    // callback: the count stays at 1.
    TRegistroModalidade consulta;
    DefaultsFavorecidoModalidade(e, TTituloModalidade{}, consulta, [](const QString&) { return true; }, empresa);
    EXPECT_EQ(perguntas, 1);
}

TEST(ConfiguraModalidade, BanrisulPixSaveChecks)
{
    const QString m1 = QString::fromUtf8("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
    const QString m2 = QString::fromUtf8("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique");
    const QString m3 = QString::fromUtf8("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique");
    struct Caso {
        int camara;
        const char* modalidade;
        int tipoChave;
        const char* chave;
        QString esperado;
    };
    // Clearing house index 2 is PIX. With kind 01 it is refused (m1), with kind 45 a type is
    // required (m2), then a key that is not just blanks (m3). Type 4 identifies the account by
    // bank data, so its key may be empty. Index 1 passes for kind 01 without a type or key.
    for (const Caso& c : {Caso{2, "01", -1, "", m1}, Caso{1, "01", -1, "", QString()}, Caso{2, "45", -1, "", m2}, Caso{2, "45", 4, "", QString()},
                          Caso{2, "45", 1, "   ", m3}, Caso{2, "45", 0, "51999990000", QString()}})
        EXPECT_EQ(ConfereBanrisulPixModalidade(c.camara, QLatin1String(c.modalidade), c.tipoChave, QLatin1String(c.chave)), c.esperado)
            << c.camara << " " << c.modalidade << " " << c.tipoChave;
}

TEST(ConfiguraModalidade, CitibankBranchesAreElevenRowsOverDual)
{
    ASSERT_EQ(FiliaisCitibankModalidade().size(), 11u);
    // Row index 9 has the code 016, so the codes do not follow the position in the table and must
    // be kept as text for their leading zeros.
    EXPECT_STREQ(FiliaisCitibankModalidade()[9].codigo, "016");
    EXPECT_EQ(QString::fromUtf8(FiliaisCitibankModalidade()[9].filial), QString::fromUtf8("RIBEIRÃO PRETO"));
    const QString sql = SQLFiliaisCitibankModalidade();
    // Eleven selects need ten joins. A branch added to the table changes this number as well as
    // the size checked above.
    EXPECT_EQ(sql.count(QStringLiteral("UNION ALL")), 10);
    // The tag and the column names stand in the first select; in a UNION the first select names
    // the columns, so the later ones need no aliases.
    EXPECT_EQ(sql.count(QStringLiteral("/*PRG #6018 */")), 1);
    EXPECT_TRUE(sql.startsWith(QString::fromUtf8("SELECT /*PRG #6018 */ '001' \"Código\", 'SÃO PAULO' \"Filial\" FROM DUAL")));
}

#include "finance/payables/RegrasFormaLancamentoModalidade.h"

namespace {
// The writes of a choice as "COLUNA=valor" (null as "COLUNA~"), in order.
QStringList EscritasForma(int banco, const char* leiaute, const char* texto, bool insercao, bool fgts = false)
{
    // The list is chosen by bank and layout, and a null pointer means that the pair has no list.
    // Callers here use pairs that do have one.
    const TListaFormasModalidade* l = ListaFormasDoBancoModalidade(banco, QLatin1String(leiaute));
    EXPECT_NE(l, nullptr);
    int item = -1;
    // The item is found by its full text, including a trailing tab such as the one in "Tributo -
    // IPVA\t". The tests name items by text so that they do not depend on their index.
    for (size_t i = 0; i < l->itens.size(); ++i)
        if (QString::fromUtf8(l->itens[i].texto) == QString::fromUtf8(texto)) item = static_cast<int>(i);
    EXPECT_TRUE(texto == nullptr || item >= 0) << texto;
    QStringList s;
    // A null value becomes "COLUNA~" and an empty text "COLUNA=", so clearing a column and
    // blanking it remain two different results.
    for (const TEscritaFormaModalidade& e : AplicaFormaLancamentoModalidade(*l, item, insercao, fgts).Escritas)
        s << (e.Valor.IsNull() ? e.Coluna + QLatin1Char('~') : e.Coluna + QLatin1Char('=') + e.Valor.ToString());
    return s;
}
QString UltimoValor(const QStringList& escritas, const QString& coluna)
{
    QString v = QStringLiteral("<none>");
    for (const QString& e : escritas)
        if (e.startsWith(coluna + QLatin1Char('='))) v = e.mid(coluna.size() + 1);
        else if (e == coluna + QLatin1Char('~')) v = QStringLiteral("<null>");
    return v;
}
} // namespace

TEST(FormaLancamentoModalidade, BradescoCNAB240StoresItsCodesAndDefaultsANewRowToPurpose01)
{
    EXPECT_EQ(UltimoValor(EscritasForma(237, "CNAB 240", "Tributo - IPVA\t", false), QStringLiteral("MODALIDADE_PAGAMENTO")), QStringLiteral("25"));
    EXPECT_EQ(UltimoValor(EscritasForma(237, "CNAB 240", "Liquidação de Títulos do Próprio Banco", false), QStringLiteral("MODALIDADE_PAGAMENTO")),
              QStringLiteral("30"));
    // A new row gets the purpose 01 along with the kind 99, and its INSS code is cleared. The DARF
    // below must not mention the INSS column at all, which is different from clearing it.
    const QStringList novo = EscritasForma(237, "CNAB 240", "Cadastro de favorecidos \t", true);
    EXPECT_EQ(UltimoValor(novo, QStringLiteral("MODALIDADE_PAGAMENTO")), QStringLiteral("99"));
    EXPECT_EQ(UltimoValor(novo, QStringLiteral("FINALIDADE_DOC")), QStringLiteral("01"));
    EXPECT_EQ(UltimoValor(novo, QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")), QStringLiteral("<null>"));
    EXPECT_EQ(UltimoValor(EscritasForma(237, "CNAB 240", "Tributo - DARF Normal\t", false), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")),
              QStringLiteral("<none>")) << "the INSS code stays for a DARF";
    // The list is sorted as the chooser shows it, accents and case aside.
    const auto chave = [](const char* t) {
        // NFD splits a letter from its accent, and the marks are then removed, so Liquidação
        // compares as liquidacao. Comparing the raw text would sort accented letters after z.
        QString s = QString::fromUtf8(t).normalized(QString::NormalizationForm_D);
        s.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
        return s.toLower();
    };
    const auto& itens = ListaFormasDoBancoModalidade(237, QStringLiteral("CNAB 240"))->itens;
    ASSERT_EQ(itens.size(), 33u);
    // The comparison is strict, so two items that differ only in accents or case would fail as
    // well as a wrong order.
    for (size_t i = 1; i < itens.size(); ++i) EXPECT_LT(chave(itens[i - 1].texto), chave(itens[i].texto)) << itens[i].texto;
    EXPECT_EQ(ListaFormasDoBancoModalidade(237, QStringLiteral("CNAB 400")), nullptr);
}

TEST(FormaLancamentoModalidade, RealBarCodePaymentsFollowTheFGTSFlagAndTaxesBlankTheFavouredParty)
{
    const char* contas = "Pagamento de Contas e Tributos com Código de Barras";
    // For a new row the purpose is 98 without FGTS and 22 with it. On an edited row the column is
    // not written, so the purpose that was stored stays.
    EXPECT_EQ(UltimoValor(EscritasForma(356, "", contas, true, false), QStringLiteral("FINALIDADE_DOC")), QStringLiteral("98"));
    EXPECT_EQ(UltimoValor(EscritasForma(356, "", contas, true, true), QStringLiteral("FINALIDADE_DOC")), QStringLiteral("22"));
    EXPECT_EQ(UltimoValor(EscritasForma(356, "", contas, false), QStringLiteral("FINALIDADE_DOC")), QStringLiteral("<none>"));
    EXPECT_EQ(UltimoValor(EscritasForma(356, "", "Tributo - DPVAT SP", false), QStringLiteral("NUMERO_PARCELA_NOTIFICACAO")), QStringLiteral("5"));
    // Three forms without a favoured party write an empty name. The settlement title below leaves
    // the column untouched, so the name already in the row survives the change of form.
    for (const char* t : {"Tributo - DARF Normal", "Tributo - DPVAT SP", "Pagamento com Autenticação"})
        EXPECT_EQ(UltimoValor(EscritasForma(356, "", t, false), QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")), QString()) << t;
    EXPECT_EQ(UltimoValor(EscritasForma(356, "", "Liquidação de Títulos do Próprio Banco", false), QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")),
              QStringLiteral("<none>"));
    // The receipt is paid by the bank itself, so its own number 356 goes in as the supplier bank
    // and the account is blanked.
    const QStringList recibo = EscritasForma(356, "", "Recibo (OP à Disposição)", true);
    EXPECT_EQ(UltimoValor(recibo, QStringLiteral("CODIGO_BANCO_FORNECEDOR")), QStringLiteral("356"));
    EXPECT_EQ(UltimoValor(recibo, QStringLiteral("CONTA_CORRENTE_FORNECEDOR")), QString()) << "blanked, not emptied";
    EXPECT_EQ(UltimoValor(recibo, QStringLiteral("TIPO_CONTRIBUINTE")), QStringLiteral("<null>")) << "the taxpayer of step 2 is cleared";
}

TEST(FormaLancamentoModalidade, UnibancoTaxesUseTheirOwnCodesAndCitibankKeepsTheBranchOfIssue)
{
    struct Caso {
        const char* texto;
        const char* codigo;
    };
    // The codes of this bank run from 05 to 07 for these taxes and do not match the 16, 17 and 18
    // used by others, so they cannot be shared between the lists.
    for (const Caso& c : {Caso{"Tributo - DARF Simples", "05"}, Caso{"Tributo - DARF Normal", "06"}, Caso{"Tributo - GPS (Guia da Previdência Social)", "07"}}) {
        const QStringList e = EscritasForma(409, "", c.texto, false);
        EXPECT_EQ(UltimoValor(e, QStringLiteral("MODALIDADE_PAGAMENTO")), QLatin1String(c.codigo));
        EXPECT_EQ(UltimoValor(e, QStringLiteral("TIPO_CONTRIBUINTE")), QStringLiteral("1"));
        EXPECT_EQ(UltimoValor(e, QStringLiteral("FINALIDADE_DOC")), QStringLiteral("6"));
    }
    // Choosing the cheque leaves the branch column alone, whereas DOC and TED clear it. A cleared
    // branch on a cheque would lose what the user had picked.
    EXPECT_EQ(UltimoValor(EscritasForma(745, "", "Cheque administrativo", false), QStringLiteral("CODIGO_FILIAL")), QStringLiteral("<none>"));
    for (const char* t : {"DOC COMPE", "TED (novo)"})
        EXPECT_EQ(UltimoValor(EscritasForma(745, "", t, false), QStringLiteral("CODIGO_FILIAL")), QStringLiteral("<null>")) << t;
}

TEST(FormaLancamentoModalidade, PixItemsAndSantanderFlags)
{
    const TListaFormasModalidade& itau = *ListaFormasDoBancoModalidade(341, {});
    // Items are addressed by index here, 21 for the key and 22 for the QR code. A new item
    // inserted before them shifts both numbers.
    const TResultadoFormaModalidade pix = AplicaFormaLancamentoModalidade(itau, 21, false, false);
    EXPECT_TRUE(pix.Pix);
    EXPECT_EQ(pix.Modalidade, QStringLiteral("45"));
    const TResultadoFormaModalidade qr = AplicaFormaLancamentoModalidade(itau, 22, false, false);
    EXPECT_TRUE(qr.QRCode);
    QStringList colunas;
    for (const auto& e : qr.Escritas) colunas << e.Coluna;
    // The QR code replaces the key and the bank data, so both columns must be among the writes of
    // that choice.
    EXPECT_TRUE(colunas.contains(QStringLiteral("CHAVE_PIX")));
    EXPECT_TRUE(colunas.contains(QStringLiteral("BANCO_CREDITO")));
    const TListaFormasModalidade& santander = *ListaFormasDoBancoModalidade(33, {});
    EXPECT_TRUE(AplicaFormaLancamentoModalidade(santander, 0, false, false).ExigeSantander);
    // The flag is checked on five items that allow the observation and four that do not. Item 8
    // stands apart from the first four, so a simple upper limit on the index would not do.
    for (int i : {0, 1, 2, 3, 8}) EXPECT_TRUE(AplicaFormaLancamentoModalidade(santander, i, false, false).PermiteObservacao) << i;
    for (int i : {4, 5, 15, 17}) EXPECT_FALSE(AplicaFormaLancamentoModalidade(santander, i, false, false).PermiteObservacao) << i;
    EXPECT_EQ(QString::fromUtf8(santander.itens[8].texto), QString::fromUtf8("Caixa \"Autenticação\""));
    // No item chosen: no kind written.
    EXPECT_TRUE(AplicaFormaLancamentoModalidade(santander, -1, false, false).Modalidade.isEmpty());
}

TEST(LeitorModalidade, ALineGoesToTheBarCodeEditOfTheBankAndKind)
{
    EXPECT_EQ(EditLeitorModalidade(33, QStringLiteral("11"), QString()), QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra"));
    // Kinds 11 and 30 lead to two edits for this bank, because bar-code accounts and boletos sit
    // on separate pages. A scanned line sent to the wrong one would land on a hidden page.
    EXPECT_EQ(EditLeitorModalidade(33, QStringLiteral("30"), QString()), QStringLiteral("edtCodBarSantander"));
    EXPECT_EQ(EditLeitorModalidade(1, QStringLiteral("11"), QString()), QStringLiteral("edtCodBarBB")) << "one edit for every kind";
    EXPECT_EQ(EditLeitorModalidade(237, QStringLiteral("11"), QStringLiteral("CNAB 240")), QStringLiteral("edtCodBarraBradescoCtaTriComCodigoBarra"));
    // The layout matters for bank 237: "CNAB 240" has an edit for each page, and another text,
    // such as "CNAB 500", falls to the single edit of the older tab.
    EXPECT_EQ(EditLeitorModalidade(237, QStringLiteral("31"), QStringLiteral("CNAB 240")), QStringLiteral("edtCodBarBradesco"));
    EXPECT_EQ(EditLeitorModalidade(237, QStringLiteral("11"), QStringLiteral("CNAB 500")), QStringLiteral("ed_Codigo_Barra")) << "the older layout";
    EXPECT_EQ(EditLeitorModalidade(41, QStringLiteral("30"), QString()), QStringLiteral("edtBanrisulCodBarraTT"));
    EXPECT_EQ(EditLeitorModalidade(637, QStringLiteral("11"), QString()), QStringLiteral("EdtCodBarraSofisaCtaTriComCodigoBarra"));
    EXPECT_EQ(EditLeitorModalidade(756, QStringLiteral("31"), QString()), QStringLiteral("EdtCodBarraSicoob"));
    EXPECT_EQ(EditLeitorModalidade(422, QStringLiteral("11"), QString()), QStringLiteral("edtSafraCodBarraTT"));
    EXPECT_EQ(EditLeitorModalidade(104, QStringLiteral("31"), QString()), QString()) << "a bank without a tab";
    // An empty name tells the caller that there is no edit for the line; both an unlisted bank and
    // bank 0 give it.
    EXPECT_EQ(EditLeitorModalidade(0, QStringLiteral("31"), QString()), QString());
}

TEST(LeitorModalidade, SixteenLightsEachWithItsOwnLabel)
{
    QStringList luzes, rotulos;
    for (const TLuzLeitorModalidade& l : LuzesLeitorModalidade()) {
        luzes << QLatin1String(l.luz);
        rotulos << QLatin1String(l.rotulo);
    }
    // The count is taken first because removeDuplicates changes the list. It returns how many
    // entries it removed, so 0 means that all of them differ.
    EXPECT_EQ(luzes.size(), 16);
    EXPECT_EQ(luzes.removeDuplicates(), 0);
    EXPECT_EQ(rotulos.removeDuplicates(), 0);
    EXPECT_EQ(LegendaLuzLeitorModalidade(true), QStringLiteral("Leitor CodBar ativado"));
    EXPECT_EQ(LegendaLuzLeitorModalidade(false), QStringLiteral("Leitor CodBar desativado"));
}

#include "finance/payables/RegrasBancoFornecedorModalidade.h"
#include "platform/core/Exceptions.h"

namespace {
// Knows banks 1, 237 and 341 and returns a null value for the others, which is how the rules see a
// bank that is not registered. Bank 999 plays that part in the tests below.
Variant NomeBancoTesteModalidade(double banco)
{
    if (banco == 1) return Variant(QStringLiteral("BANCO DO BRASIL"));
    if (banco == 237) return Variant(QStringLiteral("BRADESCO"));
    if (banco == 341) return Variant(QStringLiteral("ITAU"));
    return Variant();
}
// Stands for a look-up that fails, as opposed to one that finds nothing: the forms treat the two
// differently, so both are needed.
Variant NomeBancoFalhaModalidade(double) { throw Exception(QStringLiteral("sem conexão")); }
}  // namespace

TEST(BancoFornecedorModalidade, CreditPagesNameTheAccountsBankByTheirForm)
{
    using F = TFormaBancoCreditoModalidade;
    // Banco do Brasil: bank 1 empties the clearing channel, 237 keeps it; an empty field keeps the old name.
    auto bb = SaidaBancoCreditoModalidade(F::CompensacaoBB, Variant(1.0), QStringLiteral("1"), NomeBancoTesteModalidade);
    // value_or with "?" separates the three outcomes: "?" means the name is left alone, an empty
    // text means it is emptied, and anything else is the new name.
    EXPECT_EQ(bb.BancoCredito.value_or(QStringLiteral("?")), QStringLiteral("BANCO DO BRASIL"));
    EXPECT_TRUE(bb.LimpaCompensacao);
    EXPECT_FALSE(SaidaBancoCreditoModalidade(F::CompensacaoBB, Variant(237.0), QStringLiteral("237"), NomeBancoTesteModalidade).LimpaCompensacao);
    EXPECT_FALSE(SaidaBancoCreditoModalidade(F::CompensacaoBB, Variant(), QString(), NomeBancoTesteModalidade).BancoCredito.has_value());
    // Real: an empty field empties the name.
    EXPECT_EQ(SaidaBancoCreditoModalidade(F::Simples, Variant(), QString(), NomeBancoTesteModalidade).BancoCredito.value_or(QStringLiteral("?")), QString());
    // Bradesco CNAB 240: an unknown bank is reported and takes the focus back, without aborting.
    auto brd = SaidaBancoCreditoModalidade(F::Bradesco240, Variant(999.0), QStringLiteral("999"), NomeBancoTesteModalidade);
    EXPECT_EQ(brd.Erro, QStringLiteral("Banco não encontrado. Verifique!"));
    // Foco and Aborta are separate answers: this form asks for the focus but lets the caller go
    // on, while the Banrisul one below stops it.
    EXPECT_TRUE(brd.Foco);
    EXPECT_FALSE(brd.Aborta);
    // Banrisul: an unknown bank is refused and the name emptied; a blank field does nothing.
    auto ban = SaidaBancoCreditoModalidade(F::Aborta, Variant(999.0), QStringLiteral("999"), NomeBancoTesteModalidade);
    EXPECT_EQ(ban.Erro, QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!"));
    EXPECT_TRUE(ban.Aborta);
    // The name is emptied together with the refusal; otherwise the screen would show the old
    // bank's name beside the number 999.
    EXPECT_EQ(ban.BancoCredito.value_or(QStringLiteral("?")), QString());
    auto branco = SaidaBancoCreditoModalidade(F::Aborta, Variant(), QStringLiteral("  "), NomeBancoTesteModalidade);
    EXPECT_TRUE(branco.Erro.isEmpty());
    // A field of blanks is taken as not filled in: there is no message and no write, so leaving
    // the field without typing costs the user nothing.
    EXPECT_FALSE(branco.BancoCredito.has_value());
    // Older Bradesco and HSBC ignore a failing look-up; HSBC leaves bank 0 alone.
    EXPECT_FALSE(SaidaBancoCreditoModalidade(F::Antigo, Variant(237.0), QStringLiteral("237"), NomeBancoFalhaModalidade).BancoCredito.has_value());
    EXPECT_FALSE(SaidaBancoCreditoModalidade(F::SemZero, Variant(0.0), QStringLiteral("0"), NomeBancoTesteModalidade).BancoCredito.has_value());
    // The simple form has no handling of its own, so the exception from the look-up reaches the
    // caller, unlike the two forms above with the same kind of failure or with bank 0.
    EXPECT_THROW(SaidaBancoCreditoModalidade(F::Simples, Variant(1.0), QStringLiteral("1"), NomeBancoFalhaModalidade), Exception);
    // The older Bradesco DDA page: the bar-code parts for another bank than 237 only.
    EXPECT_EQ(SaidaBancoCreditoModalidade(F::DDA, Variant(237.0), QStringLiteral("237"), NomeBancoTesteModalidade).Painel14, std::optional<bool>(false));
    // The answer is optional because the other forms do not decide about this panel; comparing
    // with a filled optional also proves that a decision was made.
    EXPECT_EQ(SaidaBancoCreditoModalidade(F::DDA, Variant(341.0), QStringLiteral("341"), NomeBancoTesteModalidade).Painel14, std::optional<bool>(true));
    EXPECT_EQ(SaidaBancoCreditoModalidade(F::DDA, Variant(), QString(), NomeBancoTesteModalidade).Painel14, std::optional<bool>(false));
}

TEST(BancoFornecedorModalidade, ASettlementBankProposesItsTypeWhenChangedOrWithoutOne)
{
    using F = TFormaBancoDocumentoModalidade;
    // Typed 341 after the window was shown with 237: proposed.
    auto s = SaidaBancoDocumentoModalidade(F::Padrao, Variant(341.0), QStringLiteral("341"), 237, Variant(5.0), NomeBancoTesteModalidade);
    // The label takes the bank's name in every case that finds one. The proposal is a separate
    // answer, given when the bank differs from the one shown before (341 against 237) or when
    // there is no type yet.
    EXPECT_EQ(s.Rotulo, QStringLiteral("ITAU"));
    EXPECT_TRUE(s.Propoe);
    // Left again with 341 and a type set: only the type's description.
    EXPECT_FALSE(SaidaBancoDocumentoModalidade(F::Padrao, Variant(341.0), QStringLiteral("341"), 341, Variant(5.0), NomeBancoTesteModalidade).Propoe);
    // No type yet: proposed.
    EXPECT_TRUE(SaidaBancoDocumentoModalidade(F::Padrao, Variant(341.0), QStringLiteral("341"), 341, Variant(), NomeBancoTesteModalidade).Propoe);
    // A failing look-up empties the label except where it is not caught.
    EXPECT_EQ(SaidaBancoDocumentoModalidade(F::Padrao, Variant(341.0), QStringLiteral("341"), 0, Variant(), NomeBancoFalhaModalidade).Rotulo, QString());
    // The same failing look-up that gives an empty label above must pass through in this form, so
    // the handling belongs to the form and not to the look-up.
    EXPECT_THROW(SaidaBancoDocumentoModalidade(F::SemCaptura, Variant(341.0), QStringLiteral("341"), 0, Variant(), NomeBancoFalhaModalidade), Exception);
    // CNAB 240 Bradesco: an unknown typed bank is reported and the handler goes on.
    auto b = SaidaBancoDocumentoModalidade(F::Bradesco240, Variant(999.0), QStringLiteral("999"), 0, Variant(), NomeBancoTesteModalidade);
    EXPECT_EQ(b.Erro, QStringLiteral("Banco não encontrado. Verifique!"));
    // Reporting the unknown bank does not end the work: the type is still proposed, as there is
    // none in this row.
    EXPECT_TRUE(b.Propoe);
}

TEST(BancoFornecedorModalidade, EveryFieldAndButtonBelongsToOneMember)
{
    QStringList campos, botoes;
    // Credit and document banks go into the same two lists, so a field or button shared between
    // the two tables is found as well as one repeated inside a table.
    for (const TBancoCreditoModalidade& b : BancosCreditoModalidade()) campos << QLatin1String(b.campo), botoes << QLatin1String(b.botao);
    for (const TBancoDocumentoModalidade& b : BancosDocumentoModalidade()) campos << QLatin1String(b.campo), botoes << QLatin1String(b.botao);
    // The 28 covers both tables together. It is read before removeDuplicates, which would
    // otherwise shorten the list first.
    EXPECT_EQ(campos.size(), 28);
    EXPECT_EQ(campos.removeDuplicates(), 0);
    EXPECT_EQ(botoes.removeDuplicates(), 0);
}

#include "finance/payables/RegrasAbasAntigasModalidade.h"

TEST(AbasAntigasModalidade, OlderBradescoKindsOpenTheirPageWithTheValueAndTimeOfTheTable)
{
    TEntradaAbaAntigaModalidade e;
    e.Modalidade = QStringLiteral("07");
    e.ItemTipoDoc = 0;
    // Kind 07 fixes the caption, locks the value and shows the time field and its group in one
    // arrangement. Kind 08, just below, unlocks the value again, so each kind has to state it
    // explicitly.
    const QString ted = DescreveAcoesModalidade(ArranjoBradescoAntigoModalidade(e));
    EXPECT_TRUE(ted.contains(QStringLiteral("legenda TabSheet_doc = TED CIP")));
    EXPECT_TRUE(ted.contains(QStringLiteral("editavel DBEdit1 off")));
    EXPECT_TRUE(ted.contains(QStringLiteral("visivel AdrockDBDateTimeEdit4 on")));
    EXPECT_TRUE(ted.contains(QStringLiteral("visivel AdrockRadioGroup3 on")));
    EXPECT_FALSE(ted.contains(QStringLiteral("aba TabDDA"))) << "the DDA page is left as it is";
    e.Modalidade = QStringLiteral("08");
    EXPECT_TRUE(DescreveAcoesModalidade(ArranjoBradescoAntigoModalidade(e)).contains(QStringLiteral("editavel DBEdit1 on")));
    // Kind 01 writes the document kind on a new row only.
    e.Modalidade = QStringLiteral("01");
    EXPECT_FALSE(DescreveAcoesModalidade(ArranjoBradescoAntigoModalidade(e)).contains(QStringLiteral("grava TIPO_DOCUMENTO")));
    // From here on the same input describes a new row, and the flag stays set for the remaining
    // cases of the test.
    e.Insercao = true;
    EXPECT_TRUE(DescreveAcoesModalidade(ArranjoBradescoAntigoModalidade(e)).contains(QStringLiteral("grava TIPO_DOCUMENTO = 05")));
    // Kind 31 names the document's bank when there is one; an unlisted kind leaves the tab.
    e.Modalidade = QStringLiteral("31");
    EXPECT_FALSE(DescreveAcoesModalidade(ArranjoBradescoAntigoModalidade(e)).contains(QStringLiteral("saida edBanco")));
    // Kind 31 runs the exit of the bank field so that the bank's name appears without the user
    // visiting the field. With no bank there is nothing to look up, and the exit is left out.
    e.BancoFornecedor = 341;
    EXPECT_TRUE(DescreveAcoesModalidade(ArranjoBradescoAntigoModalidade(e)).contains(QStringLiteral("saida edBanco")));
    e.Modalidade = QStringLiteral("45");
    // An unlisted kind gives no action at all, not even a head, so the tab keeps the state of the
    // previous kind.
    EXPECT_TRUE(ArranjoBradescoAntigoModalidade(e).empty());
    // The kind box: TED CIP on a new row writes "C"; DDA shows the parts for another bank than 237.
    EXPECT_TRUE(DescreveAcoesModalidade(EscolhaBradescoAntigoModalidade(4, e)).contains(QStringLiteral("grava CAMPO_LIVRE = C")));
    EXPECT_TRUE(DescreveAcoesModalidade(EscolhaBradescoAntigoModalidade(7, e)).contains(QStringLiteral("mostra TabDDA")));
    e.BancoFornecedorNulo = false;
    EXPECT_TRUE(DescreveAcoesModalidade(EscolhaBradescoAntigoModalidade(7, e)).contains(QStringLiteral("visivel Panel14 on")));
    // at(1) checks the range, so an answer with fewer than two actions fails the test cleanly.
    EXPECT_TRUE(CliqueTipoDocModalidade(1).at(1).Ligado) << "D: the title's purpose group";
}

TEST(AbasAntigasModalidade, LeavingTheDdaAccountTypeDefaultsAnEmptyDocumentTypeWhileItsGroupShows)
{
    struct Caso {
        bool visivel;
        const char* tipo;
        bool padrao, foca;
    };
    // Blanks count as an empty type. With the group visible the focus moves to it in every case,
    // and the default is filled in just when the type is empty; with the group hidden neither
    // happens, so the focus is not sent to a control that cannot take it.
    for (const Caso& c : {Caso{true, "", true, true}, Caso{true, "  ", true, true}, Caso{true, "04", false, true},
                          Caso{false, "", false, false}, Caso{false, "04", false, false}}) {
        const TSaidaTipoContaDDAModalidade s = SaidaTipoContaDDAModalidade(c.visivel, QLatin1String(c.tipo));
        EXPECT_EQ(s.DocumentoPadrao, c.padrao) << c.visivel << " '" << c.tipo << "'";
        EXPECT_EQ(s.FocaDocumento, c.foca) << c.visivel << " '" << c.tipo << "'";
    }
}

TEST(AbasAntigasModalidade, HsbcKindsLockTheAccountPartsOfTheTable)
{
    TEntradaAbaAntigaModalidade e;
    e.Modalidade = QStringLiteral("34");
    // Kind 34 locks the account parts and shows one extra field. The check after the loop matters
    // as much: DBEdit3 must not be named at all, so the arrangement leaves its state as it was.
    const QString tributos = DescreveAcoesModalidade(ArranjoHSBCModalidade(e));
    for (const char* c : {"editavel AdrockDBRadioGroup12 off", "editavel DBEdit7 off", "editavel DBEdit8 off", "visivel DBEdit11 on",
                          "legenda TabSheet1 = Arrecadação de Tributos Federeais"})
        EXPECT_TRUE(tributos.contains(QString::fromUtf8(c))) << c;
    EXPECT_FALSE(tributos.contains(QStringLiteral("DBEdit3"))) << "the value unchanged";
    e.Modalidade = QStringLiteral("02");
    const QString adm = DescreveAcoesModalidade(ArranjoHSBCModalidade(e));
    EXPECT_TRUE(adm.contains(QStringLiteral("editavel DBEdit9 on")));
    // Kind 02 treats two neighbouring fields differently, opening DBEdit9 and locking DBEdit10, so
    // they cannot be switched as a pair.
    EXPECT_TRUE(adm.contains(QStringLiteral("editavel DBEdit10 off")));
    // The kind box: default bank 399 for an empty one, "31" drops an HSBC supplier bank, the blank item nothing.
    const QString conta = DescreveAcoesModalidade(EscolhaHSBCModalidade(0, e));
    // The default bank 399 is written and then the exit of its field is run, so that whatever
    // depends on the bank is refreshed as if it had been typed.
    EXPECT_TRUE(conta.contains(QStringLiteral("grava CODIGO_BANCO_FORNECEDOR = 399")));
    EXPECT_TRUE(conta.contains(QStringLiteral("saida DBEdit6")));
    // The item at index 7 does the reverse of the default: a supplier bank of 399 is removed,
    // because that kind is meant for another bank. The null flag is cleared too, so that the
    // number counts.
    e.BancoFornecedor = 399;
    e.BancoFornecedorNulo = false;
    EXPECT_TRUE(DescreveAcoesModalidade(EscolhaHSBCModalidade(7, e)).contains(QStringLiteral("limpa CODIGO_BANCO_FORNECEDOR")));
    EXPECT_FALSE(DescreveAcoesModalidade(EscolhaHSBCModalidade(2, e)).contains(QStringLiteral("saida"))) << "DOC: no default bank";
    EXPECT_TRUE(EscolhaHSBCModalidade(8, e).empty());
}

#include "finance/payables/RegrasContasTributosModalidade.h"

TEST(ContasTributosModalidade, BlocksAreCheckedInTheirOrderAndMakeTheCodeOnlyWhenComplete)
{
    EXPECT_EQ(ConfereBlocoLinhaModalidade(QString(), QString()), TRecusaBlocoModalidade::Nenhuma) << "an empty block";
    // With 11 characters the block lacks its check digit and is refused for its size before
    // anything else, although block 1 is just as short.
    EXPECT_EQ(ConfereBlocoLinhaModalidade(QStringLiteral("82660000001"), QStringLiteral("82660000001")), TRecusaBlocoModalidade::Tamanho);
    // This block is correct in itself. It is refused because block 1, which holds the digit that
    // names the modulus, is not complete yet, so its check digit cannot be judged.
    EXPECT_EQ(ConfereBlocoLinhaModalidade(QStringLiteral("234500012039"), QStringLiteral("8266")), TRecusaBlocoModalidade::Bloco1);
    // Modulo 10 of 23450001203: the weighted digits add up to 31, and 40 - 31 = 9, the last digit
    // of the block. The next line ends in 8 and is refused.
    EXPECT_EQ(ConfereBlocoLinhaModalidade(QStringLiteral("234500012039"), QStringLiteral("826600000010")), TRecusaBlocoModalidade::Nenhuma);
    EXPECT_EQ(ConfereBlocoLinhaModalidade(QStringLiteral("234500012038"), QStringLiteral("826600000010")), TRecusaBlocoModalidade::Digito);
    // Modulus 11 when the third digit of block 1 is neither 6 nor 7.
    EXPECT_EQ(ConfereBlocoLinhaModalidade(QStringLiteral("234500012039"), QStringLiteral("828600000010")), TRecusaBlocoModalidade::Digito);
    // The twelfth digit of each block is dropped and the four pieces of 11 are joined:
    // 82660000001, 23450001203, 01231123456 and 78901234567 make the 44 digits.
    EXPECT_EQ(CodigoBarraDosBlocosModalidade({QStringLiteral("826600000010"), QStringLiteral("234500012039"), QStringLiteral("012311234566"),
                                              QStringLiteral("789012345672")}),
              QStringLiteral("82660000001234500012030123112345678901234567"));
    EXPECT_TRUE(CodigoBarraDosBlocosModalidade({QStringLiteral("826600000010"), QStringLiteral("234500012039"), QStringLiteral("012311234566"),
                                                QString()})
                    .isEmpty());
    // Asserted and not just expected, because the next line reads through the pointer. Bank 341
    // gives null: it has no such page in this table.
    ASSERT_NE(ContasTributosDoBancoModalidade(41), nullptr);
    EXPECT_FALSE(ContasTributosDoBancoModalidade(41)->focoSempreNoBloco) << "Banrisul moves the focus by the refusal";
    EXPECT_EQ(ContasTributosDoBancoModalidade(341), nullptr);
}

#include "finance/payables/RegrasChavePixModalidade.h"

TEST(ChavePixModalidade, LimitsTypingAndTheChecksOnLeavingTheKey)
{
    EXPECT_EQ(LimiteChavePixModalidade(0), 14);
    EXPECT_EQ(LimiteChavePixModalidade(1), 77);
    EXPECT_EQ(LimiteChavePixModalidade(2), 14);
    EXPECT_EQ(LimiteChavePixModalidade(3), 40);
    EXPECT_EQ(LimiteChavePixModalidade(-1), 40);
    // Telefone: 1, 1, 9 typed into an empty key give 1, +5511, +55119.
    QString chave;
    for (QChar c : {QLatin1Char('1'), QLatin1Char('1'), QLatin1Char('9')}) {
        // The result holds the text before the typed character, so the caller adds the character
        // itself. An empty key is left alone, "1" becomes "+551", and a key already prefixed is
        // not prefixed again.
        const TTeclaChavePixModalidade t = TeclaChavePixModalidade(0, chave, c);
        EXPECT_FALSE(t.Descarta);
        chave = t.Texto + c;
    }
    EXPECT_EQ(chave, QStringLiteral("+55119"));
    // Backspace on a one-digit key: the prefix first.
    const TTeclaChavePixModalidade volta = TeclaChavePixModalidade(0, QStringLiteral("7"), QChar(8));
    EXPECT_EQ(volta.Texto, QStringLiteral("+557"));
    EXPECT_FALSE(volta.Descarta);
    // Rewriting the text moves the cursor, so it has to go back to the end; otherwise the
    // backspace would not act on the last digit.
    EXPECT_TRUE(volta.CursorNoFim);
    // A letter or punctuation mark is dropped for Telefone and CPF/CNPJ only.
    EXPECT_TRUE(TeclaChavePixModalidade(2, QStringLiteral("123"), QLatin1Char('.')).Descarta);
    EXPECT_TRUE(TeclaChavePixModalidade(0, QStringLiteral("+5511"), QLatin1Char('a')).Descarta);
    EXPECT_FALSE(TeclaChavePixModalidade(1, QStringLiteral("a"), QLatin1Char('@')).Descarta);
    // Leaving: e-mail needs an at sign, CPF/CNPJ 11 or 14 characters (blanks aside); empty passes.
    EXPECT_EQ(ConfereChavePixSaidaModalidade(1, QStringLiteral("financeiro.fornecedor.com")),
              QString::fromUtf8("O padrão do Tipo Chave E-mail está incorreto\rFavor verificar."));
    // The messages of this function break the line with \r, while ConfereChavePix in the general
    // rules uses \n, so the two texts cannot be compared with or swapped for each other.
    EXPECT_TRUE(ConfereChavePixSaidaModalidade(1, QStringLiteral("a@b.com")).isEmpty());
    EXPECT_TRUE(ConfereChavePixSaidaModalidade(2, QStringLiteral(" 12345678901 ")).isEmpty());
    EXPECT_TRUE(ConfereChavePixSaidaModalidade(2, QStringLiteral("12345678901234")).isEmpty());
    // Twelve characters lie between the two accepted lengths: the rule is 11 or 14 exactly and not
    // a range.
    EXPECT_EQ(ConfereChavePixSaidaModalidade(2, QStringLiteral("123456789012")),
              QString::fromUtf8("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\rFavor verificar."));
    EXPECT_TRUE(ConfereChavePixSaidaModalidade(2, QString()).isEmpty());
    // Banrisul: a key locks the account, bank data or no type keeps it open.
    EXPECT_FALSE(ContaBanrisulLivreModalidade(true, 1));
    // Type 4 is bank data, so the account has to stay open to be typed. The last case passes false
    // with type 1: outside PIX the type has no say.
    EXPECT_TRUE(ContaBanrisulLivreModalidade(true, 4));
    EXPECT_TRUE(ContaBanrisulLivreModalidade(true, -1));
    EXPECT_TRUE(ContaBanrisulLivreModalidade(false, 1));
}

#include "finance/payables/RegrasTributoModalidade.h"

TEST(TributoModalidade, TheGpsListAndTheTaxPageOfTheDatabaseBanks)
{
    // The size and the 74 joins below go together, one less than the number of codes; a code added
    // to the list changes both.
    EXPECT_EQ(CodigosGPSModalidade().size(), 75u);
    const QString sql = SQLTipoDocUnbModalidade();
    EXPECT_TRUE(sql.contains(QStringLiteral("SELECT /*PRG #6018 */ 1201 \"Código\"")));
    EXPECT_TRUE(sql.contains(QStringLiteral("2100 \"Código\", 'Empresas em Geral CNPJ' \"Descrição\", '3' \"Tipo documento\"")));
    EXPECT_TRUE(sql.endsWith(QStringLiteral("ORDER BY \"Tipo documento\"")));
    EXPECT_EQ(sql.count(QStringLiteral("UNION ALL")), 74);
    // The published descriptions; a code without one shows the code alone.
    const std::pair<int, const char*> descricoes[] = {
        {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"}, {2100, "Empresas em Geral CNPJ"},
        {2208, "Empresas em Geral CEI"}, {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)"},
        {3204, "3204"}, {2003, "2003"}, {4308, "4308"}, {6459, "6459"}};
    for (const auto& [codigo, descricao] : descricoes) {
        // The init capture c = codigo is needed because a structured binding cannot be captured
        // directly before C++20.
        const auto it = std::find_if(CodigosGPSModalidade().begin(), CodigosGPSModalidade().end(),
                                     [c = codigo](const TCodigoGPSModalidade& g) { return g.codigo == c; });
        // The search must succeed before the entry is read, so a code that is absent ends the test
        // here with its number in the message.
        ASSERT_NE(it, CodigosGPSModalidade().end()) << codigo;
        EXPECT_EQ(QString::fromUtf8(it->descricao), QString::fromUtf8(descricao)) << codigo;
    }
    for (const TCodigoGPSModalidade& g : CodigosGPSModalidade())
        EXPECT_FALSE(QString::fromUtf8(g.descricao).contains(QStringLiteral("Código de Pagamento"))) << g.codigo;
    // Banrisul DARF Simples: the period by day, 8 characters, reference and payment code hidden.
    TEntradaModalidade e;
    e.Banco = 41;
    e.Modalidade = QStringLiteral("18");
    const QString simples = DescreveAcoesModalidade(RegrasConfiguraModalidade(e));
    EXPECT_TRUE(simples.contains(QString::fromUtf8("legenda LblExercicioBanrisul = Exercício (DDMMAAAA)")));
    // The length follows the caption: DDMMAAAA takes 8 characters. Kind 17 goes back to 6, so each
    // kind must set the length again or the field would keep the limit of the kind chosen before.
    EXPECT_TRUE(simples.contains(QStringLiteral("tamanho edtExercicioBanrisul #8")));
    EXPECT_TRUE(simples.contains(QStringLiteral("visivel edtBanrisulTributoCodPagamento off")));
    EXPECT_TRUE(simples.contains(QStringLiteral("visivel PnlBanrisulFavorecido off")));
    e.Modalidade = QStringLiteral("17");
    EXPECT_TRUE(DescreveAcoesModalidade(RegrasConfiguraModalidade(e)).contains(QStringLiteral("tamanho edtExercicioBanrisul #6")));
    e.Modalidade = QStringLiteral("16");
    EXPECT_TRUE(DescreveAcoesModalidade(RegrasConfiguraModalidade(e)).contains(QStringLiteral("visivel btnBanrisulTributoCodPagamento on")));
    // Sofisa takes every code from 16 to 27 as a tax.
    e.Banco = 637;
    // The value 20 lies inside the range and is not among the kinds tried above for bank 41, so a
    // list copied from there would miss it.
    e.Modalidade = QStringLiteral("20");
    EXPECT_TRUE(DescreveAcoesModalidade(RegrasConfiguraModalidade(e)).contains(QStringLiteral("ativa tabSofisaTributo")));
}

#include "finance/payables/RegrasAjusteCamposModalidade.h"

TEST(AjusteCamposModalidade, ANewBanrisulRowTakesTheClearingHouseOfItsKind)
{
    TEntradaAjusteModalidade e;
    e.Banco = 41;
    // The adjustment acts on a new row; the last check of this test turns the flag off and expects
    // no action at all, whatever the kind.
    e.Insercao = true;
    e.Modalidade = QStringLiteral("10");
    QString a = DescreveAcoesModalidade(AjustaCamposModalidade(e).Acoes);
    // Kind 10 goes through 018 and kind 03 through 700, so changing the kind on the same new row
    // has to write the code again.
    EXPECT_TRUE(a.contains(QStringLiteral("grava CODIGO_COMPENSACAO = 018")));
    EXPECT_TRUE(a.contains(QStringLiteral("grava FINALIDADE_TED = 5"))) << "a blank TED finality";
    EXPECT_TRUE(a.contains(QStringLiteral("grava INDICATIVO_FORMA_PAGAMENTO = 01"))) << "emptied, then blank";
    e.Modalidade = QStringLiteral("03");
    EXPECT_TRUE(DescreveAcoesModalidade(AjustaCamposModalidade(e).Acoes).contains(QStringLiteral("grava CODIGO_COMPENSACAO = 700")));
    // Kind 05 keeps the row apart from the opening defaults, and stores no kind.
    e.Modalidade = QStringLiteral("05");
    const TAjusteModalidade cinco = AjustaCamposModalidade(e);
    // The whole text is compared, so these two writes are all that kind 05 produces: no clearing
    // house and no TED purpose.
    EXPECT_EQ(DescreveAcoesModalidade(cinco.Acoes), QStringLiteral("grava TIPO_PESSOA_FAVORECIDO = F\ngrava TIPO_CONTRIBUINTE = 2"));
    // An absent value tells the caller to keep the kind it had remembered, which is not the same
    // as storing an empty one.
    EXPECT_FALSE(cinco.VModalidadePagamento.has_value());
    // PIX by key empties the supplier account; by bank data keeps it.
    e.Modalidade = QStringLiteral("45");
    // Index 1 is a key, which identifies the account by itself, so an account left from before is
    // cleared. Index 4 is bank data, where that account is the destination and must stay.
    e.ItemTipoChaveBanrisul = 1;
    a = DescreveAcoesModalidade(AjustaCamposModalidade(e).Acoes);
    EXPECT_TRUE(a.contains(QStringLiteral("grava CODIGO_COMPENSACAO = 009")));
    EXPECT_TRUE(a.contains(QStringLiteral("limpa CONTA_CORRENTE_FORNECEDOR")));
    e.ItemTipoChaveBanrisul = 4;
    EXPECT_FALSE(DescreveAcoesModalidade(AjustaCamposModalidade(e).Acoes).contains(QStringLiteral("limpa CONTA_CORRENTE_FORNECEDOR")));
    // Leaving a boleto kind for a credit kind forgets the bar-code type.
    e.Modalidade = QStringLiteral("01");
    // This is the kind that was in force before the change: 30 is a boleto and the new 01 is a
    // credit, and it is the passage between the two that clears the type.
    e.VModalidadePagamento = QStringLiteral("30");
    EXPECT_TRUE(DescreveAcoesModalidade(AjustaCamposModalidade(e).Acoes).contains(QStringLiteral("limpa ID_TIPO_CODBAR")));
    // An edited row is left alone.
    e.Insercao = false;
    EXPECT_TRUE(AjustaCamposModalidade(e).Acoes.empty());
}

// A kind is found in a list by its position in the list's text: an empty kind is in none.
TEST(ConfiguraModalidade, AKindIsInAListByPositionAndAnEmptyKindInNone)
{
    // The last rows guard a trap: a plain substring test finds an empty text in any list, so a row
    // without a kind would be taken for a credit or a PIX.
    const std::tuple<const char*, const char*, bool> casos[] = {
        {"03", "01, 03, 05, 41, 43", true}, {"41", "01, 03, 05, 41, 43", true}, {"11", "01, 03, 05, 41, 43", false},
        {"", "01, 03, 05, 41, 43", false},  {"", "45", false}};
    for (const auto& [modalidade, lista, esta] : casos)
        EXPECT_EQ(ModalidadeNaLista(QString::fromLatin1(modalidade), lista), esta) << modalidade << " in " << lista;
}

// Choosing a kind of a database-driven bank runs the supplier-bank exit of the page it
// shows: on the credit pages for a bank above 0, on the boleto pages for any bank typed;
// Banrisul's credit page ends with its key-type click, and Safra's boleto page chooses
// the document type "OUT" and occurrence "01" when none is chosen.
TEST(ConfiguraModalidade, AKindOfADatabaseDrivenBankRunsItsPagesSupplierBankExit)
{
    struct Caso {
        int banco;
        const char* modalidade;
        bool nulo;
        double fornecedor;
        const char* esperada;  // an action line the set-up must hold, "" none
        const char* ausente;   // one it must not hold, "" none
    };
    // For bank 41 the pages differ at zero: the credit page skips the exit for bank 0, while the
    // boleto page runs it for 0 and skips it just for a null field. For bank 422 a null bank still
    // chooses item 5 as document type and item 0 as occurrence.
    const Caso casos[] = {
        {41, "01", false, 341, "saida edtBanrisulBancoFornecedor", ""},
        {41, "01", false, 0, "", "saida edtBanrisulBancoFornecedor"},
        {41, "45", false, 341, "clique ckb_Banrisul_tipo_chave_pix", ""},
        {41, "31", false, 0, "saida edtBanrisulBancoFornecedorTT", ""},
        {41, "31", true, 0, "", "saida edtBanrisulBancoFornecedorTT"},
        {422, "TED", false, 237, "saida edtSafraBancoFornecedor", ""},
        {422, "CAB", false, 237, "saida edtSafraBancoFornecedorTT", ""},
        {422, "CAB", true, 0, "escolhe rgSafraTipoDocumentoTT #5", ""},
        {422, "COB", true, 0, "escolhe rgSafraCodigoOcorrenciaTT #0", ""},
        {637, "03", false, 341, "saida edtSofisaBancoFornecedor", ""},
        {637, "31", false, 341, "saida edtSofisaBancoFornecedorTT", ""},
        {756, "01", false, 341, "saida DBEdit156", ""},
        {756, "30", false, 341, "saida DBEdtCodBancoFornSicoob", ""},
    };
    for (const Caso& c : casos) {
        TEntradaModalidade e;
        e.Banco = c.banco;
        e.Modalidade = QLatin1String(c.modalidade);
        e.BancoFornecedorNulo = c.nulo;
        e.BancoFornecedor = c.fornecedor;
        e.Edicao = true;
        // Splitting into lines makes contains compare whole actions. In the joined text, "saida
        // edtBanrisulBancoFornecedor" would also be found inside the same name ending in TT, and
        // the absence checks would be wrong.
        const QStringList linhas = DescreveAcoesModalidade(RegrasConfiguraModalidade(e)).split(QLatin1Char('\n'));
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.banco).arg(QLatin1String(c.modalidade)).toStdString());
        // An empty text in the table switches the check off, so a case can demand an action,
        // forbid one, or do both.
        if (*c.esperada) EXPECT_TRUE(linhas.contains(QLatin1String(c.esperada))) << linhas.join(QLatin1Char('\n')).toStdString();
        if (*c.ausente) EXPECT_FALSE(linhas.contains(QLatin1String(c.ausente)));
    }
    // A chosen document type and occurrence stay.
    TEntradaModalidade e;
    e.Banco = 422;
    e.Modalidade = QStringLiteral("CAB");
    // Items 2 and 1 stand for choices already made. The defaults fill in a missing choice, so the
    // set-up must not name either group here.
    e.ItemSafraTipoDocumentoTT = 2;
    e.ItemSafraCodigoOcorrenciaTT = 1;
    const QString acoes = DescreveAcoesModalidade(RegrasConfiguraModalidade(e));
    EXPECT_FALSE(acoes.contains(QStringLiteral("rgSafraTipoDocumentoTT"))) << acoes.toStdString();
    EXPECT_FALSE(acoes.contains(QStringLiteral("rgSafraCodigoOcorrenciaTT")));
}
