#pragma once
// The statements of the detail window's origin invoice, product reception and occurrence
// bulletins (U_Nota_Entrada_Detalhe_Novo_Boletins.cpp), for the tests that prepare them on the
// stand-in.
#include <QtCore/QString>

namespace NotaEntradaDetalheSQL {
// The company's entry invoices to pick an origin from, in customer or supplier mode; `chave`
// narrows them to one invoice, `parceiro` to the invoice's partner.
QString NotasOrigem(bool cliente, bool parceiro, bool chave);
QString RecepcoesDisponiveis();
QString RecepcaoValida(bool livre);
QString BoletinsDisponiveis();
QString ItensBoletim();
QString VinculaBoletim();
QString DesvinculaBoletim();
QString ValorBoletim();
QString ItemPedidoBO();
} // namespace NotaEntradaDetalheSQL
