// The occurrences of a payable title: the list and its writes, adding and deleting under
// their guards (rights, logistics owner, the fixed-day rule, last created first), the
// re-reading of the title the database may have changed, and the observation viewer. Also
// the two steps every list of the title shares: the title saved before a row is written,
// and a deletion written at once in return mode.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
const char* const kSQLHistoricoOcorrencia =
    "SELECT /*PRG #4044*/ H.ID_HISTORICO_OCORRENCIA, H.ID_OCORRENCIA_PAGAR, H.SEQUENCIAL_TITULO_PAGAR, H.DATA, H.USUARIO, H.COMPLEMENTO,\n"
    "       H.OBSERVACAO, H.DATA_CRIACAO, H.SEQUENCIAL_NOTA_ENTRADA, H.ORIGEM, O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO,\n"
    "       O.ATUALIZA_TITULO, SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, L.ID_OCORRENCIA_LOGISTICA\n"
    "  FROM NORVA_FIN.HISTORICO_OCORRENCIA H\n"
    "  JOIN NORVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
    "  LEFT JOIN NORVA_FIN.OCORRENCIA_LOGISTICA L ON L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA\n"
    " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    " ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR";
const char* const kSQLInsereOcorrencia =
    "INSERT /*PRG #4044*/ INTO NORVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA,\n"
    "       USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)\n"
    "VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO, :COMPLEMENTO, :OBSERVACAO,\n"
    "        :DATA_CRIACAO)";
const char* const kSQLAlteraOcorrencia =
    "UPDATE /*PRG #4044*/ NORVA_FIN.HISTORICO_OCORRENCIA SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR,\n"
    "       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DATA = :DATA, USUARIO = :USUARIO, COMPLEMENTO = :COMPLEMENTO,\n"
    "       OBSERVACAO = :OBSERVACAO\n"
    " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA";
const char* const kSQLExcluiOcorrencia =
    "DELETE /*PRG #4044*/ FROM NORVA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA";
const char* const kSQLDireitoExcluir =
    "SELECT  PERMITE_EXCLUIR_OCORRENCIA,\n"
    "        NORVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:ID_OCORRENCIA_PAGAR) PERMISSAO_USUARIO\n"
    "  FROM NORVA_RH.FUNCIONARIO\n"
    " WHERE USERNAME = TRIM(USER)";
const char* const kSQLUltimaAtualizacao =
    "SELECT /*PRG #4044*/ MAX(H.DATA_CRIACAO) DATA_CRIACAO FROM NORVA_FIN.HISTORICO_OCORRENCIA H\n"
    "  JOIN NORVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
    " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND O.ATUALIZA_TITULO = 1";

// The title as the database holds it now, with the values its list computes.
QString SQLReleTitulo()
{
    QStringList colunas;
    for (const QString& c : TituloPagarSQL::ColunasGravadas()) colunas << QStringLiteral("T.") + c;
    return QStringLiteral("SELECT /*PRG #4043*/ %1, E.CODIGO_ESPECIE,\n"
                          "       NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_LIQUIDO,\n"
                          "       NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_ATUALIZADO\n"
                          "  FROM NORVA_FIN.TITULO_PAGAR T\n"
                          "  JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                          " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")
        .arg(colunas.join(QStringLiteral(", ")));
}
} // namespace

QStringList TF_Titulo_Pagar_Detalhe::SentencasOcorrencia()
{
    QStringList l;
    for (const char* s : {kSQLHistoricoOcorrencia, kSQLInsereOcorrencia, kSQLAlteraOcorrencia, kSQLExcluiOcorrencia, kSQLDireitoExcluir,
                          kSQLUltimaAtualizacao})
        l << QString::fromUtf8(s);
    return l << SQLReleTitulo() << TF_Titulo_Pagar_Detalhe_Ocorrencia::Sentencas();
}

void TF_Titulo_Pagar_Detalhe::LigaOcorrencias()
{
    Q_HistoricoOcorrencia.Name(QStringLiteral("Q_HistoricoOcorrencia"));
    Q_HistoricoOcorrencia.SQL.Text(QString::fromUtf8(kSQLHistoricoOcorrencia));
    Q_HistoricoOcorrencia.CachedUpdates(true);
    Upd_HistoricoOcorrencia.Name(QStringLiteral("Upd_HistoricoOcorrencia"));
    Upd_HistoricoOcorrencia.InsertSQL.Text(QString::fromUtf8(kSQLInsereOcorrencia));
    Upd_HistoricoOcorrencia.ModifySQL.Text(QString::fromUtf8(kSQLAlteraOcorrencia));
    Upd_HistoricoOcorrencia.DeleteSQL.Text(QString::fromUtf8(kSQLExcluiOcorrencia));
    Q_HistoricoOcorrencia.UpdateObject(&Upd_HistoricoOcorrencia);
    Q_HistoricoOcorrencia.AfterInsert = [this](TDataSet* d) { Q_HistoricoOcorrenciaAfterInsert(d); };
    Q_HistoricoOcorrencia.BeforePost = [this](TDataSet* d) { Q_HistoricoOcorrenciaBeforePost(d); };
    Q_HistoricoOcorrencia.AfterPost = [this](TDataSet* d) { Q_HistoricoOcorrenciaAfterPost(d); };
    Q_HistoricoOcorrencia.BeforeDelete = [this](TDataSet* d) { Q_HistoricoOcorrenciaBeforeDelete(d); };
    b_adiciona_ocorrencia->OnClick = [this](TObject* s) { b_add_ocorrenciaClick(s); };
    b_exclui_ocorrencia->OnClick = [this](TObject* s) { b_del_ocorrenciaClick(s); };
    DBGrid4->OnCellClick = [this](TColumn* c) { DBGrid4CellClick(c); };
}

// ---- the steps the lists share ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::GravaAntesDaLista(bool soInsercao)
{
    if (soInsercao ? MainTable->State() != dsInsert : !EmEdicaoTitulo()) return;
    if (ModoDevolucao()) Gravar(*MainTable);
    else Grava();
    if (!EmEdicaoTitulo()) MainTable->Edit();
}

void TF_Titulo_Pagar_Detalhe::ExcluiEAplica(TQuery& lista)
{
    TOwnTransaction tx(lista.Database());
    try {
        lista.Delete();
        lista.ApplyUpdates();
        tx.Commit();
        lista.CommitUpdates();
    } catch (...) {
        tx.Rollback();
        lista.CancelUpdates();
        throw;
    }
}

// ---- commands ------------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(TObject*)
{
    // The title is stored before the list changes, a settled one as settled.
    if (MainTable->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) GravaAntesDaLista(false);
    else GravaAntesDaLista(true);
    // The occurrence's dialog, then the title as it now stands.
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    RecarregaTitulo();
    if (!EmEdicaoTitulo()) MainTable->Edit();
    ReabreConsulta(Q_HistoricoOcorrencia, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
}

void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(TObject*)
{
    TQuery& h = Q_HistoricoOcorrencia;
    if (h.IsEmpty()) return;
    // Only a user with the right deletes the occurrence.
    TQuery direito(kDataBase);
    direito.SQL.Text(QString::fromUtf8(kSQLDireitoExcluir));
    ReabreConsulta(direito, {{"ID_OCORRENCIA_PAGAR", h.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()}});
    if (NumeroCampo(direito, QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA")) == 0)
        Recusa(QString::fromUtf8("Usuário não possui permissão para excluir a Ocorrência !"), mtInformation);
    if (NumeroCampo(direito, QStringLiteral("PERMISSAO_USUARIO")) == 0)
        Recusa(QString::fromUtf8("Operação não permitida! Usuário: \"") + UsuarioAtual() +
                            QString::fromUtf8("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
                        mtError);
    // An unsettled title is stored before the list changes.
    if (MainTable->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) GravaAntesDaLista(false);
    // A logistics occurrence is deleted where it was made.
    if (NumeroCampo(h, QStringLiteral("ID_OCORRENCIA_LOGISTICA")) > 0)
        Recusa(QString::fromUtf8("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (") +
                            TextoCampo(h, QStringLiteral("ID_OCORRENCIA_LOGISTICA")) +
                            QString::fromUtf8("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
                        mtInformation);
    // In return mode the deletion is written at once, as the additions are.
    if (ModoDevolucao()) ExcluiEAplica(h);
    else F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(h);
    // The title as it now stands.
    RecarregaTitulo();
    if (!EmEdicaoTitulo()) MainTable->Edit();
}

// ---- the list's events ------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(TDataSet*)
{
    TQuery& h = Q_HistoricoOcorrencia;
    h.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).AsFloat(ProximoSequencial(QStringLiteral("norva_fin.sq_historico_ocorrencia")));
    h.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(Chave());
    h.FieldByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual());
    const TDateTime agora = DataServidor();
    h.FieldByName(QStringLiteral("DATA")).AsDateTime(agora.DatePart());
    h.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime(agora);
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(TDataSet*)
{
    TQuery& h = Q_HistoricoOcorrencia;
    TF_Titulo_Pagar_Detalhe_Ocorrencia& dialogo = *F_Titulo_Pagar_Detalhe_Ocorrencia;
    const auto foca = [&dialogo] {
        if (dialogo.DBEdit1->CanFocus()) FocaControle(*dialogo.DBEdit1);
    };
    // The occurrence's type must be one the user may use,
    auto tipo = TF_Titulo_Pagar_Detalhe_Ocorrencia::TipoOcorrencia(h.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    if (!tipo->IsEmpty() && NumeroCampo(*tipo, QStringLiteral("PERMISSAO_USUARIO")) == 0) {
        foca();
        Recusa(TF_Titulo_Pagar_Detalhe_Ocorrencia::MensagemSemPermissao(TextoCampo(*tipo, QStringLiteral("DESCRICAO"))), mtError);
    }
    // and it needs its complement.
    if (TextoCampo(h, QStringLiteral("COMPLEMENTO")).isEmpty()) {
        foca();
        Recusa(QStringLiteral("Por Favor informe o Complemento!"), mtWarning);
    }
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterPost(TDataSet*)
{
    const TQuery& t = *MainTable;
    const auto data = [&t](const char* c) { return TextoCampo(t, QLatin1String(c)); };
    Browser().Log_Norva = QStringLiteral("Chave: ") + data("SEQUENCIAL_TITULO_PAGAR") + QStringLiteral("; Emissao: ") + data("DATA_EMISSAO") +
                          QStringLiteral("; Vencimento: ") + data("DATA_VENCIMENTO") + QStringLiteral("; Valor: ") +
                          FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(t, QStringLiteral("VALOR"))) + QStringLiteral("; Baixa: ") +
                          data("DATA_BAIXA") + QStringLiteral("; Valor Pago: ") +
                          FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(t, QStringLiteral("VALOR_PAGO"))) +
                          QString::fromUtf8("; Local de cobrança: ") + data("CODIGO_EMPRESA_LOCAL");
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(TDataSet*)
{
    TQuery& h = Q_HistoricoOcorrencia;
    // An occurrence made by the due-date rule is not changed by hand.
    if (!h.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull() && TextoCampo(h, QStringLiteral("ORIGEM")) == QLatin1String("A") &&
        TextoCampo(h, QStringLiteral("OBSERVACAO")).startsWith(QLatin1String("(CVF)")))
        Recusa(QString::fromUtf8("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias "
                                          "Fixo. Por favor verifique."),
                        mtError);
    // Title-updating occurrences go last created first.
    if (NumeroCampo(h, QStringLiteral("ATUALIZA_TITULO")) != 1) return;
    const Variant ultima = TituloPagarSQL::PrimeiroValor(QString::fromUtf8(kSQLUltimaAtualizacao), {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
    if (!ultima.IsNullOrEmpty() && ultima.ToDateTime() != h.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime())
        Recusa(QString::fromUtf8("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                                          "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
                                          "excluída."),
                        mtError);
}

// ---- re-reading the title ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo()
{
    TQuery& t = *MainTable;
    // The header is locked and the list read again whatever happens in between.
    struct TFimRecarga {
        TF_Titulo_Pagar_Detalhe& d;
        ~TFimRecarga()
        {
            ReabreConsulta(d.Q_Custo_Titulo_Pagar, {{"SEQUENCIAL_TITULO_PAGAR", Variant(d.Chave())}});
            if (d.ModoNotaEntrada()) return;
            for (TControl* c : std::initializer_list<TControl*>{d.RG_Origem, d.DBEdit20, d.b_Empresa, d.DBEdit15, d.B_Especie, d.DBEdit1,
                                                                d.DBDateEdit2, d.DBDateEdit3, d.DBEdit4, d.b_indice, d.DBEdit7, d.DBEdit2,
                                                                d.b_Fornecedor})
                c->Enabled(false);
            const QString origem = TextoCampo(*d.MainTable, QStringLiteral("ORIGEM"));
            const bool nota = origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
            d.TabSheet6->TabVisible(nota);
            d.Label32->Visible(nota);
        }
    } fim{*this};
    TQuery relido(kDataBase);
    relido.SQL.Text(SQLReleTitulo());
    ReabreConsulta(relido, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
    if (relido.IsEmpty()) return;
    // The record takes the database's values and is marked clean: nothing is written, no
    // transaction is touched.
    if (EmEdicaoTitulo()) t.Cancel();
    t.RefreshRecordFrom(relido);
}

// ---- the observation viewer --------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(TColumn* Column)
{
    const QString texto = TextoCampo(Q_HistoricoOcorrencia, QStringLiteral("OBSERVACAO_MOSTRAR"));
    if (!Column || Column->Index() != 4 || texto.isEmpty()) return;
    std::unique_ptr<TF_Titulo_Pagar_Ocorrencia> visor(new TF_Titulo_Pagar_Ocorrencia(nullptr));
    F_Titulo_Pagar_Ocorrencia = visor.get();
    visor->mObservacao->Lines().Add(texto);
    visor->ShowModal();
    F_Titulo_Pagar_Ocorrencia = nullptr;
}
