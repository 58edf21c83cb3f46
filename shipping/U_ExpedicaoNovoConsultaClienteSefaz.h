#pragma once
// TF_ExpedicaoNovoConsultaClienteSefaz: "Consulta Cliente Sefaz", the check of a load
// list's clients against their state tax registration when the load list is saved for
// shipping. It is the billing check with the shipping step's rows: only the load list's
// own orders, entities marked IGNORAR_CONSULTA_SEFAZ skipped, on a load list shipped
// from 'M' only the orders shipped from 'L', the remittance client only when the
// category asks for it. The status goes to SITUACAO_SEFAZ_EXPEDICAO.
#include "shipping/U_FaturamentoConsultaClienteSefaz.h"

class TF_ExpedicaoNovoConsultaClienteSefaz : public TF_FaturamentoConsultaClienteSefaz {
    NF_CLASS(TF_ExpedicaoNovoConsultaClienteSefaz, TF_FaturamentoConsultaClienteSefaz)
public:
    explicit TF_ExpedicaoNovoConsultaClienteSefaz(TComponent* owner = nullptr);

protected:
    QStringList SqlPedidosConsultar() const override;
    QString SituacaoSefazDoPedido() const override;
    QString LinhaPessoaFisica() const override;
};

// The shipping check of a load list before it goes to shipping: the list's clients at
// SEFAZ; a blocked client refuses it ("OPERAÇÃO NÃO PERMITIDA! ..."), unconsulted orders
// are let through only on the user's confirmation and release. False when the list may
// not go; the messages have been shown.
bool LiberaRomaneioClientesSefaz(TComponent* owner, double romaneio);
