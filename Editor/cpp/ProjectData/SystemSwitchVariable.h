#ifndef SYSTEMSWITCHVARIABLE_H
#define SYSTEMSWITCHVARIABLE_H

#include <QVector>

// A built-in project switch or variable: its untranslated name (context "ProjectData"), its id
// and its initial value (0 or 1 for a switch).
struct SystemSwitchVariable {
    const char *name;
    int id;
    double initialValue;

    // In the order they head their trees.
    static const QVector<SystemSwitchVariable> &switches();
    static const QVector<SystemSwitchVariable> &variables();
};

#endif // SYSTEMSWITCHVARIABLE_H
