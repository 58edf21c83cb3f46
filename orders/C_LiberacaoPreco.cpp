/*
 * Builds the browse form over the price releases of one company and supplies the SQL it reads and
 * writes them with. The constructor prepares the form's own queries, creates the controls from an
 * embedded form description, and then wires those controls to the queries. The inherited MainTable
 * gets the list query, and UPD_MainTable gets the statements that carry a changed row back to the
 * table. The column names of the list are also the parameter names of those statements, so an
 * alias changed in one place must be changed in the other.
 */
#include "orders/C_LiberacaoPreco.h"
#include "orders/RegrasLiberacaoPreco.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
// The included text must expand to string literals only, since the declaration is closed by the
// semicolon after it.
const char* const kDescricaoCLiberacaoPreco =
#include "orders/C_LiberacaoPreco.dfm.inc"
    ;

// Every release of the company with its client, representative, product, table and condition.
const char* const kSqlLiberacoes = R"SQL(SELECT /*PRG#295*/ * FROM(
SELECT L.ID_LIBERACAO_PRECO, L.CODIGO_EMPRESA, L.CODIGO_CLIENTE, EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.CPF_CNPJ CGC_CLIENTE,
       EC.FANTASIA CLIENTE, EC.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       L.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO PRODUTO,
       L.CODIGO_REPRESENTANTE, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, ER.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,
       ER.FANTASIA REPRESENTANTE,
       L.DATA_VENCIMENTO DATA, L.PRECO_ANTERIOR, L.PRECO_LIBERADO, L.SEQUENCIAL_TABELA_PRECO, L.ALTERA_COMISSAO, L.COMISSAO,
       T.NUMERO_TABELA, T.DESCRICAO TABELA_PRECO,
       L.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO CONDICAO_PAGAMENTO,
       L.USUARIO, L.PRECO_CUSTO_ANTERIOR, L.PRECO_CUSTO_LIBERADO, L.ALTERA_PRECO_CUSTO, NVL(L.VENDA_LIBERADA, 1) VENDA_LIBERADA,
       L.LIBERADO_PRECO_FORA_ALCADA, L.PESO_MINIMO_LIBERACAO, L.REDE, L.SEQUENCIAL_ITEM_PEDIDO,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM NORVA_VEN.LIBERACAO_PRECO L, NORVA_FIN.CLIENTE C, NORVA_VEN.ENTIDADE EC, NORVA_FIN.REPRESENTANTE R, NORVA_VEN.ENTIDADE ER,
       NORVA_VEN.PRODUTO PR, NORVA_VEN.TABELA_PRECO T, NORVA_VEN.CONDICAO_PAGAMENTO CP
 WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
   AND EC.ID_ENTIDADE = C.ID_ENTIDADE
   AND R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE
   AND ER.ID_ENTIDADE = R.ID_ENTIDADE
   AND PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = L.SEQUENCIAL_CONDICAO_PAGAMENTO
 ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC
))SQL";
} // namespace

// The order matters: the queries exist before anything points at them, and the control members
// stay null until the form builder has bound them.
TCF_LiberacaoPreco::TCF_LiberacaoPreco(TComponent* owner) : TF_EntryGrid5(owner)
{
    Name(QStringLiteral("F_LiberacaoPreco"));
    // The mask '09' gives two digits after a blank kept for the sign, so company 7 is listed as "(
    // 07) NAME". The zero also lets the text order of column 2 follow the number for codes up to
    // 99.
    Q_Empresa = PreparaNomeada(QStringLiteral("Q_Empresa"), QStringLiteral("SELECT /*PRG#295*/ EMPRESA.CODIGO_EMPRESA,\n"
                                       "       '(' || TO_CHAR(EMPRESA.CODIGO_EMPRESA, '09') || ') ' || EMPRESA.RAZAO_SOCIAL EMPRESA\n"
                                       "  FROM NORVA_FIS.EMPRESA EMPRESA\n"
                                       " where norva.permissao_empresa(empresa.codigo_empresa) = 1\n"
                                       " ORDER BY 2"));
    // Holds a plain pointer to Q_Empresa. The query is declared first in the class, so it is
    // destroyed after this source.
    DS_Empresa = std::make_unique<TDataSource>(Q_Empresa.get());
    // The company parameter gets no value here; it has to be set before the rows are read.
    Q_Parametros = PreparaNomeada(QStringLiteral("Q_Parametros"), QStringLiteral("SELECT /*PRG#295*/ P.utiliza_ordem_carregamento, P.consulta_sintegra, P.consulta_sintegra_marchant,\n"
                                          "       P.utiliza_frete_pedido, P.dias_maximo_entrega, P.tabela_preco_descentralizada, P.filtro_digitacao_pedido\n"
                                          "  FROM NORVA_VEN.PARAMETROS P\n"
                                          " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_PermissaoUsuario = PreparaNomeada(QStringLiteral("Q_PermissaoUsuario"), liberacao::SqlPermissaoUsuario());

    // The description refers to DS_MainTable by name, and this pair resolves that name to the
    // inherited data source.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCLiberacaoPreco), QStringLiteral("orders/C_LiberacaoPreco.dfm"),
                 {{QStringLiteral("DS_MainTable"), DS_MainTable.get()}})
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(DBLookupComboBox1)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(Panel2)
        .BIND_MEMBER(SpeedButton1);
    // Possible only now, because DBGrid1 was null before the builder ran.
    Grid = DBGrid1;
    DBLookupComboBox1->ListSource(DS_Empresa.get());
    DBLookupComboBox1->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->ListField(QStringLiteral("EMPRESA"));

    // The outer join on the payment condition keeps releases that have none, while a release
    // without a match in one of the other tables drops out. A null VENDA_LIBERADA is read as 1.
    // DATA_VENCIMENTO comes out under the alias DATA.
    MainTable->SQL.Text(QString::fromUtf8(kSqlLiberacoes));
    // The expiry date is taken from :DATA, the alias in the list query, and not from a parameter
    // named like the column.
    UPD_MainTable->InsertSQL.Text(QStringLiteral(
        "insert into /*PRG#295*/ NORVA_VEN.LIBERACAO_PRECO\n"
        "  (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
        "   SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, COMISSAO, ALTERA_COMISSAO, PRECO_CUSTO_ANTERIOR,\n"
        "   PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO, VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO, REDE,\n"
        "   SEQUENCIAL_ITEM_PEDIDO)\n"
        "values\n"
        "  (:ID_LIBERACAO_PRECO, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
        "   :SEQUENCIAL_PRODUTO, :PRECO_ANTERIOR, :PRECO_LIBERADO, :DATA, :COMISSAO, :ALTERA_COMISSAO, :PRECO_CUSTO_ANTERIOR,\n"
        "   :PRECO_CUSTO_LIBERADO, :ALTERA_PRECO_CUSTO, :VENDA_LIBERADA, :LIBERADO_PRECO_FORA_ALCADA, :PESO_MINIMO_LIBERACAO, :REDE,\n"
        "   :SEQUENCIAL_ITEM_PEDIDO)"));
    // Only the released values and their flags are written. The client, product, table, condition,
    // previous prices and expiry date are not in the set list, so this statement leaves them as
    // inserted. The OLD_ parameter finds the row by the key it had before the edit.
    UPD_MainTable->ModifySQL.Text(QStringLiteral(
        "update /*PRG#295*/ NORVA_VEN.LIBERACAO_PRECO\n"
        "   set PRECO_LIBERADO = :PRECO_LIBERADO, PRECO_CUSTO_LIBERADO = :PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO = :ALTERA_PRECO_CUSTO,\n"
        "       ALTERA_COMISSAO = :ALTERA_COMISSAO, COMISSAO = :COMISSAO, VENDA_LIBERADA = :VENDA_LIBERADA,\n"
        "       LIBERADO_PRECO_FORA_ALCADA = :LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO = :PESO_MINIMO_LIBERACAO, REDE = :REDE\n"
        " where ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO"));
    UPD_MainTable->DeleteSQL.Text(
        QStringLiteral("delete from /*PRG#295*/ NORVA_VEN.LIBERACAO_PRECO where ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO"));
}

TCF_LiberacaoPreco::~TCF_LiberacaoPreco()
{
    // The members of this class are destroyed when this body ends, before the base class. The
    // lookup would otherwise still point at DS_Empresa after it is gone, so both controls are
    // detached while everything is alive.
    DBGrid1->DataSource(nullptr);
    DBLookupComboBox1->ListSource(nullptr);
}
