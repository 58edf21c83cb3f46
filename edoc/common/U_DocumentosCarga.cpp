// The load's documents and the undo of its billing, shared by both e-document screens
// (see the header). Every statement binds its values; the named duplicata edition is
// reached only through the module's export table, among the billed-invoice editions.
#include "edoc/common/U_DocumentosCarga.h"
#include "shell/U_ErroCarregandoDll.h"
#include "finance/boleto/U_BoletoTelasEdoc.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Application.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "services/integrations/U_Reclassificacao.h"
#include "shell/editions/EditionRegistry.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Listagem.h"
#include <QtCore/QDebug>
#include <optional>
#include <utility>
#include <vector>

const QString kFalhaImpressaoDuplicataDocumentos = QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!");
const QString kAvisoTitulosBaixadosDocumentos =
    QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de Títulos a Receber.");

namespace {

// What the floors above lent (nothing until they do).
TAbreFormDuplicataEdicaoCarga gAbreFormDuplicataEdicaoCarga;
// Stays empty until RegistraCertificadoCarga fills it; ImprimeCertificadosCarga tests it before
// the first certificate and throws when it is still empty.
TMostraCertificadoCarga gMostraCertificadoCarga;

// Only sets the SQL text on the shared database. The caller owns the query, binds the parameters
// and opens it; the query goes away with the returned pointer, so values have to be copied out
// before that.
std::unique_ptr<TQuery> ConsultaDocumentosCarga(const QStringList& sql)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.Assign(sql);
    return q;
}

// A look-up that fails counts as not holding.
template <class F> bool TesteDocumentosCarga(F&& teste)
{
    try {
        return teste();
    } catch (const EAbort&) {
        // EAbort has its own handler ahead of the general one, so an abort raised inside the test
        // still unwinds to the caller instead of being turned into a plain false.
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// The billed-invoice edition of a configured name, compared without regard to case (the
// configuration is read in capitals, the export table is written in small letters).
const EditionEntry* EdicaoDuplicataDocumentos(const QString& nome)
{
    if (nome.isEmpty()) return nullptr;
    // Both the kind and the name have to match, so an export of another kind with the same name is
    // passed over. The result is null when nothing matches, and ImprimeDuplicataEdicaoDocumentos
    // turns that into its load error.
    for (const EditionEntry& e : EditionRegistry::Entries())
        if (e.kind == EditionKind::BilledInvoiceForm && QString::fromLatin1(e.exportName).compare(nome, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

TRpLabel* RotuloDocumentosCarga(TRpBand* b, const QString& texto, double x, double y, double w, bool negrito = false)
{
    auto* l = b->Create<TRpLabel>(x, y, w, 5);
    l->Caption = texto;
    l->Font.Bold = negrito;
    return l;
}

TRpDBText* CampoDocumentosCarga(TRpBand* b, const char* coluna, double x, double y, double w)
{
    auto* t = b->Create<TRpDBText>(x, y, w, 5);
    t->DataField = QString::fromLatin1(coluna);
    return t;
}

// A listing: a title, a row of captions and one detail line per row.
struct TColunaDocumentosCarga {
    // The caption is decoded as UTF-8 because it carries accents, as in "Série"; field name and
    // format are decoded as Latin-1, so they have to stay plain ASCII. A null format leaves the
    // field with its default display.
    const char* titulo;
    const char* campo;
    double largura;
    const char* formato = nullptr;
};

// Each report's logo image by the report's name.
QString NomeLogoDocumentosCarga(const QString& relatorio)
{
    // This name ties two places together: LogoDocumentosCarga writes it on the image while the
    // report is built, and LogoRelatorioDocumentosCarga looks the image up by it before printing.
    // Renaming a report changes the result here, and a name not listed falls through to ppImage7.
    if (relatorio == QLatin1String("ppRelatorio")) return QStringLiteral("ppImage3");
    if (relatorio == QLatin1String("ValePallet")) return QStringLiteral("ppImage9");
    return QStringLiteral("ppImage7"); // ppVoucher
}

// The company's logo at the top left of a band.
TRpImage* LogoDocumentosCarga(TRpBand* b, const QString& relatorio)
{
    auto* logo = b->Create<TRpImage>(0, 0.5, 24, 9);
    logo->Name = NomeLogoDocumentosCarga(relatorio);
    logo->KeepAspect = true;
    return logo;
}

// The logo, the first time the report prints with it visible: the company's, once for the
// life of the report; a logo that cannot be read leaves the image empty.
void CarregaLogoDocumentosCarga(TppReport& r)
{
    LogotipoUmaVez(LogoRelatorioDocumentosCarga(r));
}

// Builds the listing over a query the caller keeps: the report holds only its address, so the
// query has to outlive the report. The same name goes to the report and to the logo, since the
// later look-up of the image starts from the report's name.
std::unique_ptr<TppReport> ListagemDocumentosCarga(TQuery& q, const QString& nome, const QString& titulo,
                                                   std::initializer_list<TColunaDocumentosCarga> colunas)
{
    auto relatorio = std::make_unique<TppReport>();
    TppReport& r = *relatorio;
    r.Name(nome);
    r.ReportTitle = titulo;
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 8;
    r.SetDataSet(&q);
    r.ShowPrintDialog = false;
    TRpBand* cab = r.AddBand(rbTitle);
    cab->Height = 16;
    // The band's pieces are placed to miss each other: the logo takes 24 across and ends at 9.5
    // down (0.5 + 9), the title starts at 28, and the captions sit at 10 with a height of 5, which
    // ends at 15 inside the 16 of the band.
    LogoDocumentosCarga(cab, nome);
    RotuloDocumentosCarga(cab, titulo, 28, 1, 162, true)->Font.Size = 11;
    TRpBand* det = r.AddDetailBand();
    det->Height = 5;
    // Caption and field of a column share the same x and width, so they line up across the two
    // bands. Each column starts one unit after the end of the one before: widths 22, 22 and 10
    // give starts of 0, 23 and 46, and the next column begins at 57.
    double x = 0;
    for (const TColunaDocumentosCarga& c : colunas) {
        RotuloDocumentosCarga(cab, QString::fromUtf8(c.titulo), x, 10, c.largura, true);
        TRpDBText* t = CampoDocumentosCarga(det, c.campo, x, 0, c.largura);
        if (c.formato) t->DisplayFormat = QString::fromLatin1(c.formato);
        x += c.largura + 1;
    }
    return relatorio;
}

} // namespace

// ---------------------------------------------------------------- remittance kind

TRotaRemessaDocumentos RotaRemessaDocumentos(const QString& tipoRemessa)
{
    // Case and outer blanks don't count, so " pg " is routed as PG. An empty or unknown kind gives
    // Nenhuma, for which GeraBoletosAposEnvioCarga neither prints nor registers.
    const QString t = tipoRemessa.trimmed().toUpper();
    if (t == QStringLiteral("PM") || t == QStringLiteral("PA") || t == QStringLiteral("PG")) return TRotaRemessaDocumentos::PlugBoleto;
    if (t == QStringLiteral("SM")) return TRotaRemessaDocumentos::Impressao;
    return TRotaRemessaDocumentos::Nenhuma;
}

QStringList SqlTipoRemessaContaDocumentos()
{
    // Oracle's DECODE treats two nulls as equal, so this works as a null test: an account with
    // ID_CONTA_PLUGBOLETO filled answers 'PG' whatever its own TIPO_REMESSA says, and only an
    // account without it answers with its own kind.
    return {QStringLiteral("SELECT DECODE(CC.ID_CONTA_PLUGBOLETO, NULL, CC.TIPO_REMESSA, 'PG') TIPO_REMESSA"),
            QStringLiteral("  FROM NORVA_FIN.CONTA_CORRENTE CC WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE")};
}

// Falls back to "SM" in each case that yields no kind: a null or empty account (the query is then
// not run), an account that isn't found, and one whose TIPO_REMESSA is blank. Callers therefore
// never get an empty text.
QString TipoRemessaContaCorrenteDocumentos(const Variant& sequencialContaCorrente)
{
    QString tipo;
    if (!sequencialContaCorrente.IsNull() && !sequencialContaCorrente.IsEmpty()) {
        auto q = ConsultaDocumentosCarga(SqlTipoRemessaContaDocumentos());
        q->Name(QStringLiteral("Q_TipoRemessa"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(sequencialContaCorrente.ToDouble());
        q->Open();
        if (!q->IsEmpty()) tipo = q->FieldByName(QStringLiteral("TIPO_REMESSA")).AsString().trimmed();
    }
    return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

// ---------------------------------------------------------------- duplicatas

TLayoutDuplicataDocumentos ClassificaLayoutDuplicata(const QString& configurado)
{
    // The accepted edition names are listed here as well as in the export table, so a new edition
    // has to be added in both places; one that is only exported is still answered with
    // NaoHomologado. A blank setting means no duplicata is printed, and " padrao " counts as
    // PADRAO.
    const QString nome = configurado.trimmed().toUpper();
    if (nome.isEmpty()) return TLayoutDuplicataDocumentos::Nenhum;
    if (nome == QStringLiteral("PADRAO")) return TLayoutDuplicataDocumentos::Padrao;
    if (nome == QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_GRAMOLT") || nome == QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_RUDELVA")
        || nome == QStringLiteral("EX_IMPRESSAO_DUPLICATA_GRAMOLT"))
        return TLayoutDuplicataDocumentos::Edicao;
    return TLayoutDuplicataDocumentos::NaoHomologado;
}

QString MensagemLayoutDuplicataNaoHomologado(const QString& configurado)
{
    return QStringLiteral("Layout de Duplicata (") + configurado
           + QStringLiteral(") não homologado para o eDoc! Verifique os parametros de configuração do sistema.");
}

// A fragment, not a statement: it refers to the alias NS of the query around it and ends in a
// comma, so it has to stand inside a select list with another column after it. It counts the
// order, representative and client combinations of the invoice's load that meet the conditions,
// and gives 0 when the invoice has no load.
QStringList SqlMarchantCarga()
{
    return {
        QStringLiteral("       (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO PM, NORVA_FIN.REPRESENTANTE RP, NORVA_FIN.CLIENTE CM,"),
        QStringLiteral("               NORVA_FIN.TIPO_COMISSAO TC"),
        QStringLiteral("         WHERE PM.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO AND RP.CODIGO_REPRESENTANTE = PM.CODIGO_REPRESENTANTE"),
        QStringLiteral("           AND CM.CODIGO_CLIENTE = PM.CODIGO_CLIENTE AND RP.ID_ENTIDADE = CM.ID_ENTIDADE"),
        QStringLiteral("           AND TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO AND TC.COMPOSICAO = 'R') MARCHANT,"),
    };
}

QStringList SqlDocumentosFinanceiros()
{
    // Reads the invoices put under key 7, so that key has to be filled before opening. The outer
    // joins keep invoices without load, order or collection kind. The order's kind wins over the
    // invoice's: 'CA' on the order gives 'S' even if the invoice says otherwise, and no kind at
    // all gives 'N'. The descending order puts the highest sequencial_nota_saida first, and the
    // load's values are taken from there.
    return QStringList{QStringLiteral("SELECT NS.codigo_empresa, R.distribuir, R.sequencial_romaneio,")} + SqlMarchantCarga() + QStringList{
        QStringLiteral("       DECODE(NVL(ECP.TIPO, ECN.TIPO), 'CA', 'S', 'N') duplicata, NS.sequencial_nota_saida"),
        QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ROMANEIO R, NORVA_VEN.PEDIDO PE, NORVA_FIN.ESPECIE_COBRANCA ECP,"),
        QStringLiteral("       NORVA_FIN.ESPECIE_COBRANCA ECN"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 7)"),
        QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO(+) = NS.SEQUENCIAL_ROMANEIO AND PE.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND ECP.ID_ESPECIE_COBRANCA(+) = PE.ID_ESPECIE_COBRANCA AND ECN.ID_ESPECIE_COBRANCA(+) = NS.ID_ESPECIE_COBRANCA"),
        QStringLiteral(" ORDER BY NS.sequencial_nota_saida DESC"),
    };
}

TDocumentosFinanceirosCarga DistribuiDocumentosFinanceiros(TQuery& documentos)
{
    TDocumentosFinanceirosCarga r;
    // Both keys are emptied before the loop, so even a query without rows leaves nothing from an
    // earlier run for the duplicata and boleto steps to pick up.
    LimpaClausulaIn(8);
    LimpaClausulaIn(9);
    for (documentos.First(); !documentos.Eof(); documentos.Next()) {
        // The load's values are taken once, from the first row that has a company; later rows only
        // add their invoice to a key. FindField lets a query without the load columns be used too,
        // leaving those members at their defaults, whereas codigo_empresa, sequencial_nota_saida
        // and duplicata are required.
        if (r.empresa.IsEmpty()) {
            r.empresa = documentos.FieldByName(QStringLiteral("codigo_empresa")).AsVariant();
            if (TField* f = documentos.FindField(QStringLiteral("sequencial_romaneio"))) r.romaneio = f->AsVariant();
            if (TField* f = documentos.FindField(QStringLiteral("distribuir"))) r.distribuir = f->AsString();
            if (TField* f = documentos.FindField(QStringLiteral("MARCHANT"))) r.marchant = f->AsFloat();
        }
        const Variant nota = documentos.FieldByName(QStringLiteral("sequencial_nota_saida")).AsVariant();
        // Only an exact "S" goes to key 8; any other value goes to key 9. Rows S, N, S therefore
        // put two invoices under key 8 and one under key 9, and both flags end up true.
        if (documentos.FieldByName(QStringLiteral("duplicata")).AsString() == QStringLiteral("S")) {
            InsereClausulaIn(8, nota);
            r.duplicatas = true;
        } else {
            InsereClausulaIn(9, nota);
            r.boletos = true;
        }
    }
    documentos.First();
    return r;
}

// The order of the tests decides. Outside FRIG and SOAP the answer is Impressao whatever the load
// holds. Within them a marchant count above 0 or distribuir "C" wins, and the commission flag
// counts only after that: FRIG with marchant 2 and the flag set gives Marchant, with marchant 0
// and distribuir "N" it gives SemTitulo, and without the flag MetodoC.
TSqlDuplicataDocumentos EscolheSqlDuplicataDocumentos(const QString& ramoAtividade, const TDocumentosFinanceirosCarga& docs,
                                                      bool romaneioComMarchantComissao3)
{
    if (ramoAtividade != QStringLiteral("FRIG") && ramoAtividade != QStringLiteral("SOAP")) return TSqlDuplicataDocumentos::Impressao;
    if (docs.marchant > 0 || docs.distribuir == QStringLiteral("C")) return TSqlDuplicataDocumentos::Marchant;
    return romaneioComMarchantComissao3 ? TSqlDuplicataDocumentos::SemTitulo : TSqlDuplicataDocumentos::MetodoC;
}

void RegistraFormDuplicataEdicaoCarga(TAbreFormDuplicataEdicaoCarga abre) { gAbreFormDuplicataEdicaoCarga = std::move(abre); }

void ImprimeDuplicataEdicaoDocumentos(const QString& nome, const TDocumentosFinanceirosCarga& docs)
{
    // An unknown name, an edition that isn't available and a form that was not registered all end
    // in the same ErroCarregandoDll, which ImprimeDuplicatasDocumentos turns into a message for
    // the user.
    const EditionEntry* edicao = EdicaoDuplicataDocumentos(nome.trimmed());
    if (!edicao || !EditionRegistry::Available(QString::fromUtf8(edicao->editionName))) throw ErroCarregandoDll(QStringLiteral("erro tratado"));
    // Without the billed-invoice form the edition has nothing to run on, as if it were not built.
    if (!gAbreFormDuplicataEdicaoCarga) throw ErroCarregandoDll(QStringLiteral("erro tratado"));
    const TFormDuplicataEdicaoCarga tela = gAbreFormDuplicataEdicaoCarga();
    const QString ramo = docs.empresa.IsEmpty() ? QString() : RamoAtividadeEmpresa(docs.empresa.ToDouble());
    bool semTitulo = false;
    // The load is looked up only for the two branches that use the answer and only when there is a
    // load. In the other cases the flag stays false, which EscolheSqlDuplicataDocumentos either
    // ignores or reads as MetodoC.
    if ((ramo == QStringLiteral("FRIG") || ramo == QStringLiteral("SOAP")) && !docs.romaneio.IsNull() && !docs.romaneio.IsEmpty())
        semTitulo = tela.romaneioComMarchantComissao3(docs.romaneio.ToDouble());
    tela.usaSqlDuplicata(EscolheSqlDuplicataDocumentos(ramo, docs, semTitulo));
    // The duplicata editions read the invoices under key 0 (packers) or from the form's
    // key list (the other branches): both get the invoices of key 8.
    auto q = ConsultaDocumentosCarga({QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 8 ORDER BY NUMERO")});
    q->Open();
    // Key 0 is emptied right before it is refilled, so the edition sees exactly the invoices of
    // key 8 there and nothing left by another use of that key.
    LimpaClausulaIn(0);
    QString clausula;
    for (q->First(); !q->Eof(); q->Next()) {
        const Variant nota = q->FieldByName(QStringLiteral("NUMERO")).AsVariant();
        InsereClausulaIn(0, nota);
        if (!clausula.isEmpty()) clausula += QLatin1Char(',');
        // Format 'f' with no decimals writes the number out in full. The default format keeps six
        // significant digits, so 1234567 would become 1.23457e+06 and the list would no longer
        // name the invoice. Invoices 1201 and 1305 give "1201,1305".
        clausula += QString::number(nota.ToDouble(), 'f', 0);
    }
    tela.usaClausulaIn(clausula);
    // The edition is handed only the form, so the choice of SQL and the key list have to be set on
    // it before this call; whatever is set afterwards comes too late for the printing.
    TF_Nota_Faturada* form = tela.form;
    EditionRegistry::Call<ErroCarregandoDll, EditionKind::BilledInvoiceForm>(QString::fromLatin1(edicao->exportName),
                                                                             QStringLiteral("erro tratado"), form);
}

// Builds the report first, then closes and reopens its query so the rows are read afresh. With no
// rows nothing is previewed and no message is shown. The report belongs to the local form object,
// so the preview has to finish before this function returns.
void ImprimeDuplicataPadraoDocumentos(const Variant& empresa)
{
    TF_eDocImpressaoBoleto boleto(Application);
    boleto.Empresa = empresa;
    boleto.SetEnviaBoletoApenasSeNaoExistir(0);
    boleto.MontaRelatorioDuplicata();
    boleto.Q_Duplicata.Close();
    boleto.Q_Duplicata.Open();
    if (!boleto.Q_Duplicata.IsEmpty()) {
        TF_Preview preview(static_cast<TComponent*>(nullptr));
        preview.Execute(boleto.ppRpDuplicata.get());
    }
    boleto.Q_Duplicata.Close();
}

void ImprimeDuplicatasDocumentos(const TDocumentosFinanceirosCarga& docs)
{
    // Without an invoice under key 8 the setting is not even read, so a layout name that isn't
    // accepted stops only loads that do have duplicatas.
    if (!docs.duplicatas) return;
    const QString configurado = LeConfiguracao(QStringLiteral("imprime_duplicata")).ToString().trimmed().toUpper();
    switch (ClassificaLayoutDuplicata(configurado)) {
    case TLayoutDuplicataDocumentos::Nenhum: return;
    case TLayoutDuplicataDocumentos::Padrao: ImprimeDuplicataPadraoDocumentos(docs.empresa); return;
    case TLayoutDuplicataDocumentos::Edicao:
        // Only the load error is handled here. After its message the function returns normally and
        // the caller goes on to the boletos and the other documents; any other exception from the
        // edition passes through.
        try {
            ImprimeDuplicataEdicaoDocumentos(configurado, docs);
        } catch (const ErroCarregandoDll&) {
            MessageDlg(kFalhaImpressaoDuplicataDocumentos, mtError, mbOK);
        }
        return;
    case TLayoutDuplicataDocumentos::NaoHomologado:
        MessageDlg(MensagemLayoutDuplicataNaoHomologado(configurado), mtWarning, mbOK);
        // Unlike a failed edition, a layout that isn't accepted ends the whole command: Abort
        // raises EAbort, which leaves ImprimeDocumentosNotasCarga before the boletos, the voucher
        // and the pallet voucher.
        Abort();
    }
}

// ---------------------------------------------------------------- boletos

bool todosTitulosBaixados()
{
    // Looks for the opposite of what it answers: one title without data_baixa among the invoices
    // of key 9 is enough for false. The answer is true when no such row is found, which includes
    // invoices that have no title at all. Key 9 has to be filled before the call.
    auto q = ConsultaDocumentosCarga({
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND R.sequencial_nota_saida IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 9)"),
        QStringLiteral("   AND T.data_baixa IS NULL"),
    });
    q->Name(QStringLiteral("Q_TitulosAbertosDocumentos"));
    q->Open();
    return q->IsEmpty();
}

QStringList SqlTitulosBoletoDocumentos()
{
    // One row per collection kind, account and authorisation code, for the titles of the invoices
    // under key 7. The account is the correspondent one if filled, then the title's own, then the
    // bank's: null, 7 and 9 give 7. The same NVL expression has to stay in the select list, the
    // join and the GROUP BY, since Oracle rejects a selected expression that isn't grouped. A
    // title without account still comes through, with conta reduced to "-".
    return {
        QStringLiteral("SELECT TR.ID_ESPECIE_COBRANCA,"),
        QStringLiteral("       NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)) SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("       TR.SUPPLIER_CODIGO_AUTORIZACAO, MAX(CC.NUMERO_CONTA || '-' || CC.DIGITO) conta"),
        QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS,"),
        QStringLiteral("       NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 7)"),
        QStringLiteral("   AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND B.CODIGO_BANCO(+) = TR.CODIGO_BANCO"),
        QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE))"),
        QStringLiteral(" GROUP BY TR.ID_ESPECIE_COBRANCA,"),
        QStringLiteral("          NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)),"),
        QStringLiteral("          TR.SUPPLIER_CODIGO_AUTORIZACAO"),
    };
}

bool VerificaTitulosBoletoDocumentos(TQuery& grupos)
{
    // Reopened on each call because the rows depend on what key 7 holds now. No titles at all
    // gives false, the first account that fails the check ends the loop with false, and a set made
    // up only of titles with an authorisation code gives true without checking an account.
    grupos.Close();
    grupos.Open();
    if (grupos.IsEmpty()) return false;
    for (grupos.First(); !grupos.Eof(); grupos.Next()) {
        // Supplier Pay issues the boletos of the titles it authorised.
        if (!grupos.FieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).AsString().trimmed().isEmpty()) continue;
        if (!VerificaHomologacaoBoleto(grupos.FieldByName(QStringLiteral("conta")).AsString(), true, grupos.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat(),
                                       grupos.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat()))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- selection

void VerificaSelecaoAutorizadaDocumentos(TQuery& selecao)
{
    // Reads from the row the cursor is on, so the caller has to call First before it, and it
    // leaves the cursor at the end, so the caller has to move it again before reading a field.
    int linhas = 0;
    QString recusadas;
    for (; !selecao.Eof(); selecao.Next()) {
        ++linhas;
        const QString situacao = selecao.FieldByName(QStringLiteral("situacao")).AsString();
        if (situacao == QStringLiteral("A")) continue;
        // Situation A passes at once. D and P pass only with a forma_emissao other than 1, and
        // every other situation is refused. So D with 1 is refused, D with 2 is accepted, and a
        // situation of C is refused whatever the form of emission.
        const bool emDigitacaoOuProcesso = situacao == QStringLiteral("D") || situacao == QStringLiteral("P");
        if (!emDigitacaoOuProcesso || selecao.FieldByName(QStringLiteral("forma_emissao")).AsInteger() == 1) {
            if (!recusadas.isEmpty()) recusadas += QLatin1Char(',');
            recusadas += selecao.FieldByName(QStringLiteral("numero_documento")).AsString();
        }
    }
    // All the rows are read before refusing, so one message names every refused invoice, as in
    // "120,123". Abort then raises EAbort, which ends the calling command without a second
    // message.
    if (!recusadas.isEmpty()) {
        MessageDlg(QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) ") + recusadas
                       + QStringLiteral(" pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
                                        "Contingência! "),
                   mtWarning, mbOK);
        Abort();
    }
    if (linhas == 0) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, mbOK);
        Abort();
    }
}

// ---------------------------------------------------------------- reports of the load

QStringList SqlVoucherDocumentos()
{
    // Takes a single invoice. An entry invoice with VOUCHER_UTILIZADO null or 0 is still listed,
    // as NVL makes both 0; any other value drops it, and with no row left the voucher is not
    // shown.
    return {
        QStringLiteral("SELECT B.ID_BOLETIM_OCORRENCIA_DEV, NE.NOTA_ENTRADA, NE.SERIE SERIE_ENTRADA, NS.NOTA_SAIDA, NS.SERIE SERIE_SAIDA,"),
        QStringLiteral("       NE.VALOR_TOTAL VALOR_TOTAL_ENTRADA, NE.CHAVE_ACESSO_NFE"),
        QStringLiteral("  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B, NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.NOTA_SAIDA NS"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :id_nota_fiscal AND B.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND B.OPCAO_DEVOLUCAO = 'C' AND NE.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND NVL(NE.VOUCHER_UTILIZADO, 0) = 0"),
        QStringLiteral(" ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV"),
    };
}

QStringList SqlCanhotosPendentesDocumentos()
{
    // The FROM part shared by both halves of the union. It ends without a comma, so the first half
    // can add its own tables with a line that begins with one.
    const QStringList comum{
        QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF, NORVA_FIN.CLIENTE C, NORVA_VEN.PARAMETROS PV,"),
        QStringLiteral("       NORVA_FIS.EMPRESA E"),
    };
    // Shared conditions, each starting with AND, so they have to follow a WHERE. The NVL around
    // the situations keeps rows where they are null, which a bare <> would drop. The clients are
    // those of the loads under key 14, not of the selection. With CANHOTO_PENDENTE_DIAS at 5, an
    // invoice that left on the 15th is listed from the 20th on.
    const QStringList filtro{
        QStringLiteral("   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA AND PV.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"),
        QStringLiteral("   AND NVL(PV.IMPRIME_CANHOTO_PENDENTE_FAT, 0) = 1"),
        QStringLiteral("   AND NVL(NS.SITUACAO, ' ') <> 'C' AND NVL(NF.SITUACAO, ' ') <> 'C'"),
        QStringLiteral("   AND NS.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS EP)"),
        QStringLiteral("   AND NS.DATA_SAIDA <= TRUNC(SYSDATE) - NVL(PV.CANHOTO_PENDENTE_DIAS, 0)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_SAIDA_CANHOTO SC"),
        QStringLiteral("                    WHERE SC.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND SC.NUMERO_CANHOTO IS NOT NULL)"),
        QStringLiteral("   AND NS.CODIGO_CLIENTE IN (SELECT NC.CODIGO_CLIENTE FROM NORVA_MAT.NOTA_SAIDA NC"),
        QStringLiteral("                              WHERE NC.SEQUENCIAL_ROMANEIO IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 14))"),
    };
    // The outer SELECT lets the ORDER BY sort the joined result of both halves by column alias.
    QStringList sql{
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT C.CGC CNPJ_CLIENTE, C.RAZAO_SOCIAL NOME_CLIENTE, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO,"),
        QStringLiteral("       NF.VALOR_TOTAL, R.PLACA_VEICULO PLACA, NS.SEQUENCIAL_ROMANEIO, NF.SITUACAO, NF.CHAVE_ACESSO CODIGO_BARRAS,"),
        QStringLiteral("       E.RAZAO_SOCIAL EMPRESA, PE.CODIGO_REPRESENTANTE, REP.NOME FANTASIA_REPRESENTANTE, USER USUARIO"),
    };
    sql += comum;
    sql += {QStringLiteral("       , NORVA_VEN.PEDIDO PE, NORVA_FIN.REPRESENTANTE REP, NORVA_VEN.ROMANEIO R"),
            QStringLiteral(" WHERE PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND REP.CODIGO_REPRESENTANTE(+) = PE.CODIGO_REPRESENTANTE"),
            QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO(+) = NS.SEQUENCIAL_ROMANEIO")};
    sql += filtro;
    // The second half covers invoices without an order, so the columns that come from order and
    // load are given as NULL. Both halves have to keep the same columns in the same order. No
    // invoice shows up in both, because the first half joins on SEQUENCIAL_PEDIDO and this one
    // requires it to be null; UNION ALL can therefore skip the removal of duplicates.
    sql += {QStringLiteral("UNION ALL"),
            QStringLiteral("SELECT C.CGC CNPJ_CLIENTE, C.RAZAO_SOCIAL NOME_CLIENTE, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO,"),
            QStringLiteral("       NF.VALOR_TOTAL, NULL PLACA, NS.SEQUENCIAL_ROMANEIO, NF.SITUACAO, NF.CHAVE_ACESSO CODIGO_BARRAS,"),
            QStringLiteral("       E.RAZAO_SOCIAL EMPRESA, NULL CODIGO_REPRESENTANTE, NULL FANTASIA_REPRESENTANTE, USER USUARIO")};
    sql += comum;
    sql += {QStringLiteral(" WHERE NVL(NS.ORIGEM, ' ') <> 'A' AND NS.SEQUENCIAL_PEDIDO IS NULL")};
    sql += filtro;
    sql += {QStringLiteral(") ORDER BY NOME_CLIENTE, DATA_EMISSAO, NUMERO_DOCUMENTO")};
    return sql;
}

// The four copies of the pallet voucher of one invoice not cancelled whose order is under
// pallet control, with the quantity the control holds for the order.
QStringList SqlValePalletDocumentos()
{
    // V has four rows and no join condition on purpose: it multiplies each invoice and control row
    // by the four copies, which ORDEM then sorts. The join to CONTROLE_PALLET is an inner one, so
    // an order without control gives no rows and no voucher.
    return {
        QStringLiteral("SELECT V.VIA, V.ORDEM, C.CGC CNPJ_CLIENTE, C.RAZAO_SOCIAL NOME_CLIENTE, C.CIDADE CIDADE_CLIENTE, C.FONE FONE_CLIENTE,"),
        QStringLiteral("       PE.SEQUENCIAL_ROMANEIO, '123' CODIGO_BARRAS, E.CODIGO_EMPRESA, E.RAZAO_SOCIAL EMPRESA, E.CIDADE CIDADE_EMPRESA,"),
        QStringLiteral("       T.RAZAO_SOCIAL TRANSPORTADORA, TO_CHAR(PE.DATA_EMBARQUE, 'DD/MM/YYYY') DATA_EMBARQUE, NF.NUMERO_DOCUMENTO,"),
        QStringLiteral("       CP.QUANTIDADE_PALLET, USER USUARIO"),
        QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_VEN.PEDIDO PE, NORVA_VEN.CONTROLE_PALLET CP, NORVA_FIN.CLIENTE C,"),
        QStringLiteral("       NORVA_FIS.EMPRESA E, NORVA_VEN.TRANSPORTADORA T,"),
        QStringLiteral("       (SELECT 1 ORDEM, '1º Via: Cliente' VIA FROM DUAL UNION ALL SELECT 2, '2º Via: Cliente' FROM DUAL"),
        QStringLiteral("        UNION ALL SELECT 3, '1º Via: Transportadora' FROM DUAL UNION ALL SELECT 4, '2º Via: Transportadora' FROM DUAL) V"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :p_id_nota_fiscal AND NVL(NF.SITUACAO, ' ') <> 'C'"),
        QStringLiteral("   AND PE.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO AND CP.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND C.CODIGO_CLIENTE(+) = PE.CODIGO_CLIENTE AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"),
        QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA(+) = NF.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral(" ORDER BY NF.NUMERO_DOCUMENTO, V.ORDEM"),
    };
}

TRpImage* LogoRelatorioDocumentosCarga(const TRpReport& r)
{
    // Goes through the bands because the image sits in the title band of the listings but in the
    // detail band of the pallet voucher. Null when no band holds an image of the expected name.
    for (const auto& b : r.Bands())
        if (auto* logo = dynamic_cast<TRpImage*>(b->FindPrintable(NomeLogoDocumentosCarga(r.Name())))) return logo;
    return nullptr;
}

void ppVoucherBeforePrint(TppReport& ppVoucher) { CarregaLogoDocumentosCarga(ppVoucher); }
void ppRelatorioBeforePrint(TppReport& ppRelatorio) { CarregaLogoDocumentosCarga(ppRelatorio); }
void ValePalletBeforePrint(TppReport& ValePallet) { CarregaLogoDocumentosCarga(ValePallet); }

std::unique_ptr<TppReport> MontaVoucherDocumentos(TQuery& q)
{
    auto r = ListagemDocumentosCarga(q, QStringLiteral("ppVoucher"), QStringLiteral("Voucher de Devolução"),
                                   {{"Ocorrência", "ID_BOLETIM_OCORRENCIA_DEV", 22},
                                    {"NF Entrada", "NOTA_ENTRADA", 22},
                                    {"Série", "SERIE_ENTRADA", 10},
                                    {"NF Saída", "NOTA_SAIDA", 22},
                                    {"Série", "SERIE_SAIDA", 10},
                                    {"Valor", "VALOR_TOTAL_ENTRADA", 25, "#,0.00"},
                                    {"Chave de Acesso", "CHAVE_ACESSO_NFE", 80}});
    // The handler captures the plain pointer, as the unique_ptr is moved out to the caller. The
    // report's address doesn't change with that move, and the handler is held by the report
    // itself, so the pointer is good for as long as the handler can run.
    TppReport* relatorio = r.get();
    r->BeforePrint = [relatorio](TRpReport*, bool&) { ppVoucherBeforePrint(*relatorio); };
    return r;
}

std::unique_ptr<TppReport> MontaCanhotosPendentesDocumentos(TQuery& q)
{
    auto r = ListagemDocumentosCarga(q, QStringLiteral("ppRelatorio"), QStringLiteral("Canhotos Pendentes"),
                                   {{"CNPJ", "CNPJ_CLIENTE", 32},
                                    {"Cliente", "NOME_CLIENTE", 55},
                                    {"Nota", "NUMERO_DOCUMENTO", 18},
                                    {"Série", "SERIE", 9},
                                    {"Emissão", "DATA_EMISSAO", 20, "dd/mm/yyyy"},
                                    {"Valor", "VALOR_TOTAL", 22, "#,0.00"},
                                    {"Placa", "PLACA", 16},
                                    {"Romaneio", "SEQUENCIAL_ROMANEIO", 16}});
    TppReport* relatorio = r.get();
    r->BeforePrint = [relatorio](TRpReport*, bool&) { ppRelatorioBeforePrint(*relatorio); };
    return r;
}

// One copy of the voucher per detail band: the copy, the invoice, the parties and the count.
std::unique_ptr<TppReport> MontaValePalletDocumentos(TQuery& q)
{
    auto relatorio = std::make_unique<TppReport>();
    TppReport& r = *relatorio;
    // The name is set before the logo is created, because LogoDocumentosCarga derives the image's
    // name from it; with no name yet the image would be called ppImage7 and the search before
    // printing would look for ppImage9.
    r.Name(QStringLiteral("ValePallet"));
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 10;
    r.SetDataSet(&q);
    TRpBand* det = r.AddDetailBand();
    // The height has to hold the lowest line of the copy: the signature and date captions start at
    // 55 and are 5 high, so they end at 60.
    det->Height = 62;
    LogoDocumentosCarga(det, r.Name());
    CampoDocumentosCarga(det, "EMPRESA", 28, 0, 95)->Font.Bold = true;
    RotuloDocumentosCarga(det, QStringLiteral("VALE PALLET"), 125, 0, 40, true)->Font.Size = 12;
    CampoDocumentosCarga(det, "VIA", 125, 7, 60);
    CampoDocumentosCarga(det, "CIDADE_EMPRESA", 28, 7, 95);
    RotuloDocumentosCarga(det, QStringLiteral("Nota Fiscal:"), 0, 14, 28);
    CampoDocumentosCarga(det, "NUMERO_DOCUMENTO", 28, 14, 25);
    RotuloDocumentosCarga(det, QStringLiteral("Romaneio:"), 56, 14, 20);
    CampoDocumentosCarga(det, "SEQUENCIAL_ROMANEIO", 76, 14, 25);
    RotuloDocumentosCarga(det, QStringLiteral("Embarque:"), 104, 14, 20);
    CampoDocumentosCarga(det, "DATA_EMBARQUE", 124, 14, 30);
    RotuloDocumentosCarga(det, QStringLiteral("Cliente:"), 0, 21, 28);
    CampoDocumentosCarga(det, "NOME_CLIENTE", 28, 21, 100);
    CampoDocumentosCarga(det, "CNPJ_CLIENTE", 132, 21, 50);
    CampoDocumentosCarga(det, "CIDADE_CLIENTE", 28, 25, 70);
    CampoDocumentosCarga(det, "FONE_CLIENTE", 102, 25, 40);
    RotuloDocumentosCarga(det, QStringLiteral("Transportadora:"), 0, 30, 28);
    CampoDocumentosCarga(det, "TRANSPORTADORA", 28, 30, 150);
    RotuloDocumentosCarga(det, QStringLiteral("Quantidade de Pallets:"), 0, 36, 45, true);
    CampoDocumentosCarga(det, "QUANTIDADE_PALLET", 45, 36, 25)->Font.Bold = true;
    RotuloDocumentosCarga(det, QStringLiteral("_______________________________________"), 0, 50, 85);
    RotuloDocumentosCarga(det, QStringLiteral("Assinatura"), 0, 55, 85);
    RotuloDocumentosCarga(det, QStringLiteral("____/____/________"), 110, 50, 50);
    RotuloDocumentosCarga(det, QStringLiteral("Data"), 110, 55, 50);
    CampoDocumentosCarga(det, "USUARIO", 150, 55, 40);
    TppReport* vale = &r;
    r.BeforePrint = [vale](TRpReport*, bool&) { ValePalletBeforePrint(*vale); };
    return relatorio;
}

// Bind the parameters before calling: the query is closed and opened here. An empty result returns
// false without a preview. The report is built on the first call that finds rows and then kept in
// the caller's pointer, still tied to the query it was built with, so the same pointer has to be
// passed with the same query each time.
bool MostraRelatorioDocumentos(TComponent* dono, TQuery& q, std::unique_ptr<TppReport>& relatorio,
                               const std::function<std::unique_ptr<TppReport>(TQuery&)>& monta)
{
    q.Close();
    q.Open();
    if (q.IsEmpty()) return false;
    if (!relatorio) relatorio = monta(q);
    TF_Preview preview(dono);
    preview.Execute(relatorio.get());
    return true;
}

// ---------------------------------------------------------------- undo billing

bool LinhaIsentaDesfazerFaturamento(TQuery& q, bool reentregaIsenta)
{
    // The tests run in order and stop at the first that holds. Each is guarded on its own, so a
    // column the query doesn't have, or a failed look-up, only makes that test false and the next
    // one still runs. The redelivery test counts only when the caller asks for it.
    return TesteDocumentosCarga([&q] {
               return VarToFloatDef(BuscaValor(QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_PEDIDO_FATURADO"),
                                               QStringLiteral("ID_NOTA_FISCAL"), QString(), q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant()))
                      > 0;
           })
           || TesteDocumentosCarga([&q] { return q.FieldByName(QStringLiteral("cte_importado_terceiro")).AsInteger() == 1; })
           || (reentregaIsenta
               && TesteDocumentosCarga([&q] { return q.FieldByName(QStringLiteral("REENTREGA")).AsString() == QStringLiteral("Sim"); }));
}

QStringList SqlVerificaControleIcmsSt()
{
    // The outer join keeps a control row even when its entry item isn't found, so the query is
    // empty only when the invoice has no control rows; DesfazerFaturamentoLinhaRomaneio relies on
    // that emptiness.
    return {
        QStringLiteral("SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL,"),
        QStringLiteral("       C.SEQUENCIAL_NOTA_SAIDA, C.UNIDADES_UTILIZADAS, C.UNIDADES_DISPONIVEIS, I.QUANTIDADE"),
        QStringLiteral("  FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO C, NORVA_MAT.ITEM_ENTRADA I"),
        QStringLiteral(" WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA"),
        QStringLiteral("   AND I.SEQUENCIAL_NOTA_ENTRADA(+) = C.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL(+) = C.CODIGO_MATERIAL"),
    };
}

// Undoes the billing of one order of the load, the row the cursor is on. verificaControle has to
// carry the SQL with the parameter P_NOTA_SAIDA. The package call and the changes to the ICMS-ST
// control are meant to stand or fall together, so any failure rolls back and is thrown on to the
// caller.
void DesfazerFaturamentoLinhaRomaneio(TQuery& romaneio, TQuery& verificaControle, const TWebhookDesfazerFaturamento& webhook)
{
    const QString carga = romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString();
    TQuery pacote(kDataBase);
    pacote.SQL.Add(QStringLiteral("BEGIN "));
    pacote.SQL.Add(QStringLiteral(" NORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); "));
    pacote.SQL.Add(QStringLiteral("END;"));
    pacote.ParamByName(QStringLiteral("seq_romaneio")).Value(romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsVariant());
    pacote.ParamByName(QStringLiteral("sequencial_pedido")).Value(romaneio.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsVariant());
    TOwnTransaction tx(pacote.Database());
    try {
        // The webhook is told first: whether the load has reclassified items, and what they
        // are, is read from the billing the package is about to undo.
        webhook(carga, QStringLiteral("D"));
        pacote.ExecSQL();
        // Only a row marked exactly "Não" has its ICMS-ST control undone; for a redelivery the
        // control rows are left as they are.
        if (romaneio.FieldByName(QStringLiteral("REENTREGA")).AsString() == QStringLiteral("Não")) {
            const QString notaSaida = romaneio.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsString();
            verificaControle.Close();
            verificaControle.ParamByName(QStringLiteral("P_NOTA_SAIDA")).AsString(notaSaida);
            verificaControle.Open();
            // The answer is kept in a variable so that the query can be closed before the control
            // rows it reads are changed and deleted.
            const bool temControle = !verificaControle.IsEmpty();
            verificaControle.Close();
            if (temControle) {
                // The balance goes back first, while the control rows of the invoice still exist;
                // the deletion comes after it.
                DevolveSaldoIcmsStRetido(notaSaida);
                ExcluiControleIcmsStRetido(notaSaida);
            }
        }
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        throw;
    }
}

// ---------------------------------------------------------------- the screens' commands

bool PaisComPainelImpressaoDocumentos() { return LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).ToString() == QStringLiteral("5860"); }

// Disables the controls for as long as the object lives, so a command that returns early or throws
// still gets them back through the destructor. The function is called at once and has to be set:
// an empty one throws already here.
TControlesBloqueadosDocumentos::TControlesBloqueadosDocumentos(std::function<void(bool)> habilita) : habilita_(std::move(habilita))
{
    habilita_(false);
}

TControlesBloqueadosDocumentos::~TControlesBloqueadosDocumentos()
{
    // Destructors are noexcept by default, so an exception leaving this one would end the program,
    // also while another exception is unwinding.
    try {
        habilita_(true);
    } catch (...) {
        // The controls of a screen being closed.
    }
}

void MostraValePalletDocumentos(TComponent* dono, TQuery& valePallet, std::unique_ptr<TppReport>& relatorio, double idNotaFiscal)
{
    try {
        valePallet.Close();
        // Bound while the query is closed; MostraRelatorioDocumentos then opens it with this
        // invoice.
        valePallet.ParamByName(QStringLiteral("p_id_nota_fiscal")).AsFloat(idNotaFiscal);
        MostraRelatorioDocumentos(dono, valePallet, relatorio, MontaValePalletDocumentos);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The voucher never stops what it follows.
    }
}

// Control passes through the CLAUSULA_IN keys: the selection fills key 7, the financial query
// reads it, and its rows are split into key 8 for duplicatas and key 9 for boletos. Then come the
// duplicatas, the check of the selection, the boletos, the voucher, the pending stubs and the
// pallet voucher. An EAbort at any step ends the rest.
void ImprimeDocumentosNotasCarga(const TTelaDocumentosCarga& tela)
{
    LimpaClausulaIn(7);
    TQuery* selecao = tela.selecionarNFe();
    for (selecao->First(); !selecao->Eof(); selecao->Next()) InsereClausulaIn(7, selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
    // Opened only after key 7 is complete, and closed first because a query left open would still
    // show the rows of the earlier selection.
    tela.documentosFinanceiros->Close();
    tela.documentosFinanceiros->Open();
    const TDocumentosFinanceirosCarga docs = DistribuiDocumentosFinanceiros(*tela.documentosFinanceiros);

    ImprimeDuplicatasDocumentos(docs);

    // The selection is asked for again and put on its first row, since the check reads from the
    // current row on. The check governs the steps below it; the duplicatas above don't depend on
    // it.
    selecao = tela.selecionarNFe();
    selecao->First();
    VerificaSelecaoAutorizadaDocumentos(*selecao);

    if (docs.boletos) {
        // The warning about settled titles replaces the boletos but doesn't stop the command. The
        // titles are verified only when at least one is open, and a false there just skips the
        // boletos.
        if (todosTitulosBaixados())
            MessageDlg(kAvisoTitulosBaixadosDocumentos, mtWarning, mbOK);
        else if (tela.verificaTitulosBoleto())
            ImprimeBoletosDocumentosEdoc(docs.empresa.ToDouble());
    }

    // The check left the cursor at the end, so it is moved back onto a row. Voucher and pallet
    // voucher are made for this last invoice only: a selection of 10, 11 and 12 gives them for 12.
    selecao->Last();
    const double ultima = selecao->IsEmpty() ? 0 : selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
    tela.voucher->Close();
    tela.voucher->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(ultima);
    MostraRelatorioDocumentos(tela.dono, *tela.voucher, *tela.ppVoucher, MontaVoucherDocumentos);

    // Cleared only now because the boleto step still reads these keys. The stub list below works
    // on key 14, so it isn't affected.
    for (int chave : {7, 8, 9}) LimpaClausulaIn(chave);

    try {
        MostraRelatorioDocumentos(tela.dono, *tela.relatorio, *tela.ppRelatorio, MontaCanhotosPendentesDocumentos);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The stub list never stops the documents.
    }
    MostraValePalletDocumentos(tela.dono, *tela.valePallet, *tela.ppValePallet, ultima);
}

void RegistraCertificadoCarga(TMostraCertificadoCarga mostra) { gMostraCertificadoCarga = std::move(mostra); }

// Copies the values of the row the cursor is on and doesn't move it; the caller does the stepping.
// The selection calls the invoice's sequence sequencial_nota, not sequencial_nota_saida as the
// financial query does.
TNotaCertificadoCarga NotaCertificadoDaSelecao(TQuery& selecao)
{
    TNotaCertificadoCarga n;
    n.empresa = selecao.FieldByName(QStringLiteral("codigo_empresa")).AsVariant();
    n.sequencialNotaSaida = selecao.FieldByName(QStringLiteral("sequencial_nota")).AsFloat();
    n.notaSaida = selecao.FieldByName(QStringLiteral("numero_documento")).AsFloat();
    n.cidade = selecao.FieldByName(QStringLiteral("cidade")).AsString();
    n.nomeEmpresa = selecao.FieldByName(QStringLiteral("nome_empresa")).AsString();
    return n;
}

void ImprimeCertificadosCarga(TQuery& selecao)
{
    selecao.First();
    // Comes before the test for the registered function, so a refused or empty selection gets its
    // own message first. It leaves the cursor at the end, which is why the loop below starts with
    // First again.
    VerificaSelecaoAutorizadaDocumentos(selecao);
    if (!gMostraCertificadoCarga) throw Exception(QStringLiteral("A impressão de certificados não está disponível."));
    for (selecao.First(); !selecao.Eof(); selecao.Next()) gMostraCertificadoCarga(NotaCertificadoDaSelecao(selecao));
}

void ColocaCTeDocumentosCarga(const std::function<TQuery*()>& selecionarCTe)
{
    // Stands outside the try, so a failure to empty the key reaches the caller, while a failure in
    // the selection doesn't. Rows put in before such a failure stay under key 16.
    LimpaClausulaIn(16);
    try {
        TQuery* selecao = selecionarCTe();
        for (selecao->First(); !selecao->Eof(); selecao->Next()) InsereClausulaIn(16, selecao->FieldByName(QStringLiteral("id_cte")).AsVariant());
    } catch (const EAbort&) {
        // A selection that refuses only leaves key 16 shorter.
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------- boletos after sending

void GeraBoletosAposEnvioCarga(TQuery& selecao, const std::function<QString()>& tipoRemessa,
                               const std::function<void(TOperacaoBoleto)>& gerar, const std::function<void()>& registrar)
{
    // Reopened so that linha_digitavel and the other columns are read as they stand after the
    // sending.
    selecao.Close();
    selecao.Open();
    switch (RotaRemessaDocumentos(tipoRemessa())) {
    case TRotaRemessaDocumentos::Impressao:
        selecao.First();
        // The first row decides for the whole selection: a blank linha_digitavel there means the
        // boletos are sent for the first time, a filled one that they are sent again, whatever the
        // other rows hold.
        gerar(selecao.FieldByName(QStringLiteral("linha_digitavel")).AsString().trimmed().isEmpty() ? opEnviar : opReenviar);
        return;
    case TRotaRemessaDocumentos::PlugBoleto: registrar(); return;
    case TRotaRemessaDocumentos::Nenhuma: return;
    }
}

// Runs after the sending: authorised invoices go to key 7, the financial query reads them back,
// and those that are not duplicatas go to key 9 for the boleto worker. Errors are written to the
// log in red and not thrown on; only EAbort reaches the caller.
void GeraBoletosNotasEnviadasCarga(TQuery& selecao, TOperacaoBoleto operacao, const TBoletosEnvioCarga& c)
{
    try {
        LimpaClausulaIn(7);
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            if (selecao.FieldByName(QStringLiteral("SITUACAO")).AsString().startsWith(QLatin1Char('A')))
                InsereClausulaIn(7, selecao.FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
        TQuery& docs = *c.documentosFinanceiros;
        docs.Close();
        docs.Open();
        // Only key 9 is rebuilt here. Duplicata rows are skipped and not placed under key 8, as
        // this path issues boletos alone.
        LimpaClausulaIn(9);
        bool possuiBoleto = false;
        Variant empresa;
        for (docs.First(); !docs.Eof(); docs.Next()) {
            if (docs.FieldByName(QStringLiteral("duplicata")).AsString() == QStringLiteral("S")) continue;
            InsereClausulaIn(9, docs.FieldByName(QStringLiteral("sequencial_nota_saida")).AsVariant());
            possuiBoleto = true;
        }
        // The company is taken from the last row, even if that row is a duplicata, and is the one
        // passed to the worker for all the boletos.
        if (!docs.IsEmpty()) {
            docs.Last();
            empresa = docs.FieldByName(QStringLiteral("codigo_empresa")).AsVariant();
        }
        // The remittance kind is asked for only when there is a boleto to issue, because of the
        // short circuit. Only an exact "SM" goes on.
        if (!possuiBoleto || c.tipoRemessa() != QStringLiteral("SM")) return;
        c.log(QString(), clBlack);
        if (!c.verificaTitulos()) {
            // The worker that would clear these keys isn't reached on this way out, so they are
            // cleared here.
            LimpaClausulaIn(7);
            LimpaClausulaIn(9);
            return;
        }
        // The boleto worker logs the start and the outcome, clears keys 7 and 9 and is
        // released whatever happens; a title with a boleto already is not sent again.
        GeraBoletosEnvioEdoc(empresa.ToDouble(), operacao, c.log);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        c.log(ExceptionText(e), clRed);
    }
}
