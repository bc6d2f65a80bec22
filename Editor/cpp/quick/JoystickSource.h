#ifndef JOYSTICKSOURCE_H
#define JOYSTICKSOURCE_H

#include <QString>
#include <QVector>

// The joysticks the key-settings dialog listens to, numbered 0 to 15.
class JoystickSource
{
public:
    static constexpr int kMaxJoysticks = 16;

    virtual ~JoystickSource() = default;
    virtual bool present(int joystick) const = 0;
    virtual QString name(int joystick) const = 0;
    // Positions from -1 to 1.
    virtual QVector<float> axes(int joystick) const = 0;
    // Non-zero while pressed.
    virtual QVector<unsigned char> buttons(int joystick) const = 0;
};

#endif // JOYSTICKSOURCE_H
