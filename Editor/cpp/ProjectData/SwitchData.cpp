/*
 * Implements the switch record: a boolean initial value on top of the fields that the shared
 * switch and variable base handles, plus a fixed table of built-in object switches. An edit
 * through setInitialValue is handed to the base's changeValue, with registerEdit supplying the
 * undo command, while assignInitialValue writes the field directly. Loading from JSON goes through
 * the shared record reader, which fills a new switch by readFields. The built-in table is read by
 * position, so its row order fixes the ids.
 */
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
#include <QJsonDocument>

namespace {

// Holds source texts, not translations. They are translated at each request, so the lists follow
// the language installed at that moment.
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

// Taken from the table so that the list and the id check below grow with it.
const int kSystemSwitchCount = int(sizeof(kSystemSwitches) / sizeof(kSystemSwitches[0]));

} // namespace

SwitchData::SwitchData(QObject *parent)
    : SwitchVariableRecord(ProjectData::DataTypeSwitch, parent)
{
}

// The assignment also brings over readOnly, so the flag has to be cleared after it; in the other
// order a copy of a read-only switch would stay read-only.
SwitchData::SwitchData(const SwitchData &other)
    : SwitchVariableRecord(other.dataType, nullptr)
{
    *this = other;
    setReadOnly(false);
}

SwitchData &SwitchData::operator=(const SwitchData &other)
{
    assignFields(other);
    mInitialValue = other.mInitialValue;
    return *this;
}

bool SwitchData::compare(const SwitchData &other) const
{
    return sameFields(other) && mInitialValue == other.mInitialValue;
}

const PropertyNameTable &SwitchData::properties()
{
    // Built on the first call and then shared by all switches.
    static const PropertyNameTable table("SwitchData", "id/name/initialValue/toBeSaved/preset/memo/readOnly");
    return table;
}

int SwitchData::indexOf(const QString &property)
{
    return properties().indexOf(property);
}

// Writes without registering an edit. It reports success for any value because toBool gives an
// answer for every variant, false where no conversion exists.
bool SwitchData::assignInitialValue(const QVariant &value)
{
    mInitialValue = value.toBool();
    return true;
}

void SwitchData::setInitialValue(int owner, bool value) { changeValue(owner, InitialValue, value); }

bool SwitchData::isRecorded(int ownerKey) const
{
    return RecordEdit::isRecorded(this, ownerKey);
}

int SwitchData::registerEdit(int owner, const QString &target, const QVariant &value)
{
    // The owner goes into both the command and its link, since a switch id alone does not tell
    // whether the switch belongs to the project or to an object.
    return ModifySwitchDataCommand::Register(owner, id, PropertyHash("target", target), value, getLinkJson(owner));
}

QString SwitchData::getLinkJson(int owner) const
{
    return RecordJson::linkJson(Gui::switchVariableRegion(), Gui::SubRegionSwitch, { { "switchId", id }, { "objectId", owner } });
}

QVector<QPair<QString, int>> SwitchData::getObjectSystemSwitchList()
{
    QVector<QPair<QString, int>> list;
    list.reserve(kSystemSwitchCount);
    // Row 0, "Invincible", gets id 1 and row 9 gets id 10.
    for (int i = 0; i < kSystemSwitchCount; i++)
        list.append({ QCoreApplication::translate("SwitchData", kSystemSwitches[i].name), i + 1 });
    return list;
}

QString SwitchData::getObjectSystemSwitchDescription(int id)
{
    // Must come before the lookup, which uses id - 1: ids 0 and 11 would fall outside the ten
    // rows.
    if (id < 1 || id > kSystemSwitchCount)
        return QString();
    return QCoreApplication::translate("SwitchData", kSystemSwitches[id - 1].description);
}

void SwitchData::readInitialValue(const JsonWrapper &json)
{
    mInitialValue = RecordJson::readBool(json, QStringLiteral("initialValue"), false);
}

SwitchData *SwitchData::fromJson(const JsonWrapper &json)
{
    // The lambda borrows json by reference, so it is meant to run only during this call.
    return RecordJson::readRecord<SwitchData>(json, "SwitchData::fromJson",
                                              [&json](SwitchData &data) { data.readFields(json); });
}

SwitchData *SwitchData::fromJson(const QString &text)
{
    // This document serves only the debug output; the record itself is read from the original text
    // by the JsonWrapper below.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    qDebug().noquote() << "SwitchData::fromJson" << __LINE__ << QString::fromUtf8(document.toJson(QJsonDocument::Indented))
                       << document.isEmpty() << document.isNull();
    return fromJson(JsonWrapper(text));
}
