#include "ImportExportTreeListModel.h"

#include "ProjectData.h"
#include "ProjectData/ImportExport.h"
#include "ProjectData/ImportExportReferences.h"

ImportExportTreeListModel::ImportExportTreeListModel(QObject *parent)
    : QObject(parent)
{
}

ImportExportTreeListModel::~ImportExportTreeListModel() = default;

ImportExport *ImportExportTreeListModel::worker()
{
    // The project singleton may come after the dialogs; the worker follows the open one.
    ProjectData *project = ProjectData::instance();
    if (!project)
        return nullptr;
    if (!mWorker)
        mWorker = std::make_unique<ImportExport>(*project);
    return mWorker.get();
}

void ImportExportTreeListModel::setErrorText(const QString &text)
{
    if (mErrorText == text)
        return;
    mErrorText = text;
    emit errorTextChanged();
}

QString ImportExportTreeListModel::title() const { return mWorker ? mWorker->title() : QString(); }
QString ImportExportTreeListModel::author() const { return mWorker ? mWorker->author() : QString(); }
QString ImportExportTreeListModel::description() const { return mWorker ? mWorker->description() : QString(); }

QVariantList ImportExportTreeListModel::getRowList() const
{
    static const QList<QPair<int, const char *>> folders = {
        { ProjectData::DataTypeScene, QT_TR_NOOP("Scene") },
        { ProjectData::DataTypeTileset, QT_TR_NOOP("Tileset") },
        { ProjectData::DataTypeAnimation, QT_TR_NOOP("Animation") },
        { ProjectData::DataTypeObject, QT_TR_NOOP("Object") },
        { ProjectData::DataTypeImage, QT_TR_NOOP("Image") },
        { ProjectData::DataTypeFont, QT_TR_NOOP("Font") },
        { ProjectData::DataTypeText, QT_TR_NOOP("Text") },
        { ProjectData::DataTypeMovie, QT_TR_NOOP("Movie") },
        { ProjectData::DataTypeBgm, QT_TR_NOOP("BGM") },
        { ProjectData::DataTypeSe, QT_TR_NOOP("SE") },
        { ProjectData::DataTypeVoice, QT_TR_NOOP("Voice") },
        { ProjectData::DataTypeVariable, QT_TR_NOOP("Variable") },
        { ProjectData::DataTypeSwitch, QT_TR_NOOP("Switch") },
        { ImportExportReferences::kOperationKey, QT_TR_NOOP("Operation key") },
        { ImportExportReferences::kParticleImage, QT_TR_NOOP("Particle image") },
    };
    // Operation keys, particle images and font files have no data type of their own.
    const int noType = 20;
    QVariantList rows;
    if (!mWorker)
        return rows;
    for (const auto &folder : folders) {
        const QMap<int, AssetEntry> set = mWorker->idSet(folder.first);
        if (set.isEmpty())
            continue;
        const int rowType = folder.first == ImportExportReferences::kOperationKey
                        || folder.first == ImportExportReferences::kParticleImage
                ? noType
                : folder.first;
        bool allCaution = true;
        QVariantList items;
        for (auto it = set.begin(); it != set.end(); ++it) {
            allCaution = allCaution && it->caution;
            items.append(QVariantMap { { "name", it->name }, { "type", rowType }, { "id", it.key() },
                                       { "caution", it->caution }, { "folder", false } });
        }
        rows.append(QVariantMap { { "name", tr(folder.second) }, { "type", rowType }, { "id", -1 },
                                  { "caution", allCaution }, { "folder", true } });
        rows.append(items);
    }
    const QMap<QString, AssetEntry> fonts = mWorker->fontFileSet();
    if (fonts.isEmpty())
        return rows;
    bool allCaution = true;
    QVariantList items;
    for (const AssetEntry &font : fonts) {
        allCaution = allCaution && font.caution;
        items.append(QVariantMap { { "name", font.name }, { "type", noType }, { "id", -1 },
                                   { "caution", font.caution }, { "folder", false } });
    }
    rows.append(QVariantMap { { "name", tr("TrueType font") }, { "type", noType }, { "id", -1 },
                              { "caution", allCaution }, { "folder", true } });
    rows.append(items);
    return rows;
}

void ImportExportTreeListModel::refreshForExport()
{
    setErrorText(QString());
    if (ImportExport *exchange = worker())
        exchange->refreshForExport(mType, mItemIdList);
}

QString ImportExportTreeListModel::getExportPath(const QString &chosen)
{
    QString error;
    const QString path = ImportExport::exportPath(chosen, &error);
    setErrorText(error);
    return path;
}

bool ImportExportTreeListModel::exportAssets(const QString &path, const QString &title, const QString &author,
                                             const QString &description)
{
    QString error;
    ImportExport *exchange = worker();
    const bool done = exchange && exchange->exportAssets(path, title, author, description, &error);
    setErrorText(done ? QString() : (error.isEmpty() ? tr("Failed to create a exported file.") : error));
    return done;
}

bool ImportExportTreeListModel::refreshForImport(const QString &path)
{
    QString error;
    ImportExport *exchange = worker();
    const bool done = exchange && exchange->refreshForImport(path, &error);
    setErrorText(done ? QString() : (error.isEmpty() ? tr("Failed to get the assets.") : error));
    emit archiveChanged();
    return done;
}

QList<int> ImportExportTreeListModel::importAssets()
{
    QString error;
    ImportExport *exchange = worker();
    const bool done = exchange && exchange->importAssets(&error);
    setErrorText(done ? QString() : (error.isEmpty() ? tr("Failed to import the exported file.") : error));
    return done ? exchange->importedIds(mType) : QList<int>();
}
