// The office models of TF_ImprimeDocumento: the template of the model row is written to
// the temporary folder and filled once per record of the model's top-level statement,
// every "<<COLUMN>>" taking the column's value. This platform drives the office suite
// (LibreOffice) for both automation servers of the original workstations.
#include "edoc/common/U_ImprimeDocumento.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/os/Files.h"
#include "platform/os/Office.h"
#include "platform/os/Printers.h"
#include "platform/ui/Dialogs.h"
#include <QtCore/QFileInfo>

namespace {

const int kEsperaFilaMescla = 120000;

void AvisoMescla(const QString& texto, unsigned icone)
{
    MessageBox(texto, icone == MB_ICONINFORMATION ? QStringLiteral(".:: Aviso ::.") : QStringLiteral(".:: Advertência ::."), MB_OK | icone);
}

// The n-th filled copy of a template: its folder, its name followed by n, its extension.
QString CopiaNumeradaMescla(const QString& modelo, int n)
{
    const QFileInfo f(modelo);
    const QString ext = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
    return f.path() + QLatin1Char('/') + f.completeBaseName() + QString::number(n) + ext;
}

} // namespace

QString TF_ImprimeDocumento::detectarSoftware()
{
    // The word processor's own automation is not on this platform: the office suite
    // stands in for both, and without it nothing can show the documents.
    return OfficeAvailable() ? QStringLiteral("OPENOFFICE") : QStringLiteral("NENHUM");
}

void TF_ImprimeDocumento::visualizarDocumento(TObject* botao, double modelo)
{
    const QString programa = detectarSoftware();
    if (programa == QLatin1String("NENHUM")) {
        AvisoMescla(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do Microsoft Office ou OpenOffice"),
                    MB_ICONERROR);
        return;
    }
    if (programa == QLatin1String("WORD")) abrirModeloWord(botao, modelo);
    else abrirModeloOpenOffice(botao, modelo);
    AvisoMescla(QStringLiteral("Processo Concluído!"), MB_ICONINFORMATION);
}

void TF_ImprimeDocumento::imprimirDocumento(TObject* botao, double modelo)
{
    const QString programa = detectarSoftware();
    if (programa == QLatin1String("NENHUM")) {
        AvisoMescla(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do Microsoft Office ou OpenOffice"),
                    MB_ICONERROR);
        return;
    }
    if (programa == QLatin1String("WORD")) imprimirWord(botao, modelo);
    else imprimirOpenOffice(botao, modelo);
    fecharSoftware();
}

bool TF_ImprimeDocumento::iniciarWord()
{
    fecharSoftware();
    AvisoMescla(QStringLiteral("Não foi possível iniciar o Microsoft Word.\rVerifique se este software está instalado!"), MB_ICONWARNING);
    return false;
}

bool TF_ImprimeDocumento::iniciarOpenOffice()
{
    fecharSoftware();
    if (!OfficeAvailable()) {
        AvisoMescla(QStringLiteral("Não foi possível iniciar o OpenOffice.\rVerifique se este software está instalado!"), MB_ICONWARNING);
        return false;
    }
    OpenOffice = OfficeProgram();
    OpenDesktop = QStringLiteral("com.sun.star.frame.Desktop");
    return true;
}

// The template file of the model row in the temporary folder. Only the row's file name
// is used: a stored name with folders must not write outside that folder.
QString TF_ImprimeDocumento::PastaModelosDocumento(const QString& pasta)
{
    return pasta.isEmpty() ? PrivateTempFolder(QStringLiteral("norva-documentos")) : PrivateFolder(pasta);
}

QString TF_ImprimeDocumento::ArquivoModelo() const
{
    const QString nome = QFileInfo(Q_Reports->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    return PastaModelosDocumento(DiretorioTemp) + nome;
}

void TF_ImprimeDocumento::abrirModeloWord(TObject* botao, double modelo)
{
    if (!iniciarWord()) return;
    abrirModeloOpenOffice(botao, modelo);
}

void TF_ImprimeDocumento::abrirModeloOpenOffice(TObject* botao, double modelo)
{
    if (!iniciarOpenOffice()) return;
    try {
        destruirConsultasModelo(modelo);
        criarConsultasModelo(QStringLiteral("D"), modelo);
        atribuirParametrosConsultas(QStringLiteral("D"), modelo);
        const QString caminho = ArquivoModelo();
        WriteFileAtomic(caminho, Q_Reports->FieldByName(QStringLiteral("MODELO")).AsBytes());
        RestrictToOwner(caminho);
        preencherDocumento(caminho, QStringLiteral("OPENOFFICE"), botao, modelo);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        AvisoMescla(QStringLiteral("Não foi possível acessar o modelo do OpenOffice.\rVerifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!"),
                    MB_ICONWARNING);
    }
}

// One filled copy per record of the top-level statement; a model without one opens the
// bare template. Every occurrence of a placeholder is replaced in one pass (a value that
// holds its own placeholder is written once, never searched again); placeholders that
// name no column stay.
void TF_ImprimeDocumento::preencherDocumento(const QString& modelo, const QString& programa, TObject* botao, double chave)
{
    QStringList& documentos = programa == QLatin1String("WORD") ? DocWord : DocOpenOffice;
    documentos.clear();
    std::vector<TConsultaModelo> principais;
    for (const TConsultaModelo& c : ConsultasModelo(chave))
        if (c.principal) principais.push_back(c);
    if (principais.empty()) {
        documentos << modelo;
        abrirDocumentoOpenOffice(modelo, 0, botao);
        return;
    }
    int n = -1;
    for (const TConsultaModelo& c : principais) {
        TQuery* q = ConsultaModelo(c.nome);
        if (!q) continue;
        if (!q->Active()) q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            ++n;
            QList<QPair<QString, QString>> valores;
            for (int i = 0; i < q->FieldCount(); ++i) valores.append({q->Fields[i].FieldName().toUpper(), q->Fields[i].AsString()});
            const QString copia = CopiaNumeradaMescla(modelo, n);
            FillOfficeTemplate(modelo, valores, copia);
            RestrictToOwner(copia);
            documentos << copia;
            if (programa == QLatin1String("WORD")) abrirDocumentoWord(copia, n);
            else abrirDocumentoOpenOffice(copia, n, botao);
        }
    }
}

void TF_ImprimeDocumento::abrirDocumentoWord(const QString& modelo, int) { OpenOfficeDocument(modelo); }

// Printing loads the documents hidden; viewing shows each in its own window.
void TF_ImprimeDocumento::abrirDocumentoOpenOffice(const QString& modelo, int, TObject* botao)
{
    if (botao == B_Imprime) return;
    OpenOfficeDocument(modelo);
}

void TF_ImprimeDocumento::imprimirWord(TObject* botao, double modelo) { imprimirOpenOffice(botao, modelo); }

// Each document goes to the chosen printer; the next one waits, bounded, until the
// queue is empty. A document that fails is named at the end instead of a success.
void TF_ImprimeDocumento::imprimirOpenOffice(TObject* botao, double modelo)
{
    abrirModeloOpenOffice(botao, modelo);
    if (DocOpenOffice.isEmpty()) return;
    if (!PrintDialog1->Execute()) return;
    const QString impressora = PrintDialog1->Request.PrinterName;
    const int copias = PrintDialog1->Copies() <= 0 ? 1 : PrintDialog1->Copies();
    QStringList falhas;
    for (const QString& documento : DocOpenOffice) {
        try {
            PrintOfficeDocument(documento, impressora, copias);
            PrinterService().WaitForEmptyQueue(impressora.isEmpty() ? PrinterService().CurrentPrinter() : impressora, kEsperaFilaMescla);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            falhas << QFileInfo(documento).fileName() + QStringLiteral(": ") + e.Message();
        }
    }
    if (!falhas.isEmpty()) {
        AvisoMescla(QStringLiteral("Não foi possível imprimir o(s) documento(s):\r") + falhas.join(QLatin1Char('\r')), MB_ICONWARNING);
        return;
    }
    AvisoMescla(QStringLiteral("Processo Concluído!"), MB_ICONINFORMATION);
}

int TF_ImprimeDocumento::contarTrabalhosImpressao()
{
    try {
        return PrinterService().QueuedJobs(PrinterService().CurrentPrinter());
    } catch (const Exception&) {
        return 0;
    }
}

void TF_ImprimeDocumento::fecharSoftware()
{
    MSWord.clear();
    DocsWord.clear();
    DocWord.clear();
    DocOpenOffice.clear();
    OpenDesktop.clear();
    OpenOffice.clear();
}
