#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/db/Field.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoVencimentosNotasEntrada =
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.dfm.inc"
    ;

// The titles that name the invoice and have no due-date tie, with those the ties bind
// to it: each once.
const char* const kVencimentos =
    "SELECT /*PRG #4044*/ DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos', 'D', 'Outras Despesas',\n"
    "              'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento') ORIGEM,\n"
    "       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE, T.NUMERO_TITULO, T.DATA_EMISSAO,\n"
    "       T.DATA_VENCIMENTO, T.VALOR, NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_ABERTO,\n"
    "       NORVA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO\n"
    "  FROM NORVA_FIN.TITULO_PAGAR T, NORVA_FIN.ESPECIE_TITULO E\n"
    " WHERE E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "   AND ((T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "         AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))\n"
    "        OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
    "                                          WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA))\n"
    " ORDER BY T.DATA_EMISSAO, T.DATA_VENCIMENTO";
} // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent* owner) : TF_Single_Form5(owner)
{
    Q_VencimentosNotaEntrada.Name(QStringLiteral("Q_VencimentosNotaEntrada"));
    Q_VencimentosNotaEntrada.SQL.Text(QString::fromUtf8(kVencimentos));
    Q_VencimentosNotaEntrada.AfterOpen = [this](TDataSet*) {
        for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            if (TField* f = Q_VencimentosNotaEntrada.FindField(QLatin1String(c))) f->DisplayFormat(QStringLiteral(",0.00"));
    };
    DS_VencimentosNotaEntrada.DataSet(&Q_VencimentosNotaEntrada);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoVencimentosNotasEntrada),
                 QStringLiteral("finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.dfm"),
                 {{QStringLiteral("DS_VencimentosNotaEntrada"), &DS_VencimentosNotaEntrada}})
        .BIND_MEMBER(DBGrid1);
    Name(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    DoCreate();
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() { BeforeDestruction(); }

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    ReabreConsulta(Q_VencimentosNotaEntrada, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(double(pb_Sequencial_Nota_Entrada))}});
}
