#include "shell/U_DataModule_Library.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Languages.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QFileInfo>

TFormSlot<TDataModule_Library> DataModule_Library;

namespace {
const TColor kGray = 0x808080;
}

QStringList TDataModule_Library::DesignTimeParams()
{
    return {QStringLiteral("SERVER NAME=") + ModuleSettings::ServerName(),
            QStringLiteral("NET PROTOCOL=TNS"),
            QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),
            QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),
            QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),
            QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),
            QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("SCHEMA CACHE DIR="),
            QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"),
            QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),
            QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),
            QStringLiteral("USER NAME=") + ModuleSettings::AdminUserName(),
            QStringLiteral("PASSWORD=") + ModuleSettings::AdminPassword(),
            QStringLiteral("DEFAULT COMPANY=1")};
}

TDataModule_Library::TDataModule_Library(TComponent* owner) : TComponent(owner)
{
    Name(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main = new TsiLangDispatcher(this);
    siLangDispatcher_Main->Name(QStringLiteral("siLangDispatcher_Main"));
    siLangDispatcher_Main->LangNames = {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    cxLocalizer = new TcxLocalizer(this);
    cxLocalizer->Name(QStringLiteral("cxLocalizer"));
    cxLocalizer->Active = false;

    Database1 = std::make_unique<TDatabase>(kDataBase);
    Database1->Name(QStringLiteral("Database1"));
    Database1->DriverName(QStringLiteral("ORACLE"));
    Database1->LoginPrompt(false);
    Database1->Params = DesignTimeParams();
    Database1->AfterConnect = [this](TDatabase* db) { Database1AfterConnect(db); };
    FDConnection1 = std::make_unique<TFDConnection>();
    FDConnection1->Name(QStringLiteral("FDConnection1"));

    EstilosEmbutidos(Main_StyleRepository, Default, Default2);
    const auto imageList = [this](const char* name, int width, int height) {
        auto* list = new TImageList(this);
        list->Name(QString::fromLatin1(name));
        list->Width(width);
        list->Height(height);
        list->Transparent(true);
        return list;
    };
    imageListVeiculos = imageList("imageListVeiculos", 256, 150);
    ImageListCheckListVeiculos = imageList("ImageListCheckListVeiculos", 256, 150);
    ImageListPneus = imageList("ImageListPneus", 48, 70);

    DataModuleCreate();
}

void TDataModule_Library::EstilosEmbutidos(std::map<QString, TcxStyle>& repositorio, TcxStyleSheet& padrao, TcxStyleSheet& bandas)
{
    auto style = [&repositorio](std::initializer_list<const char*> names, TcxStyle s) {
        for (const char* n : names) repositorio[QString::fromLatin1(n)] = s;
    };
    style({"cxStyle1", "cxStyle3", "cxStyle13"}, {clWhite, clBlack});
    style({"cxStyle2"}, {15593713, clBlack});
    style({"cxStyle4", "cxStyle9", "cxStyle12", "cxStyle16", "cxStyle19", "cxStyle21"}, {13160660, clBlack});
    style({"cxStyle5", "cxStyle17"}, {kGray, 13160660});
    style({"cxStyle6", "cxStyle18"}, {10841658, clWhite});
    style({"cxStyle7"}, {12377822, clBlack, false});
    style({"cxStyle8", "cxStyle11", "cxStyle20", "cxStyle23"}, {6956042, clWhite});
    style({"cxStyle10", "cxStyle22"}, {clWhite, 6956042});
    style({"cxStyle14"}, {13160660, clBlack, true, false});
    style({"cxStyle15"}, {clWhite, clBlack, true, false});
    const std::map<QString, QString> sheet = {
        {QStringLiteral("Content"), QStringLiteral("cxStyle1")},     {QStringLiteral("ContentEven"), QStringLiteral("cxStyle2")},
        {QStringLiteral("ContentOdd"), QStringLiteral("cxStyle3")},  {QStringLiteral("Inactive"), QStringLiteral("cxStyle8")},
        {QStringLiteral("Selection"), QStringLiteral("cxStyle11")},  {QStringLiteral("Footer"), QStringLiteral("cxStyle4")},
        {QStringLiteral("Group"), QStringLiteral("cxStyle5")},       {QStringLiteral("GroupByBox"), QStringLiteral("cxStyle6")},
        {QStringLiteral("Header"), QStringLiteral("cxStyle7")},      {QStringLiteral("Indicator"), QStringLiteral("cxStyle9")},
        {QStringLiteral("Preview"), QStringLiteral("cxStyle10")}};
    padrao = {QStringLiteral("Windows Standard"), sheet};
    bandas = {QStringLiteral("Windows Standard"), sheet};
    bandas.Styles[QStringLiteral("BandHeader")] = QStringLiteral("cxStyle12");
}

void AplicaFolhaEstiloGrade(TcxCustomGridTableView& view, const TcxStyleSheet& folha, const std::map<QString, TcxStyle>& estilos)
{
    const auto estilo = [&](const char* parte) -> const TcxStyle* {
        const auto nome = folha.Styles.find(QString::fromLatin1(parte));
        if (nome == folha.Styles.end()) return nullptr;
        const auto e = estilos.find(nome->second);
        return e == estilos.end() ? nullptr : &e->second;
    };
    if (const TcxStyle* e = estilo("Content")) view.Styles.Content = e->Color;
    if (const TcxStyle* e = estilo("ContentEven")) view.Styles.ContentEven = e->Color;
    if (const TcxStyle* e = estilo("ContentOdd")) view.Styles.ContentOdd = e->Color;
    if (const TcxStyle* e = estilo("Selection")) {
        view.Styles.Selection = e->Color;
        if (e->HasTextColor) view.Styles.SelectionText = e->TextColor;
    }
}

static void AplicaFolhaEstiloModulo(TcxCustomGridTableView& view, bool bandas)
{
    if (DataModule_Library) {
        AplicaFolhaEstiloGrade(view, bandas ? DataModule_Library->Default2 : DataModule_Library->Default, DataModule_Library->Main_StyleRepository);
        return;
    }
    // Before the module's data module exists the built-in sheets are the same.
    std::map<QString, TcxStyle> estilos;
    TcxStyleSheet padrao, folhaBandas;
    TDataModule_Library::EstilosEmbutidos(estilos, padrao, folhaBandas);
    AplicaFolhaEstiloGrade(view, bandas ? folhaBandas : padrao, estilos);
}

void AplicaFolhaEstiloBandas(TcxCustomGridTableView& view) { AplicaFolhaEstiloModulo(view, true); }

void AplicaFolhaEstiloTabela(TcxCustomGridTableView& view) { AplicaFolhaEstiloModulo(view, false); }

TDataModule_Library::~TDataModule_Library()
{
    NotifyFreeWatchers(); // the shared slot forgets the module before its members go
}

void TDataModule_Library::DataModuleCreate()
{
    const QString file = Application->ExePath() + QStringLiteral("traducaodevexpress.ini");
    if (!QFileInfo::exists(file)) return; // the grids keep their built-in texts
    cxLocalizer->LoadFromFile(file);
    cxLocalizer->LanguageIndex(1);
    cxLocalizer->Active = true;
}

QString TDataModule_Library::ComandoSetRole(const QString& senha)
{
    for (const QChar c : senha)
        if (c == QLatin1Char('"') || c.category() == QChar::Other_Control)
            throw EDatabaseError(QStringLiteral("The application role's password holds a character the database cannot take "
                                                "(a double quote or a control character)"));
    // No password set (the setting's default): the role is enabled as one that needs none;
    // an empty quoted password is no identifier Oracle takes.
    if (senha.isEmpty()) return QStringLiteral("SET ROLE NORVA_USER");
    return QStringLiteral("SET ROLE NORVA_USER IDENTIFIED BY \"") + senha + QLatin1Char('"');
}

void TDataModule_Library::Database1AfterConnect(TDatabase* Database)
{
    TQuery q;
    q.Database(Database);
    // The role password cannot be bound in SET ROLE; it comes from the deployment
    // settings, quoted, and a refusal is reported without it.
    const QString rolePassword = ModuleSettings::RolePassword();
    q.SQL.Add(ComandoSetRole(rolePassword));
    try {
        q.ExecSQL();
    } catch (const EDatabaseError& e) {
        QString text = e.Message();
        if (!rolePassword.isEmpty())
            text.replace(rolePassword, QStringLiteral("***"));
        throw EDatabaseError(text, e.ErrorCode());
    }
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("BEGIN NORVA.SET_NLS_PARAMETERS; END;"));
    q.ExecSQL();
    double empresa = 1;
    const QString value = Database->Params.Values(QStringLiteral("DEFAULT COMPANY"));
    if (!TryStrToFloat(value, empresa)) empresa = 1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("BEGIN NORVA.PKG_NORVA.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa")).AsFloat(empresa);
    q.ExecSQL();
}

QStringList TDataModule_Library::ConnectionParams(const QStringList& extraParams) const
{
    const TSQLStrings& shared = Database1->Params;
    auto value = [&shared](const char* name, const QString& setting) {
        const QString v = shared.Values(QString::fromLatin1(name)).trimmed();
        return v.isEmpty() ? setting : v;
    };
    QStringList lines{QStringLiteral("SERVER NAME=") + value("SERVER NAME", ModuleSettings::ServerName()),
                      QStringLiteral("USER NAME=") + value("USER NAME", ModuleSettings::AdminUserName()),
                      QStringLiteral("PASSWORD=") + value("PASSWORD", ModuleSettings::AdminPassword())};
    const QString company = shared.Values(QStringLiteral("DEFAULT COMPANY"));
    if (!company.isEmpty())
        lines << QStringLiteral("DEFAULT COMPANY=") + company;
    lines += extraParams;
    return lines;
}

std::unique_ptr<TFDConnection> TDataModule_Library::NewConnectionFromParams(const QStringList& extraParams)
{
    auto c = std::make_unique<TFDConnection>();
    c->LoginPrompt(false);
    // The host's session tells which driver reaches the database (the embedded
    // stand-in, ODBC...); without one, Database1's own.
    const TDbHandle host = Database1->Handle();
    c->DriverName(host ? host->DriverName() : Database1->DriverName());
    // A driver the module's copy of the data-access layer does not know (the embedded demo
    // database is the host's) makes it through the host's own connection.
    if (host) {
        std::weak_ptr<IDbConnection> weak = host;
        c->ConnectionFactory = [weak, driver = host->DriverName()] {
            try {
                return CreateConnection(driver);
            } catch (const EDatabaseError&) {
                const TDbHandle h = weak.lock();
                if (!h) throw;
                return h->CreateSibling();
            }
        };
    }
    c->Params = ConnectionParams(extraParams);
    c->AfterConnect = [this](TDatabase* db) { Database1AfterConnect(db); };
    return c;
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    Executa(QStringLiteral("BEGIN NORVA.PKG_NORVA.SET_EMPRESA(:empresa); END;"), {{"empresa", empresa}});
}
