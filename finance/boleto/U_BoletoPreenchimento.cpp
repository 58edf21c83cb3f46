/*
 * Turns one title's query row into a filled boleto: TLinhaBoleto gives null-tolerant reads by
 * column name, PreencheBoleto resets the boleto and writes its data, and MontaInstrucoes adds the
 * instruction list. PreencheBoleto must run first, because MontaInstrucoes reads the correspondent
 * bank it stored and may replace the document species it chose. Bank-specific choices test the
 * row's own bank code, while the boleto receives the code mapped by BancoDoBoleto. LinhasInstrucao
 * then cuts the observation or the instructions into the eight stored lines.
 */
#include "finance/boleto/U_BoletoPreenchimento.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_Arquivos.h"

// Goes through the upper-casing setter, so a column given twice, even in another letter case,
// keeps the last value.
TLinhaBoleto::TLinhaBoleto(std::initializer_list<std::pair<const char*, Variant>> valores)
{
    for (const auto& [coluna, v] : valores) Valor(QString::fromUtf8(coluna), v);
}

// An inactive or empty dataset gives a row for which Vazia() is true; PreencheBoleto relies on
// that to tell missing parameters from parameters with value 0.
TLinhaBoleto TLinhaBoleto::De(const TDataSet& dados)
{
    TLinhaBoleto l;
    if (!dados.Active() || dados.IsEmpty()) return l;
    for (const QString& nome : dados.FieldNames()) l.Valor(nome, dados.FieldByName(nome).Value());
    return l;
}

// Both this lookup and the setter upper-case the name; an entry stored under any other spelling
// could not be found.
Variant TLinhaBoleto::Valor(const QString& coluna) const { return valores_.value(coluna.toUpper(), Variant(NullValue{})); }

void TLinhaBoleto::Valor(const QString& coluna, const Variant& v) { valores_.insert(coluna.toUpper(), v); }

QString TLinhaBoleto::Txt(const QString& coluna) const
{
    const Variant v = Valor(coluna);
    return v.IsNullOrEmpty() ? QString() : v.ToString().trimmed();
}

// Text is parsed with a point as decimal separator: "12.5" gives 12.5, while "12,5" does not parse
// and gives 0. Callers that must tell null from 0 ask Nulo first.
double TLinhaBoleto::Num(const QString& coluna) const
{
    const Variant v = Valor(coluna);
    if (v.IsNullOrEmpty()) return 0;
    if (v.IsNumeric()) return v.ToDouble();
    bool ok = false;
    const double d = v.ToString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

namespace {

// A code written with `n` digits, zeros on the left (a longer code is kept whole).
QString DigitosBoleto(const QString& codigo, int n)
{
    // For example "123456" with n = 9 becomes "000123456". An empty code becomes n zeros, not an
    // empty text.
    const QString d = ExtraiDigitos(codigo);
    return d.size() >= n ? d : QString(n - d.size(), QLatin1Char('0')) + d;
}

// The code as plain number text, without leading zeros, so a column holding "033" compares as
// "33". Only a null or empty column gives an empty text; a stored 0 gives "0", which
// PreencheBoleto counts as a correspondent bank being present.
QString Codigo3(const TLinhaBoleto& l, const char* coluna)
{
    return l.Nulo(QString::fromLatin1(coluna)) ? QString() : QString::number(static_cast<qint64>(l.Num(QString::fromLatin1(coluna))));
}

void EnderecoSacado(TgbTitulo& t, const TLinhaBoleto& l)
{
    t.Sacado.Endereco.Rua = l.Txt(QStringLiteral("ENDERECO"));
    t.Sacado.Endereco.CEP(l.Txt(QStringLiteral("CEP")));
    t.Sacado.Endereco.Bairro = l.Txt(QStringLiteral("BAIRRO"));
    t.Sacado.Endereco.Cidade = l.Txt(QStringLiteral("CIDADE"));
    t.Sacado.Endereco.Estado(l.Txt(QStringLiteral("UF")));
}

// Code, digit and agreement of the payee, by bank.
void CodigosCedente(TgbTitulo& t, const TLinhaBoleto& l, int banco, TVarianteBoleto variante)
{
    TgbCedente& c = t.Cedente;
    const QString codigo = l.Txt(QStringLiteral("CODIGO_CEDENTE"));
    // Banks 707 and 224 have their own rules in the generation only; the laser print lets them
    // fall through to the general rule below. Bank 707 takes code and digit from its own columns,
    // bank 224 keeps the ordinary ones, and both use OPERACAO_DAYCOVAL as the agreement.
    if (variante == TVarianteBoleto::Geracao && banco == 707) {
        c.CodigoCedente = DigitosBoleto(l.Txt(QStringLiteral("CODIGO_CEDENTE_DAYCOVAL")), 9);
        c.DigitoCodigoCedente = l.Txt(QStringLiteral("DIGITO_CEDENTE_DAYCOVAL"));
        c.CodigoConvenio = l.Txt(QStringLiteral("OPERACAO_DAYCOVAL"));
        return;
    }
    if (variante == TVarianteBoleto::Geracao && banco == 224) {
        c.CodigoCedente = DigitosBoleto(codigo, 9);
        c.DigitoCodigoCedente = l.Txt(QStringLiteral("DIGITO_CEDENTE"));
        c.CodigoConvenio = l.Txt(QStringLiteral("OPERACAO_DAYCOVAL"));
        return;
    }
    // The length is tested on the trimmed column text, before digits are extracted. In the
    // generation a bank 33 code "12345" becomes "0012345", while the eight-character "12345678" is
    // padded to nine as "012345678".
    const bool sete = variante == TVarianteBoleto::Geracao && banco == 33 && codigo.size() <= 7;
    c.CodigoCedente = DigitosBoleto(codigo, sete ? 7 : 9);
    c.DigitoCodigoCedente = l.Txt(QStringLiteral("DIGITO_CEDENTE"));
    // Bank 1's agreement is its company code at the bank: the nosso número only starts
    // with it, and a number from another range would carry a wrong agreement.
    c.CodigoConvenio = l.Txt(QStringLiteral("CODIGO_EMPRESA_BANCO"));
    // Overrides the agreement just set, in both variants, so it has to stay after that assignment.
    if (banco == 246 || banco == 643) c.CodigoConvenio = l.Txt(QStringLiteral("CODIGO_CONVENIO_PAGAMENTO"));
}

// Agency data comes from e.Agencia, not from the title's row; the account number and digit are set
// by PreencheBoleto. A null `textos` means nobody compares the texts, as in the laser print.
void ContaEAgencia(TgbTitulo& t, const TEntradaBoleto& e, TTextosHomologacao* textos)
{
    TgbContaBancaria& cb = t.Cedente.ContaBancaria;
    const TLinhaBoleto& a = e.Agencia;
    cb.CodigoAgencia = a.Txt(QStringLiteral("CODIGO_AGENCIA_DEFAULT"));
    cb.DigitoAgencia = a.Txt(QStringLiteral("DIGITO_AGENCIA_DEFAULT"));
    cb.CodigoAgenciaCorrespondente = a.Txt(QStringLiteral("CODIGO_AGENCIA_CORRESPONDENTE"));
    cb.DigitoAgenciaCorrespondente = a.Txt(QStringLiteral("DIGITO_AGENCIA_CORRESPONDENTE"));
    cb.NumeroContaCorrespondente = a.Txt(QStringLiteral("NUMERO_CONTA_CORRESPONDENTE"));
    cb.DigitoContaCorrespondente = a.Txt(QStringLiteral("DIGITO_CONTA_CORRESPONDENTE"));
    cb.PostoAgencia = a.Txt(QStringLiteral("POSTO_AGENCIA"));
    if (!textos) return;
    textos->PostoAgencia = cb.PostoAgencia;
    // The six values are joined in a fixed order and empty ones keep their place: agency 1234,
    // digit 5 and no correspondent gives "1234|5||||". MontaChaveHomologacao puts such a text into
    // its key, where each value has its own label, so a change of order or count here shifts the
    // comparison.
    textos->DadosAgenciaBoleto = QStringList{cb.CodigoAgencia, cb.DigitoAgencia, cb.CodigoAgenciaCorrespondente,
                                             cb.DigitoAgenciaCorrespondente, cb.NumeroContaCorrespondente,
                                             cb.DigitoContaCorrespondente}
                                     .join(QLatin1Char('|'));
}

// Billing methods whose discount goes to the boleto as an abatement instead of a dated discount.
bool MetodoAbatimento(const QString& m)
{
    return m == QLatin1String("METODO_C") || m == QLatin1String("METODO_H") || m == QLatin1String("METODO_E");
}

void ValoresBoleto(TgbTitulo& t, const TEntradaBoleto& e, TVarianteBoleto variante)
{
    const TLinhaBoleto& l = e.Linha;
    const double valor = l.Num(QStringLiteral("VALOR"));
    t.ValorDocumento = Currency::FromDouble(valor);
    // The laser print always uses the title's value, so its option is 0.
    const int opcao = variante == TVarianteBoleto::Laser ? 0 : e.OpcaoValor;
    // With the updated value, discount and daily interest stay as the blank boleto has them:
    // MontaInstrucoes then prints that interest, fine and deductions are already in the amount, so
    // stating them again would count them twice.
    if (opcao == 2) return;
    const Currency desconto = Currency::FromDouble(l.Num(QStringLiteral("VALOR_DESCONTO")));
    const TDateTime dataDesconto = l.Nulo(QStringLiteral("DATA_DESCONTO")) ? TDateTime() : l.Valor(QStringLiteral("DATA_DESCONTO")).ToDateTime();
    // The same VALOR_DESCONTO lands in exactly one of the two fields. Of the abatement methods
    // only METODO_E also passes its date on.
    if (!MetodoAbatimento(e.MetodoFaturamento)) {
        t.DataDesconto = dataDesconto;
        t.ValorDesconto = desconto;
    } else {
        t.ValorAbatimento = desconto;
        if (e.MetodoFaturamento == QLatin1String("METODO_E")) t.DataAbatimento = dataDesconto;
    }
    const double mora = l.Num(QStringLiteral("MORA_DIARIA"));
    // CalculoMora is a different setting from MetodoFaturamento although both use names like
    // METODO_C. Under METODO_C the column is a percentage: a value of 1500 with 0.2 gives 3.00 a
    // day. Otherwise it is already an amount and is used as it stands.
    t.ValorMoraJuros = Currency::FromDouble(e.CalculoMora == QLatin1String("METODO_C") ? valor * mora / 100 : mora);
}

} // namespace

// Only the code handed to the boleto model is mapped. The rules for 107 and 741 in CarteiraBoleto
// and MontaInstrucoes read CODIGO_BANCO from the row, and would stop matching if they were given
// this result.
QString BancoDoBoleto(const TLinhaBoleto& linha)
{
    const QString banco = Codigo3(linha, "CODIGO_BANCO");
    return banco == QLatin1String("107") || banco == QLatin1String("741") ? QStringLiteral("237") : banco;
}

QString CarteiraBoleto(const TLinhaBoleto& l, const QString& metodo)
{
    const int banco = static_cast<int>(l.Num(QStringLiteral("CODIGO_BANCO")));
    // A null registration counts as registered, the same default PreencheBoleto uses for
    // CobrancaRegistrada.
    const int registrada = l.Nulo(QStringLiteral("COBRANCA_REGISTRADA")) ? 1 : static_cast<int>(l.Num(QStringLiteral("COBRANCA_REGISTRADA")));
    const int tipo = static_cast<int>(l.Num(QStringLiteral("TIPO_COBRANCA_CARTEIRA")));
    // A configured print wallet wins, except for bank 741 and for bank 399 with charge type 0,
    // which a null type also reads as. Bank 399 with type 1 therefore prints the configured text.
    if (!l.Nulo(QStringLiteral("CARTEIRA_IMPRESSAO"))) {
        if (banco == 741) return QStringLiteral("19");
        if (banco == 399 && registrada == 1 && tipo == 0) return QStringLiteral("CSB");
        if (banco == 399 && registrada == 0 && tipo == 0) return QStringLiteral("CNR");
        return l.Txt(QStringLiteral("CARTEIRA_IMPRESSAO"));
    }
    // Without a print wallet the bank's fixed code comes first and CARTEIRA is the last resort.
    // Here bank 399 ignores the charge type and looks only at the registration.
    if (banco == 453) return QStringLiteral("CS-46");
    if (banco == 422 && metodo == QLatin1String("METODO_H")) return QStringLiteral("02");
    if (banco == 399) return registrada == 1 ? QStringLiteral("CSB") : QStringLiteral("CNR");
    if (banco == 741) return QStringLiteral("19");
    return l.Txt(QStringLiteral("CARTEIRA"));
}

void PreencheBoleto(TgbTitulo& t, const TEntradaBoleto& e, TVarianteBoleto variante, TTextosHomologacao* textos)
{
    // Every title starts from a blank boleto: a value one title has and the next lacks
    // must not reach the next title's slip.
    t = TgbTitulo();
    const TLinhaBoleto& l = e.Linha;
    // Kept as the row's own code for the bank rules below, even where the boleto model is given
    // 237.
    const int banco = static_cast<int>(l.Num(QStringLiteral("CODIGO_BANCO")));
    const bool geracao = variante == TVarianteBoleto::Geracao;
    const QString correspondente = Codigo3(l, "BANCO_CORRESPONDENTE");

    t.LocalPagamento = l.Txt(QStringLiteral("LOCAL_PAGAMENTO"));
    // Only a null or empty column reaches the fallback: bank 341 prints its own sentence, the
    // others the row's CIDADE, the column that also fills the payer's city.
    if (l.Nulo(QStringLiteral("LOCAL_PAGAMENTO")))
        t.LocalPagamento = banco == 341 ? QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ") : l.Txt(QStringLiteral("CIDADE"));
    t.Cedente.LinhaDigitavelRecibPagador = l.Txt(QStringLiteral("LINHA_DIGITAVEL_RECIB_PAGADOR"));
    // A null due date is skipped, which leaves the blank boleto's date instead of converting a
    // null.
    if (!l.Nulo(QStringLiteral("DATA_VENCIMENTO"))) t.DataVencimento = l.Valor(QStringLiteral("DATA_VENCIMENTO")).ToDateTime();
    t.DataJuliana = l.Txt(QStringLiteral("VENCIMENTO_JULIANO"));
    t.Parcela = l.Txt(QStringLiteral("PARCELA"));
    t.TipoIdentificadorBoleto = l.Nulo(QStringLiteral("TIPO_IDENTIFICADOR_BOLETO")) ? 4 : static_cast<int>(l.Num(QStringLiteral("TIPO_IDENTIFICADOR_BOLETO")));
    t.CobrancaRegistrada = l.Nulo(QStringLiteral("COBRANCA_REGISTRADA")) ? 1 : static_cast<int>(l.Num(QStringLiteral("COBRANCA_REGISTRADA")));
    t.Cedente.ContaBancaria.Banco.Codigo(BancoDoBoleto(l));

    t.Cedente.Nome = l.Txt(QStringLiteral("NOME_CEDENTE"));
    // The title's payee name comes first, then the company's. For bank 604 in the generation
    // NOME_BENEFICIARIO replaces either one, even when it is empty.
    if (t.Cedente.Nome.isEmpty()) t.Cedente.Nome = e.Cedente.Txt(QStringLiteral("CEDENTE"));
    if (geracao && banco == 604) t.Cedente.Nome = l.Txt(QStringLiteral("NOME_BENEFICIARIO"));
    if (l.Num(QStringLiteral("IMPRIME_ENDERECO_CEDENTE")) == 1) t.Cedente.EnderecoCedente = l.Txt(QStringLiteral("ENDERECO_CEDENTE"));
    t.Cedente.IdentificacaoEmpresa = l.Txt(QStringLiteral("IDENTIFICACAO_EMPRESA_COBRANCA"));
    t.Cedente.CodigoEmpresaBanco = l.Txt(QStringLiteral("CODIGO_EMPRESA_BANCO"));
    CodigosCedente(t, l, banco, variante);
    // Tests the raw column because CodigosCedente has already padded the code: "1234567" is stored
    // as "001234567", and its length of seven can no longer be seen there. The laser print leaves
    // the flag at its default.
    if (geracao) t.Cedente.Cedente7posicoes = banco == 104 && l.Txt(QStringLiteral("CODIGO_CEDENTE")).size() == 7;

    TgbContaBancaria& cb = t.Cedente.ContaBancaria;
    cb.NumeroConta = l.Txt(QStringLiteral("CONTA_CORRENTE_DEFAULT"));
    cb.DigitoConta = l.Txt(QStringLiteral("DIGITO_CONTA_CORRENTE_DEFAULT"));
    cb.TipoConta = l.Txt(QStringLiteral("TIPO_CONTA"));
    // MontaInstrucoes reads this field back to decide spacing and which sentences apply.
    cb.BancoCorrespondente = correspondente;
    cb.UsoBanco = l.Txt(QStringLiteral("USO_BANCO_COBRANCA"));
    cb.ImprimirDigitoBoleto = static_cast<int>(l.Num(QStringLiteral("IMPRIME_DIGITO_VERIFICADOR")));
    cb.CIP = l.Nulo(QStringLiteral("CIP")) ? QStringLiteral("000") : l.Txt(QStringLiteral("CIP"));
    cb.NossoNumeroRegraPadrao = static_cast<int>(l.Num(QStringLiteral("NOSSO_NUMERO_REGRA_PADRAO")));
    cb.BoletoResponsabilidade = l.Nulo(QStringLiteral("BOLETO_RESPONSABILIDADE")) ? QStringLiteral("B") : l.Txt(QStringLiteral("BOLETO_RESPONSABILIDADE"));
    t.AceiteDocumento = l.Txt(QStringLiteral("ACEITE_COBRANCA")) == QLatin1String("S") ? adSim : adNao;
    // Bank 453 packs its contract into the company identification, counted from 0: in
    // "1234AB7654321X" the type is "AB", the number "7654321" and the digit "X". A shorter text
    // gives shortened or empty parts, not an error.
    if (banco == 453) {
        const QString id = l.Txt(QStringLiteral("IDENTIFICACAO_EMPRESA_COBRANCA"));
        cb.TipoContrato = id.mid(4, 2);
        cb.NumeroContrato = id.mid(6, 7);
        cb.DigitoContrato = id.mid(13, 1);
    }
    // With correspondent bank 320 the payee's full identity is filled from the company data, not
    // from the title's row.
    if (correspondente == QLatin1String("320")) {
        const TLinhaBoleto& c = e.Cedente;
        t.Cedente.RazaoSocial = c.Txt(QStringLiteral("CEDENTE"));
        t.Cedente.NumeroCPFCGC = FormataDigitos15(c.Txt(QStringLiteral("CGC")));
        t.Cedente.Endereco.Rua = c.Txt(QStringLiteral("ENDERECO"));
        t.Cedente.Endereco.CEP(c.Txt(QStringLiteral("CEP")));
        t.Cedente.Endereco.Bairro = c.Txt(QStringLiteral("BAIRRO"));
        t.Cedente.Endereco.Cidade = c.Txt(QStringLiteral("CIDADE"));
        t.Cedente.Endereco.Estado(c.Txt(QStringLiteral("UF")));
    }
    // Reads the registration after its default was applied, so a null column does not enter here.
    // It comes after the block above, so its street wins when both apply.
    if (banco == 399 && t.CobrancaRegistrada == 0) {
        t.Cedente.Endereco.Rua = l.Txt(QStringLiteral("ENDERECO_CEDENTE"));
        t.Cedente.Endereco.Complemento = l.Txt(QStringLiteral("COMPLEMENTO_CEDENTE"));
    }
    // The laser print passes null, so it never overwrites the texts kept for the homologation
    // check.
    ContaEAgencia(t, e, geracao ? textos : nullptr);

    if (!l.Nulo(QStringLiteral("DATA_EMISSAO"))) t.DataDocumento = l.Valor(QStringLiteral("DATA_EMISSAO")).ToDateTime();
    t.NumeroDocumento = AjustaNomeArquivo(l.Txt(QStringLiteral("NUMERO_TITULO")));
    t.DataProcessamento = e.Agora;
    t.NossoNumero = e.NossoNumero;
    t.Carteira = CarteiraBoleto(l, e.MetodoFaturamento);
    ValoresBoleto(t, e, variante);
    const QString especie = l.Txt(QStringLiteral("ESPECIE_BOLETO"));
    // Any other species keeps the blank boleto's value; MontaInstrucoes may still change it to
    // edFatura.
    if (especie == QLatin1String("DM")) t.EspecieDocumento = edDuplicataMercantil;
    else if (especie == QLatin1String("DMI")) t.EspecieDocumento = edDuplicataMercantialIndicacao;

    t.Sacado.Nome = l.Txt(QStringLiteral("NOME_CLIENTE"));
    // Everything except "F", an empty type included, is treated as a company and has its number
    // formatted to 15 digits; a person's number is copied as stored.
    if (l.Txt(QStringLiteral("TIPO_INSCRICAO")) == QLatin1String("F")) {
        t.Sacado.TipoInscricao = tiPessoaFisica;
        t.Sacado.NumeroCPFCGC = l.Txt(QStringLiteral("CNPJ_CLIENTE"));
    } else {
        t.Sacado.TipoInscricao = tiPessoaJuridica;
        t.Sacado.NumeroCPFCGC = FormataDigitos15(l.Txt(QStringLiteral("CNPJ_CLIENTE")));
    }
    EnderecoSacado(t, l);
    // Any correspondent bank forces the guarantor onto the boleto, whatever the print flag says. A
    // guarantor without digits in its number gets zeros.
    if (!correspondente.isEmpty() || l.Num(QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1) {
        t.SacadoAvalista.Nome = l.Txt(QStringLiteral("SACADOR_AVALISTA"));
        const QString digitos = ExtraiDigitos(l.Txt(QStringLiteral("SACADOR_AVALISTA_CNPJ")));
        t.SacadoAvalista.NumeroCPFCGC = digitos.isEmpty() ? QStringLiteral("000000000000000") : DigitosBoleto(digitos, 15);
    }
    // Without a parameter row the blank boleto's own setting stays; a row with any value other
    // than 1 turns the receipt off explicitly.
    if (!e.ParametrosFin.Vazia())
        t.ImprimeComprovanteEntrega = e.ParametrosFin.Num(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA")) == 1 ? aSim : aNao;
    // Stays 0 unless MontaInstrucoes finds an observation and copies its option here.
    t.GeraObsevacaoPadraoVariaveis = 0;
}

QString MontaInstrucoes(TgbTitulo& t, const TEntradaBoleto& e, TVarianteBoleto variante, const TObservacaoBoleto& obs,
                        bool& abatimento, bool& protesto)
{
    const TLinhaBoleto& l = e.Linha;
    const bool geracao = variante == TVarianteBoleto::Geracao;
    // As in ValoresBoleto, the laser print ignores the caller's value option.
    const int opcao = geracao ? e.OpcaoValor : 0;
    const int banco = static_cast<int>(l.Num(QStringLiteral("CODIGO_BANCO")));
    const QString correspondente = t.Cedente.ContaBancaria.BancoCorrespondente;
    const QString dois = QStringLiteral("  ");
    const double valor = l.Num(QStringLiteral("VALOR"));
    const QString multa = FloatToStr(l.Num(QStringLiteral("MULTA")));
    // Cleared first because without an observation, or without a Substitui function, nothing else
    // sets them.
    abatimento = protesto = false;
    t.Instrucoes.clear();

    QString texto;
    const bool temObservacao = !obs.Texto.IsNullOrEmpty();
    if (temObservacao) {
        if (correspondente != QLatin1String("320")) t.Instrucoes << dois;
        t.GeraObsevacaoPadraoVariaveis = obs.GerarObsPadraoVariaveis;
        // Without a Substitui function the text goes out with its placeholders intact and both
        // flags stay false.
        texto = obs.Substitui ? obs.Substitui(obs.Texto.ToString(), obs.GerarObsPadraoVariaveis, abatimento, protesto) : obs.Texto.ToString();
        t.Instrucoes << texto;
    }
    // Must follow the substitution, which sets `abatimento`: when the observation already states
    // the abatement, the separate field is left at zero so that it is not shown twice.
    t.DescontoAbatimento = !e.DescontoAbatimentoBoleto || abatimento ? Currency() : Currency::FromDouble(l.Num(QStringLiteral("DESCONTO_ABATIMENTO")));

    const QString& metodo = e.MetodoFaturamento;
    if (metodo == QLatin1String("METODO_B") && l.Num(QStringLiteral("EMPRESA_LOCAL")) == 1) {
        t.Instrucoes << dois;
        // The protest term depends on the amount, and only in the generation: 300.01 gives 5 days,
        // exactly 300 gives 20.
        if (geracao)
            t.Instrucoes << (valor > 300 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                         : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                         << dois;
        t.Instrucoes << QStringLiteral("C.N.P.J./CEDENTE - ") + e.Cedente.Txt(QStringLiteral("CGC")) << dois;
        // Two extra blank lines take up room when no observation was printed above.
        if (!temObservacao) t.Instrucoes << dois << dois;
        t.Instrucoes << QStringLiteral("(") + l.Txt(QStringLiteral("CODIGO_CLIENTE_REPRESENTANTE")) + QStringLiteral(") (NF: ") +
                            l.Txt(QStringLiteral("NOTA_SAIDA")) + QStringLiteral(")");
    } else if (metodo == QLatin1String("METODO_E") && !temObservacao) {
        const QString cobrar = QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
        // With METODO_E these standard sentences stand in for a missing observation. The late fine
        // is left out under option 2, whose closing text says the fine is already included.
        if (banco == 453) {
            t.EspecieDocumento = edFatura;
            if (opcao != 2) t.Instrucoes << cobrar;
            t.Instrucoes << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (correspondente != QLatin1String("320")) {
            t.EspecieDocumento = edFatura;
            const QString ordem = QStringLiteral("***Ordem de pagamento nao quita o boleto***");
            const QString protestoLinha = QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
            // The variants order the lines differently: the laser print puts the protest before
            // the payment-order warning, the generation after it. In the generation bank 1 gets
            // the species edFatura but no sentence.
            if (!geracao) {
                t.Instrucoes << cobrar;
                if (!protesto) t.Instrucoes << protestoLinha;
                t.Instrucoes << ordem;
            } else if (banco != 1) {
                if (opcao != 2) t.Instrucoes << cobrar;
                t.Instrucoes << ordem;
                if (!protesto) t.Instrucoes << protestoLinha;
            }
        }
    } else if (metodo == QLatin1String("METODO_H") && banco == 107) {
        // Applies with or without an observation, and replaces the species that PreencheBoleto
        // took from the row.
        t.EspecieDocumento = edFatura;
        if (opcao != 2)
            t.Instrucoes << QStringLiteral("Após o vencimento cobrar R$") + FormatFloat(QStringLiteral(",0.00"), l.Num(QStringLiteral("MULTA")) * valor) +
                                QStringLiteral(" diários, referentes a mora.");
        t.Instrucoes << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
    if (geracao && opcao == 2)
        t.Instrucoes << QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.")
                     << QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
    return texto;
}

// Line breaks are removed before cutting, so only periods separate lines, and every period counts:
// "Cobrar R$ 1.50 ao dia." gives "Cobrar R$ 1." and "50 ao dia.". Text after the last period is
// not stored, and an observation without a period gives eight empty lines rather than the
// instructions.
std::array<QString, 8> LinhasInstrucao(const QString& observacao, const QStringList& instrucoes)
{
    std::array<QString, 8> linhas;
    if (!observacao.trimmed().isEmpty()) {
        QString resto = observacao;
        resto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        for (QString& linha : linhas) {
            const int ponto = resto.indexOf(QLatin1Char('.'));
            if (ponto < 0) break;
            linha = resto.left(ponto + 1).trimmed().left(70);
            resto.remove(0, ponto + 1);
        }
        return linhas;
    }
    // Fewer than eight instructions leave the remaining lines empty; those beyond the eighth are
    // not stored.
    for (int i = 0; i < 8 && i < instrucoes.size(); ++i) linhas[static_cast<size_t>(i)] = instrucoes[i].left(70);
    return linhas;
}
