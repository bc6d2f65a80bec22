#ifndef ANIMONLYDATA_H
#define ANIMONLYDATA_H

#include "ResourceFileData.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class JsonWrapper;
class PropertyNameTable;

// An animation the project takes over as a finished file: an animated GIF, a SpriteStudio
// project (with the files it uses beside it) or a JSON file. Its files are replaced through
// undoable swaps (ModifyAnimOnlyDataCommand); the animations are found by name.
class AnimOnlyData : public ResourceFileData
{
    Q_OBJECT
public:
    // One animation of the resource; times in 1/300 second.
    struct AnimationInfoData {
        QString name;
        int totalFrameCount = 0;
        QList<int> keyframeList;
        int imageWidth = -1;
        int imageHeight = -1;
        int originX = 0;
        int originY = 0;
        bool operator==(const AnimationInfoData &other) const;
    };
    enum FileType { FileGif, FileSpriteStudio, FileJson, FileOther };

    explicit AnimOnlyData(QObject *parent = nullptr);

    // Properties: id, name, filename, srcFilename.
    static int indexOf(const QString &property);
    QVariant getValue(int index) const;
    QVariant getValue(const QString &property) const;
    void setValue(int index, const QVariant &value);
    void setValue(const QString &property, const QVariant &value);
    void setFilename(const QString &filename);
    void setSrcFilename(const QString &srcFilename);

    const AnimationInfoData *getAnimationInfoData(const QString &animationName) const;
    // The resource of that id in the open project; null for none.
    static const AnimOnlyData *find(int id);
    QString getLinkJson() const;
    static int fileType(const QString &filename);
    // Asset names are plain file names: no folder part, nothing that leaves the resource's folder.
    static bool isPlainFileName(const QString &name);

    // Replaces the resource's files with those of a source file (empty: removes them), as an
    // undoable swap inside the open transaction. True, false outside a transaction, or the
    // error text for the user.
    QVariant changeAnimOnly(const QString &path);

    // "animations/007.gif", or "animations/007/hero.sspj" for a resource with asset files.
    QString regularFilename() const override;
    // Puts the main file and its assets at their regular place; false when a copy fails.
    bool save() override;

    // None, with a warning, for an item that cannot be read. Without "animationInfoList" the
    // animations come from info (JSON text), or from the resource's information file.
    static AnimOnlyData *fromJson(const JsonWrapper &json, const QString &info = QString());
    // One entry of "animationInfoList", read with the record's defaults.
    static AnimationInfoData animationInfoFromJson(const JsonWrapper &json);
    static AnimOnlyData *fromJson(const QString &text);
    bool loadInfo(const QString &info);
    // Options "excludeUnused" and "useRegularFilename".
    QString toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const;

    QList<AnimationInfoData> animationInfoList;
    // Further files the main file uses, by plain file name; empty for a single-file resource.
    QStringList assetFilenameList;

protected:
    QString filePrefix() const override { return "animations/"; }

private:
    static const PropertyNameTable &properties();
    static bool placeFiles(const QString &staging, const QString &folder, const QStringList &names);
    void changeValue(int index, const QVariant &value);
    void readLists(const JsonWrapper &json, bool withFolderPrefix);
    QString regularFolder() const;
};

#endif // ANIMONLYDATA_H
