#include "SsUtil.h"

#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QXmlStreamReader>

namespace {

const char *const kSource = "cpp/SpriteStudio/SsUtil";
const char *const kConverterKey = "spriteStudio/converterPath";
// What is read of the converter's report; a longer output is refused.
constexpr qint64 kMaxReportBytes = 4 * 1024 * 1024;

// The texts of the elements of that name in the XML file, and, for a list element, of its
// entries ("<cellmapNames><value>a.ssce</value></cellmapNames>"), in file order. False when the
// file cannot be read as XML.
bool xmlTexts(const QString &path, const QString &element, bool list, QStringList *texts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    int inList = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == element) {
            if (!list) {
                texts->append(xml.readElementText().trimmed());
                continue;
            }
            inList++;
        } else if (xml.isEndElement() && xml.name() == element) {
            inList--;
        } else if (xml.isStartElement() && inList > 0) {
            texts->append(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
        }
    }
    return !xml.hasError();
}

// Copies a file the project names from its folder beside the copy, once; a name that is not a
// plain file name beside the project is refused.
bool copyNamedFile(const QString &sourceFolder, const QString &destination, const QString &name, QStringList *assets)
{
    if (name.isEmpty() || !DataSupport::isConfinedName(name) || name.contains('/')) {
        qWarning() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "refused a file name" << name;
        return false;
    }
    if (QFileInfo::exists(destination + '/' + name))
        return true;
    if (!DataSupport::copyFile(sourceFolder + '/' + name, destination + '/' + name)) {
        qDebug() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << destination + '/' + name;
        return false;
    }
    assets->append(name);
    return true;
}

// The cell maps, animation packs, the cell maps' images and the effects, in that order.
bool copyProjectFiles(const QString &projectFile, const QString &destination, QStringList *assets)
{
    const QString sourceFolder = QFileInfo(projectFile).path();
    QStringList cellMaps;
    QStringList packs;
    QStringList effects;
    if (!xmlTexts(projectFile, "cellmapNames", true, &cellMaps) || !xmlTexts(projectFile, "animepackNames", true, &packs)
            || !xmlTexts(projectFile, "effectFileNames", true, &effects)) {
        qDebug() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "failed to load" << projectFile;
        return false;
    }
    for (const QString &name : cellMaps + packs) {
        if (!copyNamedFile(sourceFolder, destination, name, assets))
            return false;
    }
    for (const QString &cellMap : cellMaps) {
        QStringList images;
        if (!xmlTexts(destination + '/' + cellMap, "imagePath", false, &images)) {
            qDebug() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "failed to load" << cellMap;
            return false;
        }
        for (const QString &image : images) {
            if (!copyNamedFile(sourceFolder, destination, image, assets))
                return false;
        }
    }
    for (const QString &name : effects) {
        if (!copyNamedFile(sourceFolder, destination, name, assets))
            return false;
    }
    return true;
}

// The animations the converter reported, one JSON object a line; lines of other text are not
// reports.
QList<AnimOnlyData::AnimationInfoData> reportedAnimations(const QByteArray &output)
{
    QList<AnimOnlyData::AnimationInfoData> animations;
    for (const QByteArray &line : output.split('\n')) {
        const QJsonDocument document = QJsonDocument::fromJson(line.trimmed());
        if (!document.isObject() || !document.object().value("name").isString())
            continue;
        animations.append(AnimOnlyData::animationInfoFromJson(JsonWrapper(document.object())));
        qDebug() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << animations.last().name
                 << animations.last().imageWidth << animations.last().imageHeight;
    }
    return animations;
}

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
    qDebug() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << destination << projectFile;
    const QString converter = spriteStudioConverterPath();
    if (converter.isEmpty()) {
        qWarning() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "no SpriteStudio converter set up";
        *error = QCoreApplication::translate(
            "SsUtil", "The SpriteStudio converter is not set. Give the path of the converter in the setting \"%1\".")
                     .arg(kConverterKey);
        return false;
    }
    if (!QFileInfo(converter).isExecutable()) {
        qWarning() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "the converter cannot run" << converter;
        *error = QCoreApplication::translate("SsUtil",
                                             "The SpriteStudio converter \"%1\" cannot be run. Check the setting \"%2\".")
                     .arg(converter, kConverterKey);
        return false;
    }
    *error = QCoreApplication::translate("SsUtil", "Failed to load SpriteStudio project.");
    if (!copyProjectFiles(projectFile, destination, assets))
        return false;
    const QString copy = destination + '/' + DataSupport::getFileName(projectFile);
    if (!DataSupport::fileExists(copy)) {
        qWarning() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "no copy of the project" << copy;
        return false;
    }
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
    const QByteArray report = process.readAllStandardOutput();
    if (report.size() > kMaxReportBytes) {
        qWarning() << kSource << "loadAndCopySpriteStudioProject" << __LINE__ << "the report is too long" << report.size();
        return false;
    }
    *animations = reportedAnimations(report);
    assets->append(converted);
    error->clear();
    return true;
}
