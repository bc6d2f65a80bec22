/*
 * Turns the kept JSON of an animation-only resource into a list of names, keyframes and lengths,
 * converting values by their field type, and looks such a resource up by id in the open project.
 */
#include "AnimOnlyAnimation.h"

#include "AnimOnlyData.h"
#include "FieldValue.h"
#include "ProjectData.h"

#include <QJsonArray>
#include <QJsonObject>

QList<AnimOnlyAnimation> AnimOnlyAnimation::listOf(const AnimOnlyData &resource)
{
    QList<AnimOnlyAnimation> animations;
    for (const QJsonValue &entry : resource.keptJson.value("animationInfoList").toArray()) {
        // An entry that is no object reads as an empty one and still adds an animation, so
        // positions in the result match those in the JSON list.
        const QJsonObject item = entry.toObject();
        AnimOnlyAnimation animation;
        animation.name = FieldValue::fromJson(item.value("name"), FieldType::Text).toString();
        animation.total = FieldValue::fromJson(item.value("totalFrameCount"), FieldType::Int).toInt();
        for (const QJsonValue &keyframe : item.value("keyframeList").toArray())
            animation.keyframes.append(FieldValue::fromJson(keyframe, FieldType::Int).toInt());
        animations.append(animation);
    }
    return animations;
}

const AnimOnlyData *AnimOnlyAnimation::resource(int animOnlyId)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<AnimOnlyData>().getData(animOnlyId) : nullptr;
}
