#include "Gui.h"

#include "ProjectData/TileGrid.h"
#include "quick/FocusHandleItem.h"

#include <QDebug>
#include <QKeySequence>

namespace {

const char *const kSource = "cpp/quick/Gui";

} // namespace

Gui *Gui::sInstance = nullptr;
QPointer<QObject> Gui::sApplicationMain;

Gui::Gui(QQuickItem *parent)
    : QQuickItem(parent)
{
    sInstance = this;
}

Gui::~Gui()
{
    qDebug() << kSource << "Gui::~Gui" << __LINE__;
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *Gui::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new Gui();
}

Gui *Gui::instance()
{
    return sInstance;
}

QWindow *Gui::windowFromVariant(const QVariant &window)
{
    // QML hands a window over as an object pointer; program code may pass a QWindow *.
    if (QWindow *direct = window.value<QWindow *>())
        return direct;
    return qobject_cast<QWindow *>(window.value<QObject *>());
}

void Gui::setIme(const QVariant &window, bool enabled)
{
    QWindow *w = windowFromVariant(window);
    qDebug() << kSource << "Gui::setIme" << __LINE__ << w << enabled;
    if (!w)
        return;

    const WId handle = w->winId();
    ImeRecord &record = mImeRecords[handle];
    qDebug() << kSource << "Gui::setIme" << __LINE__ << record.count;

    if (!enabled) {
        // The first switch-off detaches the input method. Qt on Linux has no
        // per-window input-method context, so nothing is done on the platform
        // side: the record is what says the window's input method is off.
        ++record.count;
    } else if (record.count > 0) {
        // The last matching switch-on attaches it again (again nothing to do on
        // the platform side). An unpaired switch-on leaves the count at 0.
        --record.count;
    } else {
        qWarning() << kSource << "Gui::setIme" << __LINE__ << "unpaired switch-on ignored" << w;
    }
    qDebug() << kSource << "Gui::setIme" << __LINE__ << record.count;
}

int Gui::getImeCount(const QVariant &window) const
{
    QWindow *w = windowFromVariant(window);
    // A window without a platform window was never switched (winId() would create one).
    if (!w || !w->handle())
        return 0;
    return mImeRecords.value(w->winId()).count;
}

bool Gui::isImeEnabled(const QVariant &window) const
{
    return getImeCount(window) == 0;
}

QStringList Gui::otherRedoKeys() const
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    keys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    const QKeySequence held(QKeySequence::Redo);
    QStringList others;
    for (const QKeySequence &key : keys) {
        const QString text = key.toString(QKeySequence::PortableText);
        if (key != held && !others.contains(text))
            others.append(text);
    }
    return others;
}

int Gui::layoutMargin(int screenSize, int tileSize) const
{
    return TileGrid::wholeTileSpan(screenSize, tileSize);
}

bool Gui::getKeepCameraSizeRatio() const
{
    return FocusHandleItem::getKeepCameraSizeRatio();
}

void Gui::setKeepCameraSizeRatio(bool keep)
{
    FocusHandleItem::setKeepCameraSizeRatio(keep);
}

void Gui::setCameraSize(const QSize &size)
{
    FocusHandleItem::setCameraSize(size);
}

void Gui::setCameraSize(int width, int height)
{
    FocusHandleItem::setCameraSize(QSize(width, height));
}

void Gui::setApplicationMain(QObject *applicationMain)
{
    sApplicationMain = applicationMain;
}

int Gui::getLastRegion()
{
    if (!sApplicationMain)
        return 0;
    return sApplicationMain->property("lastRegion").toInt();
}

int Gui::switchVariableRegion()
{
    return getLastRegion() == RegionObject ? RegionObject : RegionMaterial;
}
