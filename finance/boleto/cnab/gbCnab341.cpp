// CNAB400 of banks 341 and 653: the two banks share the layout; the bank's code and
// name are the only difference.
#include "finance/boleto/cnab/gbCnabBancos.h"
#include "finance/boleto/cnab/gbCnabComum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace gbcnab {

namespace {

using T = TipoCampo;
using L = TipoLido;

// CodigoDaOcorrencia searches this table for the title's TipoOcorrencia and raises, naming the
// title, when it is not listed, so an occurrence missing here cannot be sent. Each code must have
// exactly two characters: a T::Codigo field is written as it stands, and MontarRegistro refuses a
// text of another width.
const CodigoDe<TTipoOcorrencia> kOcorrenciasRemessa341[] = {
    {toRemessaRegistrar, "01"},          {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"}, {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},  {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},          {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaDispensarJuros, "47"},
};

// Several kinds share a code, so the table cannot be read backwards:
// edDuplicataMercantialIndicacao is written "01" and comes back from a return as
// edDuplicataMercantil. That is why the return has its own table. kDetalhe341 hands "99" to the
// lookup for kinds not listed here.
const CodigoDe<TEspecieDocumento> kEspeciesRemessa341[] = {
    {edDuplicataMercantil, "01"}, {edDuplicataMercantialIndicacao, "01"}, {edNotaPromissoria, "02"},
    {edNotaPromissoriaRural, "02"}, {edNotaSeguro, "03"}, {edMensalidadeEscolar, "04"}, {edRecibo, "05"},
    {edContrato, "06"}, {edCosseguros, "07"}, {edDuplicataServico, "08"}, {edDuplicataServicoIndicacao, "08"},
    {edLetraCambio, "09"}, {edNotaDebito, "13"},
};

// Each entry is a first code, a last code (inclusive) and the occurrence they mean. Entries are
// grouped by meaning, not by number, and no two ranges overlap, so their order does not change the
// result; keep it so when adding one. Code 28 falls in 26 to 30 and gives toRetornoDebitoTarifas;
// code 10 falls in none and takes the fallback toRetornoOutrasOcorrencias.
const FaixaDe<TTipoOcorrencia> kOcorrenciasRetorno341[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {8, 8, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {11, 11, toRetornoTituloEmSer},
    {12, 12, toRetornoAbatimentoConcedido},
    {13, 13, toRetornoAbatimentoCancelado},
    {14, 14, toRetornoVencimentoAlterado},
    {16, 17, toRetornoComandoRecusado},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {32, 32, toRetornoProtestado},
    {34, 34, toRetornoDespesasProtesto},
    {45, 45, toRetornoDespesasProtesto},
    {35, 35, toRetornoDespesasSustacaoProtesto},
    {46, 46, toRetornoDespesasSustacaoProtesto},
    {26, 30, toRetornoDebitoTarifas},
    {33, 33, toRetornoDebitoTarifas},
    {36, 44, toRetornoDebitoTarifas},
    {48, 48, toRetornoDebitoTarifas},
    {51, 56, toRetornoDebitoTarifas},
};

// One kind per code. Code 10, or blank positions (read as -1), match no entry and take the
// fallback edOutros.
const FaixaDe<TEspecieDocumento> kEspeciesRetorno341[] = {
    {1, 1, edDuplicataMercantil}, {2, 2, edNotaPromissoria}, {3, 3, edNotaSeguro}, {4, 4, edMensalidadeEscolar},
    {5, 5, edRecibo},             {6, 6, edContrato},        {7, 7, edCosseguros}, {8, 8, edDuplicataServico},
    {9, 9, edLetraCambio},        {13, 13, edNotaDebito},
};

// Each field must start where the one before it ends, and the last must end at 400, or
// MontarRegistro raises: 80 + 15 = 95, 395 + 6 = 401. In a Literal the text is the content
// written; in the other kinds it only names the field in error messages. Account and assignor
// values come from the first title of the batch.
const CampoRemessa kCabecalho341[] = {
    {1, 11, T::Literal, "01REMESSA01", nullptr},
    {12, 15, T::X, "serviço", [](const ContextoRemessa&) -> Dado { return "COBRANCA"; }},
    {27, 4, T::N, "agência", fonte::Agencia},
    {31, 2, T::Literal, "00", nullptr},
    {33, 5, T::N, "conta", fonte::Conta},
    {38, 1, T::X, "dígito da conta", fonte::DigitoConta},
    {39, 8, T::Brancos, "", nullptr},
    {47, 30, T::X, "nome do cedente", fonte::NomeCedente},
    {77, 3, T::N, "banco", fonte::Banco},
    {80, 15, T::X, "nome do banco", [](const ContextoRemessa& c) -> Dado { return ContaDe(c).Banco.Nome(); }},
    {95, 6, T::Data, "data do arquivo", fonte::DataArquivo},
    {101, 294, T::Brancos, "", nullptr},
    {395, 6, T::Literal, "000001", nullptr},
};

// The rules of position are those of kCabecalho341. T::N refuses a number too long for its field,
// not counting leading zeros: for the five-position account "0012345" passes and "123456" is
// refused. T::Valor writes cents, so 150.00 becomes 0000000015000. The discount date is
// DataOuZeros because a title may have none, and then gives 000000.
const CampoRemessa kDetalhe341[] = {
    {1, 1, T::Literal, "1", nullptr},
    {2, 2, T::Codigo, "inscrição do cedente", fonte::InscricaoCedente2},
    {4, 14, T::N, "CPF/CNPJ do cedente", fonte::CpfCedente},
    {18, 4, T::N, "agência", fonte::Agencia},
    {22, 2, T::Literal, "00", nullptr},
    {24, 5, T::N, "conta", fonte::Conta},
    {29, 1, T::X, "dígito da conta", fonte::DigitoConta},
    {30, 8, T::Brancos, "", nullptr},
    {38, 25, T::X, "seu número", fonte::SeuNumero},
    {63, 8, T::N, "nosso número", fonte::NossoNumero},
    {71, 13, T::Zeros, "", nullptr},
    {84, 3, T::N, "carteira", fonte::Carteira},
    {87, 21, T::Brancos, "", nullptr},
    {108, 1, T::Literal, "I", nullptr},
    {109, 2, T::Codigo, "ocorrência", [](const ContextoRemessa& c) -> Dado { return CodigoDaOcorrencia(kOcorrenciasRemessa341, c.titulo); }},
    {111, 10, T::X, "número do documento", [](const ContextoRemessa& c) -> Dado { return c.titulo.NumeroDocumento; }},
    {121, 6, T::Data, "vencimento", fonte::Vencimento},
    {127, 13, T::Valor, "valor do documento", fonte::ValorDocumento},
    {140, 3, T::N, "banco", fonte::Banco},
    {143, 5, T::Zeros, "", nullptr},
    {148, 2, T::Codigo, "espécie", [](const ContextoRemessa& c) -> Dado { return CodigoDoValor<TEspecieDocumento>(kEspeciesRemessa341, c.titulo.EspecieDocumento, "99"); }},
    {150, 1, T::Codigo, "aceite", fonte::Aceite},
    {151, 6, T::Data, "data do documento", fonte::DataDocumento},
    {157, 4, T::Brancos, "", nullptr},
    {161, 13, T::Valor, "mora/juros", [](const ContextoRemessa& c) -> Dado { return c.titulo.ValorMoraJuros; }},
    {174, 6, T::DataOuZeros, "data do desconto", [](const ContextoRemessa& c) -> Dado { return c.titulo.DataDesconto; }},
    {180, 13, T::Valor, "desconto", [](const ContextoRemessa& c) -> Dado { return c.titulo.ValorDesconto; }},
    {193, 13, T::Valor, "IOF", fonte::Iof},
    {206, 13, T::Valor, "abatimento", fonte::Abatimento},
    {219, 2, T::Codigo, "inscrição do sacado", fonte::InscricaoSacado2},
    {221, 14, T::N, "CPF/CNPJ do sacado", fonte::CpfSacado},
    {235, 30, T::X, "nome do sacado", fonte::NomeSacado},
    {265, 10, T::Brancos, "", nullptr},
    {275, 40, T::X, "endereço do sacado", fonte::EnderecoSacado},
    {315, 12, T::X, "bairro", fonte::Bairro},
    {327, 8, T::Z, "CEP", fonte::Cep},
    {335, 15, T::X, "cidade", fonte::Cidade},
    {350, 2, T::B, "estado", fonte::Estado},
    {352, 43, T::Brancos, "", nullptr},
    {395, 6, T::N, "número do registro", fonte::NumeroRegistro400},
};

// A return layout may leave gaps, since only the listed positions are checked and read. The
// assignor's name and bank go to the working title, from which every title of the file is then
// copied; the date and number go to the batch.
const CampoRetorno kCabecalhoRetorno341[] = {
    {47, 30, L::Texto, "nome do cedente", destino::NomeCedente},
    {77, 3, L::Texto, "banco", destino::Banco},
    {95, 6, L::Data, "data do arquivo", destino::DataArquivo},
    {109, 5, L::Inteiro, "número do arquivo", destino::NumeroArquivo},
};

// Positions differ from those sent: the document's value is at 153 here and at 127 in kDetalhe341.
// Every field of a line is converted before the first destination runs, so a bad field leaves the
// working title as the previous line left it. Each listed field is overwritten on every line; what
// is not listed keeps the value set before the details.
const CampoRetorno kDetalheRetorno341[] = {
    {2, 2, L::Texto, "inscrição do cedente", destino::InscricaoCedente},
    {4, 14, L::Texto, "CPF/CNPJ do cedente", destino::CpfCedente},
    {18, 4, L::Texto, "agência", destino::Agencia},
    {24, 5, L::Texto, "conta", [](ContextoRetorno& c, const Lido& v) {
         // These positions fill both the account and the assignor's code, which is why
         // destino::Conta, which sets the account alone, is not used.
         c.titulo.Cedente.ContaBancaria.NumeroConta = v.texto;
         c.titulo.Cedente.CodigoCedente = v.texto;
     }},
    {29, 1, L::Texto, "dígito da conta", [](ContextoRetorno& c, const Lido& v) {
         // The digit follows the same double use as the account number.
         c.titulo.Cedente.ContaBancaria.DigitoConta = v.texto;
         c.titulo.Cedente.DigitoCodigoCedente = v.texto;
     }},
    {38, 25, L::Texto, "seu número", destino::SeuNumero},
    {63, 8, L::Texto, "nosso número", destino::NossoNumero},
    {83, 3, L::Texto, "carteira", destino::Carteira},
    {109, 2, L::Numero, "ocorrência", [](ContextoRetorno& c, const Lido& v) {
         // L::Numero accepts digits only, so a blank code has already stopped the reading and
         // v.numero is 0 to 99 here.
         c.titulo.TipoOcorrencia = ValorDoCodigo<TTipoOcorrencia>(kOcorrenciasRetorno341, v.numero, toRetornoOutrasOcorrencias);
     }},
    {153, 13, L::Valor, "valor do documento", destino::ValorDocumento},
    {174, 2, L::NumeroOuBrancos, "espécie", [](ContextoRetorno& c, const Lido& v) {
         // Blanks are allowed in this field and arrive as -1, which no range holds.
         c.titulo.EspecieDocumento = ValorDoCodigo<TEspecieDocumento>(kEspeciesRetorno341, v.numero, edOutros);
     }},
    {176, 13, L::Valor, "despesa de cobrança", destino::DespesaCobranca},
    {215, 13, L::Valor, "IOF", destino::Iof},
    {228, 13, L::Valor, "abatimento", destino::Abatimento},
    {241, 13, L::Valor, "desconto", destino::Desconto},
    {267, 13, L::Valor, "mora/juros", destino::MoraJuros},
    {280, 13, L::ValorAparado, "outros créditos", destino::OutrosCreditos},
    {296, 6, L::Data, "data do crédito", destino::DataCredito},
    {325, 30, L::Texto, "nome do sacado", destino::NomeSacado},
};

} // namespace

bool TgbBanco341::GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    // The check runs on each title just before its detail is built, after the header has been
    // appended. Remessa is cleared at the start and grows record by record, so after an exception
    // it holds the records made up to then.
    GerarRemessa400(ACobranca, Remessa, kCabecalho341, kDetalhe341, kTrailerRemessa400, [this](const TgbTitulo& t) {
        // codigo_ is what separates bank 341 from 653 here. The title's code is brought to three
        // positions first, so both sides are compared at the same width.
        if (N3(t.Cedente.ContaBancaria.Banco.Codigo()) != codigo_)
            throw Exception(Format(QStringLiteral("Titulo não pertence ao banco %s - %s"), {codigo_, nome_}));
    });
    // Refusals leave as exceptions, so the result is never false.
    return true;
}

bool TgbBanco341::LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    // Clearing comes before any check, so even a refused file removes the titles the batch had.
    ACobranca.Titulos.Clear();
    // Must precede first(), which needs a list that is not empty.
    ConferirRetornoNaoVazio(Retorno);
    const QString& cabecalho = Retorno.first();
    // The length of 400 is checked only later, in LerRetorno400. A shorter line is still refused
    // properly here, because left() then gives a shorter text that differs.
    if (cabecalho.left(19) != QLatin1String("02RETORNO01COBRANCA"))
        throw Exception(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    // mid() counts from 0, so 76 is position 77, the bank field of kCabecalhoRetorno341.
    if (cabecalho.mid(76, 3) != codigo_)
        throw Exception(Format(QStringLiteral("Este não é um retorno de cobrança do banco %s - %s"), {codigo_, nome_}));

    TgbTitulo trabalho;
    // The detail layout has no field for the payer's kind of registration, so this value stays in
    // every title read.
    trabalho.Sacado.TipoInscricao = tiOutro;
    LerRetorno400(ACobranca, Retorno, kCabecalhoRetorno341, kDetalheRetorno341, trabalho);
    return true;
}

} // namespace gbcnab
