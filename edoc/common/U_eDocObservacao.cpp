#include "edoc/common/U_eDocObservacao.h"
#include "platform/core/ExceptionText.h"
#include "edoc/common/IImplementsEdoc.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"

namespace {
const char* const kDescricaoEDocObservacao =
#include "edoc/common/U_eDocObservacao.dfm.inc"
    ;

} // namespace

TF_eDocObservacao::TF_eDocObservacao(TComponent* owner) : TF_DetailGrid5(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoEDocObservacao), QStringLiteral("edoc/common/U_eDocObservacao.dfm"))
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(DBMemo1);
    B_Novo->Visible(false);
}

void TF_eDocObservacao::prc_set_dsObservacoes(TDataSource* p_dataSource)
{
    _dataSource = p_dataSource;
    DBMemo1->DataSource(p_dataSource);
}

void TF_eDocObservacao::FormShow(TObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    DBMemo1->ReadOnly(_situacao == QStringLiteral("C"));
    DBMemo1->SelStart(DBMemo1->Text().size());
}

void TF_eDocObservacao::B_GravaClick(TObject*)
{
    gravaObservacoes();
    Close();
}

void TF_eDocObservacao::GravaUm(const QString& sql, const char* chave, const Variant& valor)
{
    TQuery q;
    q.Database(_database);
    q.SQL.Add(sql);
    q.ParamByName(QStringLiteral("observacoes")).AsMemo(DBMemo1->Text());
    q.ParamByName(QString::fromLatin1(chave)).Value(valor);
    q.ExecSQL();
}

void TF_eDocObservacao::GravaSelecao(TQuery* Q_Notas, const QString& sql, const char* chave, const QString& documento)
{
    Q_Notas->First();
    const QString aviso = documento == QStringLiteral("CTe")
                              ? QStringLiteral("Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s selecionadas.")
                              : QStringLiteral("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.");
    if (Q_Notas->RecordCount() > 1
        && MessageBox(aviso + QStringLiteral("\rCofirma a operação?"), QStringLiteral("Atenção"),
                      MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    GravaEmTransacao([&] {
        for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next())
            GravaUm(sql, chave, Q_Notas->FieldByName(QString::fromLatin1(chave)).AsVariant());
    });
}

// The remarks are committed at the end, also when the screen's database already had a
// transaction open (that one is committed with them); a failure rolls back whatever is open.
void TF_eDocObservacao::GravaEmTransacao(const std::function<void()>& grava)
{
    TDatabase& db = *_database;
    try {
        if (!db.InTransaction()) db.StartTransaction();
        grava();
        db.Commit();
    } catch (const EAbort&) {
        if (db.InTransaction()) RollbackKeepingCause(db);
        throw;
    } catch (const std::exception& e) {
        if (db.InTransaction()) RollbackKeepingCause(db);
        MessageDlg(QStringLiteral("Problemas ao gravar Observações!\r") + ExceptionText(e), mtError, mbOK);
    }
}

void TF_eDocObservacao::gravarObservacaoEntrada(TQuery* Q_Notas)
{
    GravaSelecao(Q_Notas,
                 QStringLiteral("BEGIN UPDATE NORVA_MAT.NOTA_ENTRADA SET OBSERVACOES_ADICIONAIS = :observacoes"
                                " WHERE ID_NOTA_FISCAL = :id_nota_fiscal; END;"),
                 "id_nota_fiscal", QStringLiteral("NFe"));
}

void TF_eDocObservacao::gravarObservacaoSaida(TQuery* Q_Notas)
{
    GravaSelecao(Q_Notas,
                 QStringLiteral("BEGIN UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :observacoes"
                                " WHERE ID_NOTA_FISCAL = :id_nota_fiscal; END;"),
                 "id_nota_fiscal", QStringLiteral("NFe"));
}

void TF_eDocObservacao::gravarObservacaoCTe(TQuery* Q_Notas)
{
    GravaSelecao(Q_Notas,
                 QStringLiteral("BEGIN UPDATE NORVA_FIS.CTE SET OBSERVACOES_GERAIS = :observacoes WHERE ID_CTE = :id_cte; END;"),
                 "id_cte", QStringLiteral("CTe"));
}

void TF_eDocObservacao::gravaObservacoes()
{
    if (_tipoObservacao == QStringLiteral("ne")) {
        gravarObservacaoEntrada(_telaEdoc->selecionarNFe());
    } else if (_tipoObservacao == QStringLiteral("ct")) {
        gravarObservacaoCTe(_telaEdoc->selecionarCTe());
    } else if (_tipoObservacao == QStringLiteral("mdf")) {
        GravaEmTransacao([&] {
            GravaUm(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = :observacoes WHERE ID_MDFE = :id_mdfe; END;"),
                    "id_mdfe", _dataSource->DataSet()->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant());
        });
    } else {
        gravarObservacaoSaida(_telaEdoc->selecionarNFe());
    }
}
