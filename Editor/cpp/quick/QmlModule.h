#ifndef QMLMODULE_H
#define QMLMODULE_H

// The editor's QML module "Brask.qel" 1.0, shared by the editor and the QML tests.
class QmlModule
{
public:
    static constexpr const char *kUri = "Brask.qel";

    // Registers the singletons and types; call once before the first QML engine starts.
    static void registerTypes();
};

#endif // QMLMODULE_H
