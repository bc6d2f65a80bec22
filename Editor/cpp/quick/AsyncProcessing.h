#ifndef ASYNCPROCESSING_H
#define ASYNCPROCESSING_H

#include <QQuickItem>

class QJSEngine;
class QQmlEngine;

// Background load, save, copy and create jobs of the project.
// QML singleton: the engine creates the one instance through provider.
class AsyncProcessing : public QQuickItem
{
    Q_OBJECT

public:
    explicit AsyncProcessing(QQuickItem *parent = nullptr);
    ~AsyncProcessing() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static AsyncProcessing *instance();

private:
    static AsyncProcessing *sInstance;
};

#endif // ASYNCPROCESSING_H
