// Closing and reopening a purchase invoice. An invoice is typed or imported open and becomes
// effective only when it is closed: the database validates it and records its divergences,
// and the window turns what was recorded into D (divergences), V (warnings) or F (closed).
// Closing also asks SEFAZ how the document stands and confirms an authorised NF-e as its
// recipient; reopening undoes what closing allowed to be undone, unless a finished inventory,
// a closed tax ledger, a linked return invoice or approved payable titles forbid it.
//
// Each block the command runs (the return batches, the title remarks, the receptions, the
// validation) commits by itself and is not undone by a later failure; the invoice's own save
// is the base form's. A failed save (the reclassification webhook refusing, above all) saves
// the invoice again with the situation it had.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/edoc/EdocSetup.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/SituacaoSefazEntrada.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace NotaEntradaDetalheSQL {

// The company's store of the documents issued to it, for one access key.
QString ConsultaSituacaoChave()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ M.id_mdeconsultaretorno, M.chave, M.situacao_nfe\n"
        "  FROM NORVA_FIS.MDE_CONSULTARETORNO M\n"
        " WHERE M.chave = :chave");
}

QString CancelaConsultaRetorno()
{
    return QStringLiteral("UPDATE NORVA_FIS.MDE_CONSULTARETORNO SET situacao_nfe = 'CANCELADA' WHERE id_mdeconsultaretorno = :id_mdeconsultaretorno");
}

QString ManifestoConfirmado()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ COUNT(*) QTDE FROM NORVA_NFE.HISTORICO_MANIFESTO\n"
        " WHERE CHAVE_ACESSO = :chave_acesso AND EVENTO = '1'");
}

QString CnpjEmpresaNota()
{
    return QStringLiteral("SELECT /*PRG #1754*/ NORVA.SO_NUMERO(E.CGC) CNPJ, E.UF FROM NORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The invoice's first occurrence bulletin with what its return reason says of the weight.
QString BoletimQuebraPeso()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(B.GERA_RECEPCAO_FISICA, 0) GERA_RECEPCAO_FISICA, NVL(M.QUEBRA_PESO, 0) QUEBRA_PESO\n"
        "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
        "  JOIN NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
        " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV");
}

QString DiferencaRecepcaoFisica()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ COUNT(*) QTDE\n"
        "  FROM TABLE(NORVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:P_SEQUENCIAL_NOTA_ENTRADA)) D\n"
        " WHERE D.DIFERENCA_AJUSTE_MANUAL >= 1");
}

// The NF-e situation of the return invoice linked to the entry.
QString NotaDevolucaoVinculada()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NF.SITUACAO\n"
        "  FROM NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO E\n"
        "  JOIN NORVA_MAT.NOTA_DEVOLUCAO D ON D.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO\n"
        "  JOIN NORVA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL\n"
        " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :seq_nota_entrada");
}

// The return batches of the invoice's occurrence bulletins.
QString LotesDevolucao()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ DISTINCT L.ID_LOTE_DEVOLUCAO\n"
        "  FROM NORVA_VEN.LOTE_DEVOLUCAO L\n"
        "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = L.ID_BOLETIM_OCORRENCIA_DEV\n"
        "  JOIN NORVA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
        " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY L.ID_LOTE_DEVOLUCAO");
}

QString FinalizaLotesDevolucao()
{
    return QStringLiteral(
        "BEGIN\n"
        "  UPDATE NORVA_VEN.LOTE_DEVOLUCAO SET DATA_FIM_PROCESSO = SYSDATE, USUARIO_FIM_PROCESSO = USER\n"
        "   WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 80);\n"
        "END;");
}

QString ReabreLotesDevolucao()
{
    return QStringLiteral(
        "BEGIN\n"
        "  UPDATE NORVA_VEN.LOTE_DEVOLUCAO SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL\n"
        "   WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 80);\n"
        "END;");
}

// The receptions of the invoice's goods are kept by number and series within its company.
QString ReabreRecepcaoFisica()
{
    return QStringLiteral(
        "BEGIN\n"
        "  UPDATE NORVA_VEN.RECEPCAO_PRODUTO SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL\n"
        "   WHERE NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA AND SERIE = :SERIE AND CODIGO_EMPRESA = :CODIGO_EMPRESA;\n"
        "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
        "END;");
}

QString ApagaItensObsTitulo()
{
    return QStringLiteral(
        "BEGIN\n"
        "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
        "  NORVA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);\n"
        "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
        "END;");
}

QString ConcatenaItensObsTitulo()
{
    return QStringLiteral(
        "BEGIN\n"
        "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
        "  NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);\n"
        "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
        "END;");
}

// The invoice's unresolved divergences: mandatory ('O') and warnings ('A').
QString ContagemDivergencias()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(SUM(CASE WHEN TIPO = 'O' THEN 1 ELSE 0 END), 0) OBRIGATORIAS,\n"
        "       NVL(SUM(CASE WHEN TIPO = 'A' THEN 1 ELSE 0 END), 0) ADVERTENCIAS\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND SITUACAO <> 'R'");
}

// A finished inventory of a product of the invoice, in a warehouse of its company, dated
// after the entry; what "after" means depends on the command and on whether the company's
// inventories count from their stock base date.
QString InventarioPosterior()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ DISTINCT I.ID_INVENTARIO\n"
        "  FROM NORVA_PCP.INVENTARIO I\n"
        "  JOIN NORVA_PCP.INVENTARIO_PRODUTO IP ON IP.ID_INVENTARIO = I.ID_INVENTARIO\n"
        "  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
        "  JOIN NORVA_MAT.ITEM_ENTRADA IE ON IE.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN NORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        "  JOIN NORVA_PCP.PARAMETROS PP ON PP.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND C.ATUALIZA_ESTOQUE_ENTRADA = 'N'\n"
        "   AND I.SITUACAO = 2\n"
        "   AND ((:COMANDO = 'Fechar' AND ((NVL(PP.UTILIZA_DATA_BASE_INVENTARIO, 0) = 1 AND N.DATA_ENTRADA < TRUNC(I.DATA_BASE_ESTOQUE))\n"
        "                               OR (NVL(PP.UTILIZA_DATA_BASE_INVENTARIO, 0) = 0 AND N.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM))))\n"
        "     OR (:COMANDO = 'Reabrir' AND ((NVL(PP.UTILIZA_DATA_BASE_INVENTARIO, 0) = 1 AND N.DATA_ENTRADA <= I.DATA_BASE_ESTOQUE)\n"
        "                               OR (NVL(PP.UTILIZA_DATA_BASE_INVENTARIO, 0) = 0\n"
        "                                   AND (N.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM)\n"
        "                                        OR (N.DATA_ENTRADA = TRUNC(I.DATA_CRIACAO) AND I.DATA_CRIACAO <= I.DATA_FIM_CONTAGEM))))))\n"
        " ORDER BY I.ID_INVENTARIO");
}

// The invoice's items with ICMS and with PIS/COFINS rows whose entry date lies in a closed
// ledger of its company.
QString ApuracoesFechadas()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/\n"
        "       (SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA IE\n"
        "          JOIN NORVA_FIS.V_NOTA_ENTRADA_ICMS V ON V.ID_ITEM_NOTA = IE.SEQUENCIAL_ITEM_ENTRADA\n"
        "         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "           AND EXISTS (SELECT 1 FROM NORVA_FIS.APURACAO_ICMS A\n"
        "                        WHERE A.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND A.DATA_FECHAMENTO IS NOT NULL\n"
        "                          AND N.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL)) QTDE_ICMS,\n"
        "       (SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA IE\n"
        "          JOIN NORVA_FIS.V_NOTA_ENTRADA_PIS_COFINS V ON V.ID_ITEM_NOTA = IE.SEQUENCIAL_ITEM_ENTRADA\n"
        "         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "           AND EXISTS (SELECT 1 FROM NORVA_FIS.APURACAO_PIS_COFINS A\n"
        "                        WHERE A.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND A.DATA_FECHAMENTO IS NOT NULL\n"
        "                          AND N.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL)) QTDE_PIS_COFINS\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// The invoice's payable titles (listed for it, or its own), not cancelled in approval nor
// generated by advances or transfers, with whether their species needs approval.
QString TitulosAprovacao()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, T.SITUACAO_APROVACAO, NVL(E.Necessita_Aprovacao, 0) NECESSITA_APROVACAO\n"
        "  FROM NORVA_FIN.TITULO_PAGAR T\n"
        "  JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
        "                                      WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
        "   AND T.SITUACAO_APROVACAO <> 'C' AND T.ORIGEM NOT IN ('A', 'T')\n"
        "UNION\n"
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.SITUACAO_APROVACAO, NVL(E.Necessita_Aprovacao, 0) NECESSITA_APROVACAO\n"
        "  FROM NORVA_FIN.TITULO_PAGAR T\n"
        "  JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
        "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
        "   AND T.SITUACAO_APROVACAO <> 'C' AND T.ORIGEM NOT IN ('A', 'T')");
}

// Whether the user of the session approves in the hierarchy of an approved title's species.
QString UsuarioNaAlcada()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ COUNT(*) QTDE\n"
        "  FROM NORVA_FIN.TITULO_PAGAR T\n"
        "  JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  JOIN NORVA_GER.TIPO_ALCADA TA ON TA.ID_TIPO_ALCADA = E.ID_TIPO_ALCADA\n"
        "  JOIN NORVA_GER.ALCADA A ON A.ID_TIPO_ALCADA = TA.ID_TIPO_ALCADA\n"
        "  JOIN NORVA_GER.ALCADA_HIERARQUIA H ON H.ID_ALCADA = A.ID_ALCADA AND H.TIPO IN ('V', 'A')\n"
        "  JOIN NORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = H.CODIGO_FUNCIONARIO\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 10)\n"
        "   AND T.SITUACAO_APROVACAO IN ('V', 'A')\n"
        "   AND F.USERNAME = USER");
}

} // namespace NotaEntradaDetalheSQL

namespace SQLFechamento = NotaEntradaDetalheSQL;

namespace {

const char* const kColunasFoto[] = {"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA",
                                    "JUSTIFICATIVA_BAIXA_DIVERGEN"};

double ValorFechamento(const TField& f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty() ? 0 : f.AsFloat();
}

// A situation in which the windows only read the invoice.
bool SomenteLeituraFechamento(const QString& s)
{
    return s == QLatin1String("F") || s == QLatin1String("C") || s == QLatin1String("R") || s == QLatin1String("O");
}

// SEFAZ's status of the key as the close reads it: a cancelling status gives the cancelled
// situation, any other (an unknown key, a refused query included) counts as authorised.
QString SituacaoSefazDoStatus(int cStat)
{
    const bool cancelada = cStat == 101 || cStat == 135 || cStat == 151 || cStat == 653;
    return DescricaoSituacaoSefaz(ConverteCStatSituacao(cancelada ? 3 : 1).toUpper());
}

double ConfiguracaoFechamento(const char* coluna)
{
    const Variant v = LeConfiguracao(QLatin1String(coluna));
    return v.IsNullOrEmpty() ? 0 : v.ToDouble();
}

} // namespace

// The closing's and reopening's steps, in the order b_conferir_notaClick runs them.
struct FechamentoNotaEntrada {
    using Tela = TF_Nota_Entrada_Detalhe_Novo;
    // A refusal of the closing: the message box, or in import mode the message raised.
    static void RecusaFechamento(Tela& t, const QString& mensagem, bool aviso = false);
    // The SEFAZ situation of the key, with the recipient's confirmation of an authorised NF-e
    // that has none yet; false after its refusal.
    static bool SituacaoSefazPermiteFechar(Tela& t, const QString& chave, const QString& especie);
    static bool ManifestaDestinatario(Tela& t, const QString& chave);
    static bool PesoBoletimDivergente(Tela& t);
    static bool NotaDevolucaoImpede(Tela& t, bool& devolucaoCancelada);
    static bool TitulosAprovadosImpedem(Tela& t);
    static void MarcaLotesDevolucao(Tela& t, bool fim);
    static void ReabreNota(Tela& t);
    static void GravaRestaurando(Tela& t, const std::vector<Variant>& foto);
    static void AtualizaTelaFechamento(Tela& t);
};

void TF_Nota_Entrada_Detalhe_Novo::LigaFechamento()
{
    qryConsultaSituacaoChave.Name(QStringLiteral("qryConsultaSituacaoChave"));
    qryConsultaSituacaoChave.SQL.Text(SQLFechamento::ConsultaSituacaoChave());
    b_conferir_nota->OnClick = [this](TObject* s) { b_conferir_notaClick(s); };
    FecharNota1->OnClick = [this](TObject* s) { b_conferir_notaClick(s); };
}

void FechamentoNotaEntrada::RecusaFechamento(TF_Nota_Entrada_Detalhe_Novo& t, const QString& mensagem, bool aviso)
{
    // The import drives the window unseen: the refusal is its error, not a box nobody answers.
    if (ImportandoNota) throw Exception(mensagem);
    MessageDlg(mensagem, aviso ? mtWarning : mtError, mbOK, 0);
}

// ---- the SEFAZ situation and the recipient's confirmation ----------------------------------

bool FechamentoNotaEntrada::SituacaoSefazPermiteFechar(TF_Nota_Entrada_Detalhe_Novo& t, const QString& chave, const QString& especie)
{
    const QString numero = t.Campo("NOTA_ENTRADA").AsString();
    const auto naoFecha = [&](const QString& situacao) {
        return QStringLiteral("Nota de Entrada ") + numero + QStringLiteral(", Chave de Acesso ") + chave +
               QStringLiteral(" não pode ser fechada, pois encontra-se com a situação na sefaz de: ") + situacao + QStringLiteral("!");
    };
    // The import consults nothing: an invoice whose situation was never read is not closed,
    // and nothing is recorded of it.
    if (ImportandoNota) throw Exception(naoFecha(QStringLiteral("NÃO CONSULTADA")));
    // SEFAZ's status of the key.
    TRetornoManager retorno;
    {
        const double empresa = ValorFechamento(t.Campo("CODIGO_EMPRESA"));
        const QString uf = BuscaUFOrgaoSefaz(chave.left(2));
        QString resposta;
        if (especie == QLatin1String("NFE")) {
            std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(empresa);
            nfe->CNPJ = chave.mid(6, 14);
            nfe->UF = uf;
            resposta = nfe->ConsultarNF(chave);
        } else {
            std::unique_ptr<TspdCTe> cte = CriaComponenteCTe(empresa);
            cte->CNPJ = chave.mid(6, 14);
            cte->UF = uf;
            resposta = cte->ConsultarCT(chave);
        }
        LeRetornoResumoNFe(resposta, retorno);
        delete retorno.XML;
        retorno.XML = nullptr;
    }
    // The status as a situation.
    const QString situacao = SituacaoSefazDoStatus(retorno.situacao.trimmed().toInt());
    // The key's stored consultation.
    t.qryConsultaSituacaoChave.Close();
    t.qryConsultaSituacaoChave.ParamByName(QStringLiteral("chave")).AsString(chave);
    t.qryConsultaSituacaoChave.Open();
    // An authorised NF-e must have its operation confirmed.
    if (!t.qryConsultaSituacaoChave.IsEmpty() && situacao.startsWith(QLatin1String("AUTORIZADA")) && especie == QLatin1String("NFE")) {
        auto feito = Consulta(SQLFechamento::ManifestoConfirmado(), {{"chave_acesso", Variant(chave)}});
        if ((feito->IsEmpty() || feito->FieldByName(QStringLiteral("QTDE")).AsFloat() == 0) && !ManifestaDestinatario(t, chave)) return false;
    }
    // An authorised key closes; any other refuses, its consultation cancelled.
    if (situacao.contains(QLatin1String("AUTORIZADA")) || situacao == QLatin1String("A")) return true;
    if (!t.qryConsultaSituacaoChave.IsEmpty())
        ExecutaTransacao(SQLFechamento::CancelaConsultaRetorno(),
                         {{"id_mdeconsultaretorno", t.qryConsultaSituacaoChave.FieldByName(QStringLiteral("id_mdeconsultaretorno")).Value()}});
    RecusaFechamento(t, naoFecha(situacao));
    return false;
}

bool FechamentoNotaEntrada::ManifestaDestinatario(TF_Nota_Entrada_Detalhe_Novo& t, const QString& chave)
{
    const QString numero = t.Campo("NOTA_ENTRADA").AsString();
    // a.
    auto hora = Consulta(NotaEntradaNovoSQL::DataHoraEvento());
    const QString dataHora = hora->IsEmpty() ? QString() : hora->FieldByName(QStringLiteral("data_hora_evento")).AsString();
    auto empresa = Consulta(SQLFechamento::CnpjEmpresaNota(), {{"CODIGO_EMPRESA", t.Campo("CODIGO_EMPRESA").Value()}});
    const QString cnpj = empresa->IsEmpty() ? QString() : empresa->FieldByName(QStringLiteral("CNPJ")).AsString();
    // b.
    QString resposta;
    {
        std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(ValorFechamento(t.Campo("CODIGO_EMPRESA")));
        // A component without its settings file keeps no state: the company's own then stands.
        const QString uf = !nfe->UF.isEmpty() || empresa->IsEmpty() ? nfe->UF : empresa->FieldByName(QStringLiteral("UF")).AsString();
        resposta = nfe->EnviarManifestacaoDestinatario(1, chave, cnpj, QStringLiteral("Confirmação Manifesto"), dataHora, 1,
                                                       BuscaFusoHorarioUF(uf), QStringLiteral("91"));
    }
    TRetornoManager retorno;
    LeRetornoConsultaSituacao(resposta, retorno);
    delete retorno.XML;
    retorno.XML = nullptr;
    // The head of a batch reply speaks of the batch; the event's own verdict is inside it.
    TRetornoManager evento;
    try {
        LeRetornoEvento(resposta, evento);
    } catch (const Exception&) {
    }
    delete evento.XML;
    QString status = retorno.situacao, motivo = retorno.descricaoSituacao;
    if (!evento.codigoRetorno.isEmpty()) {
        status = evento.codigoRetorno;
        motivo = evento.descricaoRetorno;
    }
    // c.
    if (status.trimmed() != QLatin1String("135")) {
        RecusaFechamento(t, QStringLiteral("Nota de Entrada ") + numero + QStringLiteral(", Chave de Acesso ") + chave +
                         QStringLiteral(" não pode ser manifestada pelo seguinte motivo: ") + motivo + QStringLiteral("!"));
        return false;
    }
    // d. SEFAZ holds the event now: its record lasts whatever becomes of the close. The history
    // row (chave_acesso, data_evento, evento "1", no justificativa, usuario, webservice_retorno)
    // is the one the browser's manifestation writes.
    ExecutaTransacao(NotaEntradaNovoSQL::GravaHistoricoManifesto(),
                     {{"pv_chave", Variant(chave)}, {"pv_manifesto_tipo", Variant(QStringLiteral("1"))}, {"vv_webservice_retorno", Variant(resposta)}});
    return true;
}

// ---- the checks ---------------------------------------------------------------------------

bool FechamentoNotaEntrada::PesoBoletimDivergente(TF_Nota_Entrada_Detalhe_Novo& t)
{
    t.Q_Parametros.Close();
    t.Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(t.Campo("CODIGO_EMPRESA").Value());
    t.Q_Parametros.Open();
    auto boletim = Consulta(SQLFechamento::BoletimQuebraPeso(), {{"SEQUENCIAL_NOTA_ENTRADA", t.Chave()}});
    if (boletim->IsEmpty()) return false;
    const TField* limite = t.Q_Parametros.IsEmpty() ? nullptr : t.Q_Parametros.FindField(QStringLiteral("LIMITE_QUEBRA_PESO"));
    if (boletim->FieldByName(QStringLiteral("GERA_RECEPCAO_FISICA")).AsFloat() != 0 ||
        boletim->FieldByName(QStringLiteral("QUEBRA_PESO")).AsFloat() != 1 || !limite || ValorFechamento(*limite) <= 0)
        return false;
    auto diferenca = Consulta(SQLFechamento::DiferencaRecepcaoFisica(), {{"P_SEQUENCIAL_NOTA_ENTRADA", t.Chave()}});
    return !diferenca->IsEmpty() && diferenca->FieldByName(QStringLiteral("QTDE")).AsFloat() > 0;
}

bool FechamentoNotaEntrada::NotaDevolucaoImpede(TF_Nota_Entrada_Detalhe_Novo& t, bool& devolucaoCancelada)
{
    devolucaoCancelada = false;
    auto q = Consulta(SQLFechamento::NotaDevolucaoVinculada(), {{"seq_nota_entrada", t.Chave()}});
    for (; !q->Eof(); q->Next()) {
        if (q->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C")) {
            devolucaoCancelada = true;
        } else if (t.Situacao() == QLatin1String("F")) {
            RecusaFechamento(t, QStringLiteral(
                "Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \r\nPor favor, verifique!"));
            return true;
        }
    }
    return false;
}

bool TF_Nota_Entrada_Detalhe_Novo::ExisteInventarioPosterior(const QString& comando)
{
    auto q = Consulta(SQLFechamento::InventarioPosterior(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}, {"COMANDO", Variant(comando)}});
    if (q->IsEmpty()) return false;
    FechamentoNotaEntrada::RecusaFechamento(*this, QStringLiteral("Atenção! Não é possível ") + comando + QStringLiteral(" a Nota pois existe o Inventário ") +
                     q->FieldByName(QStringLiteral("ID_INVENTARIO")).AsString() +
                     QStringLiteral(" finalizado com data posterior a data de Entrada da Nota."));
    return true;
}

bool TF_Nota_Entrada_Detalhe_Novo::ApuracaoFechada(double sequencialNota)
{
    auto q = Consulta(SQLFechamento::ApuracoesFechadas(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNota)}});
    const bool icms = !q->IsEmpty() && q->FieldByName(QStringLiteral("QTDE_ICMS")).AsFloat() > 0;
    const bool pisCofins = !q->IsEmpty() && q->FieldByName(QStringLiteral("QTDE_PIS_COFINS")).AsFloat() > 0;
    if (icms && pisCofins)
        FechamentoNotaEntrada::RecusaFechamento(*this, QStringLiteral("Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. "
                                        "Por favor, reabra as apurações para prosseguir com a reabertura da Nota!"));
    else if (icms)
        FechamentoNotaEntrada::RecusaFechamento(*this, QStringLiteral("Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. "
                                        "Por favor, reabra a apuração para prosseguir com a reabertura da Nota!"));
    else if (pisCofins)
        FechamentoNotaEntrada::RecusaFechamento(*this, QStringLiteral("Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. "
                                        "Por favor, reabra a apuração para prosseguir com a reabertura da Nota!"));
    return icms || pisCofins;
}

// Reopening's approved titles (step g): the invoice's titles under key 10, and whether
// financial approval already went over them.
bool FechamentoNotaEntrada::TitulosAprovadosImpedem(TF_Nota_Entrada_Detalhe_Novo& t)
{
    // f. The company's financial parameters for the entry date, whatever the approval.
    t.Q_ParametrosFinanceiro.Close();
    t.Q_ParametrosFinanceiro.ParamByName(QStringLiteral("codigo_empresa")).Value(t.Campo("CODIGO_EMPRESA").Value());
    t.Q_ParametrosFinanceiro.ParamByName(QStringLiteral("data_entrada")).Value(t.Campo("DATA_ENTRADA").Value());
    t.Q_ParametrosFinanceiro.Open();
    if (ConfiguracaoFechamento("aprovacao_pagamento") != 1) return false;
    const QString origem = t.Campo("ORIGEM").AsString();
    if (origem != QLatin1String("M") && origem != QLatin1String("D") && origem != QLatin1String("R")) return false;
    // The titles' approval.
    LimpaClausulaIn(10);
    auto titulos = Consulta(SQLFechamento::TitulosAprovacao(), {{"SEQUENCIAL_NOTA_ENTRADA", t.Chave()}});
    bool precisaAprovacao = false, aprovados = false;
    for (; !titulos->Eof(); titulos->Next()) {
        InsereClausulaIn(10, titulos->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        if (titulos->FieldByName(QStringLiteral("NECESSITA_APROVACAO")).AsFloat() == 1) precisaAprovacao = true;
        // Approved or released titles.
        const QString s = titulos->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
        if (s == QLatin1String("V") || s == QLatin1String("A")) aprovados = true;
    }
    // No title approved: nothing to refuse; the financial parameters.
    if (titulos->RecordCount() == 0 || !aprovados) return false;
    const auto parametro = [&t](const char* c) {
        return t.Q_ParametrosFinanceiro.IsEmpty() ? 0.0 : ValorFechamento(t.Q_ParametrosFinanceiro.FieldByName(QLatin1String(c)));
    };
    if (parametro("aprova_titulo_fechamento_nota") != 0) return false;
    // Whether the creator may approve.
    bool recusa = false;
    const double criador = parametro("Permite_Aprovacao_Criador");
    if (criador == 0 && !precisaAprovacao) recusa = true;
    else if (criador == 1 && precisaAprovacao) {
        auto alcada = Consulta(SQLFechamento::UsuarioNaAlcada());
        recusa = alcada->IsEmpty() || alcada->FieldByName(QStringLiteral("QTDE")).AsFloat() == 0;
    }
    if (!recusa) return false;
    RecusaFechamento(t, QStringLiteral("Os títulos a pagar dessa nota já passaram por aprovação financeira! "
                                    "Por favor efetue o cancelamento da aprovação para depois reabrir a nota!"));
    return true;
}

// ---- the writes ---------------------------------------------------------------------------

void FechamentoNotaEntrada::MarcaLotesDevolucao(TF_Nota_Entrada_Detalhe_Novo& t, bool fim)
{
    LimpaClausulaIn(80);
    auto lotes = Consulta(SQLFechamento::LotesDevolucao(), {{"SEQUENCIAL_NOTA_ENTRADA", t.Chave()}});
    bool algum = false;
    for (; !lotes->Eof(); lotes->Next()) {
        InsereClausulaIn(80, lotes->FieldByName(QStringLiteral("ID_LOTE_DEVOLUCAO")).Value());
        algum = true;
    }
    if (algum) ExecutaTransacao(fim ? SQLFechamento::FinalizaLotesDevolucao() : SQLFechamento::ReabreLotesDevolucao());
}

// Reopening's writes (c. to e., h.).
void FechamentoNotaEntrada::ReabreNota(TF_Nota_Entrada_Detalhe_Novo& t)
{
    ExecutaTransacao(SQLFechamento::ApagaItensObsTitulo(), {{"SEQUENCIAL_NOTA", t.Chave()}});
    MarcaLotesDevolucao(t, false);
    ExecutaTransacao(SQLFechamento::ReabreRecepcaoFisica(),
            {{"NOTA_ENTRADA", t.Campo("NOTA_ENTRADA").Value()}, {"SERIE", t.Campo("SERIE").Value()}, {"CODIGO_EMPRESA", t.Campo("CODIGO_EMPRESA").Value()}});
    if (!t.Editando()) t.MainTable->Edit();
    t.Campo("SITUACAO").AsString(QStringLiteral("A"));
    t.Campo("DESCRICAO_SITUACAO").AsString(QStringLiteral("Aberta"));
    t.Campo("USUARIO_BAIXA_DIVERGENCIA").Clear();
    t.Campo("DATA_BAIXA_DIVERGENCIA").Clear();
    t.Campo("JUSTIFICATIVA_BAIXA_DIVERGEN").Clear();
    t.Campo("VALOR_RESSARCIMENTO").AsFloat(0);
    t.Tipo_Operacao = QStringLiteral("D");
    t.EnviaWebHooks = QStringLiteral("S");
}

// Step 15: a save that fails (the webhook refusing the reclassification, above all) is undone
// as a whole; the invoice is then saved again with the situation it had, and the failure
// raised to the user.
void FechamentoNotaEntrada::GravaRestaurando(TF_Nota_Entrada_Detalhe_Novo& t, const std::vector<Variant>& foto)
{
    if (!t.Editando()) t.MainTable->Edit();
    if (!foto[0].IsNullOrEmpty()) {
        if (ImportandoNota) t.encontrouDivergencia = true;
        for (size_t i = 0; i < foto.size(); ++i) t.Campo(kColunasFoto[i]).Value(foto[i]);
    }
    t.EnviaWebHooks = QStringLiteral("N");
    t.Grava();
    if (!t.Editando()) t.MainTable->Edit();
}

// Steps 16 to 18: what the window shows of the invoice as it now stands.
void FechamentoNotaEntrada::AtualizaTelaFechamento(TF_Nota_Entrada_Detalhe_Novo& t)
{
    // The physical reception's divergences.
    t.Q_DivergenciaRecepcaoFisica.Close();
    t.Q_DivergenciaRecepcaoFisica.ParamByName(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA")).Value(t.Chave());
    t.Q_DivergenciaRecepcaoFisica.Open();
    if (!t.Q_DivergenciaRecepcaoFisicaDet.SQL.Text().trimmed().isEmpty()) {
        t.Q_DivergenciaRecepcaoFisicaDet.Close();
        t.Q_DivergenciaRecepcaoFisicaDet.ParamByName(QStringLiteral("p_sequencial_nota")).Value(t.Chave());
        t.Q_DivergenciaRecepcaoFisicaDet.Open();
    }
    const QString situacao = t.Situacao();
    t.ativaDesativaTela(!SomenteLeituraFechamento(situacao));
    if (!SomenteLeituraFechamento(situacao)) t.VerificaPropriedadeRural();
    // The titles again on the financial tab.
    if (t.PageControl1->ActivePage() == t.TabSheetCusto) {
        t.AbreComChave(t.Q_Titulo_Pagar);
        if (t.tbsTituloReceber->TabVisible()) t.AbreTitulosCompensados();
        t.controlaBotoesTitulosPagar();
        t.PageControl1Change(t.PageControl1);
    }
    // The write-off command, the key's consultation and the modalities.
    t.b_baixar->Enabled(situacao == QLatin1String("D") || situacao == QLatin1String("V"));
    t.ExibeConsultaChaveAcesso();
    t.AplicaModalidadesCategoria();
}

// ---- the command ----------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick(TObject*)
{
    if (!MainTable || !MainTable->Active()) return;
    const bool fechando = b_conferir_nota->Caption() == QLatin1String("&Fechar Nota");
    // The operation starts as none, without web hooks.
    Tipo_Operacao = QStringLiteral("N");
    EnviaWebHooks = QStringLiteral("N");
    const Variant chaveNota = ImportandoNota ? Variant(SequenceNotaEntradaImportacao) : Chave();
    const double sequencial = chaveNota.IsNullOrEmpty() ? 0 : chaveNota.ToDouble();
    const QString chaveAcesso = Campo("chave_Acesso_nfe").AsString().trimmed();
    const QString especie = Campo("ESPECIE").AsString().toUpper();
    // (the recipient's confirmation goes out here: SEFAZ holds it whatever follows)
    if (fechando && ConfiguracaoFechamento("valida_situacao_ne_fechamento") == 1 && !chaveAcesso.isEmpty() &&
        (especie == QLatin1String("NFE") || especie == QLatin1String("CTE")) && !FechamentoNotaEntrada::SituacaoSefazPermiteFechar(*this, chaveAcesso, especie))
        return;
    // A bulletin's weight must match.
    if (fechando && GroupBox6->Visible() && FechamentoNotaEntrada::PesoBoletimDivergente(*this)) {
        if (ImportandoNota)
            encontrouDivergencia = true;
        else {
            FechamentoNotaEntrada::RecusaFechamento(*this, QStringLiteral("Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!"));
            return;
        }
    }
    // An invoice the accounting API imported is not reopened.
    if (!Campo("IMPORTACAO_VANTOREL_API").IsNull()) {
        FechamentoNotaEntrada::RecusaFechamento(*this, QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! "
                                        "Para manutenção utilizar o cadastro de Manutenção Nota Entrada! "));
        return;
    }
    // The bulletin's financial rule.
    try {
        VerificaRegraFinanceiraBO();
    } catch (const EAbort&) {
        return;
    }
    // The emission date.
    if (!ImportandoNota && Campo("DATA_EMISSAO").IsNull()) {
        FechamentoNotaEntrada::RecusaFechamento(*this, QStringLiteral("Data de Emissão deve ser preenchida! "));
        return;
    }
    // Pending changes saved.
    if (Editando()) {
        Grava();
        MainTable->Edit();
    }
    // An imported invoice's taxes generated.
    if (ValorFechamento(Campo("IMPORTADA")) == 1) b_gera_tributacao->Click();
    // A generated invoice is not reopened.
    if (Campo("ORIGEM").AsString() == QLatin1String("A")) {
        FechamentoNotaEntrada::RecusaFechamento(*this, QStringLiteral("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor Verifique."),
                         true);
        return;
    }
    // A return's own invoice may forbid the operation.
    bool devolucaoCancelada = false;
    if (FechamentoNotaEntrada::NotaDevolucaoImpede(*this, devolucaoCancelada)) return;
    if (devolucaoCancelada) {
        if (!Editando()) MainTable->Edit();
        Campo("IMPORTADA").AsFloat(0);
    }
    // What refuses the command itself is asked before
    // its first block, so that a refused reopen leaves the remarks, batches and receptions of a
    // closed invoice as they were, and a refused close no batch finished on an open one.
    if (!fechando) {
        if (ExisteInventarioPosterior(QStringLiteral("Reabrir"))) return;
        if (ApuracaoFechada(sequencial)) return;
        if (FechamentoNotaEntrada::TitulosAprovadosImpedem(*this)) return;
    } else if (ExisteInventarioPosterior(QStringLiteral("Fechar"))) {
        return;
    }
    // Each block commits by itself; a later failure does not undo it.
    FechamentoNotaEntrada::MarcaLotesDevolucao(*this, true);
    // The invoice as it was, to restore on failure.
    std::vector<Variant> foto;
    for (const char* c : kColunasFoto) foto.push_back(Campo(c).Value());
    if (!fechando) {
        // The reopening.
        FechamentoNotaEntrada::ReabreNota(*this);
    } else {
        // The divergences, then the operation is an insertion.
        Verifica_Divergencia();
        Tipo_Operacao = QStringLiteral("I");
    }
    // The save; a failure puts the invoice back.
    try {
        Grava();
    } catch (...) {
        const std::exception_ptr falha = std::current_exception();
        FechamentoNotaEntrada::GravaRestaurando(*this, foto);
        std::rethrow_exception(falha);
    }
    if (!Editando()) MainTable->Edit();
    FechamentoNotaEntrada::AtualizaTelaFechamento(*this);
}

// ---- the divergence evaluation ------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia()
{
    if (!MainTable || !MainTable->Active()) return;
    const Variant chave = ImportandoNota && SequenceNotaEntradaImportacao != 0 ? Variant(SequenceNotaEntradaImportacao) : Chave();
    // The invoice validated.
    ExecutaTransacao(SQLFechamento::ValidarNota(), {{"SEQUENCIAL_NOTA", chave}});
    // The items' remarks into the titles.
    ExecutaTransacao(SQLFechamento::ConcatenaItensObsTitulo(), {{"SEQUENCIAL_NOTA", chave}});
    // The divergences by kind.
    auto contagem = Consulta(SQLFechamento::ContagemDivergencias(), {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    const double obrigatorias = contagem->IsEmpty() ? 0 : contagem->FieldByName(QStringLiteral("OBRIGATORIAS")).AsFloat();
    bool advertencia = !contagem->IsEmpty() && contagem->FieldByName(QStringLiteral("ADVERTENCIAS")).AsFloat() > 0;
    // An imported invoice's items were written without the item window: their unit costs are
    // walked again. A refusal of an item keeps the invoice from closing with a warning instead of
    // stopping the close. Each item's save also sums the invoice again from its header figures,
    // which a CT-e outside a services category does not carry (products and service both 0): the
    // document's total is kept as imported.
    if (ValorFechamento(Campo("IMPORTADA")) == 1) {
        TQuery* nota = MainTable;
        const Variant total = Campo("VALOR_TOTAL").Value();
        try {
            atualizaDadosCustoMedioUnitario();
        } catch (...) {
            if (Q_Item_Entrada.State() == dsEdit || Q_Item_Entrada.State() == dsInsert) Q_Item_Entrada.Cancel();
            encontrouDivergencia = true;
            advertencia = true;
        }
        MainTable = nota;
        if (!(Campo("VALOR_TOTAL").Value() == total)) {
            if (!Editando()) MainTable->Edit();
            Campo("VALOR_TOTAL").Value(total);
        }
    }
    // The situation by the divergences.
    if (!Editando()) MainTable->Edit();
    if (obrigatorias > 0) {
        Campo("SITUACAO").AsString(QStringLiteral("D"));
        Campo("DESCRICAO_SITUACAO").AsString(QStringLiteral("DIVERGÊNCIAS"));
        if (ImportandoNota) encontrouDivergencia = true;
    } else if (advertencia) {
        Campo("SITUACAO").AsString(QStringLiteral("V"));
        Campo("DESCRICAO_SITUACAO").AsString(QStringLiteral("ADVERTÊNCIAS"));
        if (ImportandoNota) encontrouDivergencia = true;
    } else {
        Campo("SITUACAO").AsString(QStringLiteral("F"));
        Campo("DESCRICAO_SITUACAO").AsString(QStringLiteral("FECHADA"));
        AbreComChave(Q_Compra);
        EnviaWebHooks = QStringLiteral("S");
    }
    // The refund the advances leave (its own rule says when it applies).
    VerificaRessarcimento();
    // Divergences or warnings are shown, or marked when importing.
    if (obrigatorias > 0 || advertencia) {
        if (ImportandoNota) {
            encontrouDivergencia = true;
        } else if (F_Consulta_Divergencia_Detalhe_Novo) {
            TF_Consulta_Divergencia_Detalhe_Novo& dialogo = *F_Consulta_Divergencia_Detalhe_Novo;
            dialogo.Q_Compra.Close();
            dialogo.Q_Compra.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(chave);
            dialogo.Q_Compra.Open();
            dialogo.ShowModal();
        }
        AbreComChave(Q_Compra);
    }
    // The write-off commands by the warnings.
    const bool comAdvertencias = Situacao() == QLatin1String("V");
    b_baixar->Enabled(comAdvertencias && !b_reabrir->Enabled());
    BaixarDivergncias1->Enabled(comAdvertencias);
    ReabrirDivergncias1->Enabled(false);
}
