#include "ImportExportTreeListModel.h"

#include "ProjectData.h"
#include "ProjectData/ImportExport.h"
#include "UndoRedo.h"

ImportExportTreeListModel::ImportExportTreeListModel(QObject *parent)
    : QObject(parent)
{
}

void ImportExportTreeListModel::setErrorText(const QString &text)
{
    if (mErrorText == text)
        return;
    mErrorText = text;
    emit errorTextChanged();
}

QStringList ImportExportTreeListModel::getItemNameList() const
{
    QStringList names;
    ProjectData *project = ProjectData::instance();
    if (!project)
        return names;
    const char *getter = nullptr;
    switch (mType) {
    case ProjectData::DataTypeScene: getter = "getSceneDataValue"; break;
    case ProjectData::DataTypeTileset: getter = "getTilesetDataValue"; break;
    case ProjectData::DataTypeObject: getter = "getObjectDataValue"; break;
    case ProjectData::DataTypeAnimation: getter = "getAnimationDataValue"; break;
    default: return names;
    }
    for (int id : mItemIdList) {
        QVariant name;
        QMetaObject::invokeMethod(project, getter, Q_RETURN_ARG(QVariant, name), Q_ARG(int, id),
                                  Q_ARG(QString, QStringLiteral("name")));
        names.append(name.toString());
    }
    return names;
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
    const ProjectData *project = ProjectData::instance();
    const bool done = project
            && ImportExport::exportAssets(*project, mType, mItemIdList, path, title, author, description, &error);
    setErrorText(done ? QString() : (error.isEmpty() ? tr("Failed to create a exported file.") : error));
    return done;
}

QList<int> ImportExportTreeListModel::importAssets(const QString &path)
{
    ProjectData *project = ProjectData::instance();
    UndoRedo *undoRedo = UndoRedo::instance();
    if (!project || !undoRedo) {
        setErrorText(tr("Failed to import."));
        return {};
    }
    QString error;
    undoRedo->beginSequence("import");
    const QList<int> ids = ImportExport::importAssets(*project, mType, path, &error);
    undoRedo->endSequence();
    if (!error.isEmpty())
        undoRedo->rollBackLastSequence();
    setErrorText(error);
    return ids;
}
