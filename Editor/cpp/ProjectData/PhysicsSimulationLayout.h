#ifndef PHYSICSSIMULATIONLAYOUT_H
#define PHYSICSSIMULATIONLAYOUT_H

#include "ScenePartData.h"
#include "TreeItem.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

// The physics layout of an object as the test play simulates it: a flat copy in which the
// joint ends held by the object itself hang on an invisible 1 x 1 rectangle that a new pin
// keeps in place. The object's own layout is not changed.
class PhysicsSimulationLayout
{
public:
    explicit PhysicsSimulationLayout(const TreeDataTemplate<ScenePartData> &layout);

    // The parts as JSON objects, anchors included, each with its position as priority.
    QList<QJsonObject> parts() const { return mParts; }
    // The parts' texts for the object document whose indent is indent, each at that indent and
    // closed by the "folder" key: a flat list without folders.
    QStringList texts(const QString &indent, bool excludeUnused) const;

    // Puts a new rectangle at (x, y), held there by a new pin, and points the end's id field
    // at the rectangle. The rectangle goes to the front of parts, the pin to the end.
    static void addPinnedRectangle(QList<QJsonObject> *parts, QList<int> *idsInUse, int *priority, int *connectId,
                                   int x, int y);

private:
    void anchorEnds(QJsonObject *part, const QList<int> &anchored, QList<QJsonObject> *front,
                    QList<QJsonObject> *back, QList<int> *ids, int *priority) const;

    QList<QJsonObject> mParts;
};

#endif // PHYSICSSIMULATIONLAYOUT_H
