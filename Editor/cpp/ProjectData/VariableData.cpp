/*
 * Supplies the variable-specific half of a record whose shared fields live in
 * SwitchVariableRecord: a double as initial value, derived limits and decimals, JSON reading, and
 * the tables of built-in object variables. Property names become indexes through one name table,
 * and getValue answers the derived properties before passing the rest to the base. setInitialValue
 * checks a number and hands it to the base's changeValue, while registerEdit packs an edit into a
 * ModifyVariableDataCommand with a link back to the variable. The built-in texts sit untranslated
 * in two tables, one in display order and one by id, and are translated on request.
 */
#include "VariableData.h"

#include "ModifyVariableDataCommand.h"
#include "PropertyNameTable.h"
#include "RecordEdit.h"
#include "RecordJson.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>

#include <cmath>
#include <iterator>
#include <limits>

namespace {

// The derived properties after the shared ones.
enum OwnProperty { MinimumValue = SwitchVariableRecord::ReadOnly + 1, MaximumValue, Decimals };

// Pairs an id with its display name. The position in the table below is free, because the id and
// not the position leads to the description: id 15 stands sixth in the list, yet its description
// is element 14.
struct SystemVariable {
    int id;
    // Source text only, marked for the translation tools by QT_TRANSLATE_NOOP; it has to pass
    // through translate() before it is shown.
    const char *name;
};

// The built-in object variables in display order.
const SystemVariable kSystemVariables[] = {
    { 1, QT_TRANSLATE_NOOP("VariableData", "Object ID") },
    { 2, QT_TRANSLATE_NOOP("VariableData", "HP") },
    { 3, QT_TRANSLATE_NOOP("VariableData", "Max HP") },
    { 4, QT_TRANSLATE_NOOP("VariableData", "Minimum attack") },
    { 5, QT_TRANSLATE_NOOP("VariableData", "Maximum attack") },
    { 15, QT_TRANSLATE_NOOP("VariableData", "Critical ratio(%)") },
    { 16, QT_TRANSLATE_NOOP("VariableData", "Critical incidence(%)") },
    { 6, QT_TRANSLATE_NOOP("VariableData", "Damage ratio") },
    { 7, QT_TRANSLATE_NOOP("VariableData", "Attack attribute") },
    { 8, QT_TRANSLATE_NOOP("VariableData", "Area attribute") },
    { 9, QT_TRANSLATE_NOOP("VariableData", "X") },
    { 10, QT_TRANSLATE_NOOP("VariableData", "Y") },
    { 32, QT_TRANSLATE_NOOP("VariableData", "Scaling X") },
    { 33, QT_TRANSLATE_NOOP("VariableData", "Scaling Y") },
    { 11, QT_TRANSLATE_NOOP("VariableData", "Velocity X") },
    { 12, QT_TRANSLATE_NOOP("VariableData", "Velocity Y") },
    { 23, QT_TRANSLATE_NOOP("VariableData", "Horizontal move") },
    { 24, QT_TRANSLATE_NOOP("VariableData", "Vertical move") },
    { 25, QT_TRANSLATE_NOOP("VariableData", "Horizontal accel") },
    { 26, QT_TRANSLATE_NOOP("VariableData", "Vertical accel") },
    { 27, QT_TRANSLATE_NOOP("VariableData", "Horizontal max move") },
    { 28, QT_TRANSLATE_NOOP("VariableData", "Vertical max move") },
    { 29, QT_TRANSLATE_NOOP("VariableData", "Horizontal decel") },
    { 30, QT_TRANSLATE_NOOP("VariableData", "Vertical decel") },
    { 35, QT_TRANSLATE_NOOP("VariableData", "Initial jump speed") },
    { 13, QT_TRANSLATE_NOOP("VariableData", "Player ID") },
    { 22, QT_TRANSLATE_NOOP("VariableData", "Controller ID") },
    { 14, QT_TRANSLATE_NOOP("VariableData", "Damage value") },
    { 17, QT_TRANSLATE_NOOP("VariableData", "Invincible duration") },
    { 18, QT_TRANSLATE_NOOP("VariableData", "Fixed animation frame") },
    { 19, QT_TRANSLATE_NOOP("VariableData", "Instance ID") },
    { 21, QT_TRANSLATE_NOOP("VariableData", "Single instance ID") },
    { 20, QT_TRANSLATE_NOOP("VariableData", "Instance count") },
    { 31, QT_TRANSLATE_NOOP("VariableData", "Duration to take over acceleration move speed") },
    { 34, QT_TRANSLATE_NOOP("VariableData", "Display priority") },
};

// By id, from 1.
const char *const kSystemVariableDescriptions[] = {
    QT_TRANSLATE_NOOP("VariableData", "The object ID is stored. It is impossible for users to change them."),
    QT_TRANSLATE_NOOP("VariableData", "It is replaced with the HP value of the basic setting."),
    QT_TRANSLATE_NOOP("VariableData", "It is replaced with the maximum HP value of the basic setting."),
    QT_TRANSLATE_NOOP("VariableData", "It is replaced with the value of the minimum attack strength of the basic setting."),
    QT_TRANSLATE_NOOP("VariableData", "It is replaced with the value of the maximum attack strength of the basic setting."),
    QT_TRANSLATE_NOOP("VariableData", "It is replaced with the value of the damage rate of the basic setting."),
    QT_TRANSLATE_NOOP("VariableData", "The value of the attack attribute set for this object is assigned."),
    QT_TRANSLATE_NOOP("VariableData", "The value of the area where this object is located is assigned."),
    QT_TRANSLATE_NOOP("VariableData", "Every frame The X coordinate position for this object's scene is substituted."),
    QT_TRANSLATE_NOOP("VariableData", "Every frame The Y coordinate position for this object's scene is substituted."),
    QT_TRANSLATE_NOOP("VariableData", "Every frame The amount of X direction movement of this object is substituted."),
    QT_TRANSLATE_NOOP("VariableData", "Every frame The amount of Y direction movement of this object is substituted."),
    QT_TRANSLATE_NOOP("VariableData", "If you use the start point to place an object that the player manipulates, "
                                      "the value (1 to 4) of the player who is manipulating during the game will be "
                                      "substituted.\n0 is assigned when placed directly in the scene."),
    QT_TRANSLATE_NOOP("VariableData", "The damaged value received by this object is assigned."),
    QT_TRANSLATE_NOOP("VariableData", "The critical magnification value of the basic setting is assigned."),
    QT_TRANSLATE_NOOP("VariableData", "The critical occurrence rate value of the basic setting is assigned."),
    QT_TRANSLATE_NOOP("VariableData", "The value of the invincible time at the time of the damage of the basic setting "
                                      "is substituted."),
    QT_TRANSLATE_NOOP("VariableData", "Fix the animation display frame with the value assigned to this variable. "
                                      "(Normal playback with -1)"),
    QT_TRANSLATE_NOOP("VariableData", "It stores the instance ID when this object is placed in the scene."),
    QT_TRANSLATE_NOOP("VariableData", "It stores the number of same instances placed in the scene."),
    QT_TRANSLATE_NOOP("VariableData", "Used when specifying a single object when referring to switch/variable. "
                                      "The instance ID of an object referred as \"Single\" is stored."),
    QT_TRANSLATE_NOOP("VariableData", "A controller ID associated with this object instance is assigned."),
    QT_TRANSLATE_NOOP("VariableData", "Horizontal move amount in the \"Move and jump\" settings."),
    QT_TRANSLATE_NOOP("VariableData", "Vertical move amount in the \"Move and jump\" settings."),
    QT_TRANSLATE_NOOP("VariableData", "Horizontal acceleration amount in the \"Move and jump\" settings."),
    QT_TRANSLATE_NOOP("VariableData", "Vertical acceleration amount in the \"Move and jump\" settings."),
    QT_TRANSLATE_NOOP("VariableData", "Horizontal maximum move amount in the \"Move and jump\" settings."),
    QT_TRANSLATE_NOOP("VariableData", "Vertical maximum move amount in the \"Move and jump\" settings."),
    QT_TRANSLATE_NOOP("VariableData", "Horizontal deceleration amount in the \"Move and jump\" settings."),
    QT_TRANSLATE_NOOP("VariableData", "Vertical deceleration amount in the \"Move and jump\" settings."),
    QT_TRANSLATE_NOOP("VariableData", "Duration to take over acceleration move speed when changing actions."),
    QT_TRANSLATE_NOOP("VariableData", "The horizontal scaling value of this object(%)."),
    QT_TRANSLATE_NOOP("VariableData", "The vertical scaling value of this object(%)."),
    QT_TRANSLATE_NOOP("VariableData", "The larger the value, it will be displayed in front on the object's layer."),
    QT_TRANSLATE_NOOP("VariableData", "Initial jump speed of this object."),
};

// Follows from the array's length, so a description appended at the end widens the accepted id
// range by itself. One inserted in the middle would shift the texts of all later ids. The display
// table is separate and needs its own entry for a new variable.
const int kSystemVariableCount = int(sizeof(kSystemVariableDescriptions) / sizeof(kSystemVariableDescriptions[0]));

} // namespace

// Has to work without arguments, since TreeDataTemplate::getDataValue builds a default record to
// answer for an absent id.
VariableData::VariableData(QObject *parent)
    : SwitchVariableRecord(ProjectData::DataTypeVariable, parent)
{
}

VariableData::VariableData(const VariableData &other)
    : SwitchVariableRecord(other.dataType, nullptr)
{
    *this = other;
    // Must come after the assignment, which brings over the other record's readOnly as well; set
    // earlier, the flag would be overwritten.
    setReadOnly(false);
}

VariableData &VariableData::operator=(const VariableData &other)
{
    // The shared fields go through the base's helper because QObject itself cannot be assigned. A
    // field added to this class needs a line here and a term in operator==, or copies lose it and
    // comparisons miss it.
    assignFields(other);
    mInitialValue = other.mInitialValue;
    return *this;
}

bool VariableData::operator==(const VariableData &other) const
{
    // The initial value is compared exactly, without a tolerance, so 0.1 + 0.2 and 0.3 count as
    // different.
    return sameFields(other) && mInitialValue == other.mInitialValue;
}

const PropertyNameTable &VariableData::properties()
{
    // Built on the first call and shared by all variables. The order of the names is tied to the
    // property enums: minimumValue directly follows readOnly just as MinimumValue is ReadOnly + 1,
    // so a name added or moved here needs the same change there.
    static const PropertyNameTable table(
            "VariableData", "id/name/initialValue/toBeSaved/preset/memo/readOnly/minimumValue/maximumValue/decimals");
    return table;
}

int VariableData::indexOf(const QString &property)
{
    return properties().indexOf(property);
}

QVariant VariableData::getValue(int index) const
{
    switch (index) {
    // lowest() is the most negative float; min() would be the smallest positive normal one. Both
    // limits are constants that do not depend on the record, so an absent id yields them too.
    case MinimumValue: return std::numeric_limits<float>::lowest();
    case MaximumValue: return std::numeric_limits<float>::max();
    case Decimals: return decimals();
    default: return SwitchVariableRecord::getValue(index);
    }
}

int VariableData::decimals() const
{
    const bool whole = (id >= 6 && id <= 10) || (id >= 12 && id <= 23);
    return whole ? 0 : 2;
}

bool VariableData::assignInitialValue(const QVariant &value)
{
    if (!std::isfinite(value.toDouble()))
        return false;
    mInitialValue = value.toDouble();
    return true;
}

void VariableData::setInitialValue(int owner, double value)
{
    // NaN has to be kept out because it does not equal itself: a record holding it would differ
    // from its own copy in operator==. JSON has no number form for NaN or infinity either. A
    // refused value leaves the record unchanged, and setInitialValueVariant passes through this
    // check as well.
    if (!std::isfinite(value)) {
        qWarning() << "cpp/ProjectData/VariableData" << "VariableData::setInitialValue" << __LINE__ << "refused" << id
                   << value;
        return;
    }
    changeValue(owner, InitialValue, value);
}

bool VariableData::isRecorded(int ownerKey) const
{
    return RecordEdit::isRecorded(this, ownerKey);
}

// The command receives ids rather than a pointer to this record: the owner, the variable's id, and
// the property name under "target". The link JSON describes where the edited variable is shown.
int VariableData::registerEdit(int owner, const QString &target, const QVariant &value)
{
    return ModifyVariableDataCommand::Register(owner, id, PropertyHash("target", target), value,
                                               getVariableLinkJson(owner), QVariantMap());
}

// Both ids go into the link because a built-in id is the same for every object. Variable 2 of
// owner 5, for example, gives variableId 2 and objectId 5.
QString VariableData::getVariableLinkJson(int owner) const
{
    return RecordJson::linkJson(Gui::switchVariableRegion(), Gui::SubRegionVariable, { { "variableId", id }, { "objectId", owner } });
}

// Translates on each call, so the names follow the translator installed at that moment. The
// context "VariableData" must match the one in the table's markers, or the lookup finds no
// translation. The pairs turn the struct's order round: the first is the name "Object ID" with id
// 1.
QVector<QPair<QString, int>> VariableData::getObjectSystemVariableList()
{
    QVector<QPair<QString, int>> list;
    list.reserve(std::size(kSystemVariables));
    for (const SystemVariable &variable : kSystemVariables)
        list.append({ QCoreApplication::translate("VariableData", variable.name), variable.id });
    return list;
}

QString VariableData::getObjectSystemVariableDescription(int id)
{
    // Guards the array access below. builtInDescription passes in the record's own id, so user
    // variables, which start at 2000, end here with an empty text. Ids count from 1 and elements
    // from 0: id 35 reads element 34, while 0 and 36 are turned away.
    if (id < 1 || id > kSystemVariableCount)
        return QString();
    return QCoreApplication::translate("VariableData", kSystemVariableDescriptions[id - 1]);
}

void VariableData::readInitialValue(const JsonWrapper &json)
{
    // The key has to stay the one initialValueMember writes, or a saved value would not be found
    // again.
    mInitialValue = RecordJson::readDouble(json, QStringLiteral("initialValue"), mInitialValue);
}

VariableData *VariableData::fromJson(const JsonWrapper &json)
{
    // The lambda holds json by reference, which is enough only while readRecord runs it before
    // returning; it must not be kept for later.
    return RecordJson::readRecord<VariableData>(json, "VariableData::fromJson",
                                                [&json](VariableData &data) { data.readFields(json); });
}

VariableData *VariableData::fromJson(const QString &text)
{
    qDebug().noquote() << "VariableData::fromJson" << __LINE__ << text;
    // Parsed for the trace output alone: the record is read from the original text further down.
    // Text that is not valid JSON gives a null document, logged as empty and null, and does not
    // stop the reading here.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    qDebug().noquote() << "VariableData::fromJson" << __LINE__ << QString::fromUtf8(document.toJson(QJsonDocument::Indented))
                       << document.isEmpty() << document.isNull();
    return fromJson(JsonWrapper(text));
}
