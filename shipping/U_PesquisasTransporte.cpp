/*
 * Supplies two fixed SELECT texts for look-up windows; nothing is run here. The quoted aliases
 * name the result columns, accents and case included.
 */
#include "shipping/U_PesquisasTransporte.h"

QString SqlPesquisaFuncionariosTransporte()
{
    // No column of v_entidade is selected: the join merely drops employees without an entity. The
    // caller has to give :wordsearch a value.
    return QStringLiteral("SELECT /*PRG#4407*/ f.Nome \"Nome\", f.codigo_funcionario \"Código\"\n"
                          "  FROM NORVA_RH.FUNCIONARIO f, norva_ven.v_entidade e\n"
                          " WHERE f.id_entidade = e.id_entidade and f.nome like :wordsearch\n"
                          " ORDER BY f.Nome");
}

QString SqlPesquisaVeiculosTransporte()
{
    // The left joins keep a vehicle without a usual driver, with "Motorista" empty. A null
    // condition reads 'Terceiro'.
    return QStringLiteral("SELECT DISTINCT /*PRG#4407*/ substr(norva_fro.descricao_equipamento(e.codigo_equipamento),1,30) \"Descrição\",\n"
                          "       e.codigo_equipamento \"Código\",\n"
                          "       replace(e.numero_placa, '-', ' ') \"Placa\",\n"
                          "       f.nome \"Motorista\",\n"
                          "       decode(e.condicao_equipamento, 'P', 'Próprio', 'Terceiro') \"Transporte\"\n"
                          "  FROM NORVA_FRO.EQUIPAMENTO e\n"
                          "  LEFT JOIN NORVA_VEN.PARAMETRO_EQUIPAMENTO pe ON pe.codigo_equipamento = e.codigo_equipamento\n"
                          "  LEFT JOIN NORVA_RH.FUNCIONARIO f ON f.codigo_funcionario = pe.codigo_motorista\n"
                          " WHERE e.ATIVO_INATIVO = 'A'");
}
