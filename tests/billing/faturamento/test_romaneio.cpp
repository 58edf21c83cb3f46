// The rules every post of a load-list row must pass (in order, the selection-only post,
// the freight modalities that need no carrier), the bookkeeping after a post and after
// the query opens, the carrier from outside the group and the display formats.
#include "tests/billing/FaturamentoScript.h"
#include "platform/core/Exceptions.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include <gtest/gtest.h>

namespace {
using Campos = std::vector<std::pair<QString, Variant>>;

const QString kSQLParametros = QStringLiteral("FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

// A load list that passes every rule: carrier, seal and weighing present, no crew,
// no vehicle, no hooks, no CT-e order, no pallet control.
const std::vector<std::pair<Col, Variant>> kRomaneio = {
    {Col("SEQUENCIAL_ROMANEIO", ftFloat), 501.0},
    {Col("SELECAO_EDOC", ftFloat), 0.0},
    {Col("NUMERO_LACRE", ftString, 60), QStringLiteral("L-100")},
    {Col("USUARIO_LIBERACAO_FATURAMENTO", ftString, 30), Variant(Null)},
    {Col("ID_TIPO_OPERACAO_TRANSP", ftFloat), Variant(Null)},
    {Col("CODIGO_MODALIDADE_FRETE", ftFloat), 0.0},
    {Col("SEQUENCIAL_TRANSPORTADORA", ftFloat), 7.0},
    {Col("RAZAO_SOCIAL", ftString, 60), QStringLiteral("TRANSPORTES SUL")},
    {Col("CODIGO_MOTORISTA", ftFloat), Variant(Null)},
    {Col("MOTORISTA_NOME", ftString, 60), Variant(Null)},
    {Col("CODIGO_ENTREGADOR", ftFloat), Variant(Null)},
    {Col("ENTREGADOR_NOME", ftString, 60), Variant(Null)},
    {Col("CODIGO_ENTREGADOR2", ftFloat), Variant(Null)},
    {Col("ENTREGADOR_NOME2", ftString, 60), Variant(Null)},
    {Col("CODIGO_VEICULO", ftFloat), Variant(Null)},
    {Col("QUANTIDADE_GANCHO", ftFloat), 0.0},
    {Col("QUANTIDADE_PALLET", ftFloat), 0.0},
    {Col("ID_PESAGEM", ftFloat), 900.0},
    {Col("CODIGO_SETOR_ENTREGA", ftFloat), Variant(Null)},
    {Col("ID_SETOR_ENTREGA", ftFloat), Variant(Null)},
    {Col("ID_CTE_PEDIDO", ftFloat), Variant(Null)},
    {Col("LOCAL_EXPEDICAO", ftString, 1), QStringLiteral("F")},
    {Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat), Variant(Null)},
    {Col("JUSTIFICATIVA_ALTERACAO_FRETE", ftString, 400), Variant(Null)},
    {Col("ATIVAR_CONTROLE_PALLET", ftFloat), 0.0},
    {Col("NOTAS_FISCAIS", ftFloat), 0.0},
    {Col("NOTAS_IMPRESSAS", ftFloat), 0.0},
    {Col("CODIGO_EMPRESA", ftFloat), 1.0},
    {Col("VALOR_FRETE", ftFloat), 1.5},
    {Col("VALOR_FRETE_TABELA", ftFloat), 1.5},
    {Col("TOTAL_FRETE_ROMANEIO", ftFloat), 0.0},
    {Col("DESPESA_ADICIONAL_FRETE", ftFloat), 0.0},
    {Col("CAPACIDADE_CARGA", ftFloat), 0.0},
};

struct Regras : FaturamentoTeste {
    void SetUp() override
    {
        s.Parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"), 0);
        Abre();
        f = &s.CriaEMostra();
        Parametros({});
        // Carrier 7 belongs to an active entity unless a test says otherwise.
        db->OnContaining("SELECT id_entidade FROM NORVA_VEN.transportadora").Returns({"ID_ENTIDADE"}, {{70.0}});
        Entidade(70, 1);
    }
    void TearDown() override
    {
        s.Destroi();
        EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
    }

    void Parametros(const Campos& valores)
    {
        Campos todos = {{"ATIVAR_INTEGRACAO_MULTI_CTE", 0.0}, {"LAYOUT_INTEGRACAO", QStringLiteral("X")},
                        {"SOLICITA_PLACA_EXPEDICAO", 0.0}};
        for (const auto& v : valores) todos.push_back(v);
        for (const auto& [nome, v] : todos) s.Parametro(nome, v);
        f->Q_Parametros.Close();
        f->Q_Parametros.Open();
    }
    void Entidade(double id, int ativa)
    {
        db->OnContaining("select ativa from norva_ven.entidade").WhenParam(QStringLiteral("id_entidade"), id).Returns({"ATIVA"}, {{double(ativa)}});
    }
    void Abre(const Campos& alteracoes = {})
    {
        CamposLinha linha;
        for (const auto& [c, v] : kRomaneio) {
            Variant valor = v;
            for (const auto& [nome, nv] : alteracoes)
                if (nome == c.Name) valor = nv;
            linha.push_back({c.Name, valor});
        }
        s.Romaneios({linha});
        if (!f) return;
        f->Q_Romaneio.Close();
        f->Q_Romaneio.Open();
        db->ClearLog(); // the rules' statements only
    }
    void Edita(const Campos& valores)
    {
        f->Q_Romaneio.Edit();
        for (const auto& [nome, v] : valores) f->Q_Romaneio.FieldByName(nome).Value(v);
    }
    // The detail editor exists (created, not shown) and a real edit is being stored.
    TF_Faturamento_Detalhe_Romaneio* ComEditor(bool grava = true)
    {
        auto* ed = new TF_Faturamento_Detalhe_Romaneio(f, &f->Contexto);
        f->grava_romaneio = grava;
        return ed;
    }
    QString UltimaMensagem() const { return dialogs.Calls().empty() ? QString() : dialogs.Calls().back().text; }
    // Posts the edited row. With a message the post is refused with it (a message of
    // that type with an OK button, when a type is given) and the edit is cancelled;
    // without one the post goes through.
    void Grava(const char* mensagem, int tipo = -1)
    {
        if (!mensagem) {
            f->Q_Romaneio.Post();
            return;
        }
        dialogs.Expect(QString::fromUtf8(mensagem));
        EXPECT_THROW(f->Q_Romaneio.Post(), EAbort);
        if (tipo >= 0) {
            if (dialogs.Calls().empty()) {
                ADD_FAILURE() << "no message was shown";
            } else {
                EXPECT_EQ(dialogs.Calls().back().type, tipo);
                EXPECT_EQ(dialogs.Calls().back().buttons, mbOK);
            }
        }
        f->Q_Romaneio.Cancel();
    }
};
} // namespace

TEST_F(Regras, TickingARowSkipsTheRulesButARealEditOfATickedRowIsJudged)
{
    Abre({{"SEQUENCIAL_TRANSPORTADORA", Variant(Null)}, {"RAZAO_SOCIAL", Variant(Null)}, {"CODIGO_VEICULO", 55.0},
          {"ATIVAR_CONTROLE_PALLET", 1.0}});
    ComEditor();
    Edita({{"SELECAO_EDOC", 1.0}});
    f->Q_Romaneio.Post(); // no carrier, vehicle or pallet rule for a selection
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_EQ(db->Count("NORVA_FRO.EQUIPAMENTO"), 0);
    EXPECT_EQ(db->Count("LOTE_ENTRADA"), 0);

    // The row stays ticked; the next post changes the seal and is a real edit.
    dialogs.Expect(QStringLiteral("É necessário selecionar a Transportadora !"));
    Edita({{"NUMERO_LACRE", QStringLiteral("L-200")}});
    EXPECT_THROW(f->Q_Romaneio.Post(), EAbort);
    EXPECT_EQ(f->Q_Romaneio.State(), dsEdit); // the typed values stay for a correction
    EXPECT_EQ(f->Q_Romaneio.FieldByName("NUMERO_LACRE").AsString(), QStringLiteral("L-200"));
}

TEST_F(Regras, ModalitiesTwoAndNineNeedNoCarrierWeighingCTeOrActiveCrew)
{
    Parametros({{"SOLICITA_PLACA_EXPEDICAO", 1.0}});
    const Campos semTransporte = {{"SEQUENCIAL_TRANSPORTADORA", Variant(Null)}, {"RAZAO_SOCIAL", Variant(Null)},
                                  {"ID_PESAGEM", Variant(Null)},             {"ID_CTE_PEDIDO", 77.0},
                                  {"CODIGO_MOTORISTA", 12.0},                {"MOTORISTA_NOME", QStringLiteral("JOAO")},
                                  {"CODIGO_SETOR_ENTREGA", 4.0},             {"ID_SETOR_ENTREGA", 40.0}};
    struct Caso {
        double modalidade;
        bool livre;
    };
    for (const Caso c : {Caso{0, false}, Caso{1, false}, Caso{2, true}, Caso{3, false}, Caso{4, false}, Caso{9, true}}) {
        SCOPED_TRACE(c.modalidade);
        Campos linha = semTransporte;
        linha.push_back({"CODIGO_MODALIDADE_FRETE", c.modalidade});
        Abre(linha);
        auto* ed = ComEditor();
        db->ClearLog();
        Edita({{"NUMERO_LACRE", QStringLiteral("L-300")}});
        if (c.livre) {
            f->Q_Romaneio.Post();
            EXPECT_EQ(db->Count("cte_pedido"), 0);
            EXPECT_EQ(db->Count("NORVA_RH.FUNCIONARIO"), 0);
            EXPECT_EQ(db->Count("norva_ven.entidade"), 0);
            EXPECT_TRUE(f->Q_Romaneio.FieldByName("ID_SETOR_ENTREGA").IsNull()); // the sector goes with the carrier
        } else {
            dialogs.Expect(QStringLiteral("É necessário selecionar a Transportadora !"));
            EXPECT_THROW(f->Q_Romaneio.Post(), EAbort);
            f->Q_Romaneio.Cancel();
        }
        EXPECT_TRUE(dialogs.Pending().isEmpty());
        delete ed;
    }
}

TEST_F(Regras, WeighingIsRequiredOnlyWhenTheCompanyAsksForThePlate)
{
    Abre({{"ID_PESAGEM", Variant(Null)}});
    ComEditor();
    Edita({{"NUMERO_LACRE", QStringLiteral("L-2")}});
    f->Q_Romaneio.Post(); // SOLICITA_PLACA_EXPEDICAO 0

    Parametros({{"SOLICITA_PLACA_EXPEDICAO", 1.0}});
    dialogs.Expect(QStringLiteral("É necessário informar uma pesagem para este romaneio."));
    Edita({{"NUMERO_LACRE", QStringLiteral("L-3")}});
    EXPECT_THROW(f->Q_Romaneio.Post(), EAbort);
    ASSERT_FALSE(dialogs.Calls().empty());
    EXPECT_TRUE(dialogs.Calls().back().isMessageBox);
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("Faturamento"));
}

TEST_F(Regras, ASealNeedsEveryOrderClosedAtShipping)
{
    Abre({{"NUMERO_LACRE", Variant(Null)}});
    ComEditor();
    db->OnContaining("COUNT(1) QTD_PEDIDOS").Returns({Col("QTD_PEDIDOS", ftFloat)}, {{2.0}});
    dialogs.Expect(QStringLiteral("Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram "
                                  "encerrados na Expedição. Por favor, verifique!"));
    Edita({{"NUMERO_LACRE", QStringLiteral("L-9")}});
    EXPECT_THROW(f->Q_Romaneio.Post(), EAbort);
    EXPECT_EQ(db->FindLast("QTD_PEDIDOS")->Param("SEQUENCIAL_ROMANEIO"), Variant(501.0));
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral(".:: Advertência ::."));

    db->OnContaining("COUNT(1) QTD_PEDIDOS").Returns({Col("QTD_PEDIDOS", ftFloat)}, {{0.0}});
    f->Q_Romaneio.Post();
    EXPECT_EQ(f->Q_Romaneio.State(), dsBrowse);

    // A seal that only changes is not counted again.
    db->ClearLog();
    Edita({{"NUMERO_LACRE", QStringLiteral("L-10")}});
    f->Q_Romaneio.Post();
    EXPECT_EQ(db->Count("QTD_PEDIDOS"), 0);
}

TEST_F(Regras, ASealTypedWhileClosingTheFreightNeedsTheFreightClosedFirst)
{
    Abre();
    ComEditor();
    f->frete = true;
    dialogs.Expect(QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"));
    Edita({{"NUMERO_LACRE", QStringLiteral("L-101")}});
    EXPECT_THROW(f->Q_Romaneio.Post(), EAbort);

    // Released for billing: the seal may be typed.
    f->Q_Romaneio.FieldByName("USUARIO_LIBERACAO_FATURAMENTO").AsString(QStringLiteral("SUPERVISOR"));
    f->Q_Romaneio.Post();
    EXPECT_EQ(f->Q_Romaneio.State(), dsBrowse);
}

TEST_F(Regras, HooksOnlyForBoneInMeatAndNotMoreThanLoaded)
{
    struct Caso {
        double ganchos;
        ScriptRows carga; // rows of the bone-in statement
        const char* mensagem;
    };
    const Caso casos[] = {
        {5, {}, "Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possui carregamento de carne com osso!"},
        {12, {{10.0}, {40.0}}, "Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (10)!"},
        {10, {{10.0}}, nullptr},
        {-8, {{10.0}}, nullptr},
        {-11, {{10.0}}, "Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (10)!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ganchos);
        Abre();
        auto* ed = ComEditor();
        db->OnContaining("PR.TIPO_CLASSIFICACAO = 'CCO'").Returns({Col("QUANTIDADE", ftFloat)}, c.carga);
        Edita({{"QUANTIDADE_GANCHO", c.ganchos}});
        Grava(c.mensagem);
        const auto* st = db->FindLast("PR.TIPO_CLASSIFICACAO = 'CCO'");
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->Param("SEQUENCIAL_ROMANEIO"), Variant(501.0));
        EXPECT_TRUE(st->SQL.contains(QStringLiteral("UNION ALL")));
        delete ed;
    }
    // No hooks: nothing is asked.
    Abre();
    ComEditor();
    db->ClearLog();
    Edita({{"NUMERO_LACRE", QStringLiteral("L-7")}});
    f->Q_Romaneio.Post();
    EXPECT_EQ(db->Count("'CCO'"), 0);
}

TEST_F(Regras, TheCTeOrderMustExistBeTheCarriersOpenAndHaveABalance)
{
    struct Caso {
        ScriptRows linhas; // situacao, sequencial_transportadora, saldo
        const char* mensagem;
        TMsgDlgType tipo;
    };
    const Caso casos[] = {
        {{}, "Atenção! Pedido CT-e não cadastrado.", mtInformation},
        {{{QStringLiteral("A"), 8.0, 100.0}}, "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.",
         mtConfirmation},
        {{{QStringLiteral("F"), 7.0, 100.0}}, "Atenção! O Pedido CT-e informado já está Fechado.", mtConfirmation},
        {{{QStringLiteral("C"), 7.0, 100.0}}, "Atenção! O Pedido CT-e informado foi Cancelado.", mtConfirmation},
        {{{QStringLiteral("A"), 7.0, 0.0}}, "Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", mtInformation},
        {{{QStringLiteral("A"), 7.0, 0.01}, {QStringLiteral("C"), 9.0, 0.0}}, nullptr, mtInformation}, // the first row is judged
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "aceito");
        Abre({{"ID_CTE_PEDIDO", 3001.0}});
        auto* ed = ComEditor();
        db->OnContaining("from norva_fis.cte_pedido cp")
            .Returns({Col("SITUACAO", ftString, 1), Col("SEQUENCIAL_TRANSPORTADORA", ftFloat), Col("SALDO", ftFloat)}, c.linhas);
        Edita({{"NUMERO_LACRE", QStringLiteral("L-5")}});
        Grava(c.mensagem, int(c.tipo));
        EXPECT_EQ(db->FindLast("norva_fis.cte_pedido")->Param("id_cte_pedido"), Variant(3001.0));
        delete ed;
    }
}

TEST_F(Regras, AJustificationOfFifteenCharactersIsAcceptedFourteenRefused)
{
    Abre();
    f->GravandoFreteRomaneio = true;
    dialogs.Expect(QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres"));
    Edita({{"JUSTIFICATIVA_ALTERACAO_FRETE", QStringLiteral("   frete revistos   ")}}); // 14 after trimming
    EXPECT_THROW(f->Q_Romaneio.Post(), EAbort);
    f->Q_Romaneio.FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE").AsString(QStringLiteral("  frete revisados  ")); // 15
    f->Q_Romaneio.Post();
    EXPECT_EQ(f->Q_Romaneio.State(), dsBrowse);

    f->GravandoFreteRomaneio = false; // no freight change: no justification asked
    Edita({{"JUSTIFICATIVA_ALTERACAO_FRETE", Variant(Null)}});
    f->Q_Romaneio.Post();
}

TEST_F(Regras, TheTransportOperationTypeIsRequiredByTheIntegrationOrCleared)
{
    struct Caso {
        double multiCte;
        const char* layout;
        Variant tipo;
        bool recusa;
        Variant depois;
    };
    const Caso casos[] = {
        {0, "X", Variant(5.0), false, Variant(Null)},
        {1, "X", Variant(3.0), false, Variant(3.0)},
        {1, "X", Variant(0.0), true, Variant()},
        {0, "A", Variant(Null), true, Variant()},
        {0, "A", Variant(2.0), false, Variant(2.0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.multiCte));
        Parametros({{"ATIVAR_INTEGRACAO_MULTI_CTE", c.multiCte}, {"LAYOUT_INTEGRACAO", QString::fromLatin1(c.layout)}});
        Abre();
        auto* ed = ComEditor();
        Edita({{"ID_TIPO_OPERACAO_TRANSP", c.tipo}});
        if (c.recusa) {
            dialogs.Expect(QStringLiteral("Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique."));
            EXPECT_THROW(f->Q_Romaneio.Post(), EAbort);
            EXPECT_EQ(dialogs.Calls().back().type, int(mtInformation));
            f->Q_Romaneio.Cancel();
        } else {
            f->Q_Romaneio.Post();
            EXPECT_EQ(f->Q_Romaneio.FieldByName("ID_TIPO_OPERACAO_TRANSP").Value(), c.depois);
        }
        delete ed;
    }
    // Without the detail editor the type is left as it is.
    Parametros({});
    Abre();
    f->grava_romaneio = true;
    Edita({{"ID_TIPO_OPERACAO_TRANSP", 5.0}});
    f->Q_Romaneio.Post();
    EXPECT_EQ(f->Q_Romaneio.FieldByName("ID_TIPO_OPERACAO_TRANSP").Value(), Variant(5.0));
}

TEST_F(Regras, TheVehicleMustExistAndBeActive)
{
    struct Caso {
        ScriptRows linhas;
        const char* mensagem;
    };
    const Caso casos[] = {
        {{}, "Atenção! Veículo não localizado. Verifique!"},
        {{{QStringLiteral("TRUCK ABC"), 12000.0, QStringLiteral("I")}}, "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"},
        {{{QStringLiteral("TRUCK ABC"), 12000.0, QStringLiteral("A")}}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "ativo");
        Abre({{"CODIGO_VEICULO", 55.0}});
        db->OnContaining("norva_fro.descricao_equipamento(:codigo),1,30)")
            .Returns({Col("DESCRICAO", ftString, 30), Col("CAPACIDADE_CARGA", ftFloat), Col("ATIVO_INATIVO", ftString, 1)}, c.linhas);
        Edita({{"NUMERO_LACRE", QStringLiteral("L-1")}});
        Grava(c.mensagem, int(mtWarning));
        const auto* st = db->FindLast("norva_fro.descricao_equipamento(:codigo)");
        EXPECT_EQ(st->Param("codigo"), Variant(55));
        EXPECT_EQ(st->ParamType("codigo"), ftInteger);
    }
}

TEST_F(Regras, BonelessPalletsNeedTheQuantityOfPalletsOfEveryOrder)
{
    const std::vector<Col> cols = {Col("SEQUENCIAL_PEDIDO", ftFloat), Col("PALLETS", ftFloat), Col("QTDE_CSO", ftFloat),
                                   Col("QTDE_CCO", ftFloat), Col("QUANTIDADE_PALLET", ftFloat)};
    Abre({{"ATIVAR_CONTROLE_PALLET", 1.0}});
    // Order 2 has pallets of boneless items and no quantity of pallets.
    db->OnContaining("NORVA_PCP.LOTE_ENTRADA").Returns(cols, {{1.0, 2.0, 3.0, 0.0, 4.0}, {2.0, 1.0, 2.0, 1.0, 0.0}});
    dialogs.Expect(QStringLiteral("Atenção! Informe a quantidade de pallets por pedido em Controle de Pallets!"));
    Edita({{"NUMERO_LACRE", QStringLiteral("L-1")}});
    EXPECT_THROW(f->Q_Romaneio.Post(), EAbort);
    EXPECT_EQ(db->FindLast("LOTE_ENTRADA")->Param("SEQUENCIAL_ROMANEIO"), Variant(501.0));

    // Bone-in only, or no pallets, or the quantity given: accepted.
    db->OnContaining("NORVA_PCP.LOTE_ENTRADA").Returns(cols, {{1.0, 0.0, 3.0, 0.0, 0.0}, {2.0, 2.0, 0.0, 5.0, 0.0}, {3.0, 1.0, 1.0, 0.0, 2.0}});
    f->Q_Romaneio.Post();

    // Without pallet control nothing is asked.
    Abre();
    db->ClearLog();
    Edita({{"NUMERO_LACRE", QStringLiteral("L-2")}});
    f->Q_Romaneio.Post();
    EXPECT_EQ(db->Count("LOTE_ENTRADA"), 0);
}

TEST_F(Regras, CarrierAndCrewMustBeActiveEntities)
{
    db->OnContaining("FROM NORVA_RH.FUNCIONARIO").WhenParam("1", QStringLiteral("12")).Returns({"ID_ENTIDADE"}, {{120.0}});
    db->OnContaining("FROM NORVA_RH.FUNCIONARIO").WhenParam("1", QStringLiteral("13")).Returns({"ID_ENTIDADE"}, {{130.0}});
    Entidade(120, 1);
    Entidade(130, 0);
    struct Caso {
        Campos campos;
        const char* mensagem;
    };
    const Caso casos[] = {
        {{{"CODIGO_MOTORISTA", 12.0}, {"MOTORISTA_NOME", QStringLiteral("JOAO")}}, nullptr},
        {{{"CODIGO_MOTORISTA", 13.0}, {"MOTORISTA_NOME", QStringLiteral("PEDRO")}},
         "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {{{"CODIGO_MOTORISTA", 13.0}, {"MOTORISTA_NOME", Variant(Null)}}, nullptr}, // no name: not looked at
        {{{"CODIGO_ENTREGADOR", 13.0}, {"ENTREGADOR_NOME", QStringLiteral("PEDRO")}},
         "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {{{"CODIGO_ENTREGADOR2", 13.0}, {"ENTREGADOR_NOME2", QStringLiteral("PEDRO")}},
         "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {{{"CODIGO_MOTORISTA", 13.0}, {"MOTORISTA_NOME", QStringLiteral("PEDRO")}, {"CODIGO_MODALIDADE_FRETE", 9.0}}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "ativo");
        Abre(c.campos);
        Edita({{"NUMERO_LACRE", QStringLiteral("L-1")}});
        Grava(c.mensagem, int(mtError));
    }
    // An inactive carrier.
    Entidade(70, 0);
    Abre();
    dialogs.Expect(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
    Edita({{"NUMERO_LACRE", QStringLiteral("L-1")}});
    EXPECT_THROW(f->Q_Romaneio.Post(), EAbort);
    EXPECT_EQ(db->FindLast("NORVA_VEN.transportadora")->Param("1"), Variant(QStringLiteral("7")));
}

TEST_F(Regras, TheReturnInvoiceOfAnExportWarehouseMustBeItsAdministratorsAndUnused)
{
    Abre({{"LOCAL_EXPEDICAO", QStringLiteral("A")}, {"SEQUENCIAL_NOTA_ENTRADA", 8800.0}});
    db->OnContaining("FROM NORVA_MAT.NOTA_ENTRADA NE").ReturnsNothing({Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat)});
    dialogs.Expect(QStringLiteral("Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a outro Romaneio! "));
    Edita({{"NUMERO_LACRE", QStringLiteral("L-1")}});
    EXPECT_THROW(f->Q_Romaneio.Post(), EAbort);
    const auto* st = db->FindLast("NORVA_MAT.NOTA_ENTRADA");
    EXPECT_EQ(st->Param("SEQUENCIAL_NOTA_ENTRADA"), Variant(8800.0));
    EXPECT_EQ(st->Param("SEQUENCIAL_ROMANEIO"), Variant(501.0));
    EXPECT_TRUE(st->SQL.contains(QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM norva_ven.romaneio r  ")));

    db->OnContaining("FROM NORVA_MAT.NOTA_ENTRADA NE").Returns({Col("SEQUENCIAL_NOTA_ENTRADA", ftFloat)}, {{8800.0}});
    f->Q_Romaneio.Post();

    // Another shipping place: not looked at.
    Abre({{"LOCAL_EXPEDICAO", QStringLiteral("F")}, {"SEQUENCIAL_NOTA_ENTRADA", 8800.0}});
    db->ClearLog();
    Edita({{"NUMERO_LACRE", QStringLiteral("L-2")}});
    f->Q_Romaneio.Post();
    EXPECT_EQ(db->Count("NOTA_ENTRADA NE"), 0);
}

TEST_F(Regras, TheDeliverySectorIdFollowsItsCodeWhileTheEditorIsOpen)
{
    db->OnContaining("FROM norva_ven.setor_entrega").Returns({Col("ID_SETOR_ENTREGA", ftFloat)}, {{44.0}});
    Abre({{"CODIGO_SETOR_ENTREGA", 4.0}});
    ComEditor();
    Edita({{"NUMERO_LACRE", QStringLiteral("L-1")}});
    f->Q_Romaneio.Post();
    EXPECT_EQ(f->Q_Romaneio.FieldByName("ID_SETOR_ENTREGA").Value(), Variant(44.0));
    EXPECT_EQ(db->FindLast("setor_entrega")->Param("1"), Variant(QStringLiteral("4")));

    Edita({{"CODIGO_SETOR_ENTREGA", Variant(Null)}});
    f->Q_Romaneio.Post();
    EXPECT_TRUE(f->Q_Romaneio.FieldByName("ID_SETOR_ENTREGA").IsNull());
}

TEST_F(Regras, AfterAPostOnlyARealEditMarksTheLoadListAsBeingStored)
{
    Abre();
    EXPECT_FALSE(f->grava_romaneio);
    Edita({{"SELECAO_EDOC", 1.0}});
    f->Q_Romaneio.Post();
    EXPECT_FALSE(f->grava_romaneio); // a selection
    Edita({{"NUMERO_LACRE", QStringLiteral("L-55")}});
    f->Q_Romaneio.Post();
    EXPECT_TRUE(f->grava_romaneio); // a real edit (the row is still ticked)
    Edita({{"SELECAO_EDOC", 0.0}});
    f->Q_Romaneio.Post();
    EXPECT_TRUE(f->grava_romaneio); // a selection leaves it
    f->cxRomaneioPropertiesEditValueChanged(nullptr);
    EXPECT_FALSE(f->grava_romaneio); // a selection box changed

    // Ticking in the grid: the post is a selection and the box's change clears the flag.
    f->grava_romaneio = true;
    f->cxGrid1DBTableView1->ToggleCheck(0, f->cxRomaneio);
    EXPECT_EQ(f->Q_Romaneio.FieldByName("SELECAO_EDOC").AsFloat(), 1.0);
    EXPECT_FALSE(f->grava_romaneio);
    f->grava_romaneio = true;
    ASSERT_TRUE(f->cxConsulta->Properties.OnEditValueChanged);
    f->cxConsulta->Properties.OnEditValueChanged(f->cxConsulta); // the Consulta grid's box
    EXPECT_FALSE(f->grava_romaneio);
}

TEST_F(Regras, AfterOpenTheFormatsParametersAndButtonsFollowTheFirstRow)
{
    // The company chosen in the company box: the second one.
    ASSERT_TRUE(f->Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), Variant(2.0)));

    struct Caso {
        double notas, impressas;
        bool selecionaTodos;
        double empresa;
    };
    for (const Caso c : {Caso{0, 0, true, 1}, Caso{3, 0, true, 99}, Caso{3, 2, false, 99}}) {
        SCOPED_TRACE(c.notas * 10 + c.impressas);
        f->empresa = 99;
        f->SpeedButton2->Enabled(!c.selecionaTodos);
        f->b_ordem_entrega->Enabled(false);
        Abre({{"NOTAS_FISCAIS", c.notas}, {"NOTAS_IMPRESSAS", c.impressas}});
        EXPECT_EQ(f->SpeedButton2->Enabled(), c.selecionaTodos);
        EXPECT_TRUE(f->b_ordem_entrega->Enabled());
        EXPECT_EQ(f->empresa, c.empresa);
        f->Q_Romaneio.Close();
        f->Q_Romaneio.Open();
        const auto* p = db->FindLast(kSQLParametros);
        ASSERT_NE(p, nullptr); // the parameters are reopened for the chosen company
        EXPECT_EQ(p->Param("CODIGO_EMPRESA"), Variant(2.0));
        EXPECT_GT(p->Index, db->FindLast(FaturamentoScript::kSQLRomaneio)->Index);
    }
    EXPECT_EQ(f->Q_Romaneio.FieldByName("QUANTIDADE_GANCHO").DisplayFormat(), QStringLiteral("##,##0"));
    EXPECT_EQ(f->Q_Romaneio.FieldByName("VALOR_FRETE").DisplayFormat(), QStringLiteral("##,##0.0000"));
    EXPECT_EQ(f->Q_Romaneio.FieldByName("VALOR_FRETE").DisplayText(), QStringLiteral("1,5000"));
    EXPECT_EQ(f->Q_Romaneio.FieldByName("CAPACIDADE_CARGA").DisplayFormat(), QStringLiteral("##,##0.00"));
    EXPECT_EQ(f->Q_Romaneio.FieldByName("DESPESA_ADICIONAL_FRETE").DisplayFormat(), QStringLiteral(",0.00"));

    // No rows: both buttons off.
    s.Romaneios({});
    f->Q_Romaneio.Close();
    f->Q_Romaneio.Open();
    EXPECT_FALSE(f->SpeedButton2->Enabled());
    EXPECT_FALSE(f->b_ordem_entrega->Enabled());
}

TEST_F(Regras, ACarrierOfTheGroupIsNotThirdPartyAndItsCTeSettingIsKept)
{
    db->OnContaining("AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.EMPRESA e").WhenParam("sequencial_transportadora", 7.0).Returns({"1"}, {{1.0}});
    db->OnContaining("AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.EMPRESA e").WhenParam("sequencial_transportadora", 8.0).ReturnsNothing({"1"});
    db->OnContaining("SELECT gerar_conhecimento_transporte").WhenParam("sequencial_transportadora", 7.0).Returns({"GERAR_CONHECIMENTO_TRANSPORTE"}, {{1.0}});
    db->OnContaining("SELECT gerar_conhecimento_transporte").WhenParam("sequencial_transportadora", 8.0).Returns({"GERAR_CONHECIMENTO_TRANSPORTE"}, {{1.0}});
    db->OnContaining("SELECT gerar_conhecimento_transporte").WhenParam("sequencial_transportadora", 9.0).ReturnsNothing({"GERAR_CONHECIMENTO_TRANSPORTE"});
    db->OnContaining("AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.EMPRESA e").WhenParam("sequencial_transportadora", 9.0).ReturnsNothing({"1"});

    EXPECT_TRUE(f->TransportadoraTerceira(7));
    EXPECT_EQ(f->transp_conhecimento_tr, 1);
    EXPECT_TRUE(db->FindLast("NORVA_FIS.EMPRESA")->SQL.contains(QStringLiteral("norva.so_numero(t.cgc) = norva.so_numero(e.cgc)")));
    EXPECT_FALSE(f->TransportadoraTerceira(8)); // its CNPJ is one of the group's companies
    EXPECT_EQ(f->transp_conhecimento_tr, 1);
    EXPECT_FALSE(f->TransportadoraTerceira(9)); // unknown carrier
    EXPECT_EQ(f->transp_conhecimento_tr, 0);
}

TEST_F(Regras, TheWeighingQueriesGetTheirDisplayFormats)
{
    f->Q_Pesagem.Close();
    f->Q_Pesagem.SQL.Text(QStringLiteral("SELECT * FROM NORVA_PEC.PESAGEM /* teste */"));
    db->On(QStringLiteral("SELECT * FROM NORVA_PEC.PESAGEM /* teste */"))
        .Returns({Col("PESO_LIQUIDO_PESAGEM", ftFloat), Col("DIFERENCA_PESO", ftFloat), Col("QTDE_CAIXAS_ROMANEIO", ftFloat),
                  Col("QUANTIDADE_GANCHO", ftFloat)},
                 {{12345.0, 12.5, 1200.0, 3.0}});
    f->Q_Pesagem.Open();
    EXPECT_EQ(f->Q_Pesagem.FieldByName("PESO_LIQUIDO_PESAGEM").DisplayText(), QStringLiteral("12.345"));
    EXPECT_EQ(f->Q_Pesagem.FieldByName("DIFERENCA_PESO").DisplayText(), QStringLiteral("12,500"));
    EXPECT_EQ(f->Q_Pesagem.FieldByName("QTDE_CAIXAS_ROMANEIO").DisplayFormat(), QStringLiteral("##,##0"));
    EXPECT_EQ(f->Q_Pesagem.FieldByName("QUANTIDADE_GANCHO").DisplayFormat(), QStringLiteral("##,##0.000"));

    f->Q_PesoRomaneios.Close();
    f->Q_PesoRomaneios.SQL.Text(QStringLiteral("SELECT * FROM NORVA_VEN.ITEM_PEDIDO /* teste */"));
    db->On(QStringLiteral("SELECT * FROM NORVA_VEN.ITEM_PEDIDO /* teste */"))
        .Returns({Col("PESO_TOTAL_GANCHO", ftFloat), Col("QUANTIDADE_EXPEDIDO", ftFloat), Col("PESO_TOTAL_EXPEDIDO", ftFloat)},
                 {{1.0, 2.0, 3.0}});
    f->Q_PesoRomaneios.Open();
    EXPECT_EQ(f->Q_PesoRomaneios.FieldByName("PESO_TOTAL_GANCHO").DisplayFormat(), QStringLiteral("##,##0.000"));
    EXPECT_EQ(f->Q_PesoRomaneios.FieldByName("QUANTIDADE_EXPEDIDO").DisplayFormat(), QStringLiteral("##,##0"));
    EXPECT_EQ(f->Q_PesoRomaneios.FieldByName("PESO_TOTAL_EXPEDIDO").DisplayFormat(), QStringLiteral("###,###,##0.000"));

    f->Q_PesoTipoFrota.Close();
    f->Q_PesoTipoFrota.SQL.Text(QStringLiteral("SELECT * FROM NORVA_FRO.TIPO_FROTA /* teste */"));
    db->On(QStringLiteral("SELECT * FROM NORVA_FRO.TIPO_FROTA /* teste */"))
        .Returns({Col("PESO_MAXIMO_FROTA_BALANCAO", ftFloat), Col("PESO_MINIMO_FROTA_BALANCAO", ftFloat)}, {{30000.0, 1000.0}});
    f->Q_PesoTipoFrota.Open();
    EXPECT_EQ(f->Q_PesoTipoFrota.FieldByName("PESO_MAXIMO_FROTA_BALANCAO").DisplayText(), QStringLiteral("30.000"));
    EXPECT_EQ(f->Q_PesoTipoFrota.FieldByName("PESO_MINIMO_FROTA_BALANCAO").DisplayFormat(), QStringLiteral("##,##0"));
}
