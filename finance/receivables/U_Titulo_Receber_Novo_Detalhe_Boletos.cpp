// The boleto actions of the title detail's "Boleto" tab: view the stored boleto, issue a
// new one (for the title, or for every marked title of the list in a batch), and the
// invoice-situation check every boleto action makes first.
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "framework/dialogs/U_Notify.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include "platform/db/Query.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <memory>

namespace {

// Shown as a message when a single title is updated or substituted, and thrown as an exception by
// the batch, where it ends the run.
const QString kHistoricoRecebimento =
    QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!");
// Used like the receipt-history text: a message for the title on screen, an exception that stops
// the batch. The trigger is a row in Q_InstrucaoValor's query for the title.
const QString kValorModificado =
    QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou Complementar!");

// These two wrappers let the code below name columns with plain Latin-1 literals instead of
// building a QString at each call.
QString TextoTituloBoleto(const TDataSet& t, const char* coluna) { return TextoCampo(t, QLatin1String(coluna)); }
double NumeroTituloBoleto(const TDataSet& t, const char* coluna) { return NumeroCampo(t, QLatin1String(coluna)); }

// The account a title's boleto is issued on: the correspondent one when the title has it.
double ContaBoletoTitulo(const TDataSet& t)
{
    // A correspondent account counts when its key is above zero. With SEQ_CONTA_CORRESPONDENTE 12
    // and SEQUENCIAL_CONTA_CORRENTE 7 the result is 12; with 0 and 7 it is 7.
    const double correspondente = NumeroTituloBoleto(t, "SEQ_CONTA_CORRESPONDENTE");
    return correspondente > 0 ? correspondente : NumeroTituloBoleto(t, "SEQUENCIAL_CONTA_CORRENTE");
}

bool TemLinhasBoleto(const QString& sql, const char* parametro, const Variant& chave)
{
    // Runs the SQL apart from the detail's own datasets. The batch passes the text of Q_Baixa and
    // Q_InstrucaoValor with another title's key, so those queries need not be reopened for each
    // row it tests.
    return !Consulta(sql, {{parametro, chave}})->IsEmpty();
}

// Keeps the list's controls still while a batch walks its rows, and gives them back.
class TControlesParados {
public:
    // Disabling and enabling are paired by the object's lifetime, so the controls come back even
    // when an exception leaves the batch.
    explicit TControlesParados(TDataSet& d) : d_(d) { d_.DisableControls(); }
    ~TControlesParados() { d_.EnableControls(); }
    // A copy would call EnableControls a second time for one DisableControls, so copying is ruled
    // out.
    TControlesParados(const TControlesParados&) = delete;
    TControlesParados& operator=(const TControlesParados&) = delete;

private:
    // Held by reference: the dataset has to outlive this object.
    TDataSet& d_;
};

} // namespace

// Joins the buttons to the detail's handlers. The lambdas keep a reference to the detail, so it
// must live as long as the buttons can be clicked. OfereceGerarBoleto depends on this wiring too:
// it issues a boleto by clicking btnAtualizar from code.
void LigaAcoesBoletoDetalhe(TF_Titulo_Receber_Novo_Detalhe& d)
{
    d.btnVisualiza->OnClick = [&d](TObject* s) { d.btnVisualizaBoletoClick(s); };
    d.btnAtualizar->OnClick = [&d](TObject* s) { d.btnNovoBoletoClick(s); };
    d.btnComplementar->OnClick = [&d](TObject* s) { d.btnComplementarClick(s); };
    d.btnSubstituir->OnClick = [&d](TObject* s) { d.btnSubstituirBoletoClick(s); };
    d.btnEnvia->OnClick = [&d](TObject* s) { d.btnEnviaClick(s); };
    d.btnVisualizaBoletoSerasa->OnClick = [&d](TObject* s) { d.btnVisualizaBoletoSerasaClick(s); };
}

// Follows the title to its outgoing invoice and from there to the electronic one, and refuses when
// that one's status is not "A". There is no result for callers to test: in batch mode the refusal
// is an exception whose text can be recorded against the title, otherwise it goes through Recusa
// as an error for the user.
void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double p_sequencial_titulo_receber)
{
    TQuery q(kDataBase);
    q.SQL.Text(QStringLiteral("SELECT NF.SITUACAO, NF.NUMERO_DOCUMENTO\n"
                              "  FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF\n"
                              " WHERE RT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
                              "   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA\n"
                              "   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(p_sequencial_titulo_receber);
    q.Open();
    // A title with no linked invoice gives an empty result and passes, since there is no
    // authorisation to wait for.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A")) return;
    const QString texto = QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal %1 estiver Autorizada!")
                              .arg(q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString());
    // RecusasTituloLote catches this exception and keeps its text as one of the title's reasons,
    // so the batch can go on to the next title.
    if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(texto);
    Recusa(texto + QStringLiteral(" Por favor, verifique!"), mtError);
}

namespace {

// No stored boleto: offers to issue one ("Atualizar"). True when there was none.
bool OfereceGerarBoleto(TF_Titulo_Receber_Novo_Detalhe& d)
{
    // A closed query counts as having no boleto. The result is true whether the user accepts or
    // declines, so the caller stops either way; after issuing one, the user has to ask again to
    // view or mail it.
    if (d.qryTituloReceberBoleto.Active() && !d.qryTituloReceberBoleto.IsEmpty()) return false;
    if (MessageDlg(QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), mtWarning, mbYesNo) == mrYes) d.btnAtualizar->Click();
    return true;
}

// A boleto file written to the user's private temporary folder for a mail. It stays there
// after the dialog closes: a notification saved for later sending still finds its
// attachment by that path.
class TArquivoBoletoEnvio {
public:
    // Writes the whole content at once, replacing a file of the same name. The constructor either
    // leaves a file on disk for Caminho to name or throws, so an existing object means the write
    // was accepted in full.
    TArquivoBoletoEnvio(const QString& nome, const QByteArray& conteudo) : caminho_(PastaTemporaria() + nome)
    {
        QFile f(caminho_);
        // A write that takes fewer bytes than the content has is treated like a failed open, so
        // that a truncated boleto is never attached.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size()) {
            f.remove();
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo do boleto \"%1\".").arg(caminho_));
        }
    }
    TArquivoBoletoEnvio(const TArquivoBoletoEnvio&) = delete;
    TArquivoBoletoEnvio& operator=(const TArquivoBoletoEnvio&) = delete;
    const QString& Caminho() const { return caminho_; }

private:
    QString caminho_;
};

// The placeholders of the boleto mail: the title's company, customer and invoice from the
// list's row, the attachment's name, and the customer summaries left empty.
void MarcasEnvioBoleto(TEntidade& entidade, const TDataSet& t, const QString& arquivo)
{
    // Pairs each placeholder with the column that fills it; the two names can differ, as
    // <TITULO_NUMERO_NOTA> is filled from NOTA_SAIDA. A null column marks the placeholder that
    // takes the attachment's name instead.
    const std::pair<const char*, const char*> marcas[] = {
        {"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"},     {"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"}, {"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"},
        {"<EMPRESA_CEP>", "EMPRESA_CEP"},       {"<EMPRESA_UF>", "EMPRESA_UF"},                     {"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
        {"<LISTA_ANEXO>", nullptr},             {"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"},                 {"<CLIENTE_RAZAO_SOCIAL>", "RAZAO_SOCIAL_CLIENTE"},
        {"<RAZAO_SOCIAL_REPRESENTANTE>", "RAZAO_SOCIAL_REPRESENTANTE"}, {"<TITULO_NUMERO_NOTA>", "NOTA_SAIDA"},
        {"<TITULO_DATA_VENCIMENTO>", "DATA_VENCIMENTO"}};
    for (const auto& [marca, coluna] : marcas)
        entidade.adicionarTag(Variant(QString::fromLatin1(marca)), Variant(coluna ? TextoTituloBoleto(t, coluna) : arquivo));
    for (const char* marca : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>", "<CLIENTE_TOTAL_VENCER>",
                              "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>", "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>",
                              "<DATA_REMESSA>", "<CONTA_REMESSA>", "<AGENCIA_REMESSA>", "<CLIENTE_TITULOS_VENCIMENTO_DIA>"})
        entidade.adicionarTag(Variant(QString::fromLatin1(marca)), Variant(QString()));
}

} // namespace

// Mails the stored boleto of the selected title. The file is written first, then the notification
// dialog gets the customer with its placeholders, the attachment and, if the company is set up for
// it, a standard text, before it is shown for the user to finish.
void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick(TObject*)
{
    // The handler checks the button itself, so a call made from code while the button is disabled
    // does nothing.
    if (!btnEnvia->Enabled()) return;
    if (OfereceGerarBoleto(*this)) return;
    if (MessageDlg(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), mtConfirmation, mbYesNo) != mrYes) return;
    const TDataSet& t = tela_.Q_Titulo_Receber;
    // The boleto mailed is the query's first row, wherever its cursor stood before.
    qryTituloReceberBoleto.First();
    // The stored name may carry folders or characters a file name cannot hold: only its
    // own name, made safe, goes into the temporary folder.
    QString nome = AjustaNomeArquivo(QFileInfo(TextoCampo(qryTituloReceberBoleto, QStringLiteral("NOME_ARQUIVO")).trimmed()).fileName());
    // When no usable name is left, one is built from the title's key: CHAVE 1234 gives
    // boleto_1234.pdf.
    if (nome.isEmpty()) nome = QStringLiteral("boleto_%1.pdf").arg(FloatToStr(NumeroTituloBoleto(t, "CHAVE")));
    // Written before the dialog is created, because the attachment's size is read from the file
    // further down; a failed write ends the handler here with nothing shown.
    const TArquivoBoletoEnvio arquivo(nome, qryTituloReceberBoleto.FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes());

    TF_Notify notifica(this);
    TEntidade entidade;
    entidade.idEntidade = Variant(TextoTituloBoleto(t, "ID_ENTIDADE"));
    MarcasEnvioBoleto(entidade, t, nome);
    // The list refers to the entity by address, under its id as text, so the local entidade must
    // stay in place while the dialog works with the list.
    const TListaEntidades entidades{{entidade.idEntidade.ToString(), &entidade}};
    const double empresa = NumeroTituloBoleto(t, "CODIGO_EMPRESA");
    notifica.gerenciarNotificacoes(1, QStringLiteral("NORVA_VEN.ENTIDADE"), entidades, empresa, true);
    TAnexo anexo;
    anexo.caminhoArquivo = arquivo.Caminho();
    anexo.nomeArquivo = nome;
    anexo.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(arquivo.Caminho());
    notifica.adicionarAnexo(anexo, 0);
    // Closed before the parameter changes and then opened again, so that the settings read are
    // those of this title's company and not of one used earlier.
    Q_Parametro.Close();
    Q_Parametro.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(empresa);
    Q_Parametro.Open();
    // The standard text is loaded when ENVIAR_EMAIL_BOLETO is 1; with another value the dialog
    // opens without it.
    if (NumeroCampo(Q_Parametro, QStringLiteral("ENVIAR_EMAIL_BOLETO")) == 1) notifica.CarregaAutoTexto(Q_Parametro.FieldValues(QStringLiteral("id_auto_texto")));
    notifica.ShowModal();
}

// Shows the stored boleto without issuing one, after checking that a boleto exists and that the
// title's invoice allows it.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(TObject*)
{
    if (!btnVisualiza->Enabled()) return;
    // Cleared before anything else because two later steps depend on it: if the user accepts the
    // offer to issue a boleto, btnNovoBoletoClick takes the single-title path instead of the
    // batch, and VerificaSituacaoNota refuses through Recusa instead of with a plain exception.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    if (OfereceGerarBoleto(*this)) return;
    const TDataSet& t = tela_.Q_Titulo_Receber;
    VerificaSituacaoNota(NumeroTituloBoleto(t, "CHAVE"));
    // The unique_ptr frees the print form when the handler ends, also on an exception, instead of
    // leaving it to its owner, the detail.
    auto tela = std::make_unique<TF_eDocImpressaoBoleto>(this);
    tela->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    tela->Empresa = t.FieldValues(QStringLiteral("CODIGO_EMPRESA"));
    tela->ImprimeBoletoGerado(NumeroTituloBoleto(t, "CHAVE"), true);
}

namespace {

// "Atualizar" for the title on screen.
void AtualizaBoletoDoTitulo(TF_Titulo_Receber_Novo_Detalhe& d)
{
    TDataSet& t = d.TitulosDoDetalhe().Q_Titulo_Receber;
    // A collection species tied to a PlugBoleto agreement is refused first, before the invoice,
    // receipts and value are looked at; such titles have to go through substitution or a
    // complement.
    const Variant convenio = BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("id_convenio_plugboleto"),
                                        QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), t.FieldValues(QStringLiteral("ID_ESPECIE_COBRANCA")));
    if (!convenio.IsNullOrEmpty())
        Recusa(QStringLiteral("Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que utiliza PlugBoleto! "
                                       "Utilize as opções substituir ou complementar"),
                        mtWarning);
    const double chave = NumeroTituloBoleto(t, "CHAVE");
    d.VerificaSituacaoNota(chave);
    // Relies on Q_Baixa already being open on the title shown. A receipt row means part of the
    // title has been paid, which calls for a complementary boleto.
    if (d.Q_Baixa.Active() && !d.Q_Baixa.IsEmpty()) {
        MessageDlg(kHistoricoRecebimento, mtInformation, mbOK);
        return;
    }
    // Reopened with this title's key, since the query may still hold the rows of another title.
    d.Q_InstrucaoValor.Close();
    d.Q_InstrucaoValor.ParamByName(QStringLiteral("sequencial_titulo_receber")).AsFloat(chave);
    d.Q_InstrucaoValor.Open();
    if (!d.Q_InstrucaoValor.IsEmpty()) {
        MessageDlg(kValorModificado, mtInformation, mbOK);
        return;
    }
    // The second argument is true here and false in the batch, where the caller writes the reason
    // itself. Nothing more is reported at this point when the check fails.
    if (!VerificaHomologacaoBoleto(TextoTituloBoleto(t, "NUMERO_CONTA"), true, ContaBoletoTitulo(t), NumeroTituloBoleto(t, "ID_ESPECIE_COBRANCA")))
        return;
    auto* form = new TF_Titulo_Receber_Novo_Detalhe_Boleto(&d, &d.TitulosDoDetalhe());
    // The form is also published in the global pointer, which EmiteBoletoLote tests for null
    // before creating its own. Both exits below therefore free it through FreeAndNil: a dangling
    // pointer would be reused by the next batch.
    F_Titulo_Receber_Novo_Detalhe_Boleto = form;
    bool gerado = false;
    try {
        form->setSequencialTitulo(chave);
        form->habilitaOpcaoValorDocumento(NumeroCampo(d.Q_ParametrosVenda, QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")) == 1);
        form->ShowModal();
        // Read before the form is freed, as the answer lives in the form.
        gerado = form->getNovoBoletoGerado();
    } catch (...) {
        FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
        throw;
    }
    FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
    if (gerado) {
        // Closing and opening the query brings the boleto just issued into the detail.
        d.qryTituloReceberBoleto.Close();
        d.qryTituloReceberBoleto.Open();
    }
}

// The reasons a marked title of a batch gets no boleto, in the order found; none when it
// may get one. An invoice not yet authorised refuses the title but the account and
// homologation checks still run and add their own reasons. The receipt-history and
// changed-value refusals stop the whole batch.
QStringList RecusasTituloLote(TF_Titulo_Receber_Novo_Detalhe& d, const TDataSet& t)
{
    // This refusal and the next return at once with a single reason: for a title of another charge
    // type, or one already settled, the remaining checks are not run.
    if (TextoTituloBoleto(t, "TIPO_COBRANCA") != QLatin1String("CO"))
        return {QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!")};
    if (!t.FieldValues(QStringLiteral("DATA_BAIXA")).IsNullOrEmpty()) return {QStringLiteral("Não é permitido gerar boleto de títulos liquidados!")};
    const Variant chave = t.FieldValues(QStringLiteral("CHAVE"));
    // From here on reasons add up, so a title can be listed with both its invoice and its account
    // problem.
    QStringList recusas;
    try {
        d.VerificaSituacaoNota(chave.ToDouble());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        recusas << e.Message();
    }
    // Both throws pass through AtualizaBoletosDoLote outside its per-title try. Titles issued
    // earlier in the run stay issued, no reason is recorded for this one and the rows after it are
    // not visited.
    if (TemLinhasBoleto(d.Q_Baixa.SQL.Text(), "sequencial", chave)) throw Exception(kHistoricoRecebimento);
    if (TemLinhasBoleto(d.Q_InstrucaoValor.SQL.Text(), "sequencial_titulo_receber", chave)) throw Exception(kValorModificado);
    // Tests the title's own account, even when a correspondent account is filled in. Without it
    // the homologation check is skipped and the reasons gathered so far are returned.
    if (NumeroTituloBoleto(t, "SEQUENCIAL_CONTA_CORRENTE") <= 0) {
        d.vErroHomologacao = false;
        recusas << QStringLiteral("Não foi informado a Conta Corrente no Título a Receber!");
        return recusas;
    }
    const double especie = NumeroTituloBoleto(t, "ID_ESPECIE_COBRANCA");
    if (!VerificaHomologacaoBoleto(TextoTituloBoleto(t, "NUMERO_CONTA"), false, ContaBoletoTitulo(t), especie)) {
        d.vErroHomologacao = true;
        const Variant numero = BuscaValor(QStringLiteral("NORVA_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                                          QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), t.FieldValues(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
        // The species is padded to five digits, so 42 appears as 00042.
        recusas << QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" %1 \", espécie de cobrança %2 e não será possível "
                                  "a emissão do boleto, por favor, contacte o administrador do sistema!")
                       .arg(numero.ToString(), FormatFloat(QStringLiteral("00000"), especie));
    }
    return recusas;
}

// One title of the batch through the issue form: shown once, its choices replayed for
// the titles after it.
void EmiteBoletoLote(TF_Titulo_Receber_Novo_Detalhe& d, double chave)
{
    TF_Titulo_Receber_Novo& titulos = d.TitulosDoDetalhe();
    // Created for the first title that needs it and kept for those that follow; after a failure
    // the pointer is null again and a new form is made here.
    if (!F_Titulo_Receber_Novo_Detalhe_Boleto) F_Titulo_Receber_Novo_Detalhe_Boleto = new TF_Titulo_Receber_Novo_Detalhe_Boleto(&d, &titulos);
    TF_Titulo_Receber_Novo_Detalhe_Boleto& form = *F_Titulo_Receber_Novo_Detalhe_Boleto;
    form.ImpressaoBoletoPelaTelaTituloReceber = true;
    form.setSequencialTitulo(chave);
    // From the second title on, the base date, justification and value option kept in the list
    // form are put into the issue form and its button handler is called directly, so the user
    // answers once for the whole batch.
    if (d.vMostrouTelaImpressaoBoleto) {
        form.edtDataBase->Date(titulos.ImpressaoBoletoDataBase);
        form.mmJustificativa->Caption(titulos.ImpressaoBoletoJustificativa);
        form.rdgValorDocumento->ItemIndex(titulos.ImpressaoBoletoValorDocumento);
        // "V" replays viewing; whatever else ImprimeVisualiza holds replays printing.
        if (titulos.ImprimeVisualiza != QLatin1String("V")) form.B_ImprimeClick(&form);
        else form.B_VisualizaClick(&form);
        form.B_Sair->Click();
        return;
    }
    // Set before the modal call, so the form is not shown again for the next title even when this
    // first showing ends in an exception.
    d.vMostrouTelaImpressaoBoleto = true;
    form.HabilitaDesabilitaComponentes(titulos.BoletosNovos > 0);
    form.ShowModal();
}

// Walks the whole list and issues a boleto for each marked title that has none. Refusals and
// failures of one title are stored as its inconsistencies and the walk goes on; an abort, or an
// exception raised outside the issuing step, ends it. The issue form is shared by the titles and
// freed on every way out.
void AtualizaBoletosDoLote(TF_Titulo_Receber_Novo_Detalhe& d)
{
    TF_Titulo_Receber_Novo& titulos = d.TitulosDoDetalhe();
    TDataSet& t = titulos.Q_Titulo_Receber;
    TControlesParados parados(t);
    try {
        for (t.First(); !t.Eof(); t.Next()) {
            // A marked title with QTDE_BOLETOS of 1 or more is passed over without a recorded
            // reason, so running the batch again does not issue a second boleto for it.
            if (NumeroTituloBoleto(t, "check") != 1 || NumeroTituloBoleto(t, "QTDE_BOLETOS") != 0) continue;
            const double chave = NumeroTituloBoleto(t, "CHAVE");
            // The reasons of an earlier run are removed before the title is checked, so those
            // found afterwards belong to this run. Titles skipped above keep theirs.
            Executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"), {{"SEQUENCIAL_TITULO_RECEBER", chave}});
            // Deliberately outside the try below: what this call throws is meant to stop the
            // batch, not to be recorded for one title.
            const QStringList recusas = RecusasTituloLote(d, t);
            if (!recusas.isEmpty()) {
                for (const QString& recusa : recusas) titulos.InsereInconsistencia(chave, recusa);
                continue;
            }
            try {
                EmiteBoletoLote(d, chave);
            } catch (const EAbort&) {
                throw;
            } catch (const Exception& e) {
                titulos.InsereInconsistencia(chave, e.Message());
                // A form left in the middle of a failure is not reused: the next title
                // gets a new one.
                FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
            }
        }
    } catch (...) {
        // Leaves the global pointer null after an abort or a stopping refusal, so the next batch
        // or single update starts with a new form.
        FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
        throw;
    }
    FreeAndNil(F_Titulo_Receber_Novo_Detalhe_Boleto);
}

} // namespace

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(TObject*)
{
    if (!btnAtualizar->Enabled()) return;
    // A title being edited is stored through Grava before the boleto is issued, and the table is
    // then put back into edit so the user can go on.
    if (MainTable->State() == dsEdit || MainTable->State() == dsInsert) {
        Grava();
        MainTable->Edit();
    }
    // The same button serves both uses: the flag selects the marked titles of the list, and
    // without it the title on screen.
    if (ImpressaoBoletoPelaTelaTituloReceber) AtualizaBoletosDoLote(*this);
    else AtualizaBoletoDoTitulo(*this);
}

// ---- complementary and substitute boletos -------------------------------------------------

namespace {

// Decides the new form's caption, the letter placed in v_origem_processo, the word used in the
// refusal and whether the detail is refreshed after a failure.
enum class TTipoConversaoBoleto { Complementar, Substituto };

void ReabreConsultaTitulo(TQuery& q, double chave)
{
    // The query is closed first so that the new key takes effect; opening it again reads the rows
    // of this title.
    q.Close();
    q.ParamByName(QStringLiteral("sequencial_titulo_receber")).AsFloat(chave);
    q.Open();
}

// The checks both ways share, in their order: a boleto exists, the invoice is
// authorised, the title itself came from no boleto conversion.
void VerificaConversaoBoleto(TF_Titulo_Receber_Novo_Detalhe& d, double chave, TTipoConversaoBoleto tipo)
{
    if (!d.qryTituloReceberBoleto.Active() || d.qryTituloReceberBoleto.IsEmpty())
        Recusa(QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"), mtInformation);
    d.VerificaSituacaoNota(chave);
    // A row here means the title was itself created by a conversion, so conversions cannot be
    // chained.
    ReabreConsultaTitulo(d.Q_VerficaConversao, chave);
    if (!d.Q_VerficaConversao.IsEmpty())
        Recusa(QStringLiteral("Não é permitido gerar um Boleto %1 de um Título que foi originado de um Boleto Substituto ou Complementar! ")
                            .arg(tipo == TTipoConversaoBoleto::Complementar ? QStringLiteral("Complementar") : QStringLiteral("Substituto")),
                        mtError);
    // Opened but not judged here: both callers read possui_retirada_banco from it afterwards, so
    // this function has to run before they do.
    ReabreConsultaTitulo(d.Q_RetiradaBanco, chave);
}

// The title after a conversion: its open value read again and the detail laid out anew.
void AtualizaTituloConvertido(TF_Titulo_Receber_Novo_Detalhe& d, double chave)
{
    TDataSet& t = d.TitulosDoDetalhe().Q_Titulo_Receber;
    // A field can be assigned only while the row is in edit or insert state. A row already in one
    // of them is left as it is, and nothing is posted here.
    if (t.State() != dsEdit && t.State() != dsInsert) t.Edit();
    // The value is set only if the list's query has the column. It comes from the database
    // function that works out the open value, because the conversion changes it on the server and
    // the row in memory would keep the old amount.
    if (t.FindField(QStringLiteral("VALOR_ABERTO")))
        t.FieldValues(QStringLiteral("VALOR_ABERTO"),
                      BuscaValor(QStringLiteral("NORVA_FIN.TITULO_RECEBER"),
                                 QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(Sequencial_Titulo_Receber)"),
                                 QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), Variant(chave)));
    d.FormShow(&d);
}

void AbreBoletoConvertido(TF_Titulo_Receber_Novo_Detalhe& d, double chave, TTipoConversaoBoleto tipo)
{
    // A new form for each conversion, so no state is left from an earlier one. Caption and
    // v_origem_processo must be set before ShowModal, since the form works from that letter.
    auto form = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(&d, d);
    if (tipo == TTipoConversaoBoleto::Substituto) {
        form->Caption(QStringLiteral("Título a Receber Detalhe - Boleto Substituto"));
        form->v_origem_processo = QStringLiteral("S");
    } else {
        form->Caption(QStringLiteral("Título a Receber Detalhe - Boleto Complementar"));
        form->v_origem_processo = QStringLiteral("C");
    }
    try {
        form->ShowModal();
    } catch (...) {
        // The form is destroyed before the detail is laid out again, here and on the normal path.
        form.reset();
        // A substitute's conversion may have happened before the failure: show it.
        if (tipo == TTipoConversaoBoleto::Substituto) AtualizaTituloConvertido(d, chave);
        throw;
    }
    form.reset();
    // Runs however the user left the form, because a conversion may have been made, or made and
    // undone, while it was open.
    AtualizaTituloConvertido(d, chave);
}

// The instruction code from the sales parameters, quoted in the refusals so the user knows which
// one the title needs.
QString InstrucaoRetirada(TF_Titulo_Receber_Novo_Detalhe& d) { return TextoCampo(d.Q_ParametrosVenda, QStringLiteral("codigo_instrucao_cancelamento")); }

} // namespace

// For titles with receipts; one without is sent to the substitute option, which makes the opposite
// test. VerificaConversaoBoleto comes first because it also opens Q_RetiradaBanco for this title.
void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick(TObject*)
{
    const TDataSet& t = tela_.Q_Titulo_Receber;
    const double chave = NumeroTituloBoleto(t, "CHAVE");
    VerificaConversaoBoleto(*this, chave, TTipoConversaoBoleto::Complementar);
    if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) {
        MessageDlg(QStringLiteral("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!"),
                   mtInformation, mbOK);
        return;
    }
    // Both conditions share one refusal: a title with the withdrawal instruction but a
    // VALOR_ATUALIZADO of 0 gets the same message as one without the instruction, which is why
    // that text names both causes.
    if (NumeroCampo(Q_RetiradaBanco, QStringLiteral("possui_retirada_banco")) == 1 && NumeroTituloBoleto(t, "VALOR_ATUALIZADO") > 0) {
        AbreBoletoConvertido(*this, chave, TTipoConversaoBoleto::Complementar);
        return;
    }
    MessageDlg(QStringLiteral("Operação não permitida! O título não possui a instrução (%1) de retirada do banco, ou já está baixado. Por favor verifique!")
                   .arg(InstrucaoRetirada(*this)),
               mtInformation, mbOK);
}

// For titles without receipts. Unlike the complementary option, it tells a missing withdrawal
// instruction apart from a title already settled.
void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(TObject*)
{
    const TDataSet& t = tela_.Q_Titulo_Receber;
    const double chave = NumeroTituloBoleto(t, "CHAVE");
    VerificaConversaoBoleto(*this, chave, TTipoConversaoBoleto::Substituto);
    if (Q_Baixa.Active() && !Q_Baixa.IsEmpty()) {
        MessageDlg(kHistoricoRecebimento, mtInformation, mbOK);
        return;
    }
    // With possui_retirada_banco 1 and an updated value of 150.00 the form opens; with 1 and 0 the
    // title is reported as settled; with 0 the missing instruction is reported, whatever the
    // value.
    const double retirada = NumeroCampo(Q_RetiradaBanco, QStringLiteral("possui_retirada_banco"));
    const double atualizado = NumeroTituloBoleto(t, "VALOR_ATUALIZADO");
    if (retirada == 1 && atualizado > 0) {
        AbreBoletoConvertido(*this, chave, TTipoConversaoBoleto::Substituto);
        return;
    }
    if (retirada != 0) {
        if (atualizado == 0) MessageDlg(QStringLiteral("Operação não permitida porque o título já foi baixado. Por favor verifique!"), mtInformation, mbOK);
        return;
    }
    MessageDlg(QStringLiteral("Operação não permitida! O título não possui a instrução (%1) de retirada do banco. Por favor verifique!")
                   .arg(InstrucaoRetirada(*this)),
               mtInformation, mbOK);
}

// ---- the Serasa/PEFIN item's boleto ------------------------------------------------------

namespace {

// The item's temporary title, made by the database for the boleto; the block commits it,
// so that it stays when a later step fails (the boleto's generation commits it as well).
void GeraTituloPefin(double item)
{
    TQuery q(kDataBase);
    // The function's result stays in a local variable of the block and is not handed back; the
    // caller finds the new title's key by reading the item's row again.
    q.SQL.Text(QStringLiteral("DECLARE\n"
                              "  sequencial_titulo_gerado NUMBER;\n"
                              "BEGIN\n"
                              "  BEGIN\n"
                              "    sequencial_titulo_gerado := norva_fin.pkg_serasa_pefin_item.gera_boleto_pefin(:p_id_serasa_pefin_item);\n"
                              "  END;\n"
                              "  COMMIT;\n"
                              "END;"));
    q.ParamByName(QStringLiteral("p_id_serasa_pefin_item")).AsFloat(item);
    q.ExecSQL();
}

} // namespace

// Prints a boleto for a Serasa/PEFIN item by way of a temporary title: the database creates it,
// the boleto is generated from it, then the title is deleted and its key cleared from the item.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(TObject*)
{
    if (!btnVisualizaBoletoSerasa->Enabled() || !Q_BoletoSerasa.Active() || Q_BoletoSerasa.IsEmpty()) return;
    // Refused only when the closing date and the closing user are both empty; either one filled in
    // counts as a closed remittance.
    if (Q_BoletoSerasa.FieldValues(QStringLiteral("DATA_FECHAMENTO")).IsNullOrEmpty() &&
        Q_BoletoSerasa.FieldValues(QStringLiteral("USUARIO_FECHAMENTO")).IsNullOrEmpty())
        Recusa(QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa ") + TextoCampo(Q_BoletoSerasa, QStringLiteral("NUMERO_REMESSA")) +
                            QStringLiteral(" ainda não foi fechada. Por favor, verifique!"),
                        mtError);
    // Item and company are copied out now because the query is closed and reopened below, which
    // loses the current row.
    const double item = NumeroCampo(Q_BoletoSerasa, QStringLiteral("ID_SERASA_PEFIN_ITEM"));
    const Variant empresa = tela_.Q_Titulo_Receber.FieldValues(QStringLiteral("CODIGO_EMPRESA"));
    TOwnTransaction tx(Q_BoletoSerasa.Database());
    try {
        GeraTituloPefin(item);
        // Reopened to pick up the key the database has just written on the item. Opening puts the
        // cursor on the first row, so Locate returns to the right item before the key is read.
        Q_BoletoSerasa.Close();
        Q_BoletoSerasa.Open();
        Q_BoletoSerasa.Locate(QStringLiteral("ID_SERASA_PEFIN_ITEM"), Variant(item));
        const Variant gerado = Q_BoletoSerasa.FieldValues(QStringLiteral("SEQUENCIAL_TITULO_GERADO"));
        // The list is cleared first so that it holds just this title. GerarBoleto receives no
        // title key among its arguments, so the list has to be filled before the call.
        LimpaClausulaIn(10);
        InsereClausulaIn(10, gerado);
        {
            // The inner block destroys the print form before the temporary title is deleted.
            TF_eDocImpressaoBoleto tela(this);
            tela.ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
            tela.ID_SERASA_PEFIN_ITEM = item;
            tela.Imprimir = 0;
            tela.Empresa = empresa;
            tela.GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, Q_BoletoSerasa.FieldByName(QStringLiteral("DATA_BASE")).AsDateTime(),
                             QString(), true, true, false);
        }
        Executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"), {{"SEQUENCIAL_TITULO_RECEBER", gerado}});
        Q_BoletoSerasa.Edit();
        Q_BoletoSerasa.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_GERADO")).Clear();
        Q_BoletoSerasa.Post();
        // The cleared key is sent to the database, then the transaction is committed, and only
        // then is the local change record dropped; until that point a failure can still cancel it.
        Q_BoletoSerasa.ApplyUpdates();
        tx.Commit();
        Q_BoletoSerasa.CommitUpdates();
    } catch (...) {
        // Undoes the pending work on both sides, the database's and the dataset's cached edits.
        // The temporary title survives this, as its own block has already committed it.
        tx.Rollback();
        Q_BoletoSerasa.CancelUpdates();
        throw;
    }
}
