/*
 * Holds the operation keys and the mappings that tie them to controller inputs, and loads, saves
 * and edits both lists. Static tables translate between input ids and display names, and the
 * default mappings are resolved by name through them. Loading puts in the built-in keys first,
 * then the stored keys, then the mappings, which may refer to either. An edit takes one of two
 * ways: on the open project's own record it is pushed as an undoable command, on any other
 * instance it changes the list at once.
 */
#include "InputMappingData.h"

#include "ModifyInputMappingDataCommand.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "UndoRedo.h"
#include "quick/ReferrerListModel.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>

#include <algorithm>
#include <memory>

namespace {

const char *const kSource = "Editor/cpp/ProjectData/InputMappingData";

// The context has to be the one given in the QT_TRANSLATE_NOOP marks below; under another context
// the lookup would miss and return the source text.
QString tr(const char *text)
{
    return QCoreApplication::translate("InputMappingData", text);
}

// Translated once, with the language active then; an empty name marks an unused slot.
QStringList table(std::initializer_list<const char *> names)
{
    QStringList list;
    // An unused slot is kept as an empty string, not dropped, because the position of a name in
    // the list is its input id.
    for (const char *name : names)
        list.append(*name ? tr(name) : QString());
    return list;
}

// The tables stand in controller order, and within a table the position is the input id: "RB" is 5
// in the first, "R1" is 5 in the second, "Axis1(-)" is 18 in the third. Inserting or moving a name
// would change what stored mappings mean. An unknown controller gets an empty list, so callers can
// search or index it with value() without a check.
const QStringList &nameTable(int controller)
{
    static const QStringList tables[InputMappingData::ControllerCount] = {
        table({ QT_TRANSLATE_NOOP("InputMappingData", "A"), QT_TRANSLATE_NOOP("InputMappingData", "B"),
                QT_TRANSLATE_NOOP("InputMappingData", "X"), QT_TRANSLATE_NOOP("InputMappingData", "Y"),
                QT_TRANSLATE_NOOP("InputMappingData", "LB"), QT_TRANSLATE_NOOP("InputMappingData", "RB"),
                QT_TRANSLATE_NOOP("InputMappingData", "SELECT"), QT_TRANSLATE_NOOP("InputMappingData", "START"),
                QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Press)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Press)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Up"), QT_TRANSLATE_NOOP("InputMappingData", "Right"),
                QT_TRANSLATE_NOOP("InputMappingData", "Down"), QT_TRANSLATE_NOOP("InputMappingData", "Left"),
                "", "", "", "", "", "", "", "",
                QT_TRANSLATE_NOOP("InputMappingData", "LT"), QT_TRANSLATE_NOOP("InputMappingData", "RT"),
                QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Up)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Right)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Down)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Left)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Up)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Right)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Down)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Left)") }),
        table({ QT_TRANSLATE_NOOP("InputMappingData", "Square"), QT_TRANSLATE_NOOP("InputMappingData", "Cross"),
                QT_TRANSLATE_NOOP("InputMappingData", "Circle"), QT_TRANSLATE_NOOP("InputMappingData", "Triangle"),
                QT_TRANSLATE_NOOP("InputMappingData", "L1"), QT_TRANSLATE_NOOP("InputMappingData", "R1"),
                QT_TRANSLATE_NOOP("InputMappingData", "L2"), QT_TRANSLATE_NOOP("InputMappingData", "R2"),
                QT_TRANSLATE_NOOP("InputMappingData", "SHARE"), QT_TRANSLATE_NOOP("InputMappingData", "OPTIONS"),
                QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Press)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Press)"), "",
                QT_TRANSLATE_NOOP("InputMappingData", "Touch pad(Press)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Up"), QT_TRANSLATE_NOOP("InputMappingData", "Right"),
                QT_TRANSLATE_NOOP("InputMappingData", "Down"), QT_TRANSLATE_NOOP("InputMappingData", "Left"),
                "", "", "", "", "", "",
                QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Up)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Right)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Down)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Left)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Up)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Right)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Down)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Left)") }),
        table({ QT_TRANSLATE_NOOP("InputMappingData", "Button1"), QT_TRANSLATE_NOOP("InputMappingData", "Button2"),
                QT_TRANSLATE_NOOP("InputMappingData", "Button3"), QT_TRANSLATE_NOOP("InputMappingData", "Button4"),
                QT_TRANSLATE_NOOP("InputMappingData", "Button5"), QT_TRANSLATE_NOOP("InputMappingData", "Button6"),
                QT_TRANSLATE_NOOP("InputMappingData", "Button7"), QT_TRANSLATE_NOOP("InputMappingData", "Button8"),
                QT_TRANSLATE_NOOP("InputMappingData", "Button9"), QT_TRANSLATE_NOOP("InputMappingData", "Button10"),
                QT_TRANSLATE_NOOP("InputMappingData", "Button11"), QT_TRANSLATE_NOOP("InputMappingData", "Button12"),
                QT_TRANSLATE_NOOP("InputMappingData", "Button13"), QT_TRANSLATE_NOOP("InputMappingData", "Button14"),
                QT_TRANSLATE_NOOP("InputMappingData", "Button15"), QT_TRANSLATE_NOOP("InputMappingData", "Button16"),
                QT_TRANSLATE_NOOP("InputMappingData", "Button17"), QT_TRANSLATE_NOOP("InputMappingData", "Button18"),
                QT_TRANSLATE_NOOP("InputMappingData", "Axis1(-)"), QT_TRANSLATE_NOOP("InputMappingData", "Axis1(+)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Axis2(-)"), QT_TRANSLATE_NOOP("InputMappingData", "Axis2(+)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Axis3(-)"), QT_TRANSLATE_NOOP("InputMappingData", "Axis3(+)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Axis4(-)"), QT_TRANSLATE_NOOP("InputMappingData", "Axis4(+)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Axis5(-)"), QT_TRANSLATE_NOOP("InputMappingData", "Axis5(+)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Axis6(-)"), QT_TRANSLATE_NOOP("InputMappingData", "Axis6(+)"),
                QT_TRANSLATE_NOOP("InputMappingData", "Axis7(-)"), QT_TRANSLATE_NOOP("InputMappingData", "Axis7(+)") }),
        table({ QT_TRANSLATE_NOOP("InputMappingData", "W"), QT_TRANSLATE_NOOP("InputMappingData", "A"),
                QT_TRANSLATE_NOOP("InputMappingData", "S"), QT_TRANSLATE_NOOP("InputMappingData", "D"),
                QT_TRANSLATE_NOOP("InputMappingData", "Left click"),
                QT_TRANSLATE_NOOP("InputMappingData", "Right click"), "", "", "", "",
                QT_TRANSLATE_NOOP("InputMappingData", "Up"), QT_TRANSLATE_NOOP("InputMappingData", "Right"),
                QT_TRANSLATE_NOOP("InputMappingData", "Down"), QT_TRANSLATE_NOOP("InputMappingData", "Left"),
                "", "", "", "", "", "", "", "",
                QT_TRANSLATE_NOOP("InputMappingData", "Middle click"), "",
                QT_TRANSLATE_NOOP("InputMappingData", "Wheel(Up)"), "",
                QT_TRANSLATE_NOOP("InputMappingData", "Wheel(Down)"), "",
                QT_TRANSLATE_NOOP("InputMappingData", "Mouse pointer"), "", "", "" }),
    };
    static const QStringList none;
    return controller >= 0 && controller < InputMappingData::ControllerCount ? tables[controller] : none;
}

// The default mappings: the operation key's name and the input's name on each controller.
struct DefaultRow {
    const char *key;
    // One name per controller in the order of nameTable's tables; an empty name leaves that
    // controller without an input.
    const char *inputs[InputMappingData::ControllerCount];
};

// Names are untranslated here and pass through tr() before the lookup. An input may serve several
// keys: "A" and "OK" share the first pad's "A" and the keyboard's "Z" but differ in the
// DirectInput button, "Button1" against "Button7".
const DefaultRow kDefaultRows[] = {
    { "A", { "A", "Cross", "Button1", "Z" } },
    { "B", { "B", "Circle", "Button2", "X" } },
    { "X", { "X", "Square", "Button3", "A" } },
    { "Y", { "Y", "Triangle", "Button4", "S" } },
    { "R1", { "RB", "R1", "Button6", "D" } },
    { "R2", { "RT", "R2", "Button12", "F" } },
    { "L1", { "LB", "L1", "Button5", "E" } },
    { "L2", { "LT", "L2", "Button11", "R" } },
    { "Up", { "Up", "Up", "Button13", "Up" } },
    { "Down", { "Down", "Down", "Button15", "Down" } },
    { "Left", { "Left", "Left", "Button16", "Left" } },
    { "Right", { "Right", "Right", "Button14", "Right" } },
    { "Left stick(Up)", { "Left stick(Up)", "Left stick(Up)", "", "Mouse" } },
    { "Left stick(Down)", { "Left stick(Down)", "Left stick(Down)", "", "Mouse" } },
    { "Left stick(Left)", { "Left stick(Left)", "Left stick(Left)", "", "Mouse" } },
    { "Left stick(Right)", { "Left stick(Right)", "Left stick(Right)", "", "Mouse" } },
    { "Right stick(Up)", { "Right stick(Up)", "Right stick(Up)", "", "Mouse" } },
    { "Right stick(Down)", { "Right stick(Down)", "Right stick(Down)", "", "Mouse" } },
    { "Right stick(Left)", { "Right stick(Left)", "Right stick(Left)", "", "Mouse" } },
    { "Right stick(Right)", { "Right stick(Right)", "Right stick(Right)", "", "Mouse" } },
    { "OK", { "A", "Cross", "Button7", "Z" } },
    { "CANCEL", { "B", "Circle", "Button8", "X" } },
};

// The ids in use, in the form that allocateNewId takes.
QList<int> keyIds(const QList<OperationKey> &keys)
{
    QList<int> ids;
    for (const OperationKey &key : keys)
        ids.append(key.id);
    return ids;
}

// A mapping element, older forms included: the operation key by name, "xbox360Input" and
// "ps4Input". Throws JsonWrapperException without a required member.
InputMapping readMapping(const JsonWrapper &item, QList<OperationKey> *keys)
{
    InputMapping mapping;
    // The two pad inputs are not required here because they may be stored under either of two
    // names; readPair below looks for both.
    for (const char *key : { "id", "system", "diInput", "pcInput" }) {
        if (!item.containsKey(key))
            throw JsonWrapperException(QString("no \"%1\"").arg(key));
    }
    mapping.id = item["id"].toInt();
    mapping.system = item["system"].toBool();
    if (item.containsKey("keyId"))
        mapping.keyId = item["keyId"].toInt();
    // The name counts only when no usable id was read, so a stored keyId of 0 or more wins over a
    // name that disagrees with it.
    if (item.containsKey("name") && mapping.keyId < 0) {
        const QString name = item["name"].toString();
        // The search does not stop at a match, so among keys of the same name the last one wins.
        // As the built-in keys come first in the list, a stored key takes precedence over a
        // built-in one with its name.
        for (const OperationKey &key : qAsConst(*keys)) {
            if (key.name == name)
                mapping.keyId = key.id;
        }
        // A name that no key has becomes a new key in the caller's list, so that the mapping does
        // not lose it. Later mappings with the same name then find this key instead of adding
        // another.
        if (mapping.keyId < 0) {
            const int id = DataSupport::allocateNewId(keyIds(*keys), OperationKey::kFirstUserKeyId);
            keys->append(OperationKey { id, name });
            mapping.keyId = id;
        }
    }
    // The newer name wins when both are present; with neither, the member keeps its -1 and the
    // mapping has no input on that pad.
    auto readPair = [&item](const char *key, const char *older, int *member) {
        if (item.containsKey(key))
            *member = item[key].toInt();
        else if (item.containsKey(older))
            *member = item[older].toInt();
    };
    readPair("custom1Input", "xbox360Input", &mapping.custom1Input);
    readPair("custom2Input", "ps4Input", &mapping.custom2Input);
    mapping.diInput = item["diInput"].toInt();
    mapping.pcInput = item["pcInput"].toInt();
    return mapping;
}

} // namespace

InputMappingData::InputMappingData(QObject *parent)
    : QObject(parent)
{
}

// The QObject part is not copied: the copy has no parent, so its creator must see to its deletion.
// Since isProjectRecord compares addresses, edits to the copy go straight to its own lists and
// leave no undo step.
InputMappingData::InputMappingData(const InputMappingData &other)
    : QObject(nullptr)
    , operationKeyList(other.operationKeyList)
    , inputMappingList(other.inputMappingList)
{
}

// Replaces both lists directly, without a command, and leaves the parent of this object as it was.
InputMappingData &InputMappingData::operator=(const InputMappingData &other)
{
    operationKeyList = other.operationKeyList;
    inputMappingList = other.inputMappingList;
    return *this;
}

// Key names by Qt key code, without kInputKeyCodeOffset, which the callers add or subtract. The
// hash is built on the first call and keeps the language active at that moment.
const QHash<int, QString> &InputMappingData::keyInputNameHash()
{
    static const QHash<int, QString> names = [] {
        QHash<int, QString> hash {
            { 0x01000000, "Esc" }, { 0x01000001, "Tab" }, { 0x01000002, "Back Tab" }, { 0x01000003, "Backspace" },
            { 0x01000004, "Return" }, { 0x01000005, "Enter" }, { 0x01000006, "Insert" }, { 0x01000007, "Delete" },
            { 0x01000008, "Pause" }, { 0x01000009, "Print" }, { 0x0100000A, "SysRq" }, { 0x0100000B, "Break" },
            { 0x01000010, "Home" }, { 0x01000011, "End" }, { 0x01000012, "Left" }, { 0x01000013, "Up" },
            { 0x01000014, "Right" }, { 0x01000015, "Down" }, { 0x01000016, "Page Up" }, { 0x01000017, "Page Down" },
            { 0x01000020, "Shift" }, { 0x01000021, "Ctrl" }, { 0x01000022, "Meta" }, { 0x01000023, "Alt" },
            { 0x01000024, "CapsLock" }, { 0x01000025, "Num Lock" }, { 0x01000026, "Scroll Lock" },
            { 0x01000055, "Menu" }, { 0x01000056, "Hyper" }, { 0x20, "Space" }, { 0xA5, "yen" },
        };
        // The function keys have consecutive codes: f = 0 gives 0x01000030 for "F1" and f = 11
        // gives 0x0100003B for "F12".
        for (int f = 0; f < 12; f++)
            hash.insert(0x01000030 + f, QString("F%1").arg(f + 1));
        // For these characters the Qt key code equals the ASCII code, so 'A' is stored under 65.
        // Letters are listed in upper case only, as Qt's key codes do not tell the cases apart.
        for (const char c : QByteArray("*+,-./0123456789:;@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^"))
            hash.insert(c, QString(QChar(c)));
        // Translation comes last so that one pass covers the listed names, the function keys and
        // the characters. Only values are replaced, which leaves the hash's structure and the
        // iterator intact.
        for (auto it = hash.begin(); it != hash.end(); ++it)
            it.value() = tr(qPrintable(it.value()));
        return hash;
    }();
    return names;
}

// Keyboard ids fall into two ranges: below kInputKeyCodeOffset they index the table, from there on
// they are the offset plus a Qt key code. Thus 4 is "Left click" and the offset plus 0x20 is
// "Space". Unused slots, unknown key codes and ids out of range all give an empty string.
QString InputMappingData::getInputMappingInputName(int controller, int inputId)
{
    if (controller == Pc && inputId >= kInputKeyCodeOffset)
        return keyInputNameHash().value(inputId - kInputKeyCodeOffset);
    if (inputId < 0 || inputId >= kNamedInputs)
        return QString();
    return nameTable(controller).value(inputId);
}

// Finds the id of a name in the active tables' language, or -1. The keyboard's table is searched
// before the key codes, so "A" gives 1, its table position, while "Z", which the table lacks,
// gives kInputKeyCodeOffset + 90. A name present in both therefore does not lead back to the key
// code.
int InputMappingData::getInputMappingInputIdByName(int controller, const QString &name)
{
    // Without this test an empty name would match the first unused slot, for example 14 on the
    // first controller, and pass for a real input.
    if (name.isEmpty())
        return -1;
    const int index = nameTable(controller).indexOf(name);
    if (index >= 0 || controller != Pc)
        return index;
    const QHash<int, QString> &keys = keyInputNameHash();
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (it.value() == name)
            return kInputKeyCodeOffset + it.key();
    }
    return -1;
}

// The names of the built-in operation keys. Their order fixes the key ids, position plus one: "A"
// is 1, "OK" is 26 and "CANCEL" is 27. Mappings store these ids, so a new name can only go at the
// end without changing what saved mappings refer to.
QStringList InputMappingData::getInputMappingTemplateNameList()
{
    static const QStringList names = table({
        QT_TRANSLATE_NOOP("InputMappingData", "A"), QT_TRANSLATE_NOOP("InputMappingData", "B"),
        QT_TRANSLATE_NOOP("InputMappingData", "X"), QT_TRANSLATE_NOOP("InputMappingData", "Y"),
        QT_TRANSLATE_NOOP("InputMappingData", "R1"), QT_TRANSLATE_NOOP("InputMappingData", "R2"),
        QT_TRANSLATE_NOOP("InputMappingData", "L1"), QT_TRANSLATE_NOOP("InputMappingData", "L2"),
        QT_TRANSLATE_NOOP("InputMappingData", "Up"), QT_TRANSLATE_NOOP("InputMappingData", "Down"),
        QT_TRANSLATE_NOOP("InputMappingData", "Left"), QT_TRANSLATE_NOOP("InputMappingData", "Right"),
        QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Up)"), QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Down)"),
        QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Left)"),
        QT_TRANSLATE_NOOP("InputMappingData", "Left stick(Right)"),
        QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Up)"),
        QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Down)"),
        QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Left)"),
        QT_TRANSLATE_NOOP("InputMappingData", "Right stick(Right)"), QT_TRANSLATE_NOOP("InputMappingData", "Left click"),
        QT_TRANSLATE_NOOP("InputMappingData", "Right click"), QT_TRANSLATE_NOOP("InputMappingData", "START"),
        QT_TRANSLATE_NOOP("InputMappingData", "SELECT"), QT_TRANSLATE_NOOP("InputMappingData", "HOME"),
        QT_TRANSLATE_NOOP("InputMappingData", "OK"), QT_TRANSLATE_NOOP("InputMappingData", "CANCEL"),
    });
    return names;
}

// Ids of the used slots in ascending order, so the result can have gaps: for the keyboard it runs
// 0 to 5, 10 to 13, then 22, 24, 26 and 28. Keys addressed by key code are not in it.
QList<int> InputMappingData::getInputMappingControllerTemplateInputIdList(int controller)
{
    QList<int> ids;
    const QStringList &names = nameTable(controller);
    for (int id = 0; id < names.size(); id++) {
        if (!names.at(id).isEmpty())
            ids.append(id);
    }
    return ids;
}

// Built from the id list, so entry i here names entry i there, and a position chosen in one can be
// used in the other.
QStringList InputMappingData::getInputMappingControllerTemplateNameList(int controller)
{
    QStringList names;
    for (int id : getInputMappingControllerTemplateInputIdList(controller))
        names.append(nameTable(controller).at(id));
    return names;
}

// Folds the right Hyper key into the left one, because keyInputNameHash has a name only for the
// left code. Other ids come back unchanged.
int InputMappingData::getMappedPcKeyCode(int inputId)
{
    return inputId == kInputKeyCodeOffset + Qt::Key_Hyper_R ? kInputKeyCodeOffset + Qt::Key_Hyper_L : inputId;
}

// Appends without clearing and without an undo step, so it suits a list that is still being built.
// The ids i + 1 must agree with the position + 1 in setDefaultInputMappingList.
void InputMappingData::appendDefaultOperationKeys()
{
    const QStringList names = getInputMappingTemplateNameList();
    for (int i = 0; i < names.size(); i++)
        operationKeyList.append(OperationKey { i + 1, names.at(i) });
}

// Adds one system mapping for each default row behind whatever the list already holds, directly
// and without an undo step. The row "A" gets keyId 1, input 0 on the first pad, 1 (Cross) on the
// second, 0 (Button1) for DirectInput and the key code of Z.
void InputMappingData::setDefaultInputMappingList()
{
    const QStringList keyNames = getInputMappingTemplateNameList();
    for (const DefaultRow &row : kDefaultRows) {
        // Collected anew for each row, because the mapping appended in the previous round has
        // taken an id too.
        QList<int> ids;
        for (const InputMapping &mapping : qAsConst(inputMappingList))
            ids.append(mapping.id);
        InputMapping mapping;
        mapping.id = DataSupport::allocateNewId(ids, 1);
        mapping.system = true;
        // Both sides are translated, so they match in any language. The position is turned into
        // the id that appendDefaultOperationKeys gives the same name.
        const int position = keyNames.indexOf(tr(row.key));
        mapping.keyId = position < 0 ? -1 : position + 1;
        // Keyboard names resolve to keys as well as to the pointer table.
        int *inputs[] = { &mapping.custom1Input, &mapping.custom2Input, &mapping.diInput, &mapping.pcInput };
        // The pointers above stand in the same order as DefaultRow::inputs, so one controller
        // index selects the name, the table to search and the member to fill.
        for (int controller = 0; controller < ControllerCount; controller++) {
            const char *name = row.inputs[controller];
            *inputs[controller] = *name ? getInputMappingInputIdByName(controller, tr(name)) : -1;
        }
        inputMappingList.append(mapping);
    }
}

// Builds a new record that the caller owns, or returns null with a warning when a
// JsonWrapperException is thrown; the half-filled record is then discarded.
InputMappingData *InputMappingData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<InputMappingData>();
    // The built-in keys are not stored by toJson and have to be put back here, before the mappings
    // look up keys by name.
    data->appendDefaultOperationKeys();
    try {
        // The stored keys must be read before the mappings, since readMapping searches this list
        // and would otherwise create a second key for a name that is already stored.
        if (json.containsKey("operationKeyList")) {
            const JsonWrapper keys = json["operationKeyList"];
            for (int i = 0; i < keys.length(); i++) {
                std::unique_ptr<OperationKey> key(OperationKey::fromJson(keys[i]));
                // A key that comes back as null is skipped and the load goes on, whereas a mapping
                // without a required member ends it.
                if (key)
                    data->operationKeyList.append(*key);
            }
        }
        // The defaults stand in only when the member is absent. A list that is present but empty
        // stays empty, so a project whose mappings were all removed does not get them back.
        if (json.containsKey("inputMappingList")) {
            const JsonWrapper mappings = json["inputMappingList"];
            for (int i = 0; i < mappings.length(); i++)
                data->inputMappingList.append(readMapping(mappings[i], &data->operationKeyList));
        } else {
            data->setDefaultInputMappingList();
        }
    } catch (const JsonWrapperException &e) {
        qWarning() << kSource << "InputMappingData::fromJson" << __LINE__ << e.toString();
        return nullptr;
    }
    return data.release();
}

// Text that does not parse gives a null document, which is logged and passed on like any other.
InputMappingData *InputMappingData::fromJson(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    qDebug() << kSource << "InputMappingData::fromJson" << __LINE__ << document.toJson(QJsonDocument::Compact)
             << document.isEmpty() << document.isNull();
    return fromJson(JsonWrapper(document));
}

// The extra text is inserted as it is after the two lists, so it must be complete JSON members
// without a leading or trailing comma.
QString InputMappingData::toJson(const QString &indent, const QString &extra) const
{
    QStringList mappings;
    for (const InputMapping &mapping : inputMappingList)
        mappings.append(mapping.toJson());
    QStringList keys;
    for (const OperationKey &key : operationKeyList) {
        // Built-in keys are left out because fromJson adds them on each load; writing them would
        // double them in the list.
        if (key.id >= OperationKey::kFirstUserKeyId)
            keys.append(key.toJson());
    }
    const QString inner = indent + "\t\t";
    // Passing both strings to one arg call fills them in a single pass. With two chained calls, a
    // key name containing "%2" would be taken for a marker.
    QStringList parts { QString("%1\"inputMappingList\": [ %2 ]").arg(inner, mappings.join(", ")),
                        QString("%1\"operationKeyList\": [ %2 ]").arg(inner, keys.join(", ")) };
    if (!extra.isEmpty())
        parts.append(extra);
    return QString("%1{ %2 }").arg(indent, parts.join(",\n"));
}

// Tells the two ways of editing apart. It compares addresses, so a copy with equal contents does
// not count, and without an open project or an undo stack edits are applied directly.
bool InputMappingData::isProjectRecord() const
{
    ProjectData *project = ProjectData::instance();
    return project && &project->inputMappingData() == this && UndoRedo::instance();
}

// The target is the name of the edit and the value its data, such as an item's JSON text. A
// negative index means the edit has no position, and the entry is then left out of the hash.
void InputMappingData::push(const QString &target, int index, const QVariant &value)
{
    PropertyHash hash("target", target);
    if (index >= 0)
        hash.insert("index", index);
    ModifySettingCommand::push(new ModifyInputMappingDataCommand(hash, value));
}

template<class T>
void InputMappingData::appendItem(QList<T> &list, const T &item, const char *target)
{
    if (isProjectRecord())
        push(target, -1, item.toJson());
    else
        list.append(item);
}

template<class T>
void InputMappingData::removeItem(QList<T> &list, int id, const char *target)
{
    for (int i = 0; i < list.size(); i++) {
        if (list.at(i).id != id)
            continue;
        if (isProjectRecord())
            push(target, i, 0);
        else
            list.removeAt(i);
        // Stops at the first match: the list may have changed by now, so i no longer points to the
        // next unchecked item.
        return;
    }
}

template<class T>
void InputMappingData::clearItems(QList<T> &list, const char *target)
{
    if (isProjectRecord())
        push(target, -1, 0);
    else
        list.clear();
}

// The id is taken as given and not checked for duplicates. With two equal ids, lookup and removal
// reach only the first mapping, so the caller should choose a free one.
void InputMappingData::appendInputMapping(const InputMapping &mapping)
{
    appendItem(inputMappingList, mapping, "appendInputMapping");
}

void InputMappingData::removeInputMapping(int mappingId)
{
    removeItem(inputMappingList, mappingId, "removeInputMapping");
}

void InputMappingData::clearInputMappingList()
{
    clearItems(inputMappingList, "clearInputMappingList");
}

void InputMappingData::appendOperationKey(const OperationKey &key)
{
    appendItem(operationKeyList, key, "appendOperationKey");
}

// Replaces the key at a position. With the same id this is a rename and the references stay; with
// another id the old key's references are removed first, while it is still in the list.
void InputMappingData::setOperationKey(int index, const OperationKey &key)
{
    if (index < 0 || index >= operationKeyList.size()) {
        qWarning() << kSource << "InputMappingData::setOperationKey" << __LINE__ << "index out of range" << index
                   << operationKeyList.size();
        return;
    }
    // The references to a replaced key go in the same step as the key.
    std::unique_ptr<RecordEdit> step(isProjectRecord() ? new RecordEdit("setOperationKey") : nullptr);
    if (operationKeyList.at(index).id != key.id)
        ReferrerListModel::removeKeyReference(operationKeyList.at(index).id);
    if (isProjectRecord())
        push("setOperationKey", index, key.toJson());
    else
        operationKeyList[index] = key;
}

void InputMappingData::removeOperationKey(int keyId)
{
    // Checked first so that an unknown id neither opens an undo step nor touches any references.
    const bool exists = std::any_of(operationKeyList.cbegin(), operationKeyList.cend(),
                                    [keyId](const OperationKey &key) { return key.id == keyId; });
    if (!exists)
        return;
    // Lives until the end of the method, so the removed references and the removed key are undone
    // together.
    std::unique_ptr<RecordEdit> step(isProjectRecord() ? new RecordEdit("removeOperationKey") : nullptr);
    ReferrerListModel::removeKeyReference(keyId);
    removeItem(operationKeyList, keyId, "removeOperationKey");
}

void InputMappingData::clearOperationKeyList()
{
    std::unique_ptr<RecordEdit> step(isProjectRecord() ? new RecordEdit("clearOperationKeyList") : nullptr);
    // Runs over a copy, so a change to operationKeyList during the loop cannot upset the
    // iteration. Built-in keys are removed as well, until fromJson next adds them to a loaded
    // record.
    for (const OperationKey &key : QList<OperationKey>(operationKeyList))
        ReferrerListModel::removeKeyReference(key.id);
    clearItems(operationKeyList, "clearOperationKeyList");
}

// Passes -1 on after the warning; setValue and getValue then find no such property and warn a
// second time.
int InputMappingData::indexOf(const QString &propertyName)
{
    const int index = InputMapping::indexOf(propertyName);
    if (index < 0)
        qWarning() << kSource << "InputMappingData::indexOf" << __LINE__ << "invalid property name: " + propertyName;
    return index;
}

// On the project's record the property name itself becomes the target, and the "inputMapping"
// entry marks the edit as one of a mapping's member instead of one of the lists. The name is not
// resolved on this path, so a wrong one gives no warning here.
void InputMappingData::setValue(int mappingId, const QString &propertyName, const QVariant &value)
{
    if (isProjectRecord()) {
        PropertyHash hash("target", propertyName);
        hash.insert("inputMapping", true);
        hash.insert("inputMappingId", mappingId);
        ModifySettingCommand::push(new ModifyInputMappingDataCommand(hash, value));
        return;
    }
    setValue(mappingId, indexOf(propertyName), value);
}

// Changes the member directly, even on the project's record; an undoable edit has to go through
// the overload that takes a name. The index of "name" is refused with a warning, since the name
// belongs to the operation key.
void InputMappingData::setValue(int mappingId, int index, const QVariant &value)
{
    InputMapping *mapping = getInputMapping(mappingId);
    if (!mapping) {
        qWarning() << kSource << "InputMappingData::setValue" << __LINE__ << "InputMapping not found" << mappingId;
        return;
    }
    if (!mapping->setField(index, value))
        qWarning() << kSource << "InputMappingData::setValue" << __LINE__ << "invalid property value" << index;
}

// Points into the list, so the result must not be kept across a change to operationKeyList. Null
// for an unknown id, including the -1 of a mapping without a key.
const OperationKey *InputMappingData::getOperationKey(int keyId) const
{
    for (const OperationKey &key : operationKeyList) {
        if (key.id == keyId)
            return &key;
    }
    return nullptr;
}

// Gives write access to the stored mapping, past the undo stack. The pointer holds only until
// inputMappingList changes.
InputMapping *InputMappingData::getInputMapping(int mappingId)
{
    for (InputMapping &mapping : inputMappingList) {
        if (mapping.id == mappingId)
            return &mapping;
    }
    return nullptr;
}

QVariant InputMappingData::getValue(int mappingId, const QString &propertyName) const
{
    return getValue(mappingId, indexOf(propertyName));
}

QVariant InputMappingData::getValue(int mappingId, int index) const
{
    // The cast only reuses the lookup above; the mapping is read here and not changed.
    const InputMapping *mapping = const_cast<InputMappingData *>(this)->getInputMapping(mappingId);
    if (!mapping) {
        qWarning() << kSource << "InputMappingData::getValue" << __LINE__ << "InputMapping not found" << mappingId;
        return QVariant();
    }
    // The name is fetched through keyId on each call, so a renamed key shows at once. A mapping
    // without a known key gives an invalid value and, unlike an unknown property, no warning.
    if (index == InputMapping::Name) {
        const OperationKey *key = getOperationKey(mapping->keyId);
        return key ? QVariant(key->name) : QVariant();
    }
    const QVariant value = mapping->field(index);
    if (!value.isValid())
        qWarning() << kSource << "InputMappingData::getValue" << __LINE__ << "invalid property value" << index;
    return value;
}
