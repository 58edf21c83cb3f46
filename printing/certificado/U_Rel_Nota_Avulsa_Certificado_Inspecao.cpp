/*
 * Runs the dialog that prints a transit guide or a sanitary certificate for one invoice, and picks
 * the customer's edition by its configured name. The registered cargo handler creates the form,
 * hands it the invoice and shows it; FormShow then fills the fields from the company's print
 * parameters. A click on either print button loads the report rows, sets up the page, opens the
 * print job and calls the edition through EditionRegistry. The edition gets the form itself, so it
 * works on the same query, printer object and field values that were prepared here. Everything the
 * edition reads must therefore be ready before the call.
 */
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "printing/certificado/RegrasCertificado.h"
#include "shell/editions/EditionRegistry.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
const char* const kDescricaoCertificadoInspecao =
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.dfm.inc"
    ;

// A configured edition name: the column as text (null is empty), trimmed.
QString NomeConfiguradoCertificado(const QString& coluna) { return LeConfiguracao(coluna).ToString().trimmed(); }
} // namespace

TFormSlot<TF_Rel_Nota_Avulsa_Certificado_Inspecao> F_Rel_Nota_Avulsa_Certificado_Inspecao;

// The controls are bound from the form text first, then the queries get their SQL, the printer its
// default page and the buttons their handlers; DoCreate comes last. The queries are not opened
// here, since the invoice is only assigned after construction.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* owner)
    : TF_Print_Form(owner), Q_Relatorio(kDataBase), Q_RelatorioTasquel(kDataBase), Q_Verifica_Imprime_Dados(kDataBase),
      Q_Parametro_Impressao(kDataBase)
{
    Name(QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao"));
    RegistraNumEditDescricoes();
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCertificadoInspecao),
                 QStringLiteral("printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.dfm"))
        .BIND_MEMBER(rgTipoDocumento)
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(Label2)
        .BIND_MEMBER(Label3)
        .BIND_MEMBER(Label4)
        .BIND_MEMBER(Label5)
        .BIND_MEMBER(Label6)
        .BIND_MEMBER(Label7)
        .BIND_MEMBER(Label8)
        .BIND_MEMBER(Label9)
        .BIND_MEMBER(LblSIF)
        .BIND_MEMBER(edSerie)
        .BIND_MEMBER(edGrau1)
        .BIND_MEMBER(edGrau2)
        .BIND_MEMBER(edVias)
        .BIND_MEMBER(AdrockDateTimeEdit3)
        .BIND_MEMBER(edNumeroLacre)
        .BIND_MEMBER(edtEstabelecimentoOrigem)
        .BIND_MEMBER(edMeioTransporte)
        .BIND_MEMBER(edPlaca)
        .BIND_MEMBER(Memo1)
        .BIND_MEMBER(EdtSif);

    for (auto [q, nome] : {std::pair{&Q_Relatorio, "Q_Relatorio"}, std::pair{&Q_RelatorioTasquel, "Q_RelatorioTasquel"},
                           std::pair{&Q_Verifica_Imprime_Dados, "Q_Verifica_Imprime_Dados"}, std::pair{&Q_Parametro_Impressao, "Q_Parametro_Impressao"}})
        q->Name(QString::fromLatin1(nome));
    Q_Relatorio.SQL.Assign(SqlRelatorioCertificado(false));
    // Within this form the second query only holds the alternative SQL text, which the print
    // handler copies into Q_Relatorio; it is not opened itself.
    Q_RelatorioTasquel.SQL.Assign(SqlRelatorioCertificado(true));
    Q_Verifica_Imprime_Dados.SQL.Text(QString::fromUtf8(kSqlVerificaImprimeDados));
    Q_Parametro_Impressao.SQL.Text(QString::fromUtf8(kSqlParametroImpressao));

    // The form resource's page: 44 lines of 142 columns, six lines to the inch, 17 cpi,
    // accents dropped, the printer's own dialog captioned for the set-up.
    RDprint1.TamanhoQteLinhas = 44;
    RDprint1.TamanhoQteColunas = 142;
    RDprint1.TamanhoQteLPP = Seis;
    RDprint1.FonteTamanhoPadrao = S17cpp;
    RDprint1.Acentuacao = SemAcento;
    RDprint1.Impressora = Epson;
    RDprint1.PortaComunicacao = QStringLiteral("LPT1");
    RDprint1.UsaGerenciadorImpr = true;
    RDprint1.OpcoesPreview.Preview = false;
    RDprint1.TitulodoRelatorio = QStringLiteral("Configuração da Impressora");

    // Both print buttons run the one print handler; the base's guard wraps them at DoCreate.
    B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    DoCreate();
}

// Loads the defaults of the invoice's company, a missing company counting as code 0. Without a
// parameter row the series, temperature and copies are emptied, so no text of an earlier show
// remains. Q_Verifica_Imprime_Dados stays open on return, while the parameter query is closed.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(TObject* Sender)
{
    TF_Print_Form::FormShow(Sender);
    const double empresa = NotaEmImpressao.empresa.IsNullOrEmpty() ? 0.0 : NotaEmImpressao.empresa.ToDouble();
    Q_Verifica_Imprime_Dados.Close();
    Q_Verifica_Imprime_Dados.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresa);
    Q_Verifica_Imprime_Dados.Open();

    Q_Parametro_Impressao.Close();
    Q_Parametro_Impressao.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(empresa);
    Q_Parametro_Impressao.Open();
    const bool temParametros = !Q_Parametro_Impressao.IsEmpty();
    const auto texto = [&](const char* coluna) {
        return temParametros ? Q_Parametro_Impressao.FieldByName(QString::fromLatin1(coluna)).AsString() : QString();
    };
    edSerie->Text(texto("SERIE"));
    edGrau1->Text(texto("GRAUS"));
    edVias->Text(texto("VIAS"));

    const double informarSif = temParametros ? Q_Parametro_Impressao.FieldByName(QStringLiteral("INFORMAR_NUMERO_SIF")).AsFloat() : 0.0;
    // Only the exact value 1 shows the SIF field. Otherwise it is emptied as well as hidden,
    // because an edition could still read the text of an invisible field.
    if (informarSif != 1) {
        EdtSif->Text(QString());
        EdtSif->Visible(false);
        LblSIF->Visible(false);
    } else {
        EdtSif->Visible(true);
        LblSIF->Visible(true);
        // The SIF is the session company's, not the invoice's.
        const Variant atual = EmpresaAtual();
        auto q = Consulta(QString::fromUtf8(kSqlSifEmpresa), {{"CODIGO_EMPRESA", Variant(atual.IsNullOrEmpty() ? 0.0 : atual.ToDouble())}});
        // No row and a null SIF both give an empty field, which the user can fill in.
        const bool temSif = !q->IsEmpty() && !q->FieldByName(QStringLiteral("SIF")).IsNull();
        EdtSif->Text(temSif ? q->FieldByName(QStringLiteral("SIF")).AsString() : QString());
    }
    Q_Parametro_Impressao.Close();
}

// Every check that can refuse the print stands before Abrir, so a refusal there leaves no job to
// undo.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(TObject* Sender)
{
    if (rgTipoDocumento->ItemIndex() < 0) {
        MessageDlg(QStringLiteral("Informe o tipo de Documento para imprimir!"), mtInformation, mbOK);
        return;
    }
    // The test looks at the configured guide, not at the document chosen, so a certificate printed
    // under that setting also runs on the alternative text.
    if (NomeConfiguradoCertificado(QStringLiteral("imprime_guia_transito")) == kGuiaTransitoXalupe)
        Q_Relatorio.SQL.Assign(Q_RelatorioTasquel.SQL);
    Q_Relatorio.Close();
    Q_Relatorio.ParamByName(QStringLiteral("NOTA_SAIDA")).AsFloat(NotaEmImpressao.sequencialNotaSaida);
    Q_Relatorio.Open();
    if (Q_Relatorio.IsEmpty()) Recusa(QStringLiteral("Não há produtos para imprimir!"), mtError);

    // This is only the starting value: an edition may change it on the open job, as the Gramolt
    // certificate does by forcing the preview.
    RDprint1.OpcoesPreview.Preview = Sender == B_Visualiza;

    // Index 0 is the guide; any other choice prints the certificate.
    const bool guia = rgTipoDocumento->ItemIndex() == 0;
    TPaginaCertificado pagina;
    if (guia) {
        RDprint1.TamanhoQteLinhas = 44;
        RDprint1.TamanhoQteColunas = 136;
        pagina = PaginaGuiaTransito(NomeConfiguradoCertificado(QStringLiteral("imprime_guia_transito")));
    } else {
        pagina = PaginaCertificadoSanitario(NomeConfiguradoCertificado(QStringLiteral("imprime_certificado_inspecao")));
    }
    // The flag is refreshed only for pages that ask for it and otherwise keeps its previous value.
    // It has to be set before the page is applied and before the edition runs, since editions such
    // as the Ostrane guide choose their block by it.
    if (pagina.verificaComestivel) layout_comestivel = VerificaProdutoComestivelNaoComestivel();
    AplicaPaginaCertificado(RDprint1, pagina, layout_comestivel);

    RDprint1.Abrir();
    // A missing or unknown edition does not reach this catch: ExecutaImpressao reports it and
    // returns, and the job then ends through Fechar.
    try {
        if (guia)
            ExecutaImpressaoGuia();
        else
            ExecutaImpressaoCertificado();
    } catch (...) {
        // An edition that refused or failed leaves no job open behind it: what it wrote
        // is dropped, and the next print opens a job of its own.
        RDprint1.Abortar();
        throw;
    }
    RDprint1.Fechar();
}

// The two wrappers differ only in the configuration column they look up and the message shown when
// no edition can be called.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoCertificado()
{
    ExecutaImpressao(QStringLiteral("imprime_certificado_inspecao"),
                     QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!"));
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoGuia()
{
    ExecutaImpressao(QStringLiteral("imprime_guia_transito"), QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!"));
}

// The configured export is looked up among the module's own exports of the report-form
// kind only (exact name, case included): a name of another kind, or one whose edition is
// not built, is the document's message like an unknown one.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressao(const QString& coluna, const QString& mensagem)
{
    // Empty name, unknown name and unavailable edition all throw the same exception, so they end
    // in one message. Other exceptions pass through to B_VisualizaClick, which aborts the job.
    try {
        const QString nome = NomeConfiguradoCertificado(coluna);
        if (nome.isEmpty()) throw ErroCarregandoDll(QStringLiteral("erro tratado"));
        const EditionEntry* e = EditionRegistry::Find(nome, EditionKind::ReportForm);
        if (!e || !EditionRegistry::Available(QString::fromUtf8(e->editionName))) throw ErroCarregandoDll(QStringLiteral("erro tratado"));
        // The exports take a reference to a form pointer, and "this" cannot bind to one, so a
        // local variable carries it.
        TF_Rel_Nota_Avulsa_Certificado_Inspecao* form = this;
        EditionRegistry::Call<ErroCarregandoDll, EditionKind::ReportForm>(nome, QStringLiteral("erro tratado"), form);
    } catch (const ErroCarregandoDll&) {
        MessageDlg(mensagem, mtError, mbOK);
    }
}

// The last consignee and destination are refreshed on each call, but the comparison is made only
// on the first. Both must differ to set ImprimeDiversos: a new consignee with the same destination
// leaves it false, and later rows do not change the outcome while ChecouDiversos is set.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos()
{
    Consignatario_Fim = Q_Relatorio.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    Destino_Fim = Q_Relatorio.FieldByName(QStringLiteral("DESTINO")).AsString();
    if (!ChecouDiversos) {
        // The whole consignee of the row, also against a first consignee an edition cut.
        ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
        ChecouDiversos = true;
    }
}

// Each line-break character becomes one blank, so the length is kept: "AB", CR, LF, "CD" comes
// back as "AB", two blanks, "CD". The argument itself is not changed.
QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString& Line)
{
    // Only the positions within the trimmed length are scanned, as the editions pass
    // texts already trimmed.
    const int n = int(AparaTextoCertificado(Line).size());
    QString r = Line;
    for (int i = 0; i < n && i < r.size(); ++i)
        if (r[i] == QLatin1Char('\r') || r[i] == QLatin1Char('\n')) r[i] = QLatin1Char(' ');
    return r;
}

// The flag of the first row returned stands for the whole document.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel()
{
    auto q = Consulta(QString::fromUtf8(kSqlProdutoComestivel), {{"NOTA_SAIDA", Variant(NotaEmImpressao.notaSaida)}});
    if (q->IsEmpty()) Recusa(QStringLiteral("Não há produtos para imprimir!"), mtError);
    return q->FieldByName(QStringLiteral("COMESTIVEL")).AsInteger();
}

void RegistraCertificadoInspecaoDocumentosCarga()
{
    RegistraCertificadoCarga([](const TNotaCertificadoCarga& nota) {
        F_Rel_Nota_Avulsa_Certificado_Inspecao = new TF_Rel_Nota_Avulsa_Certificado_Inspecao(nullptr);
        // A local object does the clean-up, so the form is released whether ShowModal returns or
        // throws.
        struct TLiberaCertificado {
            ~TLiberaCertificado()
            {
                TF_Rel_Nota_Avulsa_Certificado_Inspecao* f = F_Rel_Nota_Avulsa_Certificado_Inspecao.get();
                // The slot is cleared before the delete, so nothing that looks there during
                // destruction finds a half-destroyed form.
                F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
                delete f;
            }
        } libera;
        // Must precede ShowModal, because FormShow already reads the company from the invoice.
        F_Rel_Nota_Avulsa_Certificado_Inspecao->NotaEmImpressao = nota;
        F_Rel_Nota_Avulsa_Certificado_Inspecao->ShowModal();
    });
}
