#ifndef SCENEDATA_H
#define SCENEDATA_H

#include "KeptJson.h"
#include "NameData.h"
#include "ScenePartData.h"
#include "TreeItem.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class SceneData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit SceneData(QObject *parent = nullptr);

    static SceneData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused, bool withoutParts) const;
    QVariant getValue(const QString &property) const;

    TreeDataTemplate<ScenePartData> scenePartList;

    // What the editor does not model of this record yet, written back unchanged.
    KeptJson keptJson;
};

#endif // SCENEDATA_H
