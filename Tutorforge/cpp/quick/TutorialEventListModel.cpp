#include "TutorialEventListModel.h"

#include "SystemService.h"

#include <QDebug>

namespace {

const char kSource[] = "cpp/quick/TutorialEventListModel.cpp";

} // namespace

TutorialEventListModel::TutorialEventListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    removeRows(0, rowCount());
}

QHash<int, QByteArray> TutorialEventListModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" } };
}

void TutorialEventListModel::refresh()
{
    qDebug() << kSource << "TutorialEventListModel::refresh" << __LINE__;
    removeRows(0, rowCount());
}

void TutorialEventListModel::clear()
{
    qDebug() << kSource << "TutorialEventListModel::clear" << __LINE__;
    removeRows(0, rowCount());
}

void TutorialEventListModel::addEventText(const QString &eventText)
{
    qDebug() << kSource << "TutorialEventListModel::addEventText" << __LINE__ << eventText;
    appendRow(new QStandardItem(eventText));
}

void TutorialEventListModel::setCoordsText(const QString &text)
{
    emit coordsTextChanged(text);
}

void TutorialEventListModel::setRaisedHand(const QStringList &names)
{
    emit raisedHandChanged(names);
}

QString TutorialEventListModel::getTagStrippedText(const QString &html) const
{
    return SystemService::getTagStrippedText(html);
}
