/*
 * Merges several load lists into one after a confirmation. The grid shows rows owned by the
 * billing context, while the numbers that are actually merged come from NORVA.CLAUSULA_IN under
 * key 14, so both must be filled before the form is used. Grava picks the target list, moves the
 * orders and then the invoices, and commits once at the end. The helper methods open no
 * transaction of their own and rely on the one Grava has started.
 */
#include "shipping/U_Faturamento_Agrupar_Romaneios.h"
#include "shipping/ContextoRomaneio.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoAgruparRomaneios =
#include "shipping/U_Faturamento_Agrupar_Romaneios.dfm.inc"
    ;
} // namespace

TF_Faturamento_Agrupar_Romaneios::TF_Faturamento_Agrupar_Romaneios(TComponent* owner) : TF_DetailGrid5(owner)
{
    // Nothing is typed here: the rows are the billing screen's candidates.
    B_Novo->Visible(false);
    Novo1->Visible(false);
    // Without a billing context the data source keeps no dataset, and Grava then returns at its
    // first check.
    if (ContextoRomaneio* fat = ContextoRomaneioAtual()) DS_AgruparRomaneios.DataSet(&fat->Q_AgruparRomaneios);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoAgruparRomaneios), QStringLiteral("shipping/U_Faturamento_Agrupar_Romaneios.dfm"),
                 {{QStringLiteral("DS_AgruparRomaneios"), &DS_AgruparRomaneios}})
        .BIND_MEMBER(DBGrid1);
    DBGrid1->ReadOnly(true);
    DoCreate();
}

TF_Faturamento_Agrupar_Romaneios::~TF_Faturamento_Agrupar_Romaneios() { BeforeDestruction(); }

void TF_Faturamento_Agrupar_Romaneios::Grava()
{
    TDataSet* candidatos = DS_AgruparRomaneios.DataSet();
    if (!candidatos || !candidatos->Active() || candidatos->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito."), mtConfirmation, mbYesNo) != mrYes)
        return;
    TDatabase* db = TDatabase::FindDatabase(kDataBase);
    if (!db) throw EDatabaseError(QStringLiteral("Database '%1' not found").arg(kDataBase));
    // Declared after the confirmation, so no transaction is open while the question is on screen.
    TOwnTransaction tx(*db);
    // Whatever fails, the guard rolls its own transaction back: nothing is half moved.
    const double destino = RomaneioDestino();
    MovePedidos(destino);
    MoveNotas(destino);
    tx.Commit();
    // Reached after a successful commit; an exception on the way leaves the form open.
    Close();
}

double TF_Faturamento_Agrupar_Romaneios::RomaneioDestino()
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral(" SELECT MIN(NUMERO) RM FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14 "));
    q.Open();
    // An aggregate without GROUP BY returns one row even when nothing matches, with NULL in it, so
    // the IsNull test is what catches an empty list. For the numbers 812, 815 and 820 the target
    // is 812.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("RM")).IsNull()) throw Exception(QStringLiteral("Nenhum romaneio para agrupar."));
    return q.FieldByName(QStringLiteral("RM")).AsFloat();
}

// Moves the orders one at a time, in their old loading sequence. Each UPDATE has to see the
// highest position left by the one before; a single statement for all orders would give them the
// same maximum.
void TF_Faturamento_Agrupar_Romaneios::MovePedidos(double destino)
{
    TQuery pedidos(kDataBase);
    pedidos.SQL.AddStrings({
        QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, P.SITUACAO, P.CODIGO_EMPRESA"),
        QStringLiteral("  FROM NORVA_VEN.PEDIDO P"),
        QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14)"),
        QStringLiteral("   AND P.SEQUENCIAL_ROMANEIO <> :DESTINO"),
        QStringLiteral(" ORDER BY P.SEQUENCIAL_ROMANEIO, P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO"),
    });
    pedidos.ParamByName(QStringLiteral("DESTINO")).AsFloat(destino);
    pedidos.Open();
    TQuery move(kDataBase);
    // The right-hand sides of SET read the old row, so the previous load list is saved although
    // the column is overwritten in the same statement. Positions continue per status and company:
    // if the target already has 1 to 3 for that pair, the next two orders get 4 and 5, and a pair
    // with no orders there starts at 1. NVL on both sides lets orders without a status match one
    // another.
    move.SQL.AddStrings({
        QStringLiteral("UPDATE NORVA_VEN.PEDIDO"),
        QStringLiteral("   SET SEQUENCIAL_ROMANEIO_ANTERIOR = SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("       ORDEM_CARREGAMENTO = (SELECT NVL(MAX(NVL(D.ORDEM_CARREGAMENTO, 0)) + 1, 1)"),
        QStringLiteral("                               FROM NORVA_VEN.PEDIDO D"),
        QStringLiteral("                              WHERE D.SEQUENCIAL_ROMANEIO = :DESTINO"),
        QStringLiteral("                                AND NVL(D.SITUACAO, ' ') = NVL(:SITUACAO, ' ')"),
        QStringLiteral("                                AND D.CODIGO_EMPRESA = :CODIGO_EMPRESA),"),
        QStringLiteral("       SEQUENCIAL_ROMANEIO = :DESTINO"),
        QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
    });
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        move.ParamByName(QStringLiteral("DESTINO")).AsFloat(destino);
        move.ParamByName(QStringLiteral("SITUACAO")).AsString(TextoCampo(pedidos, QStringLiteral("SITUACAO")));
        move.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(NumeroCampo(pedidos, QStringLiteral("CODIGO_EMPRESA")));
        move.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(NumeroCampo(pedidos, QStringLiteral("SEQUENCIAL_PEDIDO")));
        move.ExecSQL();
    }
}

// Invoices have no position to work out here, so one UPDATE is enough. Rows already in the target
// list are left alone.
void TF_Faturamento_Agrupar_Romaneios::MoveNotas(double destino)
{
    TQuery notas(kDataBase);
    notas.SQL.AddStrings({
        QStringLiteral(" update NORVA_MAT.NOTA_SAIDA "),
        QStringLiteral("   SET SEQUENCIAL_ROMANEIO = :DESTINO"),
        QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14)"),
        QStringLiteral("   AND SEQUENCIAL_ROMANEIO <> :DESTINO"),
    });
    notas.ParamByName(QStringLiteral("DESTINO")).AsFloat(destino);
    notas.ExecSQL();
}
