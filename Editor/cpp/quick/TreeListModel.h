#ifndef TREELISTMODEL_H
#define TREELISTMODEL_H

#include <QList>
#include <QPair>
#include <QSet>
#include <QStandardItemModel>
#include <QVariant>

#include <functional>

// One collection of the open project as a tree of rows for the tree views. The model owns
// no project data and watches nothing: the views call its refreshes after each edit, and
// every edit it makes goes through an undoable command.
template<class T> class TreeDataTemplate;
class KeptJson;

class TreeListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int dataType READ getDataType WRITE setDataType NOTIFY dataTypeChanged)
    Q_PROPERTY(int objectId READ getObjectId WRITE setObjectId NOTIFY objectIdChanged)
    Q_PROPERTY(int sceneId READ getSceneId WRITE setSceneId NOTIFY sceneIdChanged)
    Q_PROPERTY(bool startPoint READ getStartPoint WRITE setStartPoint NOTIFY startPointChanged)
    Q_PROPERTY(int partType READ getPartType WRITE setPartType NOTIFY partTypeChanged)
    Q_PROPERTY(QString filterText READ getFilterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(int layerIndex READ getLayerIndex WRITE setLayerIndex NOTIFY layerIndexChanged)
    Q_PROPERTY(int hideFilter READ getHideFilter WRITE setHideFilter NOTIFY hideFilterChanged)
    Q_PROPERTY(bool selection READ getSelection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(int itemCount READ getItemCount NOTIFY itemCountChanged)
    Q_PROPERTY(int selfObjectId READ getSelfObjectId WRITE setSelfObjectId NOTIFY selfObjectIdChanged)
    Q_PROPERTY(bool fullSearchOnFiltering READ getFullSearchOnFiltering WRITE setFullSearchOnFiltering NOTIFY fullSearchOnFilteringChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleFolder READ roleFolder CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleShrinkIcon READ roleShrinkIcon CONSTANT)
    Q_PROPERTY(int RoleInfoBit READ roleInfoBit CONSTANT)
    Q_PROPERTY(int RoleColor READ roleColor CONSTANT)
    Q_PROPERTY(int RoleObjectId READ roleObjectId CONSTANT)
    Q_PROPERTY(int RoleChecked READ roleChecked CONSTANT)
    Q_PROPERTY(int RoleSelected READ roleSelected CONSTANT)

public:
    enum Role {
        NameRole = Qt::DisplayRole,
        FolderRole = Qt::UserRole + 1,
        IdRole,
        ShrinkIconRole,
        InfoBitRole,
        ColorRole,
        ObjectIdRole,
        CheckedRole,
        SelectedRole
    };
    static constexpr int kNoDataType = 20;
    static constexpr int kStartPointId = 99999999;

    // One row as the collection gives it, before it becomes a model item.
    struct Row {
        int id = -1;
        bool folder = false;
        QString name;
        // The name of the row's record; invalid for a node without one.
        QVariant recordName;
        QVariant infoBit;
        QString color = QStringLiteral("black");
        int objectId = -1;
        bool checked = false;
        QList<Row> children;
    };

    explicit TreeListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    int getDataType() const { return mDataType; }
    void setDataType(int dataType);
    int getObjectId() const { return mObjectId; }
    void setObjectId(int objectId);
    int getSceneId() const { return mSceneId; }
    void setSceneId(int sceneId);
    bool getStartPoint() const { return mStartPoint; }
    void setStartPoint(bool startPoint);
    int getPartType() const { return mPartType; }
    void setPartType(int partType);
    QString getFilterText() const { return mFilterText; }
    void setFilterText(const QString &filterText);
    int getLayerIndex() const { return mLayerIndex; }
    void setLayerIndex(int layerIndex);
    int getHideFilter() const { return mHideFilter; }
    void setHideFilter(int hideFilter);
    bool getSelection() const { return mSelection; }
    void setSelection(bool selection);
    int getItemCount() const { return mItemCount; }
    int getSelfObjectId() const { return mSelfObjectId; }
    void setSelfObjectId(int selfObjectId);
    bool getFullSearchOnFiltering() const { return mFullSearchOnFiltering; }
    void setFullSearchOnFiltering(bool fullSearch);

    int roleName() const { return NameRole; }
    int roleFolder() const { return FolderRole; }
    int roleId() const { return IdRole; }
    int roleShrinkIcon() const { return ShrinkIconRole; }
    int roleInfoBit() const { return InfoBitRole; }
    int roleColor() const { return ColorRole; }
    int roleObjectId() const { return ObjectIdRole; }
    int roleChecked() const { return CheckedRole; }
    int roleSelected() const { return SelectedRole; }

    // Editing, each one undoable step of the caller's sequence.
    Q_INVOKABLE int addFolder(const QModelIndex &index);
    Q_INVOKABLE int addItem(const QModelIndex &index, const QString &itemName);
    Q_INVOKABLE void deleteIdList(const QList<int> &idList);
    Q_INVOKABLE void moveBeforeIndex(const QModelIndex &baseIndex, const QModelIndex &movedIndex);
    Q_INVOKABLE void moveIdListBeforeIndex(const QModelIndex &baseIndex, const QList<int> &idList);
    Q_INVOKABLE void moveIntoIndex(const QModelIndex &folderIndex, const QModelIndex &movedIndex);
    Q_INVOKABLE void moveIdListIntoIndex(const QModelIndex &folderIndex, const QList<int> &idList);
    Q_INVOKABLE void changeItemName(const QModelIndex &index, const QString &name);

    // Single rows
    Q_INVOKABLE void updateName(int id, const QString &name);
    Q_INVOKABLE void reassignItemId(int oldId, int newId);
    Q_INVOKABLE QString getItemName(const QModelIndex &index);
    Q_INVOKABLE QModelIndex getModelIndexById(int id) const;
    Q_INVOKABLE bool exists(int id) const { return findItemById(id) != nullptr; }
    Q_INVOKABLE void updateItem(int id);
    Q_INVOKABLE QModelIndex getRootIndex() const;

    // Navigation
    Q_INVOKABLE int getDepth(const QModelIndex &index) const;
    Q_INVOKABLE int getAncestorId(const QModelIndex &index) const;
    Q_INVOKABLE int getParentId(const QModelIndex &index) const;
    Q_INVOKABLE QModelIndex getAncestor(const QModelIndex &index, int upCount) const;
    Q_INVOKABLE bool isAncestor(const QModelIndex &ancestor, const QModelIndex &index) const;
    Q_INVOKABLE QVariant getFocusIdList(int id) const;
    Q_INVOKABLE int getNextOrPreviousId(const QList<int> &idList) const;
    Q_INVOKABLE QList<int> getNonFolderIdList(const QList<int> &idList) const;
    Q_INVOKABLE bool isLower(int id1, int id2) const;
    Q_INVOKABLE QString getReachTree(int fromId, int toId) const;

    // Rebuilds
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void refreshPartial();

    // Check boxes and top-level selection
    Q_INVOKABLE void updateChecked(int objectId, int itemId, bool checked);
    Q_INVOKABLE void setCheckList(const QVariant &checkList);
    Q_INVOKABLE QVariant getCheckList() const;
    Q_INVOKABLE void setSelected(int id, bool selected, bool single);
    Q_INVOKABLE void setSelectedBetween(int id1, int id2);
    Q_INVOKABLE QList<int> getSelectedIdList() const;

    // Lock ("locked") and visibility ("visible") of a part or portal row, or of every part
    // row below a folder row.
    using QObject::setProperty;
    Q_INVOKABLE void setProperty(int id, const QString &name, const QVariant &value);

    // Guards of the panes' copy and delete
    Q_INVOKABLE bool isDeleteable(const QList<int> &idList) const;
    Q_INVOKABLE bool isCopyable(const QList<int> &idList) const;
    // A scene part that may not go on its own: the last camera of its scene.
    Q_INVOKABLE bool isLastCamera(int id) const;
    // A built-in switch or variable takes its listed name again at every load.
    Q_INVOKABLE bool isNameFixed(int id) const;

    QStandardItem *findItemById(int id) const;
    QStandardItem *topItem() const;
    // Writes the subtree of the item (from its parent, when it has one) to the debug log.
    void DumpItem(QStandardItem *item) const;
    // An object palette's start point row stands beside the tree, above its top folder.
    bool showsObjectStartPoint() const;
    // The tree key that chooses the collection of dataType for this model's owners.
    QVariant getTreeKey(int dataType) const;
    // The jump link of an edit of the ids; params receives the tree-key parameters.
    QString makeUndoRegionMap(const QList<int> &idList, QVariantMap *params) const;

signals:
    void shrinkIconChanged(const QModelIndex &index);
    void dataTypeChanged();
    void objectIdChanged();
    void sceneIdChanged();
    void startPointChanged();
    void partTypeChanged();
    void filterTextChanged();
    void layerIndexChanged();
    void hideFilterChanged();
    void selectionChanged();
    void itemCountChanged();
    void selfObjectIdChanged();
    void fullSearchOnFilteringChanged();
    void infoIconChanged(int id);

private:
    // What the rows are built for: a rebuild, a merge into the rows there, or a filter run.
    // A merge keeps a portal folder whose portals all lie in other scenes, so that a folder
    // just made in a scene's portal list stays there to take portals.
    enum class Build { Full, Partial, Filtered };
    template<class T> TreeDataTemplate<T> *treeList(int dataType) const;
    template<class T> QList<Row> buildRows(Build purpose) const;
    // Re-reads the row of the id from its record; false when the collection has none.
    template<class T> bool updateItemT(QStandardItem *item, int id);
    bool updatePortalName(QStandardItem *item, int id);
    void dumpLines(const QStandardItem *item, const QString &indent, QStringList *lines) const;
    // Rows of the switch or variable search across the project and every object.
    template<class T> QList<Row> buildAllOwnerRows() const;
    QList<Row> buildRowsForDataType(Build purpose, bool *known) const;
    // Runs the step that a change of a filter property asks for.
    void filterChanged(bool fullOnClear);
    bool filterApplies() const;
    void updateFiltering();
    // Brings the rows in line with rows: matching rows stay, others go or come. The item count
    // is every row, or (for a filter run) the rows below the top item.
    void mergeRows(const QList<Row> &rows, Build purpose);
    static int wantedIndexOf(const QList<Row> &rows, const QStandardItem *item);
    void mergeChildren(QStandardItem *parent, const QList<Row> &rows, Build purpose, int *count);
    QStandardItem *makeItem(const Row &row, int *count) const;
    void updateRoles(QStandardItem *item, const Row &row, Build purpose);
    void setItemCount(int count);
    bool markAncestorItems(QStandardItem *item, int id);
    void collectInfoBits(QStandardItem *item, int counts[4]);
    void finishRows();
    int startSceneId() const;
    int rowId(const QModelIndex &index) const;
    QStandardItem *itemAt(const QModelIndex &index) const;
    void logBadDataType(const char *function) const;
    bool showsPortals() const;
    bool canEdit(const char *function) const;

    int mDataType = kNoDataType;
    int mObjectId = -1;
    int mSceneId = -1;
    bool mStartPoint = false;
    int mPartType = -1;
    QString mFilterText;
    int mLayerIndex = -1;
    int mHideFilter = -1;
    bool mSelection = false;
    int mItemCount = 0;
    int mSelfObjectId = -1;
    bool mFullSearchOnFiltering = false;
    QSet<QPair<int, int>> mCheckSet;
};

#endif // TREELISTMODEL_H
