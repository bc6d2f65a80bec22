/*
 * Keeps a one-column list of font names in step with the project, and writes a JSON tree of the
 * font files for a chooser. The list is rebuilt whole by refresh, on construction and after
 * addFile has added a font; getIndexByName searches the rows of the last refresh. The tree does
 * not use the rows: it reads the fonts folder anew at each call.
 */
#include "FontFamilyListModel.h"

#include "ProjectData.h"
#include "tool/FontSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QDir>

namespace {

const char *const kSource = "cpp/quick/FontFamilyListModel";

QString fontEntry(const QString &name)
{
    // The template has no quotes around %1, so getJsonString has to supply them along with the
    // escaping.
    return QString("{ \"id\": -1, \"name\": %1 }").arg(JsonWrapper::getJsonString(name));
}

} // namespace

FontFamilyListModel::FontFamilyListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setItemRoleNames({ { Qt::DisplayRole, "name" } });
    setColumnCount(1);
    refresh();
}

FontFamilyListModel::~FontFamilyListModel()
{
    qDebug() << kSource << "FontFamilyListModel::~FontFamilyListModel";
}

void FontFamilyListModel::refresh()
{
    qDebug() << kSource << "FontFamilyListModel::refresh";
    clear();
    // clear() also drops the column count to zero.
    setColumnCount(1);
    const QStringList names = QStringList(FontSupport::kBuiltInFontName) + FontSupport::getProjectFontNameList();
    for (const QString &loaded : FontSupport::getLoadedFontNameList()) {
        // names holds the built-in font too, so that one is never unloaded here.
        if (!names.contains(loaded))
            FontSupport::unloadFont(loaded);
    }
    for (const QString &name : names)
        appendRow(new QStandardItem(name));
}

QVariantMap FontFamilyListModel::addFile(const QString &path)
{
    QString error;
    const QString name = FontSupport::addProjectFontFile(path, &error);
    if (name.isEmpty())
        return { { "error", error } };
    refresh();
    return { { "name", name } };
}

int FontFamilyListModel::getIndexByName(const QString &name) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->text() == name)
            return row;
    }
    return -1;
}

QString FontFamilyListModel::getFontTreeJson() const
{
    QStringList entries = { fontEntry(FontSupport::kBuiltInFontName), "{ \"separator\": true }" };
    const ProjectData *project = ProjectData::instance();
    const QDir folder((project ? project->getProjectPath() : QString()) + "/fonts");
    // Without a project the path above is just "/fonts", so the project is tested before the
    // folder counts.
    if (!project || !folder.exists()) {
        qWarning() << kSource << "projectPath not found";
        return QString();
    }
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::NoSort)) {
        // The suffix matches in either letter case and its four characters are cut off:
        // "Title.TTF" is listed as "Title".
        if (file.fileName().endsWith(".ttf", Qt::CaseInsensitive))
            entries.append(fontEntry(file.fileName().chopped(4)));
    }
    return QString("{ \"id\": -1, \"name\": \"/\", \"folder\": true, \"children\": [ %1 ] }").arg(entries.join(", "));
}
