// Colours by name, as a form description or a database row gives them.
#include "platform/core/Exceptions.h"
#include "platform/ui/FormReader.h"
#include <gtest/gtest.h>

TEST(ColorNames, NamesOfTheDescriptionsTableAndNumbersGiveTheirColour)
{
    // Colours are held blue-green-red, so "$0000FF" and "255" both mean red 255 and equal clRed.
    // Case and surrounding blanks do not matter, and "$FF000005", with its high byte set, gives
    // the system colour clWindow.
    const std::pair<const char*, TColor> casos[] = {
        {"clRed", clRed},   {"CLRED", clRed},       {" clBlue ", clBlue}, {"clFuchsia", clFuchsia}, {"clMaroon", clMaroon},
        {"clGreen", clGreen}, {"clWindow", clWindow}, {"$0000FF", clRed},   {"255", clRed},           {"$FF000005", clWindow}};
    for (const auto& [nome, cor] : casos) EXPECT_EQ(StringToColor(QString::fromLatin1(nome)), cor) << nome;
}

TEST(ColorNames, AnythingElseIsRefusedNamingTheText)
{
    // "12x" starts as a number, yet the whole text must convert or none of it.
    for (const char* nome : {"clRoxo", "", "$", "vermelho", "12x"}) {
        try {
            StringToColor(QString::fromLatin1(nome));
            ADD_FAILURE() << nome;
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(nome))) << e.Message().toStdString();
        }
    }
}
