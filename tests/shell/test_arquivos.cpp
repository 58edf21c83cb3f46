/*
 * Checks the file-name, workstation and library helpers on a system where Windows registration
 * does not exist. VariavelAmbiente changes the environment for one scope, and DialogScript stands
 * in for the message boxes, so an expected message has to be announced before the call that shows
 * it.
 */
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "PrintQt.h"
#include <QtCore/QDir>
#include <QtCore/QSysInfo>
#include <gtest/gtest.h>

namespace {
QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// Sets a variable, or removes it when valor is null, and restores the earlier state on
// destruction, including not being set at all. Only the pointer to the name is kept, so the name
// must outlive the object.
class VariavelAmbiente {
public:
    VariavelAmbiente(const char* nome, const QByteArray* valor) : nome_(nome), tinha_(qEnvironmentVariableIsSet(nome))
    {
        antigo_ = qgetenv(nome);
        if (valor) qputenv(nome, *valor); else qunsetenv(nome);
    }
    ~VariavelAmbiente() { if (tinha_) qputenv(nome_, antigo_); else qunsetenv(nome_); }
private:
    const char* nome_;
    bool tinha_;
    QByteArray antigo_;
};
} // namespace

TEST(Arquivos, NomesDeArquivoELeituraDeCheque)
{
    EXPECT_EQ(AjustaNomeArquivo(S("NF 10/2026: \"cliente\" <a>|b?*\\c")), S("NF 10-2026- -cliente- -a--b---c"));
    EXPECT_EQ(AjustaNomeArquivo(S("boleto_123.pdf")), S("boleto_123.pdf"));
    EXPECT_EQ(LimpaLeituraCheque(S("<001>:1234!5678?Çç9")), S("001123456789"));
    EXPECT_TRUE(PastaTemporaria().endsWith(QDir::separator()));
}

TEST(Arquivos, NomeEstacaoDaSessaoOuDoComputador)
{
    const QString computador = QSysInfo::machineHostName().toUpper();
    struct Caso { const char* cliente; bool usaCliente; };
    // The last name is split in two literals because a hexadecimal escape would otherwise swallow
    // the digits 12 after it.
    const Caso casos[] = {
        {"estacao07", true}, {"pc01", true}, {"Console", false}, {"MS Sans Serif", false},
        {"abc", false}, {"   ", false}, {"pc?1", false}, {"pc\xc3\xbf" "12", false},
    };
    for (const Caso& c : casos) {
        const QByteArray valor(c.cliente);
        VariavelAmbiente v("ClientName", &valor);
        EXPECT_EQ(NomeEstacao(), c.usaCliente ? QString::fromUtf8(c.cliente).toUpper() : computador) << c.cliente;
    }
    VariavelAmbiente sem("ClientName", nullptr);
    EXPECT_EQ(NomeEstacao(), computador);
}

TEST(Arquivos, BibliotecasENadaElevado)
{
    DialogScript dialogos;
    EXPECT_TRUE(DLLDisponivel(S("libc.so.6")));
    EXPECT_FALSE(DLLDisponivel(S("/nao/existe/libnada.so")));
    // Elevation is refused and no path to regsvr32 is given, so RegistraDLL can only report
    // whether the library loads.
    EXPECT_FALSE(ExecutaComoAdministrador(S("regsvr32"), S("/s x.dll")));
    EXPECT_EQ(CaminhoRegsvr32(), QString());

    // The last argument decides whether the outcome is shown; the result is the same either way.
    EXPECT_TRUE(RegistraDLL(QString(), S("libc.so.6"), true, false));
    EXPECT_TRUE(dialogos.Calls().empty());
    dialogos.ExpectContaining(S("libc.so.6 está disponível"));
    EXPECT_TRUE(RegistraDLL(QString(), S("libc.so.6"), true, true));
    dialogos.ExpectContaining(S("Atenção não foi possível registrar a DLL /nao/existe/libnada.so"));
    EXPECT_FALSE(RegistraDLL(QString(), S("/nao/existe/libnada.so"), true, true));
}
