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

    // The document of the companion's tutorial manager; null without one.
    static Manager *current();

    // Loads the file; the error texts, empty on success.
    QStringList setContents(const QString &path);
    // The whole document as a scenario file's text; hints as qsTr("#id") calls or as texts.
    QString getScenario(bool translationCalls) const;
    // Writes the file; empty on success, else the translated reason.
    QString save() const;
    void clear();

    TutorialItemData *findItem(int id) const { return mTree.getData(id); }
    // Puts the record and a node of its id at the place the parent id and index name (-1: the top
    // level; a folder: into it; a step: beside it; index -1: at the end or right after the step);
    // the document owns the record then. False for an unknown parent.
    bool insert(int parentId, int index, int id, bool folder, TutorialItemData *record);
    // The records and the tree, for the tree commands that rearrange them.
    TreeDataTemplate<TutorialItemData> &tree() { return mTree; }
    // Takes the node of the id (without children) and its record out; the caller owns the record.
    TutorialItemData *take(int id);
    const TreeItem<TutorialItemData> *findNode(int id) const;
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
