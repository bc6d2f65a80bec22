// Runs the companion's window tests: the companion's types registered, its manager linked to
// an editor's end inside the test's process, and a folder of the test's own for scenarios. The
// windows are the authoring program's unless a test switches the authoring mode off for one.
#include "CompanionEditorPeer.h"
#include "Tutorial/TutorialManager.h"
#include "quick/CompanionQmlModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QtQuickTest>
#include <QtWebEngine/QtWebEngine>

#include <memory>

class Setup : public QObject
{
    Q_OBJECT

public:
    // The shipped window's compiler web view shares its graphics context: set up before the
    // application, which the test library makes after this.
    Setup() { QtWebEngine::initialize(); }

    // The windows made next are the shipped program's (false) or the authoring one's (true).
    Q_INVOKABLE void setMakingSupported(bool supported) { TutorialManager::setMakingSupported(supported); }

    // The window that the editor's compile requests go to, as the program's main sets it.
    Q_INVOKABLE void setMainWindow(QObject *window) { TutorialManager::setMainWindow(window); }

    // A copy of a shipped scenario in the test's folder; empty when it cannot be made.
    Q_INVOKABLE QString copyScenario(const QString &name)
    {
        const QString path = QDir(mFolder.path()).filePath(name + ".js");
        QFile::remove(path);
        if (!QFile::copy(QString(":/qml/Tutorial/%1.js").arg(name), path))
            return QString();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    // Key presses reach the window under test, not the test's own window.
    Q_INVOKABLE void keyClick(QObject *window, int key, int modifiers)
    {
        QTest::keyClick(qobject_cast<QWindow *>(window), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName("OndrelcoTest");
        QCoreApplication::setApplicationName("Tutorforge-window-tests");
        TutorialManager::setMakingSupported(true);
        registerCompanionQmlTypes();
        const QString suffix = QString("window%1").arg(QCoreApplication::applicationPid());
        mEditor = std::make_unique<CompanionEditorPeer>(suffix);
        // The QML singleton is this manager; the engines come and go around it.
        mManager = std::make_unique<TutorialManager>(suffix, "token");
        QQmlEngine::setObjectOwnership(mManager.get(), QQmlEngine::CppOwnership);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty("editorPeer", mEditor.get());
        engine->rootContext()->setContextProperty("companionSetup", this);
    }

    // The manager goes first: the editor's end closing would end the companion's process.
    void cleanupTestCase()
    {
        mManager.reset();
        mEditor.reset();
    }

private:
    QTemporaryDir mFolder;
    std::unique_ptr<CompanionEditorPeer> mEditor;
    std::unique_ptr<TutorialManager> mManager;
};

QUICK_TEST_MAIN_WITH_SETUP(companion_window_e2e, Setup)

#include "CompanionWindowTestMain.moc"
