#include "FontSupport.h"

#include "ProjectData.h"
#include "SystemService.h"
#include "tool/DataSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <mutex>

// The embedded fonts lie in the core library's resources, which a static link registers
// only on request; outside any namespace, as the resource macro requires.
static void initFontResources()
{
    Q_INIT_RESOURCE(fonts);
}

namespace FontSupport {

const char *const kBuiltInFontName = "mplus-1m-regular";

void initBuiltInFonts()
{
    static std::once_flag once;
    std::call_once(once, initFontResources);
}

} // namespace FontSupport

namespace {

const char *const kSource = "cpp/tool/FontSupport";
const int kDefaultPointSize = 24;
const QStringList kFontSuffixes = { ".ttf", ".ttc" };

struct Registration
{
    int id;
    QString file;
    QString name;
};

// The registrations by font key (see cacheKey). The user-interface, render and worker
// threads all reach it, so every access holds the mutex.
QMutex sCacheMutex;
QHash<QString, Registration> sFontIdCache;

QString projectFontsFolder()
{
    const ProjectData *project = ProjectData::instance();
    const QString projectPath = project ? project->getProjectPath() : SystemService::getDefaultProjectBasePath();
    return projectPath + "/fonts";
}

// A font name is a plain file base name; one with a separator would reach outside
// the fonts folder.
bool isPlainName(const QString &fontName)
{
    return !fontName.isEmpty() && !fontName.contains('/') && !fontName.contains('\\') && fontName != "."
            && fontName != "..";
}

// A project font is cached under its folder as well as its name: another project's
// "x" is another file, and must not be served the first project's face.
QString cacheKey(const QString &fontName)
{
    if (fontName == FontSupport::kBuiltInFontName)
        return fontName;
    return projectFontsFolder() + '/' + fontName;
}

QString fontFile(const QString &fontName)
{
    if (fontName == FontSupport::kBuiltInFontName) {
        FontSupport::initBuiltInFonts();
        const QString path = DataSupport::getResourcePath(QString("qml/Fonts/%1.ttf").arg(fontName));
        return QFileInfo(path).isFile() ? path : QString();
    }
    return FontSupport::getProjectFontFilePath(fontName);
}

// Two names can lead to one file when letter case is ignored; the file is registered once.
int registeredIdOf(const QString &file)
{
    for (const Registration &registration : qAsConst(sFontIdCache)) {
        if (registration.file == file)
            return registration.id;
    }
    return -1;
}

bool idInUse(int id)
{
    for (const Registration &registration : qAsConst(sFontIdCache)) {
        if (registration.id == id)
            return true;
    }
    return false;
}

QFont makeFont(const QString &family, const QString &styleName, int pointSize, bool allowFontMerging)
{
    QFont font;
    font.setFamily(family.isEmpty() ? font.defaultFamily() : family);
    if (!styleName.isEmpty())
        font.setStyleName(styleName);
    if (!allowFontMerging)
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    font.setPointSize(pointSize > 0 ? pointSize : kDefaultPointSize);
    return font;
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

namespace FontSupport {

QString getFontFamilyName(const QString &fontName)
{
    QMutexLocker locker(&sCacheMutex);
    const QString key = cacheKey(fontName);
    auto it = sFontIdCache.find(key);
    if (it == sFontIdCache.end()) {
        const QString file = fontFile(fontName);
        if (file.isEmpty())
            return QString();
        int id = registeredIdOf(file);
        if (id < 0)
            id = QFontDatabase::addApplicationFont(file);
        if (id < 0)
            return QString();
        it = sFontIdCache.insert(key, { id, file, fontName });
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(it->id);
    if (families.isEmpty()) {
        qWarning() << kSource << "FontSupport::getFontFamilyName" << __LINE__ << "families not found" << fontName;
        return QString();
    }
    return families.first();
}

QString getProjectFontFilePath(const QString &fontName)
{
    if (!isPlainName(fontName))
        return QString();
    const QDir folder(projectFontsFolder());
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    for (const QString &suffix : kFontSuffixes) {
        const QString wanted = fontName + suffix;
        if (files.contains(wanted))
            return folder.filePath(wanted);
        for (const QString &file : files) {
            if (file.compare(wanted, Qt::CaseInsensitive) == 0)
                return folder.filePath(file);
        }
    }
    return QString();
}

QStringList getProjectFontNameList()
{
    const QString folder = projectFontsFolder();
    if (!QFileInfo(folder).isDir()) {
        qWarning() << kSource << "FontSupport::getProjectFontNameList" << __LINE__ << "projectPath not found";
        return QStringList();
    }
    QStringList names;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    for (const QString &file : files) {
        const QString suffix = file.right(4);
        const bool isFont = std::any_of(kFontSuffixes.cbegin(), kFontSuffixes.cend(), [&](const QString &fontSuffix) {
            return suffix.compare(fontSuffix, Qt::CaseInsensitive) == 0;
        });
        const QString name = file.left(file.size() - 4);
        // "a.ttf" and "a.ttc" are one font name.
        if (isFont && !name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

QStringList getLoadedFontNameList()
{
    QMutexLocker locker(&sCacheMutex);
    QStringList names;
    for (const Registration &registration : qAsConst(sFontIdCache))
        names.append(registration.name);
    return names;
}

void unloadFont(const QString &fontName)
{
    QMutexLocker locker(&sCacheMutex);
    const auto it = sFontIdCache.constFind(cacheKey(fontName));
    if (it == sFontIdCache.cend())
        return;
    const int id = it->id;
    sFontIdCache.erase(it);
    if (!idInUse(id))
        QFontDatabase::removeApplicationFont(id);
}

void unloadAllFonts()
{
    QMutexLocker locker(&sCacheMutex);
    QSet<int> ids;
    for (const Registration &registration : qAsConst(sFontIdCache))
        ids.insert(registration.id);
    for (int id : qAsConst(ids))
        QFontDatabase::removeApplicationFont(id);
    sFontIdCache.clear();
}

QString addProjectFontFile(const QString &source, QString *error)
{
    const QFileInfo info(source);
    const QString name = info.completeBaseName();
    const QString suffix = '.' + info.suffix().toLower();
    const auto fail = [&](const char *message, const QString &argument) {
        *error = QCoreApplication::translate("FontSupport", message).arg(argument);
        return QString();
    };
    if (!kFontSuffixes.contains(suffix) || !isPlainName(name))
        return fail(QT_TRANSLATE_NOOP("FontSupport", "%1 is not a TrueType font file (.ttf or .ttc)."),
                    info.fileName());
    QFile file(source);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.isEmpty() || !QRawFont(bytes, kDefaultPointSize).isValid())
        return fail(QT_TRANSLATE_NOOP("FontSupport", "%1 cannot be read as a font."), info.fileName());
    if (name == kBuiltInFontName)
        return fail(QT_TRANSLATE_NOOP("FontSupport", "%1 has the name of the built-in font."), info.fileName());
    const QString present = getProjectFontFilePath(name);
    if (!present.isEmpty()) {
        QFile old(present);
        if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
            return name;
        return fail(QT_TRANSLATE_NOOP("FontSupport", "The project already has another font file named %1."), name);
    }
    const QString folder = projectFontsFolder();
    QSaveFile copy(folder + '/' + name + suffix);
    if (!QDir().mkpath(folder) || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()
        || !copy.commit())
        return fail(QT_TRANSLATE_NOOP("FontSupport", "%1 could not be copied into the project's fonts folder."),
                    info.fileName());
    return name;
}

QSize getTextSize(const QString &text, const QString &family, const QString &styleName, int pointSize)
{
    const QFontMetrics metrics(makeFont(family, styleName, pointSize, false));
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QImage createTextImage(const QString &text, const QColor &color, const QString &family, const QString &styleName,
                       int pointSize, bool allowFontMerging)
{
    const QFont font = makeFont(family, styleName, pointSize, allowFontMerging);
    const QFontMetrics metrics(font);
    const int width = qMax(1, metrics.horizontalAdvance(text));
    const int height = metrics.height();
    const int descent = metrics.descent();
    QImage image = transparentImage(width + 16, height + 16);
    QPainter painter(&image);
    painter.setPen(color);
    painter.setFont(font);
    painter.drawText(QRect(8, 8 - descent, width, height + descent), Qt::AlignCenter, text);
    painter.end();
    return image.copy(8, 7, width, height);
}

QImage createOutlinedTextImage(const QString &text, const QColor &fillColor, const QColor &outlineColor,
                               const QString &family, int pointSize)
{
    const QFont font = makeFont(family, QString(), pointSize, false);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text) + 2;
    const int height = metrics.height() + 2;
    const int baseline = height + 6;
    QImage image = transparentImage(width + 16, height + 16);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(outlineColor);
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j)
            painter.drawText(9 + i, baseline + j, text);
    }
    painter.setPen(fillColor);
    painter.drawText(9, baseline, text);
    painter.end();
    return image.copy(8, 8, width, height);
}

} // namespace FontSupport
