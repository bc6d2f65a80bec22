#ifndef GAMEINFORMATIONDATA_H
#define GAMEINFORMATIONDATA_H

#include "KeptJson.h"

#include <QObject>
#include <QString>
#include <QVariant>

class JsonWrapper;

// The game's own information: its title and the texts shown about it.
class GameInformationData : public QObject
{
    Q_OBJECT
public:
    explicit GameInformationData(QObject *parent = nullptr);

    // Reads the "gameInformation" member; throws JsonWrapperException when it is no object.
    void fromJson(const JsonWrapper &json);
    QString toJson() const;

    QVariant getValue(const QString &property) const;
    void setValue(const QString &property, const QVariant &value);
    void clear();

    QString title;
    // What the editor does not model of the record yet, written back unchanged.
    KeptJson keptJson;
};

#endif // GAMEINFORMATIONDATA_H
