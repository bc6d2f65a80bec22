#ifndef IMAGEDELETEIDCOMMAND_H
#define IMAGEDELETEIDCOMMAND_H

#include <QString>
#include <QUndoCommand>

namespace ImageList {

// Removes an image record and its tree node; undo brings both back at their places from
// the record's JSON, so the command holds no pointer into the project.
class DeleteIdCommand : public QUndoCommand
{
public:
    explicit DeleteIdCommand(int id);

    void redo() override;
    void undo() override;

private:
    int mId;
    int mListIndex = -1;
    int mParentId = -1;
    int mNodeIndex = -1;
    bool mFolder = false;
    QString mJson;
};

} // namespace ImageList

#endif // IMAGEDELETEIDCOMMAND_H
