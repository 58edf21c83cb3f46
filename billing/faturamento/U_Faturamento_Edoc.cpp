// The billing screen's hand-over to the e-document screens: the billed or authorized
// load lists (key 14) and the MDF-e (key 16) the user selected, the generation of a
// missing MDF-e, and the export of issued invoices' XML or DANFE into a folder.
#include "billing/faturamento/U_Faturamento.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/edoc/EdocComponents.h"
#include "platform/edoc/EdocSetup.h"
#include "platform/os/Files.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QRegularExpression>

void TF_Faturamento::CriaEdoc()
{
    ObtemGerenciadorEdoc = obterGerenciadorEdoc;

    Q_RomaneioMestre.Name(QStringLiteral("Q_RomaneioMestre"));
    Q_RomaneioMestre.SQL.AddStrings({
        QStringLiteral("SELECT SEQUENCIAL_ROMANEIO"),
        QStringLiteral("FROM NORVA_VEN.ROMANEIO R"),
        QStringLiteral("WHERE R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14)"),
    });

    b_eDoc->OnClick = [this](TObject* s) { b_eDocClick(s); };
    b_eDocMDFe->OnClick = [this](TObject* s) { b_eDocMDFeClick(s); };
    btnGerarMDFe->OnClick = [this](TObject* s) { btnGerarMDFeClick(s); };
    btnXMLConsulta->OnClick = [this](TObject* s) { btnXMLConsultaClick(s); };
    cxButton7->OnClick = [this](TObject* s) { cxButton7Click(s); };
}

std::vector<int> TF_Faturamento::RegistrosMarcados(TcxGridDBTableView& view, TcxGridColumn& selecao)
{
    // The records that pass the view's filter, in view order; a row counts as selected
    // when its selection cell reads "1".
    std::vector<int> registros;
    TcxGridDataController& dc = view.DataController;
    for (int i = 0; i < dc.FilteredRecordCount(); ++i) {
        const int rec = dc.FilteredRecordIndex(i);
        const Variant v = dc.Values(rec, selecao.Index());
        if (!v.IsNullOrEmpty() && v.ToString().trimmed() == QLatin1String("1")) registros.push_back(rec);
    }
    return registros;
}

// ---------------------------------------------------------------- load lists

void TF_Faturamento::b_eDocClick(TObject*)
{
    if (QtdRomaneiosSelecionados() == 0) ::Recusa(QStringLiteral("Selecione um romaneio para continuar."), mtWarning);
    ColocaRomaneiosSelecionadosChave14();

    // The screen belongs to the application and is never freed here: the reference
    // simply goes out of scope, also after an error.
    try {
        IImplementsEdoc* tela = nullptr;
        ObtemGerenciadorEdoc(0, tela, CodigoEmpresaLista());
        if (parametroControleDataFaturamento == 1)
            tela->parametroControleDataFaturamento(1, DateToStr(AdrockDateTimeEdit3_new->Date()),
                                                   static_cast<int32_t>(EmpresaSelecionada()));
        tela->gerenciarRomaneio();
    } catch (...) {
        // An error leaves only the dashboard flag reset; the load lists stay as shown.
        exibindoNotasPaineis = 0;
        throw;
    }
    AposTelaEdoc(true);
}

void TF_Faturamento::ColocaRomaneiosSelecionadosChave14()
{
    LimpaClausulaIn(14);
    TcxGridDataController& dc = cxGrid1DBTableView1->DataController;
    for (int rec : RegistrosMarcados(*cxGrid1DBTableView1, *cxRomaneio)) {
        const QString tipo = dc.Values(rec, TIPO_ROMANEIO->Index()).ToString().trimmed();
        // The rows put in before a refusal stay under the key until its next use.
        if (tipo != QLatin1String("F") && tipo != QLatin1String("I"))
            ::Recusa(QStringLiteral("Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou \"Autorizado\"."), mtWarning);
        InsereClausulaIn(14, Variant(dc.Values(rec, Romaneio->Index()).ToDouble()));
    }
    // The load lists under a selected master go along with it.
    Q_RomaneioMestre.Close();
    Q_RomaneioMestre.Open();
    std::vector<double> filhos;
    for (Q_RomaneioMestre.First(); !Q_RomaneioMestre.Eof(); Q_RomaneioMestre.Next())
        filhos.push_back(NumeroCampo(Q_RomaneioMestre, QStringLiteral("SEQUENCIAL_ROMANEIO")));
    Q_RomaneioMestre.Close();
    for (double filho : filhos) InsereClausulaIn(14, Variant(filho));
}

void TF_Faturamento::AposTelaEdoc(bool recarregaRomaneios)
{
    exibindoNotasPaineis = 0;
    if (parametroControleDataFaturamento == 1) AtualizaPainel();
    if (!recarregaRomaneios) return;
    AdrockDateTimeEdit2Exit(nullptr);
    AtualizaRomaneios(0);
}

// ---------------------------------------------------------------- MDF-e

// Every record of the MDF-e grid counts, also those its filter hides.
int TF_Faturamento::QtdMDFeSelecionados()
{
    TcxGridDataController& dc = grdMDFeDBTableView1->DataController;
    int n = 0;
    for (int rec = 0; rec < dc.RecordCount(); ++rec) {
        const Variant v = dc.Values(rec, DBTVSelecao->Index());
        if (!v.IsNullOrEmpty() && v.ToString().trimmed() == QLatin1String("1")) ++n;
    }
    return n;
}

void TF_Faturamento::b_eDocMDFeClick(TObject*)
{
    if (QtdMDFeSelecionados() == 0) ::Recusa(QStringLiteral("Selecione um romaneio para continuar!"), mtWarning);
    LimpaClausulaIn(16);
    TcxGridDataController& dc = grdMDFeDBTableView1->DataController;
    for (int rec : RegistrosMarcados(*grdMDFeDBTableView1, *DBTVSelecao)) {
        const Variant chave = dc.Values(rec, DBTVChave->Index());
        if (chave.IsNullOrEmpty() || chave.ToString().trimmed().isEmpty())
            ::Recusa(QStringLiteral("Para continuar todos os romaneios selecionados devem estar com situação diferente de \"Sem MDFe\"."), mtWarning);
        InsereClausulaIn(16, Variant(chave.ToDouble()));
    }

    try {
        IImplementsEdoc* tela = nullptr;
        ObtemGerenciadorEdoc(2, tela, CodigoEmpresaLista());
        tela->gerenciarMDFe();
    } catch (...) {
        exibindoNotasPaineis = 0;
        throw;
    }
    AposTelaEdoc(false);
}

void TF_Faturamento::btnGerarMDFeClick(TObject* Sender)
{
    const int n = QtdMDFeSelecionados();
    if (n == 0) ::Recusa(QStringLiteral("Não foi selecionado um Romaneio para gerar o MDFe."), mtWarning);
    if (n > 1) ::Recusa(QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar o MDFe."), mtWarning);
    if (!Q_MDFe.Active() || Q_MDFe.IsEmpty()) return;

    // The one selected row may be hidden by the view's filter: nothing is generated then.
    const std::vector<int> marcados = RegistrosMarcados(*grdMDFeDBTableView1, *DBTVSelecao);
    if (marcados.empty()) return;
    const Variant romaneio = grdMDFeDBTableView1->DataController.Values(marcados.front(), DBTVSequencialRomaneio->Index());
    Q_MDFe.DisableControls();
    try {
        if (Q_MDFe.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio)) GeraMDFeRomaneio();
    } catch (...) {
        Q_MDFe.EnableControls();
        throw;
    }
    Q_MDFe.EnableControls();
    MessageDlg(QStringLiteral("Operação concluída."), mtInformation, mbOK);
    b_executaClick(Sender);
}

void TF_Faturamento::GeraMDFeRomaneio()
{
    if (!Q_MDFe.FieldByName(QStringLiteral("ID_MDFE")).IsNull())
        ::Recusa(QStringLiteral("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."), mtWarning);

    // A carrier that issues no transport documents itself has the MDF-e issued in the
    // company's name, which needs a carrier registered with the company's own CNPJ.
    if (NumeroCampo(Q_MDFe, QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")) == 0) {
        TQuery q(kDataBase);
        q.SQL.AddStrings({
            QStringLiteral(" select t.id_entidade, t.razao_social, t.cgc  "),
            QStringLiteral("from norva_ven.transportadora t,"),
            QStringLiteral("norva_fis.empresa e"),
            QStringLiteral("where t.cgc = e.cgc"),
            QStringLiteral("and e.codigo_empresa = :codigo_empresa"),
        });
        // Under "<Todas>" (key 0) no company would match: the load list's own company is the one.
        const double empresa = EmpresaSelecionada() != 0 ? EmpresaSelecionada() : NumeroCampo(Q_MDFe, QStringLiteral("CODIGO_EMPRESA"));
        q.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(empresa);
        q.Open();
        if (q.IsEmpty())
            ::Recusa(QStringLiteral("Não é possível gerar o MDFe porque a transportadora ") + QLatin1Char('"') +
                         TextoCampo(Q_MDFe, QStringLiteral("CODIGO_TRANSPORTADORA")) + QStringLiteral(" - ") +
                         TextoCampo(Q_MDFe, QStringLiteral("NOME_TRANSPORTADORA")) + QLatin1Char('"') +
                         QStringLiteral(" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi encontrada uma "
                                        "transportadora com o mesmo CNPJ cadastrado."),
                     mtWarning);
    }

    TQuery pacote(kDataBase);
    pacote.SQL.AddStrings({
        QStringLiteral("BEGIN /*PRG# 4405*/ "),
        QStringLiteral(" NORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); "),
        QStringLiteral("END;"),
    });
    pacote.ParamByName(QStringLiteral("seq_romaneio")).AsFloat(NumeroCampo(Q_MDFe, QStringLiteral("SEQUENCIAL_ROMANEIO")));
    pacote.ExecSQL();
}

// ---------------------------------------------------------------- XML and DANFE of issued invoices

void TF_Faturamento::btnXMLConsultaClick(TObject*)
{
    ExportaDocumentosConsulta(0);
}

void TF_Faturamento::cxButton7Click(TObject*)
{
    ExportaDocumentosConsulta(1);
}

int TF_Faturamento::ContaNotasSelecionadas()
{
    return static_cast<int>(RegistrosMarcados(*cxDBTConsulta, *cxConsulta).size());
}

namespace {

// An access key names the exported file: only its 44 digits may, never a path.
bool ChaveAcessoExportavel(const QString& chave)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    return digitos.match(chave).hasMatch();
}

struct DocumentoExportado {
    QString xml;
    QString chave;
};

} // namespace

void TF_Faturamento::ExportaDocumentosConsulta(int modo)
{
    if (ContaNotasSelecionadas() == 0) ::Recusa(QStringLiteral("Selecione ao menos uma nota para continuar."), mtWarning);

    LimpaClausulaIn(22);
    TcxGridDataController& dc = cxDBTConsulta->DataController;
    for (int rec : RegistrosMarcados(*cxDBTConsulta, *cxConsulta))
        InsereClausulaIn(22, Variant(static_cast<double>(dc.Values(rec, idNotaFiscalConsulta->Index()).ToInt())));

    if (!siSelecionaPasta->Execute()) return;
    const QString pasta = IncludeTrailingPathDelimiter(siSelecionaPasta->Directory);

    const double codigoEmpresa = EmpresaSelecionada();
    std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(codigoEmpresa);
    Q_ParametrosNFe.Close();
    Q_ParametrosNFe.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(codigoEmpresa);
    Q_ParametrosNFe.Open();
    QString modelo = Q_ParametrosNFe.IsEmpty() ? QString() : TextoCampo(Q_ParametrosNFe, QStringLiteral("ARQUIVO_RTM"));
    if (Q_ParametrosNFe.IsEmpty() || Q_ParametrosNFe.FieldByName(QStringLiteral("ARQUIVO_RTM")).IsNull())
        modelo = ToLocalPath((nfe->DiretorioTemplates.isEmpty() ? QString() : IncludeTrailingPathDelimiter(nfe->DiretorioTemplates)) +
                             QStringLiteral("Danfe\\retrato.rtm"));

    const TBookmark linha = Q_ConsultaNFe.Active() ? Q_ConsultaNFe.GetBookmark() : TBookmark();
    try {
        TQuery documentos(kDataBase);
        documentos.SQL.AddStrings({
            QStringLiteral(" SELECT ARQUIVO_NFE, chave_acesso  "),
            QStringLiteral("   FROM norva_nfe.nota_fiscal  "),
            QStringLiteral("  WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 22)"),
        });
        documentos.Open();
        // Every key is checked before the first file is written.
        std::vector<DocumentoExportado> lista;
        for (documentos.First(); !documentos.Eof(); documentos.Next()) {
            DocumentoExportado d{TextoCampo(documentos, QStringLiteral("ARQUIVO_NFE")),
                                 TextoCampo(documentos, QStringLiteral("CHAVE_ACESSO")).trimmed()};
            if (!ChaveAcessoExportavel(d.chave))
                throw Exception(QStringLiteral("Chave de acesso inválida para o nome do arquivo: \"%1\". Nenhum arquivo foi exportado.")
                                    .arg(d.chave));
            lista.push_back(std::move(d));
        }
        for (const DocumentoExportado& d : lista) {
            if (modo == 0) {
                WriteFileAtomic(ToLocalPath(pasta + d.chave + QStringLiteral(".xml")), d.xml.toUtf8());
                continue;
            }
            try {
                nfe->ExportarDanfe(QStringLiteral("1"), d.xml, modelo, 1, ToLocalPath(pasta + d.chave + QStringLiteral(".pdf")), false);
            } catch (const Exception& e) {
                throw Exception(QStringLiteral(" Falha ao obter a DANFE da NFe!") + QStringLiteral("\r") + e.Message());
            }
        }
    } catch (...) {
        if (Q_ConsultaNFe.Active() && !linha.IsNull()) Q_ConsultaNFe.GotoBookmark(linha);
        throw;
    }
    if (Q_ConsultaNFe.Active() && !linha.IsNull()) Q_ConsultaNFe.GotoBookmark(linha);
    MessageDlg(modo == 0 ? QStringLiteral("XML(s) exportado(s) com sucesso!") : QStringLiteral("Danfe(s) exportado(s) com sucesso!"),
               mtInformation, mbOK);
}
