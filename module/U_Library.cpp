#include "module/U_Library.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/manager/U_eDoc_CuponsNativo.h"
#include "finance/payables/U_Titulo_Pagar_Chamadores.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "platform/os/Mail.h"
#include "platform/os/Printers.h"
#include "platform/print/PortService.h"
#include "shell/ModuleSettings.h"
#include "billing/faturamento/U_Faturamento.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "framework/bases/C_EntryGrid2.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_Listagem.h"
#include "framework/dialogs/U_Listagem5.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Clock.h"
#include "platform/db/Db.h"
#include "platform/edoc/cte/CTeProducao.h"
#include "platform/edoc/mdfe/MDFeProducao.h"
#include "platform/edoc/nfe/NFeProducao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Languages.h"
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "shell/U_DataModule_Library.h"
#include "shell/U_Erro.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

// The browse screens print their grids through the listing reports.
void ImprimeListagem(const TPedidoListagem& p)
{
    auto show = [&](auto& listagem) {
        listagem.QRLabel1->Caption = p.Titulo;
        listagem.QuickRep.Preview();
    };
    if (p.Geracao == 2 && p.Grid) {
        TF_Listagem listagem;
        listagem.CriaRelatorio(p.Grid);
        show(listagem);
        return;
    }
    TF_Listagem5 listagem;
    if (p.Grid) listagem.CriaRelatorio(p.Grid);
    else if (p.cxGridTV) listagem.CriaRelatorio(p.cxGridTV);
    else if (p.cxGridBandTV) listagem.CriaRelatorio(p.cxGridBandTV);
    else return;
    show(listagem);
}

void InicializaBiblioteca()
{
    // Qt's own dialogs speak the program's language from the start (Portuguese until the
    // host's session names another), whoever the host is: a host that translates Qt's
    // texts itself keeps its own.
    StartQtLanguage();
    ImprimeListagemGrade = ImprimeListagem;
    F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(Application);
    F_Erro = new TF_Erro(Application);
    DataModule_Library = new TDataModule_Library();
    Application->Own(DataModule_Library.get(), QStringLiteral("TDataModule_Library"));
    DefaultFormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    // The NF-e component talks to SEFAZ itself unless the installation chose otherwise
    // ([edoc] ComponenteNFe / NORVA_EDOC_COMPONENTE_NFE: "producao" or "indisponivel").
    InstalaComponenteNFeProducao(ModuleSettings::Value(QStringLiteral("edoc/ComponenteNFe"), QStringLiteral("producao"),
                                                       "NORVA_EDOC_COMPONENTE_NFE"));
    // The CT-e and MDF-e components likewise ([edoc] ComponenteCTe, ComponenteMDFe /
    // NORVA_EDOC_COMPONENTE_CTE, NORVA_EDOC_COMPONENTE_MDFE).
    InstalaComponenteCTeProducao(ModuleSettings::Value(QStringLiteral("edoc/ComponenteCTe"), QStringLiteral("producao"),
                                                       "NORVA_EDOC_COMPONENTE_CTE"));
    InstalaComponenteMDFeProducao(ModuleSettings::Value(QStringLiteral("edoc/ComponenteMDFe"), QStringLiteral("producao"),
                                                        "NORVA_EDOC_COMPONENTE_MDFE"));
    // The order browser's load-list builders check the list's clients at SEFAZ with the
    // shipping check (the orders library does not reach shipping).
    TF_AdicionaPedidoRomaneio::ConsultaClientesSefaz = [](TForm& owner, double romaneio) { return LiberaRomaneioClientesSefaz(&owner, romaneio); };
    // The purchase-invoice browser opens an invoice's NF-e on its company's e-document
    // screen (the purchases floor does not reach the e-document floor).
    TF_Nota_Entrada_Novo::GerenciaNFe = [](double empresa, const QString& identificador, double idNota) {
        IImplementsEdoc* tela = nullptr;
        obterGerenciadorEdoc(0, tela, empresa);
        if (!tela) return;
        tela->fncSetIdentificador(identificador);
        tela->gerenciarNFe(static_cast<int32_t>(idNota));
    };
    // The e-document screens' load documents run the duplicata editions on the
    // billed-invoice form and open the certificate form, both of floors above them.
    RegistraNotaFaturadaDocumentosCarga();
    RegistraCertificadoInspecaoDocumentosCarga();
    // Their NF-e cancellation dialog moves the shipped boxes to a destination order on
    // shipping's transfer form, a floor above it.
    RegistraExportacaoProdutosCancelamento();
    // The native e-document screen hands its point-of-sale coupons to a manager screen,
    // which neither screen's unit includes.
    RegistraCuponsManagerEdoc();
    // The purchase-invoice detail window adds, changes and deletes its due dates on the
    // payables screen, a floor above it.
    ChamadaTituloPagar::RegistraTelaTitulosNotaEntrada();
    // A printers file that names a preview printer (the demo's) makes it the default
    // printer: a DANFE or report printed on it shows in the preview window.
    InstallPreviewPrinter(TPortService::Instance().ImpressoraPrevia());
}

QString LeParametrosSessao()
{
    auto q = Consulta(QStringLiteral("select * from norva.norva_session where name like '*BDE*%' order by n_value"));
    QStringList lines;
    for (q->First(); !q->Eof(); q->Next()) {
        QString name = q->FieldByName(QStringLiteral("name")).AsString();
        name.remove(QLatin1String(kHandOverPrefix));
        lines << name + QLatin1Char('=') + q->FieldByName(QStringLiteral("c_value")).AsString();
    }
    q->Close();
    Executa(QStringLiteral("delete norva.norva_session where name like '*BDE*%'"));
    QString text;
    for (const QString& l : lines) text += l + QStringLiteral("\r\n");
    return text;
}

void DBSync(void*, void* handle, void*)
{
    Application->OnException = [](const Exception& e) { F_Erro->Translate(nullptr, e); };
    // Mail credentials go in clear only where the deployment says so.
    SetEnviarAllowPlainAuth(ModuleSettings::Value(QStringLiteral("mail/AllowPlainAuth"), QStringLiteral("0"),
                                                  "NORVA_MAIL_ALLOW_PLAIN_AUTH").trimmed() == QLatin1String("1"));
    TDatabase& db = *DataModule_Library->Database1;
    db.Close();
    const TDbHandle host = handle ? *static_cast<TDbHandle*>(handle) : TDbHandle();
    db.Handle(host);
    const QString lines = LeParametrosSessao();
    db.Handle(nullptr);
    db.Params.Text(lines);
    db.Handle(host);
    // The FireDAC connection works on the same session.
    DataModule_Library->FDConnection1->Params = db.Params;
    DataModule_Library->FDConnection1->Handle(host);
    int language = 1;
    bool ok = false;
    const int parsed = db.Params.Values(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (ok && parsed >= 1 && parsed <= 3) language = parsed;
    DataModule_Library->siLangDispatcher_Main->ActiveLanguage(language);
    if (!HostTranslatesQt()) InstallQtTranslations(language);
    // The workstation's clock reads the company's time, whatever the machine's zone.
    double empresa = 1;
    if (!TryStrToFloat(db.Params.Values(QStringLiteral("DEFAULT COMPANY")).trimmed(), empresa)) empresa = 1;
    AjustaFusoHorarioEmpresa(empresa);
}

void MostraFaturamento(TF_Faturamento* Form, bool Modal)
{
    const TDateTime servidor = DataServidor();
    const TDateTime local = Now();
    if (!Modal) {
        Form->Show();
        return;
    }
    if (servidor - 0.125 > local || servidor + 0.125 < local)
        MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."), mtWarning, mbOK);
    else
        Form->ShowModal();
    Form->Free();
    F_Faturamento = nullptr;
}

void executa_faturamento(void*, unsigned char Modal)
{
    new TF_Faturamento(Application);
    MostraFaturamento(F_Faturamento, Modal != 0);
}

void executa_nota_entrada(void*, unsigned char Modal)
{
    // The browser as the suite's menu opens it: the unit-wide form, shown with its own
    // controls, owned by nobody: a modal one is freed when it closes, a modeless one when
    // the module exits.
    if (!F_Nota_Entrada_Novo) F_Nota_Entrada_Novo = new TF_Nota_Entrada_Novo(static_cast<TComponent*>(nullptr));
    if (Modal == 0) {
        F_Nota_Entrada_Novo->Show();
        return;
    }
    F_Nota_Entrada_Novo->ShowModal();
    FreeAndNil(F_Nota_Entrada_Novo);
}

void LibExit()
{
    FreeAndNil(F_Nota_Entrada_Novo);
    FreeAndNil(F_PesquisaGlobal);
    FreeAndNil(F_PesquisaGlobal2);
    FreeAndNil(F_PesquisaGlobal5);
    FreeAndNil(F_Erro);
    TDataModule_Library* dm = DataModule_Library;
    DataModule_Library = nullptr;
    if (dm) {
        Application->RemoveComponent(dm);
        delete dm;
    }
    Application->OnException = nullptr;
}
