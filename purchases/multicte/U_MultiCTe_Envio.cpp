// "Envia"/"Reenvia": the load list's authorised invoices handed to the platform's cargo
// service one by one, each as one load request built from the invoice, its items, the
// company, the carrier and the load list's vehicles; then the load's status.
#include "purchases/multicte/U_MultiCTe.h"
#include "purchases/multicte/RegrasMultiCTe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "services/cargo/WSCargasService.h"
#include "shell/routines/U_NORVA_Consulta.h"

#include <QtCore/QLocale>

#include <optional>

using namespace WSCargas;

namespace {
inline QString CampoEnvioMultiCTe(const char* c) { return QString::fromLatin1(c); }

// A column's decimal value as the request's decimal, digit for digit.
TXSDecimal DecimalMultiCTe(const TDataSet& ds, const char* campo)
{
    // 'f' keeps the exponent out and the shortest precision adds no padding: 12.5 becomes "12.5"
    // and 0.00001 stays "0.00001" instead of "1e-05". QString::number writes a point as the
    // decimal separator whatever the user's locale.
    return TXSDecimal(QString::number(NumeroCampo(ds, CampoEnvioMultiCTe(campo)), 'f', QLocale::FloatingPointShortest));
}

// A whole number as text, without decimals.
QString InteiroTextoMultiCTe(const TDataSet& ds, const char* campo) { return FloatToStr(NumeroCampo(ds, CampoEnvioMultiCTe(campo))); }

// An enumeration member by its ordinal, refused when the ordinal is outside it.
template <class E>
E MembroMultiCTe(const TDataSet& ds, const char* campo)
{
    // The cast drops a fraction toward zero before the range test, so 2.9 is taken as 2 and the
    // error message shows the cut value.
    const int n = static_cast<int>(NumeroCampo(ds, CampoEnvioMultiCTe(campo)));
    // Valid ordinals run from 0 to Count - 1: with three members, 0, 1 and 2 pass, while 3 and -1
    // raise. Without this test the cast below would yield a value that names no member.
    if (n < 0 || n >= TXSEnumTraits<E>::Info().Count)
        throw Exception(QStringLiteral("Valor %1 inválido em %2.").arg(n).arg(QLatin1String(campo)));
    return static_cast<E>(n);
}

// The columns an address is read from.
struct TColunasEnderecoMultiCTe {
    // The constants below fill these pointers by position. All have the same type, so a swapped
    // pair would compile and put one column's text into another's place; keep this order and
    // theirs in step.
    const char *bairro, *cep, *inscricao, *logradouro, *numero, *cidade, *ibge;
};
// Serves both the sender and the carrier, so Q_Remetente and Q_Transportadora must each return
// these column names.
constexpr TColunasEnderecoMultiCTe kEnderecoEmpresaMultiCTe{"BAIRRO", "CEP", "INSCRICAO_ESTADUAL", "ENDERECO", "NUMERO", "CIDADE",
                                                            "CODIGO_MUNICIPIO_IBGE"};
// The recipient has no query of its own: its address sits in the invoice row. Besides the suffix,
// street and city have other base names here than in the company set.
constexpr TColunasEnderecoMultiCTe kEnderecoDestinoMultiCTe{"BAIRRO_DEST", "CEP_DEST", "INSCRICAO_ESTADUAL_DEST", "LOGRADOURO_DEST",
                                                            "NUMERO_DEST", "MUNICIPIO_DEST", "CODIGO_MUNICIPIO_DEST"};

// Reads the row the dataset stands on and never moves it, so the caller positions the dataset
// first.
Endereco2 EnderecoMultiCTe(const TDataSet& ds, const TColunasEnderecoMultiCTe& c)
{
    Localidade2 cidade;
    cidade.Set_Descricao(TextoCampo(ds, CampoEnvioMultiCTe(c.cidade)));
    // A municipality's IBGE code has seven digits, which fits a 32-bit integer.
    cidade.Set_IBGE(static_cast<int32_t>(NumeroCampo(ds, CampoEnvioMultiCTe(c.ibge))));
    Endereco2 e;
    e.Set_Bairro(TextoCampo(ds, CampoEnvioMultiCTe(c.bairro)));
    e.Set_CEP(TextoCampo(ds, CampoEnvioMultiCTe(c.cep)));
    e.Set_InscricaoEstadual(TextoCampo(ds, CampoEnvioMultiCTe(c.inscricao)));
    e.Set_Logradouro(TextoCampo(ds, CampoEnvioMultiCTe(c.logradouro)));
    e.Set_Numero(TextoCampo(ds, CampoEnvioMultiCTe(c.numero)));
    e.Set_Cidade(cidade);
    return e;
}

// A building step's error raised again under the name of what it built.
template <class F>
auto GeraMultiCTe(const char* oque, F&& passo) -> decltype(passo())
{
    // Catches the program's own Exception only. Any other std::exception passes through without
    // the label and is still reported by the handler in btnEnviarNFeClick.
    try {
        return passo();
    } catch (const Exception& e) {
        // Each caller's label ends with an open parenthesis, closed here after the message: "Erro
        // na geração do Veiculo. (", a line break, the cause, then ")". A new label has to keep
        // that opening.
        throw Exception(QString::fromUtf8(oque) + QStringLiteral("\n") + e.Message() + QStringLiteral(")"));
    }
}

// Decides which rows the send loop takes. It is narrower than passing ValidaSituacaoNotas: a code
// that is neither refused there nor listed here is skipped silently, without stopping the load.
bool SituacaoEnviavelMultiCTe(const QString& s) { return s == QLatin1String("A") || s == QLatin1String("T"); }
}  // namespace

// Goes through all invoices before the first request, so one refused situation stops the whole
// command with nothing sent. On success the dataset is left at its end, and the caller has to go
// back to the first row.
void TF_MultiCTe::ValidaSituacaoNotas()
{
    exibirLog(QStringLiteral("Realizando validação da situação das NFe(s)."), clBlack);
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
        const QString s = TextoCampo(Q_NotasFiscais, CampoEnvioMultiCTe("SITUACAO"));
        // The code decides, but the message shows SITUACAO_NOTA, the text column. The first match
        // raises, so only one situation is named even if several invoices are blocked.
        if (s == QLatin1String("P") || s == QLatin1String("V") || s == QLatin1String("I") || s == QLatin1String("D"))
            throw Exception(QStringLiteral("Existe(m) Nota(s) com a situação \"") + TextoCampo(Q_NotasFiscais, CampoEnvioMultiCTe("SITUACAO_NOTA")) +
                            QStringLiteral("\". Para o envio do Multi CTe todas as notas deverão estar com a situação \"Autorizada\"."));
    }
    exibirLog(QStringLiteral("Validação da situação das NFe(s) concluída."), clGreen);
}

// Builds the recipient from the invoice row Q_NotasFiscais stands on, so its result changes as
// btnEnviarNFeClick walks the invoices.
Pessoa2 TF_MultiCTe::GeraDestinatario()
{
    return GeraMultiCTe("Erro na geração do Destinatário. (", [this] {
        const TDataSet& n = Q_NotasFiscais;
        Pessoa2 p;
        p.Set_CPFCNPJ(TextoCampo(n, CampoEnvioMultiCTe("CNPJ_CPF_DEST")));
        p.Set_CodigoAtividade(static_cast<int32_t>(NumeroCampo(n, CampoEnvioMultiCTe("CODIGO_ATIVIDADE_DEST"))));
        p.Set_NumeroCartaoCIOT(TextoCampo(n, CampoEnvioMultiCTe("NUMERO_CARTAO_CIOT_DEST")));
        p.Set_RGIE(TextoCampo(n, CampoEnvioMultiCTe("INSCRICAO_ESTADUAL_DEST")));
        p.Set_RazaoSocial(TextoCampo(n, CampoEnvioMultiCTe("NOME_DEST")));
        p.Set_Endereco(EnderecoMultiCTe(n, kEnderecoDestinoMultiCTe));
        // One type text yields two separate flags: legal or natural person, and foreign customer
        // or not.
        const TTipoDestinatario tipo = TipoDestinatarioMultiCTe(TextoCampo(n, CampoEnvioMultiCTe("TIPO_DEST")));
        p.Set_TipoPessoa(tipo.juridica ? TipoPessoa::Juridica : TipoPessoa::Fisica);
        p.Set_ClienteExterior(tipo.exterior);
        return p;
    });
}

// Takes the company from Q_Remetente, not from the invoice row, so each invoice of a run carries
// the same sender as long as that query stays put. Unlike the recipient, it also asks the platform
// to update the person's address.
Pessoa2 TF_MultiCTe::GeraRemetente()
{
    return GeraMultiCTe("Erro na geração do Remetente. (", [this] {
        const TDataSet& r = Q_Remetente;
        Pessoa2 p;
        p.Set_AtualizarEnderecoPessoa(true);
        p.Set_CPFCNPJ(TextoCampo(r, CampoEnvioMultiCTe("CNPJ_CPF")));
        p.Set_CodigoAtividade(static_cast<int32_t>(NumeroCampo(r, CampoEnvioMultiCTe("CODIGO_ATIVIDADE"))));
        p.Set_NumeroCartaoCIOT(TextoCampo(r, CampoEnvioMultiCTe("NUMERO_CARTAO_CIOT")));
        p.Set_RGIE(TextoCampo(r, CampoEnvioMultiCTe("INSCRICAO_ESTADUAL")));
        p.Set_RazaoSocial(TextoCampo(r, CampoEnvioMultiCTe("RAZAO_SOCIAL")));
        p.Set_NomeFantasia(TextoCampo(r, CampoEnvioMultiCTe("NOME_FANTASIA")));
        p.Set_Endereco(EnderecoMultiCTe(r, kEnderecoEmpresaMultiCTe));
        // Only the first letter counts, and the comparison is case-sensitive: "J" and "JURIDICA"
        // give Juridica, while "F", "j" or an empty text give Fisica.
        p.Set_TipoPessoa(TextoCampo(r, CampoEnvioMultiCTe("TIPO_PESSOA")).startsWith(QLatin1Char('J')) ? TipoPessoa::Juridica
                                                                                                      : TipoPessoa::Fisica);
        return p;
    });
}

Empresa3 TF_MultiCTe::GeraTransportadora()
{
    return GeraMultiCTe("Erro na geração do Transportadora. (", [this] {
        const TDataSet& t = Q_Transportadora;
        // Tested inside the step so that the message gets the carrier label. Active comes first,
        // so a query that was never opened is reported as a missing carrier too. The raise happens
        // while the request is being built, before anything is sent.
        if (!Q_Transportadora.Active() || Q_Transportadora.IsEmpty())
            throw Exception(QStringLiteral("Transportadora não informada ou não localizada."));
        Empresa3 e;
        e.Set_CNPJ(TextoCampo(t, CampoEnvioMultiCTe("CNPJ_CPF")));
        e.Set_Endereco(EnderecoMultiCTe(t, kEnderecoEmpresaMultiCTe));
        // Exactly 1 grants the release; any other number leaves it off.
        e.Set_LiberacaoParaPagamentoAutomatico(NumeroCampo(t, CampoEnvioMultiCTe("LIBERACAO_PAGAMENTO")) == 1);
        e.Set_NomeFantasia(TextoCampo(t, CampoEnvioMultiCTe("NOME_FANTASIA")));
        e.Set_RNTRC(TextoCampo(t, CampoEnvioMultiCTe("RNTRC")));
        e.Set_RazaoSocial(TextoCampo(t, CampoEnvioMultiCTe("RAZAO_SOCIAL")));
        return e;
    });
}

// Builds one vehicle from the current row of Q_Veiculo, tractor or trailer alike;
// MontaCargaIntegracao walks the rows and tells them apart. An enumeration column out of range
// raises and so stops the whole request.
Veiculo4 TF_MultiCTe::GeraVeiculo()
{
    return GeraMultiCTe("Erro na geração do Veiculo. (", [this] {
        const TDataSet& v = Q_Veiculo;
        ModeloVeicular2 modelo;
        modelo.Set_CodigoIntegracao(TextoCampo(v, CampoEnvioMultiCTe("CODIGO_MODELO_VEICULAR")));
        modelo.Set_Descricao(TextoCampo(v, CampoEnvioMultiCTe("DESCRICAO_MODELO_VEICULAR")));
        modelo.Set_TipoModeloVeicular(MembroMultiCTe<TipoModeloVeicularCarga>(v, "TIPO_MODELO_VEICULAR_CARGA"));
        Veiculo4 veiculo;
        veiculo.Set_Ativo(true);
        veiculo.Set_TipoVeiculo(MembroMultiCTe<TipoVeiculo>(v, "TIPO_VEICULO"));
        veiculo.Set_TipoRodado(MembroMultiCTe<TipoRodado>(v, "TIPO_RODADO"));
        veiculo.Set_TipoCarroceria(MembroMultiCTe<TipoCarroceria>(v, "TIPO_CARROCERIA"));
        // Read from the load list rather than the vehicle, so the tractor and its trailers all get
        // the same ownership type.
        veiculo.Set_TipoPropriedadeVeiculo(MembroMultiCTe<TipoPropriedadeVeiculo>(Q_Romaneio, "TIPO_TRANSPORTE"));
        veiculo.Set_Placa(TextoCampo(v, CampoEnvioMultiCTe("PLACA_VEICULO")));
        veiculo.Set_Renavam(TextoCampo(v, CampoEnvioMultiCTe("RENAVAM")));
        veiculo.Set_RNTC(TextoCampo(v, CampoEnvioMultiCTe("RNTRC")));
        veiculo.Set_CapacidadeKG(static_cast<int32_t>(NumeroCampo(v, CampoEnvioMultiCTe("CAPACIDADE_CARGA"))));
        veiculo.Set_UF(TextoCampo(v, CampoEnvioMultiCTe("UF_PLACA")));
        veiculo.Set_ModeloVeicular(modelo);
        return veiculo;
    });
}

// Needs Q_NotasFiscais on the invoice to send and does not move it; the items and vehicles are
// queried again for each call. The caller owns the result. If any step raises, the half-built
// request is freed and nothing reaches the platform.
std::unique_ptr<CargaIntegracao2> TF_MultiCTe::MontaCargaIntegracao(bool fecharCarga)
{
    const TDataSet& n = Q_NotasFiscais;
    auto c = std::make_unique<CargaIntegracao2>();
    c->Set_Destinatario(GeraDestinatario());
    Filial4 filial;
    filial.Set_CodigoIntegracao(InteiroTextoMultiCTe(Q_DadosAPI, "CODIGO_FILIAL_INTEG_MULTI_CTE"));
    c->Set_Filial(filial);
    // The driver's name decides whether a driver is sent at all, though only the CPF goes into the
    // request.
    if (!TextoCampo(n, CampoEnvioMultiCTe("NOME_MOTORISTA")).isEmpty()) {
        Motorista6 motorista;
        motorista.Set_CPF(TextoCampo(n, CampoEnvioMultiCTe("CPF_MOTORISTA")));
        c->Set_Motoristas({motorista});
    }
    // Invoices of one load list share this number, which ties their separate requests to the same
    // load; the order number on the next line tells them apart.
    c->Set_NumeroCarga(InteiroTextoMultiCTe(n, "SEQUENCIAL_ROMANEIO"));
    c->Set_NumeroPedidoEmbarcador(InteiroTextoMultiCTe(n, "SEQUENCIAL_PEDIDO"));
    c->Set_PesoBruto(DecimalMultiCTe(n, "PESO_BRUTO"));
    c->Set_PesoLiquido(DecimalMultiCTe(n, "PESO_LIQUIDO"));
    c->Set_TipoPagamento(TipoPagamento::Pago);
    c->Set_TipoTomador(TipoTomador::Remetente);
    c->Set_Remetente(GeraRemetente());
    c->Set_OrdemEntrega(static_cast<int32_t>(NumeroCampo(n, CampoEnvioMultiCTe("ORDEM_ENTREGA"))));
    c->Set_Distancia(DecimalMultiCTe(n, "TOTAL_KM"));

    // Reopened for the invoice at hand, otherwise the walk below would send the items of the
    // previous one.
    ReabreConsulta(Q_ItensNotaFiscal, {{"id_nota_fiscal", Variant(NumeroCampo(n, CampoEnvioMultiCTe("ID_NOTA_FISCAL")))}});
    ArrayOfProduto produtos;
    for (Q_ItensNotaFiscal.First(); !Q_ItensNotaFiscal.Eof(); Q_ItensNotaFiscal.Next()) {
        const TDataSet& i = Q_ItensNotaFiscal;
        Produto3 p;
        p.Set_CodigoProduto(TextoCampo(i, CampoEnvioMultiCTe("CODIGO_PRODUTO")));
        p.Set_DescricaoProduto(TextoCampo(i, CampoEnvioMultiCTe("DESCRICAO")));
        p.Set_CodigoGrupoProduto(TextoCampo(i, CampoEnvioMultiCTe("CODIGO_GRUPO")));
        p.Set_DescricaoGrupoProduto(TextoCampo(i, CampoEnvioMultiCTe("DESCRICAO_GRUPO")));
        p.Set_Altura(TXSDecimal(QStringLiteral("0")));
        p.Set_Largura(TXSDecimal(QStringLiteral("0")));
        p.Set_MetroCubito(TXSDecimal(QStringLiteral("0")));
        p.Set_PesoLiquidoUnitario(DecimalMultiCTe(i, "PESO_LIQUIDO"));
        p.Set_PesoUnitario(DecimalMultiCTe(i, "PESO_BRUTO"));
        p.Set_Quantidade(DecimalMultiCTe(i, "QUANTIDADE"));
        p.Set_UnidadeMedida(TextoCampo(i, CampoEnvioMultiCTe("UNIDADE_MEDIDA")));
        p.Set_ValorUnitario(DecimalMultiCTe(i, "VALOR_UNITARIO"));
        p.Set_ProdutoLotes({});
        produtos.push_back(std::move(p));
    }
    c->Set_Produtos(std::move(produtos));
    TipoOperacao2 operacao;
    operacao.Set_CodigoIntegracao(TextoCampo(Q_Romaneio, CampoEnvioMultiCTe("TIPO_OPERACAO")));
    operacao.Set_Descricao(TextoCampo(Q_Romaneio, CampoEnvioMultiCTe("DESCRICAO_TIPO_OPERACAO")));
    c->Set_TipoOperacao(operacao);
    // The cargo kind of the invoice's last item row (the dataset stands on it after the walk).
    if (!Q_ItensNotaFiscal.IsEmpty()) {
        Q_ItensNotaFiscal.Last();
        TipoCargaEmbarcador2 tipo;
        tipo.Set_CodigoIntegracao(TextoCampo(Q_ItensNotaFiscal, CampoEnvioMultiCTe("CODIGO_TIPO_CARGA")));
        tipo.Set_Descricao(TextoCampo(Q_ItensNotaFiscal, CampoEnvioMultiCTe("DESCRICAO_TIPO_CARGA")));
        c->Set_TipoCargaEmbarcador(tipo);
    }
    c->Set_TransportadoraEmitente(GeraTransportadora());

    // The tractor takes the trailers and, with them, the last trailer's model.
    ReabreConsulta(Q_Veiculo, {{"SEQUENCIAL_ROMANEIO", Variant(FloatToStr(SequencialRomaneio()))}});
    // Both stay empty until a row with ORDEM 1 turns up, so a load without a tractor can be told
    // from one whose tractor has blank data.
    std::optional<Veiculo4> tracao;
    std::optional<ModeloVeicular2> modeloTracao;
    ArrayOfVeiculo2 reboques;
    for (Q_Veiculo.First(); !Q_Veiculo.Eof(); Q_Veiculo.Next()) {
        Veiculo4 v = GeraVeiculo();
        if (NumeroCampo(Q_Veiculo, CampoEnvioMultiCTe("ORDEM")) == 1) {
            // The model is copied before the vehicle is moved on the next line; after the move, v
            // may no longer hold it.
            modeloTracao = *v.Get_ModeloVeicular();
            tracao = std::move(v);
            continue;
        }
        // Each trailer overwrites the model, so the last one wins: a tractor followed by trailers
        // with models R1 and R2 ends with R2. This counts only for trailers read after the
        // tractor, so the row order of the query matters.
        if (modeloTracao) {
            modeloTracao->Set_CodigoIntegracao(v.Get_ModeloVeicular()->Get_CodigoIntegracao());
            modeloTracao->Set_Descricao(v.Get_ModeloVeicular()->Get_Descricao());
            modeloTracao->Set_TipoModeloVeicular(v.Get_ModeloVeicular()->Get_TipoModeloVeicular());
        }
        reboques.push_back(std::move(v));
    }
    // Without a tractor row the request goes out with neither vehicle nor model. With one, the
    // model and trailers are put on it before it is moved into the request.
    if (tracao) {
        tracao->Set_ModeloVeicular(*modeloTracao);
        tracao->Set_Reboques(std::move(reboques));
        c->Set_Veiculo(std::move(*tracao));
        ModeloVeicular2 modelo;
        // Taken from modeloTracao because tracao has just been moved away. The request's own model
        // carries only the integration code, without description or type.
        modelo.Set_CodigoIntegracao(modeloTracao->Get_CodigoIntegracao());
        c->Set_ModeloVeicular(modelo);
    }
    c->Set_FecharCargaAutomaticamente(fecharCarga);
    return c;
}

// Sends the invoice the dataset stands on and raises if the platform refuses it. The order row,
// and on the closing request the load row, are written only after acceptance, so a refusal leaves
// the stored protocols untouched. Q_RomaneioMultiCTe must already be open.
void TF_MultiCTe::EnviaNotaFiscal(bool fecharCarga, const QString& modo)
{
    std::shared_ptr<ICargas> cargas = GetCargasService(false, URLServico(smCargas), CriaHTTPRIO());
    const double pedido = NumeroCampo(Q_NotasFiscais, CampoEnvioMultiCTe("SEQUENCIAL_PEDIDO"));
    // Looks up the row stored for this load list and order, which later decides between a new row
    // and an update; a resend thus does not add a second one.
    ReabreConsulta(Q_ItemMultiCTe, {{"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio())}, {"SEQUENCIAL_PEDIDO", Variant(pedido)}});
    const QString numero = InteiroTextoMultiCTe(Q_NotasFiscais, "NUMERO_DOCUMENTO");
    exibirLog(QStringLiteral("Preparando o ") + modo + QStringLiteral(" da NFe: ") + numero, clBlack);
    const std::unique_ptr<CargaIntegracao2> carga = MontaCargaIntegracao(fecharCarga);
    // Emptied after the request is built and right before the call, so nothing of the previous
    // invoice's exchange stays in them.
    FXMLRequest->clear();
    FXMLResponse->clear();
    const auto retorno = cargas->AdicionarCarga(carga.get());
    // A missing reply is treated as code 0 with an empty message and goes through the same
    // acceptance test as a real one.
    const int codigo = retorno ? retorno->Get_CodigoMensagem() : 0;
    const QString mensagem = retorno ? retorno->Get_Mensagem() : QString();
    const QString chave = InteiroTextoMultiCTe(Q_NotasFiscais, "ID_NOTA_FISCAL");
    const QString romaneio = FloatToStr(SequencialRomaneio());
    const QString identificador = QStringLiteral("Adicionar Cargar: Romaneio(") + romaneio + QStringLiteral(") Nota Fiscal (") + numero;
    if (!CodigoRetornoAceitoMultiCTe(QStringLiteral("AdicionarCarga"), codigo)) {
        // Logged before the raise, which leaves the method. The raise also ends the caller's loop:
        // with three invoices and the second refused, the first keeps its stored protocols and the
        // third is not sent.
        GravaLogIntegracao(QStringLiteral("AdicionarCarga"), chave, true, MensagemRetornoMultiCTe(codigo, mensagem, false),
                           identificador + QStringLiteral(") )"));
        throw Exception(ErroRetornoMultiCTe(codigo, mensagem));
    }
    // An accepted reply may carry no object; both protocols are then stored as 0.
    const int protocoloCarga = retorno->Get_Objeto() ? retorno->Get_Objeto()->Get_protocoloIntegracaoCarga() : 0;
    const int protocoloPedido = retorno->Get_Objeto() ? retorno->Get_Objeto()->Get_protocoloIntegracaoPedido() : 0;
    exibirLog(QStringLiteral("NFe: ") + numero + QStringLiteral(" adicionada a carga com sucesso!"), clGreen);
    exibirLog(QStringLiteral(" "), clBlack);
    GravaLogIntegracao(QStringLiteral("AdicionarCarga"), chave, false, MensagemRetornoMultiCTe(codigo, mensagem, true),
                       identificador + QStringLiteral(") Protocolo Integracao (") + QString::number(protocoloPedido) + QStringLiteral(")"));
    if (Q_ItemMultiCTe.IsEmpty())
        Q_ItemMultiCTe.Append();
    else
        Q_ItemMultiCTe.Edit();
    Q_ItemMultiCTe.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(pedido);
    Q_ItemMultiCTe.FieldByName(QStringLiteral("INTEGRADO")).AsFloat(0);
    Q_ItemMultiCTe.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsFloat(protocoloPedido);
    Q_ItemMultiCTe.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO_CARGA")).AsFloat(protocoloCarga);
    Q_ItemMultiCTe.Post();
    // The load row gets its protocol only from the request that closes the load; the order row
    // above gets the load protocol each time.
    if (fecharCarga) {
        if (Q_RomaneioMultiCTe.IsEmpty())
            Q_RomaneioMultiCTe.Append();
        else
            Q_RomaneioMultiCTe.Edit();
        Q_RomaneioMultiCTe.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsFloat(protocoloCarga);
        Q_RomaneioMultiCTe.Post();
    }
}

void TF_MultiCTe::btnEnviarNFeClick(TObject*)
{
    RichProgresso->Clear();
    // The button's caption is the mode switch: changing the text "Reenvia" on the form without
    // changing it here would turn every resend into a first send.
    const bool reenvio = btnEnviarNFe->Caption() == QLatin1String("Reenvia");
    const QString modo = reenvio ? QStringLiteral("reenvio") : QStringLiteral("envio");
    try {
        ValidaConfiguracaoAPI();
        exibirLog(QStringLiteral("Iniciando o Envio da Carga."), clBlack);
        ValidaSituacaoNotas();
        Q_NotasFiscais.First();
        int contador = static_cast<int>(NumeroCampo(Q_NotasFiscais, CampoEnvioMultiCTe("TOTAL_NAO_INTEGRADO")));
        // Opened before the loop because EnviaNotaFiscal tests and edits this dataset when it
        // closes the load.
        AbreRomaneioMultiCTe();
        for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
            if (!SituacaoEnviavelMultiCTe(TextoCampo(Q_NotasFiscais, CampoEnvioMultiCTe("SITUACAO")))) continue;
            // A first send leaves out invoices already marked as integrated; a resend takes them
            // as well.
            if (NumeroCampo(Q_NotasFiscais, CampoEnvioMultiCTe("INTEGRADO")) == 0 || reenvio) EnviaNotaFiscal(contador == 1, modo);
            --contador;
        }
    } catch (const std::exception& e) {
        // The program's Exception carries its text in Message(); for other errors what() is
        // decoded with the local 8-bit encoding.
        const auto* erro = dynamic_cast<const Exception*>(&e);
        exibirLog(QStringLiteral(" "), clBlack);
        exibirLog(QStringLiteral("Erro no ") + modo + QStringLiteral(" da Carga. (\n") +
                      (erro ? erro->Message() : QString::fromLocal8Bit(e.what())) + QStringLiteral(")"),
                  clRed);
    }
    // Reached after a failure too. If the error came before the load row was opened, for example
    // in the configuration check, it is opened here, since the next line reads its protocol.
    if (!Q_RomaneioMultiCTe.Active()) AbreRomaneioMultiCTe();
    AtualizaSituacaoCarga(static_cast<int>(NumeroCampo(Q_RomaneioMultiCTe, CampoEnvioMultiCTe("PROTOCOLO_INTEGRACAO"))));
    // Runs last, once the new situation has been stored.
    B_LocalizaClick(B_Localiza);
}

// The load's situation on the platform, stored in the load row; never raises, and a
// failure or a reply without situations leaves the stored one as it was.
void TF_MultiCTe::AtualizaSituacaoCarga(int protocolo)
{
    try {
        std::shared_ptr<ICargas> cargas = GetCargasService(false, URLServico(smCargas), CriaHTTPRIO());
        Protocolos4 p;
        p.Set_protocoloIntegracaoCarga(protocolo);
        const auto retorno = cargas->BuscarSituacaoCarga(&p);
        // These early returns come before the dataset is touched, so a refused or empty reply
        // leaves no pending edit behind.
        if (!retorno || !CodigoRetornoAceitoMultiCTe(QStringLiteral("BuscarSituacaoCarga"), retorno->Get_CodigoMensagem())) return;
        // Only the first situation of the reply is used, and only if the platform actually filled
        // it in; an unset member would otherwise be read as if it were a real situation.
        if (retorno->Get_Objeto().empty() || !retorno->Get_Objeto().front().SituacaoCarga_Specified()) return;
        const int situacao = static_cast<int>(retorno->Get_Objeto().front().Get_SituacaoCarga());
        AbreRomaneioMultiCTe();
        if (Q_RomaneioMultiCTe.IsEmpty())
            Q_RomaneioMultiCTe.Append();
        else
            Q_RomaneioMultiCTe.Edit();
        // Stores the member's name, not its ordinal, so whatever reads this column has to compare
        // text.
        Q_RomaneioMultiCTe.FieldByName(QStringLiteral("SITUACAO_CARGA_MULTICTE"))
            .AsString(QString::fromLatin1(TXSEnumTraits<SituacaoCarga>::Info().Members[situacao]));
        Q_RomaneioMultiCTe.Post();
    } catch (...) {
        // An error between Append or Edit and Post would leave the row half edited; Cancel drops
        // it. The state is asked only on an open dataset, and one that is merely browsing has
        // nothing to cancel.
        if (Q_RomaneioMultiCTe.Active() && Q_RomaneioMultiCTe.State() != dsBrowse) Q_RomaneioMultiCTe.Cancel();
    }
}
