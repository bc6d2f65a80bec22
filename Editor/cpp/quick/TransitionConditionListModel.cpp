/*
 * Supplies the condition rows for a list model whose shared row handling lives in its base class:
 * which list is meant, how long it is and what each row says. The type chooses between a link's
 * own list and the two lists of a portal move setting, and the other methods build on that choice
 * through entries(). Reads and writes of a single field first turn the entry's id into a position,
 * then address the field by name.
 */
#include "TransitionConditionListModel.h"

#include "ProjectData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionFlowLink.h"
#include "ProjectData/TransitionPortalMoveSetting.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/TransitionConditionListModel";

const QStringList &propertyNames()
{
    // The order is the contract of getConditionValue(int, int): property 4 reads "switchValue",
    // property 13 "comparedVariableId". Inserting a name in the middle shifts the numbers after
    // it.
    static const QStringList names = QStringLiteral(
            "swtch/switchObjectId/switchQualifierId/switchId/switchValue/variableObjectId/variableQualifierId/"
            "variableId/compareOperator/compareValueType/comparedValue/comparedVariableObjectId/"
            "comparedVariableQualifierId/comparedVariableId").split('/');
    return names;
}

} // namespace

TransitionConditionListModel::TransitionConditionListModel(QObject *parent)
    : TransitionAddressedListModel(parent)
{
    refresh();
}

QString TransitionConditionListModel::listName() const
{
    switch (type()) {
    case TypeLink: return "switchVariableConditionList";
    case TypePreMove: return "preMoveSwitchVariableConditionList";
    case TypePreMoveTouched: return "preMoveTouchedSwitchVariableConditionList";
    default: return QString();
    }
}

const QList<SwitchVariableCondition> *TransitionConditionListModel::entries() const
{
    // Null when the link or move setting cannot be found, or for a type outside the three.
    if (type() == TypeLink)
        return link() ? &link()->switchVariableConditionList : nullptr;
    const TransitionPortalMoveSetting *setting = moveSetting();
    if (!setting)
        return nullptr;
    if (type() == TypePreMove)
        return &setting->preMoveSwitchVariableConditionList;
    return type() == TypePreMoveTouched ? &setting->preMoveTouchedSwitchVariableConditionList : nullptr;
}

bool TransitionConditionListModel::showsRows() const
{
    // A link's conditions are tested on the screen it leaves.
    return type() != TypeLink || (link() && link()->endType[0] == TransitionFlowLink::kScreen);
}

int TransitionConditionListModel::entryCount() const
{
    const QList<SwitchVariableCondition> *list = entries();
    // -1 tells a list that cannot be reached from one that is merely empty, which gives 0.
    return list ? list->size() : -1;
}

int TransitionConditionListModel::sceneId() const
{
    if (type() == TypeLink) {
        const TransitionFlowLink *record = link();
        // Taken from end 0, the screen the link leaves, the same end that showsRows() checks.
        return record ? flow()->getEndSceneId(record->endType[0], record->endId[0]) : -1;
    }
    return portalSceneId(idx());
}

QString TransitionConditionListModel::entryLabel(int position) const
{
    const SwitchVariableCondition *condition = entryAt(entries(), position);
    return condition ? SwitchVariableCondition::getLabel(sceneId(), *condition) : QString();
}

QVariant TransitionConditionListModel::getConditionValue(int property, int id) const
{
    const int position = positionOf(id, "getConditionValue");
    if (position < 0)
        return QVariant();
    if (property < 0 || property >= propertyNames().size()) {
        qDebug() << kSource << "getConditionValue" << "invalid property value" << property;
        return QVariant();
    }
    return entries()->at(position).getValue(propertyNames().at(property));
}

QVariant TransitionConditionListModel::getConditionValue(const QString &name, int id) const
{
    // An unknown name gives index -1, which the range check there logs and answers with an invalid
    // QVariant.
    return getConditionValue(propertyNames().indexOf(name), id);
}

void TransitionConditionListModel::setConditionValue(const QString &name, int id, const QVariant &value)
{
    const int position = positionOf(id, "setConditionValue");
    if (position < 0)
        return;
    if (entries()->at(position).getValue(name) != value)
        setEntryValue(position, name, value);
    // Runs even when the value was equal and nothing was written.
    updateRowText(id);
}
