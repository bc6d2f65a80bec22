#ifndef TUTORIALACTION_H
#define TUTORIALACTION_H

#include "Tutorial/TutorialCondition.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One item of a running tutorial scenario: a step that points into a window with a hint and
// waits for its condition, or a folder of items.
class TutorialAction
{
public:
    enum IconKind { IconClick, IconDoubleClick, IconRightClick, IconEye, IconWait, IconKeyboard, IconNone };
    // The id that follows the last item: no item has it, so the scenario ends there.
    static constexpr int kEndId = 99999999;

    // A folder; the root is the folder with id -1.
    TutorialAction(int id, const QString &hint, int jump, int jumpNo);
    // A step.
    TutorialAction(int id, int x, int y, const QString &windowKey, const QString &condition, const QString &hint,
                   const QString &icon, int jump, int jumpNo, const QString &command, bool showArrow, bool prohibited,
                   QStringList &errors);

    // Appends one item per non-empty object of the array, folders with their children.
    static void build(const QJsonArray &array, std::vector<std::unique_ptr<TutorialAction>> &items,
                      QStringList &errors);

    // Drops "<mac>…</mac>" sections and keeps the inner text of "<windows>…</windows>" ones.
    static QString filterPlatformSections(const QString &text);

    TutorialAction *findById(int id);
    // The item after the one with the id in reading order (a folder's first child, else the
    // next item, also beyond the end of a folder); kEndId after the last and for unknown ids.
    int nextId(int id) const;

    int id = -1;
    int x = -9999;
    int y = -9999;
    QString windowKey;
    std::unique_ptr<TutorialCondition> condition;
    int iconKind = IconNone;
    QString hint;
    int jump = -1;
    int jumpNo = -1;
    bool folder = false;
    bool showArrow = true;
    bool prohibited = false;
    QStringList commands;
    std::vector<std::unique_ptr<TutorialAction>> children;

private:
    void collectIds(QList<int> &ids) const;
};

#endif // TUTORIALACTION_H
