#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

TFormSlot<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;

namespace {
const char* const kDescricaoTituloReceberNovo =
#include "finance/receivables/U_Titulo_Receber_Novo.dfm.inc"
    ;
} // namespace

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(TComponent* owner) : TF_EntryGrid2(owner)
{
    Name(QStringLiteral("F_Titulo_Receber_Novo"));
    Q_Empresa.Name(QStringLiteral("Q_Empresa"));
    Q_Empresa.SQL.Add(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM NORVA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
    Q_Titulo_Receber.Name(QStringLiteral("Q_Titulo_Receber"));
    Q_Titulo_Receber.SQL = QStringList{
        QStringLiteral("SELECT T.* FROM NORVA_FIN.TITULO_RECEBER T"),
        QStringLiteral(" WHERE T.CODIGO_EMPRESA = :empresa"),
        QStringLiteral("   AND (:chave = 0 OR T.SEQUENCIAL_TITULO_RECEBER = :chave)"),
        QStringLiteral("   AND ((:aberto = 'S' AND T.DATA_BAIXA IS NULL) OR (:liquidado = 'S' AND T.DATA_BAIXA IS NOT NULL)"),
        QStringLiteral("        OR (:vencido = 'S' AND T.DATA_VENCIMENTO < SYSDATE))"),
        QStringLiteral(" ORDER BY T.NUMERO_TITULO")};
    // The columns a caller fills before the title window opens, and what the window keys.
    const QStringList colunas = {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "ORIGEM",
                                 "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "CODIGO_REPRESENTANTE", "CODIGO_EMPENHO",
                                 "ID_ESPECIE_COBRANCA", "DATA_EMISSAO", "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO"};
    QStringList valores, sets;
    for (const QString& c : colunas) {
        valores << QLatin1Char(':') + c;
        if (c != QLatin1String("SEQUENCIAL_TITULO_RECEBER")) sets << QStringLiteral("  %1 = :%1").arg(c);
    }
    Upd_Titulo_Receber.Name(QStringLiteral("Upd_Titulo_Receber"));
    Upd_Titulo_Receber.InsertSQL.Add(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Upd_Titulo_Receber.InsertSQL.Add(QStringLiteral(" VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Upd_Titulo_Receber.ModifySQL.Add(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET"));
    Upd_Titulo_Receber.ModifySQL.Add(sets.join(QStringLiteral(",\n")));
    Upd_Titulo_Receber.ModifySQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
    Upd_Titulo_Receber.DeleteSQL.Add(
        QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
    Q_Titulo_Receber.CachedUpdates(true);
    Q_Titulo_Receber.UpdateObject(&Upd_Titulo_Receber);
    DS_Titulo_Receber.Name(QStringLiteral("DS_Titulo_Receber"));
    DS_Titulo_Receber.DataSet(&Q_Titulo_Receber);
    TDBGrid* grade = nullptr;
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTituloReceberNovo), QStringLiteral("finance/receivables/U_Titulo_Receber_Novo.dfm"),
                 {{QStringLiteral("DS_Titulo_Receber"), &DS_Titulo_Receber}})
        .Bind(QStringLiteral("DBGrid1"), grade);
    MainTable = &Q_Titulo_Receber;
    Grid = grade;
    F_Titulo_Receber_Novo_Detalhe = new TF_Titulo_Receber_Novo_Detalhe(*this);
    Q_Titulo_Receber.AfterInsert = [this](TDataSet* d) { Q_Titulo_ReceberAfterInsert(d); };
    Q_Titulo_Receber.BeforePost = [this](TDataSet* d) { F_Titulo_Receber_Novo_Detalhe->Q_Titulo_ReceberBeforePost(d); };
    DoCreate();
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() { BeforeDestruction(); }

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(TDataSet*)
{
    Q_Titulo_Receber.FieldValues(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
                                 ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_TITULO_RECEBER")));
}

void TF_Titulo_Receber_Novo::B_NovoClick(TObject*) { F_Titulo_Receber_Novo_Detalhe->NovoRegistro(Q_Titulo_Receber); }

void TF_Titulo_Receber_Novo::B_AlteraClick(TObject*) { F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(Q_Titulo_Receber); }
