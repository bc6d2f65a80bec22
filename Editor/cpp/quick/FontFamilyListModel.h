#ifndef FONTFAMILYLISTMODEL_H
#define FONTFAMILYLISTMODEL_H

#include <QStandardItemModel>
#include <QVariantMap>

// The font files a font resource can name: the built-in font first, then the project's font
// files. A refresh also unloads the fonts loaded earlier that the project no longer has.
class FontFamilyListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
public:
    explicit FontFamilyListModel(QObject *parent = nullptr);
    ~FontFamilyListModel() override;

    int roleName() const { return Qt::DisplayRole; }

    Q_INVOKABLE void refresh();
    // The row of the name (exact letter case), -1 for none.
    Q_INVOKABLE int getIndexByName(const QString &name) const;
    // Copies a font file into the project's fonts folder (FontSupport::addProjectFontFile) and
    // lists it: {"name": its font name}, or {"error": the message for the user}.
    Q_INVOKABLE QVariantMap addFile(const QString &path);
    // One root folder "/" with the built-in font, a separator and the project's ".ttf" fonts.
    Q_INVOKABLE QString getFontTreeJson() const;
};

#endif // FONTFAMILYLISTMODEL_H
