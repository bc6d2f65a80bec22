#ifndef ANIMATIONDATA_H
#define ANIMATIONDATA_H

#include "AnimFrame.h"
#include "AnimMotion.h"
#include "AnimParticle.h"
#include "AnimResourceInfo.h"
#include "NameData.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QVariant>

class JsonWrapper;
class PropertyHash;

// An animation resource: a motion animation (motions of directions of frames, with area
// timelines), an effect animation (frames of its own) or a particle animation (emitters).
class AnimationData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    enum Type { Motion = 0, Effect = 1, Particle = 2 };
    static const int kDataType = 13;

    explicit AnimationData(QObject *parent = nullptr);
    // A copy of every record below; the cached images and image size stay empty.
    AnimationData(const AnimationData &other);

    // None, with a logged message, for a node that cannot be read.
    static AnimationData *fromJson(const JsonWrapper &json);
    static AnimationData *fromJson(const QString &text);
    // The node over several lines; extra (the tree's node members) is added as it stands.
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;

    // Shifts the selected keyframes (their cells, ascending) of one timeline row by offset
    // cells; the cells they occupy afterwards, the selection when the move is refused, or an
    // empty list for the frame row of a direction without an image.
    QList<int> moveKeyframes(int motionId, int directionId, int timelineId, const QList<int> &selection, int offset);
    // Removes the particle layer of that id.
    void removeParticleLayer(int particleId);

    // Deletes the cache file of one picture: the frame icon, the direction icon (motion and
    // direction ids), the motion icon (motion id), an own frame's icon (frame id only) or the
    // animation's icon (no further id).
    static void removeIconFile(int animationId, int motionId, int directionId, int frameId);
    // Reads the pictures of the motions, directions and frames back from the cache folder.
    void loadIconFiles();

    // The index of a property name; -1, with a warning, for an unknown one.
    static int indexOf(const QString &name);
    QVariant getValue(int index) const;
    QVariant getValue(const QString &name) const;

    // The frame row of the timeline view, addressed like a timeline.
    static const int kFrameTimelineId = 99999998;

    AnimMotion *getMotion(int motionId);
    AnimFrame *getFrame(int frameId);
    AnimParticle *getParticle(int particleId);
    AnimResourceInfo *resourceInfoById(int resourceInfoId);
    const AnimResourceInfo *resourceInfoById(int resourceInfoId) const;
    // The frames an edit of (motion, direction) works on: the direction's for a motion
    // animation, the own ones for an effect animation; null for a particle animation or a
    // motion or direction that does not exist.
    QList<AnimFrame> *frameListOf(int motionId, int directionId);
    static int resourceInfoIndexOf(const QString &name);

    // The frame covering time300 (1/300 s) and its start, -1 for none.
    static int getFrameListIndexAtTime(const QList<AnimFrame> &frames, int time300, int *start = nullptr);
    // A stored frame value; a default frame's for an index outside the list.
    static QVariant getFrameListValue(const QList<AnimFrame> &frames, int index, const QString &key);
    // The value at time300, held or interpolated between frames.
    static QVariant getFrameListInterpolatedValue(const QList<AnimFrame> &frames, int time300, const QString &key,
                                                  int *start = nullptr);
    int getFrameIndexAtTime(int time300, int *start = nullptr) const;
    QVariant getFrameValue(int index, const QString &key) const;
    QVariant getFrameInterpolatedValue(int time300, const QString &key, int *start = nullptr) const;

    // The timeline view's cells (1/60 s) of a row's keyframes, of the keyframe at a cell, and
    // of a keyframe (frame id in the frame row, area index in an area row).
    QList<int> getTimelineKeyframeList(int motionId, int directionId, int timelineId);
    int getTimelineCellId(int motionId, int directionId, int timelineId, int cell);
    int getTimelineCellIndex(int motionId, int directionId, int timelineId, int frameIdOrAreaIndex);
    int getFrameCellIndex(int frameId) const;

    // The file of a project particle image below the project folder ("img/particle007.png"),
    // or the built-in resource of a negative id.
    static QString getParticleImagePath(int id);

    // Adds a particle animation made from a built-in sample archive after the tree item (into
    // it when it is a folder, at the end of the tree when there is none); its id, or -1.
    static int addParticleSample(int treeItemId, const QString &name, const QString &sampleName);

    // {"region": 2, "animationId": id, "refresh": true} with the extras.
    static QString getAnimationLinkJson(int animationId, QVariantHash extras = QVariantHash());
    QString getAnimationLinkJson(const QVariantHash &extras = QVariantHash()) const;

    // The animation's own scalar members by name (name, memo, type, origin, effect settings);
    // invalid, or false, for any other name.
    QVariant field(const QString &name) const;
    bool setField(const QString &name, const QVariant &value);

    // Takes every stored member of other; the cached images and image size stay.
    void assign(const AnimationData &other);
    // Equal stored members; cached images and image sizes take no part.
    bool operator==(const AnimationData &other) const;
    bool operator!=(const AnimationData &other) const { return !(*this == other); }

    int type = Motion;
    int originType = 0;
    int originX = 0;
    int originY = 0;
    QList<AnimResourceInfo> resourceInfoList;
    QList<AnimMotion> motionList;
    QList<AnimParticle> particleList;
    QString memo;
    int frameCount300 = 10;
    int loopCount = 1;
    bool infiniteLoop = false;
    bool reversePlay = false;
    QString animationName;
    QList<AnimFrame> frameList;
    QImage icon;
    QImage image;
    int imageWidth = 0;
    int imageHeight = 0;

signals:
    void changed(int id);

private:
    void read(const JsonWrapper &json);
    // One step of an edit: a command while the animation belongs to the project, else direct.
    void edit(const PropertyHash &target, const QVariant &value);
    QList<int> moveAreaKeyframes(int motionId, AnimDirection *direction, int timelineId, const QList<int> &selection, int offset);
    QList<int> moveFrameKeyframes(int motionId, int directionId, const QList<int> &selection, int offset);
    bool moveFrameKeyframe(int motionId, int directionId, int cell, int offset, int *newCell);
    bool sameMembers(const AnimationData &other) const;
    bool sameImagesOfDirections(const AnimationData &other) const;
    // Saves every picture to its cache file, or deletes the file of an empty one.
    void writeIconFiles() const;
    // The frames and resource info of the frame row; false when the row has no cells.
    bool frameRow(int motionId, int directionId, const QList<AnimFrame> **frames);
    QStringList typeMembers(bool excludeUnused) const;
};

#endif // ANIMATIONDATA_H
