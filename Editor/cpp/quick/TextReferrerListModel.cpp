/*
 * Passes the text id and its change signal to changeOwner, and refreshes once on construction.
 */
#include "TextReferrerListModel.h"

TextReferrerListModel::TextReferrerListModel(QObject *parent)
    : ResourceReferrerListModel(parent)
{
    refresh();
}

void TextReferrerListModel::setTextId(int textId)
{
    changeOwner(&mTextId, textId, &TextReferrerListModel::textIdChanged);
}
