/*
 * Turns polled joystick state into a single input id. While a controller kind is set, a timer tick
 * walks the joystick slots, skips those whose name does not fit the kind, and takes the first
 * active axis or, failing that, the first pressed button. Two tables and a formula translate axis
 * directions into ids, while a button's index is used as its id unchanged. setController() has to
 * come first, since it starts the timer and sets the name the tick compares with. Results pass
 * through setLastInputId(), which signals only on a change, so a held button is announced once.
 */
#include "JoystickItem.h"

#include "GlfwJoystickSource.h"
#include "ProjectData/InputMappingData.h"

#include <QDebug>

namespace {

const char *const kSource = "Editor/cpp/quick/JoystickItem";
const float kPushed = 0.5f;

// The trace of the buttons last logged, so that an idle pad logs once.
QString &lastTrace()
{
    static QString trace;
    return trace;
}

// The input ids of an axis pushed high and low; -1 where the axis means nothing.
struct AxisRule {
    int high;
    int low;
    // Triggers rest at -1 and count from the middle of their travel.
    bool trigger;
};

// The axis must not be negative, as only the upper bound of the tables is checked. For DirectInput
// the ids are computed: axis 0 gives 19 high and 18 low, axis 1 gives 21 and 20.
AxisRule axisRule(int controller, int axis)
{
    static const AxisRule xbox[] = { { 25, 27, false }, { 24, 26, false }, { 29, 31, false },
                                     { 28, 30, false }, { 22, -1, true }, { 23, -1, true } };
    static const AxisRule ps4[] = { { 25, 27, false }, { 26, 24, false }, { 29, 31, false },
                                    { -1, -1, false }, { -1, -1, false }, { 30, 28, false } };
    switch (controller) {
    case InputMappingData::Xbox360:
        return axis < 6 ? xbox[axis] : AxisRule { -1, -1, false };
    case InputMappingData::Ps4:
        return axis < 6 ? ps4[axis] : AxisRule { -1, -1, false };
    case InputMappingData::DirectInput:
        return { 19 + 2 * axis, 18 + 2 * axis, false };
    default:
        return { -1, -1, false };
    }
}

} // namespace

JoystickItem::JoystickItem(QQuickItem *parent)
    : QQuickItem(parent)
    , mSource(std::make_unique<GlfwJoystickSource>())
{
    mTimer.setInterval(kPollInterval);
    connect(&mTimer, &QTimer::timeout, this, &JoystickItem::onTimerTimeout);
}

JoystickItem::~JoystickItem()
{
    qDebug() << kSource << "JoystickItem::~JoystickItem" << __LINE__;
}

void JoystickItem::setSource(std::unique_ptr<JoystickSource> source)
{
    // A null source is ignored, because the ticks use mSource without checking it.
    if (source)
        mSource = std::move(source);
}

void JoystickItem::setController(int controller)
{
    if (controller == mController)
        return;
    qDebug() << kSource << "JoystickItem::setController" << __LINE__ << controller << mController;
    mController = controller;
    mWantedName.clear();
    if (controller < 0) {
        mTimer.stop();
    } else {
        mTimer.start();
        // DirectInput leaves the wanted name empty, as its ticks pick pads by excluding names
        // instead of matching one.
        if (controller == InputMappingData::Xbox360)
            mWantedName = "Xbox 360 Controller";
        else if (controller == InputMappingData::Ps4)
            mWantedName = "Wireless Controller";
    }
    emit controllerChanged();
}

void JoystickItem::setLastInputId(int id)
{
    if (id == mLastInputId)
        return;
    qDebug() << kSource << "JoystickItem::setLastInputId" << __LINE__ << id << mLastInputId;
    mLastInputId = id;
    emit lastInputIdChanged();
}

int JoystickItem::axisInput(const QVector<float> &axes) const
{
    for (int axis = 0; axis < axes.size(); axis++) {
        const AxisRule rule = axisRule(mController, axis);
        const float v = axes.at(axis);
        if (rule.trigger) {
            if (v >= 0.0f)
                return rule.high;
            continue;
        }
        // The id is tested before the position: returning the -1 of a meaningless axis would end
        // the search and hide a pushed axis after it.
        if (rule.high >= 0 && v >= kPushed)
            return rule.high;
        if (rule.low >= 0 && v <= -kPushed)
            return rule.low;
    }
    return -1;
}

int JoystickItem::buttonInput(int joystick, const QVector<unsigned char> &buttons) const
{
    QStringList trace { QString("count: %1").arg(buttons.size()), QString("%1: ").arg(mSource->name(joystick)) };
    for (int i = 0; i < buttons.size(); i++) {
        // Returning here skips the trace, so only a pad with no button pressed is logged.
        if (buttons.at(i))
            return i;
        trace.append(QString("%1: %2").arg(i).arg(static_cast<int>(buttons.at(i))));
    }
    const QString text = trace.join(", ");
    if (text != lastTrace()) {
        lastTrace() = text;
        qDebug() << kSource << "JoystickItem::onTimerTimeout" << __LINE__ << text;
    }
    return -1;
}

void JoystickItem::onTimerTimeout()
{
    // Leaves lastInputId as it is, unlike a tick that finds nothing pressed, which resets it to
    // -1.
    if (mController < 0 || mController == InputMappingData::Pc)
        return;
    for (int joystick = 0; joystick < JoystickSource::kMaxJoysticks; joystick++) {
        if (!mSource->present(joystick))
            continue;
        const QString name = mSource->name(joystick);
        if (mController == InputMappingData::DirectInput) {
            if (name == "Xbox 360 Controller" || name == "Wireless Controller")
                continue;
        } else if (name.isEmpty() || name != mWantedName) {
            continue;
        }
        int input = axisInput(mSource->axes(joystick));
        if (input < 0)
            input = buttonInput(joystick, mSource->buttons(joystick));
        // The lowest-numbered matching joystick with an input wins, and -1 is reported only once
        // none of them has any.
        if (input >= 0) {
            setLastInputId(input);
            return;
        }
    }
    setLastInputId(-1);
}
