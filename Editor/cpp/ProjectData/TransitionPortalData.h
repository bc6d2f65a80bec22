#ifndef TRANSITIONPORTALDATA_H
#define TRANSITIONPORTALDATA_H

#include "KeptJson.h"
#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class TransitionPortalData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit TransitionPortalData(QObject *parent = nullptr);

    static TransitionPortalData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder) const;
    QVariant getValue(const QString &property) const;

    // What the editor does not model of this record yet, written back unchanged.
    KeptJson keptJson;
};

#endif // TRANSITIONPORTALDATA_H
