#ifndef SELECTABLEIDLISTMODEL_H
#define SELECTABLEIDLISTMODEL_H

#include <QList>
#include <QStandardItemModel>

// Rows with an id and a selection flag, for the lists whose copy, cut and delete work on the
// selected rows. The selection is view state only: it is not stored in the project.
class SelectableIdListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(QList<int> selectedIdList READ getSelectedIdList NOTIFY selectedIdListChanged)
public:
    SelectableIdListModel(int idRole, int selectedRole, QObject *parent = nullptr);

    // The rows of the id take the flag; with single every other row is unselected.
    Q_INVOKABLE void setSelected(int id, bool selected, bool single);
    // The rows from one id's row to the other's; only the one found, or none.
    Q_INVOKABLE void setSelectedBetween(int id1, int id2);
    Q_INVOKABLE QList<int> getSelectedIdList() const;
    // -1 for an index outside the rows / an id no row has.
    Q_INVOKABLE int getIdByIndex(int index) const;
    Q_INVOKABLE int getIndexById(int id) const;

signals:
    void selectedIdListChanged();

protected:
    int idAt(int row) const;
    int lastRowOf(int id) const;
    // Removes the first row of the id, if any.
    void removeRowOf(int id);

    const int mIdRole;
    const int mSelectedRole;
};

#endif // SELECTABLEIDLISTMODEL_H
