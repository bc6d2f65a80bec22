/*
 * Declares a referrer list keyed by a font id, which QML can bind to and which supplies its own
 * refresh to the base model.
 */
#ifndef FONTREFERRERLISTMODEL_H
#define FONTREFERRERLISTMODEL_H

#include "ResourceReferrerListModel.h"

// The texts shown in the font.
class FontReferrerListModel : public ResourceReferrerListModel
{
    Q_OBJECT
    Q_PROPERTY(int fontId READ fontId WRITE setFontId NOTIFY fontIdChanged)

public:
    explicit FontReferrerListModel(QObject *parent = nullptr);

    int fontId() const { return mFontId; }
    void setFontId(int fontId);
    void refresh() override;

signals:
    void fontIdChanged();

private:
    // Any negative id means no font, and no text is then listed.
    int mFontId = -1;
};

#endif // FONTREFERRERLISTMODEL_H
