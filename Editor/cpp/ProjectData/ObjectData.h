#ifndef OBJECTDATA_H
#define OBJECTDATA_H

#include "KeptJson.h"
#include "NameData.h"
#include "ScenePartData.h"
#include "SwitchData.h"
#include "TreeItem.h"
#include "VariableData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class ObjectData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit ObjectData(QObject *parent = nullptr);

    static ObjectData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool withPreviewData, bool excludeUnused) const;
    QVariant getValue(const QString &property) const;

    // Whether the player can operate the object; folders are never operatable.
    bool operatable = true;

    // The object's own variables, switches and physics layout.
    TreeDataTemplate<VariableData> variableList;
    TreeDataTemplate<SwitchData> switchList;
    TreeDataTemplate<ScenePartData> physicsPartList;

    // What the editor does not model of this record yet, written back unchanged.
    KeptJson keptJson;
};

#endif // OBJECTDATA_H
