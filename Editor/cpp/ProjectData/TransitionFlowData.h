#ifndef TRANSITIONFLOWDATA_H
#define TRANSITIONFLOWDATA_H

#include "TransitionFlowLink.h"

#include <QList>
#include <QObject>

// The game's screen flow: scenes and screens joined by links.
class TransitionFlowData : public QObject
{
    Q_OBJECT
public:
    explicit TransitionFlowData(QObject *parent = nullptr);
    ~TransitionFlowData() override;

    void clear();

    QList<TransitionFlowLink *> flowLinkList;
};

#endif // TRANSITIONFLOWDATA_H
