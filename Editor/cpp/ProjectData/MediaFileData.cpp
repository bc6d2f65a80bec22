#include "MediaFileData.h"

#include "PropertyNameTable.h"
#include "RecordEdit.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

namespace {

enum Property { Id, Name, Filename, SrcFilename, Volume };

} // namespace

MediaFileData::MediaFileData(int dataType, QObject *parent)
    : ResourceFileData(dataType, parent)
{
}

MediaFileData &MediaFileData::operator=(const MediaFileData &other)
{
    ResourceFileData::operator=(other);
    dataType = other.dataType;
    mVolume = other.mVolume;
    return *this;
}

bool MediaFileData::operator==(const MediaFileData &other) const
{
    return ResourceFileData::operator==(other) && mVolume == other.mVolume;
}

QVariant MediaFileData::getValue(int index) const
{
    switch (index) {
    case Id: return id;
    case Name: return name;
    case Filename: return filename;
    case SrcFilename: return srcFilename();
    case Volume: return mVolume;
    default: break;
    }
    const QVariant value = index >= kFirstKindProperty ? kindValue(index) : QVariant();
    if (!value.isValid())
        propertyTable().warnInvalidIndex("getValue", index);
    return value;
}

QVariant MediaFileData::getValue(const QString &property) const
{
    return getValue(propertyTable().indexOf(property));
}

void MediaFileData::setValue(int index, const QVariant &value)
{
    switch (index) {
    case Id: setId(value.toInt()); return;
    case Name: setName(value.toString()); return;
    case Filename: setFilename(value.toString()); return;
    case SrcFilename: setSrcFilename(value.toString()); return;
    case Volume: setVolume(value.toInt()); return;
    default: break;
    }
    if (index < kFirstKindProperty || !setKindValue(index, value))
        propertyTable().warnInvalidIndex("setValue", index);
}

void MediaFileData::setValue(const QString &property, const QVariant &value)
{
    setValue(propertyTable().indexOf(property), value);
}

bool MediaFileData::assignValue(int index, const QVariant &value)
{
    switch (index) {
    case Filename: assignFilename(value.toString()); return true;
    case SrcFilename: assignSrcFilename(value.toString()); return true;
    case Volume: mVolume = value.toInt(); return true;
    default: return index >= kFirstKindProperty && assignKindValue(index, value);
    }
}

void MediaFileData::changeValue(int index, const QVariant &value)
{
    if (getValue(index) == value)
        return;
    if (!RecordEdit::isRecordedFile(this)) {
        assignValue(index, value);
        return;
    }
    registerEdit(PropertyHash("target", propertyTable().name(index)), value);
}

void MediaFileData::setFilename(const QString &filename) { changeValue(Filename, filename); }
void MediaFileData::setSrcFilename(const QString &srcFilename) { changeValue(SrcFilename, srcFilename); }
void MediaFileData::setVolume(int volume) { changeValue(Volume, volume); }

void MediaFileData::readJson(const JsonWrapper &json)
{
    readIdName(json);
    if (RecordJson::readFolder(json))
        return;
    readFileMembers(json, metaObject()->className() + QString("::fromJson"));
    mVolume = RecordJson::readInt(json, "volume", mVolume);
    readKindMembers(json);
}

QString MediaFileData::toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const
{
    QStringList members = idNameMembers();
    if (!folder)
        members << fileMembers(options) << jsonMember("volume", mVolume) << kindMembers();
    return jsonObject(indent, 1, 0, members, extra);
}
