#include "shell/routines/U_NORVA_Negocio.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "shell/routines/Consulta_p.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// A number column as the screens read it: null reads as 0.
double Numero(const TQuery& q, const char* campo)
{
    if (q.IsEmpty()) return 0;
    const Variant v = q.FieldByName(QString::fromLatin1(campo)).Value();
    return v.IsNullOrEmpty() ? 0.0 : v.ToDouble();
}

} // namespace

bool VerificaCategoriaPedido(double categoria)
{
    if (categoria == 0) return true;
    auto q = NovaConsulta({QStringLiteral(" Select Ativa "), QStringLiteral("   from norva_ven.categoria_pedido "),
                           QStringLiteral("  where sequencial_categoria_pedido = :sequencial_categoria_pedido")});
    q->ParamByName(QStringLiteral("sequencial_categoria_pedido")).AsFloat(categoria);
    q->Open();
    if (q->IsEmpty()) {
        MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"),
                                MB_OK | MB_ICONWARNING);
        return false;
    }
    if (Numero(*q, "Ativa") == 0) {
        MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"),
                                MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void VerificaPermissaoCTe()
{
    auto q = NovaConsulta({QStringLiteral("Select nvl(cte_permitir_faturar,1) cte_permitir_faturar"),
                           QStringLiteral("  from norva_rh.funcionario"),
                           QStringLiteral(" where username = TRIM(User) ")});
    q->Open();
    if (Numero(*q, "cte_permitir_faturar") == 0) { // no employee row reads as 0 too
        MessageDlg(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                                  "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
                   mtWarning, mbOK, 0);
        Abort();
    }
}

void ValidaPesagemRomaneio(QString& mensagem, double pesagem, double romaneio)
{
    mensagem.clear();

    auto existe = NovaConsulta({QStringLiteral(" SELECT P.ID_PESAGEM "), QStringLiteral("   FROM NORVA_PEC.PESAGEM P "),
                                QStringLiteral("  WHERE P.ID_PESAGEM = :ID_PESAGEM")});
    existe->ParamByName(QStringLiteral("ID_PESAGEM")).AsFloat(pesagem);
    existe->Open();
    if (existe->IsEmpty()) {
        mensagem += QStringLiteral("A Pesagem informada não está cadastrada!") + kQuebra;
        return;
    }

    auto dados = NovaConsulta({
        QStringLiteral(" SELECT NVL(P.TARA,0) TARA, NVL(P.CANCELADO,0) CANCELADO, C.CONFERE_FATURAMENTO, P.PESO_BRUTO, "
                       "PR.DESABILITAR_PESAGEM_BALANCAO, PR.PERMITE_PESAGEM_MULT_ROMANEIO "),
        QStringLiteral("   FROM NORVA_PEC.PESAGEM P, "),
        QStringLiteral("        NORVA_PEC.CATEGORIA_PESAGEM C, "),
        QStringLiteral("        NORVA_VEN.PARAMETROS PR "),
        QStringLiteral("  WHERE C.ID_CATEGORIA_PESAGEM = P.ID_CATEGORIA_PESAGEM "),
        QStringLiteral("    AND PR.CODIGO_EMPRESA = P.CODIGO_EMPRESA "),
        QStringLiteral("    AND P.DATA_CRIACAO BETWEEN trunc(SYSDATE) - 3 AND trunc(SYSDATE) "),
        QStringLiteral("    AND P.ID_PESAGEM = :ID_PESAGEM"),
    });
    dados->ParamByName(QStringLiteral("ID_PESAGEM")).AsFloat(pesagem);
    dados->Open();
    if (dados->IsEmpty()) {
        mensagem += QStringLiteral("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! "
                                   "Efetue uma nova pesagem!") +
                    kQuebra;
        return;
    }

    if (Numero(*dados, "CANCELADO") == 1) mensagem += QStringLiteral("Esta Pesagem está cancelada!") + kQuebra;

    if (Numero(*dados, "PERMITE_PESAGEM_MULT_ROMANEIO") == 0) {
        // Another load list carries the weighing, unless one carrying it is a child or the
        // master of this load list.
        auto outro = NovaConsulta({
            QStringLiteral(" SELECT RO.SEQUENCIAL_ROMANEIO "),
            QStringLiteral("   FROM NORVA_VEN.ROMANEIO RO "),
            QStringLiteral("  WHERE RO.ID_PESAGEM = :ID_PESAGEM "),
            QStringLiteral("    AND RO.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO "),
            QStringLiteral("    AND NOT EXISTS (SELECT 1 "),
            QStringLiteral("                      FROM NORVA_VEN.ROMANEIO R2 "),
            QStringLiteral("                     WHERE R2.ID_PESAGEM = :ID_PESAGEM "),
            QStringLiteral("                       AND (R2.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO "),
            QStringLiteral("                            OR R2.SEQUENCIAL_ROMANEIO = (SELECT R3.SEQUENCIAL_ROMANEIO_MESTRE "),
            QStringLiteral("                                                           FROM NORVA_VEN.ROMANEIO R3 "),
            QStringLiteral("                                                          WHERE R3.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO))) "),
        });
        outro->ParamByName(QStringLiteral("ID_PESAGEM")).AsFloat(pesagem);
        outro->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
        outro->Open();
        if (!outro->IsEmpty()) {
            mensagem += QStringLiteral("A Pesagem informada já está relacionada ao Romaneio: ") +
                        outro->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString() +
                        QStringLiteral(". Verifique!") + kQuebra;
            return;
        }
    }

    if (Numero(*dados, "TARA") == 0) mensagem += QStringLiteral("Esta Pesagem não possui a tara informada!") + kQuebra;

    if (Numero(*dados, "CONFERE_FATURAMENTO") == 0 && Numero(*dados, "DESABILITAR_PESAGEM_BALANCAO") == 0)
        mensagem += QStringLiteral("A categoria desta Pesagem não está configurada para estar disponível no "
                                   "Fechamento de Expedição! Verifique!");
}

bool ConsultaSefazHabilitada(const QString& processo, const Variant& empresa, double entidade)
{
    auto q = NovaConsulta({
        QStringLiteral("SELECT CONSULTAR_SEFAZ_CADASTRO, CONSULTAR_SEFAZ_PEDIDO, CONSULTAR_SEFAZ_ROMANEIO, "),
        QStringLiteral("       CONSULTAR_SEFAZ_EXPEDICAO, CONSULTAR_SEFAZ_FAT_SAIDA, CONSULTAR_SEFAZ_OC_ORIGINACAO, "),
        QStringLiteral("       CONSULTAR_SEFAZ_FAT_ORIGINACAO "),
        QStringLiteral("  FROM NORVA_VEN.PARAMETROS "),
        QStringLiteral(" WHERE CODIGO_EMPRESA = DECODE(NVL(:CODIGO_EMPRESA,0), 0, NORVA.PKG_NORVA.Get_Empresa, :CODIGO_EMPRESA)"),
    });
    // 0 (or null) stands for the session's company.
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresa.IsNullOrEmpty() ? 0.0 : empresa.ToDouble());
    q->Open();

    struct Par { const char* chave; const char* processo; };
    static const Par pares[] = {
        {"CONSULTAR_SEFAZ_CADASTRO", "ENTIDADE"},       {"CONSULTAR_SEFAZ_PEDIDO", "PEDIDO"},
        {"CONSULTAR_SEFAZ_ROMANEIO", "ROMANEIO"},       {"CONSULTAR_SEFAZ_EXPEDICAO", "EXPEDICAO"},
        {"CONSULTAR_SEFAZ_FAT_SAIDA", "FATSAIDA"},      {"CONSULTAR_SEFAZ_OC_ORIGINACAO", "OCORIGINACAO"},
        {"CONSULTAR_SEFAZ_FAT_ORIGINACAO", "FATORIGINACAO"},
    };
    bool resultado = false;
    for (const Par& p : pares)
        if (Numero(*q, p.chave) == 1 && processo == QLatin1String(p.processo)) resultado = ConsultaSefazEntidade(entidade);
    return resultado;
}

bool ConsultaSefazEntidade(double entidade)
{
    auto q = NovaConsulta({QStringLiteral("  select ignorar_consulta_sefaz         "),
                           QStringLiteral("   from norva_ven.entidade              "),
                           QStringLiteral("   where id_entidade = :id_entidade     ")});
    q->ParamByName(QStringLiteral("id_entidade")).AsFloat(entidade);
    q->Open();
    return !(Numero(*q, "ignorar_consulta_sefaz") != 0 && entidade != 0);
}

int EntidadeAtiva(double entidade)
{
    auto q = NovaConsulta({QStringLiteral(" select ativa "), QStringLiteral("   from norva_ven.entidade "),
                           QStringLiteral("  where id_entidade = :id_entidade ")});
    q->ParamByName(QStringLiteral("id_entidade")).AsFloat(entidade);
    q->Open();
    return int(Numero(*q, "ativa"));
}

QString RegiaoUFCliente(double cliente)
{
    auto q = NovaConsulta({QStringLiteral("select uf"), QStringLiteral("  from NORVA_FIN.Cliente"),
                           QStringLiteral(" where codigo_cliente = :codigo_cliente")});
    q->ParamByName(QStringLiteral("codigo_cliente")).AsFloat(cliente);
    q->Open();
    const QString uf = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("uf")).AsString().trimmed();
    if (uf.isEmpty()) return QString();

    auto r = NovaConsulta({QStringLiteral("select codigo_regiao_uf"), QStringLiteral("  from NORVA_MAT.estado"),
                           QStringLiteral(" where uf = :uf")});
    r->ParamByName(QStringLiteral("uf")).AsString(uf);
    r->Open();
    if (r->IsEmpty()) return QString();
    return r->FieldByName(QStringLiteral("codigo_regiao_uf")).AsString();
}

bool IntegracaoAPIConfigurada(const QString& nomeApi, const QString& nomeRecurso)
{
    auto q = NovaConsulta({
        QStringLiteral("select 1                                                         "),
        QStringLiteral(" from norva_mat.integracao_api     ia                            "),
        QStringLiteral(" ,    norva_mat.integracao_recurso ir                            "),
        QStringLiteral("where upper(ir.nome_recurso) = upper(:NomeRecurso)               "),
        QStringLiteral("  and ir.id_integracao_api   = ia.id_integracao_api              "),
        QStringLiteral("  and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%')    "),
        QStringLiteral("  and ia.url                 is not null                         "),
    });
    q->ParamByName(QStringLiteral("NomeRecurso")).AsString(nomeRecurso);
    q->ParamByName(QStringLiteral("nomeApi")).AsString(nomeApi);
    q->Open();
    return !q->IsEmpty();
}

int VerificaLiberacaoVencimento(const QString& numeroTitulo, const QString& usuarioLiberado, double empresa,
                                double fornecedor, TDateTime vencimento)
{
    auto q = NovaConsulta({QStringLiteral("select norva_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa, "
                                          ":codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento) liberacao"),
                           QStringLiteral("  from norva.dual")});
    q->ParamByName(QStringLiteral("codigo_empresa")).AsFloat(empresa);
    q->ParamByName(QStringLiteral("codigo_fornecedor")).AsFloat(fornecedor);
    q->ParamByName(QStringLiteral("numero_titulo")).AsString(numeroTitulo);
    q->ParamByName(QStringLiteral("usuario_liberado")).AsString(usuarioLiberado);
    q->ParamByName(QStringLiteral("data_vencimento")).AsDateTime(vencimento);
    q->Open();
    return int(Numero(*q, "liberacao"));
}

QString FormataNumeroTituloReceber(const QString& numeroTitulo, const QString& separador, const QString& formato,
                                   double empresa, int parcela)
{
    auto q = NovaConsulta({QStringLiteral("select norva_fin.pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa, "
                                          ":p_numero_titulo, :p_parcela, :p_separador, :p_formato) retorno"),
                           QStringLiteral("  from norva.config_norva")});
    q->ParamByName(QStringLiteral("p_codigo_empresa")).AsFloat(empresa);
    q->ParamByName(QStringLiteral("p_numero_titulo")).AsString(numeroTitulo);
    q->ParamByName(QStringLiteral("p_parcela")).AsInteger(parcela);
    q->ParamByName(QStringLiteral("p_separador")).AsString(separador);
    q->ParamByName(QStringLiteral("p_formato")).AsString(formato);
    q->Open();
    if (q->IsEmpty()) return QString();
    return q->FieldByName(QStringLiteral("retorno")).AsString();
}

Currency ArredondaInteiro(Currency valor)
{
    const int64_t unidades = valor.Raw();
    int64_t inteiro = unidades / 10000; // truncates toward zero
    if (unidades % 10000 >= 5000) ++inteiro;
    return Currency::FromRaw(inteiro * 10000);
}

// ---------------------------------------------------------------- retained ICMS-ST control

void DevolveSaldoIcmsStRetido(const QString& sequencialNotaSaida)
{
    TQuery controles(QStringLiteral("Data_Base"));
    controles.SQL.Add(QStringLiteral("SELECT C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL, I.QUANTIDADE"));
    controles.SQL.Add(QStringLiteral("  FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO C, NORVA_MAT.ITEM_ENTRADA I"));
    controles.SQL.Add(QStringLiteral(" WHERE C.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"));
    controles.SQL.Add(QStringLiteral("   AND I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL"));
    controles.SQL.Add(QStringLiteral(" ORDER BY C.ID_CONTROLE_ICMSST_RETIDO"));
    controles.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsString(sequencialNotaSaida);
    controles.Open();
    if (controles.IsEmpty() || controles.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()) return;
    // The balance of an incoming item is its quantity less what the other outgoing
    // invoices still use; it is kept on the first of their control rows.
    TQuery saldo(QStringLiteral("Data_Base"));
    saldo.SQL.Add(QStringLiteral("SELECT MIN(C.ID_CONTROLE_ICMSST_RETIDO) ID_CONTROLE, NVL(SUM(C.UNIDADES_UTILIZADAS), 0) UTILIZADAS"));
    saldo.SQL.Add(QStringLiteral("  FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO C"));
    saldo.SQL.Add(QStringLiteral(" WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND C.CODIGO_MATERIAL = :CODIGO_MATERIAL"));
    saldo.SQL.Add(QStringLiteral("   AND C.SEQUENCIAL_NOTA_SAIDA <> :SEQUENCIAL_NOTA_SAIDA"));
    TQuery grava(QStringLiteral("Data_Base"));
    grava.SQL.Add(QStringLiteral("UPDATE NORVA_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = :UNIDADES_DISPONIVEIS"));
    grava.SQL.Add(QStringLiteral(" WHERE ID_CONTROLE_ICMSST_RETIDO = :ID_CONTROLE_ICMSST_RETIDO"));
    TOwnTransaction tx(grava.Database());
    for (controles.First(); !controles.Eof(); controles.Next()) {
        saldo.Close();
        saldo.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(controles.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsVariant());
        saldo.ParamByName(QStringLiteral("CODIGO_MATERIAL")).Value(controles.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsVariant());
        saldo.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsString(sequencialNotaSaida);
        saldo.Open();
        const double disponiveis = controles.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()
                                   - saldo.FieldByName(QStringLiteral("UTILIZADAS")).AsFloat();
        if (disponiveis <= 0 || saldo.FieldByName(QStringLiteral("ID_CONTROLE")).IsNull()) continue;
        grava.ParamByName(QStringLiteral("UNIDADES_DISPONIVEIS")).AsFloat(disponiveis);
        grava.ParamByName(QStringLiteral("ID_CONTROLE_ICMSST_RETIDO")).Value(saldo.FieldByName(QStringLiteral("ID_CONTROLE")).AsVariant());
        grava.ExecSQL();
    }
    tx.Commit();
}

void ExcluiControleIcmsStRetido(const QString& sequencialNotaSaida)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("DELETE FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsString(sequencialNotaSaida);
    TOwnTransaction tx(q.Database());
    q.ExecSQL();
    tx.Commit();
}

// ---------------------------------------------------------------- NF-e cancellation

namespace {

void AvisaCancelamentoNFe(const QString& texto)
{
    MessageDlg(texto, mtWarning, mbOK);
    Abort();
}

} // namespace

bool NotaPossuiOcorrenciaDevolucao(double idNotaFiscal)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_VerificaBO"));
    ReabreConsulta(q,
                   QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B, NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF\n"
                                  " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
                                  "   AND B.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
                   {{"ID_NOTA_FISCAL", Variant(idNotaFiscal)}});
    return NumeroCampo(q, QStringLiteral("QTDE")) > 0;
}

void VerificaSelecaoCancelamentoNFe(TQuery& selecao, const TRestricoesCancelamentoNFe& restricoes)
{
    int contadas = 0;
    bool scan = false;
    QStringList naoAutorizadas;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
        if (NotaPossuiOcorrenciaDevolucao(id)) {
            MessageDlg(QStringLiteral("Nota fiscal [") + FormatFloat(QStringLiteral("00000000"), selecao.FieldByName(QStringLiteral("numero_documento")).AsFloat())
                           + QStringLiteral("] \rcontem Ocorrencia de Devolução não podendo ser cancelada!"),
                       mtInformation, mbOK);
            continue;
        }
        ++contadas;
        if (selecao.FieldByName(QStringLiteral("situacao")).AsString() != QStringLiteral("A"))
            naoAutorizadas << selecao.FieldByName(QStringLiteral("numero_documento")).AsString();
        if (selecao.FieldByName(QStringLiteral("forma_emissao")).AsInteger() == 3) scan = true;
    }
    if (!naoAutorizadas.isEmpty())
        AvisaCancelamentoNFe(QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + naoAutorizadas.join(QLatin1Char(','))
                             + QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
    if (contadas == 0) AvisaCancelamentoNFe(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    if (scan && restricoes.recusaScan)
        AvisaCancelamentoNFe(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
                                            "Contigência SCAN "));
    if (restricoes.sigSifFechado)
        AvisaCancelamentoNFe(QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso "
                                            "seja necessário reabra a apuração.!"));
    if (restricoes.guiaRecolhimento)
        AvisaCancelamentoNFe(QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
                                            "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir "
                                            "com o cancelamento."));
}
