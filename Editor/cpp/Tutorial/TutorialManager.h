#ifndef TUTORIALMANAGER_H
#define TUTORIALMANAGER_H

#include "Tutorial/TutorialFrameReader.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QVariant>

#include <memory>

class QJSEngine;
class QLocalServer;
class QLocalSocket;
class QQmlEngine;
class QQuickWindow;
class TutorialAction;
class TutorialIndicator;

// The editor's side of tutorials. It listens for the tutorial companion (Tutorforge), which
// it starts beside the editor, runs the scenario the companion sends step by step, tells the
// companion where to point, and moves on when the user's reported actions satisfy the step.
// It also asks the companion for preset projects and CoffeeScript compilations.
//
// Only the companion the editor started is served: it proves itself with the token it got in
// its environment before anything else is read from it.
// QML singleton: the engine creates the one instance through provider.
class TutorialManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool enabled READ isEnabled CONSTANT)
    Q_PROPERTY(QString trackingControlName READ trackingControlName WRITE setTrackingControlName
               NOTIFY trackingControlNameChanged)

public:
    static constexpr int kConnectWaits = 30;
    static constexpr int kWaitMs = 100;

    explicit TutorialManager(QObject *parent = nullptr);
    ~TutorialManager() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    // The manager, as the singleton gives it, also as the root context's "TutorialManager",
    // for QML that does not import the module; called before the engine loads anything.
    static void addToRootContext(QQmlEngine *engine);
    static TutorialManager *instance();

    // The companion program; by default "Tutorforge" beside the editor.
    static void setCompanionProgram(const QString &program);

    // The main window; called by ProjectData::setApplicationMain.
    static void init(QObject *window);

    bool isRunning() const { return mRunning; }
    void setRunning(bool running);
    bool isEnabled() const { return true; }
    QString trackingControlName() const { return mTrackingControlName; }
    void setTrackingControlName(const QString &name);
    int currentStepId() const { return mCurrentStepId; }

    // Writes one frame with the running counter when a companion is connected.
    void sendMessage(const QStringList &fields);
    bool isConnected() const { return mPeer != nullptr; }
    QString serverName() const;
    QString token() const { return mToken; }

    // The window registry the indicator reads.
    QPoint getXy(const QString &name) const;
    QPoint positionOf(QObject *window) const;
    void setWindowPosition(const QString &name, int x, int y);
    int lastWindowState(const QString &name) const;
    bool isWindowVisible(const QString &name) const { return mWindowVisible.value(name); }
    QRect mainWindowRect() const;
    QObject *getWindowObject(const QString &name) const;
    QString windowNameOf(QObject *window) const;
    static int menuBarHeight(QObject *window);

    // The indicator's tick: the milliseconds since the step was set up.
    void onStepTime(qint64 elapsed);
    // The preset archive the companion sent; unpacked only while a request waits for it.
    void onPresetDataReceived(const QByteArray &data);
    // The most a preset may unpack to, all entries together.
    void setPresetMaxTotalSize(qint64 bytes) { mPresetMaxTotalSize = bytes; }

    // The scenario's text as the companion sends it; false when nothing could be built.
    bool loadScenario(const QString &text);

signals:
    void received(const QString &message);
    void runningChanged(bool running);
    void coffeeJsReceived(int key, const QString &result);
    void tutorialListChanged(const QString &json);
    void trackingControlNameChanged();
    // A bool: true when the project folder was filled.
    void presetDataLoaded(const QVariant &result);

public slots:
    void xChanged(int x);
    void yChanged(int y);
    void onReceived(const QString &message);
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onWindowStateChanged(Qt::WindowState state);
    void onNewConnection();
    void onDisconnected();
    void onReadyRead();

public:
    Q_INVOKABLE void onOpenDialog(const QString &name, QObject *window);
    Q_INVOKABLE void onCloseDialog(const QString &name, QObject *window);
    Q_INVOKABLE void onXyChanged(QObject *window, int x, int y);
    Q_INVOKABLE void onLocationChanged(const QString &name, int x, int y);
    Q_INVOKABLE void onOkDialog(QObject *window);
    Q_INVOKABLE void onCancelDialog(QObject *window);
    Q_INVOKABLE void onButtonClicked(const QString &name);
    Q_INVOKABLE void onClickedMenu(const QString &name);
    Q_INVOKABLE void onDoubleClickedMenu(const QString &name, QObject *object = nullptr);
    Q_INVOKABLE void onMapClicked(const QPoint &point, QObject *object = nullptr);
    Q_INVOKABLE void onTabViewCurrentIndexChanged(QObject *tabView, int index);
    Q_INVOKABLE void start(const QString &file);
    Q_INVOKABLE void onTextChanged(const QString &name, const QString &text, QObject *object = nullptr);
    Q_INVOKABLE void reportControl(const QString &name, QObject *control, QObject *object = nullptr);
    Q_INVOKABLE void onContextMenuPopup(const QString &name, int x, int y);
    Q_INVOKABLE void onContextMenuClosed(const QString &name);
    Q_INVOKABLE void onListSelected(int index);
    Q_INVOKABLE void onTabSelected(int index, QObject *object = nullptr);
    Q_INVOKABLE void onActionTriggered(const QString &name);
    Q_INVOKABLE void onTabViewSelected(int index, QObject *object = nullptr);
    Q_INVOKABLE void onTilePalettePressed(const QPoint &point, QObject *object = nullptr);
    Q_INVOKABLE void onComboBoxChanged(const QString &name, int index);
    Q_INVOKABLE void onCheckedChanged(const QString &name, bool checked);
    Q_INVOKABLE void onSpinBoxChanged(const QString &name, const QString &value);
    Q_INVOKABLE void onTreeViewItemSelected(const QString &name, int id);
    Q_INVOKABLE void onShortcutPressed(const QString &name);
    Q_INVOKABLE void onTrackingControlPositionChanged(const QPoint &point);
    Q_INVOKABLE void onHandRaised(const QStringList &names);
    Q_INVOKABLE bool isTutorialRunning() const;
    Q_INVOKABLE void loadPresetData(const QString &projectName, const QString &basePath);
    // The view gave up waiting: a preset that still arrives is dropped.
    Q_INVOKABLE void cancelPresetData();
    Q_INVOKABLE void stopTutorial();
    // Compiles CoffeeScript in the companion; the answer comes later through coffeeJsReceived
    // as JSON {"javascript": …, "error": …, "line": …}. Without a companion the answer says
    // that no compiler is available.
    Q_INVOKABLE void requestCoffeeJs(int key, const QString &sourceJson);
    Q_INVOKABLE void launchGui();
    // Asks the companion for the tutorials, starting it when none is connected (it may have
    // been closed since the editor started it); without one the list is answered empty.
    Q_INVOKABLE void requestTutorialListJson();
    Q_INVOKABLE bool isPresetData() const;
    Q_INVOKABLE void showTooltip(const QString &text, int x, int y);
    Q_INVOKABLE void hideTooltip();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    enum Report { ReportLineFirst, ReportTestFirst };

    void setApplicationWindow(QQuickWindow *window);
    // Starts the companion when none is connected and waits a while for it.
    void ensureCompanion();
    bool startCompanion();
    void waitMs(int ms);
    void accept(QLocalSocket *socket);
    void onCandidateReadyRead(QLocalSocket *socket);
    void dispatch(const QStringList &fields);
    void appendEventLog(const QString &line);
    // Runs the test against the step on show and moves on when it holds.
    void test(const std::function<bool(const class TutorialCondition &)> &holds, bool needsIndicator = false);
    void jumpTo(int id);
    void setupTutorial();
    void advance();
    void answer(bool yes);
    void stop();
    void endScenario();
    // Sends "bye" and lets it leave.
    void sayGoodbye();
    bool currentWindowClosed() const;
    TutorialAction *currentItem() const;
    void setCurrentStepId(int id);
    void popWindowStack(const QString &name);
    void pushWindowStack(const QString &name);
    void closeWindow(const QString &name);
    void reportDialogAnswer(QObject *window, int state, const char *word);
    void alert(const QString &title, const QString &text);
    void inform(const QString &text);
    // A box of the main window under its own title, waited for; a warning shows as an alert.
    void showTitled(const QString &title, const QString &text, bool warning);
    bool unpackPreset(const QString &archive, const QString &projectFolder) const;

    static TutorialManager *sInstance;
    static QString sCompanionProgram;

    QPointer<QQuickWindow> mMainWindow;
    QPointer<QQmlEngine> mEngine;
    QPointer<QJSEngine> mScriptEngine;
    std::unique_ptr<TutorialAction> mScenario;
    TutorialIndicator *mIndicator = nullptr;
    QPointer<QObject> mReportedControl;
    int mReportedTextIndex = -1;
    QHash<QString, QPointer<QObject>> mWindowObjects;
    QHash<QString, QPoint> mWindowPositions;
    QStringList mWindowStack;
    int mMenuBarHeight = 0;
    bool mApplicationActive = true;
    QHash<QString, int> mWindowStates;
    QString mLastWindowName;
    int mLastWindowState = 4;
    QHash<QString, bool> mWindowVisible;
    int mTimerId = 0;
    int mKeepAliveCount = 0;
    QString mProcessId;
    QString mToken;
    QLocalServer *mServer;
    QLocalSocket *mPeer = nullptr;
    TutorialFrameReader mReader { TutorialFrameReader::kCompanionDigit };
    QHash<QLocalSocket *, std::shared_ptr<TutorialFrameReader>> mCandidates;
    quint64 mCounter = 0;
    QElapsedTimer mLaunchClock;
    QString mTutorialFile;
    QString mTranslationContext;
    QPoint mLastCursorReport;
    QString mPresetDataName;
    bool mPresetRequestPending = false;
    bool mRunning = false;
    bool mMainWindowFullScreen = false;
    int mCurrentStepId = -1;
    QString mTrackingControlName;
    QString mPresetProjectName;
    QString mPresetBasePath;
    qint64 mPresetMaxTotalSize;
};

#endif // TUTORIALMANAGER_H
