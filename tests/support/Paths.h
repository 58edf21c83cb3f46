#pragma once
#include <QtCore/QDir>
#include <QtCore/QString>

// ctest hands every test the build and source folders in the environment. The compiled
// tests hold only paths relative to them, so a clone of the tree in another folder
// compiles to the same objects and finds them in the cache.
inline QString BuildPath(const QString& relative)
{
    return QDir(qEnvironmentVariable("NF_BUILD_DIR", QDir::currentPath())).filePath(relative);
}

inline QString SourcePath(const QString& relative)
{
    return QDir(qEnvironmentVariable("NF_SOURCE_DIR", QDir::currentPath())).filePath(relative);
}

// Where the tests leave pictures of screens and pages for a person to look at.
inline QString PastaTelas()
{
    const QString dir = BuildPath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    return dir;
}

