/*
 * Gives QML tests a reach that script lacks: files and projects on disk, the open project's
 * variables, windows and dialogs, pictures, a child program and the message log. Failures come
 * back as values a test can compare, such as false, -1 or an empty text. Some picture checks read
 * image files, so the picture has to be saved first. State is carried between calls for the child
 * program and the log: startProgram comes before programExitCode, and startLogCapture before
 * takeLog.
 */
#include "TestFiles.h"


#include "CreateItemCommand.h"
#include "ProjectData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/ProjectCollections.h"
#include "ProjectData/VariableData.h"
#include "SpriteStudio/SsImageItem.h"
#include "SpriteStudio/SsRenderQt.h"
#include "SystemService.h"
#include "Tutorial/TutorialManager.h"
#include "UndoRedo.h"
#include "tool/ZipSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QPixmap>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSettings>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <unistd.h>

QString TestFiles::makeFolder(const QString &name)
{
    const QString path = mFolder.path() + '/' + name;
    return QDir().mkpath(path) ? path : QString();
}

// Missing parent folders are made first and an existing file is replaced. Empty text writes 0
// bytes and still counts as a success.
bool TestFiles::writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
            && file.write(text.toUtf8()) >= 0;
}

bool TestFiles::truncateFile(const QString &path, int count)
{
    QFile file(path);
    return file.resize(count);
}

// Makes folders as files need them, so a folder with no files below it is not carried over.
// QFile::copy refuses to overwrite: an existing target ends the copy with false, and the files
// copied before it stay.
bool TestFiles::copyFolder(const QString &source, const QString &destination)
{
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The rest of the name keeps its leading slash: source "/a" and file "/a/b/c.txt" leave
        // "/b/c.txt" to put behind destination. Source is therefore given without a closing slash.
        const QString target = destination + file.mid(source.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// Hashes names as well as contents, so a renamed file changes the digest. The names include path
// itself: digests compare one folder at two moments, not a folder with its copy elsewhere. An
// unreadable file gives an empty text.
QString TestFiles::folderDigest(const QString &path) const
{
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // QDirIterator promises no order, and the digest depends on the order.
    files.sort();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &name : qAsConst(files)) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        hash.addData(name.toUtf8());
        hash.addData(file.readAll());
    }
    return hash.result().toHex();
}

QStringList TestFiles::zipEntries(const QString &zipPath) const
{
    return ZipSupport().getZipFilelist(zipPath);
}

int TestFiles::createVariable(const QString &name)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    undoRedo->beginSequence("createVariable()");
    // Owner 0: the project's own variables, as the editor's pages create them.
    QUndoCommand *command = CreateItemCommand::Register(ProjectData::DataTypeVariable, -1, -1, name, QString(),
                                                        { { "objectId", 0 } });
    undoRedo->endSequence();
    const auto *created = dynamic_cast<CreateItemCommand *>(command);
    return created ? created->getNewId() : -1;
}

// Gives the first variable of that name, so a later duplicate is out of reach. The project
// instance is used without a null test: a project must exist before this, changeVariable or
// variableValue is called.
VariableData *TestFiles::findVariable(const QString &name) const
{
    for (VariableData *variable : ProjectData::instance()->collection<VariableData>().items) {
        if (variable->getName() == name)
            return variable;
    }
    return nullptr;
}

bool TestFiles::changeVariable(const QString &name, const QString &property, const QVariant &value)
{
    VariableData *variable = findVariable(name);
    if (!variable)
        return false;
    UndoRedo *undoRedo = UndoRedo::instance();
    undoRedo->beginSequence("changeVariable()");
    variable->setValue(0, property, value);
    undoRedo->endSequence();
    return true;
}

QVariant TestFiles::variableValue(const QString &name, const QString &property) const
{
    const VariableData *variable = findVariable(name);
    return variable ? variable->getValue(property) : QVariant();
}

namespace {

// The objects of that name below root, in the order of a search of the children. Names are
// compared before anything else: the library's search asks each object for its type first.
void collectNamed(QObject *root, const QString &objectName, QVector<QPointer<QObject>> *found)
{
    for (QObject *child : root->children()) {
        if (child->objectName() == objectName)
            found->append(child);
        collectNamed(child, objectName, found);
    }
}

bool isBelow(const QObject *object, const QObject *root)
{
    for (const QObject *parent = object->parent(); parent; parent = parent->parent()) {
        if (parent == root)
            return true;
    }
    return false;
}

// The first of the objects that is still below root under that name and shown (dialogs hidden
// or on their way out are not).
QObject *firstShown(const QVector<QPointer<QObject>> &objects, const QObject *root, const QString &objectName)
{
    for (const QPointer<QObject> &object : objects) {
        if (object && object->objectName() == objectName && isBelow(object, root)
                && object->property("visible").toBool())
            return object;
    }
    return nullptr;
}

} // namespace

QObject *TestFiles::visibleObject(QObject *root, const QString &objectName) const
{
    if (!root)
        return nullptr;
    // A window holds tens of thousands of objects, and a test asks for the same names again and
    // again while it waits: the objects of the name that the last search of root saw are asked
    // first, and only when none of them is shown is root searched again.
    QVector<QPointer<QObject>> &named = mNamedObjects[qMakePair(root, objectName)];
    // The key holds a bare root pointer, and a new object may get the address of a deleted one.
    // Old entries are passed over then: a QPointer is null once its object is gone, and firstShown
    // checks name and ancestry anew.
    if (QObject *shown = firstShown(named, root, objectName))
        return shown;
    named.clear();
    collectNamed(root, objectName, &named);
    return firstShown(named, root, objectName);
}

// The argument may be a window or an item inside one; its own window is left out. With null, own
// stays null and each visible top-level window is returned.
QList<QWindow *> TestFiles::shownWindowsBesides(QObject *item) const
{
    QWindow *own = qobject_cast<QWindow *>(item);
    if (auto *quickItem = qobject_cast<QQuickItem *>(item))
        own = quickItem->window();
    QList<QWindow *> windows;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window != own && window->isVisible())
            windows.append(window);
    }
    return windows;
}

QStringList TestFiles::otherWindows(QObject *item) const
{
    QStringList titles;
    for (QWindow *window : shownWindowsBesides(item))
        titles.append(window->title().isEmpty() ? window->objectName() : window->title());
    return titles;
}

void TestFiles::closeOtherWindows(QObject *item) const
{
    for (QWindow *window : shownWindowsBesides(item))
        window->close();
}

namespace {

// How far apart two colours are, as the largest of their channel differences.
int inkDistance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

// Counts the pixels that stand out from the band's ground, taken to be its most frequent colour.
// On white, a grey of 159 differs by 96 and counts, while 160 does not, so faint edges of smoothed
// letters are left out. An empty band gives 0.
int bandInk(const QImage &image, int top, int bottom)
{
    QHash<QRgb, int> counts;
    for (int y = top; y < bottom; y++) {
        for (int x = 0; x < image.width(); x++)
            counts[image.pixel(x, y)]++;
    }
    QRgb back = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            back = it.key();
        }
    }
    int ink = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (inkDistance(it.key(), back) >= 96)
            ink += it.value();
    }
    return ink;
}

// The file dialogs alive in the process, shown or not: the platform's widget dialogs and the
// Qt Quick dialogs (whichever of the two the platform uses).
QList<QObject *> liveFileDialogs()
{
    QList<QObject *> dialogs;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (qobject_cast<QFileDialog *>(widget))
            dialogs.append(widget);
    }
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        for (QObject *object : window->findChildren<QObject *>()) {
            if (object->inherits("QQuickAbstractFileDialog"))
                dialogs.append(object);
        }
    }
    return dialogs;
}

bool isShown(QObject *dialog)
{
    auto *widget = qobject_cast<QFileDialog *>(dialog);
    return widget ? widget->isVisible() : dialog->property("visible").toBool();
}

} // namespace

// Measures horizontal bands from the top down, so a test can tell which parts of a popup show
// something. An empty list means there was nothing to measure: no window, screen or image, or no
// bands.
QVariantList TestFiles::otherWindowInk(QObject *item, int bands, const QString &path) const
{
    const QList<QWindow *> others = shownWindowsBesides(item);
    // The newest: the test runner's own window is shown as well.
    QWindow *popup = others.isEmpty() ? nullptr : others.last();
    if (!popup || bands <= 0 || !popup->screen())
        return {};
    auto *quick = qobject_cast<QQuickWindow *>(popup);
    QImage image = quick ? quick->grabWindow() : QImage();
    // A popup's own grab comes back empty on the offscreen platform: what the screen shows of it.
    if (image.isNull())
        image = popup->screen()->grabWindow(popup->winId()).toImage();
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_RGB32);
    if (!path.isEmpty())
        image.save(path);
    QVariantList inks;
    // Each band ends where the next begins, so rounding loses no row: 100 rows in 3 bands give 0
    // to 33, 33 to 66 and 66 to 100, end excluded.
    for (int band = 0; band < bands; band++)
        inks.append(bandInk(image, image.height() * band / bands, image.height() * (band + 1) / bands));
    return inks;
}

// Reads the pixel from the screen's grab of the window, so anything drawn over the item counts.
// The position is in the item's own coordinates.
QColor TestFiles::shownColor(QObject *item, double x, double y) const
{
    auto *quick = qobject_cast<QQuickItem *>(item);
    QQuickWindow *window = quick ? quick->window() : nullptr;
    if (!window || !window->screen())
        return QColor();
    const QPoint at = quick->mapToScene(QPointF(x, y)).toPoint();
    const QImage image = window->screen()->grabWindow(window->winId(), at.x(), at.y(), 1, 1).toImage();
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

QVariantMap TestFiles::spriteStudioState(QObject *item) const
{
    auto *spriteStudio = qobject_cast<SsImageItem *>(item);
    if (!spriteStudio)
        return {};
    const SsRenderQt *adaptor = spriteStudio->renderAdaptor();
    return { { "tint", QVariantList { adaptor->tint(0), adaptor->tint(1), adaptor->tint(2), adaptor->tint(3) } },
             { "frameTime", spriteStudio->frameTime() } };
}

QString TestFiles::pictureFolder() const
{
    return qEnvironmentVariable("TESSAL_GUIDE_PICTURES");
}

// Takes the picture from sourceFile if one is named, otherwise from the whole window that holds
// the item. It is scaled down but not up: with width 800, 1200 pixels become 800 and 600 stay 600.
bool TestFiles::savePicture(QObject *item, const QString &path, int width, const QString &sourceFile) const
{
    QImage image;
    if (!sourceFile.isEmpty()) {
        image.load(sourceFile);
    } else if (auto *quick = qobject_cast<QQuickItem *>(item); quick && quick->window() && quick->window()->screen()) {
        QWindow *window = quick->window();
        image = window->screen()->grabWindow(window->winId()).toImage();
    }
    if (image.isNull() || width <= 0)
        return false;
    if (image.width() > width)
        image = image.scaledToWidth(width, Qt::SmoothTransformation);
    // Pages of the window hold few colours: a palette keeps the file small and the text sharp.
    image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::PreferDither);
    // For PNG, quality 0 asks for strong compression; the format itself loses no detail.
    return image.save(path, "PNG", 0);
}

// Removes the key and everything grouped below it; an empty category would remove all the
// application's keys. The sync writes the change out at once.
void TestFiles::forgetSettings(const QString &category) const
{
    QSettings settings;
    settings.remove(category);
    settings.sync();
}

double TestFiles::residentBytes() const
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field is the resident size in pages, hence the page size: 2500 pages of 4096
    // bytes are 10240000 bytes. A missing field gives -1.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * sysconf(_SC_PAGESIZE) : -1;
}

// Texts already shown keep their old language until the engine evaluates their bindings again.
// Without an engine, the translator is installed and nothing more happens.
void TestFiles::installEditorTranslation()
{
    SystemService::installTranslator(QCoreApplication::instance(), EDITOR_TRANSLATIONS_DIR);
    if (mEngine)
        mEngine->retranslate();
}

namespace {

bool hasJapanese(const QString &text)
{
    static const QRegularExpression japanese("[\\x{3040}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff01}-\\x{ff60}]");
    return text.contains(japanese);
}

// English words, as a translation left out shows them: two words of letters in a row.
bool hasEnglishWords(const QString &text)
{
    // "Save file" matches, but "OK" and "Open PNG" do not, as capital abbreviations are no sign of
    // a missing translation. A single Japanese character in the text rules out a report.
    static const QRegularExpression words("\\b[A-Za-z][a-z]+ [A-Za-z]?[a-z]+\\b");
    return !hasJapanese(text) && text.contains(words);
}

// Lists up to four named items, outermost first, starting the climb at the item itself; unnamed
// ones do not use up a place. The box is in scene coordinates.
QString placeOf(const QQuickItem *item)
{
    QStringList path;
    for (const QQuickItem *at = item; at && path.size() < 4; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            path.prepend(at->objectName());
    }
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QString("%1 at %2,%3 %4x%5").arg(path.join('/')).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

// Rows of lists show data of any length: they may elide it, and scroll it out of sight.
void collectTextFaults(const QQuickItem *item, const QRectF &clip, const QString &language, bool inList,
                       bool inData, QStringList *faults)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const bool isText = item->inherits("QQuickText");
    if (isText && box.intersects(clip)) {
        const QString text = item->property("text").toString();
        const double contentWidth = item->property("contentWidth").toDouble();
        const bool wraps = item->property("wrapMode").toInt() != 0;
        // Uses the width of the text, not of the item: an item 300 wide holding 80 of text is not
        // reported as cut by an area 200 wide.
        const QRectF drawn = item->mapRectToScene(QRectF(0, 0, std::max<double>(contentWidth, 0), item->height()));
        // The tests form one chain, so a text reports one layout fault at most. Blank texts and
        // list rows skip the chain, but the language check below still applies to rows. The extra
        // pixels absorb rounding.
        if (text.trimmed().isEmpty() || inList) {
        } else if (item->property("truncated").toBool()) {
            faults->append("elided: \"" + text + "\" " + placeOf(item));
        } else if (!wraps && contentWidth > item->width() + 1 && item->property("horizontalAlignment").toInt() == Qt::AlignLeft) {
            faults->append("past its item: \"" + text + "\" " + placeOf(item));
        } else if (drawn.right() > clip.right() + 1 || drawn.left() < clip.left() - 1) {
            faults->append("cut: \"" + text + "\" " + placeOf(item));
        } else if (wraps && item->property("lineCount").toInt() > 1
                   && item->property("contentHeight").toDouble() > item->height() + 2) {
            faults->append("lines past its item: \"" + text + "\" " + placeOf(item));
        }
        // Names the user gave are in any language.
        if (inData) {
        } else if (language == "en" && hasJapanese(text))
            faults->append("Japanese: \"" + text + "\" " + placeOf(item));
        else if (language == "ja" && hasEnglishWords(text))
            faults->append("English: \"" + text + "\" " + placeOf(item));
    }
    // A number box too narrow for its value shows only its last digits.
    if (item->inherits("QQuickTextInput") && box.intersects(clip)) {
        // Limits the check to numbers such as "-3.5", "1,000" or "50 %"; an input showing "12 px"
        // may run past its box.
        static const QRegularExpression number("^[-+]?[0-9.,]+ *%?$");
        const QString text = item->property("displayText").toString();
        if (number.match(text).hasMatch() && item->property("contentWidth").toDouble() > item->width() + 1)
            faults->append("number past its box: \"" + text + "\" " + placeOf(item));
    }
    // Just a clipping item narrows the area for its children; others let them paint outside the
    // box, so that box must not limit the search. Once the area is empty, nothing below can show
    // and the walk stops.
    const QRectF inner = item->clip() ? clip.intersected(box) : clip;
    if (inner.isEmpty())
        return;
    // A list whose rows are the program's own texts says so: those must fit as well.
    const bool list = inList || ((item->inherits("QQuickListView") || item->inherits("QQuickGridView"))
                                 && !item->property("rowsFit").toBool());
    // Both flags are handed down and can turn on but not off: rowsFit on an inner list does not
    // undo an outer list's exemption.
    const bool data = inData || item->property("showsProjectData").toBool();
    for (const QQuickItem *child : item->childItems())
        collectTextFaults(child, inner, language, list, data, faults);
}

} // namespace

QStringList TestFiles::shownTextFaults(QObject *root, const QString &language) const
{
    QQuickItem *item = qobject_cast<QQuickItem *>(root);
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        item = window->contentItem();
    QStringList faults;
    if (item && item->window())
        collectTextFaults(item, QRectF(QPointF(0, 0), item->window()->size()), language, false, false, &faults);
    return faults;
}

namespace {

// Relative luminance as WCAG defines it: channels are made linear and then weighted. The weights
// add up to 1, so black gives 0 and white 1.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, black and white (1 + 0.05) / (0 + 0.05) = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of the box shows: the ground, as a text's strokes cover little of it. Near
// colours count as one, so that a gradient's rows make one ground.
QColor groundOf(const QImage &shown, const QRect &box)
{
    struct Share { int count = 0; qint64 red = 0, green = 0, blue = 0; };
    QHash<int, Share> shares;
    const QRect inside = box.intersected(shown.rect());
    for (int y = inside.top(); y <= inside.bottom(); y++) {
        for (int x = inside.left(); x <= inside.right(); x++) {
            const QRgb pixel = shown.pixel(x, y);
            // The key keeps the upper four bits of each channel: red 0x12, green 0xA5 and blue
            // 0xFF give 0x1AF. Full values are summed beside the count, so the result is the
            // winning group's average, not the coarse key.
            Share &share = shares[(qRed(pixel) >> 4) << 8 | (qGreen(pixel) >> 4) << 4 | qBlue(pixel) >> 4];
            share.count++;
            share.red += qRed(pixel);
            share.green += qGreen(pixel);
            share.blue += qBlue(pixel);
        }
    }
    Share most;
    for (const Share &share : shares) {
        if (share.count > most.count)
            most = share;
    }
    return most.count ? QColor(int(most.red / most.count), int(most.green / most.count), int(most.blue / most.count))
                      : QColor();
}

void collectFaintTexts(const QQuickItem *item, double opacity, const QImage &shown, const QList<QColor> &dimmed,
                       QStringList *faults)
{
    // Opacity multiplies down the tree: 0.95 in a parent and 0.9 in its child make 0.855, which
    // leaves out that child and everything below it.
    opacity *= item->opacity();
    if (!item->isVisible() || !item->isEnabled() || opacity < 0.9)
        return;
    const QString text = item->inherits("QQuickText") ? item->property("text").toString() : QString();
    if (!text.trimmed().isEmpty()) {
        const QRect box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        const QColor colour = item->property("color").value<QColor>();
        const QColor ground = groundOf(shown, box);
        const double ratio = contrast(colour, ground);
        // 4.5 is the WCAG minimum contrast for text of normal size. A box outside the picture has
        // no ground to compare with, and colours listed in dimmed are exempt.
        if (box.intersects(shown.rect()) && ratio < 4.5 && !dimmed.contains(colour))
            faults->append(QString("faint (%1, %2 on %3): \"%4\" %5").arg(ratio, 0, 'f', 1)
                                   .arg(colour.name(), ground.name(), text, placeOf(item)));
    }
    for (const QQuickItem *child : item->childItems())
        collectFaintTexts(child, opacity, shown, dimmed, faults);
}

} // namespace

// Scene coordinates index the picture's pixels directly, so it must have the window's own size: a
// width given to savePicture must not shrink it. An unreadable picture, or a root that is no item,
// is reported as a fault, so that a test expecting an empty list fails.
QStringList TestFiles::faintTextFaults(QObject *root, const QString &windowPicture, const QVariantList &dimmedColours) const
{
    auto *item = qobject_cast<QQuickItem *>(root);
    const QImage shown = QImage(windowPicture).convertToFormat(QImage::Format_RGB32);
    QStringList faults;
    if (!item || shown.isNull())
        return { "no picture of the window to read" };
    QList<QColor> dimmed;
    for (const QVariant &colour : dimmedColours)
        dimmed.append(colour.value<QColor>());
    collectFaintTexts(item, 1.0, shown, dimmed, &faults);
    return faults;
}

bool TestFiles::keyClick(QObject *window, int key, int modifiers)
{
    QPointer<QWindow> target = window ? qobject_cast<QWindow *>(window) : QGuiApplication::focusWindow();
    if (!target)
        return false;
    QTest::keyPress(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The press may close and delete the window. The QPointer is null then, and the release is
    // left out instead of going to a dead object.
    if (target)
        QTest::keyRelease(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    return true;
}

int TestFiles::fileDialogCount(bool shownOnly) const
{
    const QList<QObject *> dialogs = liveFileDialogs();
    return shownOnly ? int(std::count_if(dialogs.begin(), dialogs.end(), isShown)) : dialogs.size();
}

int TestFiles::cancelShownFileDialogs() const
{
    int count = 0;
    for (QObject *dialog : liveFileDialogs()) {
        if (!isShown(dialog))
            continue;
        if (auto *widget = qobject_cast<QFileDialog *>(dialog))
            widget->reject();
        else
            QMetaObject::invokeMethod(dialog, "reject");
        count++;
    }
    return count;
}

// Writes a minimal project with empty lists and returns the path of its Game.tslproject, or an
// empty text if a step fails. Both files close on return, which writes out their buffered data.
QString TestFiles::makeProject(const QString &name)
{
    const QString folder = makeFolder(name);
    if (folder.isEmpty() || !QDir().mkpath(folder + "/data"))
        return QString();
    const QByteArray data = "{\"version\": \"0.8.0\", \"gameIcon\": \"\", \"tileWidth\": 16, \"tileHeight\": 16, \"screenWidth\": 640, "
                            "\"screenHeight\": 480, \"imageList\": [], \"tilesetList\": [], \"sceneList\": []}";
    QFile project(folder + "/Game.tslproject");
    QFile json(folder + "/data/project.json");
    if (!project.open(QIODevice::WriteOnly) || project.write("TESAL 0.8.0") < 0 || !json.open(QIODevice::WriteOnly)
        || json.write(data) < 0)
        return QString();
    return project.fileName();
}

// Returns once the program has started, without waiting for its end. The given variables are added
// to the test's own environment and replace those of the same name.
bool TestFiles::startProgram(const QString &program, const QString &folder, const QVariantMap &environment)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        variables.insert(it.key(), it.value().toString());
    mProgram.setProcessEnvironment(variables);
    mProgram.setWorkingDirectory(folder);
    mProgram.setProcessChannelMode(QProcess::ForwardedChannels);
    mProgram.start(program, QStringList());
    return mProgram.waitForStarted();
}

// -1 stands for still starting or running and 255 for a crash, where exitCode() has no meaning. A
// program exiting with 255 looks the same.
int TestFiles::programExitCode() const
{
    if (mProgram.state() != QProcess::NotRunning)
        return -1;
    return mProgram.exitStatus() == QProcess::NormalExit ? mProgram.exitCode() : 255;
}

namespace {

constexpr int kColourSlack = 6;

// Channels are compared one by one: 100 and 106 are close, 100 and 107 are not. Alpha is ignored.
bool closeColours(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kColourSlack && std::abs(qGreen(a) - qGreen(b)) <= kColourSlack
            && std::abs(qBlue(a) - qBlue(b)) <= kColourSlack;
}

} // namespace

QSize TestFiles::pictureSize(const QString &path) const
{
    return QImageReader(path).size();
}

QPoint TestFiles::tutorialWindowPosition(const QString &name) const
{
    TutorialManager *manager = TutorialManager::instance();
    return manager ? manager->getXy(name) : QPoint();
}

// Lays the source area over the frame at x, y without scaling and gives the share of opaque pixels
// that match: 150 of 200 give 0.75. An area with no opaque pixel gives 0.
double TestFiles::pictureMatch(const QString &framePath, int x, int y, const QString &picturePath,
                               const QRectF &source) const
{
    const QImage frame = QImage(framePath).convertToFormat(QImage::Format_ARGB32);
    const QImage picture = QImage(picturePath).convertToFormat(QImage::Format_ARGB32);
    const QRect from = source.toRect();
    int opaque = 0;
    int matching = 0;
    for (int row = 0; row < from.height(); row++) {
        for (int column = 0; column < from.width(); column++) {
            const QPoint at(from.x() + column, from.y() + row);
            // Pixels that are not fully opaque blend with what lies behind them, so the frame need
            // not show their colour.
            if (!picture.valid(at) || qAlpha(picture.pixel(at)) < 255)
                continue;
            opaque++;
            const QPoint shown(x + column, y + row);
            // A pixel beyond the frame's edge is already counted as opaque and stays unmatched, so
            // a picture partly outside scores lower.
            if (frame.valid(shown) && closeColours(frame.pixel(shown), picture.pixel(at)))
                matching++;
        }
    }
    return opaque > 0 ? double(matching) / opaque : 0.0;
}

// Averages the positions of matching pixels: x 10, 11 and 12 in row 5 give 11, 5 and a count of 3.
// Two patches give a point between them. No match gives -1, -1, 0.
QVariantList TestFiles::colourCentre(const QString &path, const QColor &colour, const QRectF &area) const
{
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    const QRect within = area.toRect().intersected(image.rect());
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); y++) {
        for (int x = within.left(); x <= within.right(); x++) {
            if (closeColours(image.pixel(x, y), colour.rgb())) {
                sumX += x;
                sumY += y;
                count++;
            }
        }
    }
    return { count ? sumX / count : -1.0, count ? sumY / count : -1.0, count };
}

int TestFiles::addAnimOnlyFixture(const QString &name, const QStringList &animationNames)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return -1;
    const QList<int> ids = project->getAnimOnlyIdList();
    // One above the highest id, so gaps are not refilled: 1, 4 and 7 lead to 8.
    const int id = ids.isEmpty() ? 1 : *std::max_element(ids.begin(), ids.end()) + 1;
    QJsonArray animations;
    for (const QString &animation : animationNames)
        animations.append(QJsonObject { { "name", animation }, { "totalFrameCount", 60 }, { "keyframeList", QJsonArray { 0 } } });
    const QJsonObject json { { "id", id }, { "name", name }, { "folder", false }, { "animationInfoList", animations } };
    AnimOnlyData *record = AnimOnlyData::fromJson(QString::fromUtf8(QJsonDocument(json).toJson()));
    if (!record)
        return -1;
    project->collection<AnimOnlyData>().appendData(record);
    return id;
}

namespace {

QStringList sCapturedLog;
QtMessageHandler sHandlerBeforeCapture = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    sCapturedLog.append(message);
    if (sHandlerBeforeCapture)
        sHandlerBeforeCapture(type, context, message);
}

} // namespace

void TestFiles::startLogCapture()
{
    sCapturedLog.clear();
    QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    // A second start without takeLog gets captureMessage back as the previous handler. Storing it
    // would make captureMessage call itself without end, so the handler from before the first
    // start is kept.
    if (previous != captureMessage)
        sHandlerBeforeCapture = previous;
}

// The earlier handler goes back before the lines are taken, so later messages no longer join the
// log. The swap leaves the log empty for the next capture.
QStringList TestFiles::takeLog()
{
    qInstallMessageHandler(sHandlerBeforeCapture);
    sHandlerBeforeCapture = nullptr;
    QStringList lines;
    lines.swap(sCapturedLog);
    return lines;
}
