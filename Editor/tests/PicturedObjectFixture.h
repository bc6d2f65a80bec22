/*
 * Builds the two halves of a picture test's data: an object as JSON whose action points at a
 * motion, and a loaded animation that holds such a motion. The object names animation 2 and motion
 * 1, and the animation's one motion has id 1, so the two meet when pictureAnimation is called with
 * id 2.
 */
#pragma once

#include "ActionGraphFixture.h"
#include "ProjectData/AnimationData.h"

#include <QImage>

// Object 8, whose first action 3 shows motion 1 of animation 2.
inline QJsonObject picturedObject()
{
    QJsonObject pictured = actiongraph::objectJson({ actiongraph::action(3, 0, 0, 32, 32) }, {}, {});
    pictured.insert("id", 8);
    pictured.insert("animationId", 2);
    pictured.insert("initialActionId", 3);
    QJsonArray actions = pictured.value("actionList").toArray();
    // QJson values are copied out, so the changed action goes back into the array and the array
    // into the object; without both writes animMotionId would be lost.
    QJsonObject stand = actions.at(0).toObject();
    stand.insert("animMotionId", 1);
    actions[0] = stand;
    pictured.insert("actionList", actions);
    return pictured;
}

// A motion animation of one direction with one frame of the given size, whose origin kind and point are given.
inline AnimationData *pictureAnimation(int id, int width, int height, int originType, int originX, int originY)
{
    const QJsonObject frame { { "id", 0 }, { "frameCount300", 5 }, { "scalingX", 100.0 }, { "scalingY", 100.0 } };
    const QJsonObject direction { { "id", 1 }, { "name", "Down" }, { "timelineInfoList", QJsonArray() },
                                  { "frameList", QJsonArray { frame } }, { "imageWidth", width },
                                  { "imageHeight", height } };
    const QJsonObject motion { { "id", 1 }, { "name", "Stand" }, { "directionList", QJsonArray { direction } } };
    AnimationData *animation = AnimationData::fromJson(JsonWrapper(QJsonObject {
            { "id", id }, { "name", "anim" }, { "type", 0 }, { "folder", false }, { "originType", originType },
            { "originX", originX }, { "originY", originY }, { "resourceInfoList", QJsonArray() },
            { "motionList", QJsonArray { motion } } }));
    // A QImage made from a size has uninitialised pixels, so rely on its size alone.
    animation->motionList[0].directionList[0].image = QImage(width, height, QImage::Format_ARGB32);
    return animation;
}
