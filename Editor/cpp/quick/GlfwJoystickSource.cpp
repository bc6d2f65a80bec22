/*
 * Forwards each query to GLFW, counting joysticks from 0, and returns Qt values; a null answer
 * from GLFW becomes an empty string or vector.
 */
#include "GlfwJoystickSource.h"

#include <GLFW/glfw3.h>

bool GlfwJoystickSource::present(int joystick) const
{
    // GLFW answers false, through its error callback, while it is not initialised.
    return glfwJoystickPresent(GLFW_JOYSTICK_1 + joystick) == GLFW_TRUE;
}

QString GlfwJoystickSource::name(int joystick) const
{
    const char *name = glfwGetJoystickName(GLFW_JOYSTICK_1 + joystick);
    return name ? QString::fromUtf8(name) : QString();
}

QVector<float> GlfwJoystickSource::axes(int joystick) const
{
    int count = 0;
    const float *axes = glfwGetJoystickAxes(GLFW_JOYSTICK_1 + joystick, &count);
    // GLFW owns the array and may change or free it later, so the values are copied out.
    return axes && count > 0 ? QVector<float>(axes, axes + count) : QVector<float>();
}

QVector<unsigned char> GlfwJoystickSource::buttons(int joystick) const
{
    int count = 0;
    const unsigned char *buttons = glfwGetJoystickButtons(GLFW_JOYSTICK_1 + joystick, &count);
    return buttons && count > 0 ? QVector<unsigned char>(buttons, buttons + count) : QVector<unsigned char>();
}
