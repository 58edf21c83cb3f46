// The record rules of Q_Nota_Entrada that run for whoever creates, saves or deletes a
// purchase invoice through it: the defaults of a new invoice, the follow-up of a post and
// the guard of a deletion.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert(TDataSet*)
{
    TQuery& n = Q_Nota_Entrada;
    const auto campo = [&n](const char* c) -> TField& { return n.FieldByName(QLatin1String(c)); };
    // Freight by the issuer, no values.
    campo("TIPO_FRETE").AsString(QStringLiteral("C"));
    for (const char* c : {"TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_TOTAL"}) campo(c).AsFloat(0);
    // The invoice's key.
    campo("SEQUENCIAL_NOTA_ENTRADA").Value(Consulta(NotaEntradaNovoSQL::ProximaNota())->FieldByName(QStringLiteral("SEQUENCIAL")).Value());
    // The company chosen in the list, else the session's.
    const double empresa = EmpresaSelecionada() != 0 ? EmpresaSelecionada() : EmpresaAtual().ToDouble();
    campo("CODIGO_EMPRESA").AsFloat(empresa);
    // The company's name, state and country.
    auto e = Consulta(NotaEntradaNovoSQL::EmpresaNovaNota(), {{"CODIGO_EMPRESA", Variant(empresa)}});
    if (!e->IsEmpty()) {
        campo("RAZAO_SOCIAL_EMPRESA").Value(e->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
        campo("UF_EMPRESA").Value(e->FieldByName(QStringLiteral("UF")).Value());
        campo("CODIGO_PAIS").Value(e->FieldByName(QStringLiteral("CODIGO_PAIS")).Value());
        if (!campo("CODIGO_PAIS").IsNull() && campo("CODIGO_PAIS").AsFloat() == 598) campo("SERIE").AsString(QStringLiteral("A"));
    }
    // Not checked yet, entered today.
    campo("CONFERIDA").AsString(QStringLiteral("N"));
    campo("DATA_ENTRADA").AsDateTime(DataServidor().DatePart());
    // The invoice's password.
    campo("SENHA").AsFloat(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_SENHA_NOTA")));
    // No taxes, freight, discounts or expenses.
    for (const char* c : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO"}) campo(c).AsFloat(0);
    // Open, keyed by hand, no transfer.
    campo("SITUACAO").AsString(QStringLiteral("A"));
    campo("DESCRICAO_SITUACAO").AsString(QStringLiteral("ABERTA"));
    campo("ORIGEM").AsString(QStringLiteral("M"));
    campo("TRANSFERENCIA").AsFloat(0);
    campo("CODIGO_INDICE").AsFloat(1);
    campo("IMPORTADA").AsFloat(0);
    campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString(QStringLiteral("NE"));
    for (const char* c : {"RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO", "VALOR_RESSARCIMENTO"}) campo(c).AsFloat(0);
    // A supplier's invoice.
    if (F_Nota_Entrada_Detalhe_Novo) F_Nota_Entrada_Detalhe_Novo->HabilitaFornecedorOuCliente(0);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost(TDataSet*)
{
    TQuery& n = Q_Nota_Entrada;
    if (TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo) {
        // A saved invoice keeps its category and company.
        if (!n.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).IsNull()) {
            d->DBEdit28->Enabled(false);
            d->DBEdit28->Color(clMenu);
            d->b_categoria->Enabled(false);
        }
        if (!n.FieldByName(QStringLiteral("CODIGO_EMPRESA")).IsNull()) {
            d->DBEdit5->Enabled(false);
            d->DBEdit5->Color(clMenu);
            d->b_empresa->Enabled(false);
        }
    }
    // A closed return whose document another party issued marks its bulletin received,
    // inside the detail window's save.
    const TField& imprime = n.FieldByName(QStringLiteral("IMPRIME_NOTA"));
    const TField& boletim = n.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"));
    if (n.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString() == QLatin1String("FECHADA") && !imprime.IsNull() &&
        imprime.AsFloat() == 0 && !boletim.IsNull())
        Executa(NotaEntradaNovoSQL::BoletimRecebido(), {{"id_boletim_ocorrencia_dev", boletim.Value()}});
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete(TDataSet*)
{
    auto ordens = Consulta(NotaEntradaNovoSQL::OrdemCompraEntregue(),
                           {{"SEQUENCIAL_NOTA_ENTRADA", Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
    if (ordens->FieldByName(QStringLiteral("QTDE")).AsFloat() > 0)
        Recusa(QStringLiteral("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"));
}
