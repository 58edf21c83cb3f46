/*
 * Generates the electronic invoice text for a list of invoices, with a progress form and an
 * optional preview report. gerarNFe drives the run: it reads the company's parameters, locates the
 * invoices, copies the statements of their origin into the form's queries, and walks the header
 * query in MontaNotas. With emitter type 2 each text is stored in the database and all go into one
 * file, after which the located but unprocessed invoices are listed. With type 1 only their keys
 * are collected. The steps share parametros_, the form's queries and the keys kept under 1 and 2,
 * so their order matters.
 */
#include "edoc/common/U_NFe.h"
#include "edoc/common/U_NFe_Consultas.h"
#include "edoc/common/U_NFe_Msg.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Application.h"
#include "platform/core/Codec.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <cmath>

TFormSlot<TF_NFe> F_NFe;

namespace {

const int kLimiteAdicionalNFeTxt = 4344;

// A database step's failure as the run reports it: its own text, a carriage return and
// the original message.
template <typename F>
void NFeTxtPasso(const QString& mensagem, F&& passo)
{
    try {
        passo();
    } catch (const EAbort&) {
        // An abort passes through unchanged, because wrapping it would turn a silent cancel into a
        // reported error. It has to be caught before the general Exception.
        throw;
    } catch (const Exception& e) {
        throw Exception(mensagem + QLatin1Char('\r') + e.Message());
    }
}

QString NFeTxtSemReservados(QString texto)
{
    // These nine characters cannot stand in a Windows file name. They are dropped, not replaced:
    // "(Romaneio_12/3)" becomes "(Romaneio_123)".
    texto.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")));
    return texto;
}

int NFeTxtInteiro(TQuery& q, const char* coluna, int padrao)
{
    const TField& f = q.FieldByName(QString::fromLatin1(coluna));
    // Only a null gives the default; a stored 0 stays 0.
    return f.IsNull() ? padrao : f.AsInteger();
}

bool NFeTxtEntrada(const QString& tpnf)
{
    const TConsultasOrigemNFe* c = ConsultasOrigemNFe(tpnf);
    // An unknown origin counts as not an entry.
    return c && c->entrada;
}

TQuery* NFeTxtConsulta(TComponent* dono, const char* nome, const QString& sql = QString())
{
    // The owner frees the query, so callers keep plain pointers. An empty statement leaves the
    // text to be set later, as CopiaConsultas does.
    auto* q = new TQuery(dono, kDataBase);
    q->Name(QString::fromLatin1(nome));
    if (!sql.isEmpty()) q->SQL.Text(sql);
    return q;
}

} // namespace

// The progress form (resource TF_NFE).
TF_NFe::TF_NFe(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_NFe"));
    Caption(QStringLiteral(" Nota Fiscal Eletrônica"));
    Width(360);
    Height(150);
    auto rotulo = [this](TLabel*& l, const char* nome, const QString& texto, int topo) {
        l = new TLabel(this);
        l->Name(QString::fromLatin1(nome));
        l->Parent(this);
        l->SetBounds(16, topo, 320, 15);
        l->Caption(texto);
    };
    rotulo(lblBuscandoNFs, "lblBuscandoNFs", QStringLiteral("Buscando dados das Notas Fiscais"), 12);
    rotulo(lblMontandoNFe, "lblMontandoNFe", QStringLiteral("Montando estrutura do arquivo NFe"), 32);
    rotulo(lblGravandoNFe, "lblGravandoNFe", QStringLiteral("Gravando arquivo NFe"), 52);
    GaugeProgressao = new TProgressBar(this);
    GaugeProgressao->Name(QStringLiteral("GaugeProgressao"));
    GaugeProgressao->Parent(this);
    GaugeProgressao->SetBounds(16, 80, 320, 18);
    Q_NF = NFeTxtConsulta(this, "Q_NF");
    Q_NFItem = NFeTxtConsulta(this, "Q_NFItem");
    Q_NF_Referenciadas = NFeTxtConsulta(this, "Q_NF_Referenciadas");
    Q_infCpl = NFeTxtConsulta(this, "Q_infCpl", QString::fromUtf8(kSqlInfCplNFeTxt));
    Q_Titulo = NFeTxtConsulta(this, "Q_Titulo", QString::fromUtf8(kSqlTituloNFeTxt));
    Q_TotalNFP = NFeTxtConsulta(this, "Q_TotalNFP", QString::fromUtf8(kSqlTotalNFPNFeTxt));
    Q_NPR = NFeTxtConsulta(this, "Q_NPR", QString::fromUtf8(kSqlNPRNFeTxt));
    Q_Relatorio = NFeTxtConsulta(this, "Q_Relatorio", QString::fromUtf8(kSqlRelatorioNFeTxt));
    Q_RelatorioItens = NFeTxtConsulta(this, "Q_RelatorioItens", QString::fromUtf8(kSqlRelatorioItensNFeTxt));
    Q_RelatorioFatura = NFeTxtConsulta(this, "Q_RelatorioFatura", QString::fromUtf8(kSqlRelatorioFaturaNFeTxt));
    // Comes after the queries, which the report's event handlers reopen, and before DoCreate.
    CriaRelatorio();
    DoCreate();
}

// Called here while this class's own members still exist; in a base destructor they would already
// be gone.
TF_NFe::~TF_NFe() { BeforeDestruction(); }

TF_NFe::TGeracao& TF_NFe::Geracao()
{
    // Empty by default. Once set, it takes over the whole generation, after only the count has
    // been checked.
    static TGeracao g;
    return g;
}

// Only the first count entries of nronf are used. A funcaoEmissor of 1 shows the progress form and
// allows the preview; nfini above -1 can replace the invoice numbers, as MontaNotas decides.
void TF_NFe::gerarNFe(const TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor)
{
    // LocalizaNotas indexes nronf up to count - 1, so a larger count would read past its end. Zero
    // is accepted.
    if (count < 0 || count > static_cast<int>(nronf.size()))
        throw Exception(QStringLiteral("Quantidade de notas inválida para a geração de NF-e: %1.").arg(count));
    if (Geracao()) {
        Geracao()(*this, nronf, count, tpnf, nfini, funcaoEmissor);
        return;
    }
    // Without statements for the origin the header query could not select anything.
    if (!ConsultasOrigemNFe(tpnf)) throw Exception(QStringLiteral("Origem de NF-e desconhecida: ") + tpnf);
    // Cleared at the start, so that after a run that writes no file no path of an earlier one
    // remains.
    arquivoGerado_.clear();
    PreparaProgresso(count);
    LeParametros();
    TMnota encontradas{};
    const int quantidadeEncontradas = LocalizaNotas(nronf, count, tpnf, encontradas);
    CopiaConsultas(tpnf);
    AbreNotas();
    QList<int> processadas;
    if (!Q_NF->IsEmpty()) {
        if (funcaoEmissor == 1) {
            Visible(true);
            Negrito(lblBuscandoNFs, false);
            Negrito(lblMontandoNFe, true);
        }
        // Starting values that the first invoice replaces. Invoices 15 and 12 lead to 12 and 15,
        // which name the file.
        double menor = 999999999;
        double maior = 0;
        QString sufixo;
        // Empties key 2 before MontaNotas fills it, so it holds this run's invoices only. The last
        // line of the method empties it again, but only after the preview, which therefore runs
        // with the keys still in place.
        LimpaClausulaIn(2);
        const QString texto = MontaNotas(tpnf, nfini, processadas, menor, maior, sufixo);
        Negrito(lblMontandoNFe, false);
        Negrito(lblGravandoNFe, true);
        if (parametros_.tipoEmissor == 2) SalvaArquivo(texto, processadas.size(), menor, maior, sufixo);
        Negrito(lblGravandoNFe, false);
    }
    // Runs even when the header query was empty, and then every located invoice is listed. It is
    // limited to type 2 because type 1 leaves processadas empty, which would report all invoices
    // as not generated.
    if (parametros_.tipoEmissor == 2) ListaNaoGeradas(encontradas, quantidadeEncontradas, processadas);
    Close();
    MostraConferencia(funcaoEmissor);
    LimpaClausulaIn(2);
}

void TF_NFe::PreparaProgresso(int count)
{
    GaugeProgressao->Max(count);
    GaugeProgressao->Position(0);
    lblBuscandoNFs->Caption(count < 2 ? QStringLiteral("Buscando dados da Nota Fiscal") : QStringLiteral("Buscando dados das Notas Fiscais"));
    lblBuscandoNFs->Visible(false);
    lblMontandoNFe->Visible(false);
    lblGravandoNFe->Visible(false);
}

void TF_NFe::Negrito(TLabel* label, bool negrito)
{
    // The labels start hidden, so the first call for a step also makes its line appear.
    label->Visible(true);
    label->Font().Style(negrito ? TFontStyles(fsBold) : TFontStyles(0));
    // The run keeps the interface thread busy, so pending messages are handled here to let the
    // label repaint.
    Application->ProcessMessages();
}

void TF_NFe::LeParametros()
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_ParametrosNFe"));
    q.SQL.Text(QString::fromUtf8(kSqlParametrosNFeTxt));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(EmpresaAtual());
    q.Open();
    // Filled as a local and assigned at the end, so a failure while reading leaves the former
    // parameters whole.
    TParametrosNFe p;
    p.pastaDestino = q.FieldByName(QStringLiteral("PASTA_DESTINO_NFE")).AsString();
    // The default matters beyond display: a null gives 2, the environment in which MontaNotas may
    // renumber invoices.
    p.ambiente = NFeTxtInteiro(q, "IDENTIFICACAO_AMBIENTE_NFE", 2);
    p.ipNFe = q.FieldByName(QStringLiteral("IP_NFE")).AsString().trimmed();
    p.portaNFe = q.FieldByName(QStringLiteral("PORTA_NFE")).AsString().trimmed();
    // A null gives 0, which is neither type 1 nor type 2, so no file is written and no
    // transmission is offered.
    p.tipoEmissor = NFeTxtInteiro(q, "TIPO_EMISSOR", 0);
    p.imprimeDanfeConferencia = NFeTxtInteiro(q, "IMPRIME_DANFE_CONFERENCIA", 0);
    p.versaoXml = q.FieldByName(QStringLiteral("VERSAO_XML_NFE")).AsString().trimmed();
    p.formatoImpressaoDanfe = NFeTxtInteiro(q, "FORMATO_IMPRESSAO_DANFE", 1);
    p.versaoProcesso = q.FieldByName(QStringLiteral("VERSAO_PROCESSO_EMISSAO_NFE")).AsString().trimmed();
    p.casasPeso = NFeTxtInteiro(q, "CASA_DECIMAL_PESO_NFE", 3);
    p.exibeValorFrete = NFeTxtInteiro(q, "EXIBE_VALOR_FRETE_NFE", 1);
    p.exibePesoSaida = NFeTxtInteiro(q, "EXIBE_PESO_NFE_SAIDA", 1);
    p.exibePesoEntrada = NFeTxtInteiro(q, "EXIBE_PESO_NFE_ENTRADA", 1);
    p.imprimeIcmsFrete = NFeTxtInteiro(q, "IMPRIME_ICMS_FRETE_NOTA", 0);
    p.utilizaSeloFiscal = NFeTxtInteiro(q, "UTILIZA_SELO_FISCAL", 0);
    parametros_ = p;
}

// Key 1 gets every requested key; the invoices the look-up finds go to the matrix.
int TF_NFe::LocalizaNotas(const TNronf& nronf, int count, const QString& tpnf, TMnota& encontradas)
{
    LimpaClausulaIn(1);
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_LocalizaNota"));
    q.SQL.Text(ConsultasOrigemNFe(tpnf)->localiza);
    int linha = 0;
    for (int i = 0; i < count; ++i) {
        // Inserted before the look-up, so key 1 also holds keys that are not found.
        InsereClausulaIn(1, Variant(static_cast<double>(nronf[static_cast<size_t>(i)])));
        ReabreConsulta(q, {{"CHAVE", Variant(static_cast<double>(nronf[static_cast<size_t>(i)]))}});
        if (q.IsEmpty()) continue;
        // The row index grows only on a hit, so the matrix has no gaps. With keys 10, 11 and 12
        // and 11 not found, rows 0 and 1 hold 10 and 12 and the result is 2.
        auto& r = encontradas[static_cast<size_t>(linha++)];
        r[0] = QString::number(nronf[static_cast<size_t>(i)]);
        // Padded with zeros on the left: number 123 becomes "000000123", and in the next line
        // series "1" becomes "001".
        r[1] = QStringLiteral("%1").arg(static_cast<qint64>(q.FieldByName(QStringLiteral("NUMERO")).AsFloat()), 9, 10, QLatin1Char('0'));
        r[2] = q.FieldByName(QStringLiteral("SERIE")).AsString().trimmed().rightJustified(3, QLatin1Char('0'));
        r[3] = (q.FieldByName(QStringLiteral("CODIGO_DESTINATARIO")).AsString() + QStringLiteral(" - ") +
                q.FieldByName(QStringLiteral("NOME_DESTINATARIO")).AsString())
                   .left(40);
    }
    return linha;
}

void TF_NFe::CopiaConsultas(const QString& tpnf)
{
    // Not tested for null, since gerarNFe has already refused an unknown origin.
    const TConsultasOrigemNFe* c = ConsultasOrigemNFe(tpnf);
    Q_NF->Close();
    Q_NF->SQL.Text(c->notas);
    Q_NFItem->Close();
    Q_NFItem->SQL.Text(c->itens);
    Q_NF_Referenciadas->Close();
    Q_NF_Referenciadas->SQL.Text(c->referenciadas);
}

void TF_NFe::AbreNotas()
{
    Negrito(lblBuscandoNFs, true);
    NFeTxtPasso(QStringLiteral(" - Erro ao selecionar os dados da(s) nota(s): "), [this] { Q_NF->Open(); });
}

// Every invoice of the header query: its key under 2, and with the file emitter its text,
// stored in the database and appended to the file's text.
QString TF_NFe::MontaNotas(const QString& tpnf, double nfini, QList<int>& processadas, double& menor, double& maior,
                           QString& sufixo)
{
    QString texto;
    for (Q_NF->First(); !Q_NF->Eof(); Q_NF->Next()) {
        // Key 2 takes id_nota_fiscal, while processadas below takes sequencial_nota, the value
        // ListaNaoGeradas compares with the requested keys. The two must not be exchanged.
        InsereClausulaIn(2, Q_NF->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
        // For type 1 collecting the key is all there is to do; the progress bar and processadas
        // stay untouched.
        if (parametros_.tipoEmissor == 1) continue;
        GaugeProgressao->StepBy(1);
        processadas.append(Q_NF->FieldByName(QStringLiteral("sequencial_nota")).AsInteger());
        const QString adicional = TextoAdicional(tpnf);
        double numero = Q_NF->FieldByName(QStringLiteral("nNF")).AsFloat();
        // Only origin "F" in environment 2 is renumbered, one up for each invoice. With nfini 500,
        // three invoices get 500, 501 and 502; with -1 they keep their own numbers.
        if (tpnf == QLatin1String("F") && nfini > -1 && parametros_.ambiente == 2) numero = nfini++;
        if (parametros_.tipoEmissor != 2) continue;
        menor = std::min(menor, numero);
        maior = std::max(maior, numero);
        const QString nota = MontaTextoNota(tpnf, numero, adicional);
        // The stored text has its own header with a count of 1. The file's text collects the
        // invoices without it, because SalvaArquivo writes one header with the total count.
        GravaTextoNota(tpnf, Q_NF->FieldByName(QStringLiteral("sequencial_nota")).AsVariant(),
                       QStringLiteral("NOTA FISCAL|1|\r") + nota);
        texto += nota;
        // Each invoice overwrites the suffix, so the file name carries the ROMANEIO of the last
        // one.
        if (tpnf == QLatin1String("F"))
            sufixo = QStringLiteral("(Romaneio_") + Q_NF->FieldByName(QStringLiteral("ROMANEIO")).AsString() + QLatin1Char(')');
    }
    return texto;
}

// Steps 1 to 3 of the additional text: the rows of Q_infCpl, for livestock entries the
// producer invoices' total and the settlement's payments; cut to its limit.
QString TF_NFe::TextoAdicional(const QString& tpnf)
{
    const Variant chave = Q_NF->FieldByName(QStringLiteral("sequencial_nota")).AsVariant();
    QString texto;
    NFeTxtPasso(QStringLiteral(" - Erro ao selecionar as informações adicionais da nota: "), [&] {
        // Other origins skip this query, and as the next block is for "FE" alone, their additional
        // text is empty.
        if (tpnf == QLatin1String("F") || tpnf == QLatin1String("A") || tpnf == QLatin1String("DE") || tpnf == QLatin1String("FE") ||
            tpnf == QLatin1String("DS")) {
            ReabreConsulta(*Q_infCpl, {{"SEQUENCIAL_NOTA", chave}, {"CODIGO_EMPRESA", EmpresaAtual()}, {"TPNF", Variant(tpnf)}});
            for (Q_infCpl->First(); !Q_infCpl->Eof(); Q_infCpl->Next())
                texto += Q_infCpl->FieldByName(QStringLiteral("TEXTO")).AsString() + QLatin1Char(' ');
        }
        if (tpnf == QLatin1String("FE")) {
            ReabreConsulta(*Q_TotalNFP, {{"SEQUENCIAL_NOTA", chave}});
            if (!Q_TotalNFP->IsEmpty()) texto += Q_TotalNFP->FieldByName(QStringLiteral("TEXTO")).AsString();
            ReabreConsulta(*Q_NPR, {{"SEQUENCIAL_NOTA", chave}});
            // The heading is written only when there is at least one payment; each then adds its
            // value and due date, closed by a semicolon.
            if (!Q_NPR->IsEmpty()) {
                texto += QStringLiteral(" Desdobramento da(s) NPR(s).:");
                for (Q_NPR->First(); !Q_NPR->Eof(); Q_NPR->Next())
                    texto += QStringLiteral(" Vlr.: ") + FormatFloat(QStringLiteral("#,##0.00"), Q_NPR->FieldByName(QStringLiteral("VALOR")).AsFloat()) +
                             QStringLiteral(" Venc.: ") +
                             FormatDateTime(QStringLiteral("dd/mm/yyyy"), Q_NPR->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime()) +
                             QLatin1Char(';');
            }
        }
    });
    // The cut takes the end of the text, so on a long livestock entry the payments are the first
    // to be lost. No message is given.
    return texto.left(kLimiteAdicionalNFeTxt);
}

void TF_NFe::GravaTextoNota(const QString& tpnf, const Variant& chave, const QString& texto)
{
    NFeTxtPasso(QStringLiteral(" - Erro ao registro de log: "), [&] {
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_ArquivoTextoNFe"));
        // Entry and exit invoices are stored by different statements, both with the same two
        // parameters.
        q.SQL.Text(QString::fromUtf8(NFeTxtEntrada(tpnf) ? kSqlGravaTextoEntradaNFeTxt : kSqlGravaTextoSaidaNFeTxt));
        // Bound as a memo because the text can be long: the additional text alone may reach 4344
        // characters.
        q.ParamByName(QStringLiteral("NFE")).AsMemo(texto);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).Value(chave);
        q.ExecSQL();
    });
}

void TF_NFe::SalvaArquivo(const QString& texto, int quantidade, double menor, double maior, const QString& sufixo)
{
    // Numbers 12 to 15 by user ANA on 10/05/2024 at 14:30:00 with ROMANEIO 7 give
    // "NFe_12-15_ANA_10052024143000(Romaneio_7).txt". In the time mask nn stands for minutes, as
    // mm is the month.
    const QString nome = QStringLiteral("NFe_") + FormatFloat(QStringLiteral("0"), menor) + QLatin1Char('-') +
                         FormatFloat(QStringLiteral("0"), maior) + QLatin1Char('_') + NFeTxtSemReservados(UsuarioAtual()) +
                         // the server's time as DDMMYYYYHHMMSS
                         QLatin1Char('_') + FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), DataServidor()) +
                         NFeTxtSemReservados(sufixo) + QStringLiteral(".txt");
    const QString pasta = parametros_.pastaDestino;
    const QString caminho = pasta + QLatin1Char('\\') + nome;
    // Encoded to bytes first, so the number of bytes written can be compared with the size of the
    // content.
    const QByteArray conteudo = Cp1252::Encode(QStringLiteral("NOTA FISCAL|") + QString::number(quantidade) + QStringLiteral("|\r") + texto);
    QFile arquivo(ToLocalPath(caminho));
    // The flush is part of the test because the file is buffered: a full disk may show only when
    // the buffer is written out. The message is built before the file object goes, as it needs its
    // error text.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(conteudo) != conteudo.size() || !arquivo.flush())
        throw Exception(QStringLiteral(" - Erro ao salvar o arquivo: ") + nome + QLatin1Char('\r') + QStringLiteral("Verifique se o caminho ") +
                        pasta + QStringLiteral(" está acessível.") + QLatin1Char('\r') + arquivo.errorString());
    arquivo.close();
    // Set only after the write has succeeded, so a path here means that the file was written.
    arquivoGerado_ = caminho;
    MessageDlg(QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!") + QLatin1Char('\r') + QStringLiteral("Salvo em: ") + pasta,
               mtInformation, mbOK);
}

void TF_NFe::ListaNaoGeradas(const TMnota& encontradas, int quantidade, const QList<int>& processadas)
{
    TMnota faltantes{};
    int linhas = 0;
    for (int i = 0; i < quantidade; ++i) {
        const auto& r = encontradas[static_cast<size_t>(i)];
        // With 10, 11 and 12 located and 10 and 12 processed, only 11 is listed. A key that
        // LocalizaNotas did not find is not in the matrix, so it does not appear here either.
        if (processadas.contains(r[0].toInt())) continue;
        faltantes[static_cast<size_t>(linhas++)] = {r[0], QStringLiteral("Nota: ") + r[1], QStringLiteral("Série: ") + r[2],
                                                    QStringLiteral("Destinatário: ") + r[3]};
    }
    if (linhas == 0) return;
    // The pointer frees the window at the end of the method, which is after ShowModal has
    // returned.
    auto mensagem = std::make_unique<TF_NFe_Msg>(this);
    mensagem->preencher_grid(faltantes, static_cast<short>(linhas));
    mensagem->ShowModal();
}

void TF_NFe::MostraConferencia(int funcaoEmissor)
{
    if (funcaoEmissor != 1 || parametros_.imprimeDanfeConferencia != 1) return;
    Relatorio->DeviceType = QStringLiteral("Screen");
    {
        // The inner block destroys the preview window before the question below is asked.
        TF_Preview preview(this);
        preview.Execute(Relatorio);
    }
    // Relies on the preview having run, since RelatorioBeforePrint opens Q_Relatorio. The question
    // is for type 1 only, and only when the report had invoices.
    if (parametros_.tipoEmissor != 1 || Q_Relatorio->IsEmpty()) return;
    // Yes only opens the server's page, built from the address and port in the parameters; nothing
    // is sent from here.
    if (MessageDlg(QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"), mtConfirmation, mbYesNo) == mrYes)
        ShellOpenUrl(QStringLiteral("http://") + parametros_.ipNFe + QLatin1Char(':') + parametros_.portaNFe + QStringLiteral("/norva-nfe/"));
}

void TF_NFe::RelatorioBeforePrint(TObject*)
{
    // Opening a query that is already open would keep its old rows, so it is closed first and each
    // print reads the data again.
    Q_Relatorio->Close();
    Q_Relatorio->Open();
}

void TF_NFe::ppGroupHeaderBand2BeforePrint(TObject*)
{
    // Follows the row on which Q_Relatorio stands, so the invoice data must already be on the
    // group's invoice when this band prints.
    ReabreConsulta(*Q_RelatorioFatura, {{"NOTA", Q_Relatorio->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant()}});
}

void TF_NFe::ppDetailBand2BeforePrint(TObject*)
{
    // Fetches the items for the current row in the same way, before the detail band prints them.
    ReabreConsulta(*Q_RelatorioItens, {{"NOTA", Q_Relatorio->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant()}});
}
