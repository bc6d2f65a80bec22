#ifndef PLUGINPARAMETERLISTMODEL_H
#define PLUGINPARAMETERLISTMODEL_H

#include <QStandardItemModel>
#include <QString>
#include <QVariant>

// One row per parameter of a plug-in parameter list: the descriptors a plug-in hands out
// (paramString) joined with the values the project stores (valueString, [{"id", "value"}]).
// Edits come in through updateValue, which writes the whole value list back as indented JSON;
// the page that owns the model stores valueString into the project when it changes.
class PluginParameterListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(QString paramString READ paramString WRITE setParamString NOTIFY paramStringChanged)
    Q_PROPERTY(QString valueString READ valueString WRITE setValueString NOTIFY valueStringChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleType READ roleType CONSTANT)
    Q_PROPERTY(int RoleDecimals READ roleDecimals CONSTANT)
    Q_PROPERTY(int RoleCustom READ roleCustom CONSTANT)
    Q_PROPERTY(int RoleValue READ roleValue CONSTANT)
    Q_PROPERTY(int RoleMinimumValue READ roleMinimumValue CONSTANT)
    Q_PROPERTY(int RoleMaximumValue READ roleMaximumValue CONSTANT)
    Q_PROPERTY(int RoleRefreshCounter READ roleRefreshCounter CONSTANT)
    Q_PROPERTY(int RoleWithNewButton READ roleWithNewButton CONSTANT)
    Q_PROPERTY(int TypeString READ typeString CONSTANT)
    Q_PROPERTY(int TypeMultiLineString READ typeMultiLineString CONSTANT)
    Q_PROPERTY(int TypeNumber READ typeNumber CONSTANT)
    Q_PROPERTY(int TypeJson READ typeJson CONSTANT)
    Q_PROPERTY(int TypeCustomId READ typeCustomId CONSTANT)
    Q_PROPERTY(int TypeSceneId READ typeSceneId CONSTANT)
    Q_PROPERTY(int TypeTilesetId READ typeTilesetId CONSTANT)
    Q_PROPERTY(int TypeImageId READ typeImageId CONSTANT)
    Q_PROPERTY(int TypeFontId READ typeFontId CONSTANT)
    Q_PROPERTY(int TypeTextId READ typeTextId CONSTANT)
    Q_PROPERTY(int TypeMovieId READ typeMovieId CONSTANT)
    Q_PROPERTY(int TypeBgmId READ typeBgmId CONSTANT)
    Q_PROPERTY(int TypeSeId READ typeSeId CONSTANT)
    Q_PROPERTY(int TypeVoiceId READ typeVoiceId CONSTANT)
    Q_PROPERTY(int TypeVariableId READ typeVariableId CONSTANT)
    Q_PROPERTY(int TypeSwitchId READ typeSwitchId CONSTANT)
    Q_PROPERTY(int TypeAnimOnlyId READ typeAnimOnlyId CONSTANT)
    Q_PROPERTY(int TypeObjectId READ typeObjectId CONSTANT)
    Q_PROPERTY(int TypeAnimationId READ typeAnimationId CONSTANT)
    Q_PROPERTY(int TypePortalId READ typePortalId CONSTANT)
    Q_PROPERTY(int TypeEmbedded READ typeEmbedded CONSTANT)
    Q_PROPERTY(int TypeEmbeddedEditable READ typeEmbeddedEditable CONSTANT)

public:
    enum Role {
        RoleName = Qt::DisplayRole,
        RoleId = 257,
        RoleType,
        RoleDecimals,
        RoleCustom,
        RoleValue,
        RoleMinimumValue,
        RoleMaximumValue,
        RoleRefreshCounter,
        RoleWithNewButton,
        RoleEmbedInfo,
        // Not offered: the source value an embedded edit the page has not applied yet was made
        // for; null without such an edit.
        RolePendingEdit
    };
    enum Type {
        TypeString, TypeMultiLineString, TypeNumber, TypeJson, TypeCustomId, TypeSceneId, TypeTilesetId,
        TypeImageId, TypeFontId, TypeTextId, TypeMovieId, TypeBgmId, TypeSeId, TypeVoiceId, TypeVariableId,
        TypeSwitchId, TypeAnimOnlyId, TypeObjectId, TypeAnimationId, TypePortalId, TypeEmbedded,
        TypeEmbeddedEditable
    };

    explicit PluginParameterListModel(QObject *parent = nullptr);

    QString paramString() const { return mParamString; }
    void setParamString(const QString &text);
    QString valueString() const { return mValueString; }
    void setValueString(const QString &text);

    Q_INVOKABLE void refresh();
    void refreshValue();
    Q_INVOKABLE void updateValue(int id, const QVariant &value);
    Q_INVOKABLE QString getEmbeddedSettinJson() const;
    QHash<int, QByteArray> roleNames() const override;

    static int getType(const QString &typeName);
    static QString getTypeString(int type);
    // The type and current value (JSON text) of the parameter sourceId of the lists; false when
    // the descriptor list has no such parameter.
    static bool getSourceInfo(const QString &paramString, const QString &valueString, int sourceId, int *sourceType,
                              QString *sourceValue);

    // The constants QML reads from a model.
    int roleName() const { return RoleName; }
    int roleId() const { return RoleId; }
    int roleType() const { return RoleType; }
    int roleDecimals() const { return RoleDecimals; }
    int roleCustom() const { return RoleCustom; }
    int roleValue() const { return RoleValue; }
    int roleMinimumValue() const { return RoleMinimumValue; }
    int roleMaximumValue() const { return RoleMaximumValue; }
    int roleRefreshCounter() const { return RoleRefreshCounter; }
    int roleWithNewButton() const { return RoleWithNewButton; }
    int typeString() const { return TypeString; }
    int typeMultiLineString() const { return TypeMultiLineString; }
    int typeNumber() const { return TypeNumber; }
    int typeJson() const { return TypeJson; }
    int typeCustomId() const { return TypeCustomId; }
    int typeSceneId() const { return TypeSceneId; }
    int typeTilesetId() const { return TypeTilesetId; }
    int typeImageId() const { return TypeImageId; }
    int typeFontId() const { return TypeFontId; }
    int typeTextId() const { return TypeTextId; }
    int typeMovieId() const { return TypeMovieId; }
    int typeBgmId() const { return TypeBgmId; }
    int typeSeId() const { return TypeSeId; }
    int typeVoiceId() const { return TypeVoiceId; }
    int typeVariableId() const { return TypeVariableId; }
    int typeSwitchId() const { return TypeSwitchId; }
    int typeAnimOnlyId() const { return TypeAnimOnlyId; }
    int typeObjectId() const { return TypeObjectId; }
    int typeAnimationId() const { return TypeAnimationId; }
    int typePortalId() const { return TypePortalId; }
    int typeEmbedded() const { return TypeEmbedded; }
    int typeEmbeddedEditable() const { return TypeEmbeddedEditable; }

signals:
    void paramStringChanged();
    void valueStringChanged();

private:
    QStandardItem *firstRowOf(int id) const;
    // The source of an embedded row, as getSourceInfo gives it for the row's embed info.
    QString embeddedSource(const QStandardItem *row, int *sourceType, QString *reference = nullptr) const;

    QString mParamString = "[]";
    QString mValueString = "[]";
};

#endif // PLUGINPARAMETERLISTMODEL_H
