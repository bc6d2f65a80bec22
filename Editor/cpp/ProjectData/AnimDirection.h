#ifndef ANIMDIRECTION_H
#define ANIMDIRECTION_H

#include "AnimArea.h"
#include "AnimFrame.h"
#include "FieldRecord.h"

#include <QImage>
#include <QList>

// One display direction of a motion: its frames and its keyframed area timelines.
class AnimDirection : public FieldRecord<AnimDirection>
{
public:
    // A row of area keyframes: wall (0), hit (1), attack (2) area or connection point (3).
    class TimelineInfo : public FieldRecord<TimelineInfo>
    {
    public:
        TimelineInfo();

        static const FieldTable<TimelineInfo> &fields();
        static TimelineInfo *fromJson(const JsonWrapper &json);
        QString toJson(const QString &indent = QString()) const { return lineJson(indent); }
        // name, timelineType and the two view flags.
        QVariant getValue(const QString &name) const;

        int id() const { return intField("id"); }
        bool operator==(const TimelineInfo &other) const;

        AnimArea *getAreaAtFrame(int frame);
        // The index of the keyframe at frame, else -1; keyframeFrame gets the frame of the
        // last keyframe at or before frame (-1 for none).
        int getKeyframeIndex(int frame, int *keyframeFrame = nullptr) const;
        // A stored area value; a default area's for an index outside the list.
        QVariant getKeyframeValue(int index, const QString &key) const;
        // The value at frame, held or interpolated from the governing keyframe.
        QVariant getInterpolatedValue(int frame, const QString &key, int *keyframeFrame = nullptr) const;

        QList<AnimArea> areaList;
        // View state, not stored.
        bool previewVisible = true;
        bool locked = false;
    };

    AnimDirection();
    AnimDirection(const AnimDirection &other) = default;
    // Takes the identity, placement, resource, timelines and frames of other; the view state,
    // the image sizes, the cached images and the wall-and-hit flag stay as they are.
    AnimDirection &operator=(const AnimDirection &other);

    static const FieldTable<AnimDirection> &fields();
    static AnimDirection *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent = QString(), bool excludeUnused = false) const
    {
        return lineJson(indent, excludeUnused);
    }
    // The members by name and the derived firstFrameId and timelineIdList.
    QVariant getValue(const QString &name) const;

    int id() const { return intField("id"); }
    // Image sizes and cached images take no part.
    bool operator==(const AnimDirection &other) const;

    AnimFrame *getFrame(int frameId);
    TimelineInfo *getTimelineInfo(int timelineId);
    const TimelineInfo *getTimelineInfo(int timelineId) const;
    QList<AnimArea> *getAreaList(int timelineId);
    int getFrameIndexAtTime(int time300, int *start = nullptr) const;
    QVariant getFrameValue(int index, const QString &key) const;
    QVariant getFrameInterpolatedValue(int time300, const QString &key, int *start = nullptr) const;
    // The keyframe that governs frame: the one at it, else the one before it.
    int getAreaKeyframeIndex(int timelineId, int frame, int *keyframeFrame = nullptr) const;
    QVariant getAreaKeyframeValue(int timelineId, int index, const QString &key) const;
    QVariant getAreaInterpolatedValue(int timelineId, int frame, const QString &key, int *keyframeFrame = nullptr) const;

    QList<TimelineInfo> timelineInfoList;
    QList<AnimFrame> frameList;
    QImage icon;
    QImage image;
    // Set on a new direction until its first wall and hit keyframes exist; never stored.
    bool flagAddWallHitKeyframe = false;
};

#endif // ANIMDIRECTION_H
