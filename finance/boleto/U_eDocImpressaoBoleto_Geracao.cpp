// The boleto generation of the worker: the run over the selected titles, the our-number
// of each title, the filling, the homologation check, the PDF and its storing.
#include "shell/routines/U_NORVA_Consulta.h"
#include "finance/boleto/U_BoletoObservacao.h"
#include "finance/boleto/U_BoletoTelasEdoc.h"
#include "finance/boleto/U_HomologacaoBoleto.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

QString NumeroTexto(double v) { return FloatToStr(v); }

} // namespace

void TF_eDocImpressaoBoleto::Reporta(const QString& mensagem)
{
    if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(mensagem);
    Recusa(mensagem);
}

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel)
{
    QString origem = QStringLiteral("A");
    QString operacao = QStringLiteral("N");
    if (Operacao == opVisualizar) {
        operacao = QStringLiteral("I");
        if (AlgumaTelaEdocMostraNFSe()) origem = QStringLiteral("M");
    }
    return GerarBoleto(origem, operacao, 0, TDateTime(std::floor(Now().value)), QString(), false, Enviar, SomenteLinhaDigitavel);
}

void TF_eDocImpressaoBoleto::EscolheTextoBoleto(const QString& Origem)
{
    PreparaConsultas();
    TQuery& q = Q_Impressao_Boleto_Laser;
    q.Close();
    q.SQL.Clear();
    const bool avulso = AbaEdocBoletoVisivel(TAbaEdocBoleto::NFe, true) || AbaEdocBoletoVisivel(TAbaEdocBoleto::NFSe, true);
    q.SQL.Text(avulso ? sql_boleto_avulso : sql_boleto_laser);
    HabilitaTrechosSQL(q, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
    if (Origem == QLatin1String("A")) {
        HabilitaTrechosSQL(q, {QStringLiteral("CRITERIO-01")}, true);
        q.SQL.Add(QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber "));
    } else {
        HabilitaTrechosSQL(q, {QStringLiteral("CRITERIO-00")}, true);
        q.SQL.Add(QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
    }
}

void TF_eDocImpressaoBoleto::VerificaBancoEConta()
{
    const TQuery& b = Q_Impressao_Boleto_Laser;
    if (b.FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull())
        Reporta(QStringLiteral("O título referente a nota ") + b.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString() +
                QStringLiteral(" não esta relacionado a nenhum banco!"));
    if (b.FieldByName(QStringLiteral("Conta_Corrente_Default")).IsNull())
        Reporta(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
}

void TF_eDocImpressaoBoleto::VerificaJuntadorPdf()
{
    if (DLLDisponivel(QStringLiteral("PDFSplitMerge.DLL")) && DLLDisponivel(QStringLiteral("pdfkit.dll"))) return;
    // Here the merger is linked in: "installing" it only checks that it works.
    bool ok = false;
    try {
        ok = InstalaDLLsPDF(false);
    } catch (...) {
        ok = false;
    }
    if (ok) return;
    const QString msg = QStringLiteral("É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. ");
    if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(msg);
    MessageDlg(msg, mtError, mbOK);
}

void TF_eDocImpressaoBoleto::AbreParametrosDaExecucao()
{
    LeConfiguracaoBoleto();
    const double empresa = Q_Impressao_Boleto_Laser.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    Q_ParametrosFinanceiro.Close();
    Q_ParametrosFinanceiro.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresa);
    Q_ParametrosFinanceiro.Open();
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(empresa);
    Q_Parametros.Open();
    Q_DadosCedente.Close();
    Q_DadosCedente.ParamByName(QStringLiteral("EMPRESA")).AsFloat(Q_Impressao_Boleto_Laser.FieldByName(QStringLiteral("EMPRESA_LOCAL")).AsFloat());
    Q_DadosCedente.Open();
}

QString TF_eDocImpressaoBoleto::GeraNossoNumeroTitulo()
{
    auto gera = Prepara(QStringLiteral("begin\n"
                                       "  NORVA_FIN.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);\n"
                                       "end;"));
    gera->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).AsFloat(Seq_Titulo);
    // The number is taken in a transaction (started here when none is active) that is
    // committed once it is taken, also when the caller had it open: the number is the
    // title's for good. A failure rolls it back.
    TDatabase& db = gera->Database();
    if (!db.InTransaction()) db.StartTransaction();
    try {
        gera->ExecSQL();
        db.Commit();
    } catch (...) {
        RollbackKeepingCause(db);
        throw;
    }
    return BuscaValor(QStringLiteral("NORVA_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                      QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), Variant(Seq_Titulo))
        .ToString()
        .trimmed();
}

void TF_eDocImpressaoBoleto::VerificaFaixaDoTitulo()
{
    const TQuery& b = Q_Impressao_Boleto_Laser;
    banco_NN = Banco_Correspondente.IsNullOrEmpty() ? Codigo_Banco : Banco_Correspondente.ToDouble();
    sequencial_conta = Banco_Correspondente.IsNullOrEmpty() ? b.FieldByName(QStringLiteral("seq_conta_corrente_default")).AsFloat()
                                                            : conta_correspondente.ToDouble();
    // The billing screen's guard: it warns about a used-up or nearly used-up range;
    // the database refuses a number past the range when it is taken.
    AcabouFaixaNossoNumero(Variant(banco_NN), Variant(sequencial_conta));
}

void TF_eDocImpressaoBoleto::ReabreAgenciaBoleto()
{
    const TQuery& b = Q_Impressao_Boleto_Laser;
    Q_AgenciaBoleto.Close();
    Q_AgenciaBoleto.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(b.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsFloat());
    Q_AgenciaBoleto.ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).Value(b.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).Value());
    Q_AgenciaBoleto.Open();
}

void TF_eDocImpressaoBoleto::CarregaCamposTitulo()
{
    const TQuery& b = Q_Impressao_Boleto_Laser;
    auto numeroOuNulo = [&b](const char* coluna) {
        const TField& f = b.FieldByName(QString::fromLatin1(coluna));
        return f.IsNull() ? Variant(Null) : Variant(f.AsFloat());
    };
    Seq_Titulo = b.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
    Codigo_Banco = b.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
    Banco_Correspondente = numeroOuNulo("BANCO_CORRESPONDENTE");
    conta_correspondente = numeroOuNulo("SEQ_CONTA_CORRESPONDENTE");
    ReabreAgenciaBoleto();
}

TEntradaBoleto TF_eDocImpressaoBoleto::EntradaDoTitulo(int OpcaoValor)
{
    TEntradaBoleto e;
    e.Linha = TLinhaBoleto::De(Q_Impressao_Boleto_Laser);
    e.Cedente = TLinhaBoleto::De(Q_DadosCedente);
    e.Agencia = TLinhaBoleto::De(Q_AgenciaBoleto);
    e.ParametrosFin = TLinhaBoleto::De(Q_ParametrosFinanceiro);
    e.DescontoAbatimentoBoleto = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsFloat() == 1;
    e.MetodoFaturamento = Metodo_Faturamento;
    e.CalculoMora = Calculo_Mora;
    e.OpcaoValor = OpcaoValor;
    e.NossoNumero = NumeroBoletoTitulo;
    e.Agora = Now();
    return e;
}

QString TF_eDocImpressaoBoleto::SubstituiVariaveisObservacao(const QString& texto, int gerarObsPadrao, int opcaoValor)
{
    bool abatimento = false, protesto = false;
    const QString r = ::SubstituiVariaveisObservacao(texto, TLinhaBoleto::De(Q_Impressao_Boleto_Laser), gerarObsPadrao, opcaoValor,
                                                     abatimento, protesto);
    ObservacaoValorAbatimento = abatimento ? 1 : 0;
    ObservacaoDiasProtesto = protesto ? 1 : 0;
    return r;
}

TObservacaoBoleto TF_eDocImpressaoBoleto::ObservacaoDoTitulo(int OpcaoValor)
{
    const QString correspondente = gbBoleto.Cedente.ContaBancaria.BancoCorrespondente;
    Q_Observacao_Banco.Close();
    Q_Observacao_Banco.ParamByName(QStringLiteral("BANCO")).AsFloat(correspondente.isEmpty() ? Codigo_Banco : correspondente.toDouble());
    Q_Observacao_Banco.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .AsFloat(Q_Impressao_Boleto_Laser.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsFloat());
    Q_Observacao_Banco.Open();
    TObservacaoBoleto obs;
    if (!Q_Observacao_Banco.IsEmpty()) {
        obs.Texto = Q_Observacao_Banco.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).Value();
        obs.GerarObsPadraoVariaveis = Q_Observacao_Banco.FieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")).AsInteger();
    }
    V_ObservacaoBoleto = obs.Texto.IsNullOrEmpty() ? QString() : obs.Texto.ToString();
    obs.Substitui = [this, OpcaoValor](const QString& t, int gerar, bool& abatimento, bool& protesto) {
        const QString r = SubstituiVariaveisObservacao(t, gerar, OpcaoValor);
        abatimento = ObservacaoValorAbatimento == 1;
        protesto = ObservacaoDiasProtesto == 1;
        return r;
    };
    return obs;
}

QString TF_eDocImpressaoBoleto::GeraBoletoTitulo(const QString& Origem, int OpcaoValor, const QString& Justificativa, bool envia,
                                                 bool& resultado, bool& imprimeNoFim)
{
    TQuery& b = Q_Impressao_Boleto_Laser;
    CarregaCamposTitulo();
    // The number first: a refused number ends the run before the range is looked at.
    NumeroBoletoTitulo = GeraNossoNumeroTitulo();
    VerificaFaixaDoTitulo();

    if (b.FieldByName(QStringLiteral("UTILIZA_COBREBEMX")).AsFloat() == 1) {
        if (static_cast<int>(Codigo_Banco) == 104) NumeroBoletoTitulo.remove(0, 1);
        ImprimeBoletoComponente();
        Abort();
    }

    const TEntradaBoleto e = EntradaDoTitulo(OpcaoValor);
    TTextosHomologacao textos;
    PreencheBoleto(gbBoleto, e, TVarianteBoleto::Geracao, &textos);
    V_DadosAgenciaBoleto = textos.DadosAgenciaBoleto;
    V_PostoAgencia = textos.PostoAgencia;
    bool abatimento = false, protesto = false;
    const QString observacao = MontaInstrucoes(gbBoleto, e, TVarianteBoleto::Geracao, ObservacaoDoTitulo(OpcaoValor), abatimento, protesto);

    const QString linhaDigitavel = gbBoleto.CodigoBarra().LinhaDigitavel();
    const QString localPagamento = gbBoleto.LocalPagamento.left(70);
    const std::array<QString, 8> linhas = LinhasInstrucao(observacao, gbBoleto.Instrucoes);

    // The receivable screens check the account's homologated parameters: a divergence
    // refuses this title (the batch records the refusal as the title's inconsistency and
    // the titles list shows the divergence report after it). The other callers (billing
    // checks its accounts before it calls) run no check here, so the rows another run left
    // in the divergence table never stop them.
    VDivergenciaHomologacao = false;
    if (ImpressaoBoletoPelaTelaTituloReceber) {
        ValidaChaveHomologacao(*this);
        if (ExisteDivergenciaHomologacao()) {
            VDivergenciaHomologacao = true;
            resultado = false;
            imprimeNoFim = false;
            Reporta(QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!"));
        }
    }

    QStringList mensagem;
    const QString caminho = gbBoleto.GerarPDF(QStringLiteral("X"), Origem, mensagem);
    GravaBoletoGerado(caminho, Origem, mensagem, localPagamento, linhas, linhaDigitavel, Justificativa,
                      b.FieldByName(QStringLiteral("VALOR")).AsFloat(), Seq_Titulo);
    resultado = true;
    if (Origem != QLatin1String("A")) {
        GerarNotificacaoEnvioBoleto(Seq_Titulo, caminho, envia);
    } else if (!GerarNotificacaoEnvioBoleto(Seq_Titulo, envia)) {
        imprimeNoFim = false;
        resultado = false;
    }
    return caminho;
}

bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, TDateTime DataBase,
                                         const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel)
{
    bool resultado = true;
    bool imprimeNoFim = false;
    QStringList boletos;
    VDivergenciaHomologacao = false;
    EscolheTextoBoleto(Origem);
    TQuery& b = Q_Impressao_Boleto_Laser;
    b.ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(DataBase);
    b.ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(OpcaoValor);
    b.Open();
    b.First();
    if (b.IsEmpty()) {
        // Billing asks after counting its boleto titles; none left open is nothing to do,
        // and must not undo the billing run around it.
        if (Faturamento == 1) return true;
        Reporta(QStringLiteral("Não há boletos a serem impressos!"));
    }
    if (b.FieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).AsString().trimmed().isEmpty()) VerificaBancoEConta();
    VerificaJuntadorPdf();
    AbreParametrosDaExecucao();

    for (; !b.Eof(); b.Next()) {
        if (!SomenteLinhaDigitavel && b.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString().trimmed() != QLatin1String("A"))
            Reporta(QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!"));
        const double seq = b.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
        bool lista = true;
        bool envia = Enviar;
        if (Origem == QLatin1String("A") && Enviar && b.FieldByName(QStringLiteral("NAO_EMITE_BOLETO_FATURAMENTO")).AsFloat() == 1) {
            envia = false;
            lista = false;
        } else if (FEnviaBoletoApenasSeNaoExistir == 1) {
            lista = imprimeNoFim = !ExisteBoletoGerado(seq);
        } else {
            imprimeNoFim = true;
        }
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        if (!b.FieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).AsString().trimmed().isEmpty()) regerar = false;

        QString caminho;
        bool armazenado = false;
        if (!regerar) {
            caminho = carregarBoleto(seq);
            if (!caminho.isEmpty()) {
                armazenado = true;
                if (Operacao == QLatin1String("N") && !GerarNotificacaoEnvioBoleto(seq, envia)) {
                    imprimeNoFim = false;
                    resultado = false;
                } else {
                    resultado = true;
                }
            }
        }
        if (regerar || !armazenado) {
            try {
                caminho = GeraBoletoTitulo(Origem, OpcaoValor, Justificativa, envia, resultado, imprimeNoFim);
            } catch (...) {
                resultado = false;
                throw;
            }
        }
        if (lista && !caminho.isEmpty()) boletos << caminho;
    }
    if (imprimeNoFim && Faturamento == 0) resultado = ImprimeBoletosGerados(boletos);
    return resultado;
}

