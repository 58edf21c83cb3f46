/*
 * Builds the editor form for a single price release and prepares the two queries it needs beside
 * the list. The form opens no record of its own: its controls are bound to the data source handed
 * in by the list, so an edit works on the row that is current there. One query turns an entity
 * code into its key, and the other finds the discount agreement that fits the release best. Both
 * are left without parameter values here.
 */
#include "orders/C_LiberacaoPrecoDetalhe.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoCLiberacaoPrecoDetalhe =
#include "orders/C_LiberacaoPrecoDetalhe.dfm.inc"
    ;

// The agreement that applies to the client, agent and condition in the company: the most
// specific row, also the network's head office's rows marked for the network.
const char* const kSqlAcordoComercial = R"SQL(select /*PRG#295*/ * from (
select x.desconto_fixo, x.desconto_acrescido from (
select d.codigo_empresa, d.codigo_cliente, d.codigo_representante, d.sequencial_especie_cobranca, d.sequencial_condicao_pagamento,
       d.desconto_instrucao desconto_fixo, d.desconto_instrucao_acrescido desconto_acrescido
  from norva_ven.condicao_desconto d
 where decode(d.codigo_empresa,                 NULL,nvl(:p_codigo_empresa,0),        d.codigo_empresa)         = nvl(:p_codigo_empresa,0)
   and decode(d.codigo_cliente,                 NULL,nvl(:p_codigo_cliente,0),        d.codigo_cliente)         = nvl(:p_codigo_cliente,0)
   and decode(d.codigo_representante,           NULL,nvl(:p_codigo_representante,0),  d.codigo_representante)   = nvl(:p_codigo_representante,0)
   and decode(d.sequencial_condicao_pagamento,  NULL,nvl(:p_sequencial_condicao_pagamento,0), d.sequencial_condicao_pagamento) = nvl(:p_sequencial_condicao_pagamento,0)
union all
select d.codigo_empresa, d.codigo_cliente, d.codigo_representante, d.sequencial_especie_cobranca, d.sequencial_condicao_pagamento,
       d.desconto_instrucao desconto_fixo, d.desconto_instrucao_acrescido desconto_acrescido
  from norva_ven.condicao_desconto d, norva_fin.cliente c, norva_fin.cliente m
 where c.codigo_cliente = :p_codigo_cliente
   and m.cgc = c.cgc_matriz
   and d.incluir_rede              = 1
   and d.codigo_cliente = m.codigo_cliente
   and decode(d.codigo_empresa,                 NULL,nvl(:p_codigo_empresa,0),        d.codigo_empresa)         = nvl(:p_codigo_empresa,0)
   and decode(d.codigo_representante,           NULL,nvl(:p_codigo_representante,0),  d.codigo_representante)   = nvl(:p_codigo_representante,0)
   and decode(d.sequencial_condicao_pagamento,  NULL,nvl(:p_sequencial_condicao_pagamento,0), d.sequencial_condicao_pagamento) = nvl(:p_sequencial_condicao_pagamento,0)
) x
 order by nvl(x.codigo_empresa,0) desc, nvl(x.codigo_cliente,0) desc, nvl(x.codigo_representante,0) desc,
          nvl(x.sequencial_especie_cobranca,0) desc, nvl(x.sequencial_condicao_pagamento,0) desc
) where rownum = 1)SQL";
} // namespace

// The caller keeps ownership of lista, which has to stay valid while the bound controls use it.
TCF_LiberacaoPrecoDetalhe::TCF_LiberacaoPrecoDetalhe(TComponent* owner, TDataSource* lista) : TF_DetailGrid5(owner)
{
    Name(QStringLiteral("F_LiberacaoPrecoDetalhe"));
    Q_Entidade = PreparaNomeada(QStringLiteral("Q_Entidade"), QStringLiteral("SELECT ID_ENTIDADE\n  FROM NORVA_VEN.ENTIDADE\n WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE"));
    // A null column in an agreement matches whatever is asked: with client 15, a row without
    // client compares 15 with 15 and fits, while a row for client 20 does not. A null parameter
    // counts as 0. The sort puts filled columns first, company before client, so a row for the
    // company alone beats a row for the client alone. ROWNUM is tested outside the sorted query
    // because Oracle numbers rows before sorting them. That also leaves one row when a client is
    // its own head office and is found by both halves.
    qryAcordoComercial = PreparaNomeada(QStringLiteral("qryAcordoComercial"), QString::fromUtf8(kSqlAcordoComercial));
    // The description knows the source as DS_MainTable, the name used in the list form too, but
    // here it stands for the list's source.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCLiberacaoPrecoDetalhe), QStringLiteral("orders/C_LiberacaoPrecoDetalhe.dfm"),
                 {{QStringLiteral("DS_MainTable"), lista}})
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(Panel2)
        .BIND_MEMBER(Panel3)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(DBEdit5)
        .BIND_MEMBER(DBEdit6)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBDateEdit1)
        .BIND_MEMBER(DBEdit9)
        .BIND_MEMBER(DBEdit4)
        .BIND_MEMBER(DBEdit8)
        .BIND_MEMBER(DBEdit7)
        .BIND_MEMBER(lblPrecoLiberado)
        .BIND_MEMBER(B_Representante)
        .BIND_MEMBER(B_Cliente)
        .BIND_MEMBER(B_Tabela)
        .BIND_MEMBER(B_Condicao)
        .BIND_MEMBER(B_Produto)
        .BIND_MEMBER(DBCheckBox1)
        .BIND_MEMBER(DBCheckBox2)
        .BIND_MEMBER(DBCheckBox3)
        .BIND_MEMBER(DBCheckBox4)
        .BIND_MEMBER(gbAcordoComercial)
        .BIND_MEMBER(lblDescontoFixo)
        .BIND_MEMBER(lblVlrValorTabela)
        .BIND_MEMBER(chkDescontoAcrescido);
    // The flags are stored as 1 and 0, so each box needs these two values to translate its state.
    // The loop has to follow the builder, which fills the four pointers.
    for (TDBCheckBox* c : {DBCheckBox1, DBCheckBox2, DBCheckBox3, DBCheckBox4}) {
        c->ValueChecked = QStringLiteral("1");
        c->ValueUnchecked = QStringLiteral("0");
    }
    FirstTabField = DBEdit3;
}

// Defined here and not in the header because the unique_ptr members need the full TQuery type to
// delete it, and the header only declares that class.
TCF_LiberacaoPrecoDetalhe::~TCF_LiberacaoPrecoDetalhe() = default;
