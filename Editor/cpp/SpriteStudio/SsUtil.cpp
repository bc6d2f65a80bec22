#include "SsUtil.h"

#include "tool/DataSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace {

const char *const kSource = "cpp/SpriteStudio/SsUtil";
const char *const kConverterKey = "spriteStudio/converterPath";

} // namespace

QString spriteStudioConverterPath()
{
    return QSettings().value(kConverterKey).toString();
}

void setSpriteStudioConverterPath(const QString &path)
{
    QSettings settings;
    settings.setValue(kConverterKey, path);
}

bool loadAndCopySpriteStudioProject(const QString &destination, const QString &projectFile,
                                    QList<AnimOnlyData::AnimationInfoData> *animations, QStringList *assets,
                                    QString *error)
{
    Q_UNUSED(animations)
    *error = QCoreApplication::translate("SsUtil", "Failed to load SpriteStudio project.");
    const QString converter = spriteStudioConverterPath();
    if (converter.isEmpty() || !QFileInfo(converter).isExecutable()) {
        qWarning() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "no SpriteStudio converter set up"
                   << converter;
        return false;
    }
    const QString copy = destination + '/' + DataSupport::getFileName(projectFile);
    if (!DataSupport::copyFile(projectFile, copy))
        return false;
    // The path travels as an argument of its own: nothing of it reaches a shell.
    QProcess process;
    qDebug() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << converter << copy;
    process.start(converter, { copy });
    if (!process.waitForFinished(-1)) {
        qWarning() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "Error in waitForFinished";
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        qWarning() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "SsConverter did exit abnormally.";
        return false;
    }
    if (process.exitCode() != 0) {
        qWarning() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "SsConverter did exit on error."
                   << process.exitCode();
        return false;
    }
    const QString converted = QFileInfo(copy).completeBaseName() + ".ssbp";
    if (!DataSupport::fileExists(destination + '/' + converted)) {
        qWarning() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "no converted file" << converted;
        return false;
    }
    assets->append(converted);
    error->clear();
    return true;
}
