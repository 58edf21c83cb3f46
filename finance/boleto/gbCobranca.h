#pragma once
// The boleto model: one collection title with its payee, payer, guarantor, their
// addresses and bank accounts, a list of titles and a collection batch. What
// differs from bank to bank lives in the rule classes found by the account's bank
// code (gbBancoRegras.h); the model itself knows no bank.
//
// Ownership is by value: a title holds its payee, payer, guarantor and instruction
// lines, a person its address and account, an account its bank. Copying an object
// copies everything; Assign copies what the system copies between titles (some
// account and payee values stay with the target, see each Assign).
#include "finance/boleto/gbRotinas.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/StringList.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

class QImage;
class TRpReport;
class TBoletoForm;
class TBoleto;
class TBoletoSemRegistro;
class TBoleto104;
class TBoleto021;

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento { adSim, adNao };
enum TImprimeComprovanteEntrega { aSim, aNao };
enum TImprimeFichaRegistro { tSim, tNao };
enum TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

enum TEspecieDocumento {
    edAluguel, edApoliceSeguro, edCheque, edContrato, edContribuicaoConfederativa, edCosseguros,
    edDividaAtivaEstado, edDividaAtivaMunicipio, edDividaAtivaUniao, edDuplicataMercantil,
    edDuplicataMercantialIndicacao, edDuplicataRural, edDuplicataServico, edDuplicataServicoIndicacao,
    edFatura, edLetraCambio, edMensalidadeEscolar, edNotaCreditoComercial, edNotaCreditoExportacao,
    edNotaCreditoIndustrial, edNotaCreditoRural, edNotaDebito, edNotaPromissoria, edNotaPromissoriaRural,
    edNotaSeguro, edOutros, edParcelaConsorcio, edRecibo, edTriplicataMercantil, edTriplicataServico,
    edWarrant
};

// The first 14 are remittance instructions, the others events reported by a return file.
enum TTipoOcorrencia {
    toRemessaRegistrar, toRemessaBaixar, toRemessaDebitarEmConta, toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaCancelarDesconto,
    toRemessaAlterarVencimento, toRemessaProtestar, toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros, toRemessaAlterarNomeEnderecoSacado, toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoComandoRecusado, toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio, toRetornoLiquidadoParcialmente, toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro, toRetornoLiquidadoPorConta, toRetornoBaixaSolicitada, toRetornoBaixado,
    toRetornoBaixadoPorDevolucao, toRetornoBaixadoFrancoPagamento, toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar, toRetornoBaixaOuLiquidacaoEstornada, toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento, toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento, toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados, toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento, toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada, toRetornoAlteracaoDadosBaixa, toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado, toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio, toRetornoRetiradoDeCartorio, toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados, toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca, toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto, toRetornoDespesasSustacaoProtesto, toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor, toRetornoCustasEdital, toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas, toRetornoAcertoDepositaria, toRetornoOutrasOcorrencias
};

class TgbEndereco {
public:
    QString Rua, Numero, Complemento, Bairro, Cidade, EMail;

    // The state's abbreviation, at most 2 characters; a longer value is cut.
    const QString& Estado() const { return fEstado; }
    void Estado(const QString& v) { fEstado = v.left(2); }
    // The postcode, at most 8 characters; a longer value is cut.
    const QString& CEP() const { return fCEP; }
    void CEP(const QString& v) { fCEP = v.left(8); }

    void Assign(const TgbEndereco& Source);

private:
    QString fEstado, fCEP;
};

class TgbBanco {
public:
    // Three digits or empty. The writer pads to three digits with zeros (keeping the
    // last three of a longer text); "000" leaves the code empty.
    const QString& Codigo() const { return fCodigo; }
    void Codigo(const QString& v);
    // Modulo-11 check digit of the code; empty without a code.
    QString Digito() const;
    // The bank's display name from its rule class. Raises "O banco %s não está
    // disponível" without a class for the code.
    QString Nome() const;

    void Assign(const TgbBanco& Source) { Codigo(Source.Codigo()); }

private:
    QString fCodigo;
};

class TgbContaBancaria {
public:
    TgbBanco Banco;
    QString CodigoAgencia, DigitoAgencia, PostoAgencia, NumeroConta, DigitoConta;
    QString BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente, DigitoContaCorrespondente;
    QString CIP, NomeCliente, TipoConta, UsoBanco;
    QString TipoContrato, NumeroContrato, DigitoContrato;
    QString BoletoResponsabilidade;
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;

    // Copies the bank, branch, account, holder, type, bank-use and contract values;
    // the correspondent-bank values, CIP, BoletoResponsabilidade, ImprimirDigitoBoleto
    // and NossoNumeroRegraPadrao stay the target's own.
    void Assign(const TgbContaBancaria& Source);
};

class TgbPessoa {
public:
    virtual ~TgbPessoa() = default;
    TgbPessoa() = default;
    TgbPessoa(const TgbPessoa&) = default;
    TgbPessoa& operator=(const TgbPessoa&) = default;

    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC, Nome, RazaoSocial;
    TgbEndereco Endereco;
    TgbContaBancaria ContaBancaria;
    QString EnderecoCedente;

    virtual void Assign(const TgbPessoa& Source);
};

class TgbCedente : public TgbPessoa {
public:
    QString CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco;
    QString CodigoCedente, DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;

    // The person's values, then the agreement, payee code and digit, receipt flag and
    // Cedente7posicoes; IdentificacaoEmpresa and CodigoEmpresaBanco are not copied.
    void Assign(const TgbPessoa& Source) override;
};

// A bar code: the 44 digits; the digitable line, the bar pattern and the picture are
// computed from them on each call.
class TgbCobCodBar {
public:
    QString Codigo;

    // 54 characters: five fields separated by blanks.
    QString LinhaDigitavel() const;
    // Interleaved 2 of 5 elements ("0" narrow, "1" wide, bar first), or "Erro" when
    // the code holds anything but digits.
    QString GerarPadraoBarras() const;
    // 50 pixels high, 1 pixel per narrow and 3 per wide element, no quiet zone.
    QImage Imagem() const;
};

class TgbTitulo {
public:
    TgbTitulo();
    virtual ~TgbTitulo();
    TgbTitulo(const TgbTitulo&);
    TgbTitulo& operator=(const TgbTitulo&);
    // A title made with new lives in blocks kept for titles (gbTituloMemoria.cpp).
    static void* operator new(std::size_t tamanho);
    static void operator delete(void* lugar, std::size_t tamanho) noexcept;

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal, MotivoRejeicaoComando;
    TgbCedente Cedente;
    TgbPessoa Sacado;
    QString LocalPagamento;
    QString SeuNumero, NossoNumero, NumeroDocumento, Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    TDateTime DataProcessamento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito;
    TDateTime DataAbatimento, DataDesconto, DataMoraJuros, DataProtesto, DataBaixa;
    Currency ValorDocumento;
    Currency DescontoAbatimento; // the discount or rebate (field ValorDescontoAbatimento)
    Currency ValorCobrado, ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorMoraJuros;
    Currency ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos;
    QStringList Instrucoes;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;
    QString Parcela;
    QString DataJuliana;
    // The free field of the last bar code read, for accounts of bank 021; emptied
    // by the bar-code reader for every other bank.
    QString ChaveASBACE;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    TgbPessoa SacadoAvalista;
    int GeraObsevacaoPadraoVariaveis = 0;

    // Copies everything but DataJuliana and ChaveASBACE (persons and accounts by
    // their own Assign).
    void Assign(const TgbTitulo& Source);

    // The bank's check digit of NossoNumero. Raises "Os boletos para o banco %s não
    // estão disponíveis" or "O cálculo do dígito do nosso número para o banco %s não
    // está disponível".
    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }

    // The 44-digit bar code after the FEBRABAN layout with the bank's free field.
    // Raises the bank's "not available" messages, and refuses values that cannot be
    // encoded (due date outside the factor's range, value of 100 million or more, a
    // free field that is not 25 digits).
    TgbCobCodBar CodigoBarra();

    // Lets the bank's rules fill the five texts shown on the forms; the texts keep
    // the caller's values where the bank sets none. False (nothing changed) when the
    // bank has no rule class or the class has no such rule.
    bool FormatarBoleto(QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const;

    // The sum of three decimal texts in the current format, as text.
    static QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3);

    // ---- the slip on paper (finance/boleto/forms, library fin_boleto_forms) ----
    // Each call creates the form the bank and charge call for (bank 399 unregistered,
    // 104, 021, else the general one), fills it and frees it; errors of the filling
    // propagate and nothing is printed or saved.
    void Visualizar();
    void Imprimir();
    // Writes the slip as a PDF into the user's private temporary folder and returns its
    // path; MensagemInstrucao gets the printed instruction lines. Operacao "I..." also
    // prints, "V..." also previews; OrigemGeracao other than "A" points the form at a
    // PDF printer first.
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao);
    // "Tit" + nosso número + document number + the digits of the current date and time
    // + ".pdf", with every character a file name cannot hold safely as "_".
    QString NomeArquivoPDF() const;
    static void GerarArquivoPDF(TBoletoForm& Boleto, const QString& Caminho, const QString& OrigemGeracao);
    // A monochrome picture of page 1 of the slip (192 per inch), and of its
    // compensation part.
    QImage ImagemBoleto();
    QImage ImagemFichaCompensacao();
    // Makes the first installed printer whose name holds "PDF" the report's printer;
    // without one the report's printer stays.
    static void SelecionarImpressoraPDF(TRpReport& Report);

    // The fillings of the forms; each raises "Nosso Número em branco ou Inválido (...)!"
    // before touching the form.
    void PreencherBoleto(TBoleto& Boleto);
    void PreencherBoletoSemRegistro(TBoletoSemRegistro& Boleto);
    void PreencherBoleto104(TBoleto104& Boleto);
    void PreencherBoleto021(TBoleto021& Boleto);
};

// An owning list of titles, indexed from 0.
class TgbTituloList {
public:
    TgbTituloList() = default;
    TgbTituloList(const TgbTituloList&) = delete;
    TgbTituloList& operator=(const TgbTituloList&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    // Appends a copy of ATitulo made by Assign; the caller keeps its title.
    int Add(const TgbTitulo& ATitulo);
    // Stores the title itself; the list owns it.
    void Insert(int Index, std::unique_ptr<TgbTitulo> ATitulo);
    // Raises EListError outside the list.
    TgbTitulo& Items(int Index);
    const TgbTitulo& Items(int Index) const;
    // Stores the title itself and frees the one it replaces (unless it is the same).
    void SetItems(int Index, std::unique_ptr<TgbTitulo> ATitulo);
    int IndexOf(const TgbTitulo* ATitulo) const;
    // Removes and frees that very title; its former index, or -1.
    int Remove(const TgbTitulo* ATitulo);
    void Delete(int Index);
    void Clear() { items_.clear(); }

    // From AStartAt on, the first item whose class is exactly T (AExact) or is T or
    // derives from it; -1 when none.
    template <class T>
    int FindInstanceOf(bool AExact = true, int AStartAt = 0) const
    {
        for (int i = AStartAt < 0 ? 0 : AStartAt; i < Count(); ++i) {
            const TgbTitulo* p = items_[static_cast<size_t>(i)].get();
            if (AExact ? typeid(*p) == typeid(T) : dynamic_cast<const T*>(p) != nullptr) return i;
        }
        return -1;
    }

private:
    void Verificar(int Index) const;
    std::vector<std::unique_ptr<TgbTitulo>> items_;
};

// A collection batch: the titles of a remittance or return file.
class TgbCobranca {
public:
    QString NomeArquivo;
    int NumeroArquivo = 0;
    TDateTime DataArquivo;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TgbTituloList Titulos;

    // ---- the bank files (finance/boleto/cnab, library fin_boleto_cnab) ----
    // The first title's bank writes the remittance; when it returns True the lines are
    // saved to NomeArquivo (Windows-1252, CR LF after every line, no byte-order mark).
    // A movement other than tmRemessa or tmRemessaTeste becomes tmRemessa. A writer
    // that raises or returns False leaves the file untouched.
    bool GerarRemessa();
    // Reads NomeArquivo (a UTF-8 byte-order mark honoured, Windows-1252 otherwise;
    // lines end at CR, LF or CR LF) into Titulos through the bank named by its header;
    // the bank reader's result. False for a file of two lines or fewer.
    bool LerRetorno();
    // The plain-text collection report of the batch and its titles, 80 columns.
    TStringList GerarRelatorio() const;
    TStringList Relatorio() const;
};
