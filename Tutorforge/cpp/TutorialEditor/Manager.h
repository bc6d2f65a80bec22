#ifndef TUTORIALEDITOR_MANAGER_H
#define TUTORIALEDITOR_MANAGER_H

#include "ProjectData/TreeItem.h"
#include "TutorialEditor/TutorialItemData.h"

#include <QObject>
#include <QStringList>

class TutorialManager;

namespace TutorialEditor {

// The scenario document: the path of one scenario file ("var scenario = [ … ];") and the
// tree of its steps and folders. Records are owned by the document.
class Manager : public QObject
{
    Q_OBJECT

public:
    explicit Manager(TutorialManager *tutorialManager);
    ~Manager() override;

    // Loads the file; the error texts, empty on success.
    QStringList setContents(const QString &path);
    // The whole document as a scenario file's text; hints as qsTr("#id") calls or as texts.
    QString getScenario(bool translationCalls) const;
    // Writes the file; empty on success, else the translated reason.
    QString save() const;
    void clear();

    TutorialItemData *findItem(int id) const { return mTree.getData(id); }
    const TreeItem<TutorialItemData> &root() const { return mTree.root; }
    const QList<TutorialItemData *> &items() const { return mTree.items; }
    QString path() const { return mPath; }

    // The text without its /* */ and whole-line // comments.
    static QString stripComments(const QString &text);

private:
    void getJsonText(int depth, const TreeItem<TutorialItemData> &parent, QString &text, bool translationCalls) const;
    void nameUnnamed();
    void deleteAll();

    TutorialManager *mTutorialManager;
    QString mPath;
    TreeDataTemplate<TutorialItemData> mTree;
};

} // namespace TutorialEditor

#endif // TUTORIALEDITOR_MANAGER_H
