#ifndef ANIMATIONDATA_H
#define ANIMATIONDATA_H

#include "AnimFrame.h"
#include "AnimMotion.h"
#include "AnimOnlyData.h"
#include "AnimParticle.h"
#include "AnimResourceInfo.h"
#include "NameData.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QVariant>

#include <memory>

class JsonWrapper;
class RecordEdit;
class PropertyHash;

// An animation resource: a motion animation (motions of directions of frames, with area
// timelines), an effect animation (frames of its own) or a particle animation (emitters).
class AnimationData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    enum Type { Motion = 0, Effect = 1, Particle = 2 };
    static constexpr int kDataType = 13;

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
    // Rebuilds the frames of a direction (or the own frames, ids -1) from its resource: one
    // frame for an image sheet, one per keyframe of an animation-only animation.
    void remakeFrameList(int motionId, int directionId);
    // Rebuilds the frames of a direction of the project animation (or its own frames) as one
    // frame per keyframe of the animation-only animation, ids from 0, unless they already
    // start at its keyframes and end at its total.
    static void makeFrameList(const AnimOnlyData::AnimationInfoData &info, int animationId, int motionId,
                              int directionId);

    // Edits of a project animation are undoable: inside the caller's transaction, or in a step
    // of their own. Records that are not part of the project are changed directly.

    // Properties by index or name; "firstMotionId" and "firstFrameId" add a first record.
    void setValue(int index, const QVariant &value);
    void setValue(const QString &name, const QVariant &value);
    void setName(const QString &name) override;
    void setAnimationName(const QString &name);
    void setMotionValue(int motionId, const QString &name, const QVariant &value);
    void setDirectionValue(int motionId, int directionId, const QString &name, const QVariant &value);
    void setFrameValue(int motionId, int directionId, int frameId, const QString &name, const QVariant &value);
    // Takes the values of source into the frame, which keeps its id.
    void setFrame(int motionId, int directionId, int frameId, const AnimFrame &source);
    void setTimelineValue(int motionId, int directionId, int timelineId, const QString &name, const QVariant &value);
    void setKeyframeValue(int motionId, int directionId, int timelineId, int areaIndex, const QString &name,
                          const QVariant &value);
    void setParticleValue(int particleId, const QString &name, const QVariant &value);
    void setParticle(int particleId, const AnimParticle &source);
    void setResourceInfoValue(int index, int property, const QVariant &value);
    void setResourceInfoValue(int index, const QString &property, const QVariant &value);
    // Replaces the resource list by [id, image, imageId, hdivCount, vdivCount] entries; the
    // directions follow their resource, or lose their frames when it is gone.
    void setResourceInfoList(const QVariantList &list);
    void setTimelineName(int timelineId, const QString &name);
    // Gives the timeline at index of the direction the values of the timeline the text holds.
    void setTimelineInfo(int motionId, int directionId, int timelineInfoIndex, const QString &timelineJson);
    // The first wall and hit keyframes of a new direction, sized by its first captured image.
    void addWallHitKeyframe(int motionId, int directionId, int width, int height);

    // Adding. New ids are the smallest free of the receiving list; results are ids, -1 for none.
    int appendNewMotion();
    int insertNewMotion(int motionIndex);
    int appendNewDirection(int motionId);
    int insertNewDirection(int motionId, int directionIndex);
    // Appends the frame with a new id, its cell brought into the resource's range.
    int appendFrame(int motionId, int directionId, AnimFrame frame, const AnimResourceInfo *info);
    void insertFrame(int motionId, int directionId, int frameIndex, const AnimFrame &frame);
    // A connection timeline of that id for every direction.
    void addTimelineInfo(int timelineId, const QString &name);
    void appendTimelineInfo(int motionId, int directionId, const AnimDirection::TimelineInfo &timeline);
    void insertArea(int motionId, int directionId, int timelineId, int areaIndex, const AnimArea &area);
    // Takes the values of area, its cell included, into the keyframe at that index.
    void setArea(int motionId, int directionId, int timelineId, int areaIndex, const AnimArea &area);
    // A keyframe at the cell holding the values the timeline shows there.
    void makeKeyframe(int motionId, int directionId, int timelineId, int frame);
    int addParticleLayer(bool undoable);
    // Pasting parts copied from any animation. The copied resource info is matched to this
    // animation's own: the one with the same sheet and cuts, else the first image sheet for an
    // image, else none. Ids and names are made unique; cells stay inside the matched sheet.
    int matchPastedResourceInfo(const AnimResourceInfo *pasted) const;
    int pasteMotion(AnimMotion motion, const QList<std::shared_ptr<AnimResourceInfo>> &resources);
    int pasteDirection(int motionId, AnimDirection direction, const AnimResourceInfo *resource);
    int pasteParticleLayer(AnimParticle layer);
    // A track (connection tracks go to every direction, the areas only to this one); areas at
    // or after the direction's end are dropped.
    int pasteTimelineInfo(int motionId, int directionId, AnimDirection::TimelineInfo timeline);
    // Keyframes pasted at a cell of the frame row (frames) or of an area row (areas, their
    // cells relative to the first): they overwrite what they cover and the keyframes after
    // them keep their places. The cells of the pasted keyframes; none when nothing changed.
    QList<int> pasteFrameKeyframes(int motionId, int directionId, int cell, QList<AnimFrame> pasted);
    QList<int> pasteAreaKeyframes(int motionId, int directionId, int timelineId, int cell, QList<AnimArea> pasted);
    // Directions whose resource is gone take the first one (or none).
    void adjustResourceInfo(int motionId);
    // Cells outside a changed sheet go back to the first; the icons are drawn anew.
    void adjustFrameImage(int motionId, int directionId, const AnimResourceInfo &info);

    // Removing and reordering.
    void deleteMotion(int motionIndex);
    void deleteDirection(int motionId, int directionIndex);
    void deleteFrame(int motionId, int directionId, int frameIndex);
    void deleteTimelineInfo(int motionId, int directionId, int timelineIndex);
    // Removes the connection timeline of that id from every direction.
    void deleteConnectionTimeline(int timelineId);
    void deleteArea(int motionId, int directionId, int timelineId, int areaIndex);
    // The keyframe starting at a timeline cell; the first frame stays.
    void deleteKeyframe(int motionId, int directionId, int timelineId, int cell);
    void deleteResourceInfo(int resourceInfoId);
    // Removes the resource info alone: its directions keep their frames for the material they
    // are pointed at next. The last one goes as deleteResourceInfo, since no material would be
    // left for those frames.
    void removeResourceInfo(int resourceInfoId);
    // A resource info with the smallest free id of at least 0; its id.
    int appendResourceInfo(bool image, int imageId, int hdivCount, int vdivCount);
    // Takes the four values into the resource info of that id, if there is one, as they are: the
    // frames drawn from it keep their cells.
    void setResourceInfo(int resourceInfoId, bool image, int imageId, int hdivCount, int vdivCount);
    // Points a direction at a resource of the animation: its frames' cells stay inside a
    // sheet, an animation-only resource brings the frames of its first animation.
    void chooseDirectionResourceInfo(int motionId, int directionId, int resourceInfoId);
    void exchangeMotions(int src, int dst);
    void exchangeDirections(int motionId, int src, int dst);
    void exchangeFrames(int motionId, int directionId, int src, int dst);
    void exchangeTimelines(int motionId, int directionId, int src, int dst);
    void exchangeParticleLayers(int src, int dst);
    void cleanFrameIcons() const;
    // Brings the frames drawn from the resource (an image, or an animation-only resource)
    // back inside its division and drops their stale icons, after that resource changed.
    void adjustFrameImages(bool image, int resourceId);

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
    static constexpr int kFrameTimelineId = 99999998;

    AnimMotion *getMotion(int motionId);
    AnimFrame *getFrame(int frameId);
    AnimParticle *getParticle(int particleId);
    AnimResourceInfo *resourceInfoById(int resourceInfoId);
    const AnimResourceInfo *resourceInfoById(int resourceInfoId) const;
    // Where the animation's origin lies from the top-left corner of the box around the frame's
    // turned, scaled and shifted image (frameId -1: the first frame); (0, 0), with a warning,
    // for a missing frame or a particle animation. A motion's image is as large as its direction
    // stored, or pictureSize when another picture stands in for a direction not yet captured.
    void getImageOriginXy(int motionId, int directionId, int frameId, double *x, double *y,
                          const QSize &pictureSize = QSize());
    // The frames an edit of (motion, direction) works on: the direction's for a motion
    // animation, the own ones for an effect animation; null for a particle animation or a
    // motion or direction that does not exist.
    QList<AnimFrame> *frameListOf(int motionId, int directionId);
    static int resourceInfoIndexOf(const QString &name);
    // A property of the resource info at index ("id", "image", "imageId", "hdivCount",
    // "vdivCount"); a default resource's, with a warning, outside the list. An effect
    // animation asked for its first resource while it has none is given one.
    QVariant getResourceInfoValue(int index, int propertyIndex);
    QVariant getResourceInfoValue(int index, const QString &propertyName);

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
    // The cells (1/60 s) of a direction's frames, or of an effect's own: 0 without a resource.
    int getTimelineCellCount(int motionId, int directionId);
    // [whether a keyframe starts at the cell, its valid flag] of a track or of the frame row.
    QVariant getTimelineKeyframeInfo(int motionId, int directionId, int timelineId, int cell);

    // The file of a project particle image below the project folder ("img/particle007.png"),
    // or the built-in resource of a negative id.
    static QString getParticleImagePath(int id);

    // The animation of a built-in particle sample archive (":/resource/assets/<name>.tslexport");
    // null, with a warning, for a name that is no sample or an archive without an animation.
    static std::unique_ptr<AnimationData> readParticleSample(const QString &sampleName);
    // Adds a particle animation made from a built-in sample archive after the tree item (into
    // it when it is a folder, at the end of the tree when there is none); its id, or -1.
    static int addParticleSample(int treeItemId, const QString &name, const QString &sampleName);

    // What a frame is drawn from: the image sheet or animation-only resource, its cells and the
    // cell or animation of the frame.
    struct ResourceTuple {
        bool isImage = true;
        int id = -1;
        QString filename;
        int hdivCount = 1;
        int vdivCount = 1;
        int cellIndex = 0;
        QString animationName;
        QVariantList toList() const
        {
            return { isImage, id, filename, hdivCount, vdivCount, cellIndex, animationName };
        }
    };
    static void getResourceInfoDetail(const AnimResourceInfo &info, ResourceTuple *tuple);
    static void getFrameResourceInfo(int animationId, const AnimDirection &direction, const AnimFrame &frame,
                                     ResourceTuple *tuple);
    // With the cell of the direction's first frame.
    static void getDirectionResourceInfo(int animationId, const AnimDirection &direction, ResourceTuple *tuple);
    // The first direction's, else the animation's first resource.
    static void getMotionResourceInfo(int animationId, const AnimMotion &motion, ResourceTuple *tuple);
    // "Image:<name> <h>x<v>" for an image sheet, "AnimOnly:<name>" for an animation-only
    // resource, "None" when no record has the id (translated words).
    static QString getResourceInfoLabel(bool image, int itemId, int hdivCount, int vdivCount);
    // Row by row: imageTileY * hdivCount + imageTileX.
    static int cellIndexOf(const AnimFrame &frame, int hdivCount);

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
    static const QStringList &resourceInfoNames();
    bool refusesName(bool known, const char *method, const char *text, const QString &name) const;
    void read(const JsonWrapper &json);
    // One step of an edit: a command while the animation belongs to the project, else direct.
    void edit(const PropertyHash &target, const QVariant &value);
    // Keeps the steps of one operation in one undo step when no transaction is open.
    std::unique_ptr<RecordEdit> openEdit(const char *name) const;
    AnimDirection *getDirection(int motionId, int directionId);
    // Whether a direction holds the timeline, of the given type unless that is negative.
    bool holdsTimeline(int timelineId, int timelineType = -1) const;
    // The default direction of a motion: timelines after the template's, the first resource.
    AnimDirection newDirection(const AnimMotion &motion) const;
    // The first direction of the first motion that has one: its connection timelines are those
    // every direction holds. Null when no motion has a direction.
    const AnimDirection *templateDirection() const;
    // A direction from elsewhere takes the template's connection timelines in place of its own.
    void matchConnectionTimelines(AnimDirection *direction) const;
    // The frames a resource gives the named animation. A missing animation is warned about,
    // except for a new direction over a resource that has no animations at all.
    enum class Use { NewDirection, Rebuild };
    QList<AnimFrame> framesOfResource(const AnimResourceInfo *info, const QString &name, int defaultLength,
                                      Use use, bool *found) const;
    void clearFrameListDirectly(int motionId, int directionId);
    // A pasted direction with its id, name, matched resource and renumbered frames.
    AnimDirection pastedDirection(AnimDirection direction, int directionId, const QString &name,
                                  const AnimResourceInfo *resource) const;
    void removePastedIcons(int motionId, const AnimDirection &direction) const;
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
