#ifndef TRANSITIONFLOWDATA_H
#define TRANSITIONFLOWDATA_H

#include "KeptJson.h"
#include "TransitionFlowLink.h"

#include <QJsonValue>
#include <QList>
#include <QObject>

// The game's screen flow: scenes and screens joined by links.
class TransitionFlowData : public QObject
{
    Q_OBJECT
public:
    explicit TransitionFlowData(QObject *parent = nullptr);
    ~TransitionFlowData() override;

    // The flow's JSON is kept whole until the flow is modelled.
    void fromJson(const QJsonValue &value) { mKeptJson.setValue(value); }
    QString toJson() const { return mKeptJson.valueText(); }

    void clear();

    // The flow as read, for the walks over its references.
    KeptJson &keptJson() { return mKeptJson; }

    QList<TransitionFlowLink *> flowLinkList;

private:
    KeptJson mKeptJson;
};

#endif // TRANSITIONFLOWDATA_H
