// Test entry point for suites without screens: a core application, so timers,
// events and Qt's locale services work as they do in the module. Programs the tests
// start (the host, converters) get the offscreen platform unless the caller chose another.
#include "TestMain.h"
#include <QtCore/QCoreApplication>

int main(int argc, char** argv) { return testmain::Executa<QCoreApplication>(argc, argv); }
