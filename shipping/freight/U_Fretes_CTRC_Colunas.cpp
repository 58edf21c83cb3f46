/*
 * Generates the select, insert and update texts of the freight bill from one list of stored
 * columns, so that a column added to the list enters all three statements. Formas gives the
 * columns that are read in another shape, and Valor gives the matching expression for writing them
 * back; the two have to agree on field names, since the parameters are bound by them. Two small
 * helpers follow, one that fills a query's name and text and one that moves the focus only when
 * the window can take it.
 */
#include "shipping/freight/U_Fretes_CTRC_Colunas.h"
#include <QtCore/QMap>

namespace FreteCTRCColunas {

// Each name has to be a column of FRETE_CTRC and, through the select, a field of the list. The
// text is split at single blanks: every piece but the last ends with one, without which two names
// would fuse, while a doubled blank would yield an empty column. The list is built once and handed
// out by reference.
const QStringList& Gravadas()
{
    static const QStringList c = QStringLiteral(
        "ID_FRETE_CTRC ID_CIDADE_COLETA ID_CIDADE_ENTREGA ID_ENTIDADE_REMETENTE ID_ENTIDADE_DESTINATARIO ID_CIDADE_PLACA "
        "SEQUENCIAL_NOTA_SAIDA CODIGO_EMPRESA CODIGO_NATUREZA_OPERACAO NUMERO_CTRC QUEMPAGA ID_NATUREZA_CARGA QTDE_VOLUMES "
        "ESPECIE PESO_FATURA M3_LITROS TOTAL_FATURA MARCA_VEICULO PLACA DATA_EMISSAO PESO_FRETE EMPRESA_ORIGEM_FRETE "
        "TIPO_PRECO VALOR_SUBTOTAL VALOR_SEC_CAT VALOR_DESPESAS VALOR_PEDAGIO VALOR_OUTROS VALOR_TOTAL BASE_CALCULO "
        "ALIQUOTA VALOR_ICMS OBSERVACAO USUARIO_CANCELAMENTO NOTA_SAIDA_TRANSPORTADA PROPRIEDADE_RURAL_REMETENTE "
        "PROPRIEDADE_RURAL_DESTINATARIO ID_PROPRIEDADE_REMETENTE ID_PROPRIEDADE_DESTINATARIO ID_PRECO_FRETE NOTA_PROPRIA "
        "TRANSPORTADORA UF_PLACA PLACA_CARRETA CODIGO_MOTORISTA TIPO_VIAGEM ID_VIAGEM_TRANSPORTADORA DATA_RETORNO "
        "ENDERECO_DESTINATARIO CIDADE_DESTINATARIO UF_DESTINATARIO CODIGO_VEICULO SERIE_NF_TRANSPORTADA "
        "EMISSAO_NF_TRANSPORTADA TOTAL_NF_TRANSPORTADA MODELO_NF_TRANSPORTADA SITUACAO_TRIBUTACAO_ICMS "
        "DATA_PREVISAO_ENTREGA ID_ENTIDADE_CONSIGNATARIO ENDERECO_CONSIGNATARIO CIDADE_CONSIGNATARIO UF_CONSIGNATARIO "
        "UNIDADE_MEDIDA NUMERO_RNTRC SEGURADORA NUMERO_APOLICE AVERBACAO RESPONSAVEL_SEGURO SITUACAO_CTE "
        "TIPO_CONHECIMENTO ALIQUOTA_REDUCAO TIPO_FRETE TIPO_SERVICO CODIGO_FRETE LIBERADO SERIE")
                                    .split(QLatin1Char(' '));
    return c;
}

// The amounts that must not be null in a new bill: Q_FretesNewRecord sets them to 0 and
// InsertFrete wraps them in NVL. A name has to be in Gravadas too, or the insert never reaches it.
const QStringList& ValoresDoFrete()
{
    static const QStringList c = QStringLiteral("VALOR_SUBTOTAL VALOR_SEC_CAT VALOR_DESPESAS VALOR_PEDAGIO VALOR_OUTROS "
                                                "VALOR_TOTAL BASE_CALCULO ALIQUOTA VALOR_ICMS")
                                     .split(QLatin1Char(' '));
    return c;
}

namespace {
// The columns the select gives in a form of its own (the others come as stored).
const QMap<QString, QString>& Formas()
{
    // Each entry ends with the alias that becomes the field name. The operation code becomes text:
    // without a first decimal it is padded to four digits, so 512 gives '0512', otherwise one
    // decimal is kept, so 5353.2 stays as such. UF_PLACA is renamed because the select also
    // returns the plate city's state under that name. The carried invoice number falls back to the
    // linked outgoing invoice, then to 0. A saved change writes these displayed values back, so an
    // amount read as 10.456 is stored as 10.46.
    static const QMap<QString, QString> f{
        {QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
         QStringLiteral("CASE WHEN TRUNC(FR.CODIGO_NATUREZA_OPERACAO * 10) = TRUNC(FR.CODIGO_NATUREZA_OPERACAO) * 10 "
                        "THEN LPAD(TO_CHAR(TRUNC(FR.CODIGO_NATUREZA_OPERACAO)), 4, '0') "
                        "ELSE TO_CHAR(TRUNC(FR.CODIGO_NATUREZA_OPERACAO, 1)) END CODIGO_NATUREZA_OPERACAO")},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("TRUNC(FR.DATA_EMISSAO) DATA_EMISSAO")},
        {QStringLiteral("VALOR_SUBTOTAL"), QStringLiteral("ROUND(FR.VALOR_SUBTOTAL, 2) VALOR_SUBTOTAL")},
        {QStringLiteral("VALOR_TOTAL"), QStringLiteral("ROUND(FR.VALOR_TOTAL, 2) VALOR_TOTAL")},
        {QStringLiteral("BASE_CALCULO"), QStringLiteral("ROUND(FR.BASE_CALCULO, 2) BASE_CALCULO")},
        {QStringLiteral("PROPRIEDADE_RURAL_REMETENTE"), QStringLiteral("NVL(FR.PROPRIEDADE_RURAL_REMETENTE, 0) PROPRIEDADE_RURAL_REMETENTE")},
        {QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO"), QStringLiteral("NVL(FR.PROPRIEDADE_RURAL_DESTINATARIO, 0) PROPRIEDADE_RURAL_DESTINATARIO")},
        {QStringLiteral("UF_PLACA"), QStringLiteral("FR.UF_PLACA UF_PLACA_V")},
        {QStringLiteral("NOTA_SAIDA_TRANSPORTADA"),
         QStringLiteral("NVL(FR.NOTA_SAIDA_TRANSPORTADA, NVL(NS.NOTA_SAIDA, 0)) NOTA_SAIDA_TRANSPORTADA")}};
    return f;
}

// Gives the value expression for one column. The special columns are decided before the null rule,
// so they ignore nuloZero: UF_PLACA binds the renamed field, otherwise the city's state would
// overwrite the bill's own, and the operation code and issue date are truncated. For the rest,
// VALOR_ICMS with nuloZero gives NVL(:VALOR_ICMS, 0), and without it :VALOR_ICMS.
QString Valor(const QString& coluna, bool nuloZero)
{
    if (coluna == QLatin1String("UF_PLACA")) return QStringLiteral(":UF_PLACA_V");
    if (coluna == QLatin1String("CODIGO_NATUREZA_OPERACAO") || coluna == QLatin1String("DATA_EMISSAO"))
        return QStringLiteral("TRUNC(:%1)").arg(coluna);
    if (nuloZero) return QStringLiteral("NVL(:%1, 0)").arg(coluna);
    return QLatin1Char(':') + coluna;
}
} // namespace

// The text has six parameters, which AbreFretes fills before each opening: the company, three
// situations and two dates.
QString SelectFretes()
{
    QStringList campos;
    // A column without an entry in Formas is read as stored, under its own name.
    for (const QString& c : Gravadas()) campos << Formas().value(c, QStringLiteral("FR.") + c);
    // These are read but kept out of Gravadas, so the insert does not write them and a new bill
    // gets their values from the database side. Of them, ModifyFrete writes only ALTERADO and
    // USUARIO_ALTERACAO.
    for (const char* c : {"SITUACAO", "ALTERADO", "USUARIO_ALTERACAO", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_SAIDA_FRETE",
                          "NOTAS_MANIFESTO", "DATA_CANCELAMENTO"})
        campos << QStringLiteral("FR.") + QLatin1String(c);
    QStringList s;
    // The outer SELECT * requires every inner column name to be unique, so a new column that
    // repeats one needs an alias. Sender, receiver, kind of cargo and the pickup and delivery
    // cities are inner joins: a bill lacking one of them does not appear. The other tables are
    // outer-joined and merely leave their columns empty.
    s << QStringLiteral("SELECT * FROM(")
      << QStringLiteral("SELECT ") + campos.join(QStringLiteral(",\n       ")) + QLatin1Char(',')
      << QStringLiteral("       ER.NOME NOME_REMETENTE, ER.ENDERECO || ' ' || ER.NUMERO END_REMETENTE, ER.CIDADE CID_REMETENTE,")
      << QStringLiteral("       ER.UF UF_REMETENTE, ER.CPF_CNPJ CPF_CNPJ_REMETENTE, ER.INSCRICAO_ESTADUAL RG_INSC_REMETENTE,")
      << QStringLiteral("       ED.NOME NOME_DESTINATARIO, ED.ENDERECO || ' ' || ED.NUMERO END_DESTIN, ED.CIDADE CID_DESTIN,")
      << QStringLiteral("       ED.UF UF_DESTIN, ED.CPF_CNPJ CPF_CNPJ_DESTINATARIO, ED.INSCRICAO_ESTADUAL RG_INSC_DESTINATARIO,")
      << QStringLiteral("       EC.NOME NOME_CONSIGNATARIO, EC.CPF_CNPJ CPF_CNPJ_CONSIGNATARIO, EC.INSCRICAO_ESTADUAL RG_INSC_CONSIGNATARIO,")
      << QStringLiteral("       NC.DESCRICAO DESCRICAO_NATUREZA,")
      << QStringLiteral("       NS.CODIGO_EMPRESA EMPRESA_NOTA, NS.NOTA_SAIDA, NS.SEQUENCIAL_ROMANEIO,")
      << QStringLiteral("       CP.DESCRICAO CIDADE_PLACA, CP.UF UF_PLACA, CC.DESCRICAO CIDADE_COLETA, CC.UF UF_COLETA,")
      << QStringLiteral("       CE.DESCRICAO CIDADE_ENTREGA, CE.UF UF_ENTREGA,")
      << QStringLiteral("       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, TR.ENDERECO ENDERECO_TRANSPORTADORA,")
      << QStringLiteral("       TR.CIDADE CIDADE_TRANSPORTADORA, TR.CGC CGC_TRANSPORTADORA, TR.FONE TELEFONE_TRANSPORTADORA,")
      << QStringLiteral("       EFU.NOME NOME_MOTORISTA, FU.CNH CNH_MOTORISTA, EFU.CPF_CNPJ CPF_MOTORISTA,")
      << QStringLiteral("       EFU.INSCRICAO_ESTADUAL RG_MOTORISTA, EFU.TELEFONE FONE_MOTORISTA,")
      << QStringLiteral("       SUBSTR(NORVA_FRO.DESCRICAO_EQUIPAMENTO(EQ.CODIGO_EQUIPAMENTO), 1, 30) DESCRICAO_VEICULO,")
      << QStringLiteral("       DECODE(FR.QUEMPAGA, 0, 'Pago',1, 'A Pagar',3,'Pago por') PAGO_PAGAR,")
      << QStringLiteral("       DECODE(FR.UNIDADE_MEDIDA,0,'M3',1,'KG',2,'TON',3,'UNIDADE',4,'LITROS') DESCRICAO_UNIDADE")
      << QStringLiteral("  FROM NORVA_PEC.FRETE_CTRC FR")
      << QStringLiteral("  JOIN NORVA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = FR.ID_ENTIDADE_REMETENTE")
      << QStringLiteral("  JOIN NORVA_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = FR.ID_ENTIDADE_DESTINATARIO")
      << QStringLiteral("  LEFT JOIN NORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = FR.ID_ENTIDADE_CONSIGNATARIO")
      << QStringLiteral("  JOIN NORVA_PEC.NATUREZA_CARGA NC ON NC.ID_NATUREZA_CARGA = FR.ID_NATUREZA_CARGA")
      << QStringLiteral("  LEFT JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = FR.SEQUENCIAL_NOTA_SAIDA")
      << QStringLiteral("  LEFT JOIN NORVA_FIN.CIDADE CP ON CP.ID_CIDADE = FR.ID_CIDADE_PLACA")
      << QStringLiteral("  JOIN NORVA_FIN.CIDADE CC ON CC.ID_CIDADE = FR.ID_CIDADE_COLETA")
      << QStringLiteral("  JOIN NORVA_FIN.CIDADE CE ON CE.ID_CIDADE = FR.ID_CIDADE_ENTREGA")
      << QStringLiteral("  LEFT JOIN NORVA_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = FR.TRANSPORTADORA")
      << QStringLiteral("  LEFT JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = FR.CODIGO_MOTORISTA")
      << QStringLiteral("  LEFT JOIN NORVA_VEN.ENTIDADE EFU ON EFU.ID_ENTIDADE = FU.ID_ENTIDADE")
      << QStringLiteral("  LEFT JOIN NORVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = FR.CODIGO_VEICULO")
      << QStringLiteral("  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA TRI ON TRI.CODIGO_SITUACAO_TRIBUTARIA = FR.SITUACAO_TRIBUTACAO_ICMS")
      << QStringLiteral(" WHERE FR.CODIGO_EMPRESA = :EMPRESA")
      << QStringLiteral("   AND FR.SITUACAO IN (:Pendentes, :Impressos, :Cancelados)")
      << QStringLiteral("   AND FR.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL")
      << QStringLiteral(" ORDER BY FR.NUMERO_CTRC, FR.DATA_EMISSAO) FRETES");
    return s.join(QLatin1Char('\n'));
}

// Columns and values are both produced by walking Gravadas, which keeps them in the same order.
// The key is inserted like any other column, so the record needs its ID_FRETE_CTRC before the
// updates are applied.
QString InsertFrete()
{
    QStringList valores;
    // The amounts, the two rural property flags and CODIGO_FRETE are stored as 0 when left null;
    // other empty fields go in as null.
    for (const QString& c : Gravadas())
        valores << Valor(c, ValoresDoFrete().contains(c) || c.startsWith(QLatin1String("PROPRIEDADE_RURAL_")) ||
                                c == QLatin1String("CODIGO_FRETE"));
    return QStringLiteral("INSERT INTO NORVA_PEC.FRETE_CTRC (\n  ") + Gravadas().join(QStringLiteral(", ")) +
           QStringLiteral(")\nVALUES (\n  ") + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Writes every stored column again, changed or not, so the record must carry them all.
QString ModifyFrete()
{
    QStringList sets;
    for (const QString& c : Gravadas()) {
        // The key stays as it is, and LIBERADO is left to the release statements, so saving a bill
        // from an older copy of the list does not undo a release made meanwhile.
        if (c == QLatin1String("ID_FRETE_CTRC") || c == QLatin1String("LIBERADO")) continue;
        // Only CODIGO_FRETE turns null into 0 here; unlike in the insert, an amount emptied during
        // a change is stored as null.
        sets << c + QStringLiteral(" = ") + Valor(c, c == QLatin1String("CODIGO_FRETE"));
    }
    // Added by hand because they are not in Gravadas: the change mark and its user belong to
    // updates, not to the insert.
    sets << QStringLiteral("ALTERADO = :ALTERADO") << QStringLiteral("USUARIO_ALTERACAO = :USUARIO_ALTERACAO");
    return QStringLiteral("UPDATE NORVA_PEC.FRETE_CTRC SET\n  ") + sets.join(QStringLiteral(",\n  ")) +
           QStringLiteral("\nWHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC");
}

} // namespace FreteCTRCColunas

#include "platform/db/Query.h"
namespace FreteCTRCColunas {
// The lines are appended to whatever the query already holds, so it is meant for one call on a
// fresh query; a second call would add its text after the first.
void MontaConsulta(TQuery& q, const char* nome, std::initializer_list<const char*> linhas)
{
    q.Name(QString::fromUtf8(nome));
    for (const char* l : linhas) q.SQL.Add(QString::fromUtf8(l));
}
} // namespace FreteCTRCColunas

#include "platform/ui/Forms.h"
#include <QtWidgets/QWidget>
namespace FreteCTRCColunas {
// Does nothing for a null control, for one whose window is missing or not yet visible, and for one
// that cannot take the focus, so it can be called while a form is still being set up. The tests
// run from left to right, each pointer being checked before it is used.
void FocaSePuder(TWinControl* controle)
{
    if (!controle) return;
    const TForm* janela = controle->ParentForm();
    if (janela && janela->Widget() && janela->Widget()->isVisible() && controle->CanFocus()) controle->SetFocus();
}
} // namespace FreteCTRCColunas
