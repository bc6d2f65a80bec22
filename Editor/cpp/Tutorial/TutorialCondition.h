/*
 * Holds the parsed condition of one tutorial step as plain fields, with one test method for each
 * group of reported events. The fields are filled by parse and then read by the tests; the jump
 * targets are only carried along for the code that moves to the next step.
 */
#ifndef TUTORIALCONDITION_H
#define TUTORIALCONDITION_H

#include <QString>
#include <QStringList>

// What a tutorial step waits for, parsed from its condition text: one part per line, such as
// "mouseEvent,Save,click" or "wait,0.5". Parts the text does not name keep defaults that no
// test accepts.
class TutorialCondition
{
public:
    // parseLine takes these values from positions in a word list, so the order must stay in step
    // with that list. The same holds for MouseKind.
    enum WindowState { WindowOpen, WindowClose, WindowOk, WindowCancel, WindowNone };
    enum MouseKind { MouseClick, MouseDoubleClick, MouseNone };
    enum Operator { Equal, Less, LessOrEqual, Greater, GreaterOrEqual, NotEqual, NoOperator };

    void parse(const QString &text, int jump, int jumpNo, QStringList &errors);

    bool hasClick() const { return click; }
    bool hasYesNo() const { return yesNo; }

    // The tests a reported event is held against.
    bool testTimeAndWindow(const QString &window, int state, qint64 elapsed, int textLength) const;
    bool testMouse(const QString &name, int kind) const;
    bool testTabView(const QString &name, int index) const;
    bool testAction(const QString &name) const;
    bool testCheckBox(const QString &name, bool checked) const;
    bool testComboBox(const QString &name, int index) const;
    bool testList(int index) const;
    bool testPopup() const { return !popupName.isEmpty(); }
    bool testPressed() const { return pressed; }
    bool testShortcut(const QString &name) const { return shortcut == name; }
    bool testSpinBox(const QString &value) const;
    bool testTreeItem(int id) const;

    // Answers false for NoOperator and for values outside the enum.
    static bool compare(int op, int value, int reference);

    QString windowName;
    int windowState = WindowNone;
    // In milliseconds; 0 means that the step has no timed condition.
    int wait = 0;
    QString mouseTarget;
    int mouseKind = MouseNone;
    int textLength = -1;
    int textLengthOperator = NoOperator;
    QString popupName;
    // -2 means that no list line was parsed, and -1 accepts any index. comboBoxIndex and
    // checkBoxValue use the same two values.
    int listIndex = -2;
    bool click = false;
    QString actionName;
    bool pressed = false;
    int pressedX = 0;
    int pressedY = 0;
    QString comboBoxName;
    int comboBoxIndex = -2;
    QString checkBoxName;
    int checkBoxValue = -2;
    int spinBoxValue = 0;
    int treeItemValue = 0;
    QString shortcut;
    int compareOperator = NoOperator;
    bool yesNo = false;
    int jump = -1;
    int jumpNo = -1;
    QString tabViewName;
    int tabViewIndex = -1;

private:
    void parseLine(const QString &line, QStringList &errors);
};

#endif // TUTORIALCONDITION_H
