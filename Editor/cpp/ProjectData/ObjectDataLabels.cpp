/*
 * Turns stored commands, link conditions and additional displays into short display texts.
 * Built-in kinds are numbers that index two fixed tables of translated names, while kinds from
 * kFirstPluginType upwards are split into a plug-in and one of its entries. For a command,
 * getActionCommandLabel takes the kind name and asks commandDetail for a detail read from the
 * payload, joining the two with "/". The small helpers above them format numbers, layers and
 * resource names. Lookups guarded here against a missing record give an empty text, in some cases
 * with a warning in the log, so a label can come out partly blank.
 */
#include "ObjectData.h"

#include "AnimationData.h"
#include "ObjActionLinkCondition.h"
#include "ObjCommand.h"
#include "PluginData.h"
#include "SwitchVariableAssign.h"
#include "ProjectData.h"

#include <QCoreApplication>
#include <QDebug>

#include <optional>

// The one-line texts of commands, link conditions and additional displays in the object
// editor's lists. They only read the project.

namespace {

// Leads the warnings written here, so that a log line can be traced to its source.
const char *const kSource = "cpp/ProjectData/ObjectDataLabels";

// The context has to match the one in the QT_TRANSLATE_NOOP marks; with another one the lookup
// finds no translation and returns the English source text.
QString tr(const char *text)
{
    return QCoreApplication::translate("ObjectData", text);
}

// Serves both as the size of the name table and as the upper bound in getActionCommandLabel, so it
// has to grow together with the table.
const int kCommandKindCount = 55;
// Used in the same two ways for link conditions: table size and range check.
const int kLinkConditionKindCount = 26;

// Built on first use and kept: a later change of language does not rebuild them.
const QStringList &commandKindNames()
{
    static const QStringList names = [] {
        // The position in this array is the command kind: 0 is "Set template move", 9 is "Fire
        // bullet", 54 is "Move in display direction". The case numbers in commandDetail rely on
        // the same positions, so a new text belongs at the end; inserting one in the middle would
        // shift the names of all later kinds. Too many texts do not compile, but too few leave
        // null pointers in the last places.
        static const char *const sources[kCommandKindCount] = {
            QT_TRANSLATE_NOOP("ObjectData", "Set template move"),
            QT_TRANSLATE_NOOP("ObjectData", "Lock object"),
            QT_TRANSLATE_NOOP("ObjectData", "Create object"),
            QT_TRANSLATE_NOOP("ObjectData", "Change object"),
            QT_TRANSLATE_NOOP("ObjectData", "Move object"),
            QT_TRANSLATE_NOOP("ObjectData", "Push/pull object"),
            QT_TRANSLATE_NOOP("ObjectData", "Change parent/child"),
            QT_TRANSLATE_NOOP("ObjectData", "Change layers"),
            QT_TRANSLATE_NOOP("ObjectData", "Set attack"),
            QT_TRANSLATE_NOOP("ObjectData", "Fire bullet"),
            QT_TRANSLATE_NOOP("ObjectData", "Destroy object"),
            QT_TRANSLATE_NOOP("ObjectData", "Recreate object"),
            QT_TRANSLATE_NOOP("ObjectData", "Disable object"),
            QT_TRANSLATE_NOOP("ObjectData", "Enable object"),
            QT_TRANSLATE_NOOP("ObjectData", "Give item"),
            QT_TRANSLATE_NOOP("ObjectData", "Show item"),
            QT_TRANSLATE_NOOP("ObjectData", "Show menu item"),
            QT_TRANSLATE_NOOP("ObjectData", "Apply filter effect to object"),
            QT_TRANSLATE_NOOP("ObjectData", "Remove filter effect from object"),
            QT_TRANSLATE_NOOP("ObjectData", "Apply effect to scene"),
            QT_TRANSLATE_NOOP("ObjectData", "Remove effect from scene"),
            QT_TRANSLATE_NOOP("ObjectData", "Change gravity"),
            QT_TRANSLATE_NOOP("ObjectData", "Change water effect"),
            QT_TRANSLATE_NOOP("ObjectData", "Rotate/flip scene"),
            QT_TRANSLATE_NOOP("ObjectData", "Change camera area"),
            QT_TRANSLATE_NOOP("ObjectData", "Play sound"),
            QT_TRANSLATE_NOOP("ObjectData", "Show text"),
            QT_TRANSLATE_NOOP("ObjectData", "Show scroll text"),
            QT_TRANSLATE_NOOP("ObjectData", "Show effect"),
            QT_TRANSLATE_NOOP("ObjectData", "Play movie"),
            QT_TRANSLATE_NOOP("ObjectData", "Show image"),
            QT_TRANSLATE_NOOP("ObjectData", "Change switch/variable"),
            QT_TRANSLATE_NOOP("ObjectData", "Reset switch/variable"),
            QT_TRANSLATE_NOOP("ObjectData", "Change game speed"),
            QT_TRANSLATE_NOOP("ObjectData", "Wait"),
            QT_TRANSLATE_NOOP("ObjectData", "Terminate scene"),
            QT_TRANSLATE_NOOP("ObjectData", "Open save screen"),
            QT_TRANSLATE_NOOP("ObjectData", "Save quick"),
            QT_TRANSLATE_NOOP("ObjectData", "Set move direction"),
            QT_TRANSLATE_NOOP("ObjectData", "Forth and back moving and turning"),
            QT_TRANSLATE_NOOP("ObjectData", "Execute action of object"),
            QT_TRANSLATE_NOOP("ObjectData", "Show particle"),
            QT_TRANSLATE_NOOP("ObjectData", "Timer function"),
            QT_TRANSLATE_NOOP("ObjectData", "Shake scene"),
            QT_TRANSLATE_NOOP("ObjectData", "Remove effect"),
            QT_TRANSLATE_NOOP("ObjectData", "Remove particle"),
            QT_TRANSLATE_NOOP("ObjectData", "Hide layer"),
            QT_TRANSLATE_NOOP("ObjectData", "Show layer"),
            QT_TRANSLATE_NOOP("ObjectData", "Disable layer"),
            QT_TRANSLATE_NOOP("ObjectData", "Enable layer"),
            QT_TRANSLATE_NOOP("ObjectData", "Evaluate script"),
            QT_TRANSLATE_NOOP("ObjectData", "Stop sound"),
            QT_TRANSLATE_NOOP("ObjectData", "Show menu"),
            QT_TRANSLATE_NOOP("ObjectData", "Hide menu"),
            QT_TRANSLATE_NOOP("ObjectData", "Move in display direction"),
        };
        QStringList list;
        for (const char *source : sources)
            list.append(tr(source));
        return list;
    }();
    return names;
}

// Works like commandKindNames: the list is translated once, on the first call, and then handed out
// by reference.
const QStringList &linkConditionKindNames()
{
    static const QStringList names = [] {
        // The position is the condition's "type" value, from 0 for touching a tile to 25 for
        // hitting another object, so the order must stay as it is.
        static const char *const sources[kLinkConditionKindCount] = {
            QT_TRANSLATE_NOOP("ObjectData", "Object is touching a tile"),
            QT_TRANSLATE_NOOP("ObjectData", "Object isn't touching a tile"),
            QT_TRANSLATE_NOOP("ObjectData", "Object touches a tile if the object moved one tile"),
            QT_TRANSLATE_NOOP("ObjectData", "Object isn't touching a tile at advanced position"),
            QT_TRANSLATE_NOOP("ObjectData", "Object is touching another object"),
            QT_TRANSLATE_NOOP("ObjectData", "Object is hit by an attack area of another object"),
            QT_TRANSLATE_NOOP("ObjectData", "Another object's attack area is nearby"),
            QT_TRANSLATE_NOOP("ObjectData", "Another object is nearby"),
            QT_TRANSLATE_NOOP("ObjectData", "Object is facing eath other"),
            QT_TRANSLATE_NOOP("ObjectData", "Object is facing another object"),
            QT_TRANSLATE_NOOP("ObjectData", "Another object is in the field of view"),
            QT_TRANSLATE_NOOP("ObjectData", "Object's direction is ..."),
            QT_TRANSLATE_NOOP("ObjectData", "HP is zero"),
            QT_TRANSLATE_NOOP("ObjectData", "Object is out of camera"),
            QT_TRANSLATE_NOOP("ObjectData", "Object is locking/locked"),
            QT_TRANSLATE_NOOP("ObjectData", "Probability"),
            QT_TRANSLATE_NOOP("ObjectData", "Wait for duration"),
            QT_TRANSLATE_NOOP("ObjectData", "Switch/variable is ..."),
            QT_TRANSLATE_NOOP("ObjectData", "Motion finished"),
            QT_TRANSLATE_NOOP("ObjectData", "Jump reaches the peak"),
            QT_TRANSLATE_NOOP("ObjectData", "Object's action changed"),
            QT_TRANSLATE_NOOP("ObjectData", "Object is touching a slope"),
            QT_TRANSLATE_NOOP("ObjectData", "Object is buried in a wall"),
            QT_TRANSLATE_NOOP("ObjectData", "Object is not touching another object"),
            QT_TRANSLATE_NOOP("ObjectData", "Condition by script"),
            QT_TRANSLATE_NOOP("ObjectData", "Object is hitting another object"),
        };
        QStringList list;
        for (const char *source : sources)
            list.append(tr(source));
        return list;
    }();
    return names;
}

// Format 'g' with 6 significant digits drops trailing zeros: 1.50 gives "1.5" and 2.0 gives "2".
// From a million upwards it switches to exponent form, such as "1e+06".
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// Durations are counted in 1/300 second: 450 gives "1.5" followed by the translated "sec.".
// Dividing by 300.0 and not 300 keeps the fraction.
QString seconds(int duration300)
{
    return number(duration300 / 300.0) + tr("sec.");
}

// Layer indexes count from 0 but are shown from 1, so index 0 reads "Layer1".
QString layerText(int layerIndex)
{
    return tr("Layer%1").arg(layerIndex + 1);
}

// Here a negative index means that no layer is chosen; sceneLayerText reads negative indexes
// differently.
QString layerOrNone(int layerIndex)
{
    return layerIndex < 0 ? tr("None") : layerText(layerIndex);
}

// For scene effects a negative index stands for a system layer with a name of its own, so it must
// not be shown as "None".
QString sceneLayerText(int layerIndex)
{
    return layerIndex < 0 ? ProjectData::getSystemLayerName(layerIndex) : layerText(layerIndex);
}

// The plug-in's entry that the payload's custom id names: the position the kind encodes moves
// when the plug-in's list changes. A payload without one (a bare kind) names the entry at that position.
template<class Find>
QString pluginEntryName(int kind, int customId, Find findById, Find findByIndex)
{
    // Each plug-in owns a block of kPluginCommandRange kinds. An offset of 2 * kPluginCommandRange
    // + 3 means plug-in 2 and, when there is no custom id, the entry at position 3. The kind must
    // be at least kFirstPluginType, which both callers check first.
    const int offset = kind - ObjCommandPayload::kFirstPluginType;
    const PluginData *plugin = ProjectData::instance()->collection<PluginData>().getData(
            offset / ObjCommandPayload::kPluginCommandRange);
    if (!plugin)
        return QString();
    // A custom id of 0 or more decides alone: if the plug-in has no entry with that id the name
    // stays empty, with no fallback to the position, which might by now belong to another entry.
    const PluginData::Entry *entry = customId >= 0
            ? (plugin->*findById)(customId)
            : (plugin->*findByIndex)(offset % ObjCommandPayload::kPluginCommandRange);
    return entry ? entry->name : QString();
}

// A negative id and an id with no object both give an empty name, which commandDetail takes as a
// reason to leave the detail out.
QString objectName(int objectId)
{
    const ObjectData *object = objectId >= 0 ? ProjectData::instance()->collection<ObjectData>().getData(objectId) : nullptr;
    return object ? object->getName() : QString();
}

// The getter is passed as a member pointer, so one function serves sounds, texts and animations;
// it only fits const getters of ProjectData that take an id and a key.
QString resourceName(QVariant (ProjectData::*value)(int, const QString &) const, int id)
{
    return (ProjectData::instance()->*value)(id, "name").toString();
}

// The name of a connection timeline of the owner's animation in the first direction of the motion.
QString timelineName(ObjectData *owner, int motionId, int timelineId)
{
    // The motion is looked up in the animation the owner uses now, so a motion id that belongs to
    // another animation may not be found and then ends in the warning below.
    AnimationData *animation = ProjectData::instance()->collection<AnimationData>().getData(
            owner->getValue("animationId").toInt());
    AnimMotion *motion = animation ? animation->getMotion(motionId) : nullptr;
    if (!motion) {
        qWarning() << kSource << "timelineName" << "motion not found" << motionId;
        return QString();
    }
    // The direction comes from the motion's firstDirectionId. A missing direction and a missing
    // timeline are treated alike: one warning and an empty name.
    const AnimDirection *direction = motion->getDirection(motion->getValue("firstDirectionId").toInt());
    const AnimDirection::TimelineInfo *timeline = direction ? direction->getTimelineInfo(timelineId) : nullptr;
    if (!timeline) {
        qWarning() << kSource << "timelineName" << "timeline not found" << timelineId;
        return QString();
    }
    return timeline->textField("name");
}

QString removedEffects(int removeBit)
{
    // 1023 is 2^10 - 1, that is all ten effect bits set, and gets one short text in place of ten
    // names.
    if (removeBit == 1023)
        return tr("All effects");
    QStringList names;
    // Bit n stands for effect type n: 5 is binary 101 and lists the names of types 0 and 2. A
    // value of 0 gives an empty text, and bits above 9 are ignored.
    for (int bit = 0; bit < 10; bit++) {
        if (removeBit & (1 << bit))
            names.append(FilterEffect::getEffectTypeName(bit));
    }
    return names.join("/");
}

// Copies the assignment fields from the payload into a temporary SwitchVariableAssign, so that the
// wording comes from that class and is not repeated here. The keys are used unchanged on both
// sides; a field left out of the list keeps the value a new SwitchVariableAssign starts with.
QString switchVariableAssignText(const ObjCommandPayload &payload)
{
    SwitchVariableAssign assign;
    static const char *const keys[] = { "swtch", "switchObjectId", "switchQualifierId", "switchId", "switchValue",
                                        "variableObjectId", "variableQualifierId", "variableId",
                                        "variableAssignOperator", "variableAssignValueType", "assignValue",
                                        "assignVariableObjectId", "assignVariableQualifierId", "assignVariableId",
                                        "randomMin", "randomMax", "assignScript" };
    for (const char *key : keys)
        assign.setField(key, payload.field(key));
    return SwitchVariableAssign::getLabel(-1, assign);
}

// Names follow the order of the reset list, and an item listed twice appears twice. The swtch flag
// decides whether the ids are looked up among the switches or the variables.
QString resetNames(const ObjCommandPayload &payload)
{
    const ProjectData *project = ProjectData::instance();
    QStringList names;
    for (const ObjCommandPayload::ResetEntry &entry : payload.resetList) {
        names.append((entry.swtch ? project->getSwitchDataValue(entry.objectId, entry.itemId, "name")
                                  : project->getVariableDataValue(entry.objectId, entry.itemId, "name"))
                             .toString());
    }
    return names.join("/");
}

// The text after the kind name and "/"; none when the label is the kind name alone.
std::optional<QString> commandDetail(const ObjCommand &command, const ObjCommandPayload &p, int objectId, int motionId)
{
    ProjectData *project = ProjectData::instance();
    // The case numbers are positions in commandKindNames. Returning std::nullopt leaves the kind
    // name alone, while an empty string still counts as a detail, so the label then ends in "/".
    switch (command.commandType()) {
    // Create, change, recreate and enable object. The id comes from the payload and names the
    // target; the objectId parameter is the object that owns the command.
    case 2: case 3: case 11: case 13: {
        const QString name = objectName(p.intField("objectId"));
        return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    }
    case 7:
        return layerOrNone(p.intField("layerIndex"));
    // The one kind that needs the owner and the motion, since bullets belong to the object and
    // connection points to its animation. The text is always bullet name, "/" and connection
    // point, with either part possibly empty; without an owner just "/" remains and the label
    // reads "Fire bullet//".
    case 9: {
        ObjectData *owner = project->collection<ObjectData>().getData(objectId);
        if (!owner)
            return QStringLiteral("/");
        const ObjFireBulletSetting *bullet = owner->getFireBullet(p.intField("bulletId"));
        return (bullet ? bullet->textField("name") : QString()) + "/"
                + timelineName(owner, motionId, p.intField("connectId"));
    }
    case 17:
        return p.filterEffect.getLabel();
    // Scene effects go through sceneLayerText because their layer may be a system layer.
    case 19:
        return sceneLayerText(p.intField("layerIndex")) + "/" + p.filterEffect.getLabel();
    case 20:
        return sceneLayerText(p.intField("layerIndex")) + "/" + removedEffects(p.intField("removeBit"));
    case 21:
        return number(p.doubleField("gravity")) + tr("%");
    // Type 0 is a reset and the flags are then not read. For other types the flags that are set
    // are joined, as in "Rotate/Flip vertically"; with none set the detail is empty.
    case 23: {
        if (p.intField("type") == 0)
            return tr("Reset");
        QStringList parts;
        if (p.boolField("rotationFlag"))
            parts.append(tr("Rotate"));
        if (p.boolField("flipX"))
            parts.append(tr("Flip horizontally"));
        if (p.boolField("flipY"))
            parts.append(tr("Flip vertically"));
        return parts.join("/");
    }
    // The sound type selects which of the three ids in the payload counts; the other two are not
    // looked at.
    case 25:
        switch (p.intField("soundType")) {
        case 0: return resourceName(&ProjectData::getSeDataValue, p.intField("seId"));
        case 1: return resourceName(&ProjectData::getVoiceDataValue, p.intField("voiceId"));
        case 2: return resourceName(&ProjectData::getBgmDataValue, p.intField("bgmId"));
        default: return QString();
        }
    case 26: case 27:
        return resourceName(&ProjectData::getTextDataValue, p.intField("textId"));
    case 28:
        return resourceName(&ProjectData::getAnimationDataValue, p.intField("effectId"));
    // Out of numeric order because particles, like the effects of kind 28, take their names from
    // the animation data.
    case 41:
        return resourceName(&ProjectData::getAnimationDataValue, p.intField("particleId"));
    case 31:
        return switchVariableAssignText(p);
    case 32:
        return resetNames(p);
    // A game speed of 50 with a duration300 of 600 reads "50%/2sec.". When durationUnlimited is
    // set the stored duration is ignored.
    case 33:
        return number(p.doubleField("gameSpeed")) + "%/"
                + (p.boolField("durationUnlimited") ? tr("Unlimited") : seconds(p.intField("duration300")));
    case 34:
        return seconds(p.intField("duration300")) + "/"
                + (p.boolField("stopGame") ? tr("Stop the game") : tr("Stop this command"));
    case 40: {
        // The action may belong to another object or to a qualifier, so the project resolves the
        // name from all three ids. An empty name drops the detail and its "/".
        const QString action = project->getActionName(p.intField("objectId"), p.intField("qualifierId"),
                                                      p.intField("actionId"));
        return action.isEmpty() ? std::nullopt : std::optional<QString>(action);
    }
    // The counting direction matters only when the timer starts, so a stop does not mention it.
    case 42:
        if (!p.boolField("start"))
            return tr("Stop");
        return tr("Start") + "/" + (p.boolField("countUp") ? tr("Count up") : tr("Count down"));
    // Hide, show, disable and enable layer. Layer index 1 reads "Layer2", or "Except Layer2" when
    // exceptFlag is set.
    case 46: case 47: case 48: case 49: {
        const QString layer = layerOrNone(p.intField("layerIndex"));
        return p.boolField("exceptFlag") ? tr("Except %1").arg(layer) : layer;
    }
    // Uses the same sound type codes as kind 25, but names just the type and not a particular
    // sound.
    case 51:
        switch (p.intField("soundType")) {
        case 0: return tr("SE");
        case 1: return tr("Voice");
        case 2: return tr("BGM");
        default: return QString();
        }
    default:
        return std::nullopt;
    }
}

} // namespace

// objectId and motionId tell where the command sits; they are needed for the detail, not for the
// kind name. A negative objectId asks for the kind name alone.
QString ObjectData::getActionCommandLabel(const ObjCommand &command, int objectId, int motionId)
{
    const int type = command.commandType();
    // Plug-in kinds have to be taken out first, because they lie beyond the built-in table and
    // would otherwise be reported as out of range.
    if (type >= ObjCommandPayload::kFirstPluginType) {
        return pluginEntryName(type, command.payload()->intField("customId"),
                               &PluginData::findPluginActionCommandById, &PluginData::findPluginActionCommandByIndex);
    }
    // QStringList::at needs a valid index, so a number outside the table is logged and gives an
    // empty label.
    if (type < 0 || type >= kCommandKindCount) {
        qWarning() << kSource << "ObjectData::getActionCommandLabel" << "command.commandType out of range" << type;
        return QString();
    }
    const QString kind = commandKindNames().at(type);
    const ObjCommandPayload *payload = command.payload();
    if (objectId < 0 || !payload)
        return kind;
    const std::optional<QString> detail = commandDetail(command, *payload, objectId, motionId);
    // Tests whether there is a detail, not whether it has text: "Wait" becomes "Wait/1sec./Stop
    // the game", whereas "Shake scene", which has no case in commandDetail, stays as it is.
    return detail ? kind + "/" + *detail : kind;
}

// Gives the name of the condition's kind without its settings, so two conditions of one kind with
// different settings read the same.
QString ObjectData::getActionLinkConditionLabel(const ObjActionLinkCondition &condition)
{
    const int type = condition.intField("type");
    // Plug-in conditions use the same block numbering as plug-in commands, counted from a first
    // number taken from their own payload class, and are looked up in the plug-in's link
    // conditions.
    if (type >= ObjActionLinkConditionPayload::kFirstPluginType) {
        return pluginEntryName(type, condition.payload()->intField("customId"),
                               &PluginData::findPluginLinkConditionById, &PluginData::findPluginLinkConditionByIndex);
    }
    if (type < 0 || type >= kLinkConditionKindCount) {
        qWarning() << kSource << "ObjectData::getActionLinkConditionLabel" << "linkCondition.type out of range" << type;
        return QString();
    }
    return linkConditionKindNames().at(type);
}

// A display shows either a text or a variable. The showText flag decides, and the fields of the
// other choice are ignored.
QString ObjectData::getAdditionalDisplayLabel(const ObjAdditionalDisplay &display)
{
    const ProjectData *project = ProjectData::instance();
    if (display.boolField("showText")) {
        const QStringList languages = project->getGameInformationDataValue("language").toStringList();
        // The content is taken in the first language of the project, not the editor's. first()
        // must not be called on an empty list, so a project without languages shows empty quotes.
        const QString content = languages.isEmpty()
                ? QString()
                : project->getTextDataValue2(display.intField("textId"), "text", languages.first()).toString();
        return tr("Text display: Text \"%1\"").arg(content);
    }
    // A variable is identified by its object and its own id together, and its name is shown, not
    // its value.
    const QString variable = project->getVariableDataValue(display.intField("variableObjectId"),
                                                           display.intField("variableId"), "name")
                                     .toString();
    // Type 1 is a gauge; any other value is labelled as a text display.
    return display.intField("paramDisplayType") == 1 ? tr("Gauge display: Variable %1").arg(variable)
                                                      : tr("Text display: Variable %1").arg(variable);
}
