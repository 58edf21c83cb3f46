/*
 * Works out what happens when the user leaves a supplier-bank field, without touching any control
 * itself. Two tables tie the field, button and related control names to a behaviour, and two exit
 * functions take that behaviour with the row's bank and the typed text and return a result for the
 * caller to carry out. The bank's name comes through a function the caller passes in, so no query
 * runs here, and whether its exception is swallowed or passed on depends on the behaviour. No
 * state passes from one call to the next; the tables are constants built on first use.
 */
#include "finance/payables/RegrasBancoFornecedorModalidade.h"
#include "platform/core/Exceptions.h"

namespace {
// Both messages hold accented UTF-8 text, so they go through QString::fromUtf8 where they are
// used.
const char* const kBancoNaoEncontradoModalidade = "Banco não encontrado. Verifique!";
const char* const kBancoFornecedorNaoLocalizadoModalidade = "Banco do Fornecedor não Localizado! Por favor, verifique!";

// Folds a Null and an empty name into empty text, so the exit rules below can test for an unknown
// bank with isEmpty alone.
QString NomeOuVazioModalidade(const Variant& v) { return v.IsNullOrEmpty() ? QString() : v.ToString(); }
}  // namespace

const std::vector<TBancoCreditoModalidade>& BancosCreditoModalidade()
{
    using F = TFormaBancoCreditoModalidade;
    static const std::vector<TBancoCreditoModalidade> b = {
        {"dbeCodBancoForn", "psqBancoBB1", F::CompensacaoBB, false},
        {"dbeCodBancoFornReal", "psqBancoReal1", F::Simples, true},
        {"dbeCodBancoFornUnb", "psqBancoUnb1", F::Simples, false},
        {"dbeCodBancoFornCtb", "psqBancoCtb1", F::Simples, false},
        {"dbeCodBancoFornItau", "psqBancoItau1", F::Simples, false},
        {"dbeCodBancoFornSantander", "psqBancoSantander1", F::Simples, false},
        {"dbeCodBancoFornBradesco", "psqBancoBradesco", F::Bradesco240, false},
        {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", F::Aborta, false},
        {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", F::Aborta, false},
        {"edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", F::Aborta, false},
        {"DBEdit156", "SpeedButton29", F::Aborta, false},
        {"DBEdit19", "SpeedButton2", F::Antigo, false},
        {"DBEdit6", "SpeedButton8", F::SemZero, false},
        {"DBEdit115", "SpeedButton4", F::DDA, false},
        {"DBEdit26", "SpeedButton3", F::SemSaida, false},
    };
    return b;
}

const std::vector<TBancoDocumentoModalidade>& BancosDocumentoModalidade()
{
    using F = TFormaBancoDocumentoModalidade;
    static const std::vector<TBancoDocumentoModalidade> b = {
        {"dbtCodBancoFornBB", "psqBancoBB", "lblBancoForn", "dbtTipoCodBarBB", F::Padrao, true},
        {"dbtCodBancoFornReal", "psqBancoReal", "lblBancoFornReal", "dbtTipoCodBarReal", F::Padrao, true},
        {"dbtCodBancoFornUnb", "psqBancoUnb", "lblBancoFornUnb", "dbtTipoCodBarUnb", F::Padrao, true},
        {"dbtCodBancoFornCtb", "psqBancoCtb", "lblBancoFornCtb", "dbtTipoCodBarCtb", F::Padrao, true},
        {"dbtCodBancoFornItau", "psqBancoItau", "lblBancoFornItau", "dbtTipoCodBarItau", F::Padrao, true},
        {"dbtCodBancoFornSantander", "psqBancoSantander", "lblBancoFornSantander", "dbtTipoCodBarSantander", F::Padrao, true},
        {"dbtCodBancoFornBradesco", "psqBancoBradesco1", "lblBancoFornBradesco", "dbtTipoCodBarBradesco", F::Bradesco240, true},
        {"DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", "LblBancoFornSicoob", "DBEdTipoCodBarSicoob", F::SemCaptura, false},
        {"edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", "LblBancoFornBanrisul", "edtBanrisulTipoCodBarraTT", F::SemCaptura, false},
        {"edtSafraBancoFornecedorTT", "btnSafraBancoTT", "LblBancoFornSafra", "edtSafraTipoCodBarraTT", F::SemCaptura, false},
        {"edtSofisaBancoFornecedorTT", "btnSofisaBancoTT", "LblBancoFornSofisa", "edtSofisaTipoCodBarraTT", F::SemCaptura, false},
        {"edBanco", "B_Banco_Pagfor", "lbbanco", "dbtTipoCodBar", F::Padrao, false},
        {"DBEdit13", "SpeedButton10", "Label21", "dbtTipoCodBarHSBC", F::Padrao, false},
    };
    return b;
}

// An unset BancoCredito and an empty one mean different things: unset asks for no write, empty
// asks for the name to be emptied. Each branch below relies on that difference.
TSaidaBancoCreditoModalidade SaidaBancoCreditoModalidade(TFormaBancoCreditoModalidade forma, const Variant& banco, const QString& texto,
                                                         const TNomeBancoModalidade& nome)
{
    using F = TFormaBancoCreditoModalidade;
    TSaidaBancoCreditoModalidade s;
    const bool temBanco = !banco.IsNullOrEmpty();
    switch (forma) {
    case F::CompensacaoBB:
        // A blank bank leaves the whole result at its defaults, so the stored name is not emptied
        // here, while Simples does empty it.
        if (!temBanco) break;
        s.BancoCredito = NomeOuVazioModalidade(nome(banco.ToDouble()));
        s.LimpaCompensacao = banco.ToDouble() == 1;
        break;
    case F::Simples:
    case F::Bradesco240:
        s.BancoCredito = temBanco ? NomeOuVazioModalidade(nome(banco.ToDouble())) : QString();
        // BancoCredito was set on the line above, so it can be dereferenced. The temBanco test
        // keeps a blank bank silent: its name is emptied without an error.
        if (forma == F::Bradesco240 && temBanco && s.BancoCredito->isEmpty()) {
            s.Erro = QString::fromUtf8(kBancoNaoEncontradoModalidade);
            s.Foco = true;
        }
        break;
    case F::Aborta: {
        // The typed text decides, not the row: an empty field may be left at once, with no look-up
        // and no write.
        if (texto.trimmed().isEmpty()) break;
        // Text typed while the row's bank is still blank gives an empty name without a look-up,
        // and is refused like an unknown bank.
        const QString n = temBanco ? NomeOuVazioModalidade(nome(banco.ToDouble())) : QString();
        s.BancoCredito = n;
        if (n.isEmpty()) {
            s.Erro = QString::fromUtf8(kBancoFornecedorNaoLocalizadoModalidade);
            s.Aborta = true;
        }
        break;
    }
    case F::Antigo:
    case F::DDA:
        try {
            s.BancoCredito = temBanco ? NomeOuVazioModalidade(nome(banco.ToDouble())) : QString();
        } catch (const Exception&) {
            // A failed look-up asks for no write of the name, which differs from a blank bank,
            // whose name is emptied.
            s.BancoCredito.reset();
        }
        // Stands after the try block so that the panel is decided even when the look-up failed.
        // Bank 341 shows it; bank 237 and a blank bank hide it. For Antigo it stays unset.
        if (forma == F::DDA) s.Painel14 = temBanco && banco.ToDouble() != 237;
        break;
    case F::SemZero:
        // The blank test comes first so that only a filled value is converted to a number.
        if (!temBanco || banco.ToDouble() == 0) break;
        try {
            s.BancoCredito = NomeOuVazioModalidade(nome(banco.ToDouble()));
        } catch (const Exception&) {
            s.BancoCredito.reset();
        }
        break;
    case F::SemSaida: break;
    }
    return s;
}

TSaidaBancoDocumentoModalidade SaidaBancoDocumentoModalidade(TFormaBancoDocumentoModalidade forma, const Variant& banco, const QString& texto,
                                                             double novoCodBanco, const Variant& tipoCodBar, const TNomeBancoModalidade& nome)
{
    using F = TFormaBancoDocumentoModalidade;
    TSaidaBancoDocumentoModalidade s;
    const bool temBanco = !banco.IsNullOrEmpty();
    // The bank's name; a bank whose name cannot be read shows none, except without capture.
    if (temBanco) {
        if (forma == F::SemCaptura) {
            s.Rotulo = NomeOuVazioModalidade(nome(banco.ToDouble()));
        } else {
            try {
                s.Rotulo = NomeOuVazioModalidade(nome(banco.ToDouble()));
            } catch (const Exception&) {
                s.Rotulo.clear();
            }
        }
    }
    const bool digitado = !texto.trimmed().isEmpty();
    // Rotulo is empty for a blank bank, an unknown one and a failed look-up alike, so typed text
    // brings the message in all three cases. The proposal below is still worked out.
    if (forma == F::Bradesco240 && s.Rotulo.isEmpty() && digitado) s.Erro = QString::fromUtf8(kBancoNaoEncontradoModalidade);
    // Another bank than the one shown proposes its defaults.
    const double codigo = temBanco ? banco.ToDouble() : 0;
    // A blank bank counts as 0. With 341 typed and novoCodBanco 237 the type is proposed; with 341
    // in both, or with nothing typed, it is proposed only if the row has no type yet.
    if (digitado && codigo != novoCodBanco)
        s.Propoe = true;
    else
        s.Propoe = tipoCodBar.IsNullOrEmpty();
    return s;
}

QString SQLPesquisaBancoFornecedorModalidade()
{
    // LIKE adds no wildcards of its own, so they have to come inside the value bound to
    // :wordsearch.
    return QStringLiteral("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM NORVA_FIN.BANCO WHERE NOME LIKE :wordsearch");
}
