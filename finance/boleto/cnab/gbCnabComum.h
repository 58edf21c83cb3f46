/*
 * Supplies the small functions that layout tables point to: those in fonte take a value out of the
 * title or batch for a remittance field, and those in destino put a value read from a return into
 * them. MontarRegistro calls a source and then formats and checks its Dado, so sources neither pad
 * nor validate. Destinations get a Lido already checked against the field's kind. None keeps state
 * of its own: the context passed in carries the title and the batch. In a CNAB400 return the same
 * working title serves all lines, so a destination must assign its member every time.
 */
#pragma once
// What the bank layouts share: the short reads of a title's values and the codes
// several layouts write alike.
#include "finance/boleto/cnab/gbCnabLayout.h"
#include "finance/boleto/gbRotinas.h"

namespace gbcnab {

// Gives a reference into the title, valid only as long as the title is.
inline const TgbContaBancaria& ContaDe(const ContextoRemessa& c) { return c.titulo.Cedente.ContaBancaria; }

// Fills a short code with zeros, so "1" becomes "001".
inline QString N3(const QString& codigo) { return FormatarCampo(codigo, 3, false, QLatin1Char('0')); }

// The kind of registration as two digits: "01" person, "02" company, "03" other.
inline QString Inscricao2(TTipoInscricao t)
{
    // Always two characters, as a two-position Codigo field needs: that kind is written without
    // padding.
    return t == tiPessoaFisica ? QStringLiteral("01") : t == tiPessoaJuridica ? QStringLiteral("02") : QStringLiteral("03");
}

// "01" or "1" person, "02" or "2" company, anything else other.
inline TTipoInscricao InscricaoLida(QStringView codigo)
{
    // toInt() gives 0 for an empty text or one that is not a number, which ends as tiOutro below.
    const int n = codigo.trimmed().toInt();
    return n == 1 ? tiPessoaFisica : n == 2 ? tiPessoaJuridica : tiOutro;
}

// Any value other than adSim counts as not accepted.
inline QString Aceite(const TgbTitulo& t) { return t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"); }

// Street, number and complement joined by blanks, before the field routine.
inline QString EnderecoLinha(const TgbEndereco& e)
{
    // The blanks are added even when a part is empty: "Rua A" with no number or complement ends in
    // two blanks.
    return e.Rua + QLatin1Char(' ') + e.Numero + QLatin1Char(' ') + e.Complemento;
}


// The sources and destinations several layouts share, by the value they carry.
namespace fonte {
inline Dado Agencia(const ContextoRemessa& c) { return ContaDe(c).CodigoAgencia; }
inline Dado DigitoAgencia(const ContextoRemessa& c) { return ContaDe(c).DigitoAgencia; }
inline Dado Conta(const ContextoRemessa& c) { return ContaDe(c).NumeroConta; }
inline Dado DigitoConta(const ContextoRemessa& c) { return ContaDe(c).DigitoConta; }
// The bank of the title's own account, not of the class writing the file; a writer that needs them
// equal must check it, as bank 341 does.
inline Dado Banco(const ContextoRemessa& c) { return ContaDe(c).Banco.Codigo(); }
inline Dado SeuNumero(const ContextoRemessa& c) { return c.titulo.SeuNumero; }
inline Dado NossoNumero(const ContextoRemessa& c) { return c.titulo.NossoNumero; }
inline Dado Carteira(const ContextoRemessa& c) { return c.titulo.Carteira; }
inline Dado DataArquivo(const ContextoRemessa& c) { return c.cobranca.DataArquivo; }
inline Dado NumeroArquivo(const ContextoRemessa& c) { return c.cobranca.NumeroArquivo; }
inline Dado CpfCedente(const ContextoRemessa& c) { return c.titulo.Cedente.NumeroCPFCGC; }
inline Dado NomeCedente(const ContextoRemessa& c) { return c.titulo.Cedente.Nome; }
inline Dado CodigoCedente(const ContextoRemessa& c) { return c.titulo.Cedente.CodigoCedente; }
inline Dado InscricaoCedente2(const ContextoRemessa& c) { return Inscricao2(c.titulo.Cedente.TipoInscricao); }
inline Dado InscricaoSacado2(const ContextoRemessa& c) { return Inscricao2(c.titulo.Sacado.TipoInscricao); }
inline Dado Vencimento(const ContextoRemessa& c) { return c.titulo.DataVencimento; }
inline Dado DataDocumento(const ContextoRemessa& c) { return c.titulo.DataDocumento; }
// Amounts go out in cents, rounded by Centavos with halves away from zero: 10.005 is written as
// 1001. A negative amount, or one too large for the field, is refused there.
inline Dado ValorDocumento(const ContextoRemessa& c) { return c.titulo.ValorDocumento; }
inline Dado Iof(const ContextoRemessa& c) { return c.titulo.ValorIOF; }
inline Dado Abatimento(const ContextoRemessa& c) { return c.titulo.ValorAbatimento; }
// The qualifier is needed: inside fonte the plain name would find this function instead of the one
// that takes a title.
inline Dado Aceite(const ContextoRemessa& c) { return gbcnab::Aceite(c.titulo); }
inline Dado CpfSacado(const ContextoRemessa& c) { return c.titulo.Sacado.NumeroCPFCGC; }
inline Dado NomeSacado(const ContextoRemessa& c) { return c.titulo.Sacado.Nome; }
inline Dado EnderecoSacado(const ContextoRemessa& c) { return EnderecoLinha(c.titulo.Sacado.Endereco); }
inline Dado Bairro(const ContextoRemessa& c) { return c.titulo.Sacado.Endereco.Bairro; }
inline Dado Cep(const ContextoRemessa& c) { return c.titulo.Sacado.Endereco.CEP(); }
inline Dado Cidade(const ContextoRemessa& c) { return c.titulo.Sacado.Endereco.Cidade; }
inline Dado Estado(const ContextoRemessa& c) { return c.titulo.Sacado.Endereco.Estado(); }
// The index counts from 0 and the header is record 1, so the first title is record 2.
inline Dado NumeroRegistro400(const ContextoRemessa& c) { return c.indice + 2; }
// Header and trailer add two to the titles: with three titles the details are records 2 to 4 and
// the trailer is 5.
inline Dado NumeroTrailer400(const ContextoRemessa& c) { return c.cobranca.Titulos.Count() + 2; }
} // namespace fonte

// The CNAB400 remittance trailer the layouts share: "9", blanks, the record number.
inline const CampoRemessa kTrailerRemessa400[] = {
    {1, 1, TipoCampo::Literal, "9", nullptr},
    {2, 393, TipoCampo::Brancos, "", nullptr},
    {395, 6, TipoCampo::N, "número do registro", fonte::NumeroTrailer400},
};

namespace destino {
// The digits of the file are cents: 12345 arrives here as 123.45.
inline void ValorDocumento(ContextoRetorno& c, const Lido& v) { c.titulo.ValorDocumento = v.valor; }
inline void DespesaCobranca(ContextoRetorno& c, const Lido& v) { c.titulo.ValorDespesaCobranca = v.valor; }
inline void Iof(ContextoRetorno& c, const Lido& v) { c.titulo.ValorIOF = v.valor; }
inline void Abatimento(ContextoRetorno& c, const Lido& v) { c.titulo.ValorAbatimento = v.valor; }
inline void Desconto(ContextoRetorno& c, const Lido& v) { c.titulo.ValorDesconto = v.valor; }
inline void MoraJuros(ContextoRetorno& c, const Lido& v) { c.titulo.ValorMoraJuros = v.valor; }
inline void OutrosCreditos(ContextoRetorno& c, const Lido& v) { c.titulo.ValorOutrosCreditos = v.valor; }
inline void SeuNumero(ContextoRetorno& c, const Lido& v) { c.titulo.SeuNumero = v.texto; }
inline void NossoNumero(ContextoRetorno& c, const Lido& v) { c.titulo.NossoNumero = v.texto; }
inline void Carteira(ContextoRetorno& c, const Lido& v) { c.titulo.Carteira = v.texto; }
// A blank or all-zero date passes the check and arrives as the default date of Lido, replacing the
// one from the previous line.
inline void DataCredito(ContextoRetorno& c, const Lido& v) { c.titulo.DataCredito = v.data; }
inline void InscricaoCedente(ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.TipoInscricao = InscricaoLida(v.texto.vista()); }
inline void CpfCedente(ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.NumeroCPFCGC = v.texto; }
// The field is padded to its width, so the blanks at its ends are taken off.
inline void NomeCedente(ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.Nome = v.texto.trimmed(); }
inline void Agencia(ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.ContaBancaria.CodigoAgencia = v.texto; }
// Sets the account alone; a layout whose account is also the assignor's code needs its own
// destination.
inline void Conta(ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.ContaBancaria.NumeroConta = v.texto; }
inline void DigitoConta(ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.ContaBancaria.DigitoConta = v.texto; }
// Codigo with an argument sets the code; without one, as in fonte::Banco, it reads it.
inline void Banco(ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.ContaBancaria.Banco.Codigo(v.texto); }
// Belongs to the batch, not to a title, so it is meant for header layouts.
inline void NumeroArquivo(ContextoRetorno& c, const Lido& v) { c.cobranca.NumeroArquivo = v.numero; }
inline void DataArquivo(ContextoRetorno& c, const Lido& v) { c.cobranca.DataArquivo = v.data; }
inline void NomeSacado(ContextoRetorno& c, const Lido& v) { c.titulo.Sacado.Nome = v.texto; }
} // namespace destino

} // namespace gbcnab
