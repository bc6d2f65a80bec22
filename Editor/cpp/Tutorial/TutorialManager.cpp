/*
 * Runs tutorials inside the editor: it starts a companion program, talks to it over a local socket
 * and follows the scenario the companion sends. A socket is a candidate until it presents the
 * token; then its messages pass through onReceived to dispatch, which loads the scenario and sets
 * up steps. The interface reports clicks, windows and input to the methods named on...; test holds
 * a report against the current step, and advance moves on. Window positions are kept by name to
 * place the indicator. Several methods run a nested event loop, so peer, scenario and indicator
 * can change during a call.
 */
#include "TutorialManager.h"

#include "ProjectData.h"
#include "SystemService.h"
#include "Tutorial/TutorialAction.h"
#include "Tutorial/TutorialIndicator.h"
#include "Tutorial/TutorialStringExpression.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/ZipSupport.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>

namespace {

const char *const kSource = "cpp/Tutorial/TutorialManager";
// The main window is registered under this key whatever its object name is.
const QString kMainWindowName = QStringLiteral("ApplicationWindow");
// A whole token frame takes 41 bytes: digit, separator, "token", field separator, 32 hex digits
// and terminator.
const int kMaxTokenFrame = 256;

// Fields travel unquoted: the separator bytes must not appear inside them.
QString cleanField(QString field)
{
    for (QChar &c : field) {
        if (c.unicode() <= 0x02)
            c = QLatin1Char(' ');
    }
    return field;
}

QString randomToken()
{
    // Four 32-bit words give 32 hex digits, which cannot contain a separator byte.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex());
}

QString eventLine(const QString &kind, const QString &name, const QString &detail)
{
    // The name is escaped because the line is HTML; kind and detail go in as they are, so callers
    // pass fixed words or numbers there. The three-argument arg fills all places at once, so a
    // "%3" inside a name is not replaced.
    return QString("<font color=\"blue\">%1</font>,<font color=\"red\">%2</font>,<font color=\"blue\">%3</font>")
            .arg(kind, name.toHtmlEscaped(), detail);
}

QVariant readProperty(QObject *object, const char *name)
{
    // A null object or an unknown property gives an invalid QVariant, which converts to 0 or a
    // null pointer. Calls can therefore be chained without checks between them.
    if (!object || object->metaObject()->indexOfProperty(name) < 0)
        return QVariant();
    return object->property(name);
}

// The caller goes on once the user has closed the box; other events, the user's included, are
// handled meanwhile.
void waitWhileShown(QWindow *box)
{
    // A box that is already hidden would send no further change, and the loop below would have
    // nothing to end it.
    if (!box || !box->isVisible())
        return;
    QEventLoop wait;
    QObject::connect(box, &QWindow::visibleChanged, &wait, [&wait](bool visible) {
        if (!visible)
            wait.quit();
    });
    // A box destroyed while it is open also has to end the wait.
    QObject::connect(box, &QObject::destroyed, &wait, &QEventLoop::quit);
    wait.exec();
}

} // namespace

TutorialManager *TutorialManager::sInstance = nullptr;
QString TutorialManager::sCompanionProgram;

// The process id gives each running editor its own server name, and the token is made once, so
// every companion this manager starts gets the same one.
TutorialManager::TutorialManager(QObject *parent)
    : QObject(parent)
    , mProcessId(QString::number(QCoreApplication::applicationPid()))
    , mToken(randomToken())
    , mServer(new QLocalServer(this))
    , mPresetMaxTotalSize(ZipSupport::kMaxTotalSize)
{
    sInstance = this;
    mWindowVisible.insert(kMainWindowName, true);
    // Only this user may connect; the token then tells the started companion from others.
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed process of the same id would make listen fail on Unix.
    QLocalServer::removeServer(serverName());
    // The server's error code and text are written either way; a failure stands out as a warning.
    const bool listening = mServer->listen(serverName());
    (listening ? qDebug() : qWarning()) << kSource << "TutorialManager::TutorialManager" << __LINE__
                                        << serverName() << mServer->serverError() << mServer->errorString();
    connect(mServer, &QLocalServer::newConnection, this, &TutorialManager::onNewConnection);
    // Both ends live in one thread, so a message is handled completely before emit received
    // returns.
    connect(this, &TutorialManager::received, this, &TutorialManager::onReceived);
    // This tick drives the keep-alive message and the cursor report in timerEvent.
    mTimerId = startTimer(100);
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                &TutorialManager::onApplicationStateChanged);
}

TutorialManager::~TutorialManager()
{
    // A manager made later may have taken over the pointer, so it is cleared only when it is still
    // this one.
    if (sInstance == this)
        sInstance = nullptr;
    if (mPeer) {
        // The farewell runs an event loop; without this, signals of the socket would reach a
        // manager that is being destroyed.
        mPeer->disconnect(this);
        sayGoodbye();
    }
    killTimer(mTimerId);
}

QObject *TutorialManager::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    // The first call decides the engine, which becomes the parent and so the owner; later calls
    // return the same manager whatever engine they pass.
    if (sInstance)
        return sInstance;
    auto *manager = new TutorialManager(engine);
    manager->mEngine = engine;
    manager->mScriptEngine = scriptEngine;
    return manager;
}

void TutorialManager::addToRootContext(QQmlEngine *engine)
{
    // Before anything is built: a root-context property added later makes the engine
    // re-evaluate every binding it holds, in the middle of what the user is doing.
    engine->rootContext()->setContextProperty(QStringLiteral("TutorialManager"), provider(engine, engine));
}

TutorialManager *TutorialManager::instance()
{
    return sInstance;
}

void TutorialManager::init(QObject *window)
{
    // Needs a Quick window and a manager that already exists: without either, nothing is
    // connected.
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow) {
        qWarning() << kSource << "TutorialManager::init" << __LINE__ << "applicationWindow is null";
        return;
    }
    if (!sInstance)
        return;
    sInstance->setApplicationWindow(quickWindow);
    // The project reports from its load and save jobs too: the connections queue those.
    if (ProjectData *project = ProjectData::instance()) {
        // Drops the connections of an earlier call, so that a repeated init does not report each
        // project signal twice.
        disconnect(project, nullptr, sInstance, nullptr);
        // Project signals are reported as actions, so a step with the condition
        // "action,projectLoaded" advances when a project has loaded.
        connect(project, &ProjectData::projectLoadedChanged, sInstance, [project] {
            if (project->isProjectLoaded() && sInstance)
                sInstance->onActionTriggered("projectLoaded");
        });
        connect(project, &ProjectData::projectSaved, sInstance, [] {
            if (sInstance)
                sInstance->onActionTriggered("projectSaved");
        });
        connect(project, &ProjectData::projectCreated, sInstance, [] {
            if (sInstance)
                sInstance->onActionTriggered("projectCreated");
        });
    }
}

QString TutorialManager::serverName() const
{
    // startCompanion hands the same process id to the companion as its argument.
    return "vexa" + mProcessId;
}

void TutorialManager::setRunning(bool running)
{
    if (mRunning == running)
        return;
    mRunning = running;
    emit runningChanged(running);
}

void TutorialManager::setTrackingControlName(const QString &name)
{
    if (mTrackingControlName == name)
        return;
    mTrackingControlName = name;
    emit trackingControlNameChanged();
}

void TutorialManager::setCurrentStepId(int id)
{
    mCurrentStepId = id;
}

// ---- Link

void TutorialManager::sendMessage(const QStringList &fields)
{
    // Without a companion the message is dropped, so callers need no check of their own.
    if (!mPeer)
        return;
    QStringList frameFields;
    for (const QString &field : fields)
        frameFields.append(cleanField(field));
    // The counter goes last, behind the message's own fields, and rises only with messages that
    // are written.
    frameFields.append(QString::number(mCounter));
    mPeer->write(TutorialFrameReader::frame(TutorialFrameReader::kEditorDigit, frameFields));
    mCounter++;
}

void TutorialManager::onNewConnection()
{
    while (QLocalSocket *socket = mServer->nextPendingConnection()) {
        // Each candidate gets its own reader, so unfinished bytes of two connections do not mix.
        mCandidates.insert(socket, std::make_shared<TutorialFrameReader>(TutorialFrameReader::kCompanionDigit));
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onCandidateReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            // Deletes the socket only while it is a candidate; one that was accepted or refused is
            // released elsewhere.
            if (mCandidates.remove(socket))
                socket->deleteLater();
        });
    }
}

void TutorialManager::onCandidateReadyRead(QLocalSocket *socket)
{
    // The shared pointer keeps the reader alive after its map entry is removed, since it is copied
    // into mReader below.
    const std::shared_ptr<TutorialFrameReader> reader = mCandidates.value(socket);
    if (!reader)
        return;
    QStringList messages = reader->read(socket->readAll());
    // The token frame is short: a stranger may not fill the editor's memory while it waits.
    const bool tooLong = reader->pendingSize() > kMaxTokenFrame;
    if (messages.isEmpty() && !tooLong)
        return;
    // The length is checked first, so takeFirst does not run on an empty list. It also takes the
    // token message off the list, which leaves just the messages that follow it for delivery.
    if (tooLong || TutorialFrameReader::fields(messages.takeFirst()) != QStringList({ "token", mToken })) {
        qWarning() << kSource << "TutorialManager::onCandidateReadyRead" << __LINE__ << "refused a companion without the token";
        mCandidates.remove(socket);
        // Comes before abort, whose disconnected signal would otherwise run the handlers of this
        // socket again.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        return;
    }
    mCandidates.remove(socket);
    // The copy carries over the bytes of a frame that began behind the token; a fresh reader would
    // lose its start.
    mReader = *reader;
    accept(socket);
    // Messages that arrived together with the token are delivered after accept, so the greeting
    // goes out before any answer to them.
    for (const QString &message : messages)
        emit received(message);
}

void TutorialManager::accept(QLocalSocket *socket)
{
    // Removes the candidate handlers before the handlers of the accepted peer are connected.
    socket->disconnect(this);
    if (mPeer) {
        // The newest companion replaces the old one. Its signals are cut first, or abort would run
        // onDisconnected and report the tutorial as no longer running.
        mPeer->disconnect(this);
        mPeer->abort();
        mPeer->deleteLater();
    }
    mPeer = socket;
    connect(socket, &QLocalSocket::disconnected, this, &TutorialManager::onDisconnected);
    // Queued, so the handler runs after the socket has finished emitting readyRead. Handling a
    // message can enter a nested event loop, and Qt does not emit readyRead again from inside a
    // slot connected to it.
    connect(socket, &QLocalSocket::readyRead, this, &TutorialManager::onReadyRead, Qt::QueuedConnection);
    const QString locale = SystemService::getLocaleInForce();
    qDebug() << kSource << "TutorialManager::accept" << __LINE__ << "companion connected" << locale;
    sendMessage({ "fromServer", locale });
}

void TutorialManager::onDisconnected()
{
    qDebug() << kSource << "TutorialManager::onDisconnected" << __LINE__;
    if (mPeer) {
        // The socket is the sender of the signal being handled, so it is deleted later and not at
        // once. The scenario stays loaded; only the running state is taken back.
        mPeer->disconnect(this);
        mPeer->deleteLater();
        mPeer = nullptr;
    }
    setRunning(false);
}

void TutorialManager::onReadyRead()
{
    if (!mPeer)
        return;
    // read returns a list of its own, so a handler may replace the peer or the reader while the
    // loop goes on.
    for (const QString &message : mReader.read(mPeer->readAll()))
        emit received(message);
}

void TutorialManager::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != mTimerId || !mPeer)
        return;
    // Ten ticks of 100 ms make about one keep-alive message a second.
    if (++mKeepAliveCount >= 10) {
        mKeepAliveCount = 0;
        sendMessage({ "alive" });
    }
    // The cursor is reported relative to the topmost open window, or to the main window when the
    // stack is empty: a cursor at (500, 300) over an origin of (400, 250) gives (100, 50). An
    // unchanged value is not sent again.
    const QPoint origin = getXy(mWindowStack.isEmpty() ? kMainWindowName : mWindowStack.last());
    const QPoint delta = QCursor::pos() - origin;
    if (delta != mLastCursorReport) {
        mLastCursorReport = delta;
        sendMessage({ "eventLog", "coords", QString::number(delta.x()), QString::number(delta.y()), QString() });
    }
}

void TutorialManager::setCompanionProgram(const QString &program)
{
    sCompanionProgram = program;
}

void TutorialManager::launchGui()
{
    startCompanion();
}

bool TutorialManager::startCompanion()
{
    // Only a null string selects the program in the folder beside the editor; any other value is
    // used as it is.
    const QString program = sCompanionProgram.isNull() ? QCoreApplication::applicationDirPath() + "/tutorial-win/Tutorforge.exe"
                                                       : sCompanionProgram;
    if (!QFileInfo(program).isExecutable()) {
        qWarning() << kSource << "TutorialManager::startCompanion" << __LINE__ << "not found" << program;
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments({ mProcessId });
    // An environment set on the process replaces the inherited one, so the current variables are
    // copied before the token is added.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(TutorialFrameReader::kTokenVariable, mToken);
    process.setProcessEnvironment(environment);
    // The companion writes its own log.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Detached, so the companion goes on running when the local QProcess object is destroyed.
    const bool started = process.startDetached();
    // ensureCompanion reads this clock to avoid starting a second companion while the first is
    // still connecting.
    mLaunchClock.start();
    qDebug() << kSource << "TutorialManager::startCompanion" << __LINE__ << program << mProcessId << started;
    return started;
}

void TutorialManager::waitMs(int ms)
{
    // Other events are handled during the wait, user input included, so callers have to look at
    // members again afterwards.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void TutorialManager::ensureCompanion()
{
    // May return without a companion, when the start fails or the waits run out; a caller that
    // needs one has to check mPeer again.
    if (mPeer)
        return;
    // A companion started a moment ago is still on its way.
    const bool starting = mLaunchClock.isValid() && mLaunchClock.elapsed() < kConnectWaits * kWaitMs;
    if (!starting && !startCompanion())
        return;
    // The connection is accepted inside waitMs, whose event loop handles the socket; mPeer is then
    // set and the loop ends early.
    for (int attempt = 0; attempt < kConnectWaits && !mPeer; ++attempt) {
        qDebug() << kSource << "TutorialManager::ensureCompanion" << __LINE__ << "wait" << attempt;
        waitMs(kWaitMs);
    }
}

// ---- Messages of the companion

void TutorialManager::onReceived(const QString &message)
{
    const QString presetVerb = QStringLiteral("feedbackPresetData") + QChar(TutorialFrameReader::kFieldSeparator);
    // Preset data is taken out ahead of dispatch, which writes the fields of other messages to the
    // log; here the Base64 text is not logged.
    if (message.startsWith(presetVerb)) {
        const QString base64 = TutorialFrameReader::fields(message.mid(presetVerb.size())).value(0);
        onPresetDataReceived(QByteArray::fromBase64(base64.toLatin1()));
        return;
    }
    dispatch(TutorialFrameReader::fields(message));
}

void TutorialManager::dispatch(const QStringList &fields)
{
    // The counts include the verb and cover the highest index read below: "indicator" reads field
    // 4 and so needs 5. A verb that is not listed needs only itself.
    static const QHash<QString, int> fieldCounts {
        { "callbackCoffeeJs", 3 }, { "indicator", 5 }, { "start", 3 }, { "untr", 3 }, { "tutorialList", 2 },
    };
    const QString verb = fields.value(0);
    if (fields.size() < fieldCounts.value(verb, 1)) {
        qWarning() << kSource << "TutorialManager::dispatch" << __LINE__ << "too few fields" << fields;
        return;
    }
    if (verb != "alive")
        qDebug() << kSource << "TutorialManager::dispatch" << __LINE__ << fields;
    if (verb == "callbackCoffeeJs") {
        emit coffeeJsReceived(fields.at(1).toInt(), fields.at(2));
    } else if (verb == "stop") {
        stop();
    } else if (verb == "activate") {
        if (!mApplicationActive && mMainWindow)
            mMainWindow->requestActivate();
    } else if (verb == "next") {
        TutorialAction *item = currentItem();
        // The companion's "next" counts for an item without a condition, for a "click" condition,
        // or when the step's window has just closed. For other steps it is ignored.
        if (item && (!item->condition || item->condition->hasClick() || currentWindowClosed()))
            advance();
    } else if (verb == "yes" || verb == "no") {
        answer(verb == "yes");
    } else if (verb == "indicator") {
        if (fields.at(1) == "updateXYWindowKey" && mIndicator) {
            mIndicator->setTargetWindowOffset(fields.at(2).toInt(), fields.at(3).toInt(), fields.at(4));
            // A moved target starts the step's age at 0 again, so a timed condition waits its full
            // time from here.
            mIndicator->restartClock();
            const QPoint point = getXy(mIndicator->windowKey());
            mIndicator->updatePosition(point.x(), point.y());
        }
    } else if (verb == "start") {
        // Loading resets the step id to -1, so the requested id is set after it. A negative id
        // starts at the first item.
        loadScenario(fields.at(1));
        setCurrentStepId(fields.at(2).toInt());
        if (mCurrentStepId < 0 && mScenario)
            jumpTo(mScenario->nextId(-1));
        setupTutorial();
    } else if (verb == "untr") {
        QString rest;
        QStringList errors;
        const QString result = TutorialStringExpression().parse(fields.at(2), mTranslationContext, rest, errors);
        // The key from the request goes back unchanged, so that the answer can be matched to it.
        sendMessage({ "editor", "untr", fields.at(1), result });
    } else if (verb == "tutorialList") {
        emit tutorialListChanged(fields.at(1));
    }
}

// ---- Scenario

void TutorialManager::start(const QString &file)
{
    // Ends what is running on both sides before the new file is requested. The scenario itself is
    // loaded later, when a "start" message arrives.
    sendMessage({ "stop" });
    stop();
    mTutorialFile = file;
    sendMessage({ "tutorial", file });
}

bool TutorialManager::loadScenario(const QString &text)
{
    ensureCompanion();
    const QString json = TutorialStringExpression::unwrapArray(text, "var scenario = [");
    QStringList errors;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &parseError);
    // The scenario is replaced only when the text holds a JSON array. Errors in single items are
    // shown to the user, but the items that were built are used.
    if (document.isArray()) {
        // The root has id -1, the value from which nextId gives the first item.
        auto root = std::make_unique<TutorialAction>(-1, QString(), -1, -1);
        TutorialAction::build(document.array(), root->children, errors);
        mScenario = std::move(root);
    } else {
        errors.append("json is not array");
    }
    // The alert returns once the user has closed its box, so the steps below wait for that.
    if (!errors.isEmpty())
        alert(tr("Parse error"), errors.join('\n'));
    setCurrentStepId(-1);
    if (mMainWindow) {
        const QRect area = mMainWindow->screen() ? mMainWindow->screen()->availableGeometry() : QRect();
        sendMessage({ "start", QString::number(area.x()), QString::number(area.y()), QString::number(area.width()),
                      QString::number(area.height()) });
    }
    return document.isArray();
}

TutorialAction *TutorialManager::currentItem() const
{
    // The check for a negative id is needed because findById would answer it with the root folder.
    // An id without an item, kEndId among them, gives null, which setupTutorial takes as the end.
    return mScenario && mCurrentStepId >= 0 ? mScenario->findById(mCurrentStepId) : nullptr;
}

bool TutorialManager::isTutorialRunning() const
{
    return mScenario != nullptr;
}

void TutorialManager::jumpTo(int id)
{
    // Sets and reports the step but does not show it; callers go on with setupTutorial.
    setCurrentStepId(id);
    sendMessage({ "editor", "actionId", QString::number(id) });
    const TutorialAction *item = currentItem();
    // A command "presetData,Demo" stores "Demo". The name outlives the step, until another such
    // command or the "CreateProject" action.
    if (item && item->commands.size() >= 2 && item->commands.at(0) == "presetData")
        mPresetDataName = item->commands.at(1);
}

void TutorialManager::setupTutorial()
{
    mReportedControl.clear();
    mReportedTextIndex = -1;
    // Goes round again for each step that is passed over, and leaves once a step stays on show or
    // the scenario ends.
    for (;;) {
        if (!mScenario)
            return;
        TutorialAction *item = currentItem();
        if (!item) {
            endScenario();
            return;
        }
        // A prohibited step is passed over before anything of it is sent.
        if (item->prohibited) {
            jumpTo(mScenario->nextId(mCurrentStepId));
            continue;
        }
        setRunning(true);
        const TutorialCondition *condition = item->condition.get();
        // The bits are 1 for a click condition, 2 for yes or no and 4 for the arrow: a click step
        // with an arrow sends 5.
        const int flags = (condition && condition->hasClick() ? 1 : 0) | (condition && condition->hasYesNo() ? 2 : 0)
                | (item->showArrow ? 4 : 0);
        sendMessage({ "indicator", "update", QString::number(item->x), QString::number(item->y), item->windowKey,
                      item->hint, QString::number(flags), QString::number(item->iconKind) });
        // Made for the first step on show and kept for the following ones; stop deletes it.
        if (!mIndicator)
            mIndicator = new TutorialIndicator(this);
        mIndicator->setTargetWindowOffset(item->x, item->y, item->windowKey);
        // The age of the step counts from here; without the restart a timed condition would
        // include the time of the step before.
        mIndicator->restartClock();
        const QPoint point = getXy(item->windowKey);
        mIndicator->updatePosition(point.x(), point.y());
        if (mMainWindow && !mMainWindow->isActive())
            mMainWindow->requestActivate();
        // 1 is WindowClose: the window this step points into was the last one reported and has
        // closed, so the scenario moves to the next item in reading order.
        if (lastWindowState(item->windowKey) != 1)
            return;
        jumpTo(mScenario->nextId(mCurrentStepId));
    }
}

// The farewell has 200 ms to leave before anything else goes; other events, user input
// among them, are handled meanwhile.
void TutorialManager::sayGoodbye()
{
    sendMessage({ "bye" });
    if (mPeer)
        mPeer->flush();
    QEventLoop farewell;
    QTimer::singleShot(200, &farewell, &QEventLoop::quit);
    farewell.exec();
}

void TutorialManager::endScenario()
{
    // The farewell goes out while the peer is still connected, and the message box comes last
    // because it waits for the user. By then the scenario is gone, so reports made meanwhile find
    // nothing to test.
    sayGoodbye();
    setRunning(false);
    stop();
    // The end of a tutorial is news, not a warning.
    inform(tr("The tutorial ends."));
}

void TutorialManager::advance()
{
    const TutorialAction *item = currentItem();
    if (!item)
        return;
    const int jump = item->condition ? item->condition->jump : -1;
    // A jump target of the condition goes before the reading order; -1 means there is none. A
    // folder has no condition and leads to its first child.
    jumpTo(jump >= 0 ? jump : mScenario->nextId(mCurrentStepId));
    setupTutorial();
}

void TutorialManager::answer(bool yes)
{
    const TutorialAction *item = currentItem();
    // An answer counts for a "yesNo" condition, or for any step whose window has just closed.
    if (!item || !((item->condition && item->condition->hasYesNo()) || currentWindowClosed()))
        return;
    // Yes takes jump and no takes jumpNo; a negative target falls back to the next item.
    const int jump = item->condition ? (yes ? item->condition->jump : item->condition->jumpNo) : -1;
    jumpTo(jump >= 0 ? jump : mScenario->nextId(mCurrentStepId));
    setupTutorial();
}

void TutorialManager::stop()
{
    // Clears only the local state and sends nothing. Repeated calls do no harm, since deleting a
    // null pointer has no effect.
    delete mIndicator;
    mIndicator = nullptr;
    mScenario.reset();
    setCurrentStepId(-1);
}

void TutorialManager::stopTutorial()
{
    // Unlike endScenario this neither waits for the farewell to leave nor shows a box.
    setRunning(false);
    sendMessage({ "bye" });
    stop();
}

bool TutorialManager::currentWindowClosed() const
{
    const TutorialAction *item = currentItem();
    return item && lastWindowState(item->windowKey) == 1;
}

void TutorialManager::test(const std::function<bool(const TutorialCondition &)> &holds, bool needsIndicator)
{
    if (!mScenario)
        return;
    // With a scenario but no indicator the step is not on show yet. The report then only brings it
    // up and is not tested.
    if (needsIndicator && !mIndicator) {
        setupTutorial();
        return;
    }
    const TutorialAction *item = currentItem();
    // An item without a condition advances on any report, and a step whose window has closed
    // advances whatever its condition says.
    if (item && (!item->condition || currentWindowClosed() || holds(*item->condition)))
        advance();
}

void TutorialManager::onStepTime(qint64 elapsed)
{
    const TutorialAction *item = currentItem();
    if (!item)
        return;
    // The empty window, WindowNone and length -1 can satisfy no window or text condition, so only
    // a wait can hold here. The indicator's tick calls this.
    if ((item->condition && item->condition->testTimeAndWindow(QString(), TutorialCondition::WindowNone, elapsed, -1))
            || currentWindowClosed())
        advance();
}

void TutorialManager::inform(const QString &text)
{
    qDebug() << kSource << "TutorialManager::inform" << __LINE__ << text;
    showTitled(tr("Tutorial"), text, false);
}

void TutorialManager::alert(const QString &title, const QString &text)
{
    qDebug() << kSource << "TutorialManager::alert" << __LINE__ << title << text;
    showTitled(title, text, true);
}

void TutorialManager::showTitled(const QString &title, const QString &text, bool warning)
{
    // QML functions appear in the meta-object with QVariant parameters, so this signature finds
    // them. Without such a function no box is shown and the text is only in the log.
    if (!mMainWindow || mMainWindow->metaObject()->indexOfMethod("showTitled(QVariant,QVariant,QVariant)") < 0)
        return;
    QVariant box;
    QMetaObject::invokeMethod(mMainWindow, "showTitled", Q_RETURN_ARG(QVariant, box), Q_ARG(QVariant, title),
                              Q_ARG(QVariant, text), Q_ARG(QVariant, warning));
    // The function returns the box it opened; the call goes on when that box is hidden or
    // destroyed.
    waitWhileShown(qobject_cast<QWindow *>(box.value<QObject *>()));
}

// ---- Window registry

void TutorialManager::setApplicationWindow(QQuickWindow *window)
{
    mMainWindow = window;
    mWindowObjects.insert(kMainWindowName, window);
    mMenuBarHeight = menuBarHeight(window);
    mMainWindowFullScreen = window->windowState() == Qt::WindowFullScreen;
    // UniqueConnection keeps a second call with the same window from doubling the handlers.
    connect(window, &QWindow::xChanged, this, &TutorialManager::xChanged, Qt::UniqueConnection);
    connect(window, &QWindow::yChanged, this, &TutorialManager::yChanged, Qt::UniqueConnection);
    connect(window, &QWindow::windowStateChanged, this, &TutorialManager::onWindowStateChanged, Qt::UniqueConnection);
    // The stored point lies below the menu bar: a window at y 100 with a bar of 24 is kept as 124.
    setWindowPosition(kMainWindowName, window->x(), window->y() + mMenuBarHeight);
}

int TutorialManager::menuBarHeight(QObject *window)
{
    QObject *menuBar = readProperty(window, "menuBar").value<QObject *>();
    // A Quick Controls bar draws in its content item; the editor's own bar is an item itself.
    QObject *content = readProperty(menuBar, "__contentItem").value<QObject *>();
    return readProperty(content ? content : menuBar, "height").toInt();
}

QString TutorialManager::windowNameOf(QObject *window) const
{
    if (!window)
        return QString();
    if (window == mMainWindow)
        return kMainWindowName;
    return window->objectName();
}

QObject *TutorialManager::getWindowObject(const QString &name) const
{
    QObject *object = mWindowObjects.value(name);
    if (!object)
        qWarning() << kSource << "TutorialManager::getWindowObject" << __LINE__ << "window object not found" << name;
    return object;
}

QPoint TutorialManager::getXy(const QString &name) const
{
    // Steps in the project selection dialog are placed relative to the main window. An unknown
    // name gives (0, 0).
    const QString key = name == "ProjectSelectDialog" ? kMainWindowName : name;
    if (key.isEmpty()) {
        qDebug() << kSource << "TutorialManager::getXy" << __LINE__ << "length is zero";
        return QPoint();
    }
    if (!mWindowPositions.contains(key)) {
        qDebug() << kSource << "TutorialManager::getXy" << __LINE__ << "not contained" << key;
        return QPoint();
    }
    return mWindowPositions.value(key);
}

QPoint TutorialManager::positionOf(QObject *window) const
{
    const QString name = windowNameOf(window);
    return mWindowPositions.value(name == "ProjectSelectDialog" ? kMainWindowName : name);
}

void TutorialManager::setWindowPosition(const QString &name, int x, int y)
{
    if (name.isEmpty())
        return;
    // The position is kept here for the indicator and sent on, so both sides hold the same value.
    mWindowPositions.insert(name, QPoint(x, y));
    sendMessage({ "windowPosition", name, QString::number(x), QString::number(y) });
}

int TutorialManager::lastWindowState(const QString &name) const
{
    // Only the window reported last is remembered; any other name gives 4, WindowNone. When A
    // closes and then B opens, A no longer counts as closed.
    return mLastWindowName == name ? mLastWindowState : 4;
}

QRect TutorialManager::mainWindowRect() const
{
    QObject *window = mWindowObjects.value(kMainWindowName);
    // Without a main window the rectangle is empty, and the indicator then keeps its old place.
    if (!window)
        return QRect();
    return QRect(readProperty(window, "x").toInt(), readProperty(window, "y").toInt(),
                 readProperty(window, "width").toInt(), readProperty(window, "height").toInt());
}

void TutorialManager::xChanged(int x)
{
    // The stored y already includes the menu bar, so it is taken over as it is; yChanged gets the
    // window's own y and has to add the height.
    const int y = mWindowPositions.value(kMainWindowName).y();
    setWindowPosition(kMainWindowName, x, y);
    if (mIndicator)
        mIndicator->updatePosition(x, y);
}

void TutorialManager::yChanged(int y)
{
    const int x = mWindowPositions.value(kMainWindowName).x();
    setWindowPosition(kMainWindowName, x, y + mMenuBarHeight);
    if (mIndicator)
        mIndicator->updatePosition(x, y + mMenuBarHeight);
}

void TutorialManager::onWindowStateChanged(Qt::WindowState state)
{
    const bool fullScreen = state == Qt::WindowFullScreen;
    // Only entering or leaving full screen counts; maximizing or minimizing a normal window ends
    // here.
    if (fullScreen == mMainWindowFullScreen || !mMainWindow)
        return;
    mMainWindowFullScreen = fullScreen;
    setWindowPosition(kMainWindowName, mMainWindow->x(), mMainWindow->y());
    qDebug() << kSource << "TutorialManager::onWindowStateChanged" << __LINE__ << "hide and show";
    sendMessage({ "state", "hide" });
    sendMessage({ "state", "show" });
}

void TutorialManager::onApplicationStateChanged(Qt::ApplicationState state)
{
    // State 0 is set by onOpenDialog and means open: while the project selection dialog is open,
    // the companion is not told to hide or show.
    if (mWindowStates.value("ProjectSelectDialog", -1) == 0)
        return;
    if (state == Qt::ApplicationActive) {
        mApplicationActive = true;
        sendMessage({ "state", "show" });
    } else if (state == Qt::ApplicationInactive) {
        mApplicationActive = false;
        sendMessage({ "state", "hide" });
    }
}

void TutorialManager::onXyChanged(QObject *window, int x, int y)
{
    QString name = windowNameOf(window);
    // A window without a name is taken for the one the current step points into.
    if (name.isEmpty() && mIndicator)
        name = mIndicator->windowKey();
    if (!name.isEmpty()) {
        setWindowPosition(name, x, name == kMainWindowName ? y + mMenuBarHeight : y);
        mWindowVisible.insert(name, true);
    }
    if (mIndicator && mIndicator->windowKey() == name)
        mIndicator->updatePosition(x, y);
}

void TutorialManager::onLocationChanged(const QString &name, int x, int y)
{
    qDebug() << kSource << "TutorialManager::onLocationChanged" << __LINE__ << name << x << y;
    if (!name.isEmpty()) {
        setWindowPosition(name, x, name == kMainWindowName ? y + mMenuBarHeight : y);
        mWindowVisible.insert(name, true);
    }
    if (mIndicator)
        mIndicator->updatePosition(x, y);
}

void TutorialManager::onTrackingControlPositionChanged(const QPoint &point)
{
    qDebug() << kSource << "TutorialManager::onTrackingControlPositionChanged" << __LINE__ << mTrackingControlName << point;
    // The name was set by the indicator when the step was set up, so the control's point is stored
    // under the step's window key.
    setWindowPosition(mTrackingControlName, point.x(), point.y());
    if (mIndicator && mIndicator->windowKey() == mTrackingControlName) {
        qDebug() << kSource << "TutorialManager::onTrackingControlPositionChanged" << __LINE__ << "updatePosition" << point;
        mIndicator->updatePosition(point.x(), point.y());
    }
}

void TutorialManager::pushWindowStack(const QString &name)
{
    mWindowStack.append(name);
    sendMessage({ "windowStack", "push", name });
}

void TutorialManager::popWindowStack(const QString &name)
{
    // The companion hears of a pop only when one happens here, so its messages follow this stack.
    if (mWindowStack.isEmpty() || mWindowStack.last() != name)
        return;
    mWindowStack.removeLast();
    sendMessage({ "windowStack", "pop" });
}

void TutorialManager::showTooltip(const QString &text, int x, int y)
{
    qDebug() << kSource << "TutorialManager::showTooltip" << __LINE__ << text << x << y;
    sendMessage({ "showTooltip", text, QString::number(x), QString::number(y) });
}

void TutorialManager::hideTooltip()
{
    qDebug() << kSource << "TutorialManager::hideTooltip" << __LINE__;
    sendMessage({ "hideTooltip" });
}

// ---- Reports of the user's actions

void TutorialManager::appendEventLog(const QString &line)
{
    sendMessage({ "eventLog", "append", line });
}

void TutorialManager::onActionTriggered(const QString &name)
{
    // Cleared before the test: the test can advance to a step whose own command names a preset,
    // and clearing afterwards would lose that name.
    if (name == "CreateProject")
        mPresetDataName.clear();
    appendEventLog(QString("<font color=\"blue\">action,<font color=\"red\">%1").arg(name.toHtmlEscaped()));
    test([&name](const TutorialCondition &c) { return c.testAction(name); });
}

void TutorialManager::onButtonClicked(const QString &name)
{
    test([&name](const TutorialCondition &c) { return c.testMouse(name, TutorialCondition::MouseClick); }, true);
    appendEventLog(eventLine("mouseEvent", name, "click"));
}

void TutorialManager::onClickedMenu(const QString &name)
{
    // Menu clicks go through the same mouse test as buttons, so "mouseEvent" and "menuEvent" lines
    // both match them.
    test([&name](const TutorialCondition &c) { return c.testMouse(name, TutorialCondition::MouseClick); }, true);
    appendEventLog(eventLine("menuEvent", name, "click"));
}

void TutorialManager::onDoubleClickedMenu(const QString &name, QObject *object)
{
    Q_UNUSED(object)
    test([&name](const TutorialCondition &c) { return c.testMouse(name, TutorialCondition::MouseDoubleClick); }, true);
    appendEventLog(eventLine("mouseEvent", name, "doubleClick"));
}

void TutorialManager::onMapClicked(const QPoint &point, QObject *object)
{
    Q_UNUSED(point)
    Q_UNUSED(object)
    onButtonClicked("Map");
}

void TutorialManager::onOpenDialog(const QString &name, QObject *window)
{
    Q_UNUSED(name)
    const QString windowName = windowNameOf(window);
    if (!windowName.isEmpty()) {
        mWindowObjects.insert(windowName, window);
        mWindowStates.insert(windowName, 0);
        if (auto *quickWindow = qobject_cast<QQuickWindow *>(window))
            setWindowPosition(windowName, quickWindow->x(), quickWindow->y());
        // Recorded before the test, because currentWindowClosed reads these two fields: a window
        // that opens again no longer counts as closed.
        mLastWindowName = windowName;
        mLastWindowState = TutorialCondition::WindowOpen;
        appendEventLog(eventLine("windowState", windowName, "open"));
        pushWindowStack(windowName);
    }
    const qint64 elapsed = mIndicator ? mIndicator->elapsed() : 0;
    // The age is passed along because the same test also decides timed conditions.
    test([&](const TutorialCondition &c) {
        return c.testTimeAndWindow(windowName, TutorialCondition::WindowOpen, elapsed, -1);
    }, true);
}

void TutorialManager::closeWindow(const QString &name)
{
    if (!name.isEmpty()) {
        // The window may be deleted after it closes, so its pointer leaves the registry; its last
        // position stays stored.
        mWindowObjects.remove(name);
        mWindowStates.insert(name, 1);
        mWindowVisible.insert(name, false);
        // Recorded before the test: a step that points into this window then advances whatever its
        // condition is.
        mLastWindowName = name;
        mLastWindowState = TutorialCondition::WindowClose;
        appendEventLog(eventLine("windowState", name, "close"));
        popWindowStack(name);
    }
    const qint64 elapsed = mIndicator ? mIndicator->elapsed() : 0;
    test([&](const TutorialCondition &c) {
        return c.testTimeAndWindow(name, TutorialCondition::WindowClose, elapsed, -1);
    }, true);
}

void TutorialManager::onCloseDialog(const QString &name, QObject *window)
{
    Q_UNUSED(name)
    closeWindow(windowNameOf(window));
}

void TutorialManager::onContextMenuClosed(const QString &name)
{
    // Menus are reported by name, with no window object to take it from.
    closeWindow(name);
}

void TutorialManager::onOkDialog(QObject *window)
{
    reportDialogAnswer(window, TutorialCondition::WindowOk, "ok");
}

void TutorialManager::onCancelDialog(QObject *window)
{
    reportDialogAnswer(window, TutorialCondition::WindowCancel, "cancel");
}

void TutorialManager::reportDialogAnswer(QObject *window, int state, const char *word)
{
    const QString name = windowNameOf(window);
    if (!name.isEmpty())
        appendEventLog(eventLine("windowState", name, QLatin1String(word)));
    const qint64 elapsed = mIndicator ? mIndicator->elapsed() : 0;
    // Ok and cancel are only tested, not stored as the last window state; closeWindow records the
    // closing.
    test([&](const TutorialCondition &c) { return c.testTimeAndWindow(name, state, elapsed, -1); }, true);
}

void TutorialManager::onContextMenuPopup(const QString &name, int x, int y)
{
    appendEventLog(QString("<font color=\"blue\">popup</font>,<font color=\"red\">%1</font>").arg(name.toHtmlEscaped()));
    // The position is stored before the test, so a step set up by it already finds the menu's
    // place.
    setWindowPosition(name, x, y);
    pushWindowStack(name);
    test([](const TutorialCondition &c) { return c.testPopup(); });
    // Checked after the test, which can change the step or delete the indicator.
    if (mIndicator && mIndicator->windowKey() == name)
        mIndicator->refresh();
}

void TutorialManager::onListSelected(int index)
{
    appendEventLog(QString("<font color=\"blue\">list</font>,<font color=\"red\">%1</font>").arg(index));
    test([index](const TutorialCondition &c) { return c.testList(index); });
}

void TutorialManager::onTabSelected(int index, QObject *object)
{
    Q_UNUSED(object)
    onListSelected(index);
}

void TutorialManager::onTabViewSelected(int index, QObject *object)
{
    Q_UNUSED(object)
    appendEventLog(QString("<font color=\"blue\">list,<font color=\"red\">%1").arg(index));
    test([index](const TutorialCondition &c) { return c.testList(index); });
}

void TutorialManager::onTabViewCurrentIndexChanged(QObject *tabView, int index)
{
    const QString name = tabView ? tabView->objectName() : QString();
    if (!name.isEmpty())
        appendEventLog(eventLine("tabView", name, QString::number(index)));
    // A tab view without a name matches no "tabView" line, but its report still reaches steps that
    // have no condition.
    test([&](const TutorialCondition &c) { return c.testTabView(name, index); }, true);
}

void TutorialManager::onTextChanged(const QString &name, const QString &text, QObject *object)
{
    Q_UNUSED(name)
    Q_UNUSED(object)
    const int length = text.size();
    appendEventLog(QString("<font color=\"blue\">textLength</font>,<font color=\"blue\">=</font>,"
                           "<font color=\"red\">%1</font>").arg(length));
    // Window and age are left blank, so only the length decides: for "textLength,>=,3" the text
    // "ab" fails and "abc" holds.
    test([length](const TutorialCondition &c) {
        return c.testTimeAndWindow(QString(), TutorialCondition::WindowNone, 0, length);
    });
}

void TutorialManager::onTilePalettePressed(const QPoint &point, QObject *object)
{
    Q_UNUSED(object)
    appendEventLog(QString("<font color=\"blue\">pressed,%1,%2").arg(point.x()).arg(point.y()));
    test([](const TutorialCondition &c) { return c.testPressed(); });
}

void TutorialManager::onComboBoxChanged(const QString &name, int index)
{
    appendEventLog(QString("<font color=\"blue\">comboBox,<font color=\"red\">%1,%2").arg(name.toHtmlEscaped()).arg(index));
    test([&](const TutorialCondition &c) { return c.testComboBox(name, index); });
}

void TutorialManager::onCheckedChanged(const QString &name, bool checked)
{
    // The state is logged as 1 or 0, the same numbers that a "checked" line uses.
    appendEventLog(QString("<font color=\"blue\">checked,<font color=\"red\">%1,%2")
                           .arg(name.toHtmlEscaped()).arg(checked ? 1 : 0));
    test([&](const TutorialCondition &c) { return c.testCheckBox(name, checked); });
}

void TutorialManager::onSpinBoxChanged(const QString &name, const QString &value)
{
    Q_UNUSED(name)
    appendEventLog(QString("<font color=\"blue\">spinBox,=,<font color=\"red\">%1").arg(value.toHtmlEscaped()));
    test([&value](const TutorialCondition &c) { return c.testSpinBox(value); });
}

void TutorialManager::onTreeViewItemSelected(const QString &name, int id)
{
    Q_UNUSED(name)
    appendEventLog(QString("<font color=\"blue\">treeViewItem,=,<font color=\"red\">%1").arg(id));
    test([id](const TutorialCondition &c) { return c.testTreeItem(id); });
}

void TutorialManager::onShortcutPressed(const QString &name)
{
    appendEventLog(QString("<font color=\"blue\">shortcut,=,<font color=\"red\">%1").arg(name.toHtmlEscaped()));
    test([&name](const TutorialCondition &c) { return c.testShortcut(name); });
}

void TutorialManager::onHandRaised(const QStringList &names)
{
    qDebug() << kSource << "TutorialManager::onHandRaised" << __LINE__ << names;
    sendMessage({ "eventLog", "raisedHand", names.join(',') });
}

// A text area shown while a step is under way is remembered, with its "text" property, until
// the next step is set up.
void TutorialManager::reportControl(const QString &name, QObject *control, QObject *object)
{
    Q_UNUSED(name)
    Q_UNUSED(object)
    if (!control || !mIndicator || !QString(control->metaObject()->className()).contains("LabeledTextArea_QMLTYPE_"))
        return;
    // setupTutorial clears this again for the next step. The index is -1 when the control has no
    // "text" property.
    mReportedControl = control;
    mReportedTextIndex = control->metaObject()->indexOfProperty("text");
}

// ---- Tutorial list, CoffeeScript

void TutorialManager::requestTutorialListJson()
{
    ensureCompanion();
    if (!mPeer) {
        // No companion, no tutorials: the dialog is not left waiting.
        QMetaObject::invokeMethod(this, [this] { emit tutorialListChanged(QString()); }, Qt::QueuedConnection);
        return;
    }
    // The answer arrives as a "tutorialList" message, which dispatch passes on through
    // tutorialListChanged.
    sendMessage({ "tutorialList" });
}

void TutorialManager::requestCoffeeJs(int key, const QString &sourceJson)
{
    qDebug() << kSource << "TutorialManager::requestCoffeeJs" << __LINE__ << key << sourceJson;
    ensureCompanion();
    // Without a companion the message is dropped: the window's queue answers the request when
    // it times out.
    qDebug() << kSource << "TutorialManager::requestCoffeeJs" << __LINE__ << "send coffeeJs" << key << sourceJson;
    // The key comes back in the "callbackCoffeeJs" message and tells which request the result
    // belongs to.
    sendMessage({ "coffeeJs", QString::number(key), sourceJson });
}

// ---- Preset projects

bool TutorialManager::isPresetData() const
{
    qDebug() << kSource << "TutorialManager::isPresetData" << __LINE__ << mPresetDataName;
    // The name comes from a step's "presetData" command; see jumpTo.
    return !mPresetDataName.isEmpty();
}

void TutorialManager::loadPresetData(const QString &projectName, const QString &basePath)
{
    qDebug() << kSource << "TutorialManager::loadPresetData" << __LINE__ << projectName << basePath;
    // Name and folder are kept because the archive arrives later, in a message that carries only
    // the data. A second call replaces them.
    mPresetProjectName = projectName;
    mPresetBasePath = basePath;
    mPresetRequestPending = true;
    sendMessage({ "requestPresetData", mPresetDataName });
}

void TutorialManager::cancelPresetData()
{
    qDebug() << kSource << "TutorialManager::cancelPresetData" << __LINE__ << mPresetRequestPending;
    // Nothing is sent: data that still arrives is turned away by onPresetDataReceived.
    mPresetRequestPending = false;
}

void TutorialManager::onPresetDataReceived(const QByteArray &data)
{
    if (!mPresetRequestPending) {
        qWarning() << kSource << "TutorialManager::onPresetDataReceived" << __LINE__ << "no request waits";
        return;
    }
    // Cleared before the work starts, so one request accepts one archive.
    mPresetRequestPending = false;
    const QString projectFolder = mPresetBasePath + '/' + mPresetProjectName;
    qDebug() << kSource << "TutorialManager::onPresetDataReceived" << __LINE__ << data.size() << projectFolder;
    const UndoRedo *undoRedo = UndoRedo::instance();
    const QString archive = (undoRedo ? undoRedo->getTemporaryDirPath() : QString()) + "/presetData.zip";
    qDebug() << kSource << "TutorialManager::onPresetDataReceived" << __LINE__ << archive;
    // The project name becomes part of a path and must pass the name check. Without an UndoRedo
    // instance the archive path has no folder, and loaded is then false, so nothing is written
    // there.
    bool loaded = DataSupport::isConfinedName(mPresetProjectName) && !mPresetBasePath.isEmpty()
            && undoRedo && undoRedo->isTemporaryDirAvailable();
    if (loaded && !DataSupport::writeFile(archive, data)) {
        qWarning() << kSource << "TutorialManager::onPresetDataReceived" << __LINE__ << "Failed to write" << archive;
        loaded = false;
    }
    // Reports failure as well as success, so the receiver gets an answer for each archive taken
    // in. Unpacking does not run when an earlier step failed.
    emit presetDataLoaded(loaded && unpackPreset(archive, projectFolder));
}

// The project folder is made by the unpacking, which removes again what it made when it fails.
bool TutorialManager::unpackPreset(const QString &archive, const QString &projectFolder) const
{
    const ZipSupport zip;
    const QStringList entries = zip.getZipFilelist(archive);
    qDebug() << kSource << "TutorialManager::unpackPreset" << __LINE__ << entries;
    if (entries.isEmpty()) {
        qWarning() << kSource << "TutorialManager::unpackPreset" << __LINE__ << "Zip is empty";
        return false;
    }
    // "demo/data/a.png" as first entry gives the top "demo/" and the name "data/a.png". Without a
    // slash the top is empty and names are used whole.
    const int slash = entries.first().indexOf('/');
    const QString top = entries.first().left(slash + 1);
    qDebug() << kSource << "TutorialManager::unpackPreset" << __LINE__ << top.size() << projectFolder;
    // Every entry lies in the one top folder and stays inside the project folder.
    QStringList names;
    for (const QString &entry : entries) {
        const QString name = entry.mid(top.size());
        qDebug() << kSource << "TutorialManager::unpackPreset" << __LINE__ << entry << name;
        // The rest is checked as well as the whole entry, because cutting off the top can change
        // the kind of path: "demo//x" leaves "/x".
        if (!entry.startsWith(top) || !DataSupport::isConfinedName(entry)
                || (!name.isEmpty() && !DataSupport::isConfinedName(name))) {
            qWarning() << kSource << "TutorialManager::unpackPreset" << __LINE__ << "refused entry" << entry;
            // One refused entry rejects the whole archive, before any file has been unpacked.
            return false;
        }
        // The top folder itself is the project folder.
        if (!name.isEmpty())
            names.append(entry);
    }
    // One walk through the archive, each file streamed to its place.
    if (zip.unarchiveFilelist(archive, projectFolder, names, mPresetMaxTotalSize, {}, top))
        return true;
    qWarning() << kSource << "TutorialManager::unpackPreset" << __LINE__ << "not unpacked" << archive;
    const QString refusal = zip.refusalMessage(archive, mPresetMaxTotalSize);
    if (!refusal.isEmpty())
        qWarning() << kSource << "TutorialManager::unpackPreset" << __LINE__ << refusal;
    return false;
}
