// The collection batch's file side: the remittance and return driver, the file
// plug-in of the banks with a layout, and the collection report.
#include "finance/boleto/cnab/gbCnabBancos.h"
#include "finance/boleto/cnab/gbCnabLayout.h"
#include "finance/boleto/gbBancoRegras.h"
#include "finance/boleto/gbRotinas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"
#include <QtCore/QFileInfo>

namespace gbcnab {

// Writes and reads the bank files of a collection batch and turns the batch into a text report.
// Both file methods of TgbCobranca settle the bank's code, get that bank's rules from
// RegrasDoBanco and hand them the batch with a list of lines. Writing takes the code from the
// first title and saves the list afterwards; reading takes it from the file's header line and
// leaves the titles to the bank's reader. The report does not touch the files: the Rel functions
// append to one TStringList, first a header block, then a block for each title.
void RegistrarArquivosCnab()
{
    // The lambdas capture nothing and build a bank object for the single call, so nothing kept in
    // that object passes from one file to the next.
    RegistrarArquivosBanco(QStringLiteral("341"),
                           [](TgbCobranca& c, QStringList& l) { return TgbBanco341().GerarRemessa(c, l); },
                           [](TgbCobranca& c, QStringList& l) { return TgbBanco341().LerRetorno(c, l); });
    RegistrarArquivosBanco(QStringLiteral("653"),
                           [](TgbCobranca& c, QStringList& l) { return TgbBanco653().GerarRemessa(c, l); },
                           [](TgbCobranca& c, QStringList& l) { return TgbBanco653().LerRetorno(c, l); });
    RegistrarArquivosBanco(QStringLiteral("104"),
                           [](TgbCobranca& c, QStringList& l) { return TgbBanco104().GerarRemessa(c, l); },
                           [](TgbCobranca& c, QStringList& l) { return TgbBanco104().LerRetorno(c, l); });
}

namespace {

// Registered when the module loads, so the bank classes find their layouts.
[[maybe_unused]] const bool cnabArquivosRegistrados = (RegistrarArquivosCnab(), true);

// Shared by the remittance and the return lookups below. It is built after the registration
// constant above it, since objects in one source file are initialised in order, so code run by the
// registration must not read it.
const QString kErroClasseArquivos = QStringLiteral("Processamento de arquivos remessa / retorno para o banco %s não está disponível");

// Report lines by occurrence type, borrowing CodigoDe with a whole UTF-8 line in the place of a
// code. CodigoDoValor must not be used on this table: it decodes Latin-1, and the "ê" of
// "ocorrência", two bytes in UTF-8, would come out as two characters.
const CodigoDe<TTipoOcorrencia> kLinhasOcorrencia[] = {
    {toRemessaRegistrar, "Tipo ocorrência  : Registrar o título no banco"},
    {toRemessaBaixar, "Tipo ocorrência  : Baixar o título no banco"},
    {toRemessaDebitarEmConta, "Tipo ocorrência  : Debitar em conta"},
    {toRemessaConcederAbatimento, "Tipo ocorrência  : Conceder abatimento"},
    {toRemessaCancelarAbatimento, "Tipo ocorrência  : Cancelar abatimento"},
    {toRemessaConcederDesconto, "Tipo ocorrência  : Conceder desconto"},
    {toRemessaCancelarDesconto, "Tipo ocorrência  : Cancelar desconto"},
    {toRemessaAlterarVencimento, "Tipo ocorrência  : Alterar vencimento"},
    {toRemessaProtestar, "Tipo ocorrência  : Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, "Tipo ocorrência  : Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, "Tipo ocorrência  : Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, "Tipo ocorrência  : Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, "Tipo ocorrência  : Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, "Tipo ocorrência  : Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, "Tipo ocorrência  : Registro do título foi recusado"},
    {toRetornoComandoRecusado, "Tipo ocorrência  : Comando recusado"},
    {toRetornoLiquidado, "Tipo ocorrência  : O título foi liquidado"},
    {toRetornoBaixado, "Tipo ocorrência  : O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, "Tipo ocorrência  : Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, "Tipo ocorrência  : Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, "Tipo ocorrência  : Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, "Tipo ocorrência  : Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, "Tipo ocorrência  : Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, "Tipo ocorrência  : Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, "Tipo ocorrência  : Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, "Tipo ocorrência  : Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, "Tipo ocorrência  : Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, "Tipo ocorrência  : Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, "Tipo ocorrência  : Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, "Tipo ocorrência  : Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, "Tipo ocorrência  : Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, "Tipo ocorrência  : Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, "Tipo ocorrência  : Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, "Tipo ocorrência  : Recebimento de instrução para protestar título"},
    {toRetornoProtestado, "Tipo ocorrência  : Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "Tipo ocorrência  : Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, "Tipo ocorrência  : Protesto sustado"},
    {toRetornoDebitoEmConta, "Tipo ocorrência  : Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, "Tipo ocorrência  : Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, "Tipo ocorrência  : Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "Tipo ocorrência  : Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, "Tipo ocorrência  : Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, "Tipo ocorrência  : Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, "Tipo ocorrência  : Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, "Tipo ocorrência  : Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, "Tipo ocorrência  : Juros dispensados"},
    {toRetornoManutencaoTituloVencido, "Tipo ocorrência  : Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "Tipo ocorrência  : Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, "Tipo ocorrência  : Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, "Tipo ocorrência  : Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, "Tipo ocorrência  : Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, "Tipo ocorrência  : Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, "Tipo ocorrência  : Débito de tarifas"},
    {toRetornoOutrasOcorrencias, "Tipo ocorrência  : Outra ocorrência de retorno"},
};

QString RelTexto(const char* utf8) { return QString::fromUtf8(utf8); }
QString RelData(TDateTime d) { return DateToStr(d); }
QString RelValor(Currency v) { return FormatCurr(QStringLiteral("#,##0.00"), v); }
// A stored value of exactly 0 stands for no date, the convention that decides which date lines a
// title gets.
bool RelTemData(TDateTime d) { return d.value != 0; }
// Strictly above zero: a negative amount is left out of the report just as a zero one is.
bool RelAcimaDeZero(Currency v) { return v > Currency(); }

// The first matching entry wins. A type absent from the table still gets a line, so each title's
// block opens with an occurrence whatever the value.
QString RelLinhaOcorrencia(TTipoOcorrencia t)
{
    for (const auto& o : kLinhasOcorrencia)
        if (o.valor == t) return RelTexto(o.codigo);
    return QStringLiteral("Tipo ocorrência  : Outra ocorrência não identificada");
}

// The identity, address, bank and (for the payee) payee-code lines of a party.
void RelBlocoPessoa(TStringList& r, const TgbPessoa& p, const TgbCedente* cedente)
{
    // The name line is written whatever the party holds, even with an empty name. Any registration
    // type other than the two handled here shows its number as stored, without a mask.
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        r.Add(QStringLiteral(" Nome / CPF      : ") + p.Nome + QStringLiteral(" / ")
              + AplicarMascara(QStringLiteral("!###\\.###\\.###\\.###\\-##;0; "), p.NumeroCPFCGC));
        break;
    case tiPessoaJuridica:
        r.Add(QStringLiteral(" Nome / CNPJ     : ") + p.Nome + QStringLiteral(" / ")
              + AplicarMascara(QStringLiteral("!##\\.###\\.###\\/####\\-##;0; "), p.NumeroCPFCGC));
        break;
    default:
        r.Add(QStringLiteral(" Nome / Inscrição: ") + p.Nome + QStringLiteral(" / ") + p.NumeroCPFCGC);
        break;
    }
    const TgbEndereco& e = p.Endereco;
    // One filled part is enough to print the line, and the separators stay for the blank ones:
    // with only the street "Rua A" and the city "Santos" the text runs "Rua A   -  - Santos -  - "
    // before the masked postal code.
    if (!(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado() + e.CEP()).trimmed().isEmpty())
        r.Add(QStringLiteral(" Endereço        : ") + e.Rua + QLatin1Char(' ') + e.Numero + QLatin1Char(' ') + e.Complemento
              + QStringLiteral(" - ") + e.Bairro + QStringLiteral(" - ") + e.Cidade + QStringLiteral(" - ") + e.Estado()
              + QStringLiteral(" - ") + AplicarMascara(QStringLiteral("#####\\-##;0; "), e.CEP()));
    const TgbContaBancaria& c = p.ContaBancaria;
    // The bank's code alone decides: an agency and account stored without it are not printed.
    if (!c.Banco.Codigo().trimmed().isEmpty())
        r.Add(QStringLiteral(" Banco/Ag./Conta : ") + c.Banco.Codigo() + QLatin1Char('-') + c.Banco.Digito() + QStringLiteral(" - ")
              + c.Banco.Nome() + QStringLiteral(" / ") + c.CodigoAgencia.trimmed() + QStringLiteral(" / ")
              + c.NumeroConta.trimmed() + QLatin1Char('-') + c.DigitoConta.trimmed());
    // The payer's call passes null and so never gets this line. For the payee, a code or a digit
    // alone is enough to print it.
    if (cedente && !(cedente->CodigoCedente + cedente->DigitoCodigoCedente).trimmed().isEmpty())
        r.Add(QStringLiteral(" Código cedente  : ") + cedente->CodigoCedente.trimmed() + QLatin1Char('-')
              + cedente->DigitoCodigoCedente.trimmed());
}

void RelCabecalho(TStringList& r, const TgbCobranca& c)
{
    // Indexed directly by the enum's value, so the entries must keep the order of the layout
    // constants, counted from 0 at laCNAB240. A constant added to the enum needs its text at the
    // same place here.
    static const char* const kLayouts[] = {"Layout do arquivo: CNAB240", "Layout do arquivo: CNAB400",
                                           "Layout do arquivo: Outro"};
    static const char* const kMovimentos[] = {"Tipo de movimento: Remessa", "Tipo de movimento: Retorno",
                                              "Tipo de movimento: Remessa - Teste", "Tipo de movimento: Retorno - Teste",
                                              "Tipo de movimento: Outro"};
    const QString regua(80, QLatin1Char('='));
    r.Add(regua);
    r.Add(QString());
    r.Add(QStringLiteral("Nome do arquivo  : ") + c.NomeArquivo);
    r.Add(QStringLiteral("Número do arquivo: ") + QString::number(c.NumeroArquivo));
    r.Add(QStringLiteral("Data do arquivo  : ") + DateTimeToStr(c.DataArquivo));
    // The range test keeps the index inside the array: a value outside laCNAB240 to laOutro is
    // shown as "Outro" instead of reading past the end. The movement below is guarded the same
    // way.
    const int layout = c.LayoutArquivo >= laCNAB240 && c.LayoutArquivo <= laOutro ? c.LayoutArquivo : laOutro;
    r.Add(RelTexto(kLayouts[layout]));
    const int movimento = c.TipoMovimento >= tmRemessa && c.TipoMovimento <= tmOutro ? c.TipoMovimento : tmOutro;
    r.Add(RelTexto(kMovimentos[movimento]));
    r.Add(QString());
    r.Add(regua);
}

// Appends one title's block, from an empty line to a dashed rule. Texts are tested trimmed but
// printed as stored; optional dates and amounts are left out when they hold nothing.
void RelTitulo(TStringList& r, const TgbTitulo& t)
{
    // Both arguments are evaluated before the condition is looked at, so the line's text is built
    // even when it is dropped. Use it only where building the text is harmless with an empty
    // value.
    const auto se = [&r](bool condicao, const QString& linha) {
        if (condicao) r.Add(linha);
    };
    r.Add(QString());
    r.Add(RelLinhaOcorrencia(t.TipoOcorrencia));
    se(!t.MotivoRejeicaoComando.trimmed().isEmpty(), QStringLiteral("Motivo rejeição  : ") + t.MotivoRejeicaoComando);
    se(!t.SeuNumero.trimmed().isEmpty(), QStringLiteral("Seu número       : ") + t.SeuNumero);
    // A plain if rather than the helper above, so that the check digit is calculated only when
    // there is a number and the payee's account asks for the digit to be printed.
    if (!t.NossoNumero.trimmed().isEmpty())
        r.Add(QStringLiteral("Nosso número     : ") + t.NossoNumero
              + (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1 ? QLatin1Char('-') + t.CalcularDigitoNossoNumero() : QString()));
    se(!t.Carteira.trimmed().isEmpty(), QStringLiteral("Carteira         : ") + t.Carteira);
    se(!t.NumeroDocumento.trimmed().isEmpty(), QStringLiteral("Número documento : ") + t.NumeroDocumento);
    se(RelTemData(t.DataDocumento), QStringLiteral("Data documento   : ") + RelData(t.DataDocumento));
    se(RelTemData(t.DataVencimento), QStringLiteral("Data vencimento  : ") + RelData(t.DataVencimento));
    se(RelTemData(t.DataOcorrencia), QStringLiteral("Data ocorrência  : ") + RelData(t.DataOcorrencia));
    se(RelTemData(t.DataCredito), QStringLiteral("Data crédito     : ") + RelData(t.DataCredito));
    // Not conditional: a title without an amount still shows a zero here.
    r.Add(QStringLiteral("Valor documento  : ") + RelValor(t.ValorDocumento));
    se(RelAcimaDeZero(t.ValorDespesaCobranca), QStringLiteral("Despesa cobrança : ") + RelValor(t.ValorDespesaCobranca));
    se(RelTemData(t.DataAbatimento), QStringLiteral("Abatimento até   : ") + RelData(t.DataAbatimento));
    se(RelAcimaDeZero(t.ValorAbatimento), QStringLiteral("Valor abatimento : ") + RelValor(t.ValorAbatimento));
    // The amount governs the pair: a discount date without an amount prints nothing. With both,
    // the amount is labelled as per day; without a date, as a plain value. Interest below follows
    // the same pattern.
    if (RelAcimaDeZero(t.ValorDesconto)) {
        if (RelTemData(t.DataDesconto)) {
            r.Add(QStringLiteral("Desconto até     : ") + RelData(t.DataDesconto));
            r.Add(QStringLiteral("Vr. desconto/dia : ") + RelValor(t.ValorDesconto));
        } else {
            r.Add(QStringLiteral("Valor desconto   : ") + RelValor(t.ValorDesconto));
        }
    }
    if (RelAcimaDeZero(t.ValorMoraJuros)) {
        if (RelTemData(t.DataMoraJuros)) {
            r.Add(QStringLiteral("Juros a partir de: ") + RelData(t.DataMoraJuros));
            r.Add(QStringLiteral("Valor juros/dia  : ") + RelValor(t.ValorMoraJuros));
        } else {
            r.Add(QStringLiteral("Valor mora/juros : ") + RelValor(t.ValorMoraJuros));
        }
    }
    se(RelAcimaDeZero(t.ValorOutrosCreditos), QStringLiteral("Outros acréscimos: ") + RelValor(t.ValorOutrosCreditos));
    se(RelAcimaDeZero(t.ValorIOF), QStringLiteral("Valor IOF        : ") + RelValor(t.ValorIOF));
    // Depends on the credit date, not on the result, so a zero or negative net is printed too. For
    // a document of 100.00 with a 2.50 collection charge and 1.20 interest, the others zero, it
    // shows 98.70.
    se(RelTemData(t.DataCredito),
       QStringLiteral("Valor do crédito : ")
           + RelValor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto + t.ValorMoraJuros
                      + t.ValorOutrosCreditos - t.ValorOutrasDespesas));
    se(RelTemData(t.DataProtesto), QStringLiteral("Protestar em     : ") + RelData(t.DataProtesto));
    se(RelTemData(t.DataBaixa), QStringLiteral("Baixar em        : ") + RelData(t.DataBaixa));
    r.Add(QStringLiteral("CEDENTE"));
    // The payee goes in twice: as the party for the common lines and as the pointer that enables
    // the payee-code line.
    RelBlocoPessoa(r, t.Cedente, &t.Cedente);
    r.Add(QStringLiteral("SACADO"));
    RelBlocoPessoa(r, t.Sacado, nullptr);
    // Joined first so that one test covers the whole list: instructions that are all blank leave
    // only line breaks, which trim to nothing, and the heading is dropped too. Otherwise they are
    // added as a single string with the breaks inside, so an item of the report may span several
    // lines.
    const QString instrucoes = t.Instrucoes.join(QStringLiteral("\r\n"));
    if (!instrucoes.trimmed().isEmpty()) {
        r.Add(QStringLiteral("<INSTRUÇÕES>     :"));
        r.Add(instrucoes);
    }
    r.Add(QString());
    r.Add(QString(80, QLatin1Char('-')));
}

} // namespace

} // namespace gbcnab

// Returns what the bank's writer answers; an empty batch raises instead. The file is written to
// NomeArquivo only on true.
bool TgbCobranca::GerarRemessa()
{
    // Must come before the bank lookup, which reads the title at index 0.
    if (Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    QStringList linhas;
    // A test remittance stays one; any other type, such as tmRetorno left by an earlier reading,
    // becomes tmRemessa. The batch keeps the change even if the generation then fails.
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;
    // The first title's bank decides for the whole file; the other titles are not compared with it
    // here.
    const auto regras = RegrasDoBanco(Titulos.Items(0).Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("GerarRemessa"),
                                      gbcnab::kErroClasseArquivos,
                                      QStringLiteral("A geração de arquivo remessa para o banco %s não está disponível"));
    const bool gerou = regras->GerarRemessa(*this, linhas);
    // Saved only after all lines are ready, so a refused title leaves a previous file of that name
    // as it was. Cp1252 uses one byte per character, which keeps a 400-character record at 400
    // bytes; in UTF-8 each accented letter would push the later fields along.
    if (gerou) TStringList(linhas).SaveToFile(NomeArquivo, TextEncoding::Cp1252);
    return gerou;
}

// Loads NomeArquivo, recognises the layout by the length and marks of its first line, then passes
// all lines to the bank's reader. False means only that the file has two lines or fewer; a missing
// file or an unrecognised header raises.
bool TgbCobranca::LerRetorno()
{
    // Done before any check, so a call that fails or returns false also leaves the batch without
    // its former titles.
    Titulos.Clear();
    // isFile is also false for a folder, which therefore gets the same message as a missing file.
    if (!QFileInfo(NomeArquivo).isFile())
        throw Exception(Format(QStringLiteral("O arquivo %s não foi localizado"), {NomeArquivo}));
    // Has to precede the load, which brings the whole file into memory.
    RefuseFileLargerThan(NomeArquivo);
    TStringList arquivo;
    arquivo.LoadFromFile(NomeArquivo);
    QStringList linhas = arquivo.ToQStringList();
    // A header and a trailer alone carry no title. The test also ensures that first() below has a
    // line to return, and leaving here keeps the batch's former layout and movement type.
    if (linhas.size() <= 2) return false;

    // A reference into linhas, which the bank's reader receives as a modifiable list: do not use
    // it after that call.
    const QString& primeira = linhas.first();
    QString banco;
    // The length must match exactly: a header of 399 characters, say with a trailing blank lost,
    // fits neither layout and is refused.
    if (primeira.size() == 240) {
        LayoutArquivo = laCNAB240;
        // Index 142 is position 143 of the record, counted from 1; the length test above
        // guarantees that it exists.
        if (primeira.at(142) != QLatin1Char('2'))
            throw Exception(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        banco = primeira.left(3);
    } else if (primeira.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (!primeira.startsWith(QLatin1String("02RETORNO01COBRANCA")))
            throw Exception(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        // Positions 77 to 79 of the CNAB400 header, where CNAB240 has the bank's code in positions
        // 1 to 3.
        banco = primeira.mid(76, 3);
    } else {
        // Stored before raising, so a report made after the refusal shows the layout as "Outro".
        LayoutArquivo = laOutro;
        throw Exception(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    // Set once the header is accepted and before the bank's reader runs; that reader gets the
    // batch itself and can still change it.
    TipoMovimento = tmRetorno;
    // The code comes from the file because the titles were cleared at the start and no longer tell
    // the bank.
    const auto regras = RegrasDoBanco(banco, QStringLiteral("LerRetorno"), gbcnab::kErroClasseArquivos,
                                      QStringLiteral("O processamento de arquivo retorno do banco %s não está disponível"));
    // The file was read whatever the bank's reader answers: a bank without a return
    // layout leaves the titles empty.
    (void)regras->LerRetorno(*this, linhas);
    return true;
}

// Builds a new list at each call, with the titles in batch order, and leaves the batch unchanged.
// An empty batch gives just the nine lines of the header block.
TStringList TgbCobranca::GerarRelatorio() const
{
    TStringList r;
    gbcnab::RelCabecalho(r, *this);
    for (int i = 0; i < Titulos.Count(); ++i) gbcnab::RelTitulo(r, Titulos.Items(i));
    return r;
}

// The same report under a second name; a change to its content belongs in GerarRelatorio, so that
// both stay equal.
TStringList TgbCobranca::Relatorio() const
{
    return GerarRelatorio();
}
