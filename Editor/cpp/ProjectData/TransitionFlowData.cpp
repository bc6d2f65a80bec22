#include "TransitionFlowData.h"

TransitionFlowData::TransitionFlowData(QObject *parent)
    : QObject(parent)
{
}

TransitionFlowData::~TransitionFlowData()
{
    clear();
}

void TransitionFlowData::clear()
{
    qDeleteAll(flowLinkList);
    flowLinkList.clear();
    mKeptJson = KeptJson();
}
