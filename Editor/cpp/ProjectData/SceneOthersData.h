#ifndef SCENEOTHERSDATA_H
#define SCENEOTHERSDATA_H

#include "IdFieldRef.h"
#include "SceneCameraData.h"
#include "SceneCourseData.h"
#include "SceneLoopData.h"
#include "SceneSlopeData.h"

#include <QString>
#include <QVariant>

class JsonWrapper;
class PropertyHash;

// The record of a scene part that is neither an object nor a physics part: a camera, one of
// the three courses, a slope or a loop, chosen by othersType. The records of the other kinds
// keep what they hold and are neither read nor written.
class SceneOthersData
{
public:
    SceneOthersData() = default;

    static QString getTypeName(int othersType);
    // The scene part's own object, in which the kind's member stands; null on failure.
    static SceneOthersData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent) const;

    QVariant getValue(const QString &name) const;
    // Inside a transaction of a scene (id 0 or more) an undoable edit, else assigned; the
    // scene's parts are re-sorted afterwards.
    void setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value);
    // The direct assignment of the edit command.
    bool assignValue(const QString &name, const QVariant &value);

    // The id field of the camera or of a course point's assignment that a reference clean-up
    // target names ("pointIndex", "assignIndex"); empty for none.
    IdFieldRef findIdField(const PropertyHash &target);

    static QString getLinkJson(int sceneId, int scenePartId);

    bool operator==(const SceneOthersData &other) const;

    int othersType = -1;
    SceneSlopeData slope;
    SceneLoopData loop;
    SceneCourseData course;
    SceneCameraData camera;
};

#endif // SCENEOTHERSDATA_H
