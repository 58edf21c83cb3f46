#pragma once
// The one body of the two test mains, over the application class each needs.
#include "platform/core/Component.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace testmain {
// A test that leaves a shared form instance behind does not hand it to the next one.
class SlotReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { TSharedSlot::ResetAll(); }
};

template <class App>
int Executa(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test program has a temporary folder of its own, so the files one run leaves
    // (the boletos' PDFs under a fixed clock, for one) never meet another run's.
    QTemporaryDir temporaria;
    if (temporaria.isValid()) qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    App app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SlotReset);
    return RUN_ALL_TESTS();
}
} // namespace testmain
