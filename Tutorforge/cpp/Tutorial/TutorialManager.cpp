/*
 * Runs the companion's end of a local socket to the editor and the work that hangs on it. Bytes
 * come in through onReadyRead(), are cut into records and emitted as received(); onReceived() then
 * picks the handler by the record's first field, and answers leave through sendMessage(). A 100 ms
 * timer drives the keep-alive, the silence limit and the delayed showing and hiding of guidance.
 * The instance, the main window and the QML engines are static, so they can be reached without a
 * manager. Scenario texts have their translation calls replaced before they are sent.
 */
#include "TutorialManager.h"

#include "EditorLog.h"
#include "SystemService.h"
#include "Tutorial/EditorTooltip.h"
#include "Tutorial/TutorialIndicator.h"
#include "Tutorial/TutorialLog.h"
#include "Tutorial/TutorialStringExpression.h"
#include "TutorialEditor/Manager.h"
#include "TutorialEditor/TutorialItemData.h"
#include "UndoRedo/InsertTreeItemCommand.h"
#include "UndoRedo.h"
#include "quick/TutorialItemListModel.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QQmlEngine>
#include <QTimerEvent>
#include <QTranslator>

#include <cstdlib>

namespace {

const char *const kSource = "cpp/Tutorial/TutorialManager";
// The opening includes the quote, so a call on a variable, such as qsTr(name), is not matched and
// stays as it is.
const QString kQsTrOpening = QStringLiteral("qsTr(\"");
const QString kNoopOpening = QStringLiteral("QT_TRANSLATE_NOOP(\"");
const QString kItemListFormat = QStringLiteral("TutorialItemData/ItemList");

QString otherLocale(const QString &locale)
{
    return locale == "ja_JP" ? QStringLiteral("en_US") : QStringLiteral("ja_JP");
}

// The literal step of the companion: JSON string literals come out.
TutorialStringExpression companionExpression(const TutorialManager *manager)
{
    return TutorialStringExpression(&TutorialManager::literalUnescape, &TutorialManager::jsonEscape,
                                    [manager](const QString &context, const QString &source) {
                                        return manager->applyTranslation(context, source);
                                    });
}

} // namespace

TutorialManager *TutorialManager::sInstance = nullptr;
bool TutorialManager::sMakingSupported = false;
QPointer<QObject> TutorialManager::sMainWindow;
// Guarded pointers: an engine that is destroyed turns null here and is skipped or removed later.
QList<QPointer<QQmlEngine>> TutorialManager::sEngines;

TutorialManager::TutorialManager(const QString &serverSuffix, const QString &token, QObject *parent)
    : QObject(parent)
    , mToken(token)
    , mDocument(std::make_unique<TutorialEditor::Manager>(this))
    , mLocale(SystemService::getDebugLocale())
    , mLocale2(otherLocale(mLocale))
{
    // Set before the early return below, so instance() finds even a manager without a link until
    // it is deleted.
    sInstance = this;
    UndoRedo::setDocument(this);
    qDebug() << kSource << "TutorialManager::TutorialManager" << __LINE__ << mLocale << mLocale2 << serverSuffix;
    // Without a server name there is no link and nothing to time: the manager goes once the
    // event loop runs, and the window lives on without it.
    if (serverSuffix.isEmpty()) {
        deleteLater();
        return;
    }
    mSocket = new QLocalSocket(this);
    connect(mSocket, &QLocalSocket::readyRead, this, &TutorialManager::onReadyRead);
    connect(mSocket, &QLocalSocket::connected, this, &TutorialManager::onConnected);
    connect(mSocket, &QLocalSocket::disconnected, this, &TutorialManager::onDisconnected);
    connect(this, &TutorialManager::received, this, &TutorialManager::onReceived);
    // The signals are connected first, because a local socket may report its connection from
    // within this call.
    mSocket->connectToServer("vexa" + serverSuffix, QIODevice::ReadWrite);
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                &TutorialManager::onApplicationStateChanged);
    // One tick is 100 ms; the countdowns, the keep-alive and the silence limit are all counted in
    // it.
    mTickTimerId = startTimer(100, Qt::CoarseTimer);
    mJumpLinkTimer.setInterval(10);
    connect(&mJumpLinkTimer, &QTimer::timeout, this, &TutorialManager::onTimerTimeout);
    mJumpLinkTimer.start();
}

TutorialManager::~TutorialManager()
{
    // A manager built later may have taken the place already; its registration must survive the
    // end of this one.
    if (sInstance == this)
        sInstance = nullptr;
    if (UndoRedo::document() == this)
        UndoRedo::setDocument(nullptr);
    delete mIndicator;
    delete mActivationWindow;
    delete mEditorTooltip;
    // Closing the socket here is no disconnection by the editor.
    if (mSocket)
        mSocket->disconnect(this);
    // onDisconnected() would end the whole process, which is why the signals are cut off before
    // the socket goes.
    delete mSocket;
}

// Returns the existing manager to any further engine. A new one becomes a child of the engine that
// asked first and is destroyed with it.
QObject *TutorialManager::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(scriptEngine)
    // Its texts follow a later choice of language.
    sEngines.removeAll(nullptr);
    if (!sEngines.contains(engine))
        sEngines.append(engine);
    if (sInstance)
        return sInstance;
    // The first argument is the server suffix. Without one the default applies, while an argument
    // that is given but empty yields a manager without a link, which deletes itself.
    const QStringList arguments = QCoreApplication::arguments();
    const QString suffix = arguments.size() > 1 ? arguments.at(1) : QString(kDefaultServerSuffix);
    return new TutorialManager(suffix, qEnvironmentVariable(TutorialFrameReader::kTokenVariable),
                               engine);
}

TutorialManager *TutorialManager::instance()
{
    return sInstance;
}

void TutorialManager::setMainWindow(QObject *window)
{
    sMainWindow = window;
}

// ---- Link

void TutorialManager::sendMessage(const QStringList &fields)
{
    // Messages before the connection or after its end are dropped, not queued; callers get no sign
    // of it.
    if (!mSocket || !mConnected)
        return;
    mSocket->write(TutorialFrameReader::frame(TutorialFrameReader::kCompanionDigit, fields));
}

void TutorialManager::onConnected()
{
    qDebug() << kSource << "TutorialManager::onConnected" << __LINE__;
    // Must be set before the token is sent, or sendMessage() would drop it.
    mConnected = true;
    // The editor serves only the companion it started: the token comes first.
    sendMessage({ "token", mToken });
}

void TutorialManager::onDisconnected()
{
    qDebug() << kSource << "TutorialManager::onDisconnected" << __LINE__;
    // The socket is still emitting its signal here, so it cannot be deleted on the spot.
    mSocket->deleteLater();
    mSocket = nullptr;
    requestClose();
}

void TutorialManager::requestClose()
{
    qDebug() << kSource << "TutorialManager::requestClose" << __LINE__;
    // _Exit() runs no destructors and no exit handlers, so the log has to be closed by hand first.
    // Nothing after this call is reached, and unsaved changes are not asked about.
    closeLogFile();
    std::_Exit(0);
}

void TutorialManager::onReadyRead()
{
    // Any bytes at all count as a sign of life, even an incomplete record.
    mSilenceCount = 0;
    bool bye = false;
    const QStringList texts = mReader.read(mSocket->readAll(), &bye);
    for (const QString &text : texts) {
        for (const QString &record : text.split(QChar(TutorialFrameReader::kRecordSeparator))) {
            // A "bye" record ends the guidance at once and discards the records after it in this
            // batch.
            if (TutorialFrameReader::fields(record).value(0) == "bye") {
                stopGuidance();
                return;
            }
            emit received(record);
        }
    }
    // The reader's own flag is looked at last, so the records that came with it have been handled
    // by then.
    if (bye)
        stopGuidance();
}

void TutorialManager::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != mTickTimerId)
        return;
    // A countdown of 1, as handleState() sets it, runs out on the next tick, at most about 100 ms
    // later.
    if (mShowCountdown > 0 && --mShowCountdown == 0) {
        if (mActivationWindow)
            mActivationWindow->show();
        updateGuidanceVisibility();
    }
    if (mHideCountdown > 0 && --mHideCountdown == 0)
        updateGuidanceVisibility();
    if (!mSocket)
        return;
    // Counting starts with the manager, not with the connection, so a server that never answers
    // ends the program as well.
    if (++mSilenceCount >= kSilenceTicks) {
        requestClose();
        return;
    }
    if (++mKeepAliveCount >= kKeepAliveTicks) {
        mKeepAliveCount = 0;
        sendMessage({ "alive" });
    }
}

void TutorialManager::onTimerTimeout()
{
    if (mPendingJumpLink.isEmpty())
        return;
    const QString jumpLink = mPendingJumpLink;
    // Cleared before the signal, so a link set by a receiver is kept for the next tick instead of
    // being wiped.
    mPendingJumpLink.clear();
    emit jumpLinkChanged(jumpLink);
}

void TutorialManager::onApplicationStateChanged(Qt::ApplicationState state)
{
    // Other states, such as hidden or suspended, leave the last known activity in force.
    if (state != Qt::ApplicationActive && state != Qt::ApplicationInactive)
        return;
    mCompanionActive = state == Qt::ApplicationActive;
    updateGuidanceVisibility();
}

// ---- Dispatch

void TutorialManager::onReceived(const QString &record)
{
    const QStringList fields = TutorialFrameReader::fields(record);
    const QString verb = fields.value(0);
    if (verb != "alive" && !(verb == "eventLog" && fields.value(1) == "coords"))
        qDebug() << kSource << "TutorialManager::onReceived" << __LINE__ << fields;
    // The editor appends its frame counter: a record has one field more than its verb reads.
    static const QHash<QString, int> fieldCounts {
        { "coffeeJs", 3 }, { "indicator", 2 }, { "state", 2 }, { "windowStack", 2 }, { "windowPosition", 4 },
        { "controlPosition", 4 }, { "tutorial", 2 }, { "fromServer", 2 }, { "requestPresetData", 2 },
        { "showTooltip", 4 },
    };
    // The counts include the verb: "windowPosition" needs 4 for verb, key, x and y. Passing this
    // check is what allows the plain at() calls below. An unknown verb needs one field and then
    // matches no branch, so it is ignored.
    if (fields.size() < fieldCounts.value(verb, 1)) {
        qWarning() << kSource << "TutorialManager::onReceived" << __LINE__ << "too few fields" << fields;
        return;
    }
    if (verb == "coffeeJs") {
        if (sMainWindow)
            QMetaObject::invokeMethod(sMainWindow, "requestCoffeeJs", Q_ARG(QVariant, fields.at(1)),
                                      Q_ARG(QVariant, fields.at(2)));
    } else if (verb == "start") {
        // A "start" without a rectangle keeps the one from before. The rectangle is taken even if
        // guidance is already running, when startGuidance() itself does nothing.
        if (fields.size() >= 5)
            mEditorRect = QRect(fields.at(1).toInt(), fields.at(2).toInt(), fields.at(3).toInt(), fields.at(4).toInt());
        startGuidance();
    } else if (verb == "stop") {
        stopGuidance();
    } else if (verb == "tutorialList") {
        sendMessage({ "tutorialList", getTutorialJson() });
    } else if (verb == "indicator") {
        handleIndicator(fields);
    } else if (verb == "state") {
        handleState(fields.at(1));
    } else if (verb == "windowStack") {
        // A push must bring its key, and a pop on an empty stack is ignored, so the stack cannot
        // run below its base.
        if (fields.at(1) == "push" && fields.size() >= 3) {
            mWindowKeyStack.append(fields.at(2));
            emit currentWindowKeyChanged();
        } else if (fields.at(1) == "pop" && !mWindowKeyStack.isEmpty()) {
            mWindowKeyStack.removeLast();
            emit currentWindowKeyChanged();
        }
    } else if (verb == "windowPosition" || verb == "controlPosition") {
        // Windows and controls share one table: a later position under the same key replaces the
        // earlier one.
        mPositions.insert(fields.at(1), QPoint(fields.at(2).toInt(), fields.at(3).toInt()));
    } else if (verb == "tutorial") {
        loadAndFeedback(fields.at(1));
    } else if (verb == "fromServer") {
        qDebug() << kSource << "TutorialManager::onReceived" << __LINE__ << "fromServer" << fields;
        const QString locale = fields.at(1);
        // An empty locale or "-" stands for no choice by the editor, and the system's locale is
        // used.
        installTranslator(locale.isEmpty() || locale == "-" ? SystemService::getLocale() : locale);
    } else if (verb == "requestPresetData") {
        sendPresetData(fields.at(1));
    } else if (verb == "showTooltip") {
        showEditorTooltip(fields.at(1), fields.at(2).toInt(), fields.at(3).toInt());
    } else if (verb == "hideTooltip") {
        if (mEditorTooltip)
            mEditorTooltip->hide();
    } else if (verb == "eventLog") {
        handleEventLog(fields);
    }
}

void TutorialManager::handleEventLog(const QStringList &fields)
{
    // Only the authoring mode shows the user's actions.
    if (!isMakingSupported() || fields.size() < 3)
        return;
    // The kinds carry different data: "raisedHand" a comma-separated list whose empty parts are
    // dropped, so "a,,b" gives two entries, and "coords" two fields that are joined into one text.
    const QString kind = fields.at(1);
    if (kind == "append")
        emit eventLogAppended(fields.at(2));
    else if (kind == "raisedHand")
        emit eventLogHandRaised(fields.at(2).split(',', Qt::SkipEmptyParts));
    else if (kind == "coords" && fields.size() >= 4)
        emit eventLogCoordsChanged(QString("%1, %2").arg(fields.at(2), fields.at(3)));
}

QPoint TutorialManager::getXy(const QString &key) const
{
    // An unknown key gives (0, 0), which callers cannot tell from a real position at the origin.
    return key.isEmpty() ? QPoint() : mPositions.value(key);
}

QString TutorialManager::getCurrentWindowKey() const
{
    // The main window is never on the stack by itself; its key is the answer when nothing has been
    // pushed.
    return mWindowKeyStack.isEmpty() ? QStringLiteral("ApplicationWindow") : mWindowKeyStack.last();
}

void TutorialManager::clearMimeData()
{
    mClipboard.clear();
    if (mMimeType == "Empty")
        return;
    mMimeType = "Empty";
    emit mimeTypeChanged();
}

void TutorialManager::setMimeData(const QString &format, const QByteArray &bytes)
{
    qDebug() << kSource << "TutorialManager::setMimeData" << __LINE__ << format << QString::fromUtf8(bytes);
    mClipboard.clear();
    mClipboard.setData(format, bytes);
    // The signal tells of a change of format only. New bytes in the same format replace the old
    // ones without it.
    if (mMimeType == format)
        return;
    mMimeType = format;
    emit mimeTypeChanged();
}

namespace {

// A node's clipboard text: its record with the folder flag and, for a folder, its children.
QString clipboardText(const TreeItem<TutorialItemData> &node, const TutorialEditor::Manager &document)
{
    QString extra = QString("\"folder\":%1").arg(node.folder ? "true" : "false");
    if (node.folder && !node.children.isEmpty()) {
        QStringList children;
        for (const TreeItem<TutorialItemData> &child : node.children) {
            // A child without a record is left out together with all below it. The node itself is
            // not checked, and its record is used unconditionally at the end, so the caller must
            // make sure that it exists.
            if (document.findItem(child.id))
                children.append(clipboardText(child, document));
        }
        extra += QString(",\"children\":[%1]").arg(children.join(','));
    }
    return document.findItem(node.id)->toJson(extra);
}

} // namespace

void TutorialManager::copyTutorialItemList(const QList<int> &ids)
{
    QStringList texts;
    for (int id : ids) {
        const TreeItem<TutorialItemData> *node = mDocument->findNode(id);
        if (!node || !mDocument->findItem(id)) {
            // One missing item gives up the whole copy before the clipboard is touched, so its
            // former content stays.
            qWarning() << kSource << "TutorialManager::copyTutorialItemList" << __LINE__ << "treeItem not found" << id;
            return;
        }
        texts.append(clipboardText(*node, *mDocument));
    }
    setMimeData(kItemListFormat, QString("[ %1 ]").arg(texts.join(", ")).toUtf8());
}

QList<int> TutorialManager::pasteTutorialItemList()
{
    QList<int> pasted;
    const QByteArray bytes = mClipboard.data(kItemListFormat);
    if (bytes.isEmpty())
        return pasted;
    // Ids and names already in the document. Both lists grow with each pasted item, so that copies
    // within one paste are also kept apart from one another.
    QList<int> ids;
    QStringList names;
    for (const TutorialItemData *item : mDocument->items()) {
        ids.append(item->getId());
        names.append(item->getName());
    }
    try {
        const JsonWrapper list(QString::fromUtf8(bytes));
        if (!list.isArray()) {
            qWarning() << kSource << "TutorialManager::pasteTutorialItemList" << __LINE__ << "not an item list";
            return pasted;
        }
        for (int i = 0; i < list.length(); ++i) {
            QList<TutorialItemData *> records;
            // The tree holds the structure, and the records come separately in the list. They are
            // brought together again by id.
            std::unique_ptr<TreeItem<TutorialItemData>> node(TreeItem<TutorialItemData>::createFromJson(list[i], &records));
            // The clipboard's ids, before the paste gives the records new ones.
            QHash<int, TutorialItemData *> byId;
            for (TutorialItemData *record : qAsConst(records))
                byId.insert(record->getId(), record);
            QSet<TutorialItemData *> taken;
            // Only the top items' ids are returned, not those of their children. The top items go
            // under parent -1, the root.
            if (node)
                pasted.append(pasteTutorialItem(*node, byId, taken, -1, ids, names));
            // What the paste did not take is the scratch copy's alone.
            for (TutorialItemData *record : qAsConst(records)) {
                if (!taken.contains(record))
                    delete record;
            }
        }
    } catch (const JsonWrapperException &e) {
        // Items pasted before the error stay in the document, and their ids are still returned.
        qWarning() << kSource << "TutorialManager::pasteTutorialItemList" << __LINE__ << e.toString();
    }
    return pasted;
}

int TutorialManager::pasteTutorialItem(const TreeItem<TutorialItemData> &node,
                                       const QHash<int, TutorialItemData *> &records, QSet<TutorialItemData *> &taken,
                                       int parentId, QList<int> &ids, QStringList &names)
{
    TutorialItemData *record = records.value(node.id);
    // A node without a record, or whose record is used up by an earlier node of the same id, is
    // skipped with its children.
    if (!record || taken.contains(record))
        return -1;
    // The command or the document owns it from here on.
    taken.insert(record);
    const int id = DataSupport::allocateNewId(ids, 1);
    const QString name = DataSupport::getVacantName(names, record->getName(), -1);
    ids.append(id);
    names.append(name);
    // The record must have its new id and name before it is handed over, since the clipboard's id
    // may belong to the original still in the document.
    record->setId(id);
    record->name = name;
    UndoRedo *undoRedo = UndoRedo::instance();
    // Inside a transaction the insertion is registered as a command and can be undone; otherwise
    // it goes straight into the document.
    if (undoRedo && undoRedo->inTransaction()) {
        // Undo and redo lead the authoring view to the pasted item, which refreshes its tree.
        QVariantMap parameters;
        const QString link = TutorialItemListModel::getLinkJson({ id }, &parameters);
        parameters.insert("folder", node.folder);
        InsertTreeItemCommand::Register(parentId, -1, id, record, link, parameters);
    }
    else
        mDocument->insert(parentId, -1, id, node.folder, record);
    // The children are placed under the new id, not the one from the clipboard, so their parent
    // has to come first.
    for (const TreeItem<TutorialItemData> &child : node.children)
        pasteTutorialItem(child, records, taken, id, ids, names);
    return id;
}

QPoint TutorialManager::getCursorPos() const
{
    return QCursor::pos();
}

void TutorialManager::setModified(bool modified)
{
    if (mModified == modified)
        return;
    mModified = modified;
    emit modifiedChanged();
}

void TutorialManager::callbackCoffeeJs(int key, const QString &result)
{
    qDebug() << kSource << "TutorialManager::callbackCoffeeJs" << __LINE__ << key << result;
    sendMessage({ "callbackCoffeeJs", QString::number(key), result });
}

// ---- Translations

void TutorialManager::installTranslator(const QString &locale)
{
    // "Raw" adds nothing: the translators already installed stay in force.
    if (locale == "Raw")
        return;
    // Translators pile up: the newest answers first, the older ones the texts it lacks.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // A failed load shows in the log alone. The empty translator knows no text, so the older ones
    // go on answering.
    const bool loaded = translator->load(locale, ":/translations");
    qDebug() << kSource << "TutorialManager::installTranslator" << __LINE__ << ":/translations/" + locale << loaded;
    QCoreApplication::installTranslator(translator);
    // The windows already shown take the new language too.
    for (const QPointer<QQmlEngine> &engine : sEngines) {
        if (engine)
            engine->retranslate();
    }
}

void TutorialManager::setLocale(const QString &locale)
{
    if (mLocale == locale)
        return;
    qDebug() << kSource << "TutorialManager::setLocale" << __LINE__ << locale;
    SystemService::setDebugLocale(locale);
    mLocale = locale;
    // Keeps the second language different from the first: choosing ja_JP makes it en_US, any other
    // choice makes it ja_JP. Its signal comes before localeChanged(), when mLocale already has the
    // new value.
    setLocale2(otherLocale(locale));
    installTranslator(locale);
    emit localeChanged();
}

void TutorialManager::setLocale2(const QString &locale)
{
    if (mLocale2 == locale)
        return;
    qDebug() << kSource << "TutorialManager::setLocale2" << __LINE__ << locale;
    mLocale2 = locale;
    emit locale2Changed();
}

QString TutorialManager::applyTranslation(const QString &context, const QString &source) const
{
    qDebug() << kSource << "TutorialManager::applyTranslation" << __LINE__ << context << source;
    return TutorialStringExpression::applicationTranslation(context, source);
}

QString TutorialManager::translate(const QString &text) const
{
    // The context is the name of the tutorial loaded last, as loadTutorial() sets it.
    return applyTranslation(mTranslationContext, text);
}

QString TutorialManager::literalUnescape(const QString &text)
{
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size())
            ++i;
        plain.append(text.at(i));
    }
    return plain;
}

QString TutorialManager::jsonEscape(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        // The counterpart of literalUnescape(): a"b becomes a\"b, and unescaping gives a"b again.
        // Other characters, line breaks included, pass unchanged.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return escaped;
}

// Replaces each call that begins with the opening by its translated literal. The parser gets the
// text from the call onwards and hands back the literal and whatever follows the call, from which
// the text is put together again.
QString TutorialManager::translateCalls(const QString &source, const QString &opening, const QString &context,
                                        QStringList &errors) const
{
    const TutorialStringExpression expression = companionExpression(this);
    QString text = source;
    int position = 0;
    for (;;) {
        const int hit = text.indexOf(opening, position);
        if (hit < 0)
            return text;
        QString remainder;
        const QString tail = text.mid(hit);
        const QString literal = expression.parse(tail, context, remainder, errors);
        text = text.left(hit) + literal + remainder;
        // The search goes on behind the inserted literal, so a translation that contains the
        // opening itself is not translated again. A call at 10 that yields 7 characters continues
        // at 17. The minimum of 1 keeps the loop moving when the literal is empty.
        position = hit + qMax(1, literal.size());
    }
}

QString TutorialManager::translateLiterals(const QString &source, QStringList &errors) const
{
    QString text = translateCalls(source, kQsTrOpening, mTranslationContext, errors);
    text = translateCalls(text, kNoopOpening, mTranslationContext, errors);
    while (text.endsWith('\n'))
        text.chop(1);
    return text;
}

// ---- Content

QString TutorialManager::getExistsFilename(const QString &name)
{
    qDebug() << kSource << "TutorialManager::getExistsFilename" << __LINE__ << QDir::currentPath();
    return DataSupport::getResourcePath(name);
}

QString TutorialManager::getTutorialJson() const
{
    const QString path = getExistsFilename("qml/Tutorial/TutorialList.js");
    QByteArray bytes;
    // The caller sends the empty text on, so the editor gets an answer to "tutorialList" even when
    // the file cannot be read.
    if (!DataSupport::readFile(path, bytes)) {
        qWarning() << kSource << "TutorialManager::getTutorialJson" << __LINE__ << "Failed to load" << path;
        return QString();
    }
    QString text = TutorialStringExpression::unwrapArray(QString::fromUtf8(bytes), "var list = [");
    QStringList errors;
    // The list has a context of its own, so it can be asked for whichever tutorial is loaded, or
    // none. Errors are logged and do not hold the text back.
    text = translateCalls(text, kQsTrOpening, "TutorialList", errors);
    if (!errors.isEmpty())
        qWarning() << kSource << "TutorialManager::getTutorialJson" << __LINE__ << errors;
    return text;
}

QString TutorialManager::loadTutorial(const QString &path)
{
    // From "qml/Tutorial/Intro.js" this leaves "Intro", which serves as tutorial name and
    // translation context. A path without a slash is taken whole, since lastIndexOf() gives -1 and
    // the cut starts at 0.
    QString name = path.mid(path.lastIndexOf('/') + 1);
    if (name.endsWith(".js"))
        name.chop(3);
    mTranslationContext = name;
    if (mTutorialName != name) {
        mTutorialName = name;
        emit tutorialNameChanged();
    }
    // The errors come back as one text, empty when there are none. The name and the context have
    // changed by then, even if the contents fail to load.
    return mDocument->setContents(path).join('\n');
}

void TutorialManager::loadAndFeedback(const QString &name)
{
    // Only a plain scenario name: the editor names one of the shipped tutorials.
    if (!DataSupport::isConfinedName(name) || name.contains('/')) {
        qWarning() << kSource << "TutorialManager::loadAndFeedback" << __LINE__ << "refused name" << name;
        return;
    }
    const QString error = loadTutorial(getExistsFilename(QString("qml/Tutorial/%1.js").arg(name)));
    // A failure goes to the log alone: no "start" is sent, so the editor hears nothing.
    if (!error.isEmpty()) {
        qWarning() << kSource << "TutorialManager::loadAndFeedback" << __LINE__ << "Failed to loadTutorial" << error;
        return;
    }
    startFromId(-1);
}

void TutorialManager::startFromId(int id)
{
    // The array is taken out of its declaration, translated, and put into a fresh declaration for
    // sending. The whole scenario is sent whatever the id; the id only goes along as the last
    // field.
    QString text = TutorialStringExpression::unwrapArray(mDocument->getScenario(false), "var scenario = [");
    QStringList errors;
    text = translateLiterals(text, errors);
    sendMessage({ "start", QString("var scenario = %1;").arg(text), QString::number(id) });
}

QString TutorialManager::save()
{
    // The translation documents stay empty (no step fills them) and their files live in the
    // program's resources, so only the scenario is written.
    return mDocument->save();
}

void TutorialManager::updateIndicatorXyWindowKey(int x, int y, const QString &windowKey)
{
    // The editor and the companion's own indicator are told the same position, so both stay in
    // step. The arrow keeps its present state, except that a position of kNoTarget twice switches
    // it off.
    sendMessage({ "indicator", "updateXYWindowKey", QString::number(x), QString::number(y), windowKey });
    if (mIndicator)
        mIndicator->setTargetWindowOffset(x, y, windowKey, mIndicator->arrowShown());
}

void TutorialManager::unload()
{
    // The translation context is not reset, so translate() goes on with that of the tutorial last
    // loaded.
    mDocument->clear();
    if (!mTutorialName.isEmpty()) {
        mTutorialName.clear();
        emit tutorialNameChanged();
    }
}

void TutorialManager::sendPresetData(const QString &name)
{
    qDebug() << kSource << "TutorialManager::sendPresetData" << __LINE__ << name;
    // This check must come before the path is built from the name the editor sent. Here and below,
    // a failure is logged and the editor gets no reply.
    if (!DataSupport::isConfinedName(name)) {
        qWarning() << kSource << "TutorialManager::sendPresetData" << __LINE__ << "refused name" << name;
        return;
    }
    const QString path = getExistsFilename("resource/preset/" + name);
    qDebug() << kSource << "TutorialManager::sendPresetData" << __LINE__ << name << path;
    if (!DataSupport::fileExists(path)) {
        qWarning() << kSource << "TutorialManager::sendPresetData" << __LINE__ << "presetData not found" << name << path;
        return;
    }
    QByteArray bytes;
    if (!DataSupport::readFile(path, bytes)) {
        qWarning() << kSource << "TutorialManager::sendPresetData" << __LINE__ << "Failed to read" << path;
        return;
    }
    qDebug() << kSource << "TutorialManager::sendPresetData" << __LINE__ << "feedbackPresetData" << bytes.size();
    // Base64 turns arbitrary bytes into plain letters and digits with a few signs, so the file's
    // content can travel as a text field.
    sendMessage({ "feedbackPresetData", QString::fromLatin1(bytes.toBase64()) });
}

// ---- Guidance

void TutorialManager::startGuidance()
{
    // A repeated "start" changes nothing; above all it does not clear the window stack of the
    // guidance in progress.
    if (mGuidanceActive)
        return;
    mGuidanceActive = true;
    // Keys left from an earlier run would give a wrong current window.
    mWindowKeyStack.clear();
    emit currentWindowKeyChanged();
    if (mActivationWindow) {
        mActivationWindow->show();
    } else {
        mActivationWindow = new TutorialLog(this);
        mActivationWindow->show();
        // Activated only when it is first made; later starts just show it. Its activation leads to
        // updateGuidanceVisibility(), possibly before the indicator exists, so that method has to
        // check for null.
        mActivationWindow->activateWindow();
    }
    if (!mIndicator)
        mIndicator = new TutorialIndicator(this);
    mIndicator->showGuidance();
}

void TutorialManager::stopGuidance()
{
    if (!mGuidanceActive)
        return;
    // The windows are hidden, not deleted, and the next start uses them again. With the flag off,
    // a countdown still running cannot bring them back for good, because
    // updateGuidanceVisibility() hides them.
    mGuidanceActive = false;
    if (mIndicator)
        mIndicator->hideGuidance();
    if (mActivationWindow)
        mActivationWindow->hide();
}

void TutorialManager::updateGuidanceVisibility()
{
    // A hidden editor takes its guidance along, unless the companion is the active application:
    // then the guidance stays, so that its buttons can still be used.
    const bool shown = mGuidanceActive && (!mHidden || mCompanionActive);
    if (mIndicator) {
        if (shown)
            mIndicator->showGuidance();
        else
            mIndicator->hideGuidance();
    }
    if (mActivationWindow)
        mActivationWindow->setVisible(shown);
    // The tooltip can also be shown without guidance; in that case its visibility is left alone.
    if (mEditorTooltip && mGuidanceActive)
        mEditorTooltip->setVisible(shown);
}

void TutorialManager::handleIndicator(const QStringList &fields)
{
    if (!mIndicator)
        return;
    if (fields.at(1) == "update" && fields.size() >= 8) {
        // The flags are bits: 1 asks for Next, 2 for Yes and No, 4 for the arrow. A value of 5
        // therefore means Next with an arrow.
        const int flags = fields.at(6).toInt();
        mIndicator->setTargetWindowOffset(fields.at(2).toInt(), fields.at(3).toInt(), fields.at(4), flags & 4);
        mIndicator->setHint(fields.at(5));
        mIndicator->init(flags & 1, flags & 2);
        mIndicator->setIconKind(fields.size() >= 8 ? fields.at(7).toInt() : 6);
        mIndicator->showGuidanceWindow();
    } else if (fields.at(1) == "updateXy" && fields.size() >= 4) {
        // Moves the goal alone; hint, buttons, icon and the running phase stay as the last
        // "update" left them.
        mIndicator->setGoal(fields.at(2).toInt(), fields.at(3).toInt());
    }
}

void TutorialManager::handleState(const QString &state)
{
    if (!mIndicator)
        return;
    if (state == "show") {
        if (mActivationWindow)
            mActivationWindow->hide();
        // Hidden first and then shown again, at once if guidance is active, and once more on the
        // next tick through the countdown.
        mIndicator->hideGuidance();
        mShowCountdown = 1;
        mHidden = false;
        updateGuidanceVisibility();
    } else if (state == "hide") {
        mHidden = true;
        // Hiding waits for the next tick. If the companion becomes active or a "show" arrives
        // before then, the condition is no longer met and the guidance stays.
        mHideCountdown = 1;
    }
}

void TutorialManager::dropPopupKey()
{
    // Only a popup on top of the stack is dropped. One beneath another window's key stays until
    // the editor pops it.
    if (mWindowKeyStack.isEmpty() || mWindowKeyStack.last() != "Popup")
        return;
    mWindowKeyStack.removeLast();
    emit currentWindowKeyChanged();
}

void TutorialManager::showEditorTooltip(const QString &text, int x, int y)
{
    if (!mEditorTooltip)
        mEditorTooltip = new EditorTooltip(this);
    // The one tooltip is used again, and every call starts its delay, hold and fade from the
    // beginning.
    mEditorTooltip->show(text, x, y);
}
