#ifndef JOYSTICKITEM_H
#define JOYSTICKITEM_H

#include "JoystickSource.h"

#include <QQuickItem>
#include <QTimer>

#include <memory>

// Listens to the pads of one controller kind while the key-settings dialog captures an
// input: every 10 ms the first pushed axis or pressed button becomes lastInputId, -1 when
// nothing is pressed. Keyboard and mouse (controller 3) are captured by the dialog itself.
class JoystickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(int lastInputId READ lastInputId NOTIFY lastInputIdChanged)

public:
    static constexpr int kPollInterval = 10;

    explicit JoystickItem(QQuickItem *parent = nullptr);
    ~JoystickItem() override;

    int controller() const { return mController; }
    void setController(int controller);
    int lastInputId() const { return mLastInputId; }
    // Replaces the joysticks listened to (GLFW's by default).
    void setSource(std::unique_ptr<JoystickSource> source);
    bool isPolling() const { return mTimer.isActive(); }

public slots:
    void onTimerTimeout();

signals:
    void controllerChanged();
    void lastInputIdChanged();

private:
    void setLastInputId(int id);
    int axisInput(const QVector<float> &axes) const;
    int buttonInput(int joystick, const QVector<unsigned char> &buttons) const;

    int mController = -1;
    int mLastInputId = -1;
    QString mWantedName;
    QTimer mTimer;
    std::unique_ptr<JoystickSource> mSource;
};

#endif // JOYSTICKITEM_H
