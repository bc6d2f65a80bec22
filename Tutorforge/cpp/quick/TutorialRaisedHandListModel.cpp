/*
 * Turns a list of strings into one-column rows: setting the list only stores it and signals, and
 * refresh rebuilds the rows from it.
 */
#include "TutorialRaisedHandListModel.h"

#include <QDebug>

namespace {

const char kSource[] = "cpp/quick/TutorialRaisedHandListModel.cpp";

} // namespace

TutorialRaisedHandListModel::TutorialRaisedHandListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    refresh();
}

QHash<int, QByteArray> TutorialRaisedHandListModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" } };
}

void TutorialRaisedHandListModel::setTextList(const QStringList &list)
{
    // Setting an equal list stays silent, so bindings see only real changes.
    if (mTextList == list)
        return;
    mTextList = list;
    emit textListChanged();
}

void TutorialRaisedHandListModel::refresh()
{
    qDebug() << kSource << "TutorialRaisedHandListModel::refresh" << __LINE__;
    // QStandardItemModel::clear would also drop the column set in the constructor, so only the
    // rows go.
    removeRows(0, rowCount());
    for (const QString &text : qAsConst(mTextList))
        appendRow(new QStandardItem(text));
}

void TutorialRaisedHandListModel::clear()
{
    qDebug() << kSource << "TutorialRaisedHandListModel::clear" << __LINE__;
    removeRows(0, rowCount());
}
