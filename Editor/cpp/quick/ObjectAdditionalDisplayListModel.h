#ifndef OBJECTADDITIONALDISPLAYLISTMODEL_H
#define OBJECTADDITIONALDISPLAYLISTMODEL_H

#include "ObjectItemListModel.h"

#include <QString>

class ObjAdditionalDisplay;

// The texts and variable values an object shows with itself, one row each with its one-line
// label and its hide flag. A display is edited whole as JSON text: the view takes it with
// getJson and hands the edited text back. Edits go through the object's undoable operations.
class ObjectAdditionalDisplayListModel : public ObjectItemListModel
{
    Q_OBJECT
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleHide READ roleHide CONSTANT)
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257, RoleHide = 258 };
    Q_ENUM(Role)

    explicit ObjectAdditionalDisplayListModel(QObject *parent = nullptr);
    ~ObjectAdditionalDisplayListModel() override;
    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return RoleName; }
    int roleId() const { return RoleId; }
    int roleHide() const { return RoleHide; }

    Q_INVOKABLE void refresh() override;
    // A new display from the text at the end, with a fresh id and shown.
    Q_INVOKABLE void appendNew(const QString &jsonStr);
    // The display replaced in its place by the one in the text; a text that cannot be read
    // leaves the old display.
    Q_INVOKABLE void applyTo(int id, const QString &jsonStr);
    Q_INVOKABLE void deleteById(int id);
    // Empty when the object or the display is missing.
    Q_INVOKABLE QString getJson(int id) const;
    Q_INVOKABLE void setHide(int id, bool hide);

private:
    static QString label(const ObjAdditionalDisplay &display);
    static QStandardItem *rowOf(const ObjAdditionalDisplay &display);
    // The object of itemId; none, with the warning "<function> <line> <missing> <itemId>".
    ObjectData *objectAt(const char *function, int line, const char *missing) const;
};

#endif // OBJECTADDITIONALDISPLAYLISTMODEL_H
