#ifndef SOUNDDATA_H
#define SOUNDDATA_H

#include "MediaFileData.h"

#include <QObject>
#include <QString>
#include <QVariant>

class JsonWrapper;
class PropertyNameTable;

// What BGM, sound effect and voice records share: all their fields and behaviour. The kind
// code (6 BGM, 7 sound effect, 8 voice) chooses the file prefix, the jump link and the
// collection (edits through ModifySoundDataCommand).
class SoundData : public MediaFileData
{
    Q_OBJECT
public:
    // Every field, the kind code included.
    SoundData &operator=(const SoundData &other);
    bool operator==(const SoundData &other) const;

    // Properties: id, name, filename, srcFilename, volume, pan, pitch, loop, srcLoop.
    static int indexOf(const QString &property);

    void setPan(int pan);
    void setPitch(int pitch);
    void setLoop(bool loop);
    void setSrcLoop(bool srcLoop);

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

protected:
    SoundData(int dataType, QObject *parent);
    // A copy of every field, without parent.
    SoundData(const SoundData &other) = default;

    QString filePrefix() const override { return "audio/" + getPrefix(); }

    const PropertyNameTable &propertyTable() const override { return properties(); }
    QVariant kindValue(int index) const override;
    bool setKindValue(int index, const QVariant &value) override;
    bool assignKindValue(int index, const QVariant &value) override;
    void readKindMembers(const JsonWrapper &json) override;
    QStringList kindMembers() const override;
    void registerEdit(const PropertyHash &target, const QVariant &value) const override;

private:
    static const PropertyNameTable &properties();

    int mPan = 0;
    int mPitch = 0;
    bool mLoop = false;
    bool mSrcLoop = false;
};

#endif // SOUNDDATA_H
