/*
 * Prints or previews the documents that go with the CT-e listed under key 16, which must be filled
 * before the form is shown. Showing it opens ppQ_Reports, whose rows decide which boxes can be
 * ticked, which CT-e are checked and what is printed; the row it stands on is the implicit
 * argument of the methods that print a model. Contracts and declarations are produced here as
 * reports or office documents, while freight letters and fuellings are handed to the owner screen.
 * Each model's statements become named components that are destroyed before the next model, which
 * may use the same names.
 */
#include "edoc/common/U_eDocImpressaoDocumentos.h"
#include "edoc/common/U_ImprimeDocumento.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/os/Files.h"
#include "platform/os/Office.h"
#include "platform/os/Printers.h"
#include "platform/report/Template.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <cmath>

TFormSlot<TF_eDocImpressaoDocumentos> F_eDocImpressaoDocumentos;

namespace {

// The wait for the printer's queue after each document, bounded so that a stopped
// queue cannot hold the screen.
const int kEsperaFilaDocumentosCTe = 120000;

// The documents of the CT-e under key 16: the contract of a subcontracted trip (unless the
// subcontracted carrier is one of the companies), the declarations the taker asks for
// (unless another CT-e substitutes this one), both among the user's models; the freight
// letters (same carrier rule) and the trip's fuellings.
const char* const kSqlDocumentosCTeImpressao =
    "SELECT M.ID_MODELO_DOCUMENTO, 'CO' TIPO, M.NOME_ARQUIVO || '-' || C.ID_CTE NOME_ARQUIVO, M.MODELO, M.TIPO TIPO_DOCUMENTO,\n"
    "       M.DESCRICAO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO\n"
    "  FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_VIAGEM_PEDIDO VP, NORVA_FIS.CTE_VIAGEM V, NORVA_VEN.PARAMETROS PV, NORVA.MODELO_DOCUMENTO M\n"
    " WHERE C.ID_CTE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 16)\n"
    "   AND C.TIPO_CTE IN (0, 3)\n"
    "   AND VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO\n"
    "   AND V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
    "   AND V.SUBCONTRATACAO = 1\n"
    "   AND PV.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "   AND M.ID_MODELO_DOCUMENTO = PV.ID_MODELO_DOCUMENTO_CONTRATO\n"
    "   AND EXISTS (SELECT 1 FROM NORVA.GRUPO_DOCUMENTO_PASTA P, NORVA.GRUPO_DOCUMENTO_USUARIO U\n"
    "                WHERE P.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA AND U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO\n"
    "                  AND U.USUARIO LIKE TRIM(USER))\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ENTIDADE E, NORVA_VEN.TRANSPORTADORA T, NORVA_FIS.EMPRESA EM\n"
    "                    WHERE E.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE AND T.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "                      AND NORVA.SO_NUMERO(E.CPF_CNPJ) = NORVA.SO_NUMERO(EM.CGC))\n"
    "UNION ALL\n"
    "SELECT M.ID_MODELO_DOCUMENTO, 'DE' TIPO, M.NOME_ARQUIVO || '-' || C.ID_CTE NOME_ARQUIVO, M.MODELO, M.TIPO TIPO_DOCUMENTO,\n"
    "       M.DESCRICAO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO\n"
    "  FROM NORVA_FIS.CTE C, NORVA_VEN.DOCUMENTOS_TRANSPORTADORA DT, NORVA.MODELO_DOCUMENTO M\n"
    " WHERE C.ID_CTE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 16)\n"
    "   AND C.TIPO_CTE IN (0, 3)\n"
    "   AND DT.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "   AND DT.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE, 2, C.RECEBEDOR_ID_ENTIDADE,\n"
    "                               3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE)\n"
    "   AND M.ID_MODELO_DOCUMENTO = DT.ID_MODELO_DOCUMENTO\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = C.ID_CTE)\n"
    "   AND EXISTS (SELECT 1 FROM NORVA.GRUPO_DOCUMENTO_PASTA P, NORVA.GRUPO_DOCUMENTO_USUARIO U\n"
    "                WHERE P.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA AND U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO\n"
    "                  AND U.USUARIO LIKE TRIM(USER))\n"
    "UNION ALL\n"
    "SELECT 0 ID_MODELO_DOCUMENTO, 'CA' TIPO, NULL NOME_ARQUIVO, NULL MODELO, NULL TIPO_DOCUMENTO, NULL DESCRICAO,\n"
    "       C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO\n"
    "  FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_CARTA_FRETE CF\n"
    " WHERE C.ID_CTE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 16)\n"
    "   AND C.TIPO_CTE IN (0, 3)\n"
    "   AND CF.ID_CTE = C.ID_CTE\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ENTIDADE E, NORVA_VEN.TRANSPORTADORA T, NORVA_FIS.EMPRESA EM\n"
    "                    WHERE E.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE AND T.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "                      AND NORVA.SO_NUMERO(E.CPF_CNPJ) = NORVA.SO_NUMERO(EM.CGC))\n"
    "UNION ALL\n"
    "SELECT 0 ID_MODELO_DOCUMENTO, 'AB' TIPO, NULL NOME_ARQUIVO, NULL MODELO, NULL TIPO_DOCUMENTO, NULL DESCRICAO,\n"
    "       C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO\n"
    "  FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_VIAGEM_PEDIDO VP, NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
    " WHERE C.ID_CTE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 16)\n"
    "   AND VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO\n"
    "   AND A.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
    " ORDER BY 7, 2";

void AvisoDocumentosCTe(const QString& texto, unsigned icone)
{
    // The icon also picks the title: the information icon gives "Aviso", any other gives
    // "Advertência".
    MessageBox(texto, icone == MB_ICONINFORMATION ? QStringLiteral(".:: Aviso ::.") : QStringLiteral(".:: Advertência ::."), MB_OK | icone);
}

// The row's file name is the model's name, "-" and the CT-e key. Only the bare name is
// used (a stored name with folders must not write outside the temporary folder), and
// the key goes before the extension, where the office suite still sees the file's type.
QString NomeDocumentoCTe(const QString& nomeArquivo)
{
    // Backslashes are turned into slashes first, because QFileInfo takes them as separators only
    // on Windows. A stored "modelos\contrato.doc-812" is thus reduced to "contrato.doc-812".
    const QString nome = QFileInfo(QString(nomeArquivo).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    // The groups are the name, an extension of one to five letters or digits, and the key:
    // "contrato.doc-812" comes back as "contrato-812.doc". A name without such an extension, like
    // "contrato-812", does not match and is returned as it is.
    static const QRegularExpression chave(QStringLiteral("^(.+)(\\.[A-Za-z0-9]{1,5})(-[0-9]+)$"));
    const QRegularExpressionMatch m = chave.match(nome);
    return m.hasMatch() ? m.captured(1) + m.captured(3) + m.captured(2) : nome;
}

} // namespace

QString TF_eDocImpressaoDocumentos::ConsultaDocumentos() { return QString::fromUtf8(kSqlDocumentosCTeImpressao); }

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(TComponent* owner) : TF_Print_Form5(owner)
{
    Name(QStringLiteral("F_eDocImpressaoDocumentos"));
    Caption(QStringLiteral("Impressão de Documentos"));
    Width(280);
    Height(190);
    // The member pointer is taken by reference, so one call both creates the box and stores it in
    // its field.
    auto caixa = [this](TCheckBox*& c, const char* nome, const QString& texto, int topo) {
        c = new TCheckBox(this);
        c->Name(QString::fromLatin1(nome));
        c->Parent(this);
        c->SetBounds(16, topo, 240, 19);
        c->Caption(texto);
    };
    caixa(chkContrato, "chkContrato", QStringLiteral("Contrato Prestação Serviço"), 52);
    caixa(chkDeclaracao, "chkDeclaracao", QStringLiteral("Declaração"), 76);
    caixa(chkCartaFrete, "chkCartaFrete", QStringLiteral("Carta Frete"), 100);
    caixa(chkAbastecimento, "chkAbastecimento", QStringLiteral("Abastecimento Viagem"), 124);
    ppQ_Reports = NovaConsultaNomeada(this, QStringLiteral("ppQ_Reports"));
    ppQ_Reports->SQL.Text(QString::fromUtf8(kSqlDocumentosCTeImpressao));
    ppDS_Reports = NovaFonteNomeada(this, QStringLiteral("ppDS_Reports"), ppQ_Reports);
    // Both buttons share one handler, which tells printing from viewing by comparing Sender with
    // B_Imprime.
    B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    FormCreate(this);
    DoCreate();
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos()
{
    // Called while consultas_ and the components it names still exist, since FormDestroy works
    // through that list.
    FormDestroy(this);
    BeforeDestruction();
}

void TF_eDocImpressaoDocumentos::FormCreate(TObject*)
{
    // Empty: the user's private temporary folder, made when a model is written.
    DiretorioTemp.clear();
}

void TF_eDocImpressaoDocumentos::FormDestroy(TObject*) { DestroiConsultas(); }

void TF_eDocImpressaoDocumentos::FormShow(TObject* Sender)
{
    TF_Print_Form5::FormShow(Sender);
    // Read again at each show, because key 16 may hold other CT-e than the last time;
    // HabilitaTipos depends on the fresh rows.
    ppQ_Reports->Close();
    ppQ_Reports->Open();
    HabilitaTipos();
    Software = TF_ImprimeDocumento::detectarSoftware();
}

// Only the kinds the selection has rows of can be chosen; they start checked.
void TF_eDocImpressaoDocumentos::HabilitaTipos()
{
    // Everything is switched off first, so that a kind found in an earlier selection does not stay
    // available when the new one has no row of it.
    for (TCheckBox* c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
        c->Checked(false);
        c->Enabled(false);
    }
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        const QString tipo = ppQ_Reports->FieldByName(QStringLiteral("TIPO")).AsString();
        TCheckBox* c = tipo == QLatin1String("CO")   ? chkContrato
                       : tipo == QLatin1String("DE") ? chkDeclaracao
                       : tipo == QLatin1String("CA") ? chkCartaFrete
                       : tipo == QLatin1String("AB") ? chkAbastecimento
                                                     : nullptr;
        // A kind without a box is passed over. Several rows of one kind simply set the same box
        // again.
        if (!c) continue;
        c->Enabled(true);
        c->Checked(true);
    }
}

bool TF_eDocImpressaoDocumentos::Marcado(const QString& tipo) const
{
    // Answers for contracts and declarations only: CA and AB rows give false even when their boxes
    // are ticked, which keeps them out of ImprimeModelos, as the owner screen prints them.
    return (tipo == QLatin1String("CO") && chkContrato->Checked()) || (tipo == QLatin1String("DE") && chkDeclaracao->Checked());
}

IDocumentosTransporteEdoc* TF_eDocImpressaoDocumentos::Abridor() const
{
    // The owner is asked for the interface at run time. A missing owner, or one without the
    // interface, ends in the exception, so callers can use the result without testing it for null.
    auto* abridor = dynamic_cast<IDocumentosTransporteEdoc*>(Owner());
    if (!abridor) throw Exception(QStringLiteral("A tela que abriu a impressão de documentos não imprime cartas frete nem abastecimentos."));
    return abridor;
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick(TObject* Sender)
{
    const bool imprimir = Sender == B_Imprime;
    if (!chkContrato->Checked() && !chkDeclaracao->Checked() && !chkCartaFrete->Checked() && !chkAbastecimento->Checked()) {
        AvisoDocumentosCTe(QStringLiteral("É Necessário Informar um Tipo de Documento!"), MB_ICONWARNING);
        // Abort raises the silent EAbort, so the click ends here with no message beyond the one
        // just shown.
        Abort();
    }
    // The check covers the whole selection before the first document goes out, so one refused Ct-e
    // stops the run with nothing printed.
    VerificaAutorizacao();
    QStringList falhas;
    // One call serves both kinds, since Marcado sorts the rows out. The failures are kept until
    // the end, so a model that could not be printed does not hold back the freight letters and
    // fuellings.
    if (chkContrato->Checked() || chkDeclaracao->Checked()) falhas = ImprimeModelos(imprimir);
    if (chkCartaFrete->Checked()) Abridor()->imprimeCartaFrete(imprimir);
    if (chkAbastecimento->Checked()) Abridor()->previewAbastecimentoViagem(imprimir);
    if (!falhas.isEmpty()) {
        AvisoDocumentosCTe(QStringLiteral("Não foi possível imprimir o(s) documento(s):\r") + falhas.join(QLatin1Char('\r')), MB_ICONWARNING);
        return;
    }
    AvisoDocumentosCTe(QStringLiteral("Processo Concluído!"), MB_ICONINFORMATION);
}

// A CT-e of normal emission prints only once authorised; one issued in contingency may
// be printed before.
void TF_eDocImpressaoDocumentos::VerificaAutorizacao()
{
    // Rows are checked whatever kinds are ticked. With FORMA_EMISSAO 1, a CT-e at situation A
    // passes and one at P stops the run; with another form of emission the one at P passes too.
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        if (ppQ_Reports->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A")) continue;
        if (ppQ_Reports->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1) continue;
        AvisoDocumentosCTe(QStringLiteral("O CT-e ") + ppQ_Reports->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                               QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                           MB_ICONWARNING);
        Abort();
    }
}

// The contract and declaration rows, in the query's order; the documents of a run are
// numbered from 1 by cont. The documents that failed to print come back, to be named at
// the end of the run in place of its success.
QStringList TF_eDocImpressaoDocumentos::ImprimeModelos(bool imprimir)
{
    // The counter and the list are reset together, because an office document is stored in the
    // slot cont - 1.
    cont = 0;
    documentos_.clear();
    QStringList falhas;
    // The query sorts by CT-e and then by kind, so the documents of one CT-e come out together,
    // its contract (CO) before its declarations (DE).
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        if (!Marcado(ppQ_Reports->FieldByName(QStringLiteral("TIPO")).AsString())) continue;
        try {
            ImprimeModelo(imprimir);
        } catch (const EAbort&) {
            // An EAbort is a cancellation and not a failed document, so it ends the whole run. Its
            // handler must stay before the general one, since handlers are tried in order.
            throw;
        } catch (const Exception& e) {
            // The loop goes on with the next row. The entry uses the same name the written file
            // gets, for example "contrato-812.doc: " followed by the reason.
            falhas << NomeDocumentoCTe(ppQ_Reports->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString()) + QStringLiteral(": ") + e.Message();
        }
    }
    return falhas;
}

void TF_eDocImpressaoDocumentos::ImprimeModelo(bool imprimir)
{
    try {
        // Key 17 is cleared before each insertion, so it narrows the selection of key 16 to the
        // CT-e of the current row. The id is read as a floating-point number and truncated to keep
        // it whole.
        LimpaClausulaIn(17);
        InsereClausulaIn(17, Variant(std::trunc(ppQ_Reports->FieldByName(QStringLiteral("ID_CTE")).AsFloat())));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        AvisoDocumentosCTe(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"), MB_ICONERROR);
    }
    ++cont;
    try {
        // Type R is a stored report; any other value, an empty one included, is treated as an
        // office document.
        if (ppQ_Reports->FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsString() == QLatin1String("R")) ImprimeRelatorio(imprimir);
        else ImprimeDocumentoOffice(imprimir);
    } catch (...) {
        // The model's components must go on the failing path too, or the next model could meet
        // names that are already taken.
        DestroiConsultas();
        throw;
    }
    DestroiConsultas();
}

// A report model: its template is the stored report of the model's description, fed by
// the model's statements ("RBpp_" + name); shown, or printed on the current printer.
void TF_eDocImpressaoDocumentos::ImprimeRelatorio(bool imprimir)
{
    try {
        // The order matters: DestroiConsultas removes pipelines from CurrentReport, so it has to
        // run while the old report still exists.
        DestroiConsultas();
        delete CurrentReport;
        CurrentReport = new TppReport(this);
        CurrentReport->Name(QStringLiteral("CurrentReport"));
        // Gives the template access to the current list row, beside the pipelines of the model's
        // own statements.
        CurrentReport->AddPipeline(QStringLiteral("_Reports"), ppQ_Reports);
        // Needs the new report already in CurrentReport, since each statement is registered there
        // as a pipeline. The template is loaded after that, when the pipelines are in place.
        CriaConsultas(true);
        TRpTemplateStore::ModeloDocumento().Load(*CurrentReport, ppQ_Reports->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        AvisoDocumentosCTe(e.Message(), MB_ICONWARNING);
        return;
    }
    if (imprimir) {
        CurrentReport->DeviceType = QStringLiteral("Printer");
        CurrentReport->Print();
        return;
    }
    CurrentReport->DeviceType = QStringLiteral("Screen");
    TF_Preview preview(this);
    // The preview must be finished with the report when Execute returns, because ImprimeModelo
    // destroys the queries behind it right afterwards.
    preview.Execute(CurrentReport);
}

// An office model: the template is written to the temporary folder and filled with the
// first record of each top-level statement into slot cont - 1; viewing opens it, printing
// sends it to the current printer (one copy) and waits for the queue.
void TF_eDocImpressaoDocumentos::ImprimeDocumentoOffice(bool imprimir)
{
    // Software is what FormShow detected, so a suite installed while the form is open is noticed
    // only at the next show.
    if (Software == QLatin1String("NENHUM")) {
        AvisoDocumentosCTe(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do Microsoft Office ou OpenOffice"),
                           MB_ICONERROR);
        return;
    }
    while (documentos_.size() < cont) documentos_ << QString();
    QString documento;
    try {
        DestroiConsultas();
        CriaConsultas(false);
        documento = ArquivoModelo();
        const QFileInfo info(documento);
        // The template is written beside the result under a "~" prefix: "contrato-812.doc" is
        // filled from "~contrato-812.doc", so source and result never share a path.
        const QString modelo = info.path() + QStringLiteral("/~") + info.fileName();
        WriteFileAtomic(modelo, ppQ_Reports->FieldByName(QStringLiteral("MODELO")).AsBytes());
        RestrictToOwner(modelo);
        QList<QPair<QString, QString>> valores;
        for (const TConsultaDocumento& c : consultas_) {
            // Detail statements are left out: they follow their master's records, whereas the
            // office template is filled from one flat list of names and values.
            if (!c.master.isEmpty()) continue;
            TQuery* q = ConsultaModelo(c.nome);
            if (!q->Active()) q->Open();
            // A statement without records adds no values at all, not even empty ones under its
            // field names.
            if (q->IsEmpty()) continue;
            // Field names go in upper case, so the template's names are matched against that form.
            // Statements that share a field name each add their own pair, in the order of
            // consultas_.
            for (int i = 0; i < q->FieldCount(); ++i) valores.append({q->Fields[i].FieldName().toUpper(), q->Fields[i].AsString()});
        }
        FillOfficeTemplate(modelo, valores, documento);
        RestrictToOwner(documento);
        DeleteFile(modelo);
        // Reports advance cont as well. If a report comes first and an office document second,
        // cont is 2: the list has grown to two entries, slot 0 stays empty and the path goes into
        // slot 1.
        documentos_[cont - 1] = documento;
        if (!imprimir) OpenOfficeDocument(documento);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        AvisoDocumentosCTe(QStringLiteral("Não foi possível acessar o modelo do OpenOffice.\nVerifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!"),
                           MB_ICONWARNING);
        return;
    }
    // Printing stays outside the try block above, so its exceptions reach ImprimeModelos and are
    // listed with the failed documents instead of being reported as a template problem.
    if (!imprimir) return;
    const QString impressora = PrinterService().CurrentPrinter();
    PrintOfficeDocument(documento, impressora, 1);
    // Waiting here holds back the next document, since ImprimeModelo returns only after the queue
    // has emptied or the limit has passed.
    PrinterService().WaitForEmptyQueue(impressora, kEsperaFilaDocumentosCTe);
}

QString TF_eDocImpressaoDocumentos::ArquivoModelo() const
{
    // Folder and name are joined directly, so PastaModelosDocumento has to return the folder with
    // its closing separator.
    return TF_ImprimeDocumento::PastaModelosDocumento(DiretorioTemp) + NomeDocumentoCTe(ppQ_Reports->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString());
}

// The model's statements, masters first: a detail takes its master's data source and
// follows its records.
void TF_eDocImpressaoDocumentos::CriaConsultas(bool relatorio)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_ConsultasDocumentoCTe"));
    q.SQL.Text(TF_ImprimeDocumento::SqlConsultasModelo());
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).Value(ppQ_Reports->FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).AsVariant());
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString nome = q.FieldByName(QStringLiteral("NOME")).AsString().trimmed();
        // An id of 0 means the statement has no master. The empty name recorded for it is how
        // ImprimeDocumentoOffice recognises a top-level statement.
        const QString master = q.FieldByName(QStringLiteral("ID_QUERY_MASTER")).AsFloat() == 0
                                   ? QString()
                                   : q.FieldByName(QStringLiteral("NOME_MASTER")).AsString().trimmed();
        const QString sql = q.FieldByName(QStringLiteral("COMANDO_SQL")).AsString();
        // The statement is checked before a component is made for it, so a refusal by exception
        // means it is never opened.
        TF_ImprimeDocumento::VerificaConsultaModelo(nome, sql);
        auto* consulta = new TQuery(this, kDataBase);
        // A statement named ITENS becomes the query RBspd_ITENS and the source RBds_ITENS.
        // ConsultaModelo and DestroiConsultas rebuild these names, so the prefixes must change in
        // all three places.
        consulta->Name(QStringLiteral("RBspd_") + nome);
        consulta->SQL.Text(sql);
        // The master's source is looked up by name among those already created, which is why
        // masters have to come first; when none is found the detail stays unlinked.
        if (!master.isEmpty())
            if (auto* origem = Find<TDataSource>(QStringLiteral("RBds_") + master)) consulta->DataSource(origem);
        auto* ds = new TDataSource(this);
        ds->Name(QStringLiteral("RBds_") + nome);
        ds->DataSet(consulta);
        if (relatorio) CurrentReport->AddPipeline(QStringLiteral("RBpp_") + nome, consulta);
        // DestroiConsultas works from this list alone, so a statement has to be recorded here for
        // its components to be destroyed between models.
        consultas_.push_back({nome, master});
    }
}

void TF_eDocImpressaoDocumentos::DestroiConsultas()
{
    // Walked backwards, so details go before the masters they are linked to. Within a statement
    // the pipeline goes first, then the source, then the query they both refer to. Deleting a
    // component that is not found does nothing, and with the list empty a repeated call has no
    // effect.
    for (auto it = consultas_.rbegin(); it != consultas_.rend(); ++it) {
        if (CurrentReport) CurrentReport->RemovePipeline(QStringLiteral("RBpp_") + it->nome);
        delete FindComponent(QStringLiteral("RBds_") + it->nome);
        delete FindComponent(QStringLiteral("RBspd_") + it->nome);
    }
    consultas_.clear();
}

// Meant for names recorded in consultas_: ImprimeDocumentoOffice uses the returned query at once,
// without testing it.
TQuery* TF_eDocImpressaoDocumentos::ConsultaModelo(const QString& nome) const { return Find<TQuery>(QStringLiteral("RBspd_") + nome); }
