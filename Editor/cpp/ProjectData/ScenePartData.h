#ifndef SCENEPARTDATA_H
#define SCENEPARTDATA_H

#include "KeptJson.h"
#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class ScenePartData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit ScenePartData(QObject *parent = nullptr);

    static ScenePartData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;
    QVariant getValue(const QString &property) const;

    // What the part is: an object, a physics part, another part (camera, course ...) or a portal.
    int partType = -1;

    // What the editor does not model of this record yet, written back unchanged.
    KeptJson keptJson;
};

#endif // SCENEPARTDATA_H
