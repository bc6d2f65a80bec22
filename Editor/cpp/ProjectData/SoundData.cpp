#include "SoundData.h"

#include "ModifySoundDataCommand.h"
#include "PropertyNameTable.h"
#include "RecordEdit.h"
#include "RecordJson.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>

namespace {

enum Property { Id, Name, Filename, SrcFilename, Volume, Pan, Pitch, Loop, SrcLoop };

struct Kind {
    const char *prefix;
    int subRegion;
    const char *idKey;
};

// By kind code; null for a code that is no sound's.
const Kind *kindOf(int dataType)
{
    static const Kind bgm = { "bgm", Gui::SubRegionBgm, "bgmId" };
    static const Kind se = { "se", Gui::SubRegionSe, "seId" };
    static const Kind voice = { "voice", Gui::SubRegionVoice, "voiceId" };
    switch (dataType) {
    case ProjectData::DataTypeBgm: return &bgm;
    case ProjectData::DataTypeSe: return &se;
    case ProjectData::DataTypeVoice: return &voice;
    default:
        qWarning() << "cpp/ProjectData/SoundData" << "SoundData::getPrefix" << __LINE__ << "Unknown dataType" << dataType;
        return nullptr;
    }
}

} // namespace

SoundData::SoundData(int dataType, QObject *parent)
    : ResourceFileData(dataType, parent)
{
}

SoundData::SoundData(const SoundData &other)
    : ResourceFileData(other)
{
    *this = other;
}

SoundData &SoundData::operator=(const SoundData &other)
{
    ResourceFileData::operator=(other);
    dataType = other.dataType;
    mVolume = other.mVolume;
    mPan = other.mPan;
    mPitch = other.mPitch;
    mLoop = other.mLoop;
    mSrcLoop = other.mSrcLoop;
    return *this;
}

bool SoundData::operator==(const SoundData &other) const
{
    return ResourceFileData::operator==(other) && mVolume == other.mVolume && mPan == other.mPan
            && mPitch == other.mPitch && mLoop == other.mLoop && mSrcLoop == other.mSrcLoop;
}

const PropertyNameTable &SoundData::properties()
{
    static const PropertyNameTable table("SoundData", "id/name/filename/srcFilename/volume/pan/pitch/loop/srcLoop");
    return table;
}

int SoundData::indexOf(const QString &property)
{
    return properties().indexOf(property);
}

QVariant SoundData::getValue(int index) const
{
    switch (index) {
    case Id: return id;
    case Name: return name;
    case Filename: return filename;
    case SrcFilename: return srcFilename();
    case Volume: return mVolume;
    case Pan: return mPan;
    case Pitch: return mPitch;
    case Loop: return mLoop;
    case SrcLoop: return mSrcLoop;
    default:
        properties().warnInvalidIndex("getValue", index);
        return QVariant();
    }
}

QVariant SoundData::getValue(const QString &property) const
{
    return getValue(indexOf(property));
}

void SoundData::setValue(int index, const QVariant &value)
{
    switch (index) {
    case Id: setId(value.toInt()); break;
    case Name: setName(value.toString()); break;
    case Filename: setFilename(value.toString()); break;
    case SrcFilename: setSrcFilename(value.toString()); break;
    case Volume: setVolume(value.toInt()); break;
    case Pan: setPan(value.toInt()); break;
    case Pitch: setPitch(value.toInt()); break;
    case Loop: setLoop(value.toBool()); break;
    case SrcLoop: setSrcLoop(value.toBool()); break;
    default: properties().warnInvalidIndex("setValue", index); break;
    }
}

void SoundData::setValue(const QString &property, const QVariant &value)
{
    setValue(indexOf(property), value);
}

bool SoundData::assignValue(int index, const QVariant &value)
{
    switch (index) {
    case Filename: assignFilename(value.toString()); return true;
    case SrcFilename: assignSrcFilename(value.toString()); return true;
    case Volume: mVolume = value.toInt(); return true;
    case Pan: mPan = value.toInt(); return true;
    case Pitch: mPitch = value.toInt(); return true;
    case Loop: mLoop = value.toBool(); return true;
    case SrcLoop: mSrcLoop = value.toBool(); return true;
    default: return false;
    }
}

void SoundData::changeValue(int index, const QVariant &value)
{
    if (getValue(index) == value)
        return;
    if (!RecordEdit::isRecordedFile(this)) {
        assignValue(index, value);
        return;
    }
    ModifySoundDataCommand::Register(dataType, id, PropertyHash("target", properties().name(index)), value,
                                     getSoundLinkJson());
}

void SoundData::setFilename(const QString &filename) { changeValue(Filename, filename); }
void SoundData::setSrcFilename(const QString &srcFilename) { changeValue(SrcFilename, srcFilename); }
void SoundData::setVolume(int volume) { changeValue(Volume, volume); }
void SoundData::setPan(int pan) { changeValue(Pan, pan); }
void SoundData::setPitch(int pitch) { changeValue(Pitch, pitch); }
void SoundData::setLoop(bool loop) { changeValue(Loop, loop); }
void SoundData::setSrcLoop(bool srcLoop) { changeValue(SrcLoop, srcLoop); }

QString SoundData::getPrefix() const
{
    const Kind *kind = kindOf(dataType);
    return kind ? QString(kind->prefix) : QString();
}

QString SoundData::getSoundLinkJson() const
{
    const Kind *kind = kindOf(dataType);
    return kind ? RecordJson::linkJson(Gui::RegionMaterial, kind->subRegion, { { kind->idKey, id } }) : QString();
}

QVariant SoundData::changeSound(const QString &path)
{
    return ModifySoundDataCommand::RegisterChangeSound(dataType, id, path, getSoundLinkJson());
}

void SoundData::readJson(const JsonWrapper &json)
{
    readIdName(json);
    if (RecordJson::readFolder(json))
        return;
    readFileMembers(json, metaObject()->className() + QString("::fromJson"));
    mVolume = RecordJson::readInt(json, "volume", mVolume);
    mPan = RecordJson::readInt(json, "pan", mPan);
    mPitch = RecordJson::readInt(json, "pitch", mPitch);
    mLoop = RecordJson::readBool(json, "loop", mLoop);
    mSrcLoop = RecordJson::readBool(json, "srcLoop", mSrcLoop);
}

QString SoundData::toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const
{
    QStringList members = idNameMembers();
    if (!folder) {
        members << fileMembers(options) << jsonMember("volume", mVolume) << jsonMember("pan", mPan)
                << jsonMember("pitch", mPitch) << jsonMember("loop", mLoop) << jsonMember("srcLoop", mSrcLoop);
    }
    return jsonObject(indent, 1, 0, members, extra);
}
