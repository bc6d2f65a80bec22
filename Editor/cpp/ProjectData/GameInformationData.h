#ifndef GAMEINFORMATIONDATA_H
#define GAMEINFORMATIONDATA_H

#include <QObject>
#include <QString>
#include <QVariant>

// The game's own information: its title and the texts shown about it.
class GameInformationData : public QObject
{
    Q_OBJECT
public:
    explicit GameInformationData(QObject *parent = nullptr);

    QVariant getValue(const QString &property) const;
    void setValue(const QString &property, const QVariant &value);
    void clear();

    QString title;
};

#endif // GAMEINFORMATIONDATA_H
