#pragma once
// The statements of the detail window's items tab and of its tax rows by CFOP, kept verbatim
// beside them; every value is a bound parameter.
#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QString>

// A control of the window's description by name; a missing one is a fault of the description.
template <class T> T* ComponenteDaTela(const TComponent& tela, const char* nome)
{
    T* c = tela.Find<T>(QLatin1String(nome));
    if (!c) throw Exception(QStringLiteral("The window's description has no %1.").arg(QLatin1String(nome)));
    return c;
}

namespace NotaEntradaItensSQL {
// ---- the tax rows by CFOP ----
QString GridTributacao();
QString GridTributacaoInclusao();
QString GridTributacaoAlteracao();
QString GridTributacaoExclusao();
QString NaturezaOperacao();
QString PesquisaNaturezaOperacao(const QString& tipoNatureza);
QString ExcluiTributacaoAutomatica();
QString ObservacaoImposto();
QString ValorNotaTransferenciaICMS();
QString GeraTituloPagarDifal();
QString ExcluiTitulosPagarDifal();
// ---- the items tab ----
QString ItensOrdemCompra();
QString MaterialEmOrdemCompra();
QString LoteValidadeImpresso();
QString AjusteRecepcaoFisica();
QString ExcluiAdicoesItem();
QString ExcluiBensItem();
QString ExcluiLocalizacaoBensItem();
QString NotasItemOrdemCompra();
} // namespace NotaEntradaItensSQL
