#ifndef GLFWJOYSTICKSOURCE_H
#define GLFWJOYSTICKSOURCE_H

#include "JoystickSource.h"

// The joysticks as GLFW sees them. Without an initialised GLFW (no display) no joystick is
// present, and nothing fails.
class GlfwJoystickSource : public JoystickSource
{
public:
    bool present(int joystick) const override;
    QString name(int joystick) const override;
    QVector<float> axes(int joystick) const override;
    QVector<unsigned char> buttons(int joystick) const override;
};

#endif // GLFWJOYSTICKSOURCE_H
