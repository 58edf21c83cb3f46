#pragma once
// The main of a benchmark that makes widgets: a widget application (off screen unless
// the environment names a platform) around the benchmarks.
#include "benchmarks/BenchMain.h"
#include <QtCore/QtGlobal>
#include <QtWidgets/QApplication>

// `aoFim` frees what the benchmark's globals hold while the application still lives.
inline int ExecutaBenchmarksComTela(int argc, char** argv, const std::function<void()>& aoFim = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return ExecutaBenchmarks(argc, argv, aoFim);
}
