#ifndef TRANSITIONPOSTMOVEOBJECTACTIONLISTMODEL_H
#define TRANSITIONPOSTMOVEOBJECTACTIONLISTMODEL_H

#include "TransitionAddressedListModel.h"

#include "ProjectData/TransitionObjectAction.h"

// The object actions run after the move, of a flow link (TypeLink) or of a portal move
// setting (TypePortal).
class TransitionPostMoveObjectActionListModel : public TransitionAddressedListModel
{
    Q_OBJECT
    Q_PROPERTY(int TypePortal READ typePortal CONSTANT)

public:
    enum Type { TypeLink = 0, TypePortal = 1 };

    explicit TransitionPostMoveObjectActionListModel(QObject *parent = nullptr);

    int typePortal() const { return TypePortal; }

    Q_INVOKABLE QVariant getValue(const QString &name, int id) const;
    // Changes the entry only when the value differs.
    Q_INVOKABLE void setValue(const QString &name, int id, const QVariant &value);

protected:
    QString listName() const override;
    int entryCount() const override;
    QString entryLabel(int position) const override;
    QString newEntryJson() const override { return TransitionObjectAction().toJson(); }

private:
    const QList<TransitionObjectAction> *entries() const;
};

#endif // TRANSITIONPOSTMOVEOBJECTACTIONLISTMODEL_H
