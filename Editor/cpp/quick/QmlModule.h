#ifndef QMLMODULE_H
#define QMLMODULE_H

#include <QList>

class QQmlApplicationEngine;
class QQmlEngine;
class QUrl;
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
    // Loads the window's QML file into the engine, as QQmlApplicationEngine::load does, with
    // the fonts' set-up done meanwhile.
    static void loadWindow(QQmlApplicationEngine *engine, const QUrl &url);
};

#endif // QMLMODULE_H
