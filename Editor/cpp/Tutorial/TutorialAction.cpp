/*
 * Builds the item tree of a tutorial scenario from JSON and answers where the scenario goes next.
 * The static build makes one item per object and calls itself for folders; each step parses its
 * own condition text, and problems are gathered in a shared error list instead of stopping the
 * program. A parent owns its children, so pointers from findById last only as long as the tree.
 * The order of steps is the depth-first order of the ids, which nextId works out anew on each
 * call.
 */
#include "TutorialAction.h"

#include <QDebug>
#include <QJsonObject>

namespace {

const char *const kSource = "cpp/Tutorial/TutorialAction";

QString removeSections(QString text, const QString &open, const QString &close, bool keepInner)
{
    // Each pass takes out one opening and one closing marker, so the loop ends. An opening marker
    // with no closing one behind it leaves the rest of the text as it stands.
    for (;;) {
        const int start = text.indexOf(open);
        const int end = start < 0 ? -1 : text.indexOf(close, start + open.size());
        if (end < 0)
            return text;
        const QString inner = keepInner ? text.mid(start + open.size(), end - start - open.size()) : QString();
        text.replace(start, end + close.size() - start, inner);
    }
}

int intOf(const QJsonObject &object, const char *key, int defaultValue)
{
    // The default stands in for an absent key only: a key that holds a string, such as "12", reads
    // as 0.
    return object.contains(key) ? object.value(key).toInt() : defaultValue;
}

// A key that is there but holds no boolean reads as false; only an absent one takes the default.
bool boolOf(const QJsonObject &object, const char *key, bool defaultValue)
{
    return object.contains(key) ? object.value(key).toBool() : defaultValue;
}

} // namespace

TutorialAction::TutorialAction(int id, const QString &hint, int jump, int jumpNo)
    : id(id)
    , hint(filterPlatformSections(hint))
    , jump(jump)
    , jumpNo(jumpNo)
    , folder(true)
{
}

// A bad condition or icon is reported in errors, but the step is built all the same. An empty
// command gives a list with one empty string, so code that reads an argument has to check the size
// first.
TutorialAction::TutorialAction(int id, int x, int y, const QString &windowKey, const QString &conditionText,
                               const QString &hint, const QString &icon, int jump, int jumpNo,
                               const QString &command, bool showArrow, bool prohibited, QStringList &errors)
    : id(id)
    , x(x)
    , y(y)
    , windowKey(windowKey)
    , condition(std::make_unique<TutorialCondition>())
    , hint(filterPlatformSections(hint))
    , jump(jump)
    , jumpNo(jumpNo)
    , showArrow(showArrow)
    , prohibited(prohibited)
    , commands(command.split(QLatin1Char(',')))
{
    qDebug() << kSource << "TutorialAction::TutorialAction" << __LINE__ << id << x << y << windowKey << conditionText
             << hint << icon << jump << jumpNo << command << showArrow << prohibited;
    condition->parse(conditionText, jump, jumpNo, errors);
    // The order follows IconKind, so the index is the value: "eye" gives 3, IconEye.
    static const QStringList icons { "click", "doubleClick", "rightClick", "eye", "wait", "keyboard" };
    const int kind = icons.indexOf(icon);
    if (kind >= 0)
        iconKind = kind;
    else
        errors.append("unknown icon: " + icon + "(" + conditionText + ")");
}

void TutorialAction::build(const QJsonArray &array, std::vector<std::unique_ptr<TutorialAction>> &items,
                           QStringList &errors)
{
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        // Values that are not objects turn into empty ones and are passed over too.
        if (object.isEmpty())
            continue;
        const int id = intOf(object, "id", -1);
        const QString hint = object.value("hint").toString();
        const int jump = intOf(object, "jump", -1);
        const int jumpNo = intOf(object, "jumpNo", -1);
        if (object.value("folder").toBool()) {
            if (!object.value("children").isArray()) {
                errors.append(QString("child property is not an array: %1").arg(hint));
                // The list being built ends here, without the items behind this folder; an outer
                // list goes on.
                return;
            }
            auto item = std::make_unique<TutorialAction>(id, hint, jump, jumpNo);
            build(object.value("children").toArray(), item->children, errors);
            items.push_back(std::move(item));
            continue;
        }
        items.push_back(std::make_unique<TutorialAction>(
                id, intOf(object, "x", -9999), intOf(object, "y", -9999), object.value("windowKey").toString(),
                object.value("condition").toString(), hint, object.value("icon").toString(), jump, jumpNo,
                object.value("command").toString(), boolOf(object, "showArrow", true),
                boolOf(object, "prohibited", false), errors));
    }
}

QString TutorialAction::filterPlatformSections(const QString &text)
{
    // Mac sections go first, so a windows section inside one disappears with it.
    return removeSections(removeSections(text, "<mac>", "</mac>", false), "<windows>", "</windows>", true);
}

TutorialAction *TutorialAction::findById(int id)
{
    // A negative id names the folder the search starts from.
    if (id < 0)
        return this;
    for (const auto &child : children) {
        if (child->id == id)
            return child.get();
        if (TutorialAction *found = child->findById(id))
            return found;
    }
    return nullptr;
}

void TutorialAction::collectIds(QList<int> &ids) const
{
    for (const auto &child : children) {
        ids.append(child->id);
        child->collectIds(ids);
    }
}

int TutorialAction::nextId(int id) const
{
    QList<int> ids;
    // With folder 10 holding 11 and 12, followed by 20, the ids are 10, 11, 12, 20: after 10 comes
    // 11, after 12 comes 20, and after 20 comes kEndId.
    collectIds(ids);
    if (id < 0)
        return children.empty() ? -1 : children.front()->id;
    const int index = ids.indexOf(id);
    return index >= 0 && index + 1 < ids.size() ? ids.at(index + 1) : kEndId;
}
