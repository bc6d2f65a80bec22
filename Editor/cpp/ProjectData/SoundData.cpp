/*
 * Extends the media file record with pan, pitch and two loop flags, and selects prefix, link and
 * id key by the kind code. Properties are addressed by index: kindValue reads, setKindValue goes
 * through the setters and changeValue, and assignKindValue stores directly. registerEdit and
 * changeSound hand over the data type, the id and a link to the item, from which the commands are
 * registered.
 */
#include "SoundData.h"

#include "ModifySoundDataCommand.h"
#include "ProjectData.h"
#include "PropertyNameTable.h"
#include "RecordJson.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

namespace {

// The numbering continues after the base class's properties, so these four must keep the order
// they have at the end of the name list in properties().
enum Property { Pan = MediaFileData::kFirstKindProperty, Pitch, Loop, SrcLoop };

struct Kind {
    const char *prefix;
    int subRegion;
    const char *idKey;
};

// By kind code; null for a code that is no sound's.
const Kind *kindOf(int dataType)
{
    // Static, so the pointers handed out stay valid after the return.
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
    : MediaFileData(dataType, parent)
{
}

SoundData &SoundData::operator=(const SoundData &other)
{
    // The base copies its share first; the four members are then written directly, without passing
    // through changeValue.
    MediaFileData::operator=(other);
    mPan = other.mPan;
    mPitch = other.mPitch;
    mLoop = other.mLoop;
    mSrcLoop = other.mSrcLoop;
    return *this;
}

bool SoundData::operator==(const SoundData &other) const
{
    return MediaFileData::operator==(other) && mPan == other.mPan && mPitch == other.mPitch && mLoop == other.mLoop
            && mSrcLoop == other.mSrcLoop;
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

QVariant SoundData::kindValue(int index) const
{
    switch (index) {
    case Pan: return mPan;
    case Pitch: return mPitch;
    case Loop: return mLoop;
    case SrcLoop: return mSrcLoop;
    // An index that belongs to none of the four yields an invalid QVariant.
    default: return QVariant();
    }
}

bool SoundData::setKindValue(int index, const QVariant &value)
{
    switch (index) {
    case Pan: setPan(value.toInt()); return true;
    case Pitch: setPitch(value.toInt()); return true;
    case Loop: setLoop(value.toBool()); return true;
    case SrcLoop: setSrcLoop(value.toBool()); return true;
    default: return false;
    }
}

bool SoundData::assignKindValue(int index, const QVariant &value)
{
    // Same conversions as in setKindValue, but stored without changeValue, so that a value can be
    // put in place without asking for another edit.
    switch (index) {
    case Pan: mPan = value.toInt(); return true;
    case Pitch: mPitch = value.toInt(); return true;
    case Loop: mLoop = value.toBool(); return true;
    case SrcLoop: mSrcLoop = value.toBool(); return true;
    default: return false;
    }
}

void SoundData::registerEdit(const PropertyHash &target, const QVariant &value) const
{
    ModifySoundDataCommand::Register(dataType, id, target, value, getSoundLinkJson());
}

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
    // A bgm with id 3 is linked by bgmId 3 in its own sub-region; an unknown kind gives an empty
    // string after the warning in kindOf.
    return kind ? RecordJson::linkJson(Gui::RegionMaterial, kind->subRegion, { { kind->idKey, id } }) : QString();
}

QVariant SoundData::changeSound(const QString &path)
{
    return ModifySoundDataCommand::RegisterChangeSound(dataType, id, path, getSoundLinkJson());
}

void SoundData::readKindMembers(const JsonWrapper &json)
{
    // The current values are passed as fallbacks, so a key missing from the JSON leaves its member
    // as it was.
    mPan = RecordJson::readInt(json, "pan", mPan);
    mPitch = RecordJson::readInt(json, "pitch", mPitch);
    mLoop = RecordJson::readBool(json, "loop", mLoop);
    mSrcLoop = RecordJson::readBool(json, "srcLoop", mSrcLoop);
}

QStringList SoundData::kindMembers() const
{
    // The names must match those in readKindMembers, or a saved value would not be found again on
    // loading.
    return { jsonMember("pan", mPan), jsonMember("pitch", mPitch), jsonMember("loop", mLoop),
             jsonMember("srcLoop", mSrcLoop) };
}
