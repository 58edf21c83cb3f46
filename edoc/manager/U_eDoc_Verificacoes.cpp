// The certificate's expiry, the communication panel, technical-note validity and the
// small checks the document commands share.
#include "edoc/common/U_TX2CTe.h"
#include "edoc/common/U_eDocTX2NFe.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"

namespace {
const QString kDesabilitadoEDoc = QStringLiteral(" (Desabilitado)");
}

void TF_eDoc::exibirPainelComunicacao(bool mostrar, const QString& texto)
{
    if (texto.size() > 99) {
        MemoMensagemFalhaComunicacao->Font().Size(8);
        MemoMensagemFalhaComunicacao->Font().Style(0);
        MemoMensagemFalhaComunicacao->Text(texto);
    } else {
        MemoMensagemFalhaComunicacao->Font().Size(12);
        MemoMensagemFalhaComunicacao->Font().Style(fsBold);
        MemoMensagemFalhaComunicacao->Text(texto.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + texto);
    }
    pnlStatusComunicacaoManager->Visible(mostrar);
    habilitaBotoesOperacao(!mostrar, mostrar);
    GroupBoxProgresso->Visible(!mostrar);
    GroupBoxEdoc->Visible(!mostrar);
}

void TF_eDoc::VerificaVencimentoCertificado(const QString& tipo)
{
    lblInfoCertificado->Caption(QString());
    try {
        auto texto = [this](const char* coluna) { return Q_Parametros->FieldByName(QString::fromLatin1(coluna)).AsString(); };
        QString caminho = QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO");
        if (tipo == QStringLiteral("nfse")) caminho += QStringLiteral("&") + CampoManager(QStringLiteral("nomecidade"), texto("CIDADE"));
        caminho += QStringLiteral("&") + CampoManager(QStringLiteral("Grupo"), texto("EDOC_GRUPO")) + QStringLiteral("&")
                   + CampoManager(QStringLiteral("CNPJ"), texto("CNPJ"));
        const QString retorno = ManagerGet(caminho).trimmed();
        validaException(retorno);
        if (retorno.isEmpty()) {
            lblInfoCertificado->Caption(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        lblInfoDataCertificado->Caption(retorno);
        TQuery q(kDataBase);
        q.SQL.Add(QStringLiteral("SELECT TRUNC(TO_DATE(:DATA_VENCIMENTO, 'dd/mm/yyyy hh24:mi:ss')) - TRUNC(SYSDATE) DIAS FROM DUAL"));
        q.ParamByName(QStringLiteral("DATA_VENCIMENTO")).AsString(retorno);
        q.Open();
        const int dias = q.FieldByName(QStringLiteral("DIAS")).AsInteger();
        TField* limiteCampo = Q_Parametros->FindField(QStringLiteral("QTD_DIAS_NOTIFICACAO"));
        const int limite = limiteCampo && !limiteCampo->IsNull() ? limiteCampo->AsInteger() : 50;
        QString mensagem;
        if (dias > 0 && dias < limite)
            mensagem = QStringLiteral("Faltam ") + QString::number(dias) + QStringLiteral(" Dia(s) para vencer o Certificado Digital!");
        else if (dias == 0) mensagem = QStringLiteral("O Certificado Digital Vence Hoje!");
        else if (dias < 0) mensagem = QStringLiteral("O Certificado Digital expirou!");
        lblInfoCertificado->Caption(mensagem);
        if (!mensagem.isEmpty()) lblInfoDataCertificado->Font().Color(clRed);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r")
                       + e.Message(),
                   mtError, mbOK);
    }
}

bool TF_eDoc::verificaServicoParalisado(const QString& retorno)
{
    const bool paralisado = retorno.toUpper().contains(QStringLiteral("PARALISADO"));
    if (paralisado && retorno.contains(QStringLiteral("108"))) {
        exibirLog(QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"), clRed);
        return true;
    }
    if (paralisado && retorno.contains(QStringLiteral("109"))) {
        exibirLog(QStringLiteral("SEFAZ: Serviço paralizado sem Previsão"), clRed);
        return true;
    }
    return false;
}

bool TF_eDoc::ufValida(const QString& uf) { return validarUF(uf); }

// The row commits by itself only outside a caller's transaction; inside one it goes with
// the caller's work.
void TF_eDoc::Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs)
{
    RegistraLogRetornoEdoc(form, action, obs, TConfirmacaoLogEdoc::TransacaoPropria);
}

void TF_eDoc::preencheTamanho(const QString& mascara, const Variant& valor, QString& resultado)
{
    if (mascara.isEmpty()) {
        resultado.clear();
        return;
    }
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT RPAD(:VALOR, :TAMANHO) RESULTADO FROM DUAL"));
    const QString texto = valor.IsNullOrEmpty() || valor.ToString().isEmpty() ? QStringLiteral(" ") : valor.ToString();
    q.ParamByName(QStringLiteral("VALOR")).AsString(texto);
    q.ParamByName(QStringLiteral("TAMANHO")).AsInteger(static_cast<int>(mascara.size()));
    q.Open();
    resultado = q.FieldByName(QStringLiteral("RESULTADO")).AsString();
}

bool TF_eDoc::permiteContingenciaFSDA(const Variant& codigoEmpresa)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT NVL(permite_contigencia_FSDA, 1) PERMITE FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(codigoEmpresa);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("PERMITE")).AsInteger() == 1;
}

void TF_eDoc::desabilitaItemCombo(TComboBox* combo, int indice, bool desabilitar)
{
    if (!combo || vPermiteContigenciaFSDA || !desabilitar || indice < 0 || indice >= combo->Items().Count()) return;
    const QString texto = combo->Items().Strings(indice);
    if (texto.endsWith(kDesabilitadoEDoc)) return;
    const int selecionado = combo->ItemIndex();
    combo->Items().Strings(indice, texto + kDesabilitadoEDoc);
    combo->ItemIndex(selecionado);
    if (selecionado == indice) combo->Tag(-1);
}

TDateTime TF_eDoc::buscaDataVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente,
                                                double versao, const Variant& empresa)
{
    return VigenciaNotaTecnicaNFe(codigo, modelo, ambiente, versao, empresa);
}

TDateTime TF_eDoc::dataVigenciaNotaTecnica(const QString& codigo, double versao, double idDocumento)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT CODIGO_EMPRESA, NVL(MODELO_CODIGO_DOCUMENTO, '58') MODELO FROM NORVA_FIS.MDFE WHERE ID_MDFE = :ID_MDFE"));
    q.ParamByName(QStringLiteral("ID_MDFE")).AsFloat(idDocumento);
    q.Open();
    if (q.IsEmpty()) return StrToDate(QStringLiteral("01/01/2021"));
    const QString ambiente = lblAmbiente->Caption().isEmpty() ? QStringLiteral("P") : lblAmbiente->Caption().left(1);
    return buscaDataVigenciaNotaTecnica(codigo, q.FieldByName(QStringLiteral("MODELO")).AsString(), ambiente, versao,
                                        q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
}

bool TF_eDoc::notaTecnicaVigente(const QString& codigo, double versao, double idDocumento)
{
    const TDateTime data = dataVigenciaNotaTecnica(codigo, versao, idDocumento);
    return data > StrToDate(QStringLiteral("01/01/2021")) && data <= DataServidor();
}

bool TF_eDoc::notaTecnica2021001Vigente(double idDocumento) { return notaTecnicaVigente(QStringLiteral("2021.001"), 1.01, idDocumento); }

double TF_eDoc::documentoEmitidoForaSistema(double idCte)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT NVL(CC.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) FORA FROM NORVA_FIS.CTE C, NORVA_FIS.CATEGORIA_CTE CC"));
    q.SQL.Add(QStringLiteral(" WHERE C.ID_CTE = :ID_CTE AND CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE"));
    q.ParamByName(QStringLiteral("ID_CTE")).AsFloat(idCte);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("FORA")).AsFloat();
}

Variant TF_eDoc::ordemCompraDaNotaAcerto(const Variant& sequencialNota)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT A.ID_ORDEM_COMPRA_GADO FROM NORVA_PEC.ACERTO_NOTA_FISCAL ANF, NORVA_PEC.ACERTO A"));
    q.SQL.Add(QStringLiteral(" WHERE A.ID_ACERTO = ANF.ID_ACERTO AND ANF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).Value(sequencialNota);
    q.Open();
    return q.IsEmpty() ? Variant() : q.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).AsVariant();
}

bool TF_eDoc::existeGuiaRecolhimento(const Variant& idOrdemCompra, const Variant& codigoEmpresa)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P, NORVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS G"));
    q.SQL.Add(QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NVL(P.INFORMAR_GUIA_RECOLHIMENTO, 0) = 1"));
    q.SQL.Add(QStringLiteral("   AND G.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(codigoEmpresa);
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value(idOrdemCompra);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

bool TF_eDoc::ordemCompraGadoApurada(const Variant& idOrdemCompra)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_PEC.ACERTO A, NORVA_PEC.ACERTO_LOTE AL, NORVA_PEC.LOTE_ABATE LA,"));
    q.SQL.Add(QStringLiteral("       NORVA_PCP.SIGSIF_APURACAO_ABATE S, NORVA_PCP.SIGSIF_APURACAO_ABATE_LOTE SL"));
    q.SQL.Add(QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND AL.ID_ACERTO = A.ID_ACERTO"));
    q.SQL.Add(QStringLiteral("   AND LA.ID_LOTE_ABATE = AL.ID_LOTE_ABATE AND SL.ID_LOTE_ABATE = LA.ID_LOTE_ABATE"));
    q.SQL.Add(QStringLiteral("   AND S.ID_SIGSIF_APURACAO_ABATE = SL.ID_SIGSIF_APURACAO_ABATE AND TRUNC(S.DATA_ABATE) = TRUNC(LA.DATA_ABATE)"));
    q.SQL.Add(QStringLiteral("   AND S.FECHAMENTO_DATA IS NOT NULL AND NVL(S.SITUACAO, ' ') <> 'A'"));
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value(idOrdemCompra);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

void TF_eDoc::devolveSaldoICMSSTRetido(const QString& sequencialNotaSaida) { DevolveSaldoIcmsStRetido(sequencialNotaSaida); }

void TF_eDoc::excluiControleICMSSTRetido(const QString& sequencialNotaSaida) { ExcluiControleIcmsStRetido(sequencialNotaSaida); }

void TF_eDoc::informaUnidadeTributadaManager()
{
    bool unidadeTributada = NomeInstalacao() == QStringLiteral("OSTRANE");
    if (!unidadeTributada) {
        TQuery q(kDataBase);
        q.SQL.Add(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_NFE.ITEM_NOTA I, NORVA.CLAUSULA_IN CI"));
        q.SQL.Add(QStringLiteral(" WHERE CI.CHAVE = 1 AND I.ID_NOTA_FISCAL = CI.NUMERO AND I.UNIDADE_MEDIDA <> I.UNIDADE_TRIBUTAVEL"));
        q.Open();
        unidadeTributada = q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    }
    validaException(ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=")
                               + (unidadeTributada ? QStringLiteral("1") : QStringLiteral("0"))));
}

void TF_eDoc::validaSerieProdutorRural(int serie, bool pessoaFisica) { ValidaSeriePessoaFisicaNFe(serie, pessoaFisica); }
