#include "ProgressTarget.h"

#include <QDebug>

ProgressTarget::ProgressTarget(QQuickItem *parent)
    : QQuickItem(parent)
{
}

// The setter's name under the service's own class, as the job's log lines give it.
QString ProgressTarget::logName(const char *setter) const
{
    return QString("%1::%2").arg(metaObject()->className(), setter);
}

// A job sets its counter right after: the bar moves with the counter alone.
void ProgressTarget::setProcessFileMax(int max)
{
    qDebug() << qPrintable(logName("setProcessFileMax")) << max;
    mProcessFileMax = max;
}

void ProgressTarget::setProcessFileCount(int count)
{
    qDebug() << qPrintable(logName("setProcessFileCount")) << count;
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
