/*
 * Tests saving and restoring a screen's check boxes as an INI text held in a blob, one row per
 * user preference and form name. Saving walks the panel and its nested containers and sends the
 * text in an update; loading reads the blob and sets the boxes named in it. The round-trip test
 * feeds the bytes captured from the save into the load, so both directions must agree on the
 * format.
 */
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_Preferencias.h"
#include "support/ScriptedDatabase.h"
#include "PrintQt.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace {

// A small screen whose controls all have the panel as owner, so the raw pointers here own nothing
// and are valid only as long as painel.
struct TelaPreferencias {
    TPanel painel{nullptr};
    TCheckBox* cbPendentes;
    TCheckBox* cbFaturados;
    TCheckBox* cbInterno; // inside a group box inside the panel
    TEdit* edit;
    TelaPreferencias()
    {
        cbPendentes = Caixa(painel, "cbPendentes");
        cbFaturados = Caixa(painel, "cbFaturados");
        auto* grupo = new TGroupBox(&painel);
        grupo->Name(S("gbFiltros"));
        grupo->Parent(&painel);
        cbInterno = Caixa(*grupo, "cbInterno");
        // Not a check box, so it must leave no trace in the saved text.
        edit = new TEdit(&painel);
        edit->Name(S("edtNumero"));
        edit->Parent(&painel);
    }
    static TCheckBox* Caixa(TWinControl& pai, const char* nome)
    {
        // The panel has no owner and becomes the owner itself; for the group box the owner is
        // again the panel. Only the parent differs, which is what makes cbInterno nested.
        auto* c = new TCheckBox(pai.Owner() ? pai.Owner() : &pai);
        c->Name(S(nome));
        c->Parent(&pai);
        return c;
    }
};

// Returns the blob bound by the latest save, or an empty array if none was sent.
QByteArray Gravado(ScriptedDatabase& db)
{
    const ExecutedStatement* st = db.FindLast(S("UPDATE NORVA.PREFERENCIA_USUARIO"));
    return st ? st->Param(S("PREFERENCIA")).ToBytes() : QByteArray();
}
} // namespace

TEST(Preferencias, VaiEVoltaDasCaixasDeSelecao)
{
    ScopedScriptedDatabase db;
    db->OnContaining("UPDATE NORVA.PREFERENCIA_USUARIO").Affects(1);
    TelaPreferencias t;
    t.cbPendentes->Checked(true);
    t.cbFaturados->Checked(false);
    t.cbInterno->Checked(true);
    GravaPreferenciasUsuario(S("F_Faturamento"), t.painel);

    const ExecutedStatement* st = db->Find(S("UPDATE NORVA.PREFERENCIA_USUARIO"));
    ASSERT_TRUE(st);
    EXPECT_EQ(st->Param(S("FORM")).ToString(), S("F_Faturamento"));
    EXPECT_EQ(st->ParamType(S("PREFERENCIA")), ftBlob);
    // The first save for a form has no row to update, so the same block must insert one.
    EXPECT_TRUE(st->Normalized.contains(S("if sql%notfound then insert into norva.preferencia_usuario"), Qt::CaseInsensitive));
    const QString ini = QString::fromLatin1(Gravado(db.db()));
    EXPECT_TRUE(ini.contains(S("[cbPendentes]"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(S("[cbInterno]")));
    EXPECT_TRUE(ini.contains(S("Checked=True")));
    EXPECT_TRUE(ini.contains(S("Checked=False")));
    EXPECT_FALSE(ini.contains(S("edtNumero")));

    // Every box starts opposite to its saved state, so a load that skips one of them fails.
    TelaPreferencias outra;
    outra.cbPendentes->Checked(false);
    outra.cbFaturados->Checked(true);
    outra.cbInterno->Checked(false);
    db->OnContaining("SELECT P.PREFERENCIA").Returns({Col("PREFERENCIA", ftBlob)}, {{Variant::Blob(Gravado(db.db()))}});
    CarregaPreferenciasUsuario(S("F_Faturamento"), outra.painel);
    EXPECT_TRUE(outra.cbPendentes->Checked());
    EXPECT_FALSE(outra.cbFaturados->Checked());
    EXPECT_TRUE(outra.cbInterno->Checked());
    EXPECT_EQ(db->FindLast(S("SELECT P.PREFERENCIA"))->Param(S("FORM")).ToString(), S("F_Faturamento"));
}

TEST(Preferencias, SemLinhaOuValorInvalidoMantemOEstado)
{
    ScopedScriptedDatabase db;
    TelaPreferencias t;
    t.cbPendentes->Checked(true);
    t.cbFaturados->Checked(false);
    // With no row the boxes keep what the screen had set, rather than being cleared.
    db->OnContaining("SELECT P.PREFERENCIA").ReturnsNothing({Col("PREFERENCIA", ftBlob)});
    CarregaPreferenciasUsuario(S("F_Teste_Prefs"), t.painel);
    EXPECT_TRUE(t.cbPendentes->Checked());
    EXPECT_FALSE(t.cbFaturados->Checked());

    // Covers one value that can't be read as a Boolean and two accepted spellings other than the
    // "True" that saving writes: lower-case "true" and "1". An unreadable value affects its own
    // box only.
    const QByteArray ini = "[cbPendentes]\r\nChecked=talvez\r\n[cbFaturados]\r\nChecked=true\r\n[cbInterno]\r\nChecked=1\r\n";
    db->OnContaining("SELECT P.PREFERENCIA").Returns({Col("PREFERENCIA", ftBlob)}, {{Variant::Blob(ini)}});
    CarregaPreferenciasUsuario(S("F_Teste_Prefs"), t.painel);
    // Read from a scratch folder of its own: nothing stays in the temporary folder.
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath(S("F_Teste_Prefs.INI"))));
    EXPECT_FALSE(QFile::exists(PastaTemporaria() + S("F_Teste_Prefs.INI")));
    EXPECT_TRUE(t.cbPendentes->Checked());  // "talvez" is no Boolean: unchanged
    EXPECT_TRUE(t.cbFaturados->Checked());
    EXPECT_TRUE(t.cbInterno->Checked());
}
