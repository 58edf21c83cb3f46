// Test entry point for suites without screens: a core application, so timers,
// events and Qt's locale services work as they do in the module.
#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
