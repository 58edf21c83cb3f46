#include "shell/routines/U_NORVA_Preferencias.h"
#include "platform/core/Exceptions.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

// A check box of either family (standard or cx): its name, its state and how to set it.
struct TCaixaPreferencia {
    QString nome;
    bool marcada = false;
    std::function<void(bool)> marca;
};

// Visits every check box of the container and of the containers inside it.
void VisitaCaixas(TWinControl& recipiente, const std::function<void(const TCaixaPreferencia&)>& visita)
{
    for (int i = 0; i < recipiente.ControlCount(); ++i) {
        TControl* c = recipiente.Controls(i);
        if (auto* caixa = dynamic_cast<TCheckBox*>(c))
            visita({caixa->Name(), caixa->Checked(), [caixa](bool v) { caixa->Checked(v); }});
        else if (auto* cx = dynamic_cast<TcxCustomCheckBox*>(c))
            visita({cx->Name(), cx->Checked(), [cx](bool v) { cx->Checked(v); }});
        if (auto* filho = dynamic_cast<TWinControl*>(c); filho && filho->ControlCount() > 0) VisitaCaixas(*filho, visita);
    }
}

// "True"/"False" in any case, or a number (0 is false); nullopt when it is neither.
std::optional<bool> ComoBooleano(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (ok) return n != 0;
    return std::nullopt;
}

} // namespace

void GravaPreferenciasUsuario(const QString& tela, TWinControl& recipiente)
{
    // The ini document is built in a private scratch file and read back as bytes.
    QTemporaryDir pasta;
    if (!pasta.isValid()) throw Exception(QStringLiteral("Não foi possível criar a pasta temporária das preferências."));
    const QString arquivo = pasta.filePath(QStringLiteral("preferencias.ini"));
    {
        TMemIniFile ini(arquivo);
        VisitaCaixas(recipiente, [&](const TCaixaPreferencia& caixa) {
            ini.WriteString(caixa.nome, QStringLiteral("Checked"),
                            caixa.marcada ? QStringLiteral("True") : QStringLiteral("False"));
        });
        ini.UpdateFile();
    }
    QFile f(arquivo);
    QByteArray conteudo;
    if (f.open(QIODevice::ReadOnly)) conteudo = f.readAll();

    auto q = Prepara(QStringLiteral("BEGIN \n"
                                    "  UPDATE NORVA.PREFERENCIA_USUARIO \n"
                                    "     SET PREFERENCIA = :PREFERENCIA \n"
                                    "   WHERE USERNAME = USER \n"
                                    "     AND FORM = :FORM; \n"
                                    " IF SQL%NOTFOUND THEN \n"
                                    "   INSERT INTO NORVA.PREFERENCIA_USUARIO ( \n"
                                    "     ID_PREFERENCIA_USUARIO, \n"
                                    "     USERNAME, \n"
                                    "     FORM, \n"
                                    "     PREFERENCIA) \n"
                                    "   VALUES ( \n"
                                    "     NORVA.SQ_PREFERENCIA_USUARIO.NEXTVAL, \n"
                                    "     USER, \n"
                                    "     :FORM, \n"
                                    "     :PREFERENCIA \n"
                                    "   ); \n"
                                    " END IF; \n"
                                    "END; "), {{"FORM", tela}});
    q->ParamByName(QStringLiteral("PREFERENCIA")).AsBlob(conteudo);
    q->ExecSQL();
}

void CarregaPreferenciasUsuario(const QString& tela, TWinControl& recipiente)
{
    auto q = Consulta(QStringLiteral("SELECT P.PREFERENCIA \n"
                                     "  FROM NORVA.PREFERENCIA_USUARIO P \n"
                                     " WHERE P.USERNAME = USER \n"
                                     "   AND P.FORM = :FORM "), {{"FORM", tela}});
    const QByteArray conteudo = q->IsEmpty() ? QByteArray() : q->FieldByName(QStringLiteral("PREFERENCIA")).AsBytes();

    // The stored text is read as "<screen>.INI" from a private scratch folder (0700, its
    // own each time), gone once the boxes are set: a user's preferences are nobody else's
    // to read or to plant.
    QTemporaryDir pasta;
    if (!pasta.isValid()) throw Exception(QStringLiteral("Não foi possível criar a pasta temporária das preferências."));
    const QString arquivo = pasta.filePath(tela + QStringLiteral(".INI"));
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
        f.write(conteudo);
    }
    TIniFile ini(arquivo);
    VisitaCaixas(recipiente, [&](const TCaixaPreferencia& caixa) {
        const QString atual = caixa.marcada ? QStringLiteral("True") : QStringLiteral("False");
        if (const auto valor = ComoBooleano(ini.ReadString(caixa.nome, QStringLiteral("Checked"), atual)))
            caixa.marca(*valor);
    });
}
