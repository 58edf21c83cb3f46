/*
 * Sends single PL/SQL blocks to the database for one NF-e, bound by its id. The wrappers choose
 * the block, the failure text and whether the step commits; ExecutaPassoNFe passes these on to
 * ExecBlock.
 */
#include "edoc/common/U_eDocPassosNFe.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

void ExecutaPassoNFe(const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores, const QString& falha,
                     bool confirma)
{
    // The query is local to the call, so no cursor or bound value of one step is left over for the
    // next.
    TQuery q(kDataBase);
    ExecBlock(q, bloco, valores, falha, confirma);
}

void SituacaoDigitacaoNFe(double id)
{
    ExecutaPassoNFe(QStringLiteral("BEGIN UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :id_nota; END;"),
                    {{QStringLiteral("id_nota"), Variant(id)}}, QStringLiteral("Problemas ao setar a NFe em digitação\r"));
}

void SituacaoDenegadaNFe(double id)
{
    ExecutaPassoNFe(QStringLiteral("BEGIN NORVA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:id_nota); END;"),
                    {{QStringLiteral("id_nota"), Variant(id)}}, QStringLiteral("Problemas ao setar a situação da NFe para Denegada!\r"));
}

void ValidaRegraTransportadoraNFe(double id)
{
    ExecutaPassoNFe(QStringLiteral("BEGIN NORVA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(:id_nota); END;"),
                    {{QStringLiteral("id_nota"), Variant(id)}}, QStringLiteral("Problemas na Validação\r"), false);
}
