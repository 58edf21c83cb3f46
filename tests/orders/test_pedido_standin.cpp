// Every statement the order record sends, gathered from the scripted runs of a change, a
// new order, the SEFAZ status, the reserved numbers and a deletion, prepares on the
// embedded stand-in.
#include "tests/orders/PedidoTeste.h"
#include "tests/orders/StandInTeste.h"
#include <iostream>

class PedidoNoStandIn : public PedidoTeste {};

TEST_F(PedidoNoStandIn, EveryStatementOfTheRecordPrepares)
{
    // Paths that reach every statement: the category changed, by region, a reservation,
    // the store distribution switched off, the SEFAZ status, then a new order and a deletion.
    parametros[QStringLiteral("FILTRO_DIGITACAO_PEDIDO")] = "R";
    // These switches and the order values below are in place before Abre() opens the record.
    parametros[QStringLiteral("VALIDAR_DUPLICIDADE_PEDIDO")] = 1.0;
    parametros[QStringLiteral("EMITIR_ALERTA_PEDIDO_PENDENTE")] = 1.0;
    parametros[QStringLiteral("EMITIR_ALERT_PEDIDO_DT_FUTURA")] = 1.0;
    parametros[QStringLiteral("TIPO_DIAS_ENTREGA")] = "U";
    // Starts at 1 so that the 0 set during the edit is a real change.
    pedido[QStringLiteral("DISTRIBUICAO_REDE")] = 1.0;
    pedido[QStringLiteral("PEDIDO_PLATAFORMA")] = 1.0;
    pedido[QStringLiteral("NUMERO_RESERVADO_NOTA")] = 5.0;
    pedido[QStringLiteral("SERIE_RESERVADO_NOTA")] = "1";
    pedido[QStringLiteral("CODIGO_CLIENTE_REMESSA")] = 11.0;
    pedido[QStringLiteral("SEQUENCIAL_PORTO")] = 3.0;
    // Starts from a fresh detail and turns on the optional parts one by one, with one item and one
    // payment kind.
    detalhe = TDetalheTeste();
    detalhe.numeroReservado = detalhe.tabelaPreco = detalhe.abaExportacao = detalhe.consultaSefaz = detalhe.dataEntrega = true;
    detalhe.itens = 1;
    detalhe.especiePagamento = 1;
    // A statement without a scripted answer must not stop the run, since its text is what matters
    // here.
    db->AllowUnmatched(true);
    Roteiro();
    // Answers are chosen by a fragment of the SQL. If a statement is reworded, its fragment no
    // longer matches and the run may take a shorter path without an error at this point.
    db->OnContaining(QStringLiteral("from norva_ven.item_pedido i, norva_ven.produto pr, norva_ven.grupo_icms g"))
        .Returns({"CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO", "DESCRICAO", "CODIGO_GRUPO_ICMS"}, {{"P1", 1.0, "Picanha", "G1"}});
    db->OnContaining(QStringLiteral("from norva_ven.item_grupo_icms ig")).Returns({"X"}, {{1.0}});
    db->OnContaining(QStringLiteral("from norva_fin.regiao_venda r where")).Returns({"X"}, {{1.0}});
    db->OnContaining(QStringLiteral("norva_fin.regiao_representante rr")).Returns({"X"}, {{1.0}});
    db->OnContaining(QStringLiteral("from norva_fin.regiao_especie_cobranca r")).Returns({"X"}, {{1.0}});
    db->OnContaining(QStringLiteral("select utiliza_pedido_plataforma")).Returns({"utiliza_pedido_plataforma"}, {{1.0}});
    db->OnContaining(QStringLiteral("tem_distribuicao")).Returns({"TEM_DISTRIBUICAO", "TEM_NOTA"}, {{0.0, 0.0}});
    db->OnContaining(QStringLiteral("nvl(venda_exportacao_indireta,0)")).Returns({"V"}, {{1.0}});
    db->OnContaining(QStringLiteral("from norva_ven.porto where")).Returns({"X"}, {{1.0}});
    db->OnContaining(QStringLiteral("select cgc, uf, tipo_pessoa")).Returns({"CGC", "UF", "TIPO_PESSOA"}, {{"1", "PR", "J"}});
    db->OnContaining(QStringLiteral("nvl(gerar_nota_remessa, 0)")).Returns({"GERAR_NOTA_REMESSA"}, {{1.0}});
    // The column type is given explicitly because the value is a date.
    db->OnContaining(QStringLiteral("pkg_financeiro.vencimento_prorrogado")).Returns({Col("Data", ftDateTime)}, {{hoje}});
    // The columns exist but there is no row, so this lookup finds nothing.
    db->OnContaining(QStringLiteral("and p.data_entrega = :data_entrega")).ReturnsNothing({"DATA_EMISSAO", "DATA_ENTREGA"});
    db->OnContaining(QStringLiteral("from norva_ven.tabela_preco_representante tr")).Returns({"X"}, {{7.0}});
    db->OnContaining(QStringLiteral("norva_ven.equipe_venda_usuario eu")).Returns({"ID_EQUIPE_VENDA", "DESCRICAO"}, {{4.0, "Sul"}});
    db->OnContaining(QStringLiteral("norva_ven.equipe_venda_membro m")).Returns({"codigo_representante"}, {{20.0}});
    Abre();
    f->vTelaMostrada = true;   // the item list of a shown browser
    // The flag was set after Abre() had opened the table, so it is reopened to run its opening
    // code with the flag on.
    f->MainTable->Close();
    f->MainTable->Open();
    // Replaces the lookup with a fixed result of 1, leaving its text argument untouched.
    f->ConsultaCadastro = [](const QString&, const QString&, double, QString&) { return 1; };
    f->MainTable->Edit();
    // The edits change values that the save reacts to, such as the category, the status and the
    // store distribution, which goes from 1 to 0.
    Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(6);
    Campo("SITUACAO").AsString(QStringLiteral("E"));
    Campo("SITUACAO_PED").AsString(QStringLiteral("Expedido"));
    Campo("DISTRIBUICAO_REDE").AsInteger(0);
    Campo("DATA_ENTREGA").AsDateTime(hoje);
    Campo("ID_SECAO_COMERCIAL").AsInteger(2);
    // Registered after the edits, so these four answers serve only statements sent from here on,
    // mainly by the save.
    db->OnContaining(QStringLiteral("count(1) secao")).Returns({"secao"}, {{1.0}});
    db->OnContaining(QStringLiteral("and id_secao_comercial = :id_secao_comercial")).Returns({"X"}, {{1.0}});
    db->OnContaining(QStringLiteral("select nvl(valida_suframa,0) from")).Returns({"V"}, {{1.0}});
    db->OnContaining(QStringLiteral("trunc(c.data_validade_suframa)")).ReturnsNothing({"suframa", "data_validade_suframa"});
    Grava();
    // Moves from region to team mode. The parameters are read again and the form's own copy of the
    // mode is set too, so both agree before the team is validated.
    parametros[QStringLiteral("FILTRO_DIGITACAO_PEDIDO")] = "E";
    f->AbreParametrosEmpresa();
    f->vFiltro_digitacao_pedido = QStringLiteral("E");
    // The save may or may not leave the table in edit mode, and a field can be assigned only while
    // editing.
    if (f->MainTable->State() != dsEdit) f->MainTable->Edit();
    Campo("CODIGO_EQUIPE_VENDA").AsString(QStringLiteral("EQ"));
    f->ValidaEquipeVenda();
    // Drops the team code; only the statements of the validation were wanted.
    f->MainTable->Cancel();
    f->v_controla_numeracao_pedido = 1;
    // An exception during the insert is tolerated, because whatever was sent before it still
    // counts. If Insert() throws, Cancel() is skipped.
    try { f->MainTable->Insert(); f->MainTable->Cancel(); } catch (const Exception&) {}
    // Comes after the steps that need the order to edit.
    editor->ExcluiRegistro(*f->MainTable, false, mrYes);
    QString texto = QStringLiteral("x");
    f->Registra_Log_Norva(texto, QStringLiteral("A"), QStringLiteral("F"));
    Q_UNUSED(texto);

    // Gathered only now, when all the paths have run.
    const QStringList textos = TextosEnviados(db.db());
    const QStringList problemas = ProblemasNoStandIn(textos);
    // Printed on success as well, so the log shows how many statements were covered.
    std::cout << textos.size() << " statements checked; what the stand-in cannot run:\n  "
              << problemas.join(QStringLiteral("\n  ")).toStdString() << "\n";
    // Guards against an empty pass: with few or no statements gathered, the list of problems would
    // be empty too. At least 66 are required.
    EXPECT_GT(textos.size(), 65);
    // The item list is sent with its marker replaced; the order list keeps its markers as comments.
    const QStringList itens = textos.filter(QStringLiteral("NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR, NORVA_VEN.PEDIDO P"));
    // Needed before the next check, which an empty list would satisfy by itself.
    EXPECT_FALSE(itens.isEmpty());
    EXPECT_TRUE(itens.filter(QStringLiteral("/*FILTRO*/")).isEmpty());
    EXPECT_FALSE(textos.filter(QStringLiteral("NORVA.CLAUSULA_IN WHERE CHAVE = 2")).isEmpty());
    // Every statement prepares, the insert whose table name meets its column list with no
    // blank ("inutilizacao_nfe(") included.
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QStringLiteral("\n")).toStdString();
}
