// Test entry point for suites with screens: a widget application on the offscreen
// platform unless the caller chose another.
#include "TestMain.h"
#include <QtWidgets/QApplication>

int main(int argc, char** argv) { return testmain::Executa<QApplication>(argc, argv); }
