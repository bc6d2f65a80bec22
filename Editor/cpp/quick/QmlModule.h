#ifndef QMLMODULE_H
#define QMLMODULE_H

#include <QList>

class QQmlEngine;
struct QMetaObject;

// The editor's QML module "Brask.qel" 1.0, shared by the editor and the QML tests.
class QmlModule
{
public:
    static constexpr const char *kUri = "Brask.qel";

    // One singleton of the module: the name QML knows it by and its class.
    struct Singleton {
        const char *name;
        const QMetaObject *metaObject;
        void (*registerType)(const char *name);
    };
    static const QList<Singleton> &singletons();

    // Registers the singletons and types; call once before the first QML engine starts.
    static void registerTypes();
    // The image providers the views address ("image://animation/..."); the engine owns them.
    static void addImageProviders(QQmlEngine *engine);
};

#endif // QMLMODULE_H
