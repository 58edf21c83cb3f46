#pragma once
// TDataModule_Library: the module's one data module. It owns Database1, through
// which every query of the module reaches the shared connection ("Data_Base"), the
// language dispatcher, the grid-text localizer, the grid style sheets and the shared
// image lists. One instance, DataModule_Library, lives from load to LibExit.
#include "platform/db/Database.h"
#include "platform/core/Component.h"
#include "platform/ui/Types.h"
#include <map>
#include <memory>

class TsiLangDispatcher;
class TcxLocalizer;
class TImageList;

// A style of the style repository (colours as TColor values; a style may leave the
// text colour or the font unset).
struct TcxStyle {
    TColor Color = clWhite;
    TColor TextColor = clBlack;
    bool HasTextColor = true;
    bool HasFont = true;
    QString FontName = QStringLiteral("Verdana");
    int FontHeight = -11;
};

// A style sheet: which style each part of a grid view takes.
struct TcxStyleSheet {
    QString Caption;
    std::map<QString, QString> Styles; // part ("Content", "ContentEven"...) -> style name
};

class TDataModule_Library : public TComponent {
    NF_CLASS(TDataModule_Library, TComponent)
public:
    explicit TDataModule_Library(TComponent* owner = nullptr);
    ~TDataModule_Library() override;

    TsiLangDispatcher* siLangDispatcher_Main = nullptr;
    std::unique_ptr<TDatabase> Database1;
    // The library's FireDAC connection: the same host session as Database1 (attached
    // with it by DBSync), for the queries that go through FireDAC.
    std::unique_ptr<TFDConnection> FDConnection1;
    TcxLocalizer* cxLocalizer = nullptr;
    std::map<QString, TcxStyle> Main_StyleRepository;
    TcxStyleSheet Default, Default2;
    // The shared picture lists (owned by the module).
    TImageList* imageListVeiculos;
    TImageList* ImageListCheckListVeiculos;
    TImageList* ImageListPneus;

    void DataModuleCreate();
    // The set-up of a connection after it connects (Database1 and the connections made
    // from its parameters): the application role, the NLS parameters and the company
    // of "DEFAULT COMPANY" (1 when absent or not a number), on that connection. The
    // role password never reaches an error text.
    void Database1AfterConnect(TDatabase* Database);
    // A connection of its own to the same database, not yet connected, without a login
    // prompt: "SERVER NAME", "USER NAME", "PASSWORD" and "DEFAULT COMPANY" of Database1
    // (server, user and password from the deployment settings where Database1 has none),
    // then the extra lines ("BLOB SIZE=32768"); the same kind of driver as the host's
    // session; Database1AfterConnect after each connect. Its parameters are secrets:
    // they are never logged.
    std::unique_ptr<TFDConnection> NewConnectionFromParams(const QStringList& extraParams = {});
    // The parameter lines such a connection gets.
    QStringList ConnectionParams(const QStringList& extraParams) const;
    // "SET ROLE NORVA_USER IDENTIFIED BY "<password>"": the password cannot be bound
    // there, so it goes as a quoted identifier; one that holds a double quote or a
    // control character (which would end the quoting) is refused with
    // EDatabaseError, and the password is never in the message. Without a password it is
    // "SET ROLE NORVA_USER".
    static QString ComandoSetRole(const QString& senha);
    void SetEmpresa(double empresa);

    // The design-time parameters of Database1 (before a host hands over its own).
    static QStringList DesignTimeParams();
    // The built-in styles and the two style sheets "Windows Standard": `padrao` for table
    // views, `bandas` for banded ones.
    static void EstilosEmbutidos(std::map<QString, TcxStyle>& repositorio, TcxStyleSheet& padrao, TcxStyleSheet& bandas);
};

class TcxCustomGridTableView;
// Gives a grid view the colours its style sheet maps to the content, the even and odd rows
// and the selection, from the styles given.
void AplicaFolhaEstiloGrade(TcxCustomGridTableView& view, const TcxStyleSheet& folha, const std::map<QString, TcxStyle>& estilos);
// The module's banded style sheet (Default2) on a grid view.
void AplicaFolhaEstiloBandas(TcxCustomGridTableView& view);
// The module's style sheet for table views (Default) on a grid view.
void AplicaFolhaEstiloTabela(TcxCustomGridTableView& view);

extern TFormSlot<TDataModule_Library> DataModule_Library;
