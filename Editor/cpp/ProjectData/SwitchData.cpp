#include "SwitchData.h"

#include "ModifySwitchDataCommand.h"
#include "PropertyNameTable.h"
#include "RecordEdit.h"
#include "RecordJson.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

enum Property { Id, Name, InitialValue, ToBeSaved, Preset, Memo, ReadOnly };

const int kLastBuiltInId = 999;

struct SystemSwitch {
    const char *name;
    const char *description;
};

// The built-in object switches, ids 1 to 10.
const SystemSwitch kSystemSwitches[] = {
    { QT_TRANSLATE_NOOP("SwitchData", "Invincible"),
      QT_TRANSLATE_NOOP("SwitchData", "Make this object invincible. The setting of invincible time when receiving "
                                      "basic damage is reflected.") },
    { QT_TRANSLATE_NOOP("SwitchData", "Free move"),
      QT_TRANSLATE_NOOP("SwitchData", "This object will be able to move ignoring the wall judgment.") },
    { QT_TRANSLATE_NOOP("SwitchData", "Lock target"),
      QT_TRANSLATE_NOOP("SwitchData", "It is ON when this object is locked from another object.") },
    { QT_TRANSLATE_NOOP("SwitchData", "Portal touched"),
      QT_TRANSLATE_NOOP("SwitchData", "It turns ON when this object is touching the portal.") },
    { QT_TRANSLATE_NOOP("SwitchData", "Critical damaged"),
      QT_TRANSLATE_NOOP("SwitchData", "It turns ON when this object receives critical damage.") },
    { QT_TRANSLATE_NOOP("SwitchData", "Disabled"),
      QT_TRANSLATE_NOOP("SwitchData", "It becomes ON when this object is disabled.") },
    { QT_TRANSLATE_NOOP("SwitchData", "Slip on slopes"),
      QT_TRANSLATE_NOOP("SwitchData", "It changes \"Slip on slopes\" in the \"Move and jump\" settings.") },
    { QT_TRANSLATE_NOOP("SwitchData", "Affect other physics"),
      QT_TRANSLATE_NOOP("SwitchData", "It affects other physical objects.") },
    { QT_TRANSLATE_NOOP("SwitchData", "Affected by other physics"),
      QT_TRANSLATE_NOOP("SwitchData", "It is affected by other physical objects.") },
    { QT_TRANSLATE_NOOP("SwitchData", "Follow connected physics"),
      QT_TRANSLATE_NOOP("SwitchData", "Prioritize the operation of the connected physical object.") },
};

const int kSystemSwitchCount = int(sizeof(kSystemSwitches) / sizeof(kSystemSwitches[0]));

int ownerKey(int owner)
{
    return owner < 1 ? 0 : owner;
}

} // namespace

SwitchData::SwitchData(QObject *parent)
    : QObject(parent)
{
    dataType = ProjectData::DataTypeSwitch;
}

SwitchData::SwitchData(const SwitchData &other)
    : QObject()
    , NameData(other)
{
    *this = other;
    mReadOnly = false;
}

SwitchData &SwitchData::operator=(const SwitchData &other)
{
    dataType = other.dataType;
    id = other.id;
    name = other.name;
    preset = other.preset;
    mInitialValue = other.mInitialValue;
    mToBeSaved = other.mToBeSaved;
    mMemo = other.mMemo;
    mReadOnly = other.mReadOnly;
    return *this;
}

bool SwitchData::compare(const SwitchData &other) const
{
    return dataType == other.dataType && id == other.id && name == other.name && preset == other.preset
            && mInitialValue == other.mInitialValue && mToBeSaved == other.mToBeSaved && mMemo == other.mMemo
            && mReadOnly == other.mReadOnly;
}

const PropertyNameTable &SwitchData::properties()
{
    static const PropertyNameTable table("SwitchData", "id/name/initialValue/toBeSaved/preset/memo/readOnly");
    return table;
}

int SwitchData::indexOf(const QString &property)
{
    return properties().indexOf(property);
}

QVariant SwitchData::getValue(int index) const
{
    switch (index) {
    case Id: return id;
    case Name: return name;
    case InitialValue: return mInitialValue;
    case ToBeSaved: return mToBeSaved;
    case Preset: return preset;
    case Memo: return id > kLastBuiltInId ? mMemo : getObjectSystemSwitchDescription(id);
    case ReadOnly: return mReadOnly;
    default:
        properties().warnInvalidIndex("getValue", index);
        return QVariant();
    }
}

QVariant SwitchData::getValue(const QString &property) const
{
    return getValue(indexOf(property));
}

void SwitchData::setValue(int owner, int index, const QVariant &value)
{
    switch (index) {
    case Id: setId(value.toInt()); break;
    case Name: setName(owner, value.toString()); break;
    case InitialValue: setInitialValue(owner, value.toBool()); break;
    case ToBeSaved: setToBeSaved(owner, value.toBool()); break;
    case Preset: setPreset(owner, value.toInt()); break;
    case Memo: setMemo(owner, value.toString()); break;
    case ReadOnly: setReadOnly(value.toBool()); break;
    default: properties().warnInvalidIndex("setValue", index); break;
    }
}

void SwitchData::setValue(int owner, const QString &property, const QVariant &value)
{
    setValue(owner, indexOf(property), value);
}

bool SwitchData::assignValue(int index, const QVariant &value)
{
    switch (index) {
    case InitialValue: mInitialValue = value.toBool(); return true;
    case ToBeSaved: mToBeSaved = value.toBool(); return true;
    case Preset: preset = value.toInt(); return true;
    case Memo: mMemo = value.toString(); return true;
    case ReadOnly: mReadOnly = value.toBool(); return true;
    default: return false;
    }
}

QVariant SwitchData::storedValue(int index) const
{
    return index == Memo ? QVariant(mMemo) : getValue(index);
}

void SwitchData::changeValue(int owner, int index, const QVariant &value)
{
    if (storedValue(index) == value)
        return;
    if (!RecordEdit::isRecorded(this, ownerKey(owner))) {
        assignValue(index, value);
        return;
    }
    ModifySwitchDataCommand::Register(owner, id, PropertyHash("target", properties().name(index)), value,
                                      getLinkJson(owner));
}

int SwitchData::setName(int owner, const QString &name)
{
    if (name == this->name)
        return id;
    if (!RecordEdit::isRecorded(this, ownerKey(owner))) {
        this->name = name;
        return id;
    }
    return ModifySwitchDataCommand::Register(owner, id, PropertyHash("target", "name"), name, getLinkJson(owner));
}

void SwitchData::setInitialValue(int owner, bool value) { changeValue(owner, InitialValue, value); }
void SwitchData::setToBeSaved(int owner, bool toBeSaved) { changeValue(owner, ToBeSaved, toBeSaved); }
void SwitchData::setPreset(int owner, int preset) { changeValue(owner, Preset, preset); }
void SwitchData::setMemo(int owner, const QString &memo) { changeValue(owner, Memo, memo); }

QString SwitchData::getLinkJson(int owner) const
{
    const int region = Gui::getLastRegion() == Gui::RegionObject ? Gui::RegionObject : Gui::RegionMaterial;
    return RecordJson::linkJson(region, Gui::SubRegionSwitch, { { "switchId", id }, { "objectId", owner } });
}

QVariantList SwitchData::getObjectSystemSwitchList()
{
    QVariantList list;
    for (int i = 0; i < kSystemSwitchCount; i++)
        list.append(QVariant(QVariantList { QCoreApplication::translate("SwitchData", kSystemSwitches[i].name), i + 1 }));
    return list;
}

QString SwitchData::getObjectSystemSwitchDescription(int id)
{
    if (id < 1 || id > kSystemSwitchCount)
        return QString();
    return QCoreApplication::translate("SwitchData", kSystemSwitches[id - 1].description);
}

// A missing "toBeSaved" reads as false, as older files mean it; a folder carries no values.
SwitchData *SwitchData::fromJson(const JsonWrapper &json)
{
    return RecordJson::readRecord<SwitchData>(json, "SwitchData::fromJson", [&json](SwitchData &data) {
        data.readIdName(json);
        if (RecordJson::readFolder(json))
            return;
        data.mInitialValue = RecordJson::readBool(json, "initialValue", false);
        data.mToBeSaved = RecordJson::readBool(json, "toBeSaved", false);
        data.mMemo = RecordJson::readString(json, "memo", data.mMemo);
    });
}

SwitchData *SwitchData::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}

QString SwitchData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    Q_UNUSED(excludeUnused)
    QStringList members = idNameMembers();
    if (!folder)
        members << jsonMember("initialValue", mInitialValue) << jsonMember("toBeSaved", mToBeSaved)
                << jsonMember("memo", mMemo);
    return jsonObject(indent, 1, 0, members, extra);
}
