// What the detail window gives the order, freight and other-tax dialogs that edit its lists: the
// delivered-order links and the other taxes are written as they are posted, and a new row of
// each list belongs to the invoice shown.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_SubDialogos_p.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

QString OrdemCompraEntregueInclusao()
{
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)\n"
        "VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA)");
}

QString OrdemCompraEntregueAlteracao()
{
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.ORDEM_COMPRA_ENTREGUE\n"
        "   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA\n"
        "   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA");
}

QString OrdemCompraEntregueExclusao()
{
    return QStringLiteral(
        "DELETE /*PRG #1754*/ FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA\n"
        "   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA");
}

// The other taxes are rows of the tax table of taxation kind 1; a value left empty is stored as 0.
QString OutraTributacaoInclusao()
{
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.TRIBUTACAO_ENTRADA\n"
        "  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA,\n"
        "   IMPOSTO_CREDITADO, CODIGO_NATUREZA_OPERACAO, DESTACADO, ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO)\n"
        "VALUES\n"
        "  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1, NVL(:BASE_CALCULO, 0), NVL(:ALIQUOTA, 0),\n"
        "   NVL(:IMPOSTO_CREDITADO, 0), :CODIGO_NATUREZA_OPERACAO, :DESTACADO, :ID_TIPO_RETENCAO_IRRF, :LIBERADO_IMPOSTO_CREDITADO)");
}

QString OutraTributacaoAlteracao()
{
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.TRIBUTACAO_ENTRADA\n"
        "   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,\n"
        "       BASE_CALCULO = NVL(:BASE_CALCULO, 0), ALIQUOTA = NVL(:ALIQUOTA, 0), IMPOSTO_CREDITADO = NVL(:IMPOSTO_CREDITADO, 0),\n"
        "       DESTACADO = :DESTACADO, ID_TIPO_RETENCAO_IRRF = :ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO = :LIBERADO_IMPOSTO_CREDITADO\n"
        " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
}

QString OutraTributacaoExclusao()
{
    return QStringLiteral(
        "DELETE /*PRG #1754*/ FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
}

QString SequencialTributacao()
{
    return QStringLiteral("SELECT /*PRG #1754*/ NORVA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL ");
}

QString SequencialFreteNota()
{
    return QStringLiteral("SELECT /*PRG #1754*/ NORVA_MAT.SQ_FRETE_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL ");
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaSubDialogos()
{
    Upd_Ordem_Compra_Entregue.Name(QStringLiteral("Upd_Ordem_Compra_Entregue"));
    Upd_Ordem_Compra_Entregue.InsertSQL.Text(OrdemCompraEntregueInclusao());
    Upd_Ordem_Compra_Entregue.ModifySQL.Text(OrdemCompraEntregueAlteracao());
    Upd_Ordem_Compra_Entregue.DeleteSQL.Text(OrdemCompraEntregueExclusao());
    Q_Ordem_Compra_Entregue.CachedUpdates(true);
    Q_Ordem_Compra_Entregue.UpdateObject(&Upd_Ordem_Compra_Entregue);
    Q_Ordem_Compra_Entregue.AfterInsert = [this](TDataSet* d) { Q_Ordem_Compra_EntregueAfterInsert(d); };
    Q_Frete_Nota.AfterInsert = [this](TDataSet* d) { Q_Frete_NotaAfterInsert(d); };
    Upd_Outra_Tributacao.Name(QStringLiteral("Upd_Outra_Tributacao"));
    Upd_Outra_Tributacao.InsertSQL.Text(OutraTributacaoInclusao());
    Upd_Outra_Tributacao.ModifySQL.Text(OutraTributacaoAlteracao());
    Upd_Outra_Tributacao.DeleteSQL.Text(OutraTributacaoExclusao());
    Q_Outra_Tributacao.CachedUpdates(true);
    Q_Outra_Tributacao.UpdateObject(&Upd_Outra_Tributacao);
    Q_Outra_Tributacao.AfterInsert = [this](TDataSet* d) { Q_Outra_TributacaoAfterInsert(d); };
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterInsert(TDataSet*)
{
    auto c = [this](const char* n) -> TField& { return Q_Outra_Tributacao.FieldByName(QLatin1String(n)); };
    auto q = Consulta(SequencialTributacao());
    c("SEQUENCIAL_TRIBUTACAO_ENTRADA").Value(q->FieldByName(QStringLiteral("SEQUENCIAL")).Value());
    c("SEQUENCIAL_NOTA_ENTRADA").Value(Chave());
    const QString cfop = Edit1->Text().trimmed();
    if (!cfop.isEmpty()) c("CODIGO_NATUREZA_OPERACAO").AsString(cfop);
    c("DESTACADO").AsFloat(1);
    c("LIBERADO_IMPOSTO_CREDITADO").AsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterInsert(TDataSet*)
{
    Q_Ordem_Compra_Entregue.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterInsert(TDataSet*)
{
    auto q = Consulta(SequencialFreteNota());
    Q_Frete_Nota.FieldByName(QStringLiteral("SEQUENCIAL_FRETE_NOTA_ENTRADA")).Value(q->FieldByName(QStringLiteral("SEQUENCIAL")).Value());
    Q_Frete_Nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE")).Value(Chave());
}

namespace NotaEntradaSubDialogos {

TField& CampoNota(const char* campo)
{
    if (!F_Nota_Entrada_Detalhe_Novo || !F_Nota_Entrada_Detalhe_Novo->MainTable)
        throw EDatabaseError(QStringLiteral("Nota de entrada não informada."));
    return F_Nota_Entrada_Detalhe_Novo->MainTable->FieldByName(QLatin1String(campo));
}

double Numero(const Variant& v)
{
    if (v.IsNullOrEmpty()) return 0;
    if (v.IsString()) {
        bool ok = false;
        const double n = v.ToString().trimmed().toDouble(&ok);
        return ok ? n : 0;
    }
    return v.ToDouble();
}

double NumeroCampo(const TDataSet* d, const char* campo)
{
    const TField* f = d ? d->FindField(QLatin1String(campo)) : nullptr;
    return f ? Numero(f->Value()) : 0;
}

void F3(Word& key, TControl* botao)
{
    if (botao && botao->Enabled()) PressionaBotaoPesquisaF3(key, botao);
}

void PintaEdicao(TWinControl* c, bool habilitado, TColor desligado)
{
    if (!c) return;
    c->Enabled(habilitado);
    c->Color(habilitado ? clWindow : desligado);
}

Variant Pesquisa2(const QString& sql, int resultado, int campo, int operador, const std::vector<std::pair<QString, Variant>>& valores)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal2->Vincula(nome, valor);
    return F_PesquisaGlobal2->Open(sql, resultado, campo, operador, pgWordSearch);
}

std::vector<std::pair<QString, Variant>> ValoresNomeados(const QString& sql, const std::vector<std::pair<QString, Variant>>& todos)
{
    std::vector<std::pair<QString, Variant>> r;
    for (const auto& v : todos)
        if (sql.contains(QLatin1Char(':') + v.first, Qt::CaseInsensitive)) r.push_back(v);
    return r;
}

} // namespace NotaEntradaSubDialogos
