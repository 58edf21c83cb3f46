#include "edoc/common/U_eDocOperacoes.h"
#include "edoc/common/IImplementsEdoc.h"
#include "edoc/common/RegistrosEdoc.h"
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_eDocObservacao.h"
#include "edoc/common/U_eDocPassosNFe.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include <QtCore/QStringList>

// ---------------------------------------------------------------- the log of the manager's replies

void RegistraLogRetornoEdoc(const QString& form, const QString& action, const QString& obs, TConfirmacaoLogEdoc confirmacao)
{
    const bool noBloco = confirmacao == TConfirmacaoLogEdoc::NoBloco;
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("BEGIN"));
    q.SQL.Add(QStringLiteral("  INSERT INTO NORVA.LOG_NORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"));
    q.SQL.Add(QStringLiteral("  VALUES (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO);"));
    if (noBloco) q.SQL.Add(QStringLiteral("  COMMIT;"));
    q.SQL.Add(QStringLiteral("EXCEPTION WHEN OTHERS THEN NULL;"));
    q.SQL.Add(QStringLiteral("END;"));
    q.ParamByName(QStringLiteral("FORM")).AsString(form);
    q.ParamByName(QStringLiteral("ACTION")).AsString(action);
    q.ParamByName(QStringLiteral("OBSERVACAO")).AsString(obs);
    if (noBloco) {
        try {
            q.ExecSQL();
        } catch (const std::exception&) {
            // the block swallows its own failures; one the database raises is just as silent
        }
        return;
    }
    TOwnTransaction tx(q.Database());
    q.ExecSQL();
    tx.Commit();
}

// ---------------------------------------------------------------- the send of the ticked NF-e

void EnviaNFeSelecionadasEdoc(const TTelaEdoc& tela, TQuery* selecao, const TEnvioNFeTela& envio)
{
    try {
        if (envio.romaneio && !envio.antesDoRomaneio()) return;
        envio.enviaLote();
        if (envio.romaneio) envio.depoisDoRomaneio();
        tela.exibirLog(QString(), clBlack);
        envio.depoisDoEnvio();
    } catch (const EAbort&) {
        tela.remarcarSelecao(selecao);
    } catch (const std::exception& e) {
        tela.remarcarSelecao(selecao);
        tela.exibirLog(QString(), clRed);
        envio.logaFalha(ExceptionText(e));
    }
}

int MontaLoteNFeEdoc(const TTelaEdoc& tela, TQuery& sel, QStringList& lote, const TLoteNFeTela& l)
{
    int quantidade = 0;
    for (sel.First(); !sel.Eof(); sel.Next()) {
        TNFe nfe;
        nfe.id_nota = sel.FieldByName(QStringLiteral("id_nota_fiscal")).AsInteger();
        if (l.chaveDaSelecao) nfe.chave_acesso = sel.FieldByName(QStringLiteral("chave_acesso")).AsString();
        if (sel.FieldByName(QStringLiteral("forma_emissao")).AsInteger() == 1) l.aplicaFormaEmissao(nfe);
        l.processamento(nfe.id_nota);
        ValidaRegraTransportadoraNFe(nfe.id_nota);
        l.numera(sel);
        l.geraTX2(nfe);
        lote << nfe.NFe;
        tela.exibirLog(l.prefixoLog + sel.FieldByName(QStringLiteral("numero_documento")).AsString() + QStringLiteral(" adicionado ao lote."),
                       clBlack);
        ++quantidade;
    }
    return quantidade;
}

// ---------------------------------------------------------------- the opening

QString ModoCTeManager(const TTelaEdoc& tela)
{
    const QString retorno = tela.managerGet(QStringLiteral("/ManagerAPIWeb/cte/modo?getconfig"));
    tela.validaException(retorno);
    const QString maiusculo = retorno.toUpper();
    if (!maiusculo.contains(QStringLiteral("MODOOPERACAO=FSDA"))) return QStringLiteral("NORMAL");
    const int p = maiusculo.indexOf(QStringLiteral("AMBIENTE="));
    tela.lblAmbiente->Caption(p >= 0 && retorno.mid(p + 9, 1) == QStringLiteral("2") ? QStringLiteral("Homologação")
                                                                                    : QStringLiteral("Produção"));
    tela.comboModo->ItemIndex(1);
    tela.GroupBoxMotivoContingencia->Visible(true);
    return QStringLiteral("CONTINGENCIA");
}

QString NumeroAutomaticoManager(const TTelaEdoc& tela, const QString& tipo)
{
    static const QStringList tipos = {QStringLiteral("NFCE"), QStringLiteral("NFE"), QStringLiteral("CTE"), QStringLiteral("MDFE")};
    if (!tipos.contains(tipo)) return QString();
    const QString resposta = tela.managerGet(QStringLiteral("/ManagerAPIWeb/") + tipo.toLower() + QStringLiteral("/modo?GetConfig=1"));
    TStringList linhas;
    linhas.Text(resposta);
    return linhas.Values(QStringLiteral("NumeroAutomatico"));
}

void CarregaMotivosContingencia(const TTelaEdoc& tela, const QString& motivos)
{
    TComboBox& combo = *tela.ComboBoxMotivoContingencia;
    combo.Items().Clear();
    for (const QString& m : motivos.split(QLatin1Char(';')))
        if (!m.trimmed().isEmpty()) combo.Items().Add(m.trimmed());
    combo.ItemIndex(-1);
}

QString DescricaoSituacaoEdoc(const QString& situacao)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) DESCRICAO FROM DUAL"));
    q.ParamByName(QStringLiteral("SITUACAO")).AsString(situacao);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields[0].AsString();
}

// ---------------------------------------------------------------- contingency replies

bool ContingenciaRegistrada(const QString& modo, const QString& texto)
{
    const QString t = texto.toUpper();
    if (modo == QStringLiteral("FS-DA")) return t.contains(QStringLiteral("REGISTRADA")) && t.contains(QStringLiteral("999"));
    if (modo == QStringLiteral("CONTINGENCIA")) return t.contains(QStringLiteral("REGISTRADA"));
    if (modo == QStringLiteral("DPEC"))
        return t.contains(QStringLiteral("DPEC")) && t.contains(QStringLiteral("124")) && t.contains(QStringLiteral("RECEBIDO"));
    if (modo == QStringLiteral("EPEC"))
        return t.contains(QStringLiteral("EPEC")) && t.contains(QStringLiteral("124"))
               && (t.contains(QStringLiteral("RECEBIDO")) || t.contains(QStringLiteral("ENVIAD")));
    return false;
}

void AjustaRetornoContingencia(TRetornoManager& retorno, const QString& modo, const QString& formaEmissao, bool registrada)
{
    if (retorno.EPEC && retorno.codigoRetorno == QStringLiteral("468"))
        retorno.descricaoRetorno += QStringLiteral("\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e "
                                                   "Realize a Trasmissão da NFe Novamente.");
    if (!registrada) return;
    const bool registro = modo == QStringLiteral("FS-DA") || modo == QStringLiteral("CONTINGENCIA");
    retorno.codigoRetorno = registro ? QStringLiteral("999") : QStringLiteral("124");
    retorno.situacao = QStringLiteral("P");
    retorno.descricaoSituacao = QStringLiteral("Processamento");
    retorno.descricaoRetorno = modo == QStringLiteral("CONTINGENCIA") ? QStringLiteral("MDFe emitido em Contingência")
                                                                     : QStringLiteral("NFe emitida em Contingência ") + formaEmissao;
    retorno.descricaoFormaEmissao = formaEmissao;
}

// ---------------------------------------------------------------- before sending

void AbreTagsItensNFe(TQuery& itens, double id_nota, const QString& modelo, const QString& ambiente, const Variant& empresa)
{
    itens.Close();
    itens.ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(id_nota);
    itens.ParamByName(QStringLiteral("MODELO_DOC")).AsString(modelo);
    itens.ParamByName(QStringLiteral("AMBIENTE")).AsString(ambiente);
    itens.ParamByName(QStringLiteral("EMPRESA")).Value(empresa);
    itens.Open();
}

bool PermiteResolveNoModoNormal(const TTelaEdoc& tela, int formaEmissao)
{
    tela.RichProgresso->Clear();
    if (formaEmissao == 1) return true;
    MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), mtWarning, mbOK);
    return false;
}

void GravaTX2NFe(const TNFe& nfe, const TGravacaoTX2NFe& gravacao)
{
    try {
        TQuery q(kDataBase);
        q.SQL.Add(QString::fromLatin1(gravacao.sql));
        q.ParamByName(QString::fromLatin1(gravacao.campoTexto)).AsMemo(textoTX2(nfe.NFe));
        q.ParamByName(QString::fromLatin1(gravacao.campoNota)).AsFloat(nfe.id_nota);
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The stored copy is for consultation only: the text in the record is sent anyway.
    }
}

// ---------------------------------------------------------------- remarks and CT-e billing

void MostraObservacoesEdoc(TComponent* dono, IImplementsEdoc* tela, TQuery& observacoes, TDataSource* ds, const QString& situacao)
{
    TF_eDocObservacao f(dono);
    f.prc_set_situacaoDocumento(situacao);
    f.prc_set_tipoObservacao(observacoes.IsEmpty() ? QString() : observacoes.FieldByName(QStringLiteral("TIPO")).AsString());
    f.prc_set_database(&observacoes.Database());
    f.prc_set_dsObservacoes(ds);
    f.prc_set_telaEdoc(tela);
    f.ShowModal();
}

void DesfaturaCTe(bool romaneio, const Variant& viagem, const Variant& idCte, const QString& nome)
{
    TQuery q(kDataBase);
    if (!nome.isEmpty()) q.Name(nome);
    if (romaneio) {
        q.SQL.Add(QStringLiteral("BEGIN NORVA_FIS.pkg_cte.DESFATURAR_CTE_ROMANEIO(0, :id_cte); END;"));
    } else {
        q.SQL.Add(QStringLiteral("BEGIN NORVA_FIS.pkg_cte.DESFATURAR_CTE(:id_cte_viagem, :id_cte); END;"));
        q.ParamByName(QStringLiteral("id_cte_viagem")).Value(viagem);
    }
    q.ParamByName(QStringLiteral("id_cte")).Value(idCte);
    ExecSQLOwnTransaction(q);
}

void DesfazFaturamentoCTeEdoc(const TTelaEdoc& tela, const TDesfazFaturamentoCTeTela& d)
{
    if (MessageDlg(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mtConfirmation, mbYesNo) != mrYes) Abort();
    tela.habilitarBotoes(false, false);
    TQuery* lista = d.lista();
    try {
        if (lista)
            for (lista->First(); !lista->Eof(); lista->Next())
                if (lista->FieldByName(QStringLiteral("SEL")).AsInteger() == 1) d.desfaz(*lista);
    } catch (...) {
        tela.habilitarBotoes(true, d.excecao);
        d.remarca();
        throw;
    }
    MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, mbOK);
    d.conclui();
    tela.habilitarBotoes(true, d.excecao);
}

// ---------------------------------------------------------------- documents and boletos

void DocumentosCargaEdoc(const TTelaEdoc& tela, const QString& tipoRemessa, const std::function<void()>& registraPlugBoleto,
                         const std::function<void()>& imprime)
{
    switch (RotaRemessaDocumentos(tipoRemessa)) {
    case TRotaRemessaDocumentos::PlugBoleto: registraPlugBoleto(); return;
    case TRotaRemessaDocumentos::Nenhuma: return;
    case TRotaRemessaDocumentos::Impressao: break;
    }
    const bool painel = PaisComPainelImpressaoDocumentos();
    TControlesBloqueadosDocumentos bloqueio([&tela, painel](bool habilitar) {
        if (painel) tela.habilitarImpressao(habilitar, false);
        else tela.habilitarBotoes(habilitar, false);
    });
    imprime();
}

// ---------------------------------------------------------------- undo billing

void DesfazFaturamentoRomaneio(const TTelaEdoc& tela, TQuery* selecao, TQuery& romaneio, TQuery& verificaControle, int reentregasSelecionadas,
                               bool excecaoNaFalha, const std::function<void(const QString&, const QString&)>& webhook)
{
    if (MessageDlg(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mtConfirmation, mbYesNo) != mrYes) Abort();
    const int reentregas = romaneio.FieldByName(QStringLiteral("QTDE_REENTREGA")).AsInteger();
    if (reentregas > 0 && reentregas != reentregasSelecionadas
        && MessageDlg(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?"),
                      mtConfirmation, mbYesNo)
               != mrYes)
        Abort();
    tela.habilitarBotoes(false, false);
    for (romaneio.First(); !romaneio.Eof(); romaneio.Next()) {
        if (romaneio.FieldByName(QStringLiteral("SEL")).AsInteger() != 1) continue;
        try {
            DesfazerFaturamentoLinhaRomaneio(romaneio, verificaControle, webhook);
        } catch (...) {
            tela.habilitarBotoes(true, excecaoNaFalha);
            tela.remarcarSelecao(selecao);
            throw;
        }
    }
    MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, mbOK);
    tela.remarcarSelecao(selecao);
    tela.habilitarBotoes(true, false);
}
