#ifndef TUTORFORGE_TUTORIALMANAGER_H
#define TUTORFORGE_TUTORIALMANAGER_H

#include "Tutorial/TutorialFrameReader.h"
#include "UndoRedoDocument.h"

#include <QHash>
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <memory>

#include "ProjectData/TreeItem.h"

class EditorTooltip;
class TutorialItemData;
class QJSEngine;
class QLocalSocket;
class QQmlEngine;
class TutorialIndicator;
class TutorialLog;

namespace TutorialEditor {
class Manager;
}

// The companion's side of the link: connects to the editor that started it, proves itself
// with the token it was given, answers the editor's requests (tutorial list, scenarios,
// presets, CoffeeScript compilations) and draws the guidance over the editor's windows.
// It ends when the editor disconnects or stays silent for ten seconds.
// QML singleton: the engine creates the one instance through provider.
class TutorialManager : public QObject, public UndoRedoDocument
{
    Q_OBJECT
    Q_PROPERTY(bool modified READ isModified WRITE setModified NOTIFY modifiedChanged)
    Q_PROPERTY(QString mimeType READ mimeType NOTIFY mimeTypeChanged)
    Q_PROPERTY(QString tutorialName READ tutorialName NOTIFY tutorialNameChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(QString locale2 READ locale2 WRITE setLocale2 NOTIFY locale2Changed)
    Q_PROPERTY(QString currentWindowKey READ getCurrentWindowKey NOTIFY currentWindowKeyChanged)

public:
    static constexpr const char *kDefaultServerSuffix = "20180123-0000";
    static constexpr int kSilenceTicks = 100;
    static constexpr int kKeepAliveTicks = 10;

    // serverSuffix: the editor's process id; the token the editor put into the environment.
    // An empty serverSuffix schedules the manager's own deletion: it is then made on the heap.
    TutorialManager(const QString &serverSuffix, const QString &token, QObject *parent = nullptr);
    ~TutorialManager() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static TutorialManager *instance();
    // The program's main window, whose web view compiles CoffeeScript.
    static void setMainWindow(QObject *window);
    // Installs the translation of the locale over those installed before ("Raw": none).
    static void installTranslator(const QString &locale);

    bool isModified() const { return mModified; }
    void setModified(bool modified) override;
    void showJumpLink(const QString &jumpLink) override { setJumpLink(jumpLink); }
    // The companion's marker of an unredoable step.
    int unredoableMarkerId() const override { return 4; }
    QString mimeType() const { return mMimeType; }
    QString tutorialName() const { return mTutorialName; }
    QString locale() const { return mLocale; }
    void setLocale(const QString &locale);
    QString locale2() const { return mLocale2; }
    void setLocale2(const QString &locale);

    // Writes one frame when connected; dropped before that.
    void sendMessage(const QStringList &fields);
    void setJumpLink(const QString &jumpLink) { mPendingJumpLink = jumpLink; }
    TutorialEditor::Manager *document() const { return mDocument.get(); }
    QRect editorRect() const { return mEditorRect; }
    bool isGuidanceActive() const { return mGuidanceActive; }

    // Translations of tutorial texts.
    QString applyTranslation(const QString &context, const QString &source) const;
    QString translate(const QString &text) const;
    // Every qsTr("…") and QT_TRANSLATE_NOOP("…", "…") literal as the JSON string of its
    // translation in the loaded scenario's context; trailing line feeds removed.
    QString translateLiterals(const QString &text, QStringList &errors) const;
    // The literal step: unescape, translate, escape for a JSON string (quotes and
    // backslashes only: the readers take control characters inside strings as they are).
    static QString jsonEscape(const QString &text);
    static QString literalUnescape(const QString &text);

    void loadAndFeedback(const QString &name);
    void startGuidance();
    void stopGuidance();
    void updateGuidanceVisibility();
    void dropPopupKey();
    void showEditorTooltip(const QString &text, int x, int y);
    void forgetEditorTooltip() { mEditorTooltip = nullptr; }

signals:
    void received(const QString &record);
    void modifiedChanged();
    void jumpLinkChanged(const QString &json);
    void mimeTypeChanged();
    void tutorialNameChanged();
    void localeChanged();
    void locale2Changed();
    void actionIdChanged(int id);
    void currentWindowKeyChanged();
    // The editor's reports of the user's actions, for the authoring mode's event dialog.
    void eventLogAppended(const QString &line);
    void eventLogCoordsChanged(const QString &text);
    void eventLogHandRaised(const QStringList &names);

public slots:
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onReceived(const QString &record);
    void onReadyRead();
    void onConnected();
    void onDisconnected();
    void onTimerTimeout();

public:
    Q_INVOKABLE QPoint getXy(const QString &key) const;
    Q_INVOKABLE QString getCurrentWindowKey() const;
    Q_INVOKABLE void clearMimeData();
    Q_INVOKABLE bool connected() const { return mConnected; }
    Q_INVOKABLE void callbackCoffeeJs(int key, const QString &result);
    // The authoring mode: off in the shipped program; the authoring program's main switches it
    // on before the window loads.
    Q_INVOKABLE static bool isMakingSupported() { return sMakingSupported; }
    static void setMakingSupported(bool supported) { sMakingSupported = supported; }
    Q_INVOKABLE void requestClose();
    Q_INVOKABLE QString getTutorialJson() const;
    Q_INVOKABLE void unload();
    Q_INVOKABLE void startFromId(int id = -1);
    Q_INVOKABLE QString loadTutorial(const QString &path);
    Q_INVOKABLE QPoint getCursorPos() const;
    // Writes the loaded scenario; empty on success, else the reason.
    Q_INVOKABLE QString save();
    // Moves the editor's guidance target of the step being written, and the arrow with it.
    Q_INVOKABLE void updateIndicatorXyWindowKey(int x, int y, const QString &windowKey);
    // The companion's own clipboard of tutorial items ("TutorialItemData/ItemList").
    Q_INVOKABLE void copyTutorialItemList(const QList<int> &ids);
    // Adds copies with new ids and names at the end of the top level; the ids of the pasted
    // top-level items, none for a clipboard without items.
    Q_INVOKABLE QList<int> pasteTutorialItemList();
    Q_INVOKABLE void setMimeData(const QString &format, const QByteArray &bytes);

    // The content's path in the program's resources.
    static QString getExistsFilename(const QString &name);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void sendPresetData(const QString &name);
    void handleIndicator(const QStringList &fields);
    void handleState(const QString &state);
    void handleEventLog(const QStringList &fields);
    int pasteTutorialItem(const TreeItem<TutorialItemData> &node, const QHash<int, TutorialItemData *> &records,
                          QSet<TutorialItemData *> &taken, int parentId, QList<int> &ids, QStringList &names);
    QString translateCalls(const QString &text, const QString &opening, const QString &context,
                           QStringList &errors) const;

    static TutorialManager *sInstance;
    static bool sMakingSupported;
    static QPointer<QObject> sMainWindow;
    // The engines that show the manager's windows.
    static QList<QPointer<QQmlEngine>> sEngines;

    TutorialIndicator *mIndicator = nullptr;
    TutorialLog *mActivationWindow = nullptr;
    EditorTooltip *mEditorTooltip = nullptr;
    QHash<QString, QPoint> mPositions;
    QStringList mWindowKeyStack;
    QLocalSocket *mSocket = nullptr;
    TutorialFrameReader mReader { TutorialFrameReader::kEditorDigit };
    QString mToken;
    bool mHidden = false;
    bool mGuidanceActive = false;
    bool mCompanionActive = false;
    int mTickTimerId = 0;
    int mSilenceCount = 0;
    int mKeepAliveCount = 0;
    bool mConnected = false;
    QRect mEditorRect;
    int mShowCountdown = 0;
    int mHideCountdown = 0;
    bool mModified = false;
    QString mPendingJumpLink;
    QTimer mJumpLinkTimer;
    std::unique_ptr<TutorialEditor::Manager> mDocument;
    QMimeData mClipboard;
    QString mMimeType;
    QString mTutorialName;
    QString mTranslationContext;
    QString mLocale;
    QString mLocale2;
};

#endif // TUTORFORGE_TUTORIALMANAGER_H
