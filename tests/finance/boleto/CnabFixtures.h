/*
 * Builds the input for the CNAB bank-file tests: a filled title and a prepared batch for writing,
 * and whole return files as lists of lines for reading. The return files are put together from
 * fixed-width records in which each text is placed by its column, and they repeat the title's
 * branch, account and company number so that both directions describe the same customer. Record
 * order matters, because sequence numbers and trailer counts are written in by hand and must match
 * the lines around them.
 */
#pragma once
// Titles, batches and return records for the bank-file tests.
#include "finance/boleto/gbCobranca.h"
#include "platform/core/DateTime.h"
#include "support/Utf8.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace cnabteste {

// A title of the given bank with every value the layouts write, accents and all.
inline TgbTitulo Titulo(const char* banco, const char* nossoNumero = "12345678")
{
    TgbTitulo t;
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = "12345678000190";
    t.Cedente.Nome = S("Frigorífico São João Ltda");
    t.Cedente.CodigoCedente = "123456";
    t.Cedente.DigitoCodigoCedente = "7";
    t.Cedente.ContaBancaria.Banco.Codigo(banco);
    t.Cedente.ContaBancaria.CodigoAgencia = "0057";
    t.Cedente.ContaBancaria.DigitoAgencia = "1";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    t.Cedente.ContaBancaria.DigitoConta = "6";
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = "12345678909";
    t.Sacado.Nome = S("José da Conceição Júnior");
    t.Sacado.Endereco.Rua = "Rua das Flores";
    t.Sacado.Endereco.Numero = "100";
    t.Sacado.Endereco.Complemento = "Sala 2";
    t.Sacado.Endereco.Bairro = "Centro";
    t.Sacado.Endereco.CEP("013101");
    t.Sacado.Endereco.Cidade = S("São João");
    t.Sacado.Endereco.Estado("SP");
    t.SeuNumero = "1001";
    t.NossoNumero = nossoNumero;
    t.Carteira = "109";
    t.NumeroDocumento = "NF123";
    t.DataVencimento = EncodeDate(2026, 1, 31);
    t.DataDocumento = EncodeDate(2025, 12, 15);
    t.ValorDocumento = Currency::FromRaw(12345650); // 1.234,565: half a cent
    // Raw amounts count ten-thousandths, so 15000 is 1.50 and the 20000 below is 2.00.
    t.ValorMoraJuros = Currency::FromRaw(15000);
    t.ValorAbatimento = Currency::FromRaw(20000);
    t.TipoOcorrencia = toRemessaRegistrar;
    t.EspecieDocumento = edDuplicataMercantil;
    t.AceiteDocumento = adNao;
    t.EmissaoBoleto = ebClienteEmite;
    return t;
}

// Fixes number, date and time so that the file written is the same on each run. The time is
// 14:30:15, or 52215 of the day's 86400 seconds; 42 and 16/12/2025 also stand in the return
// headers.
inline void Preparar(TgbCobranca& c, const QString& nome = QStringLiteral("REMESSA.TXT"))
{
    c.NomeArquivo = nome;
    c.NumeroArquivo = 42;
    c.DataArquivo = EncodeDate(2025, 12, 16) + (14 * 3600 + 30 * 60 + 15) / 86400.0;
}

// A record of blanks with texts put at their positions (counted from 1).
class Registro {
public:
    explicit Registro(int tamanho) : linha_(tamanho, QLatin1Char(' ')) {}
    // Overwrites in place, so a later call wins where two overlap. The record keeps its width only
    // while posicao - 1 plus the text's length stays within it: six characters at 395 end exactly
    // at 400, and a longer text would make the line grow.
    Registro& Em(int posicao, const QString& texto)
    {
        linha_.replace(posicao - 1, texto.size(), texto);
        return *this;
    }
    Registro& Em(int posicao, const char* texto) { return Em(posicao, S(texto)); }
    // Lets a chain of Em calls initialise a QString directly; the text is copied out before the
    // temporary record dies.
    operator QString() const { return linha_; }

private:
    QString linha_;
};

// A CNAB400 return of bank 341 (or 653) with two details: a payment and a refusal.
inline QStringList Retorno341(const char* banco = "341")
{
    const QString cabecalho = Registro(400).Em(1, "02RETORNO01COBRANCA").Em(27, "0057").Em(31, "00").Em(33, "12345")
                                  .Em(47, S("FRIGORIFICO SAO JOAO LTDA")).Em(77, banco).Em(80, "BANCO ITAU S.A.")
                                  .Em(95, "161225").Em(109, "00042").Em(395, "000001");
    // Amounts have two implied decimals: 0000000123457 is 1,234.57, the title's 1,234.565 taken up
    // to the cent. The value at 280 is padded with blanks instead of zeros, so the reader has to
    // accept both.
    const QString pago = Registro(400).Em(1, "102").Em(4, "12345678000190").Em(18, "0057").Em(22, "00").Em(24, "12345")
                             .Em(29, "6").Em(38, "DOC-1").Em(63, "12345678").Em(83, "109").Em(108, "I").Em(109, "06")
                             .Em(153, "0000000123457").Em(174, "01").Em(176, "0000000000250").Em(215, "0000000000000")
                             .Em(228, "0000000000200").Em(241, "0000000000100").Em(267, "0000000000050")
                             .Em(280, "   0000000075").Em(296, "050126").Em(325, S("JOSE DA CONCEICAO JUNIOR"))
                             .Em(395, "000002");
    // Amounts and date are filled with zeros, so a reader must take 000000 as no date instead of
    // failing on it.
    const QString recusado = Registro(400).Em(1, "102").Em(4, "12345678000190").Em(18, "0057").Em(22, "00").Em(24, "12345")
                                 .Em(29, "6").Em(38, "DOC-2").Em(63, "00000099").Em(83, "109").Em(109, "03")
                                 .Em(153, "0000000010000").Em(176, "0000000000000").Em(215, "0000000000000")
                                 .Em(228, "0000000000000").Em(241, "0000000000000").Em(267, "0000000000000")
                                 .Em(280, "0000000000000").Em(296, "000000").Em(325, "MARIA").Em(395, "000003");
    const QString trailer = Registro(400).Em(1, "9").Em(395, "000004");
    return {cabecalho, pago, recusado, trailer};
}

// A CNAB240 return of bank 104 with one title (segments T and U).
inline QStringList Retorno104_240()
{
    // The first eight columns are the bank, the batch and the record type: 104, 0000, 0 here,
    // batch 0001 with types 1, 3 and 5 for its header, details and trailer, and 9999 with type 9
    // at the end.
    const QString arquivo = Registro(240).Em(1, "10400000").Em(18, "2").Em(19, "12345678000190").Em(33, "0000000000123456")
                                .Em(53, "00057").Em(58, "1").Em(59, "000000012345").Em(71, "6")
                                .Em(73, S("FRIGORIFICO SAO JOAO LTDA")).Em(143, "2");
    const QString lote = Registro(240).Em(1, "10400011").Em(9, "T01").Em(184, "00000042").Em(192, "16122025");
    // Segment T names the title and U, the record right after it, carries its amounts and dates,
    // so a reader has to join the pair. Dates have eight digits here, against six in the
    // 400-column files.
    const QString t = Registro(240).Em(1, "10400013").Em(9, "00001").Em(14, "T").Em(16, "06").Em(47, "00000012345")
                          .Em(59, "DOC-1").Em(74, "31012026").Em(82, "000000000123457").Em(133, "1")
                          .Em(134, "000012345678909").Em(149, S("JOSE DA CONCEICAO JUNIOR")).Em(199, "000000000000250")
                          .Em(214, "0000000000");
    const QString u = Registro(240).Em(1, "10400013").Em(9, "00002").Em(14, "U").Em(18, "000000000000050")
                          .Em(33, "000000000000100").Em(48, "000000000000200").Em(63, "000000000000000")
                          .Em(108, "000000000000000").Em(123, "            075").Em(146, "05012026");
    // Four records in the batch: its header, T, U and this trailer.
    const QString lote5 = Registro(240).Em(1, "10400015").Em(18, "000004");
    // One batch and six records in the file, this one counted; a further detail line means raising
    // both this count and the batch's.
    const QString arquivo9 = Registro(240).Em(1, "10499999").Em(18, "000001").Em(24, "000006");
    return {arquivo, lote, t, u, lote5, arquivo9};
}

// A CNAB400 return of bank 104 with one liquidated title (occurrence 021).
inline QStringList Retorno104_400()
{
    const QString cabecalho = Registro(400).Em(1, "02RETORNO01COBRANCA").Em(47, S("FRIGORIFICO SAO JOAO LTDA"))
                                  .Em(77, "104").Em(80, "C ECON FEDERAL").Em(95, "161225").Em(390, "00042")
                                  .Em(395, "000001");
    // Differs from the bank 341 record in its columns: the occurrence has three digits at 80, and
    // the date stands at 294 instead of 296.
    const QString detalhe = Registro(400).Em(1, "102").Em(4, "12345678000190").Em(18, "0057").Em(22, "00000012345")
                                .Em(33, "6").Em(38, "DOC-1").Em(63, "0000012345").Em(80, "021").Em(107, "01")
                                .Em(153, "0000000123457").Em(176, "0000000000250").Em(215, "0000000000000")
                                .Em(228, "0000000000000").Em(241, "0000000000000").Em(267, "0000000000000")
                                .Em(280, "0000000000000").Em(294, "050126").Em(325, "JOSE").Em(395, "000002");
    const QString trailer = Registro(400).Em(1, "9").Em(395, "000003");
    return {cabecalho, detalhe, trailer};
}

} // namespace cnabteste
