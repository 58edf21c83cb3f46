#include "finance/boleto/gbCobranca.h"
#include "finance/boleto/gbBancoRegras.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

// ---- TgbEndereco ---------------------------------------------------------------------

void TgbEndereco::Assign(const TgbEndereco& Source)
{
    Rua = Source.Rua;
    Numero = Source.Numero;
    Complemento = Source.Complemento;
    Bairro = Source.Bairro;
    Cidade = Source.Cidade;
    Estado(Source.Estado());
    CEP(Source.CEP());
    EMail = Source.EMail;
}

// ---- TgbBanco ------------------------------------------------------------------------

void TgbBanco::Codigo(const QString& v)
{
    // The usual code, three digits, is already in its form.
    if (v.size() == 3 && SoDigitosAscii(v)) {
        const QChar* n = v.constData();
        const QChar* a = fCodigo.constData();
        if (n[0] == u'0' && n[1] == u'0' && n[2] == u'0') fCodigo.clear();
        else if (fCodigo.size() != 3 || n[0] != a[0] || n[1] != a[1] || n[2] != a[2]) fCodigo = v;
        return;
    }
    const QString codigo = FormatarCampo(v, 3, false, QLatin1Char('0'));
    if (codigo == QLatin1String("000")) fCodigo.clear();
    else if (codigo != fCodigo) fCodigo = codigo;
}

QString TgbBanco::Digito() const
{
    if (fCodigo.isEmpty()) return QString();
    return CalcularModulo11(fCodigo, 9);
}

QString TgbBanco::Nome() const
{
    const auto regras = RegrasDoBanco(fCodigo, QStringLiteral("GetNomeBanco"),
                                      QStringLiteral("O banco %s não está disponível"),
                                      QStringLiteral("O nome do banco %s não está disponível"));
    return regras->GetNomeBanco();
}

// ---- TgbContaBancaria ------------------------------------------------------------------

void TgbContaBancaria::Assign(const TgbContaBancaria& Source)
{
    Banco.Assign(Source.Banco);
    CodigoAgencia = Source.CodigoAgencia;
    DigitoAgencia = Source.DigitoAgencia;
    PostoAgencia = Source.PostoAgencia;
    NumeroConta = Source.NumeroConta;
    DigitoConta = Source.DigitoConta;
    NomeCliente = Source.NomeCliente;
    TipoConta = Source.TipoConta;
    UsoBanco = Source.UsoBanco;
    TipoContrato = Source.TipoContrato;
    NumeroContrato = Source.NumeroContrato;
    DigitoContrato = Source.DigitoContrato;
}

// ---- TgbPessoa / TgbCedente ----------------------------------------------------------

void TgbPessoa::Assign(const TgbPessoa& Source)
{
    if (&Source == this) return;
    TipoInscricao = Source.TipoInscricao;
    NumeroCPFCGC = Source.NumeroCPFCGC;
    Nome = Source.Nome;
    EnderecoCedente = Source.EnderecoCedente;
    RazaoSocial = Source.RazaoSocial;
    Endereco.Assign(Source.Endereco);
    ContaBancaria.Assign(Source.ContaBancaria);
}

void TgbCedente::Assign(const TgbPessoa& Source)
{
    if (&Source == this) return;
    TgbPessoa::Assign(Source);
    if (const auto* c = dynamic_cast<const TgbCedente*>(&Source)) {
        CodigoConvenio = c->CodigoConvenio;
        CodigoCedente = c->CodigoCedente;
        DigitoCodigoCedente = c->DigitoCodigoCedente;
        LinhaDigitavelRecibPagador = c->LinhaDigitavelRecibPagador;
        Cedente7posicoes = c->Cedente7posicoes;
    }
}

// ---- TgbTitulo -------------------------------------------------------------------------

TgbTitulo::TgbTitulo()
    : LocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"))
{
}

TgbTitulo::~TgbTitulo() = default;
TgbTitulo::TgbTitulo(const TgbTitulo&) = default;
TgbTitulo& TgbTitulo::operator=(const TgbTitulo&) = default;

void TgbTitulo::Assign(const TgbTitulo& Source)
{
    if (&Source == this) return;
    OcorrenciaOriginal = Source.OcorrenciaOriginal;
    TipoOcorrencia = Source.TipoOcorrencia;
    MotivoRejeicaoComando = Source.MotivoRejeicaoComando;
    Cedente.Assign(Source.Cedente);
    Sacado.Assign(Source.Sacado);
    SacadoAvalista.Assign(Source.SacadoAvalista);
    LocalPagamento = Source.LocalPagamento;
    SeuNumero = Source.SeuNumero;
    NossoNumero = Source.NossoNumero;
    NumeroDocumento = Source.NumeroDocumento;
    Carteira = Source.Carteira;
    AceiteDocumento = Source.AceiteDocumento;
    ImprimeComprovanteEntrega = Source.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = Source.ImprimeFichaRegistro;
    EspecieDocumento = Source.EspecieDocumento;
    DataProcessamento = Source.DataProcessamento;
    DataDocumento = Source.DataDocumento;
    DataVencimento = Source.DataVencimento;
    DataOcorrencia = Source.DataOcorrencia;
    DataCredito = Source.DataCredito;
    DataAbatimento = Source.DataAbatimento;
    DataDesconto = Source.DataDesconto;
    DataMoraJuros = Source.DataMoraJuros;
    DataProtesto = Source.DataProtesto;
    DataBaixa = Source.DataBaixa;
    ValorDocumento = Source.ValorDocumento;
    DescontoAbatimento = Source.DescontoAbatimento;
    ValorCobrado = Source.ValorCobrado;
    ValorDespesaCobranca = Source.ValorDespesaCobranca;
    ValorAbatimento = Source.ValorAbatimento;
    ValorDesconto = Source.ValorDesconto;
    ValorMoraJuros = Source.ValorMoraJuros;
    ValorIOF = Source.ValorIOF;
    ValorOutrasDespesas = Source.ValorOutrasDespesas;
    ValorOutrosCreditos = Source.ValorOutrosCreditos;
    Instrucoes = Source.Instrucoes;
    EmissaoBoleto = Source.EmissaoBoleto;
    Parcela = Source.Parcela;
    TipoIdentificadorBoleto = Source.TipoIdentificadorBoleto;
    CobrancaRegistrada = Source.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = Source.GeraObsevacaoPadraoVariaveis;
}

QString TgbTitulo::CalcularDigitoNossoNumero() const
{
    const TgbBancoRegras& regras = RegrasDoBancoEmUso(
        Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("CalcularDigitoNossoNumero"),
        QStringLiteral("Os boletos para o banco %s não estão disponíveis"),
        QStringLiteral("O cálculo do dígito do nosso número para o banco %s não está disponível"));
    return regras.CalcularDigitoNossoNumero(*this);
}

namespace {

// The general check digit over the 43 digits, all known to be digits: weights 2 to 9
// from the right, 11 - remainder, and 1 where that is 0, 10 or 11.
int DigitoGeralCodigoBarra(const char16_t* digitos)
{
    struct Pesos {
        int p[43] = {};
        constexpr Pesos()
        {
            for (int i = 42, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1) p[i] = peso;
        }
    };
    static constexpr Pesos kPesos;
    int soma = 0;
    for (int i = 0; i < 43; ++i) soma += (digitos[i] - u'0') * kPesos.p[i];
    const int dv = 11 - soma % 11;
    return dv > 9 ? 1 : dv;
}

// Zero-padded decimal digits of a value known to fit in `largura` places.
void EscreverDigitos(char16_t* destino, int largura, int64_t valor)
{
    for (int i = largura - 1; i >= 0; --i) {
        destino[i] = static_cast<char16_t>(u'0' + valor % 10);
        valor /= 10;
    }
}

} // namespace

TgbCobCodBar TgbTitulo::CodigoBarra()
{
    const QString& codigoConta = Cedente.ContaBancaria.Banco.Codigo();
    // The account keeps its code in its three-digit form, or empty for none.
    const QString banco = codigoConta.size() == 3 ? codigoConta : FormatarCampo(codigoConta, 3, false, QLatin1Char('0'));
    const TgbBancoRegras& regras = RegrasDoBancoEmUso(
        codigoConta, QStringLiteral("GetCampoLivreCodigoBarra"),
        QStringLiteral("Os boletos para o banco %s não estão disponíveis"),
        QStringLiteral("A geração de código de barras para títulos do banco %s não está disponível"));

    // A boleto that cannot carry its due date or value is refused rather than
    // printed with a bar code the bank would read differently.
    const int fator = FatorVencimento(DataVencimento);
    if (fator < 0 || fator > 9999)
        throw Exception(QStringLiteral("A data de vencimento %1 está fora da faixa do fator de vencimento do código de barras")
                            .arg(DateToStr(DataVencimento)));
    const int64_t raw = ValorDocumento.Raw(); // 1/10000
    const int64_t centavos = raw >= 0 ? (raw + 50) / 100 : -((-raw + 50) / 100);
    if (centavos < 0 || centavos > 9999999999LL)
        throw Exception(QStringLiteral("O valor do documento %1 não cabe no código de barras (de 0,00 a 99.999.999,99)")
                            .arg(QString::number(ValorDocumento.ToDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))));

    // The 43 digits without the general check digit, written in place: bank, currency,
    // factor, value in cents and the free field (checked as it is copied).
    char16_t semDigito[43];
    if (!regras.EscreverCampoLivre(*this, semDigito + 18))
        throw Exception(QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 dígitos: \"%2\"")
                            .arg(banco, regras.GetCampoLivreCodigoBarra(*this)));
    std::copy_n(reinterpret_cast<const char16_t*>(banco.constData()), 3, semDigito);
    semDigito[3] = u'9';
    EscreverDigitos(semDigito + 4, 4, fator);
    EscreverDigitos(semDigito + 8, 10, centavos);

    if (semDigito[0] == u'0' && semDigito[1] == u'2' && semDigito[2] == u'1') ChaveASBACE = QString(reinterpret_cast<const QChar*>(semDigito + 18), 25);
    else ChaveASBACE.clear();

    // The bank's code is the one part not checked on the way in (a rule class may be
    // registered under any code): a letter there raises as the digit routine does.
    int dv;
    if (SoDigitosAscii(QStringView(semDigito, 3))) {
        dv = DigitoGeralCodigoBarra(semDigito);
    } else {
        dv = ValorModulo11(QStringView(semDigito, 43), 9);
        if (dv == 0) dv = 1;
    }

    TgbCobCodBar cb;
    cb.Codigo = QString(44, Qt::Uninitialized);
    char16_t* codigo = reinterpret_cast<char16_t*>(cb.Codigo.data());
    std::copy_n(semDigito, 4, codigo);
    codigo[4] = static_cast<char16_t>(u'0' + dv);
    std::copy_n(semDigito + 4, 39, codigo + 5);
    return cb;
}

bool TgbTitulo::FormatarBoleto(QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                               QString& AEspecieDocumento, QString& AUsoBanco) const
{
    auto regras = CriarClasseBanco(NomeClasseBanco(Cedente.ContaBancaria.Banco.Codigo()));
    if (!regras || !regras->Publica(QStringLiteral("FormatarBoleto"))) return false;
    regras->FormatarBoleto(*this, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento, AUsoBanco);
    return true;
}

QString TgbTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3)
{
    return FloatToStr(StrToFloat(Valor1) + StrToFloat(Valor2) + StrToFloat(Valor3));
}

// ---- TgbTituloList ---------------------------------------------------------------------

void TgbTituloList::Verificar(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

int TgbTituloList::Add(const TgbTitulo& ATitulo)
{
    auto copia = std::make_unique<TgbTitulo>();
    // What Assign leaves with the target (the account's print setting among it) starts
    // empty on the copy.
    copia->Assign(ATitulo);
    items_.push_back(std::move(copia));
    return Count() - 1;
}

void TgbTituloList::Insert(int Index, std::unique_ptr<TgbTitulo> ATitulo)
{
    if (Index < 0 || Index > Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    if (!ATitulo) throw EInvalidOperation(QStringLiteral("Título vazio"));
    items_.insert(items_.begin() + Index, std::move(ATitulo));
}

TgbTitulo& TgbTituloList::Items(int Index)
{
    Verificar(Index);
    return *items_[static_cast<size_t>(Index)];
}

const TgbTitulo& TgbTituloList::Items(int Index) const
{
    Verificar(Index);
    return *items_[static_cast<size_t>(Index)];
}

void TgbTituloList::SetItems(int Index, std::unique_ptr<TgbTitulo> ATitulo)
{
    Verificar(Index);
    if (!ATitulo) throw EInvalidOperation(QStringLiteral("Título vazio"));
    auto& slot = items_[static_cast<size_t>(Index)];
    if (slot.get() == ATitulo.get()) { (void)ATitulo.release(); return; }
    slot = std::move(ATitulo);
}

int TgbTituloList::IndexOf(const TgbTitulo* ATitulo) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)].get() == ATitulo) return i;
    return -1;
}

int TgbTituloList::Remove(const TgbTitulo* ATitulo)
{
    const int i = IndexOf(ATitulo);
    if (i >= 0) items_.erase(items_.begin() + i);
    return i;
}

void TgbTituloList::Delete(int Index)
{
    Verificar(Index);
    items_.erase(items_.begin() + Index);
}
