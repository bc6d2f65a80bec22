#include "ProgressTarget.h"

ProgressTarget::ProgressTarget(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ProgressTarget::setProcessFileMax(int max)
{
    if (mProcessFileMax == max)
        return;
    mProcessFileMax = max;
    QMetaObject::invokeMethod(this, "progressChanged", Qt::AutoConnection);
}

void ProgressTarget::setProcessFileCount(int count)
{
    if (mProcessFileCount == count)
        return;
    mProcessFileCount = count;
    QMetaObject::invokeMethod(this, "progressChanged", Qt::AutoConnection);
}

void ProgressTarget::setError(const QString &error)
{
    if (mError == error)
        return;
    mError = error;
    QMetaObject::invokeMethod(this, "errorChanged", Qt::AutoConnection);
}

double ProgressTarget::getProgress() const
{
    return mProcessFileMax > 0 ? static_cast<double>(mProcessFileCount) / mProcessFileMax : 0.0;
}
