#ifndef IDFIELDREF_H
#define IDFIELDREF_H

#include <QString>
#include <QVariant>

#include <functional>

// One id member of a record, as a reference clean-up target names it: read and written in
// place by the edit command that rewrites the reference. Empty when the target names none.
class IdFieldRef
{
public:
    IdFieldRef() = default;
    IdFieldRef(std::function<QVariant()> get, std::function<bool(const QVariant &)> set)
        : mGet(std::move(get))
        , mSet(std::move(set))
    {
    }

    // A member of a record with field(key) and setField(key, value); empty for a key the
    // record does not hold.
    template<class R>
    static IdFieldRef member(R *record, const QString &key)
    {
        if (!record || key.isEmpty() || !record->field(key).isValid())
            return IdFieldRef();
        return IdFieldRef([record, key] { return record->field(key); },
                          [record, key](const QVariant &value) { return record->setField(key, value); });
    }

    // A plain int member.
    static IdFieldRef of(int *field)
    {
        return IdFieldRef([field] { return QVariant(*field); },
                          [field](const QVariant &value) {
                              *field = value.toInt();
                              return true;
                          });
    }

    // The owner of a switch or variable id (0 the project, else the object); 0 for other kinds.
    IdFieldRef ownedBy(int owner) const
    {
        IdFieldRef result = *this;
        result.mOwner = owner;
        return result;
    }
    int owner() const { return mOwner; }
    // A switch or variable id without an owner field (a lock command's on an object group):
    // it names the item of that id of every owner.
    IdFieldRef ownedByAny() const
    {
        IdFieldRef result = *this;
        result.mAnyOwner = true;
        return result;
    }
    bool isOwnedBy(int owner) const { return mAnyOwner || mOwner == owner; }

    bool isValid() const { return bool(mGet); }
    QVariant value() const { return mGet ? mGet() : QVariant(); }
    bool set(const QVariant &value) const { return mSet && mSet(value.toInt()); }

private:
    std::function<QVariant()> mGet;
    std::function<bool(const QVariant &)> mSet;
    int mOwner = 0;
    bool mAnyOwner = false;
};

#endif // IDFIELDREF_H
