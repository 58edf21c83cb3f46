// The laser boleto of one title: the filling of the boleto component from a row of the
// laser statement and what was looked up for it, and the title's bank number. The billing
// screen's laser run and the billed-invoice print fill boletos through it.
#include "billing/common/U_BoletoLaserTitulo.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include "shell/routines/U_NORVA_Consulta.h"

// Field names come in as plain literals, which keeps the long run of reads in PreencheBoletoLaser
// short.
QString TextoLaser(const TDataSet& t, const char* campo)
{
    return TextoCampo(t, QString::fromLatin1(campo));
}
double NumeroLaser(const TDataSet& t, const char* campo)
{
    return NumeroCampo(t, QString::fromLatin1(campo));
}
bool NuloLaser(const TDataSet& t, const char* campo)
{
    return t.FieldByName(QString::fromLatin1(campo)).IsNull();
}

namespace {

Currency MoedaLaser(double v) { return Currency::FromDouble(v); }

// Chooses the wallet code to print. Without a CARTEIRA_IMPRESSAO the bank decides and CARTEIRA is
// the fallback; with one, that text is printed except for bank 741, and for bank 399 when
// TIPO_COBRANCA_CARTEIRA is 0. For example, bank 399 with no printing wallet gives CSB when
// COBRANCA_REGISTRADA is 1 and CNR otherwise.
QString CarteiraLaser(const TDataSet& t, int banco, const QString& metodo)
{
    const bool registrada = NumeroLaser(t, "COBRANCA_REGISTRADA") == 1;
    if (NuloLaser(t, "CARTEIRA_IMPRESSAO") || TextoLaser(t, "CARTEIRA_IMPRESSAO").isEmpty()) {
        if (banco == 453) return QStringLiteral("CS-46");
        if (banco == 422 && metodo == QLatin1String("METODO_H")) return QStringLiteral("02");
        if (banco == 399) return registrada ? QStringLiteral("CSB") : QStringLiteral("CNR");
        if (banco == 741) return QStringLiteral("19");
        return TextoLaser(t, "CARTEIRA");
    }
    if (banco == 741) return QStringLiteral("19");
    if (banco == 399 && NumeroLaser(t, "TIPO_COBRANCA_CARTEIRA") == 0) {
        if (registrada) return QStringLiteral("CSB");
        if (NumeroLaser(t, "COBRANCA_REGISTRADA") == 0) return QStringLiteral("CNR");
    }
    return TextoLaser(t, "CARTEIRA_IMPRESSAO");
}

// Adds the instructions that are fixed per billing method. At most one branch runs, and a title
// that matches none keeps what the caller has set. Two of the branches also set the species to
// edFatura, so this has to run after ESPECIE_BOLETO was applied or that choice would be
// overwritten.
void InstrucoesFixasLaser(TgbTitulo& b, const TDataSet& t, const TContextoBoletoLaser& c, int banco, bool comObservacao)
{
    const double valor = NumeroLaser(t, "VALOR");
    const QString correspondente = TextoLaser(t, "BANCO_CORRESPONDENTE");
    // The format drops needless decimals: a MULTA of 2 prints without any, one of 2.50 with a
    // single one.
    const QString multa = FormatFloat(QStringLiteral("0.##"), NumeroLaser(t, "MULTA"));
    if (c.metodoFaturamento == QLatin1String("METODO_B") && NumeroLaser(t, "EMPRESA_LOCAL") == 1) {
        // The list starts again here, so these lines replace whatever was added before the call.
        b.Instrucoes.clear();
        // The protest term depends on the amount, and the limit itself belongs to the longer one:
        // a title of 300.00 gets 20 days, one of 300.01 gets 5.
        b.Instrucoes << QStringLiteral("  ")
                     << (valor > 300 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                     : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                     << QStringLiteral("  ") << QStringLiteral("C.N.P.J./CEDENTE - ") + c.cgc << QStringLiteral("  ");
        if (!comObservacao) b.Instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        b.Instrucoes << QStringLiteral("(") + TextoLaser(t, "CODIGO_CLIENTE_REPRESENTANTE") + QStringLiteral(") (NF: ") +
                            TextoLaser(t, "NOTA_SAIDA") + QStringLiteral(")");
    } else if (c.metodoFaturamento == QLatin1String("METODO_H") && banco == 107) {
        b.EspecieDocumento = edFatura;
        b.Instrucoes << QStringLiteral("Após o vencimento cobrar R$") + FormatFloat(QStringLiteral(",0.00"), valor * NumeroLaser(t, "MULTA")) +
                            QStringLiteral(" diários, referentes a mora.")
                     << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    } else if (c.metodoFaturamento == QLatin1String("METODO_E") && !comObservacao) {
        // Bank 453 gets the five-day protest line whatever its correspondent bank is. Other banks
        // get three days, unless the correspondent is 320, for which nothing is added.
        if (banco == 453) {
            b.EspecieDocumento = edFatura;
            b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%")
                         << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (correspondente != QLatin1String("320")) {
            b.EspecieDocumento = edFatura;
            b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%")
                         << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento")
                         << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
        }
    }
}

} // namespace

// Works on its own copy of the text and leaves the caller's untouched. The replacements run one
// after the other, so a value that itself held a later marker would be expanded as well.
QString SubstituiMarcadoresBoleto(QString texto, const TMarcadoresBoleto& m, bool& abatimento)
{
    // Must be read before the replacements below, which take the marker out of the text.
    abatimento = texto.contains(QLatin1String("<valor abatimento>"));
    texto.replace(QLatin1String("<numero nota>"), m.notaSaida);
    texto.replace(QLatin1String("<numero pedido>"), m.pedido);
    texto.replace(QLatin1String("<codigo cliente>"), m.cliente);
    texto.replace(QLatin1String("<codigo agente>"), m.agente);
    // A rebate of zero or less removes the marker and puts nothing in its place, while abatimento
    // still reports that the marker was there.
    texto.replace(QLatin1String("<valor abatimento>"),
                  m.descontoAbatimento > 0 ? QStringLiteral(" Conceder Abatimento de R$") + FormatFloat(QStringLiteral(",0.00"), m.descontoAbatimento) +
                                                 QStringLiteral(" sobre o Valor do Título")
                                           : QString());
    // This marker is spelt with an underscore where the others have a space, and the message texts
    // must match it exactly to be replaced.
    texto.replace(QLatin1String("<valor_multa>"), FloatToStr(m.valorMulta));
    return texto;
}

// The procedure takes the title's key and hands nothing back, so the number is read from the
// title's row afterwards. The two steps can't change places: the look-up is there to fetch what
// the procedure stored.
QString GeraNossoNumeroTitulo(double titulo)
{
    ExecutaTransacao(QStringLiteral("begin\n"
                                    "  norva_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);\n"
                                    "end;"),
                     {{"p_sequencial_titulo_receber", Variant(titulo)}});
    return BuscaValor(QStringLiteral("NORVA_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                      QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), {}, Variant(titulo))
        .ToString();
}

// Fills one slip from a statement row and from c, which carries what was looked up beforehand,
// such as the agency, the bank number and the observation. Some members are written only under a
// condition, among them the contract, the payee's address and the guarantor, so a component used
// for several titles keeps its earlier values there.
void PreencheBoletoLaser(TgbTitulo& b, const TDataSet& t, const TContextoBoletoLaser& c)
{
    const int banco = static_cast<int>(NumeroLaser(t, "CODIGO_BANCO"));
    const QString correspondente = TextoLaser(t, "BANCO_CORRESPONDENTE");
    const QString local = TextoLaser(t, "LOCAL_PAGAMENTO");
    // The row's own text wins. Without one, bank 341 prints its fixed sentence and the other banks
    // print CIDADE.
    b.LocalPagamento = !local.isEmpty() ? local
                       : banco == 341   ? QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ")
                                        : TextoLaser(t, "CIDADE");
    b.DataVencimento = t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime();
    b.DataJuliana = TextoLaser(t, "VENCIMENTO_JULIANO");
    b.Parcela = TextoLaser(t, "PARCELA");
    b.TipoIdentificadorBoleto = static_cast<int>(NumeroLaser(t, "TIPO_IDENTIFICADOR_BOLETO"));
    b.CobrancaRegistrada = static_cast<int>(NumeroLaser(t, "COBRANCA_REGISTRADA"));
    // Banks 107 and 741 print their slips as Bradesco's.
    b.Cedente.ContaBancaria.Banco.Codigo(banco == 107 || banco == 741 ? QStringLiteral("237") : QString::number(banco));

    b.Cedente.Nome = TextoLaser(t, "NOME_CEDENTE").isEmpty() ? c.cedente : TextoLaser(t, "NOME_CEDENTE");
    if (NumeroLaser(t, "IMPRIME_ENDERECO_CEDENTE") == 1) b.Cedente.EnderecoCedente = TextoLaser(t, "ENDERECO_CEDENTE");
    // Padded with zeros to nine digits: 12345 becomes 000012345.
    b.Cedente.CodigoCedente = FormatFloat(QStringLiteral("000000000"), NumeroLaser(t, "CODIGO_CEDENTE"));
    b.Cedente.DigitoCodigoCedente = TextoLaser(t, "DIGITO_CEDENTE");
    b.Cedente.IdentificacaoEmpresa = TextoLaser(t, "IDENTIFICACAO_EMPRESA_COBRANCA");
    b.Cedente.CodigoConvenio = TextoLaser(t, "CODIGO_EMPRESA_BANCO");
    TgbContaBancaria& conta = b.Cedente.ContaBancaria;
    conta.NumeroConta = TextoLaser(t, "CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = TextoLaser(t, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = TextoLaser(t, "TIPO_CONTA");
    conta.BancoCorrespondente = correspondente;
    conta.UsoBanco = TextoLaser(t, "USO_BANCO_COBRANCA");
    conta.ImprimirDigitoBoleto = static_cast<int>(NumeroLaser(t, "IMPRIME_DIGITO_VERIFICADOR"));
    conta.CIP = TextoLaser(t, "CIP");
    b.AceiteDocumento = TextoLaser(t, "ACEITE_COBRANCA") == QLatin1String("S") ? adSim : adNao;
    if (banco == 453) {
        const QString id = TextoLaser(t, "IDENTIFICACAO_EMPRESA_COBRANCA");
        // The contract is cut out of the identification by position, counted from 0: two
        // characters from 4, seven from 6 and one from 13. "ABCD0112345678" gives 01, 1234567 and
        // 8. A shorter text gives shorter or empty parts and no error, as QString::mid stops at
        // the end.
        conta.TipoContrato = id.mid(4, 2);
        conta.NumeroContrato = id.mid(6, 7);
        conta.DigitoContrato = id.mid(13, 1);
    }
    if (correspondente == QLatin1String("320")) {
        b.Cedente.RazaoSocial = c.cedente;
        b.Cedente.NumeroCPFCGC = FormataDigitos15(c.cgc);
        b.Cedente.Endereco.Rua = c.endereco;
        b.Cedente.Endereco.CEP(c.cep);
        b.Cedente.Endereco.Bairro = c.bairro;
        b.Cedente.Endereco.Cidade = c.cidade;
        b.Cedente.Endereco.Estado(c.uf);
    }
    // Has to follow the block for correspondent 320, because both write the street and for these
    // titles ENDERECO_CEDENTE must win. The code tested is the one set on the component, where 107
    // and 741 were already turned into 237.
    if (conta.Banco.Codigo() == QLatin1String("399") && NumeroLaser(t, "COBRANCA_REGISTRADA") == 0) {
        b.Cedente.Endereco.Rua = TextoLaser(t, "ENDERECO_CEDENTE");
        b.Cedente.Endereco.Complemento = TextoLaser(t, "COMPLEMENTO_CEDENTE");
    }
    conta.CodigoAgencia = c.agencia;
    conta.DigitoAgencia = c.digitoAgencia;
    conta.CodigoAgenciaCorrespondente = c.agenciaCorrespondente;
    conta.DigitoAgenciaCorrespondente = c.digitoAgenciaCorrespondente;
    conta.NumeroContaCorrespondente = c.contaCorrespondente;
    conta.DigitoContaCorrespondente = c.digitoContaCorrespondente;

    // Bank 1 carries its agreement code at the front of the bank number: seven digits when the
    // number has 17, six for any other length. This replaces the CODIGO_EMPRESA_BANCO value set
    // earlier, so it must stay below it.
    if (banco == 1) b.Cedente.CodigoConvenio = c.nossoNumero.left(c.nossoNumero.size() == 17 ? 7 : 6);
    b.DataDocumento = t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    b.NumeroDocumento = TextoLaser(t, "NUMERO_TITULO");
    b.DataProcessamento = c.agora;
    b.NossoNumero = c.nossoNumero;
    b.Carteira = CarteiraLaser(t, banco, c.metodoFaturamento);

    const double valor = NumeroLaser(t, "VALOR");
    b.ValorDocumento = MoedaLaser(valor);
    // VALOR_DESCONTO is one column with two uses. METODO_H and METODO_E take it as a rebate, and
    // only METODO_E gives that rebate a date; the other methods take it as a discount with its
    // date.
    if (c.metodoFaturamento != QLatin1String("METODO_H") && c.metodoFaturamento != QLatin1String("METODO_E")) {
        b.DataDesconto = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDateTime();
        b.ValorDesconto = MoedaLaser(NumeroLaser(t, "VALOR_DESCONTO"));
    } else {
        b.ValorAbatimento = MoedaLaser(NumeroLaser(t, "VALOR_DESCONTO"));
        if (c.metodoFaturamento == QLatin1String("METODO_E")) b.DataAbatimento = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDateTime();
    }
    const double mora = NumeroLaser(t, "MORA_DIARIA");
    // Under METODO_C the row holds a daily percentage: 1000.00 at 0.2 gives 2.00 a day. Otherwise
    // MORA_DIARIA is already the amount and is taken as it is.
    b.ValorMoraJuros = MoedaLaser(c.calculoMora == QLatin1String("METODO_C") ? valor * mora / 100 : mora);

    // The order of the next steps matters: the observation comes first, then the species, then the
    // fixed instructions, which may add to the first or replace either.
    b.Instrucoes.clear();
    const bool comObservacao = !c.observacao.isEmpty();
    if (comObservacao) {
        if (correspondente != QLatin1String("320")) b.Instrucoes << QStringLiteral("  ");
        b.Instrucoes << c.observacao;
    }
    // Trimmed so that a padded "DM " still matches. A species other than these two leaves
    // EspecieDocumento as it was.
    const QString especie = TextoLaser(t, "ESPECIE_BOLETO").trimmed();
    if (especie == QLatin1String("DM")) b.EspecieDocumento = edDuplicataMercantil;
    else if (especie == QLatin1String("DMI")) b.EspecieDocumento = edDuplicataMercantialIndicacao;
    InstrucoesFixasLaser(b, t, c, banco, comObservacao);

    b.Sacado.Nome = TextoLaser(t, "NOME_CLIENTE");
    // Whatever is not F counts as a company, an empty type included, and its number goes through
    // FormataDigitos15. A person's number is taken as stored.
    if (TextoLaser(t, "TIPO_INSCRICAO") != QLatin1String("F")) {
        b.Sacado.NumeroCPFCGC = FormataDigitos15(TextoLaser(t, "CNPJ_CLIENTE"));
        b.Sacado.TipoInscricao = tiPessoaJuridica;
    } else {
        b.Sacado.NumeroCPFCGC = TextoLaser(t, "CNPJ_CLIENTE");
        b.Sacado.TipoInscricao = tiPessoaFisica;
    }
    b.Sacado.Endereco.Rua = TextoLaser(t, "ENDERECO");
    b.Sacado.Endereco.CEP(TextoLaser(t, "CEP"));
    b.Sacado.Endereco.Bairro = TextoLaser(t, "BAIRRO");
    b.Sacado.Endereco.Cidade = TextoLaser(t, "CIDADE");
    b.Sacado.Endereco.Estado(TextoLaser(t, "UF"));

    // The rebate is filled only when descontoAbatimentoBoleto is 1 and observacaoValorAbatimento
    // is not. Otherwise a default Currency is written, which also clears the rebate of an earlier
    // title.
    b.DescontoAbatimento = (c.descontoAbatimentoBoleto != 1 || c.observacaoValorAbatimento == 1)
                               ? Currency()
                               : MoedaLaser(NumeroLaser(t, "DESCONTO_ABATIMENTO"));
    // A title with a correspondent bank shows the guarantor only when IMPRIME_SACADOR_AVALISTA
    // asks for it.
    if (correspondente.isEmpty() || NumeroLaser(t, "IMPRIME_SACADOR_AVALISTA") == 1) {
        b.SacadoAvalista.Nome = TextoLaser(t, "SACADOR_AVALISTA");
        b.SacadoAvalista.NumeroCPFCGC = FormataDigitos15(TextoLaser(t, "CNPJ"));
    }
    // A negative value means no choice was made, and the component keeps its own setting.
    if (c.imprimeComprovanteEntrega >= 0) b.ImprimeComprovanteEntrega = c.imprimeComprovanteEntrega == 1 ? aSim : aNao;
}

