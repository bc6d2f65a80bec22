#ifndef OBJECTSETTINGLISTMODEL_H
#define OBJECTSETTINGLISTMODEL_H

#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectListEdit.h"

#include "ObjectItemListModel.h"

#include <QString>
#include <QVector>

#include <functional>

// The named settings records of one object list (bullets, effects, ...), one row each with the
// record's name and id. New records take the smallest free id and a numbered name; adding and
// deleting go through the object's undoable edits, so a view that opens a transaction around
// them gets one step. The rows are a copy: views refresh after undo and redo.
class ObjectSettingListModel : public ObjectItemListModel
{
    Q_OBJECT
public:
    enum Role { RoleName = Qt::DisplayRole, RoleId = 257 };
    Q_ENUM(Role)

    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void refresh() override;
    // A new record at the end of the list: its id, or -1.
    Q_INVOKABLE int appendNew();
    // The id the view should focus next: the record now at the deleted one's place, else the
    // new last one, else -1.
    Q_INVOKABLE int deleteById(int id);
    Q_INVOKABLE void refreshItem(int id);
    Q_INVOKABLE int getIndex(int id) const;
    // The id when the list holds it, else the first record's, else -1.
    Q_INVOKABLE int getValidId(int id) const;

protected:
    struct Entry {
        int id;
        QString name;
    };
    // What one member of the family knows of its list.
    struct Family {
        std::function<QVector<Entry>(const ObjectData &)> entries;
        std::function<void(ObjectData &, int, const QString &)> insert;
        // Deletes the record at the index with the references to it.
        std::function<void(ObjectData &, int)> remove;
        QString baseName;
        const char *missingRecordText;
    };

    // The family member over one of the object's lists: its records are inserted as
    // "insert<panel>" edits and deleted by the object's own delete.
    template<class Record>
    static Family family(QList<Record> ObjectData::*list, const char *panel, void (ObjectData::*remove)(int),
                         const QString &baseName, const char *missingRecordText)
    {
        const auto entries = [list](const ObjectData &object) {
            QVector<Entry> found;
            for (const Record &record : object.*list)
                found.append({ record.intField("id"), record.textField("name") });
            return found;
        };
        const auto insert = [list, panel](ObjectData &object, int id, const QString &name) {
            Record record;
            record.setField("id", id);
            record.setField("name", name);
            const QByteArray target = QByteArray("insert") + panel;
            ObjectListEdit(object).insertRecord(target.constData(), panel, (object.*list).size(), record);
        };
        return { entries, insert, [remove](ObjectData &object, int index) { (object.*remove)(index); }, baseName,
                 missingRecordText };
    }

    ObjectSettingListModel(const Family &family, QObject *parent);

private:
    const Family mFamily;
};

#endif // OBJECTSETTINGLISTMODEL_H
