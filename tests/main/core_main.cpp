// Test entry point for suites without screens: a core application, so timers,
// events and Qt's locale services work as they do in the module. Programs the tests
// start (the host, converters) get the offscreen platform unless the caller chose another.
#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
