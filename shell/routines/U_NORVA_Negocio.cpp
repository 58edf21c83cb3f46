/*
 * Answers business questions by running bound statements and turning the row found into a bool, a
 * number or a text. A refusal reaches the caller in one of three ways: a message box and false, a
 * text handed back, or Recusa, which ends the caller's operation. The retained ICMS-ST pair has an
 * order: the balances are given back first, because that step finds its work in the invoice's own
 * control rows, which the second step deletes. The cancellation check walks the whole selection
 * before it refuses anything, so its messages speak for all the selected invoices.
 */
#include "shell/routines/U_NORVA_Negocio.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"

bool VerificaCategoriaPedido(double categoria)
{
    if (categoria == 0) return true;
    auto q = Consulta(QStringLiteral(" Select Ativa \n"
                                     "   from norva_ven.categoria_pedido \n"
                                     "  where sequencial_categoria_pedido = :sequencial_categoria_pedido"),
                     {{"sequencial_categoria_pedido", categoria}});
    // Tested before Ativa is read: NumeroCampo gives 0 when there is no row, so an unknown
    // category would otherwise be announced as deactivated.
    if (q->IsEmpty()) {
        MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"),
                                MB_OK | MB_ICONWARNING);
        return false;
    }
    if (NumeroCampo(*q, QStringLiteral("Ativa")) == 0) {
        MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"),
                                MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void VerificaPermissaoCTe()
{
    // The employee is found by the database login. A null permission counts as granted through
    // nvl, so a refusal needs either a stored 0 or a login without an employee row.
    auto q = Consulta(QStringLiteral("Select nvl(cte_permitir_faturar,1) cte_permitir_faturar\n"
                                     "  from norva_rh.funcionario\n"
                                     " where username = TRIM(User) "));
    if (NumeroCampo(*q, QStringLiteral("cte_permitir_faturar")) == 0) { // no employee row reads as 0 too
        Recusa(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                              "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
               mtWarning);
    }
}

void ValidaPesagemRomaneio(QString& mensagem, double pesagem, double romaneio)
{
    // Whatever the caller's text held is dropped, so an empty text afterwards speaks for this call
    // alone. Below, a reason that makes the later questions pointless returns at once; the others
    // are added up, so one call can report several.
    mensagem.clear();

    // Existence is asked on its own, without the date window of the next query, so that an unknown
    // number and an old weighing get different messages.
    auto existe = Consulta(QStringLiteral(" SELECT P.ID_PESAGEM \n"
                                          "   FROM NORVA_PEC.PESAGEM P \n"
                                          "  WHERE P.ID_PESAGEM = :ID_PESAGEM"), {{"ID_PESAGEM", pesagem}});
    if (existe->IsEmpty()) {
        mensagem += QStringLiteral("A Pesagem informada não está cadastrada!") + kQuebra;
        return;
    }

    // One row brings the weighing, its category's setting and the parameters of the weighing's own
    // company, not of the session's. The date window is part of the WHERE, so a weighing outside
    // it shows up as an empty result.
    auto dados = Consulta(QStringLiteral(" SELECT NVL(P.TARA,0) TARA, NVL(P.CANCELADO,0) CANCELADO, C.CONFERE_FATURAMENTO, P.PESO_BRUTO, "
                                         "PR.DESABILITAR_PESAGEM_BALANCAO, PR.PERMITE_PESAGEM_MULT_ROMANEIO \n"
                                         "   FROM NORVA_PEC.PESAGEM P, \n"
                                         "        NORVA_PEC.CATEGORIA_PESAGEM C, \n"
                                         "        NORVA_VEN.PARAMETROS PR \n"
                                         "  WHERE C.ID_CATEGORIA_PESAGEM = P.ID_CATEGORIA_PESAGEM \n"
                                         "    AND PR.CODIGO_EMPRESA = P.CODIGO_EMPRESA \n"
                                         "    AND P.DATA_CRIACAO BETWEEN trunc(SYSDATE) - 3 AND trunc(SYSDATE) \n"
                                         "    AND P.ID_PESAGEM = :ID_PESAGEM"), {{"ID_PESAGEM", pesagem}});
    if (dados->IsEmpty()) {
        mensagem += QStringLiteral("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! "
                                   "Efetue uma nova pesagem!") +
                    kQuebra;
        return;
    }

    // Does not return: a cancelled weighing can also be reported for its missing tare or its
    // category.
    if (NumeroCampo(*dados, QStringLiteral("CANCELADO")) == 1) mensagem += QStringLiteral("Esta Pesagem está cancelada!") + kQuebra;

    // The search for another load list runs only when the company does not let one weighing serve
    // several of them.
    if (NumeroCampo(*dados, QStringLiteral("PERMITE_PESAGEM_MULT_ROMANEIO")) == 0) {
        // Another load list carries the weighing, unless one carrying it is a child or the
        // master of this load list.
        auto outro = Consulta(QStringLiteral(" SELECT RO.SEQUENCIAL_ROMANEIO \n"
                                             "   FROM NORVA_VEN.ROMANEIO RO \n"
                                             "  WHERE RO.ID_PESAGEM = :ID_PESAGEM \n"
                                             "    AND RO.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO \n"
                                             "    AND NOT EXISTS (SELECT 1 \n"
                                             "                      FROM NORVA_VEN.ROMANEIO R2 \n"
                                             "                     WHERE R2.ID_PESAGEM = :ID_PESAGEM \n"
                                             "                       AND (R2.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO \n"
                                             "                            OR R2.SEQUENCIAL_ROMANEIO = (SELECT R3.SEQUENCIAL_ROMANEIO_MESTRE \n"
                                             "                                                           FROM NORVA_VEN.ROMANEIO R3 \n"
                                             "                                                          WHERE R3.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO))) "),
                             {{"ID_PESAGEM", pesagem}, {"SEQUENCIAL_ROMANEIO", romaneio}});
        // Only the first load list found is named, even if more carry the weighing. A cancellation
        // line added above stays in the text.
        if (!outro->IsEmpty()) {
            mensagem += QStringLiteral("A Pesagem informada já está relacionada ao Romaneio: ") +
                        outro->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString() +
                        QStringLiteral(". Verifique!") + kQuebra;
            return;
        }
    }

    // A null tare was turned into 0 by the query, so never weighed and weighed as zero get the
    // same message.
    if (NumeroCampo(*dados, QStringLiteral("TARA")) == 0) mensagem += QStringLiteral("Esta Pesagem não possui a tara informada!") + kQuebra;

    // Either setting is enough to pass: the category's CONFERE_FATURAMENTO or the company's
    // DESABILITAR_PESAGEM_BALANCAO. This is the last possible reason, so no line break follows it.
    if (NumeroCampo(*dados, QStringLiteral("CONFERE_FATURAMENTO")) == 0 && NumeroCampo(*dados, QStringLiteral("DESABILITAR_PESAGEM_BALANCAO")) == 0)
        mensagem += QStringLiteral("A categoria desta Pesagem não está configurada para estar disponível no "
                                   "Fechamento de Expedição! Verifique!");
}

bool ConsultaSefazHabilitada(const QString& processo, const Variant& empresa, double entidade)
{
    // 0 (or null) stands for the session's company.
    auto q = Consulta(QStringLiteral("SELECT CONSULTAR_SEFAZ_CADASTRO, CONSULTAR_SEFAZ_PEDIDO, CONSULTAR_SEFAZ_ROMANEIO, \n"
                                     "       CONSULTAR_SEFAZ_EXPEDICAO, CONSULTAR_SEFAZ_FAT_SAIDA, CONSULTAR_SEFAZ_OC_ORIGINACAO, \n"
                                     "       CONSULTAR_SEFAZ_FAT_ORIGINACAO \n"
                                     "  FROM NORVA_VEN.PARAMETROS \n"
                                     " WHERE CODIGO_EMPRESA = DECODE(NVL(:CODIGO_EMPRESA,0), 0, NORVA.PKG_NORVA.Get_Empresa, :CODIGO_EMPRESA)"),
                      {{"CODIGO_EMPRESA", empresa.IsNullOrEmpty() ? 0.0 : empresa.ToDouble()}});

    // Ties each parameter column to the process name that callers pass. A new process needs its
    // column here and in the SELECT above.
    struct Par { const char* chave; const char* processo; };
    static const Par pares[] = {
        {"CONSULTAR_SEFAZ_CADASTRO", "ENTIDADE"},       {"CONSULTAR_SEFAZ_PEDIDO", "PEDIDO"},
        {"CONSULTAR_SEFAZ_ROMANEIO", "ROMANEIO"},       {"CONSULTAR_SEFAZ_EXPEDICAO", "EXPEDICAO"},
        {"CONSULTAR_SEFAZ_FAT_SAIDA", "FATSAIDA"},      {"CONSULTAR_SEFAZ_OC_ORIGINACAO", "OCORIGINACAO"},
        {"CONSULTAR_SEFAZ_FAT_ORIGINACAO", "FATORIGINACAO"},
    };
    // Stays false for a process name that is not in the table; the comparison is case-sensitive,
    // so "pedido" does not match "PEDIDO".
    bool resultado = false;
    // The process names are distinct, so at most one pair matches and the entity is queried at
    // most once. For "PEDIDO" with CONSULTAR_SEFAZ_PEDIDO = 1 the entity's own mark decides; with
    // 0 the answer is false and the entity is not looked up.
    for (const Par& p : pares)
        if (NumeroCampo(*q, QString::fromLatin1(p.chave)) == 1 && processo == QLatin1String(p.processo)) resultado = ConsultaSefazEntidade(entidade);
    return resultado;
}

bool ConsultaSefazEntidade(double entidade)
{
    auto q = Consulta(QStringLiteral("  select ignorar_consulta_sefaz         \n"
                                     "   from norva_ven.entidade              \n"
                                     "   where id_entidade = :id_entidade     "),
                     {{"id_entidade", entidade}});
    // An entity without a row reads as 0, that is, not marked, and gives true. Entity 0 gives true
    // whatever its row says.
    return !(NumeroCampo(*q, QStringLiteral("ignorar_consulta_sefaz")) != 0 && entidade != 0);
}

int EntidadeAtiva(double entidade)
{
    auto q = Consulta(QStringLiteral(" select ativa \n"
                                     "   from norva_ven.entidade \n"
                                     "  where id_entidade = :id_entidade "), {{"id_entidade", entidade}});
    // The result alone does not tell an inactive entity from a missing one, as both give 0.
    return int(NumeroCampo(*q, QStringLiteral("ativa")));
}

QString RegiaoUFCliente(double cliente)
{
    auto q = Consulta(QStringLiteral("select uf\n"
                                     "  from NORVA_FIN.Cliente\n"
                                     " where codigo_cliente = :codigo_cliente"),
                     {{"codigo_cliente", cliente}});
    // Trimmed because the value is used as the key of the next query, where blanks around it could
    // keep it from matching. A state that is missing or blank ends here, without that second
    // query.
    const QString uf = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("uf")).AsString().trimmed();
    if (uf.isEmpty()) return QString();

    auto r = Consulta(QStringLiteral("select codigo_regiao_uf\n"
                                     "  from NORVA_MAT.estado\n"
                                     " where uf = :uf"), {{"uf", uf}});
    // An empty result can mean an unknown customer, a customer without a state or a state that is
    // not registered; callers cannot tell which.
    if (r->IsEmpty()) return QString();
    return r->FieldByName(QStringLiteral("codigo_regiao_uf")).AsString();
}

bool IntegracaoAPIConfigurada(const QString& nomeApi, const QString& nomeRecurso)
{
    // The resource name must match whole, the API name only in part, both in any case: "abc" finds
    // an API called "My ABC service". A "%" or "_" in nomeApi acts as a LIKE wildcard. An API
    // without a url does not count as configured.
    auto q = Consulta(QStringLiteral("select 1                                                         \n"
                                     " from norva_mat.integracao_api     ia                            \n"
                                     " ,    norva_mat.integracao_recurso ir                            \n"
                                     "where upper(ir.nome_recurso) = upper(:NomeRecurso)               \n"
                                     "  and ir.id_integracao_api   = ia.id_integracao_api              \n"
                                     "  and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%')    \n"
                                     "  and ia.url                 is not null                         "),
                     {{"NomeRecurso", nomeRecurso}, {"nomeApi", nomeApi}});
    return !q->IsEmpty();
}

int VerificaLiberacaoVencimento(const QString& numeroTitulo, const QString& usuarioLiberado, double empresa,
                                double fornecedor, TDateTime vencimento)
{
    // The release rule itself lives in the database package; its numeric answer is handed on
    // without being interpreted, cut to an int.
    auto q = Consulta(QStringLiteral("select norva_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa, "
                                     ":codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento) liberacao\n"
                                     "  from norva.dual"),
                     {{"codigo_empresa", empresa}, {"codigo_fornecedor", fornecedor}, {"numero_titulo", numeroTitulo}, {"usuario_liberado", usuarioLiberado}, {"data_vencimento", vencimento}});
    return int(NumeroCampo(*q, QStringLiteral("liberacao")));
}

QString FormataNumeroTituloReceber(const QString& numeroTitulo, const QString& separador, const QString& formato,
                                   double empresa, int parcela)
{
    // The function is evaluated once for each row of config_norva and only the first result is
    // read. If that table has no row, there is no result and the title number comes back empty.
    auto q = Consulta(QStringLiteral("select norva_fin.pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa, "
                                     ":p_numero_titulo, :p_parcela, :p_separador, :p_formato) retorno\n"
                                     "  from norva.config_norva"),
                     {{"p_codigo_empresa", empresa}, {"p_numero_titulo", numeroTitulo}, {"p_parcela", parcela}, {"p_separador", separador}, {"p_formato", formato}});
    if (q->IsEmpty()) return QString();
    return q->FieldByName(QStringLiteral("retorno")).AsString();
}

Currency ArredondaInteiro(Currency valor)
{
    const int64_t unidades = valor.Raw();
    // Works on the raw ten-thousandths, so no floating-point error can move a half. 2.5 is 25000:
    // the quotient is 2, the remainder 5000, and the result 3. 2.4999 leaves 4999 and stays 2.
    int64_t inteiro = unidades / 10000; // truncates toward zero
    // The remainder takes the sign of the amount, so a negative amount never reaches 5000: -2.5
    // leaves -5000 and stays -2.
    if (unidades % 10000 >= 5000) ++inteiro;
    return Currency::FromRaw(inteiro * 10000);
}

// ---------------------------------------------------------------- retained ICMS-ST control

void DevolveSaldoIcmsStRetido(const QString& sequencialNotaSaida)
{
    // Lists the incoming items this outgoing invoice drew on, each with the full quantity of its
    // entry. This is why the invoice's control rows must still exist when the method runs.
    auto controles = Consulta(QStringLiteral("SELECT C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL, I.QUANTIDADE\n"
                                             "  FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO C, NORVA_MAT.ITEM_ENTRADA I\n"
                                             " WHERE C.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                             "   AND I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL\n"
                                             " ORDER BY C.ID_CONTROLE_ICMSST_RETIDO"),
                              {{"SEQUENCIAL_NOTA_SAIDA", sequencialNotaSaida}});
    if (controles->IsEmpty() || controles->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()) return;
    // The balance of an incoming item is its quantity less what the other outgoing
    // invoices still use; it is kept on the first of their control rows.
    auto saldo = Prepara(QStringLiteral("SELECT MIN(C.ID_CONTROLE_ICMSST_RETIDO) ID_CONTROLE, NVL(SUM(C.UNIDADES_UTILIZADAS), 0) UTILIZADAS\n"
                                        "  FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO C\n"
                                        " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND C.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
                                        "   AND C.SEQUENCIAL_NOTA_SAIDA <> :SEQUENCIAL_NOTA_SAIDA"));
    // Each balance written is committed at once, also inside the caller's transaction: the
    // units given back stay given back whatever the caller does next.
    auto grava = Prepara(QStringLiteral("BEGIN\n"
                                        "  UPDATE NORVA_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = :QTD\n"
                                        "   WHERE ID_CONTROLE_ICMSST_RETIDO = :ID_CONTROLE_ICMSST_RETIDO;\n"
                                        "  COMMIT;\n"
                                        "END;"));
    // The two prepared statements are reused for every item; only their parameters change from one
    // turn to the next.
    for (controles->First(); !controles->Eof(); controles->Next()) {
        // Closed first so that Open runs the statement again with this item's values instead of
        // keeping the previous item's result.
        saldo->Close();
        saldo->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString(controles->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString());
        saldo->ParamByName(QStringLiteral("CODIGO_MATERIAL")).AsString(controles->FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString());
        // Leaves out the invoice being undone, so its own units count as free although its rows
        // have not been deleted yet.
        saldo->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsString(sequencialNotaSaida);
        saldo->Open();
        // For an entry of 100 units of which the other outgoing invoices use 60, the balance is
        // 40. It is worked out afresh and overwrites the stored value rather than being added to
        // it, so doing the same item twice gives the same figure.
        const double disponiveis = controles->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()
                                   - saldo->FieldByName(QStringLiteral("UTILIZADAS")).AsFloat();
        // The aggregate query gives one row even when nothing matches, with a null MIN; that null
        // means no other outgoing invoice uses the item, so there is no row to hold the balance. A
        // balance of zero or less is not written, and the stored one stays.
        if (disponiveis <= 0 || saldo->FieldByName(QStringLiteral("ID_CONTROLE")).IsNull()) continue;
        grava->ParamByName(QStringLiteral("QTD")).AsFloat(disponiveis);
        grava->ParamByName(QStringLiteral("ID_CONTROLE_ICMSST_RETIDO")).Value(saldo->FieldByName(QStringLiteral("ID_CONTROLE")).AsVariant());
        grava->ExecSQL();
    }
}

void ExcluiControleIcmsStRetido(const QString& sequencialNotaSaida)
{
    // Removes the rows that DevolveSaldoIcmsStRetido takes its list from, so calling this first
    // would leave that method with nothing to do.
    ExecutaTransacao(QStringLiteral("DELETE FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                     {{"SEQUENCIAL_NOTA_SAIDA", sequencialNotaSaida}});
}

// ---------------------------------------------------------------- NF-e cancellation

namespace {

// The checks below count on this not returning: the first reason that applies ends the operation,
// and the later ones are not reported.
void RecusaCancelamentoNFe(const QString& texto) { Recusa(texto, mtWarning); }

} // namespace

bool NotaPossuiOcorrenciaDevolucao(double idNotaFiscal)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_VerificaBO"));
    // The occurrence is found through the order, from the electronic invoice to the outgoing
    // invoice and from there to its order. An occurrence of that order therefore counts even if it
    // arose from another of its invoices.
    ReabreConsulta(q,
                   QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B, NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF\n"
                                  " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
                                  "   AND B.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
                   {{"ID_NOTA_FISCAL", Variant(idNotaFiscal)}});
    // COUNT gives a row in any case, with 0 when there is no occurrence.
    return NumeroCampo(q, QStringLiteral("QTDE")) > 0;
}

void VerificaSelecaoCancelamentoNFe(TQuery& selecao, const TRestricoesCancelamentoNFe& restricoes)
{
    // Counts the invoices that remain after those with an occurrence are left out, not the rows of
    // the selection.
    int contadas = 0;
    bool scan = false;
    QStringList naoAutorizadas;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
        // Runs one query for each selected invoice and shows one message for each that is hit. The
        // number is padded to eight digits: 1234 appears as 00001234.
        if (NotaPossuiOcorrenciaDevolucao(id)) {
            MessageDlg(QStringLiteral("Nota fiscal [") + FormatFloat(QStringLiteral("00000000"), selecao.FieldByName(QStringLiteral("numero_documento")).AsFloat())
                           + QStringLiteral("] \rcontem Ocorrencia de Devolução não podendo ser cancelada!"),
                       mtInformation, mbOK);
            // Skips only this check's counting and status tests. The row itself stays in
            // `selecao`, whose cursor is at the end when the loop is over.
            continue;
        }
        ++contadas;
        // Collected rather than refused on the spot, so that one message names every invoice that
        // is not authorised.
        if (selecao.FieldByName(QStringLiteral("situacao")).AsString() != QStringLiteral("A"))
            naoAutorizadas << selecao.FieldByName(QStringLiteral("numero_documento")).AsString();
        // One invoice with this emission form is enough to set the flag for the whole selection.
        if (selecao.FieldByName(QStringLiteral("forma_emissao")).AsInteger() == 3) scan = true;
    }
    if (!naoAutorizadas.isEmpty())
        RecusaCancelamentoNFe(QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + naoAutorizadas.join(QLatin1Char(','))
                             + QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
    // Reached with an empty selection, and also when each selected invoice was left out for an
    // occurrence; the user has then already seen a message for each.
    if (contadas == 0) RecusaCancelamentoNFe(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    // Applies only if the screen asks for it; with recusaScan false, such invoices pass.
    if (scan && restricoes.recusaScan)
        RecusaCancelamentoNFe(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
                                             "Contigência SCAN "));
    // This flag and the next are worked out by the screen beforehand and hold for the selection as
    // a whole; no row is looked at for them here.
    if (restricoes.sigSifFechado)
        RecusaCancelamentoNFe(QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso "
                                             "seja necessário reabra a apuração.!"));
    if (restricoes.guiaRecolhimento)
        RecusaCancelamentoNFe(QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
                                             "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir "
                                             "com o cancelamento."));
}
