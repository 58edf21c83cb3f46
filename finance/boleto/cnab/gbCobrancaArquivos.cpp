// The collection batch's file side: the remittance and return driver, the file
// plug-in of the banks with a layout, and the collection report.
#include "finance/boleto/cnab/gbCnabBancos.h"
#include "finance/boleto/cnab/gbCnabLayout.h"
#include "finance/boleto/gbBancoRegras.h"
#include "finance/boleto/gbRotinas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include <QtCore/QFileInfo>

namespace gbcnab {

void RegistrarArquivosCnab()
{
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

const QString kErroClasseArquivos = QStringLiteral("Processamento de arquivos remessa / retorno para o banco %s não está disponível");

const CodigoDe<TTipoOcorrencia> kLinhasOcorrencia[] = {
    {toRemessaRegistrar, "Registrar o título no banco"},
    {toRemessaBaixar, "Baixar o título no banco"},
    {toRemessaDebitarEmConta, "Debitar em conta"},
    {toRemessaConcederAbatimento, "Conceder abatimento"},
    {toRemessaCancelarAbatimento, "Cancelar abatimento"},
    {toRemessaConcederDesconto, "Conceder desconto"},
    {toRemessaCancelarDesconto, "Cancelar desconto"},
    {toRemessaAlterarVencimento, "Alterar vencimento"},
    {toRemessaProtestar, "Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, "Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, "Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, "Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, "Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, "Registro do título foi recusado"},
    {toRetornoComandoRecusado, "Comando recusado"},
    {toRetornoLiquidado, "O título foi liquidado"},
    {toRetornoBaixado, "O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, "Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, "Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, "Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, "Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, "Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, "Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, "Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, "Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, "Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, "Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, "Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, "Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, "Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, "Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, "Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, "Recebimento de instrução para protestar título"},
    {toRetornoProtestado, "Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, "Protesto sustado"},
    {toRetornoDebitoEmConta, "Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, "Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, "Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, "Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, "Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, "Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, "Juros dispensados"},
    {toRetornoManutencaoTituloVencido, "Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, "Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, "Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, "Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, "Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, "Débito de tarifas"},
    {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
};

QString RelTexto(const char* utf8) { return QString::fromUtf8(utf8); }
QString RelData(TDateTime d) { return DateToStr(d); }
QString RelValor(Currency v) { return FormatCurr(QStringLiteral("#,##0.00"), v); }
bool RelTemData(TDateTime d) { return d.value != 0; }
bool RelAcimaDeZero(Currency v) { return v > Currency(); }

QString RelLinhaOcorrencia(TTipoOcorrencia t)
{
    QString texto = QStringLiteral("Outra ocorrência não identificada");
    for (const auto& o : kLinhasOcorrencia)
        if (o.valor == t) texto = RelTexto(o.codigo);
    return QStringLiteral("Tipo ocorrência  : ") + texto;
}

// The identity, address, bank and (for the payee) payee-code lines of a party.
void RelBlocoPessoa(TStringList& r, const TgbPessoa& p, const TgbCedente* cedente)
{
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        r.Add(QStringLiteral(" Nome / CPF      : ") + p.Nome + QStringLiteral(" / ")
              + AplicarMascara(QStringLiteral("!000\\.000\\.000\\-00;0; "), p.NumeroCPFCGC));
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
    if (!(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado() + e.CEP()).trimmed().isEmpty())
        r.Add(QStringLiteral(" Endereço        : ") + e.Rua + QLatin1Char(' ') + e.Numero + QLatin1Char(' ') + e.Complemento
              + QStringLiteral(" - ") + e.Bairro + QStringLiteral(" - ") + e.Cidade + QStringLiteral(" - ") + e.Estado()
              + QStringLiteral(" - ") + AplicarMascara(QStringLiteral("#####\\-##;0; "), e.CEP()));
    const TgbContaBancaria& c = p.ContaBancaria;
    if (!c.Banco.Codigo().trimmed().isEmpty())
        r.Add(QStringLiteral(" Banco/Ag./Conta : ") + c.Banco.Codigo() + QLatin1Char('-') + c.Banco.Digito() + QStringLiteral(" - ")
              + c.Banco.Nome() + QStringLiteral(" / ") + c.CodigoAgencia.trimmed() + QStringLiteral(" / ")
              + c.NumeroConta.trimmed() + QLatin1Char('-') + c.DigitoConta.trimmed());
    if (cedente && !(cedente->CodigoCedente + cedente->DigitoCodigoCedente).trimmed().isEmpty())
        r.Add(QStringLiteral(" Código cedente  : ") + cedente->CodigoCedente.trimmed() + QLatin1Char('-')
              + cedente->DigitoCodigoCedente.trimmed());
}

void RelCabecalho(TStringList& r, const TgbCobranca& c)
{
    static const char* const kLayouts[] = {"CNAB240", "CNAB400", "Outro"};
    static const char* const kMovimentos[] = {"Remessa", "Retorno", "Remessa - Teste", "Retorno - Teste", "Outro"};
    const QString regua(80, QLatin1Char('='));
    r.Add(regua);
    r.Add(QString());
    r.Add(QStringLiteral("Nome do arquivo  : ") + c.NomeArquivo);
    r.Add(QStringLiteral("Número do arquivo: ") + QString::number(c.NumeroArquivo));
    r.Add(QStringLiteral("Data do arquivo  : ") + DateTimeToStr(c.DataArquivo));
    const int layout = c.LayoutArquivo >= laCNAB240 && c.LayoutArquivo <= laOutro ? c.LayoutArquivo : laOutro;
    r.Add(QStringLiteral("Layout do arquivo: ") + RelTexto(kLayouts[layout]));
    const int movimento = c.TipoMovimento >= tmRemessa && c.TipoMovimento <= tmOutro ? c.TipoMovimento : tmOutro;
    r.Add(QStringLiteral("Tipo de movimento: ") + RelTexto(kMovimentos[movimento]));
    r.Add(QString());
    r.Add(regua);
}

void RelTitulo(TStringList& r, const TgbTitulo& t)
{
    const auto se = [&r](bool condicao, const QString& linha) {
        if (condicao) r.Add(linha);
    };
    r.Add(QString());
    r.Add(RelLinhaOcorrencia(t.TipoOcorrencia));
    se(!t.MotivoRejeicaoComando.trimmed().isEmpty(), QStringLiteral("Motivo rejeição  : ") + t.MotivoRejeicaoComando);
    se(!t.SeuNumero.trimmed().isEmpty(), QStringLiteral("Seu número       : ") + t.SeuNumero);
    if (!t.NossoNumero.trimmed().isEmpty())
        r.Add(QStringLiteral("Nosso número     : ") + t.NossoNumero
              + (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1 ? QLatin1Char('-') + t.CalcularDigitoNossoNumero() : QString()));
    se(!t.Carteira.trimmed().isEmpty(), QStringLiteral("Carteira         : ") + t.Carteira);
    se(!t.NumeroDocumento.trimmed().isEmpty(), QStringLiteral("Número documento : ") + t.NumeroDocumento);
    se(RelTemData(t.DataDocumento), QStringLiteral("Data documento   : ") + RelData(t.DataDocumento));
    se(RelTemData(t.DataVencimento), QStringLiteral("Data vencimento  : ") + RelData(t.DataVencimento));
    se(RelTemData(t.DataOcorrencia), QStringLiteral("Data ocorrência  : ") + RelData(t.DataOcorrencia));
    se(RelTemData(t.DataCredito), QStringLiteral("Data crédito     : ") + RelData(t.DataCredito));
    r.Add(QStringLiteral("Valor documento  : ") + RelValor(t.ValorDocumento));
    se(RelAcimaDeZero(t.ValorDespesaCobranca), QStringLiteral("Despesa cobrança : ") + RelValor(t.ValorDespesaCobranca));
    se(RelTemData(t.DataAbatimento), QStringLiteral("Abatimento até   : ") + RelData(t.DataAbatimento));
    se(RelAcimaDeZero(t.ValorAbatimento), QStringLiteral("Valor abatimento : ") + RelValor(t.ValorAbatimento));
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
    se(RelTemData(t.DataCredito),
       QStringLiteral("Valor do crédito : ")
           + RelValor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto + t.ValorMoraJuros
                      + t.ValorOutrosCreditos - t.ValorOutrasDespesas));
    se(RelTemData(t.DataProtesto), QStringLiteral("Protestar em     : ") + RelData(t.DataProtesto));
    se(RelTemData(t.DataBaixa), QStringLiteral("Baixar em        : ") + RelData(t.DataBaixa));
    r.Add(QStringLiteral("CEDENTE"));
    RelBlocoPessoa(r, t.Cedente, &t.Cedente);
    r.Add(QStringLiteral("SACADO"));
    RelBlocoPessoa(r, t.Sacado, nullptr);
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

bool TgbCobranca::GerarRemessa()
{
    if (Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    QStringList linhas;
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;
    const auto regras = RegrasDoBanco(Titulos.Items(0).Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("GerarRemessa"),
                                      gbcnab::kErroClasseArquivos,
                                      QStringLiteral("A geração de arquivo remessa para o banco %s não está disponível"));
    const bool gerou = regras->GerarRemessa(*this, linhas);
    if (gerou) TStringList(linhas).SaveToFile(NomeArquivo, TextEncoding::Cp1252);
    return gerou;
}

bool TgbCobranca::LerRetorno()
{
    Titulos.Clear();
    if (!QFileInfo(NomeArquivo).isFile())
        throw Exception(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    TStringList arquivo;
    arquivo.LoadFromFile(NomeArquivo);
    QStringList linhas = arquivo.ToQStringList();
    if (linhas.size() <= 2) return false;

    const QString& primeira = linhas.first();
    QString banco;
    if (primeira.size() == 240) {
        LayoutArquivo = laCNAB240;
        if (primeira.at(142) != QLatin1Char('2'))
            throw Exception(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        banco = primeira.left(3);
    } else if (primeira.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (!primeira.startsWith(QLatin1String("02RETORNO01COBRANCA")))
            throw Exception(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        banco = primeira.mid(76, 3);
    } else {
        LayoutArquivo = laOutro;
        throw Exception(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    TipoMovimento = tmRetorno;
    const auto regras = RegrasDoBanco(banco, QStringLiteral("LerRetorno"), gbcnab::kErroClasseArquivos,
                                      QStringLiteral("O processamento de arquivo retorno do banco %s não está disponível"));
    return regras->LerRetorno(*this, linhas);
}

TStringList TgbCobranca::GerarRelatorio() const
{
    TStringList r;
    gbcnab::RelCabecalho(r, *this);
    for (int i = 0; i < Titulos.Count(); ++i) gbcnab::RelTitulo(r, Titulos.Items(i));
    return r;
}

TStringList TgbCobranca::Relatorio() const
{
    return GerarRelatorio();
}
