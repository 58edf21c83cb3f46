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

const CodigoDe<TTipoOcorrencia> kOcorrenciasRemessa341[] = {
    {toRemessaRegistrar, "01"},          {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"}, {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},  {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},          {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaDispensarJuros, "47"},
};

const CodigoDe<TEspecieDocumento> kEspeciesRemessa341[] = {
    {edDuplicataMercantil, "01"}, {edDuplicataMercantialIndicacao, "01"}, {edNotaPromissoria, "02"},
    {edNotaPromissoriaRural, "02"}, {edNotaSeguro, "03"}, {edMensalidadeEscolar, "04"}, {edRecibo, "05"},
    {edContrato, "06"}, {edCosseguros, "07"}, {edDuplicataServico, "08"}, {edDuplicataServicoIndicacao, "08"},
    {edLetraCambio, "09"}, {edNotaDebito, "13"},
};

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

const FaixaDe<TEspecieDocumento> kEspeciesRetorno341[] = {
    {1, 1, edDuplicataMercantil}, {2, 2, edNotaPromissoria}, {3, 3, edNotaSeguro}, {4, 4, edMensalidadeEscolar},
    {5, 5, edRecibo},             {6, 6, edContrato},        {7, 7, edCosseguros}, {8, 8, edDuplicataServico},
    {9, 9, edLetraCambio},        {13, 13, edNotaDebito},
};

const CampoRemessa kCabecalho341[] = {
    {1, 11, T::Literal, "01REMESSA01", nullptr},
    {12, 15, T::X, "serviço", [](const ContextoRemessa&) -> Dado { return "COBRANCA"; }},
    {27, 4, T::N, "agência", [](const ContextoRemessa& c) -> Dado { return ContaDe(c).CodigoAgencia; }},
    {31, 2, T::Literal, "00", nullptr},
    {33, 5, T::N, "conta", [](const ContextoRemessa& c) -> Dado { return ContaDe(c).NumeroConta; }},
    {38, 1, T::X, "dígito da conta", [](const ContextoRemessa& c) -> Dado { return ContaDe(c).DigitoConta; }},
    {39, 8, T::Brancos, "", nullptr},
    {47, 30, T::X, "nome do cedente", [](const ContextoRemessa& c) -> Dado { return c.titulo.Cedente.Nome; }},
    {77, 3, T::N, "banco", [](const ContextoRemessa& c) -> Dado { return ContaDe(c).Banco.Codigo(); }},
    {80, 15, T::X, "nome do banco", [](const ContextoRemessa& c) -> Dado { return ContaDe(c).Banco.Nome(); }},
    {95, 6, T::Data, "data do arquivo", [](const ContextoRemessa& c) -> Dado { return c.cobranca.DataArquivo; }},
    {101, 294, T::Brancos, "", nullptr},
    {395, 6, T::Literal, "000001", nullptr},
};

const CampoRemessa kDetalhe341[] = {
    {1, 1, T::Literal, "1", nullptr},
    {2, 2, T::Codigo, "inscrição do cedente", [](const ContextoRemessa& c) -> Dado { return Inscricao2(c.titulo.Cedente.TipoInscricao); }},
    {4, 14, T::N, "CPF/CNPJ do cedente", [](const ContextoRemessa& c) -> Dado { return c.titulo.Cedente.NumeroCPFCGC; }},
    {18, 4, T::N, "agência", [](const ContextoRemessa& c) -> Dado { return ContaDe(c).CodigoAgencia; }},
    {22, 2, T::Literal, "00", nullptr},
    {24, 5, T::N, "conta", [](const ContextoRemessa& c) -> Dado { return ContaDe(c).NumeroConta; }},
    {29, 1, T::X, "dígito da conta", [](const ContextoRemessa& c) -> Dado { return ContaDe(c).DigitoConta; }},
    {30, 8, T::Brancos, "", nullptr},
    {38, 25, T::X, "seu número", [](const ContextoRemessa& c) -> Dado { return c.titulo.SeuNumero; }},
    {63, 8, T::N, "nosso número", [](const ContextoRemessa& c) -> Dado { return c.titulo.NossoNumero; }},
    {71, 13, T::Zeros, "", nullptr},
    {84, 3, T::N, "carteira", [](const ContextoRemessa& c) -> Dado { return c.titulo.Carteira; }},
    {87, 21, T::Brancos, "", nullptr},
    {108, 1, T::Literal, "I", nullptr},
    {109, 2, T::Codigo, "ocorrência", [](const ContextoRemessa& c) -> Dado { return CodigoDaOcorrencia(kOcorrenciasRemessa341, c.titulo); }},
    {111, 10, T::X, "número do documento", [](const ContextoRemessa& c) -> Dado { return c.titulo.NumeroDocumento; }},
    {121, 6, T::Data, "vencimento", [](const ContextoRemessa& c) -> Dado { return c.titulo.DataVencimento; }},
    {127, 13, T::Valor, "valor do documento", [](const ContextoRemessa& c) -> Dado { return c.titulo.ValorDocumento; }},
    {140, 3, T::N, "banco", [](const ContextoRemessa& c) -> Dado { return ContaDe(c).Banco.Codigo(); }},
    {143, 5, T::Zeros, "", nullptr},
    {148, 2, T::Codigo, "espécie", [](const ContextoRemessa& c) -> Dado { return CodigoDoValor<TEspecieDocumento>(kEspeciesRemessa341, c.titulo.EspecieDocumento, "99"); }},
    {150, 1, T::Codigo, "aceite", [](const ContextoRemessa& c) -> Dado { return Aceite(c.titulo); }},
    {151, 6, T::Data, "data do documento", [](const ContextoRemessa& c) -> Dado { return c.titulo.DataDocumento; }},
    {157, 4, T::Brancos, "", nullptr},
    {161, 13, T::Valor, "mora/juros", [](const ContextoRemessa& c) -> Dado { return c.titulo.ValorMoraJuros; }},
    {174, 6, T::DataOuZeros, "data do desconto", [](const ContextoRemessa& c) -> Dado { return c.titulo.DataDesconto; }},
    {180, 13, T::Valor, "desconto", [](const ContextoRemessa& c) -> Dado { return c.titulo.ValorDesconto; }},
    {193, 13, T::Valor, "IOF", [](const ContextoRemessa& c) -> Dado { return c.titulo.ValorIOF; }},
    {206, 13, T::Valor, "abatimento", [](const ContextoRemessa& c) -> Dado { return c.titulo.ValorAbatimento; }},
    {219, 2, T::Codigo, "inscrição do sacado", [](const ContextoRemessa& c) -> Dado { return Inscricao2(c.titulo.Sacado.TipoInscricao); }},
    {221, 14, T::N, "CPF/CNPJ do sacado", [](const ContextoRemessa& c) -> Dado { return c.titulo.Sacado.NumeroCPFCGC; }},
    {235, 30, T::X, "nome do sacado", [](const ContextoRemessa& c) -> Dado { return c.titulo.Sacado.Nome; }},
    {265, 10, T::Brancos, "", nullptr},
    {275, 40, T::X, "endereço do sacado", [](const ContextoRemessa& c) -> Dado { return EnderecoLinha(c.titulo.Sacado.Endereco); }},
    {315, 12, T::X, "bairro", [](const ContextoRemessa& c) -> Dado { return c.titulo.Sacado.Endereco.Bairro; }},
    {327, 8, T::Z, "CEP", [](const ContextoRemessa& c) -> Dado { return c.titulo.Sacado.Endereco.CEP(); }},
    {335, 15, T::X, "cidade", [](const ContextoRemessa& c) -> Dado { return c.titulo.Sacado.Endereco.Cidade; }},
    {350, 2, T::B, "estado", [](const ContextoRemessa& c) -> Dado { return c.titulo.Sacado.Endereco.Estado(); }},
    {352, 43, T::Brancos, "", nullptr},
    {395, 6, T::N, "número do registro", [](const ContextoRemessa& c) -> Dado { return c.indice + 2; }},
};

const CampoRemessa kTrailer341[] = {
    {1, 1, T::Literal, "9", nullptr},
    {2, 393, T::Brancos, "", nullptr},
    {395, 6, T::N, "número do registro", [](const ContextoRemessa& c) -> Dado { return c.cobranca.Titulos.Count() + 2; }},
};

const CampoRetorno kCabecalhoRetorno341[] = {
    {47, 30, L::Texto, "nome do cedente", [](ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.Nome = v.texto.trimmed(); }},
    {77, 3, L::Texto, "banco", [](ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.ContaBancaria.Banco.Codigo(v.texto); }},
    {95, 6, L::Data, "data do arquivo", [](ContextoRetorno& c, const Lido& v) { c.cobranca.DataArquivo = v.data; }},
    {109, 5, L::Inteiro, "número do arquivo", [](ContextoRetorno& c, const Lido& v) { c.cobranca.NumeroArquivo = v.numero; }},
};

const CampoRetorno kDetalheRetorno341[] = {
    {2, 2, L::Texto, "inscrição do cedente", [](ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.TipoInscricao = InscricaoLida(v.texto); }},
    {4, 14, L::Texto, "CPF/CNPJ do cedente", [](ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.NumeroCPFCGC = v.texto; }},
    {18, 4, L::Texto, "agência", [](ContextoRetorno& c, const Lido& v) { c.titulo.Cedente.ContaBancaria.CodigoAgencia = v.texto; }},
    {24, 5, L::Texto, "conta", [](ContextoRetorno& c, const Lido& v) {
         c.titulo.Cedente.ContaBancaria.NumeroConta = v.texto;
         c.titulo.Cedente.CodigoCedente = v.texto;
     }},
    {29, 1, L::Texto, "dígito da conta", [](ContextoRetorno& c, const Lido& v) {
         c.titulo.Cedente.ContaBancaria.DigitoConta = v.texto;
         c.titulo.Cedente.DigitoCodigoCedente = v.texto;
     }},
    {38, 25, L::Texto, "seu número", [](ContextoRetorno& c, const Lido& v) { c.titulo.SeuNumero = v.texto; }},
    {63, 8, L::Texto, "nosso número", [](ContextoRetorno& c, const Lido& v) { c.titulo.NossoNumero = v.texto; }},
    {83, 3, L::Texto, "carteira", [](ContextoRetorno& c, const Lido& v) { c.titulo.Carteira = v.texto; }},
    {109, 2, L::Numero, "ocorrência", [](ContextoRetorno& c, const Lido& v) {
         c.titulo.TipoOcorrencia = ValorDoCodigo<TTipoOcorrencia>(kOcorrenciasRetorno341, v.numero, toRetornoOutrasOcorrencias);
     }},
    {153, 13, L::Valor, "valor do documento", [](ContextoRetorno& c, const Lido& v) { c.titulo.ValorDocumento = v.valor; }},
    {174, 2, L::NumeroOuBrancos, "espécie", [](ContextoRetorno& c, const Lido& v) {
         c.titulo.EspecieDocumento = ValorDoCodigo<TEspecieDocumento>(kEspeciesRetorno341, v.numero, edOutros);
     }},
    {176, 13, L::Valor, "despesa de cobrança", [](ContextoRetorno& c, const Lido& v) { c.titulo.ValorDespesaCobranca = v.valor; }},
    {215, 13, L::Valor, "IOF", [](ContextoRetorno& c, const Lido& v) { c.titulo.ValorIOF = v.valor; }},
    {228, 13, L::Valor, "abatimento", [](ContextoRetorno& c, const Lido& v) { c.titulo.ValorAbatimento = v.valor; }},
    {241, 13, L::Valor, "desconto", [](ContextoRetorno& c, const Lido& v) { c.titulo.ValorDesconto = v.valor; }},
    {267, 13, L::Valor, "mora/juros", [](ContextoRetorno& c, const Lido& v) { c.titulo.ValorMoraJuros = v.valor; }},
    {280, 13, L::ValorOuBrancos, "outros créditos", [](ContextoRetorno& c, const Lido& v) { c.titulo.ValorOutrosCreditos = v.valor; }},
    {296, 6, L::Data, "data do crédito", [](ContextoRetorno& c, const Lido& v) { c.titulo.DataCredito = v.data; }},
    {325, 30, L::Texto, "nome do sacado", [](ContextoRetorno& c, const Lido& v) { c.titulo.Sacado.Nome = v.texto; }},
};

} // namespace

bool TgbBanco341::GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    Remessa.clear();
    const TgbTitulo& primeiro = ACobranca.Titulos.Items(0);
    Remessa.append(MontarRegistro(kCabecalho341, 400, {ACobranca, primeiro, 0}));
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TgbTitulo& t = ACobranca.Titulos.Items(i);
        if (N3(t.Cedente.ContaBancaria.Banco.Codigo()) != codigo_)
            throw Exception(Format(QStringLiteral("Titulo não pertence ao banco %s - %s"), {codigo_, nome_}));
        ConferirContaDoCabecalho(primeiro, t);
        Remessa.append(MontarRegistro(kDetalhe341, 400, {ACobranca, t, i}));
    }
    Remessa.append(MontarRegistro(kTrailer341, 400, {ACobranca, primeiro, 0}));
    return true;
}

bool TgbBanco341::LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    ACobranca.Titulos.Clear();
    ConferirRetornoNaoVazio(Retorno);
    const QString& cabecalho = Retorno.first();
    if (cabecalho.left(19) != QLatin1String("02RETORNO01COBRANCA"))
        throw Exception(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    if (cabecalho.mid(76, 3) != codigo_)
        throw Exception(Format(QStringLiteral("Este não é um retorno de cobrança do banco %s - %s"), {codigo_, nome_}));

    TgbTitulo modelo;
    modelo.Sacado.TipoInscricao = tiOutro;
    LerRetorno400(ACobranca, Retorno, kCabecalhoRetorno341, kDetalheRetorno341, modelo);
    return true;
}

} // namespace gbcnab
