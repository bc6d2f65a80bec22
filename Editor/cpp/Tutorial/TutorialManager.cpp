#include "TutorialManager.h"

#include <QJsonDocument>
#include <QJsonObject>

TutorialManager *TutorialManager::sInstance = nullptr;

TutorialManager::TutorialManager(QObject *parent)
    : QObject(parent)
{
    sInstance = this;
}

TutorialManager::~TutorialManager()
{
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *TutorialManager::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new TutorialManager();
}

TutorialManager *TutorialManager::instance()
{
    return sInstance;
}

void TutorialManager::requestCoffeeJs(int key, const QString &sourceJson)
{
    Q_UNUSED(sourceJson)
    // No compiler is reachable yet: answer after the caller has queued its request.
    const QJsonObject answer { { "javascript", QString() },
                               { "error", tr("The CoffeeScript compiler is not available.") },
                               { "line", 0 } };
    const QString text = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    QMetaObject::invokeMethod(this, [this, key, text] { emit coffeeJsReceived(key, text); },
                              Qt::QueuedConnection);
}
