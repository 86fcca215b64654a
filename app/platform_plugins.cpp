#include "platform_plugins.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

namespace {

// What a platform plugin declares itself to be.
constexpr char PlatformInterface[] =
    "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3";

// The folders Qt's loader reads platform plugins from: the one QT_QPA_PLATFORM_PLUGIN_PATH
// names, then "platforms" in each library path (QT_PLUGIN_PATH's, Qt's own, the program's).
QStringList PlatformFolders() {
    QStringList folders;
    const QString direct = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!direct.isEmpty()) {
        folders << direct;
    }
    QStringList libraryPaths =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    libraryPaths << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    libraryPaths << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    for (const QString& path : libraryPaths) {
        folders << path + QStringLiteral("/platforms");
    }
    return folders;
}

// The plugin's metadata is read from the file without loading it.
bool Offers(const QString& file, const QString& name) {
    const QJsonObject meta = QPluginLoader(file).metaData();
    if (meta.value(QLatin1String("IID")).toString() != QLatin1String(PlatformInterface)) {
        return false;
    }
    const QJsonArray keys =
        meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
    for (const QJsonValue& key : keys) {
        if (key.toString().compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool QtHasPlatformPlugin(const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    for (const QString& folder : PlatformFolders()) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
        for (const QFileInfo& file : files) {
            if (QLibrary::isLibrary(file.fileName()) && Offers(file.absoluteFilePath(), wanted)) {
                return true;
            }
        }
    }
    return false;
}
