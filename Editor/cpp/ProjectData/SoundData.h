#ifndef SOUNDDATA_H
#define SOUNDDATA_H

#include "RecordJson.h"
#include "ResourceFileData.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class PropertyNameTable;

// What BGM, sound effect and voice records share: all their fields and behaviour. The kind
// code (6 BGM, 7 sound effect, 8 voice) chooses the file prefix, the jump link and the
// collection. Property setters record undoable edits for a record of the open project
// (ModifySoundDataCommand).
class SoundData : public ResourceFileData
{
    Q_OBJECT
public:
    // Every field, the kind code included.
    SoundData &operator=(const SoundData &other);
    bool operator==(const SoundData &other) const;

    // Properties: id, name, filename, srcFilename, volume, pan, pitch, loop, srcLoop.
    static int indexOf(const QString &property);
    QVariant getValue(int index) const;
    QVariant getValue(const QString &property) const;
    void setValue(int index, const QVariant &value);
    void setValue(const QString &property, const QVariant &value);
    // Writes an editable property without recording an edit: for the record's edit command
    // and for records outside the project. False for the other properties.
    bool assignValue(int index, const QVariant &value);

    void setFilename(const QString &filename);
    void setSrcFilename(const QString &srcFilename);
    void setVolume(int volume);
    void setPan(int pan);
    void setPitch(int pitch);
    void setLoop(bool loop);
    void setSrcLoop(bool srcLoop);

    int volume() const { return mVolume; }
    int pan() const { return mPan; }
    int pitch() const { return mPitch; }
    bool loop() const { return mLoop; }
    bool srcLoop() const { return mSrcLoop; }

    // "bgm", "se" or "voice".
    QString getPrefix() const;
    QString getSoundLinkJson() const;
    // Replaces the audio file through copies in an undo temporary folder, always as an
    // undoable edit; an empty path removes the file. True, or the error text.
    QVariant changeSound(const QString &path);

    // Options "excludeUnused" and "useRegularFilename".
    QString toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const;

protected:
    SoundData(int dataType, QObject *parent);
    // A copy of every field, without parent.
    SoundData(const SoundData &other);

    QString filePrefix() const override { return "audio/" + getPrefix(); }

    // Reads one item into a new record of the kind; none, with a warning, when the item is no object.
    template<class T>
    static T *read(const JsonWrapper &json)
    {
        return RecordJson::readRecord<T>(json, T::staticMetaObject.className() + QString("::fromJson"),
                                         [&json](T &data) { data.readJson(json); });
    }

private:
    static const PropertyNameTable &properties();
    void changeValue(int index, const QVariant &value);
    void readJson(const JsonWrapper &json);

    int mVolume = 100;
    int mPan = 0;
    int mPitch = 0;
    bool mLoop = false;
    bool mSrcLoop = false;
};

#endif // SOUNDDATA_H
