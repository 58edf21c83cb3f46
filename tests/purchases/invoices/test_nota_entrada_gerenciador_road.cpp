// The demo's e-document manager on the host's road: the stand-in the demo's script starts
// (here in process, with its own certificate and login), the host's demo set-up pointing the
// demo companies' manager settings at it, then the module's own clients asking it: the
// browser's "Importa XML" by key bringing the supplier's NF-e into the import form, the XML
// storage's destined documents, the detail window's check of a typed key, and a wrong login
// or a plain-HTTP address refused.
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "purchases/import/U_Dados_XML_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "services/ConfiancaServicos.h"
#include "services/kvt/U_KVT.h"
#include "support/BancoEmbutido.h"
#include "support/ModuloNoDemo.h"
#include "support/SalvaTela.h"
#include "tests/support/DocumentosRecebidosTeste.h"
#include "tests/support/ManagerDemoTeste.h"
#include "tests/support/Paths.h"
#include "tests/support/ShellGravado.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace {

const QString kChave7301 = QStringLiteral("43261277338899000181550010000073011730173010");
const QString kChave4521 = QStringLiteral("35261233444555000181550010000045211123456786");
const QString kCnpjDemo = QStringLiteral("11444777000161");

// An environment variable set for the test and put back after it.
class Variavel {
public:
    Variavel(const char* nome, const QByteArray& valor) : nome_(nome), antes_(qgetenv(nome))
    {
        if (valor.isNull()) qunsetenv(nome);
        else qputenv(nome, valor);
    }
    ~Variavel()
    {
        if (antes_.isNull()) qunsetenv(nome_);
        else qputenv(nome_, antes_);
    }

private:
    const char* nome_;
    QByteArray antes_;
};

// The host's start with the demo's manager as the demo's script leaves it: the stand-in
// listening, NF_DEMO_MANAGER naming its settings, the module's own authorities and storage
// address unset; the clock at today noon.
class GerenciadorRoad : public ::testing::Test {
protected:
    ComConferenciaRecebidos conferencia{SourcePath(QStringLiteral("platform/embedded/standin/confianca"))};
    QTemporaryDir dir;
    ManagerDemoTeste manager{dir.path()};
    Variavel demo{"NF_DEMO_MANAGER", QFile::encodeName(manager.Configuracao)};
    Variavel autoridades{"NORVA_INTEGRACOES_CAFILE", QByteArray()};
    Variavel armazenamento{"NORVA_ARMAZENAMENTO_XML", QByteArray()};
    TDateTime hoje{std::floor(TDateTime::FromQDateTime(QDateTime::currentDateTime()).value)};
    ScopedClock relogio{std::make_shared<FakeClock>(TDateTime(hoje.value + 0.5))};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (!manager.erro.isEmpty()) GTEST_SKIP() << manager.erro.toStdString();
        EmbeddedSql::Session().sysdate = [t = hoje.value + 10.5 / 24] { return t; };
        CarregaModuloNoDemo(dir.filePath(QStringLiteral("norva-demo.sqlite")));
    }
    void TearDown() override { EmbeddedSql::Session().sysdate = nullptr; }

    static TF_Nota_Entrada_Novo& MostraNavegador(TForm& dono)
    {
        F_Nota_Entrada_Novo = new TF_Nota_Entrada_Novo(&dono);
        F_Nota_Entrada_Novo->Show();
        return *F_Nota_Entrada_Novo;
    }
    // The browser's "Importa XML" with a key typed and "&Importa" pressed; `importacao` sees
    // the import form the key opened (empty: the fetch is refused and opens none).
    void ImportaPelaChave(TF_Nota_Entrada_Novo& f, ModalScript& modal, const QString& chave, const std::function<void(TForm&)>& importacao)
    {
        modal.On(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& t) {
            auto& d = static_cast<TF_Dados_XML_Novo&>(t);
            EXPECT_EQ(d.lblComando->Caption(), QStringLiteral("Chave de Acesso"));
            d.edt_ChaveAcesso->Caption(chave);
            Application->ProcessMessages();
            EXPECT_TRUE(SalvaTela(t.Widget()->grab().toImage(), QStringLiteral("nota_entrada_road_importa_chave.png")));
            try {
                d.B_Importa->Click();
            } catch (const Exception&) {
            }
            return mrCancel;
        });
        if (importacao)
            modal.On(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& t) {
                importacao(t);
                return mrCancel;
            });
        f.btnImportaXML->Click();
    }
};

} // namespace

// The host wrote the stand-in's HTTPS address and login into every demo company's manager
// settings, and the browser's "Importa XML" by key fetches the supplier's NF-e from it into
// the import form, as the manager's copy signed by its supplier; the form's "&DANFE" opens
// the document's DANFE the manager hands.
TEST_F(GerenciadorRoad, TheBrowsersImportByKeyBringsTheDemosSupplierNfeIntoTheImportForm)
{
    EXPECT_EQ(SqlTeste::Valores(QStringLiteral("SELECT DISTINCT XML_HOST || '|' || XML_PORTA || '|' || XML_GRUPO || '|' || XML_USUARIO || '|' || "
                                               "XML_SENHA FROM NORVA_NFE.PARAMETROS")),
              QStringList{QStringLiteral("https://127.0.0.1|%1|DEMO|compras|%2").arg(manager.gerenciador->Base().section(QLatin1Char(':'), -1),
                                                                                      ManagerDemoTeste::kSenha)});
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    bool aberta = false;
    ImportaPelaChave(f, modal, kChave7301, [&](TForm& t) {
        auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        aberta = true;
        EXPECT_EQ(i.nChaveAcesso, kChave7301);
        EXPECT_EQ(i.codigo_fornecedor, 580) << "the supplier found by the document's CNPJ";
        // The category of goods builds the grid of the document's two items.
        i.edt_Data->Date(hoje);
        i.edt_CategoriaEntrada->Caption(QStringLiteral("71"));
        i.edt_CategoriaEntradaExit(i.edt_CategoriaEntrada);
        EXPECT_EQ(i.RxMemoryData.RecordCount(), 2) << "the document's two items";
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(t.Widget()->grab().toImage(), QStringLiteral("nota_entrada_road_importada_pela_chave.png")));
        // "&DANFE": the manager hands the address of the document's DANFE, which is fetched
        // into the temporary folder and opened.
        auto shell = std::make_shared<ShellGravado>();
        SetShellRunner(shell);
        const QString arquivo = QDir(PastaTemporaria()).filePath(kChave7301 + QStringLiteral(".pdf"));
        QFile::remove(arquivo);
        i.btnPreview->Click();
        SetShellRunner(nullptr);
        QFile pdf(arquivo);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
        ASSERT_EQ(shell->Comandos.size(), 1u);
        EXPECT_TRUE(shell->Linhas().front().contains(kChave7301 + QStringLiteral(".pdf")));
        pdf.close();
        QFile::remove(arquivo);
    });
    ASSERT_TRUE(aberta);
    ASSERT_EQ(manager.pedidos.size(), 3);
    EXPECT_TRUE(manager.pedidos[0].startsWith("GET /ManagerAPIWeb/nfe/xml?ChaveNota=" + kChave7301.toLatin1())) << manager.pedidos[0].toStdString();
    EXPECT_TRUE(manager.pedidos[1].startsWith("GET /ManagerAPIWeb/nfe/imprime?ChaveNota=" + kChave7301.toLatin1())) << manager.pedidos[1].toStdString();
    EXPECT_TRUE(manager.pedidos[2].startsWith("GET /ManagerAPIWeb/nfe/danfe?ChaveNota=" + kChave7301.toLatin1())) << manager.pedidos[2].toStdString();
    for (const QByteArray& p : manager.pedidos) EXPECT_TRUE(p.endsWith(" 200")) << p.toStdString();
    EXPECT_EQ(SqlTeste::Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'").arg(kChave7301)),
              QStringList{"0"})
        << "nothing is written until the import form's own command";
    tela.reset();
}

// The demo's other supplier NF-e, of the packaging supplier, comes in by its key the same way
// (the host's tour takes this one).
TEST_F(GerenciadorRoad, TheDemosPackagingNfeComesInByItsKeyToo)
{
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    bool aberta = false;
    ImportaPelaChave(f, modal, kChave4521, [&](TForm& t) {
        auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(t);
        aberta = true;
        EXPECT_EQ(i.nChaveAcesso, kChave4521);
        EXPECT_EQ(i.codigo_fornecedor, 504);
    });
    EXPECT_TRUE(aberta);
    tela.reset();
}

// A key the manager does not hold, and a login it refuses, are told in the fetch form's box;
// no import form opens.
TEST_F(GerenciadorRoad, AKeyTheManagerHasNotAndAWrongLoginAreToldAndOpenNoImportForm)
{
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    const QString outra = QStringLiteral("35261299999999000191550010000000011000000019");
    dialogs.ExpectContaining(QStringLiteral("Nota Fiscal não encontrada! \r\nPor favor, verifique estes passos:"));
    dialogs.ExpectContaining(QStringLiteral("Nota Fiscal não encontrada!"));
    const std::function<void(TForm&)> nenhuma;
    ImportaPelaChave(f, modal, outra, nenhuma);
    SqlTeste::Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_SENHA = 'outra' WHERE CODIGO_EMPRESA = 1"));
    dialogs.Expect(QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,Usuário, senha ou grupo inválidos."));
    ImportaPelaChave(f, modal, kChave7301, nenhuma);
    // Plain HTTP to the stand-in never carries the login: the TLS server takes no such request.
    SqlTeste::Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET XML_SENHA = '%1', XML_HOST = 'http://127.0.0.1' WHERE CODIGO_EMPRESA = 1")
                          .arg(ManagerDemoTeste::kSenha));
    dialogs.Expect(QStringLiteral("Resposta HTTP inválida de 127.0.0.1."));
    ImportaPelaChave(f, modal, kChave7301, nenhuma);
    EXPECT_EQ(manager.pedidos.size(), 2) << "the plain request never reached the manager";
    tela.reset();
}

// The XML storage's destined documents through the module's own client (its default
// address, which the host pointed at the stand-in): the demo company's NF-e of the period,
// each with its situation, issuer and processed XML; the filter the detail window writes
// finds one key.
TEST_F(GerenciadorRoad, TheStoragesDestinedDocumentsAreTheDemoCompanysOfThePeriod)
{
    EXPECT_EQ(U_KVT::EnderecoArmazenamento(), manager.gerenciador->Base());
    // Without the manager's login the storage answers a fault; with it, as the detail window
    // sends it, the documents.
    EXPECT_ANY_THROW(GetIKVT()->ConsultaNotasDestinadas(ManagerDemoTeste::kGrupo, kCnpjDemo, QStringLiteral("01/12/2026"),
                                                         QStringLiteral("31/12/2026"), 50, QString()));
    auto rio = std::make_shared<THTTPRIO>();
    AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
    const std::shared_ptr<WS_MDE::IKVT> servico = GetIKVT(false, QString(), rio);
    rio->HTTPWebNode.UserName = ManagerDemoTeste::kUsuario;
    rio->HTTPWebNode.Password = ManagerDemoTeste::kSenha;
    const WS_MDE::NFeStructArray todas = servico->ConsultaNotasDestinadas(ManagerDemoTeste::kGrupo, kCnpjDemo, QStringLiteral("01/12/2026"),
                                                                          QStringLiteral("31/12/2026"), 50, QString());
    QStringList chaves;
    for (const WS_MDE::NFeStruct& n : todas) chaves << n.Get_chave() + QLatin1Char('|') + n.Get_situacao() + QLatin1Char('|') + n.Get_cnpj();
    EXPECT_EQ(chaves, (QStringList{kChave4521 + QStringLiteral("|AUTORIZADA|33444555000181"), kChave7301 + QStringLiteral("|AUTORIZADA|77338899000181")}));
    const WS_MDE::NFeStructArray uma = servico->ConsultaNotasDestinadas(ManagerDemoTeste::kGrupo, kCnpjDemo, QStringLiteral("16/12/2026"),
                                                                        QStringLiteral("31/12/2026"), 50, QStringLiteral(" chave like '") + kChave7301 + QLatin1Char('\''));
    ASSERT_EQ(uma.size(), 1u);
    EXPECT_EQ(uma[0].Get_nnf(), 7301);
    EXPECT_TRUE(uma[0].Get_xmldestinatario().contains(QStringLiteral("Id=\"NFe") + kChave7301)) << "the processed document itself";
    // Another period, another company, a limit of none: nothing.
    EXPECT_TRUE(servico->ConsultaNotasDestinadas(ManagerDemoTeste::kGrupo, kCnpjDemo, QStringLiteral("01/11/2026"), QStringLiteral("30/11/2026"), 50, QString()).empty());
    EXPECT_TRUE(servico->ConsultaNotasDestinadas(ManagerDemoTeste::kGrupo, QStringLiteral("22555888000104"), QStringLiteral("01/12/2026"),
                                                 QStringLiteral("31/12/2026"), 50, QString())
                    .empty());
    EXPECT_TRUE(servico->ConsultaNotasDestinadas(ManagerDemoTeste::kGrupo, kCnpjDemo, QStringLiteral("01/12/2026"), QStringLiteral("31/12/2026"), 0, QString()).empty());
    // Another group is refused by the service.
    EXPECT_THROW(servico->ConsultaNotasDestinadas(QStringLiteral("OUTRO"), kCnpjDemo, QStringLiteral("01/12/2026"), QStringLiteral("31/12/2026"), 50, QString()),
                 Exception);
}

// The detail window's check of a typed key on a new NF-e asks the stand-in's storage: the
// demo's supplier NF-e is found authorised; a key it does not hold asks the manager to
// synchronise (the login in its cookie, over TLS), then is told not located.
TEST_F(GerenciadorRoad, TheDetailWindowsKeyCheckFindsTheDemosNfeAndSynchronisesForAnUnknownOne)
{
    SqlTeste::Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_PARAMETROS SET CONSULTA_CHAVE_ACESSO_SEFAZ = 1"));
    DialogScript dialogs;
    ModalScript modal;
    auto tela = std::make_unique<TForm>(static_cast<TComponent*>(nullptr));
    TF_Nota_Entrada_Novo& f = MostraNavegador(*tela);
    const auto campo = [&](const char* c) -> TField& { return f.Q_Nota_Entrada.FieldByName(QLatin1String(c)); };
    const auto digitaChave = [&](TF_Nota_Entrada_Detalhe_Novo& d, const QString& chave) {
        campo("CHAVE_ACESSO_NFE").AsString(chave);
        d.DBEdit_ChaveAcessoNFe->OnExit(d.DBEdit_ChaveAcessoNFe);
    };
    bool abriu = false;
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& t) {
        auto& d = static_cast<TF_Nota_Entrada_Detalhe_Novo&>(t);
        abriu = true;
        d.PausaResultadoSefazMs = 0;
        campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat(71);
        d.DBEdit28->OnExit(d.DBEdit28);
        campo("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("55"));
        d.DBEdtModeloDocumento->OnExit(d.DBEdtModeloDocumento);
        EXPECT_TRUE(d.PnConsultaChaveAcesso->Visible());
        campo("DATA_EMISSAO").AsDateTime(TDateTime::FromQDate(QDate(2026, 12, 17)));
        campo("DATA_ENTRADA").AsDateTime(TDateTime::FromQDate(QDate(2026, 12, 20)));
        digitaChave(d, kChave7301);
        EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("N"));
        EXPECT_TRUE(d.SBResultadoSefazOk->Visible());
        EXPECT_EQ(manager.pedidos.size(), 1);
        // A key of another supplier the storage does not hold.
        dialogs.ExpectContaining(QStringLiteral("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!"));
        digitaChave(d, QStringLiteral("35261299999999000191550010000000011000000019"));
        EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("NÃO LOCALIZADA"));
        EXPECT_EQ(d.LblResultadoSefaz->Caption(), QStringLiteral("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"));
        if (f.Q_Nota_Entrada.State() != dsBrowse) f.Q_Nota_Entrada.Cancel();
        return mrCancel;
    });
    f.B_NovoClick(f.B_Novo);
    ASSERT_TRUE(abriu);
    QStringList caminhos;
    for (const QByteArray& p : manager.pedidos) caminhos << QString::fromUtf8(p.left(p.indexOf('?') < 0 ? p.size() : p.indexOf('?')));
    EXPECT_EQ(caminhos, (QStringList{QStringLiteral("POST /XmlDbWS.dll/soap/IKVT 200"), QStringLiteral("POST /XmlDbWS.dll/soap/IKVT 200"),
                                     QStringLiteral("POST /ManagerAPIWeb/nfe/envia 200"), QStringLiteral("POST /XmlDbWS.dll/soap/IKVT 200")}));
    tela.reset();
}
