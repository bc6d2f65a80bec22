#ifndef ITEMADDOPERATIONS_H
#define ITEMADDOPERATIONS_H

#include <QString>
#include <QVariant>
#include <QVariantMap>

class ProjectData;

// New resource items and the replacement of resource files, as the user interface asks
// for them inside its transaction. A text result is a message for the user: the caller
// then undoes the transaction, so a failed add leaves nothing behind.
class ItemAddOperations
{
public:
    explicit ItemAddOperations(ProjectData &project);

    // An image (animation-only resource) named after the file, with the file attached:
    // the new id, or the message of the attaching step.
    QVariant addImage(const QString &filename);
    QVariant addAnimOnly(const QString &filename);
    // font001, text001, ...: the new id.
    QVariant addFont();
    QVariant addText();
    // A switch (variable) of the owner containerId (0 the project, else an object): the new
    // id, -1 when the object does not exist. Outside a transaction the item is made without undo.
    QVariant addSwitch(int containerId, const QString &name);
    QVariant addVariable(int containerId);

    QVariant changeImage(int imageId, const QString &filename);
    // A file the user picked from outside the project: true, or why it cannot be used.
    QVariant checkImage(const QString &filename) const;
    QVariantMap checkPlugin(int pluginId, const QString &srcFilename, const QString &script);
    QVariant updateAnimOnly(int itemId, const QString &filename);
    QVariant updateMovie(int itemId, const QString &filename);
    // soundType 0 BGM, 1 sound effect, 2 voice; itemId below 0 adds a new item first.
    QVariant updateSound(int soundType, int itemId, const QString &filename);

private:
    // The message for a file that is missing or lies inside the project; empty when usable.
    QString checkPickedFile(const QString &filename, const char *insideProjectText) const;
    int createItem(int dataType, int subRegion, const char *idMember, const QString &name,
                                     const QVariantMap &params = QVariantMap());
    template<class T> QVariant addSwitchVariable(int owner, int dataType, int subRegion, const QString &base);
    template<class T> QVariant changeSound(int dataType, int subRegion, const char *idMember, int itemId,
                                           const QString &filename);

    ProjectData &mProject;
};

#endif // ITEMADDOPERATIONS_H
