#pragma once
// What the bank layouts share: the short reads of a title's values and the codes
// several layouts write alike.
#include "finance/boleto/cnab/gbCnabLayout.h"
#include "finance/boleto/gbRotinas.h"

namespace gbcnab {

inline const TgbContaBancaria& ContaDe(const ContextoRemessa& c) { return c.titulo.Cedente.ContaBancaria; }

inline QString N3(const QString& codigo) { return FormatarCampo(codigo, 3, false, QLatin1Char('0')); }

// The kind of registration as two digits: "01" person, "02" company, "03" other.
inline QString Inscricao2(TTipoInscricao t)
{
    return t == tiPessoaFisica ? QStringLiteral("01") : t == tiPessoaJuridica ? QStringLiteral("02") : QStringLiteral("03");
}

// "01" or "1" person, "02" or "2" company, anything else other.
inline TTipoInscricao InscricaoLida(const QString& codigo)
{
    const int n = codigo.trimmed().toInt();
    return n == 1 ? tiPessoaFisica : n == 2 ? tiPessoaJuridica : tiOutro;
}

inline QString Aceite(const TgbTitulo& t) { return t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"); }

// Street, number and complement joined by blanks, before the field routine.
inline QString EnderecoLinha(const TgbEndereco& e)
{
    return e.Rua + QLatin1Char(' ') + e.Numero + QLatin1Char(' ') + e.Complemento;
}

} // namespace gbcnab
