// A document from outside, any bytes, end to end on the embedded demo database: picked as a
// file in the fetch form ("Importação XML", CT-e file mode, the check on), and read by the
// import forms with the check set aside, so that their own reading of the layouts meets every
// shape too (the first byte picks the form and the species). A refusal is an Exception; a
// crash, a sanitizer report or another escape fails the run. A refused file writes nothing.
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/testing/ScriptedModalHost.h"
#include "shell/routines/U_NORVA_BD.h"
#include "xml/recebidos/U_DocumentoRecebido.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <sqlite3.h>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The application, the demo database as "Data_Base", and every dialog and modal form
// answered at once: made once for the run.
struct TAmbienteRecebido {
    QTemporaryDir dir;
    std::unique_ptr<QApplication> app;
    std::shared_ptr<TEmbeddedConnection> conexao = std::make_shared<TEmbeddedConnection>();
    std::unique_ptr<TDatabase> banco;
    ScriptedDialogs dialogos;
    ScriptedModalHost modais;
    // The fetch form, made once: its description is read once per run.
    TF_Dados_XML_Novo* busca = nullptr;

    TAmbienteRecebido(int* argc, char*** argv)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(*argc, *argv);
        StandIn::Install();
        TConnectParams p;
        p.DriverName = QStringLiteral("EMBEDDED");
        p.ServerName = dir.filePath(QStringLiteral("demo.sqlite"));
        p.UserName = QStringLiteral("NORVA");
        conexao->Connect(p);
        banco = std::make_unique<TDatabase>(kDataBase);
        banco->Handle(conexao);
        dialogos.Allow(QString(), mrCancel);
        dialogos.OnUnexpected = [](const QString&) {};
        modais.OnUnexpected = [](const QString&) {};
        Dialogs::Install(&dialogos);
        ModalHost::Install(&modais);
        busca = new TF_Dados_XML_Novo(nullptr);
    }
};

TAmbienteRecebido* g_ambiente = nullptr;

int Alteracoes() { return sqlite3_total_changes(g_ambiente->conexao->Handle()); }

// The fetch form's CT-e file mode on the file: read, checked, and only then a form.
void PeloArquivo(const QByteArray& bytes)
{
    const QString arquivo = g_ambiente->dir.filePath(QStringLiteral("recebido.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(bytes);
    f.close();
    const int antes = Alteracoes();
    TF_Dados_XML_Novo* busca = g_ambiente->busca;
    bool recusado = false;
    try {
        busca->RGPTIPO->ItemIndex(1);
        busca->RGTipoImportacao->ItemIndex(0);
        busca->edt_ChaveAcesso->Caption(arquivo);
        busca->B_ImportaClick(nullptr);
    } catch (const EDocumentoRecebido&) {
        recusado = true;
    } catch (const Exception&) {
    }
    if (recusado && Alteracoes() != antes) std::abort();  // a refused file writes nothing
}

// One import form's reading of the document as it came, the check set aside.
template <class F> void PeloFormulario(const QString& texto, const QString& especie)
{
    auto form = std::make_unique<F>(nullptr);
    form->CodigoEmpresa = 1;
    form->nEspecie = especie;
    try {
        form->XMLDocument1.SetActive(false);
        form->XMLDocument1.SetXML(texto);
        form->ExecutaWS(especie);
    } catch (const Exception&) {
    }
}

// The first form asks the fetch form which species it reads.
void PeloPrimeiroFormulario(const QString& texto, bool cte)
{
    TF_Dados_XML_Novo* busca = g_ambiente->busca;
    busca->RGPTIPO->ItemIndex(cte ? 1 : 0);
    auto form = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos>(nullptr, busca);
    try {
        form->XMLDocument1.SetActive(false);
        form->XMLDocument1.SetXML(texto);
        form->ExecutaWS();
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_ambiente = new TAmbienteRecebido(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    PeloArquivo(bytes);
    const QString texto = QString::fromUtf8(bytes);
    const TConferenciaRecebido real = TrocaConferenciaDocumentoRecebido([](const QString&, const QString&) { return TDocumentoRecebido{}; });
    const QString especie = (data[0] & 1) ? QStringLiteral("CTE") : QStringLiteral("NFE");
    switch ((data[0] >> 1) % 3) {
    case 0: PeloFormulario<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(texto, especie); break;
    case 1: PeloFormulario<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(texto, especie); break;
    default: PeloPrimeiroFormulario(texto, especie == QLatin1String("CTE")); break;
    }
    TrocaConferenciaDocumentoRecebido(real);
    TSharedSlot::ResetAll();
    return 0;
}
