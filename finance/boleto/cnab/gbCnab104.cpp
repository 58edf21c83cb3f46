// Bank 104: CNAB240 (one lot of segments P and Q per title) and CNAB400.
#include "finance/boleto/cnab/gbCnabBancos.h"
#include "finance/boleto/cnab/gbCnabComum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include <memory>
#include <vector>

namespace gbcnab {

namespace {

using T = TipoCampo;
using L = TipoLido;

// The text goes into the error messages of this file. The records carry their own literals, "CAIXA
// ECONOMICA FEDERAL" at 103 of the CNAB240 file header and "C ECON FEDERAL" at 80 of the CNAB400
// header, so changing this name leaves the written files as they are.
const char* const kNome104 = "Caixa Econ. Federal";

// Segments P and Q both look up their position 16 here, so the two records of a title carry the
// same movement. Two occurrences share "31", which means the code alone does not tell them apart.
const CodigoDe<TTipoOcorrencia> kMovimentos104[] = {
    {toRemessaRegistrar, "01"},          {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"}, {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},  {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},   {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "10"}, {toRemessaDispensarJuros, "31"},
    {toRemessaAlterarNomeEnderecoSacado, "31"},
};

// The CNAB400 layout of the bank registers titles only.
const CodigoDe<TTipoOcorrencia> kOcorrencias400Remessa104[] = {{toRemessaRegistrar, "01"}};

// Segment P treats a value absent from this table as an error and throws, so a new TEmissaoBoleto
// value needs a row here before a CNAB240 remittance can carry it.
const CodigoDe<TEmissaoBoleto> kEmissaoBoleto104[] = {
    {ebBancoEmite, "11"}, {ebClienteEmite, "22"}, {ebBancoReemite, "41"}, {ebBancoNaoReemite, "52"},
};

// Used by segment P alone. A species without a row is not refused: it goes out as "99". The
// CNAB400 detail does not consult this table.
const CodigoDe<TEspecieDocumento> kEspecies104[] = {
    {edCheque, "01"},                {edDuplicataMercantil, "02"},   {edDuplicataMercantialIndicacao, "03"},
    {edDuplicataServico, "04"},      {edDuplicataServicoIndicacao, "05"}, {edDuplicataRural, "06"},
    {edLetraCambio, "07"},           {edNotaCreditoComercial, "08"}, {edNotaCreditoExportacao, "09"},
    {edNotaCreditoIndustrial, "10"}, {edNotaCreditoRural, "11"},     {edNotaPromissoria, "12"},
    {edNotaPromissoriaRural, "13"},  {edTriplicataMercantil, "14"},  {edTriplicataServico, "15"},
    {edNotaSeguro, "16"},            {edRecibo, "17"},               {edFatura, "18"},
    {edNotaDebito, "19"},            {edApoliceSeguro, "20"},        {edMensalidadeEscolar, "21"},
    {edParcelaConsorcio, "22"},
};

// Each row gives the first code, the last code and the occurrence they map to. Several codes may
// lead to one result: 3 and 30 both read as refused, 6 and 17 both as paid. A code outside the
// rows becomes toRetornoOutrasOcorrencias where segment T is read.
const FaixaDe<TTipoOcorrencia> kOcorrencias240Retorno104[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {30, 30, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {17, 17, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {12, 12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, 13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, 14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {24, 24, toRetornoRetiradoDeCartorio},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoComandoRecusado},
    {27, 27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, 28, toRetornoDebitoTarifas},
    {36, 36, toRetornoRecebimentoInstrucaoConcederDesconto},
    {37, 37, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {43, 43, toRetornoProtestoOuSustacaoEstornado},
    {44, 44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, 45, toRetornoDadosAlterados},
};

// The same number means something else here than in the CNAB240 table, so the two cannot be merged
// or swapped: 2 is toRetornoBaixado here and toRetornoRegistroConfirmado there, and 9 falls in the
// range 6 to 12 (data changed) here but is toRetornoBaixado there. The ranges do not overlap, so
// the order of the rows has no effect.
const FaixaDe<TTipoOcorrencia> kOcorrencias400Retorno104[] = {
    {1, 1, toRetornoRegistroConfirmado},
    {2, 2, toRetornoBaixado},
    {23, 24, toRetornoBaixado},
    {3, 3, toRetornoAbatimentoConcedido},
    {4, 4, toRetornoAbatimentoCancelado},
    {5, 5, toRetornoVencimentoAlterado},
    {6, 12, toRetornoDadosAlterados},
    {30, 30, toRetornoDadosAlterados},
    {20, 20, toRetornoTituloEmSer},
    {21, 22, toRetornoLiquidado},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoEncaminhadoACartorio},
    {27, 27, toRetornoProtestoSustado},
    {28, 29, toRetornoProtestoOuSustacaoEstornado},
    {31, 32, toRetornoDebitoTarifas},
    {33, 33, toRetornoBaixaOuLiquidacaoEstornada},
    {99, 99, toRetornoRegistroRecusado},
};

// "1" person, "2" company, "3" other (payee in the headers and segment P).
QString Inscricao1(TTipoInscricao t)
{
    // Any type other than the two tested ends as "3". The payer in segment Q uses "9" for that
    // case, so this function cannot serve that field.
    return t == tiPessoaFisica ? QStringLiteral("1") : t == tiPessoaJuridica ? QStringLiteral("2") : QStringLiteral("3");
}

// The check digit of agency (5) and account (12), modulo 11 weights 2 to 9.
QString DigitoAgenciaConta104(const ContextoRemessa& c)
{
    // Both parts are padded before they are joined, which gives 17 digits with the agency at a
    // fixed distance from the end: agency 1234 and account 567 give 01234000000000567. Joining the
    // bare values would put the agency digits under other weights and change the result. Both
    // CNAB240 headers and segment P call this, each at its own position.
    const TgbContaBancaria& cc = ContaDe(c);
    return CalcularModulo11(FormatarCampo(cc.CodigoAgencia, 5, false, QLatin1Char('0'))
                                + FormatarCampo(cc.NumeroConta, 12, false, QLatin1Char('0')),
                            9);
}

// This one test drives three fields of segment P (code, date and value), so they agree: a value
// above zero gives "1" with its date and amount, while zero or less gives "4", an empty date and a
// zero amount.
bool ComJuros104(const TgbTitulo& t) { return t.ValorMoraJuros > Currency(); }
// Plays the same part for the discount fields at 142, 143 and 151, where the code without a
// discount is "0".
bool ComDesconto104(const TgbTitulo& t) { return t.ValorDesconto > Currency(); }

// Whole days from the due date to a later date; zero when the date is not later.
// Refuses what the field cannot hold: the bank would read another number of days.
int DiasAposVencimento104(const ContextoRemessa& c, TDateTime data, int maximo, const char* campo)
{
    // The due date itself counts as not later, so equal dates give 0. The fields for the protest
    // and write-off codes make the same strict comparison, which keeps code and day count in step.
    if (!(data > c.titulo.DataVencimento)) return 0;
    // The count stays in 64 bits until it has been compared with the limit, so a far-off date is
    // refused rather than wrapped into a small number. With a due date of 10 March and a date of
    // 15 March the result is 5; a count of 120 against a limit of 99 is refused.
    const int64_t dias = DaysBetween(c.titulo.DataVencimento, data);
    if (dias > maximo)
        RecusarTitulo(c.titulo, QStringLiteral("%1 dias entre o vencimento e a data de %2; o arquivo remessa aceita até %3")
                                    .arg(dias).arg(QString::fromUtf8(campo)).arg(maximo));
    // Narrowing to int loses nothing here, because the count is above zero or equal to it and no
    // larger than maximo.
    return static_cast<int>(dias);
}

// Each row gives the start (counted from 1), the width, the form, a name or literal text, and the
// source of the value, which is nullptr for literals, blanks and zeros. The rows cover the 240
// places without gap or overlap, each start being the previous start plus its width, up to 212 +
// 29 = 241. Changing one width therefore means moving the rows after it. The "1" at 143 marks a
// remittance; the return reader demands "2" at that place.
const CampoRemessa kCabecalhoArquivo240[] = {
    {1, 3, T::N, "banco", [](const ContextoRemessa&) -> Dado { return "104"; }},
    {4, 4, T::Literal, "0000", nullptr},
    {8, 1, T::Literal, "0", nullptr},
    {9, 9, T::Brancos, "", nullptr},
    {18, 1, T::Codigo, "inscrição do cedente", [](const ContextoRemessa& c) -> Dado { return Inscricao1(c.titulo.Cedente.TipoInscricao); }},
    {19, 14, T::N, "CPF/CNPJ do cedente", fonte::CpfCedente},
    {33, 16, T::N, "código do cedente", fonte::CodigoCedente},
    {49, 4, T::Brancos, "", nullptr},
    {53, 5, T::N, "agência", fonte::Agencia},
    {58, 1, T::N, "dígito da agência", fonte::DigitoAgencia},
    {59, 12, T::N, "conta", fonte::Conta},
    {71, 1, T::N, "dígito da conta", fonte::DigitoConta},
    {72, 1, T::Codigo, "dígito agência/conta", [](const ContextoRemessa& c) -> Dado { return DigitoAgenciaConta104(c); }},
    {73, 30, T::X, "nome do cedente", fonte::NomeCedente},
    {103, 30, T::X, "nome do banco", [](const ContextoRemessa&) -> Dado { return "CAIXA ECONOMICA FEDERAL"; }},
    {133, 10, T::Brancos, "", nullptr},
    {143, 1, T::Literal, "1", nullptr},
    {144, 8, T::Data, "data do arquivo", fonte::DataArquivo},
    {152, 6, T::Hora, "hora do arquivo", fonte::DataArquivo},
    {158, 6, T::N, "número do arquivo", fonte::NumeroArquivo},
    {164, 3, T::Literal, "030", nullptr},
    {167, 5, T::Zeros, "", nullptr},
    {172, 20, T::Brancos, "", nullptr},
    {192, 20, T::X, "uso da empresa", [](const ContextoRemessa& c) -> Dado {
         // A test batch is marked by this text alone; for any other movement type the 20 places
         // stay blank.
         return c.cobranca.TipoMovimento == tmRemessaTeste ? "REMESSA-TESTE" : "";
     }},
    {212, 29, T::Brancos, "", nullptr},
};

// The CPF/CNPJ takes 15 places here against 14 in the file header, so the payee fields after it
// stand one place further right (agency at 54, not 53). Rows copied from one header to the other
// need that shift. The lot number 1 must match the one in segments P and Q and in the lot trailer,
// since the file holds a single lot.
const CampoRemessa kCabecalhoLote240[] = {
    {1, 3, T::N, "banco", [](const ContextoRemessa&) -> Dado { return "104"; }},
    {4, 4, T::N, "lote", [](const ContextoRemessa&) -> Dado { return 1; }},
    {8, 1, T::Literal, "1", nullptr},
    {9, 1, T::Literal, "R", nullptr},
    {10, 2, T::Literal, "01", nullptr},
    {12, 2, T::Literal, "00", nullptr},
    {14, 3, T::Literal, "020", nullptr},
    {17, 1, T::Brancos, "", nullptr},
    {18, 1, T::Codigo, "inscrição do cedente", [](const ContextoRemessa& c) -> Dado { return Inscricao1(c.titulo.Cedente.TipoInscricao); }},
    {19, 15, T::N, "CPF/CNPJ do cedente", fonte::CpfCedente},
    {34, 16, T::N, "código do cedente", fonte::CodigoCedente},
    {50, 4, T::Brancos, "", nullptr},
    {54, 5, T::N, "agência", fonte::Agencia},
    {59, 1, T::N, "dígito da agência", fonte::DigitoAgencia},
    {60, 12, T::N, "conta", fonte::Conta},
    {72, 1, T::N, "dígito da conta", fonte::DigitoConta},
    {73, 1, T::Codigo, "dígito agência/conta", [](const ContextoRemessa& c) -> Dado { return DigitoAgenciaConta104(c); }},
    {74, 30, T::X, "nome do cedente", fonte::NomeCedente},
    {104, 40, T::Brancos, "", nullptr},
    {144, 40, T::Brancos, "", nullptr},
    {184, 8, T::N, "número do arquivo", fonte::NumeroArquivo},
    {192, 8, T::Data, "data do arquivo", fonte::DataArquivo},
    {200, 8, T::Brancos, "", nullptr},
    {208, 33, T::Brancos, "", nullptr},
};

// The record number depends on the title's index from 0: P takes 2 * indice + 1 and Q takes 2 *
// indice + 2, so the first title gets 1 and 2 and the second gets 3 and 4. This holds as long as
// each title yields exactly these two records, in this order. The payer's number goes out twice,
// in a numeric form of 11 places at 63 and as text of 25 places at 196.
const CampoRemessa kSegmentoP240[] = {
    {1, 3, T::N, "banco", [](const ContextoRemessa&) -> Dado { return "104"; }},
    {4, 4, T::N, "lote", [](const ContextoRemessa&) -> Dado { return 1; }},
    {8, 1, T::Literal, "3", nullptr},
    {9, 5, T::N, "número do registro", [](const ContextoRemessa& c) -> Dado { return 2 * c.indice + 1; }},
    {14, 1, T::Literal, "P", nullptr},
    {15, 1, T::Brancos, "", nullptr},
    {16, 2, T::Codigo, "movimento", [](const ContextoRemessa& c) -> Dado { return CodigoDaOcorrencia(kMovimentos104, c.titulo); }},
    {18, 5, T::N, "agência", fonte::Agencia},
    {23, 1, T::N, "dígito da agência", fonte::DigitoAgencia},
    {24, 12, T::N, "conta", fonte::Conta},
    {36, 1, T::N, "dígito da conta", fonte::DigitoConta},
    {37, 1, T::Codigo, "dígito agência/conta", [](const ContextoRemessa& c) -> Dado { return DigitoAgenciaConta104(c); }},
    {38, 9, T::Brancos, "", nullptr},
    {47, 11, T::N, "nosso número", fonte::NossoNumero},
    {58, 1, T::Literal, "1", nullptr},
    {59, 1, T::Literal, "1", nullptr},
    {60, 1, T::Literal, "1", nullptr},
    {61, 2, T::Codigo, "emissão do boleto", [](const ContextoRemessa& c) -> Dado {
         // The empty fallback stands for "no row in the table". It is tested at once, so that a
         // record with a blank code is not produced and the message can name the title at fault.
         const QString codigo = CodigoDoValor<TEmissaoBoleto>(kEmissaoBoleto104, c.titulo.EmissaoBoleto, "");
         if (codigo.isEmpty())
             throw Exception(Format(QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: %s / Seu número: %s"),
                                    {c.titulo.NossoNumero, c.titulo.SeuNumero}));
         return codigo;
     }},
    {63, 11, T::N, "seu número", fonte::SeuNumero},
    {74, 4, T::Brancos, "", nullptr},
    {78, 8, T::Data, "vencimento", fonte::Vencimento},
    {86, 15, T::Valor, "valor do documento", fonte::ValorDocumento},
    {101, 5, T::Zeros, "", nullptr},
    {106, 1, T::Brancos, "", nullptr},
    {107, 2, T::Codigo, "espécie", [](const ContextoRemessa& c) -> Dado { return CodigoDoValor<TEspecieDocumento>(kEspecies104, c.titulo.EspecieDocumento, "99"); }},
    {109, 1, T::Codigo, "aceite", fonte::Aceite},
    {110, 8, T::Data, "data do documento", fonte::DataDocumento},
    {118, 1, T::Codigo, "código dos juros", [](const ContextoRemessa& c) -> Dado { return ComJuros104(c.titulo) ? "1" : "4"; }},
    {119, 8, T::DataOuZeros, "data dos juros", [](const ContextoRemessa& c) -> Dado {
         // Without interest an empty date is handed over, whatever DataMoraJuros holds, which is
         // why the field has the form DataOuZeros and not Data.
         return ComJuros104(c.titulo) ? c.titulo.DataMoraJuros : TDateTime();
     }},
    {127, 15, T::Valor, "juros", [](const ContextoRemessa& c) -> Dado { return ComJuros104(c.titulo) ? c.titulo.ValorMoraJuros : Currency(); }},
    {142, 1, T::Codigo, "código do desconto", [](const ContextoRemessa& c) -> Dado { return ComDesconto104(c.titulo) ? "1" : "0"; }},
    {143, 8, T::DataOuZeros, "data do desconto", [](const ContextoRemessa& c) -> Dado {
         // As with interest, a date left in the title is ignored when there is no discount value,
         // so code "0" does not travel with a date.
         return ComDesconto104(c.titulo) ? c.titulo.DataDesconto : TDateTime();
     }},
    {151, 15, T::Valor, "desconto", [](const ContextoRemessa& c) -> Dado { return ComDesconto104(c.titulo) ? c.titulo.ValorDesconto : Currency(); }},
    {166, 15, T::Valor, "IOF", fonte::Iof},
    {181, 15, T::Valor, "abatimento", fonte::Abatimento},
    {196, 25, T::X, "seu número", fonte::SeuNumero},
    {221, 1, T::Codigo, "código de protesto", [](const ContextoRemessa& c) -> Dado {
         // Code "1" goes with a day count and "3" with none. With a due date of 10 March, a
         // protest date of 15 March gives "1" and 05 in the next field; a protest date on 10 March
         // or earlier gives "3" and 00.
         return c.titulo.DataProtesto > c.titulo.DataVencimento ? "1" : "3";
     }},
    {222, 2, T::N, "dias para protesto", [](const ContextoRemessa& c) -> Dado {
         // The limit 99 is the largest number that the field's two places hold, so limit and width
         // must change together.
         return DiasAposVencimento104(c, c.titulo.DataProtesto, 99, "protesto");
     }},
    {224, 1, T::Codigo, "código de baixa", [](const ContextoRemessa& c) -> Dado {
         // The write-off pair works like the protest pair, with "2" as the code for no later date.
         return c.titulo.DataBaixa > c.titulo.DataVencimento ? "1" : "2";
     }},
    {225, 3, T::N, "dias para baixa", [](const ContextoRemessa& c) -> Dado {
         // Three places allow up to 999 days: a write-off date 120 days after the due date gives
         // "1" and 120.
         return DiasAposVencimento104(c, c.titulo.DataBaixa, 999, "baixa");
     }},
    {228, 2, T::Literal, "09", nullptr},
    {230, 10, T::Brancos, "", nullptr},
    {240, 1, T::Brancos, "", nullptr},
};

// Completes the title begun by segment P with the payer's data. Lot number and movement repeat
// those of P, and the record number is the one that follows it, so the two tables have to be
// changed together.
const CampoRemessa kSegmentoQ240[] = {
    {1, 3, T::N, "banco", [](const ContextoRemessa&) -> Dado { return "104"; }},
    {4, 4, T::N, "lote", [](const ContextoRemessa&) -> Dado { return 1; }},
    {8, 1, T::Literal, "3", nullptr},
    {9, 5, T::N, "número do registro", [](const ContextoRemessa& c) -> Dado { return 2 * c.indice + 2; }},
    {14, 1, T::Literal, "Q", nullptr},
    {15, 1, T::Brancos, "", nullptr},
    {16, 2, T::Codigo, "movimento", [](const ContextoRemessa& c) -> Dado { return CodigoDaOcorrencia(kMovimentos104, c.titulo); }},
    {18, 1, T::N, "inscrição do sacado", [](const ContextoRemessa& c) -> Dado {
         const TTipoInscricao t = c.titulo.Sacado.TipoInscricao;
         // A payer who is neither a person nor a company goes out as "9", where the payee's field
         // in the headers would have "3".
         return t == tiPessoaFisica ? "1" : t == tiPessoaJuridica ? "2" : "9";
     }},
    {19, 15, T::N, "CPF/CNPJ do sacado", fonte::CpfSacado},
    {34, 40, T::X, "nome do sacado", fonte::NomeSacado},
    {74, 40, T::X, "endereço do sacado", fonte::EnderecoSacado},
    {114, 15, T::X, "bairro", fonte::Bairro},
    {129, 8, T::Z, "CEP", fonte::Cep},
    {137, 15, T::X, "cidade", fonte::Cidade},
    {152, 2, T::B, "estado", fonte::Estado},
    {154, 1, T::Literal, "0", nullptr},
    {155, 15, T::Zeros, "", nullptr},
    {170, 40, T::Brancos, "", nullptr},
    {210, 3, T::Brancos, "", nullptr},
    {213, 20, T::Brancos, "", nullptr},
    {233, 8, T::Brancos, "", nullptr},
};

// The count covers the lot's own header and this trailer besides the two segments of each title: 3
// titles give 2 * 3 + 2 = 8.
const CampoRemessa kTrailerLote240[] = {
    {1, 3, T::N, "banco", [](const ContextoRemessa&) -> Dado { return "104"; }},
    {4, 4, T::N, "lote", [](const ContextoRemessa&) -> Dado { return 1; }},
    {8, 1, T::Literal, "5", nullptr},
    {9, 9, T::Brancos, "", nullptr},
    {18, 6, T::N, "registros do lote", [](const ContextoRemessa& c) -> Dado { return 2 * c.cobranca.Titulos.Count() + 2; }},
    {24, 6, T::Zeros, "", nullptr},
    {30, 17, T::Zeros, "", nullptr},
    {47, 23, T::Brancos, "", nullptr},
    {70, 6, T::Zeros, "", nullptr},
    {76, 17, T::Zeros, "", nullptr},
    {93, 31, T::Brancos, "", nullptr},
    {124, 117, T::Brancos, "", nullptr},
};

// Here the file header and this trailer are added to the lot's records, so 3 titles give 2 * 3 + 4
// = 10, the number of lines GerarRemessaCNAB240 appends. A further segment per title would change
// the factor 2 in both trailers and in the numbering of P and Q.
const CampoRemessa kTrailerArquivo240[] = {
    {1, 3, T::N, "banco", [](const ContextoRemessa&) -> Dado { return "104"; }},
    {4, 4, T::Literal, "9999", nullptr},
    {8, 1, T::Literal, "9", nullptr},
    {9, 9, T::Brancos, "", nullptr},
    {18, 6, T::N, "lotes do arquivo", [](const ContextoRemessa&) -> Dado { return 1; }},
    {24, 6, T::N, "registros do arquivo", [](const ContextoRemessa& c) -> Dado { return 2 * c.cobranca.Titulos.Count() + 4; }},
    {30, 6, T::Brancos, "", nullptr},
    {36, 205, T::Brancos, "", nullptr},
};

// Widths differ from CNAB240: the agency has 4 places, the account 11 and the date 6. The closing
// "000001" is the header's own record number, which the details continue through
// fonte::NumeroRegistro400.
const CampoRemessa kCabecalho400Remessa104[] = {
    {1, 11, T::Literal, "01REMESSA01", nullptr},
    {12, 15, T::X, "serviço", [](const ContextoRemessa&) -> Dado { return "COBRANCA"; }},
    {27, 4, T::N, "agência", fonte::Agencia},
    {31, 11, T::N, "conta", fonte::Conta},
    {42, 1, T::X, "dígito da conta", fonte::DigitoConta},
    {43, 4, T::Brancos, "", nullptr},
    {47, 30, T::X, "nome do cedente", fonte::NomeCedente},
    {77, 3, T::N, "banco", fonte::Banco},
    {80, 15, T::X, "nome do banco", [](const ContextoRemessa&) -> Dado { return "C ECON FEDERAL"; }},
    {95, 6, T::Data, "data do arquivo", fonte::DataArquivo},
    {101, 289, T::Brancos, "", nullptr},
    {390, 5, T::N, "número do arquivo", fonte::NumeroArquivo},
    {395, 6, T::Literal, "000001", nullptr},
};

// The nosso número takes 10 places here and is followed by its check digit, which the title
// calculates when the record is built; segment P writes 11 places and no separate digit. The rows
// again cover the whole record, ending at 395 + 6 = 401.
const CampoRemessa kDetalhe400Remessa104[] = {
    {1, 1, T::Literal, "1", nullptr},
    {2, 2, T::Codigo, "inscrição do cedente", fonte::InscricaoCedente2},
    {4, 14, T::N, "CPF/CNPJ do cedente", fonte::CpfCedente},
    {18, 4, T::N, "agência", fonte::Agencia},
    {22, 11, T::N, "conta", fonte::Conta},
    {33, 1, T::X, "dígito da conta", fonte::DigitoConta},
    {34, 2, T::Brancos, "", nullptr},
    {36, 2, T::Literal, "00", nullptr},
    {38, 25, T::X, "seu número", fonte::SeuNumero},
    {63, 10, T::N, "nosso número", fonte::NossoNumero},
    {73, 1, T::N, "dígito do nosso número", [](const ContextoRemessa& c) -> Dado { return c.titulo.CalcularDigitoNossoNumero(); }},
    {74, 3, T::Brancos, "", nullptr},
    {77, 30, T::X, "instruções", [](const ContextoRemessa& c) -> Dado { return c.titulo.Instrucoes.join(QStringLiteral("\r\n")); }},
    {107, 2, T::NFinal, "carteira", fonte::Carteira},
    {109, 2, T::Codigo, "ocorrência", [](const ContextoRemessa& c) -> Dado { return CodigoDaOcorrencia(kOcorrencias400Remessa104, c.titulo); }},
    {111, 10, T::X, "seu número", fonte::SeuNumero},
    {121, 6, T::Data, "vencimento", fonte::Vencimento},
    {127, 13, T::Valor, "valor do documento", fonte::ValorDocumento},
    {140, 3, T::N, "banco", fonte::Banco},
    {143, 5, T::Zeros, "", nullptr},
    {148, 2, T::Literal, "09", nullptr},
    {150, 1, T::Literal, "N", nullptr},
    {151, 6, T::Data, "data do documento", fonte::DataDocumento},
    {157, 4, T::Brancos, "", nullptr},
    {161, 13, T::Zeros, "", nullptr},
    {174, 6, T::Zeros, "", nullptr},
    {180, 13, T::Zeros, "", nullptr},
    {193, 13, T::Zeros, "", nullptr},
    {206, 13, T::Zeros, "", nullptr},
    {219, 2, T::Codigo, "inscrição do sacado", fonte::InscricaoSacado2},
    {221, 14, T::N, "CPF/CNPJ do sacado", fonte::CpfSacado},
    {235, 40, T::X, "nome do sacado", fonte::NomeSacado},
    {275, 40, T::X, "endereço do sacado", fonte::EnderecoSacado},
    {315, 12, T::X, "bairro", fonte::Bairro},
    {327, 8, T::Z, "CEP", fonte::Cep},
    {335, 15, T::X, "cidade", fonte::Cidade},
    {350, 2, T::B, "estado", fonte::Estado},
    {352, 6, T::Zeros, "", nullptr},
    {358, 10, T::Zeros, "", nullptr},
    {368, 22, T::Brancos, "", nullptr},
    {390, 2, T::Literal, "00", nullptr},
    {392, 2, T::Literal, "00", nullptr},
    {394, 1, T::Literal, "1", nullptr},
    {395, 6, T::N, "número do registro", fonte::NumeroRegistro400},
};

// ---- return files --------------------------------------------------------------------

const CampoRetorno kCabecalhoArquivoRetorno240[] = {
    {1, 3, L::Texto, "banco", destino::Banco},
    {18, 1, L::Texto, "inscrição do cedente", destino::InscricaoCedente},
    {19, 14, L::Texto, "CPF/CNPJ do cedente", destino::CpfCedente},
    {33, 16, L::Texto, "código do cedente", [](ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.CodigoCedente = v.texto; }},
    {53, 5, L::Texto, "agência", destino::Agencia},
    {58, 1, L::Texto, "dígito da agência", [](ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.ContaBancaria.DigitoAgencia = v.texto; }},
    {59, 12, L::Texto, "conta", destino::Conta},
    {71, 1, L::Texto, "dígito da conta", destino::DigitoConta},
    {73, 30, L::Texto, "nome do cedente", destino::NomeCedente},
};

// The batch takes its file number and date from the second line of the file, at the places where
// the remittance's lot header writes them, and not from the first line.
const CampoRetorno kCabecalhoLoteRetorno240[] = {
    {184, 8, L::Inteiro, "número do arquivo", destino::NumeroArquivo},
    {192, 8, L::Data, "data do arquivo", destino::DataArquivo},
};

// A return table lists just the columns that are wanted, so gaps between rows are normal here,
// unlike in the remittance tables. Each destination writes to the context's batch or working
// title.
const CampoRetorno kSegmentoTRetorno240[] = {
    {16, 2, L::Numero, "movimento", [](ContextoRetorno& c, const Lido& v) {
         // An unlisted movement does not stop the reading; the title arrives with
         // toRetornoOutrasOcorrencias.
         c.titulo.TipoOcorrencia = ValorDoCodigo<TTipoOcorrencia>(kOcorrencias240Retorno104, v.numero, toRetornoOutrasOcorrencias);
     }},
    // Where the remittance's segment P writes it (11 digits), so that a returned title
    // names the nosso número it was sent with.
    {47, 11, L::Texto, "nosso número", destino::NossoNumero},
    {59, 11, L::Texto, "seu número", destino::SeuNumero},
    {74, 8, L::Data, "vencimento", [](ContextoRetorno& c, const Lido& v) { c.titulo.DataVencimento = v.data; }},
    {82, 15, L::Valor, "valor do documento", destino::ValorDocumento},
    {133, 1, L::Texto, "inscrição do sacado", [](ContextoRetorno& c, const Lido& v) { c.titulo.Sacado.TipoInscricao = InscricaoLida(v.texto.vista()); }},
    {134, 15, L::Texto, "CPF/CNPJ do sacado", [](ContextoRetorno& c, const Lido& v) { c.titulo.Sacado.NumeroCPFCGC = v.texto; }},
    {149, 40, L::Texto, "nome do sacado", [](ContextoRetorno& c, const Lido& v) { c.titulo.Sacado.Nome = v.texto.trimmed(); }},
    {199, 15, L::Valor, "despesa de cobrança", destino::DespesaCobranca},
    {214, 10, L::Texto, "motivo da rejeição", [](ContextoRetorno& c, const Lido& v) { c.titulo.MotivoRejeicaoComando = v.texto; }},
};

// These amounts go to the same working title that segment T has just filled, so a T line followed
// by a U line yields one title with both sets of values.
const CampoRetorno kSegmentoURetorno240[] = {
    {18, 15, L::Valor, "mora/juros", destino::MoraJuros},
    {33, 15, L::Valor, "desconto", destino::Desconto},
    {48, 15, L::Valor, "abatimento", destino::Abatimento},
    {63, 15, L::Valor, "IOF", destino::Iof},
    {108, 15, L::ValorAparado, "outras despesas", [](ContextoRetorno& c, const Lido& v) { c.titulo.ValorOutrasDespesas = v.valor; }},
    {123, 15, L::ValorAparado, "outros créditos", destino::OutrosCreditos},
    {146, 8, L::Data, "data do crédito", destino::DataCredito},
};

// These columns are the ones the CNAB400 remittance header writes, so a move in one table normally
// concerns the other.
const CampoRetorno kCabecalhoRetorno400_104[] = {
    {47, 30, L::Texto, "nome do cedente", destino::NomeCedente},
    {77, 3, L::Texto, "banco", destino::Banco},
    {95, 6, L::Data, "data do arquivo", destino::DataArquivo},
    {390, 5, L::Inteiro, "número do arquivo", destino::NumeroArquivo},
};

// The columns up to the nosso número match the remittance detail; from the occurrence on, the
// return has its own layout. One line holds a whole title, so there is no pairing of records as in
// CNAB240.
const CampoRetorno kDetalheRetorno400_104[] = {
    {2, 2, L::Texto, "inscrição do cedente", destino::InscricaoCedente},
    {4, 14, L::Texto, "CPF/CNPJ do cedente", destino::CpfCedente},
    {18, 4, L::Texto, "agência", destino::Agencia},
    {22, 11, L::Texto, "conta", destino::Conta},
    {33, 1, L::Texto, "dígito da conta", destino::DigitoConta},
    {38, 25, L::Texto, "seu número", destino::SeuNumero},
    {63, 10, L::Texto, "nosso número", destino::NossoNumero},
    {80, 3, L::Numero, "ocorrência", [](ContextoRetorno& c, const Lido& v) {
         // Three places are read and looked up by number, so leading zeros do not matter: 006
         // falls in the range 6 to 12.
         c.titulo.TipoOcorrencia = ValorDoCodigo<TTipoOcorrencia>(kOcorrencias400Retorno104, v.numero, toRetornoOutrasOcorrencias);
         // The raw three-character code is stored for every title, refused or not, and it keeps
         // the exact code that a range such as 21 to 22 would merge. In CNAB240 the reason comes
         // from a field of its own, at 214 of segment T.
         c.titulo.MotivoRejeicaoComando = v.texto;
     }},
    {107, 2, L::Texto, "carteira", destino::Carteira},
    {153, 13, L::Valor, "valor do documento", destino::ValorDocumento},
    {176, 13, L::Valor, "despesa de cobrança", destino::DespesaCobranca},
    {215, 13, L::Valor, "IOF", destino::Iof},
    {228, 13, L::Valor, "abatimento", destino::Abatimento},
    {241, 13, L::Valor, "desconto", destino::Desconto},
    {267, 13, L::Valor, "mora/juros", destino::MoraJuros},
    {280, 13, L::ValorAparado, "outros créditos", destino::OutrosCreditos},
    {294, 6, L::Data, "data do crédito", destino::DataCredito},
    {325, 30, L::Texto, "nome do sacado", destino::NomeSacado},
};

// Throws when the title's account belongs to another bank and otherwise does nothing. The flag
// picks the message, not the test: the CNAB240 text names the title, the CNAB400 text does not.
void ConferirBanco104(const TgbTitulo& t, bool cnab240)
{
    if (N3(t.Cedente.ContaBancaria.Banco.Codigo()) == QLatin1String("104")) return;
    if (cnab240)
        throw Exception(Format(QStringLiteral("O título (Nosso Número: %s) não pertence ao banco %s (%s)"),
                               {t.NossoNumero, QStringLiteral("104"), QString::fromUtf8(kNome104)}));
    throw Exception(Format(QStringLiteral("Titulo não pertence ao banco %s - %s"), {QStringLiteral("104"), QString::fromUtf8(kNome104)}));
}

// Takes the position as the layout tables count it, from 1, so position 143 is index 142; posicao
// must be at least 1.
QChar Posicao(const QString& linha, int posicao)
{
    // Past the end of the line a null QChar comes back. It equals none of the letters and digits
    // compared by the callers, so a short line simply fails to match instead of being read out of
    // range.
    return posicao <= linha.size() ? linha.at(posicao - 1) : QChar();
}

} // namespace

// A result of false means that the layout is neither CNAB240 nor CNAB400, and Remessa is then left
// untouched. Problems with the titles are reported by exception, not by the result.
bool TgbBanco104::GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240: return GerarRemessaCNAB240(ACobranca, Remessa);
    case laCNAB400: return GerarRemessaCNAB400(ACobranca, Remessa);
    default: return false;
    }
}

// Writes file header, lot header, P and Q for each title, lot trailer and file trailer. Records
// are appended as they are built, so an exception leaves a partial list: if the third title
// belongs to another bank, two headers and four segments are already in Remessa. A caller must not
// use the list after an exception.
bool TgbBanco104::GerarRemessaCNAB240(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    Remessa.clear();
    // Must come before Items(0), since headers and trailers need a title to take their context
    // from.
    if (ACobranca.Titulos.Count() == 0) throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    // The payee and account in both headers come from the first title alone, while segment P
    // repeats the agency and account of its own title.
    const TgbTitulo& primeiro = ACobranca.Titulos.Items(0);
    ConferirBanco104(primeiro, true);
    Remessa.append(MontarRegistro(kCabecalhoArquivo240, 240, {ACobranca, primeiro, 0}));
    Remessa.append(MontarRegistro(kCabecalhoLote240, 240, {ACobranca, primeiro, 0}));
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TgbTitulo& t = ACobranca.Titulos.Items(i);
        // Each title's segment P carries its own agency and account.
        ConferirBanco104(t, true);
        // P goes before Q because their record numbers are derived from i and not from the list's
        // length; the reverse order would number the lines out of sequence.
        Remessa.append(MontarRegistro(kSegmentoP240, 240, {ACobranca, t, i}));
        Remessa.append(MontarRegistro(kSegmentoQ240, 240, {ACobranca, t, i}));
    }
    // The trailers work out their totals from the number of titles and do not look at Remessa, so
    // they are right only if the loop has added two lines per title.
    Remessa.append(MontarRegistro(kTrailerLote240, 240, {ACobranca, primeiro, 0}));
    Remessa.append(MontarRegistro(kTrailerArquivo240, 240, {ACobranca, primeiro, 0}));
    return true;
}

// The common CNAB400 routine does the assembly; this bank supplies its header and detail tables
// and the check on a title's bank, and shares the trailer table.
bool TgbBanco104::GerarRemessaCNAB400(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    GerarRemessa400(ACobranca, Remessa, kCabecalho400Remessa104, kDetalhe400Remessa104, kTrailerRemessa400,
                    [](const TgbTitulo& t) { ConferirBanco104(t, false); });
    return true;
}

// Chooses the layout from the length of the first line, whatever LayoutArquivo held before, and
// stores the choice in the batch. The titles are cleared first, so a batch loses its former titles
// even when the file is then refused.
bool TgbBanco104::LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    ACobranca.Titulos.Clear();
    ConferirRetornoNaoVazio(Retorno);
    // The check for an empty return has to run before this, because first() needs a list with at
    // least one line.
    const int tamanho = static_cast<int>(Retorno.first().size());
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(ACobranca, Retorno);
    }
    if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(ACobranca, Retorno);
    }
    // Set before the exception so that the batch does not keep the layout of an earlier file.
    ACobranca.LayoutArquivo = laOutro;
    throw Exception(Format(QStringLiteral("Tamanho de registro inválido: %d"), {tamanho}));
}

// The headers are checked before anything is taken from them, and each failed check throws with
// the title list already empty. Every title added is a copy of one working title, into which the
// file header has first put the payee's data; that is how each copy comes to carry it.
bool TgbBanco104::LerRetornoCNAB240(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    ACobranca.Titulos.Clear();
    ConferirRetornoNaoVazio(Retorno);
    const QString& cabecalho = Retorno.first();
    if (cabecalho.size() != 240) {
        ACobranca.LayoutArquivo = laOutro;
        throw Exception(Format(QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %d bytes"), {static_cast<int>(cabecalho.size())}));
    }
    ACobranca.LayoutArquivo = laCNAB240;
    // Tells a return from a remittance: this file's own CNAB240 header has "1" at the same
    // position and would be refused here.
    if (Posicao(cabecalho, 143) != QLatin1Char('2'))
        throw Exception(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    if (cabecalho.left(3) != QLatin1String("104"))
        throw Exception(Format(QStringLiteral("Este não é um retorno de cobrança do banco %s - %s"), {QStringLiteral("104"), QString::fromUtf8(kNome104)}));
    if (Posicao(cabecalho, 8) != QLatin1Char('0'))
        throw Exception(QStringLiteral("Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    // Index 8 is position 9. A remittance lot has "R01" there, so this also refuses a file whose
    // second line opens a remittance lot. The size test comes first because at(1) needs a second
    // line.
    if (Retorno.size() < 2 || Retorno.at(1).mid(8, 3) != QLatin1String("T01"))
        throw Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));

    // The headers go straight to the batch and to the working title; then the details
    // are walked line by line, each title added as soon as its segments are read, so a
    // bad line stops the reading and keeps the titles read before it. The two trailers
    // are not read.
    TgbTitulo trabalho;
    // The context refers to the working title, so what the destinations write shows up in
    // trabalho, from which the copies are made.
    ContextoRetorno contexto{ACobranca, trabalho};
    std::vector<Lido> lidos;
    // One slot per row of the matching table, so a vector must be passed with the table it was
    // sized from. The segment vectors below are likewise kept outside the loop and serve all its
    // lines.
    std::vector<QString> anterioresArquivo(std::size(kCabecalhoArquivoRetorno240)), anterioresLote(std::size(kCabecalhoLoteRetorno240));
    ConferirELerRegistro(kCabecalhoArquivoRetorno240, 240, cabecalho, 1, contexto, anterioresArquivo, lidos);
    ConferirELerRegistro(kCabecalhoLoteRetorno240, 240, Retorno.at(1), 2, contexto, anterioresLote, lidos);
    std::vector<QString> anterioresT(std::size(kSegmentoTRetorno240)), anterioresU(std::size(kSegmentoURetorno240));
    const int n = static_cast<int>(Retorno.size());
    int i = 2;
    // The first two lines are headers and the last two trailers. With 8 lines, indexes 2 to 5 are
    // walked, which is two titles of T and U; with 4 lines or fewer the loop does not run and the
    // batch stays without titles.
    while (i < n - 2) {
        bool leu = false;
        if (Posicao(Retorno.at(i), 14) == QLatin1Char('T')) {
            ConferirELerRegistro(kSegmentoTRetorno240, 240, Retorno.at(i), i + 1, contexto, anterioresT, lidos);
            ++i;
            leu = true;
        }
        // The bound is tested again because reading T has moved i, and the next line may already
        // be a trailer. Lines T, U, T, U give two titles; T, T, U also give two, the first from T
        // alone. A U without a T before it adds a title as well.
        if (i < n - 2 && Posicao(Retorno.at(i), 14) == QLatin1Char('U')) {
            ConferirELerRegistro(kSegmentoURetorno240, 240, Retorno.at(i), i + 1, contexto, anterioresU, lidos);
            ++i;
            leu = true;
        }
        // A line of neither segment is passed over and adds no title.
        if (!leu) {
            // Without this step an unknown line would be looked at forever, since i moves only
            // when a line is consumed.
            ++i;
            continue;
        }
        // A copy is stored because trabalho is written again by the next lines; adding at the end
        // keeps the order of the file.
        ACobranca.Titulos.Insert(ACobranca.Titulos.Count(), std::make_unique<TgbTitulo>(trabalho));
    }
    return true;
}

// Follows the same course as the CNAB240 reader with one header line and one trailer. The checks
// on length, opening text and bank come before any field is read, and the titles have been cleared
// by then.
bool TgbBanco104::LerRetornoCNAB400(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    ACobranca.Titulos.Clear();
    ConferirRetornoNaoVazio(Retorno);
    const QString& cabecalho = Retorno.first();
    if (cabecalho.size() != 400) {
        ACobranca.LayoutArquivo = laOutro;
        throw Exception(Format(QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %d bytes"), {static_cast<int>(cabecalho.size())}));
    }
    ACobranca.LayoutArquivo = laCNAB400;
    if (cabecalho.left(19) != QLatin1String("02RETORNO01COBRANCA"))
        throw Exception(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    // Index 76 is position 77, the place where the header table reads the bank code.
    if (cabecalho.mid(76, 3) != QLatin1String("104"))
        throw Exception(Format(QStringLiteral("Este não é um retorno de cobrança do banco %s - %s"), {QStringLiteral("104"), QString::fromUtf8(kNome104)}));

    // The header goes straight to the batch; every detail line ("1") between it and the
    // trailer is read into the working title and added at once, so a bad line stops the
    // reading and keeps the titles read before it. The trailer is not read.
    TgbTitulo trabalho;
    ContextoRetorno contexto{ACobranca, trabalho};
    std::vector<Lido> lidos;
    std::vector<QString> anterioresCabecalho(std::size(kCabecalhoRetorno400_104)), anteriores(std::size(kDetalheRetorno400_104));
    ConferirELerRegistro(kCabecalhoRetorno400_104, 400, cabecalho, 1, contexto, anterioresCabecalho, lidos);
    // The header at index 0 and the last line are left out: 5 lines give indexes 1 to 3, and a
    // file with the header alone gives no titles and still returns true.
    for (int i = 1; i < Retorno.size() - 1; ++i) {
        if (!Retorno.at(i).startsWith(QLatin1Char('1'))) continue;
        ConferirELerRegistro(kDetalheRetorno400_104, 400, Retorno.at(i), i + 1, contexto, anteriores, lidos);
        // The working title is copied for the same reason as in the CNAB240 reader: the next
        // detail line writes over it.
        ACobranca.Titulos.Insert(ACobranca.Titulos.Count(), std::make_unique<TgbTitulo>(trabalho));
    }
    return true;
}

} // namespace gbcnab
