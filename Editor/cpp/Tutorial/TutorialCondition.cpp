/*
 * Turns the condition text of a tutorial step into fields and compares reported events with them.
 * parse feeds the text line by line to parseLine, which checks the number of parts, fills the
 * fields of that kind and adds a message to the error list for what it cannot read. The test
 * methods only read those fields, so parse has to run before them.
 */
#include "TutorialCondition.h"

#include <QHash>

namespace {

int operatorOf(const QString &text)
{
    // The whole text has to match: an operator with a space beside it is unknown and gives -1.
    static const QHash<QString, int> operators {
        { "=", TutorialCondition::Equal }, { "==", TutorialCondition::Equal }, { "<", TutorialCondition::Less },
        { "<=", TutorialCondition::LessOrEqual }, { ">", TutorialCondition::Greater },
        { ">=", TutorialCondition::GreaterOrEqual }, { "<>", TutorialCondition::NotEqual },
        { "!=", TutorialCondition::NotEqual },
    };
    return operators.value(text, -1);
}

QString unquoted(const QString &text)
{
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

int minimumParts(const QString &kind)
{
    // The counts include the kind itself, so "wait,0.5" has the 2 parts it needs. An unknown kind
    // gets 0, passes the size check and is reported at the end of parseLine.
    static const QHash<QString, int> counts {
        { "windowState", 3 }, { "wait", 2 }, { "mouseEvent", 3 }, { "menuEvent", 3 }, { "textLength", 3 },
        { "popup", 2 }, { "list", 2 }, { "click", 1 }, { "action", 2 }, { "pressed", 3 }, { "comboBox", 3 },
        { "checked", 3 }, { "spinBox", 3 }, { "yesNo", 1 }, { "tabView", 3 }, { "treeViewItem", 3 },
        { "shortcut", 2 },
    };
    return counts.value(kind, 0);
}

} // namespace

void TutorialCondition::parse(const QString &text, int jump, int jumpNo, QStringList &errors)
{
    // Nothing is reset here: the lines add up in one set of fields, and a later line of the same
    // kind replaces the values of an earlier one.
    this->jump = jump;
    this->jumpNo = jumpNo;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        parseLine(line, errors);
}

void TutorialCondition::parseLine(const QString &line, QStringList &errors)
{
    const QStringList parts = line.split(QLatin1Char(','));
    const QString &kind = parts.at(0);
    // This check is what allows the at() calls below; a branch that reads a further part needs a
    // higher count in minimumParts. Surplus parts are ignored.
    if (parts.size() < minimumParts(kind)) {
        errors.append(line + ": parameter shortage: " + parts.join(", "));
        return;
    }
    const auto number = [&parts](int index) { return parts.at(index).toInt(); };
    const auto setOperator = [&](int *target, const char *error) {
        const int op = operatorOf(parts.at(1));
        // An unknown operator leaves the target as it was; while that is NoOperator, compare
        // answers false.
        if (op < 0)
            errors.append(line + error + parts.at(1));
        else
            *target = op;
    };
    if (kind == "windowState") {
        windowName = unquoted(parts.at(1));
        if (windowName.isEmpty())
            errors.append(line + ": unknown window: " + parts.at(1));
        // The words stand in the order of WindowState, so the index is the value: "cancel" gives
        // 3, WindowCancel.
        const int state = QStringList({ "open", "close", "ok", "cancel" }).indexOf(parts.at(2));
        if (state < 0)
            errors.append(line + ": windowState: " + parts.at(2));
        else
            windowState = state;
    } else if (kind == "wait") {
        // Seconds become whole milliseconds: "0.5" gives 500, while "0.0004" is cut to 0 and
        // reported.
        wait = static_cast<int>(parts.at(1).toDouble() * 1000);
        if (wait <= 0)
            errors.append(line + ": bad wait: " + parts.at(1));
    } else if (kind == "mouseEvent" || kind == "menuEvent") {
        // Buttons and menus share these fields, so either kind of line matches a report of the
        // same name.
        mouseTarget = parts.at(1);
        const int mouse = QStringList({ "click", "doubleClick" }).indexOf(parts.at(2));
        if (mouse < 0)
            errors.append(QString("%1: unknown %2: %3").arg(line, kind, parts.at(2)));
        else
            mouseKind = mouse;
    } else if (kind == "textLength") {
        setOperator(&textLengthOperator, ": bad text length operator: ");
        textLength = number(2);
    } else if (kind == "popup") {
        popupName = parts.at(1);
    } else if (kind == "list") {
        // "list,-1" accepts any index; see testList.
        listIndex = number(1);
    } else if (kind == "click") {
        click = true;
    } else if (kind == "action") {
        actionName = unquoted(parts.at(1));
    } else if (kind == "pressed") {
        pressed = true;
        pressedX = number(1);
        pressedY = number(2);
    } else if (kind == "comboBox") {
        comboBoxName = parts.at(1);
        comboBoxIndex = number(2);
    } else if (kind == "checked") {
        checkBoxName = parts.at(1);
        checkBoxValue = number(2);
    } else if (kind == "spinBox") {
        setOperator(&compareOperator, ": bad operator: ");
        spinBoxValue = number(2);
    } else if (kind == "yesNo") {
        yesNo = true;
    } else if (kind == "tabView") {
        tabViewName = parts.at(1);
        bool ok = false;
        tabViewIndex = parts.at(2).toInt(&ok);
        if (!ok)
            errors.append(line + ": bad tabView index: " + parts.at(2));
    } else if (kind == "treeViewItem") {
        setOperator(&compareOperator, ": bad operator: ");
        treeItemValue = number(2);
    } else if (kind == "shortcut") {
        shortcut = parts.at(1);
    } else {
        errors.append(line + ": unknown condition: " + kind);
    }
}

bool TutorialCondition::compare(int op, int value, int reference)
{
    // The reported value stands on the left: ">=" with reference 5 holds for 7 and not for 4.
    switch (op) {
    case Equal:
        return value == reference;
    case Less:
        return value < reference;
    case LessOrEqual:
        return value <= reference;
    case Greater:
        return value > reference;
    case GreaterOrEqual:
        return value >= reference;
    case NotEqual:
        return value != reference;
    default:
        return false;
    }
}

bool TutorialCondition::testTimeAndWindow(const QString &window, int state, qint64 elapsed, int length) const
{
    // A wait decides alone: with 500, an age of 499 fails and 500 holds, whatever window or text
    // is reported.
    if (wait > 0)
        return elapsed >= wait;
    if (!windowName.isEmpty() && windowName == window && windowState == state)
        return true;
    // A negative length means that the report carries no text length.
    return textLengthOperator != NoOperator && length >= 0 && compare(textLengthOperator, length, textLength);
}

bool TutorialCondition::testMouse(const QString &name, int kind) const
{
    return !mouseTarget.isEmpty() && mouseTarget == name && mouseKind == kind;
}

bool TutorialCondition::testTabView(const QString &name, int index) const
{
    return !tabViewName.isEmpty() && tabViewName == name && tabViewIndex == index;
}

bool TutorialCondition::testAction(const QString &name) const
{
    return actionName == name;
}

bool TutorialCondition::testCheckBox(const QString &name, bool checked) const
{
    // -2 means no such line was parsed, -1 accepts both states, and an empty name accepts every
    // box. "checked,,1" thus holds when any check box is ticked.
    return checkBoxValue >= -1 && (checkBoxName.isEmpty() || checkBoxName == name)
            && (checkBoxValue == -1 || checkBoxValue == (checked ? 1 : 0));
}

bool TutorialCondition::testComboBox(const QString &name, int index) const
{
    return comboBoxIndex >= -1 && (comboBoxName.isEmpty() || comboBoxName == name)
            && (comboBoxIndex == -1 || comboBoxIndex == index);
}

bool TutorialCondition::testList(int index) const
{
    return listIndex >= -1 && (listIndex == -1 || listIndex == index);
}

bool TutorialCondition::testSpinBox(const QString &value) const
{
    // An empty field counts as 0, and so does text that is not a whole number.
    return compare(compareOperator, value.isEmpty() ? 0 : value.toInt(), spinBoxValue);
}

bool TutorialCondition::testTreeItem(int id) const
{
    return compare(compareOperator, id, treeItemValue);
}
