#include "ScriptCollection.h"

#include "ProjectData.h"

#include <QJSEngine>

int ScriptCollection::getCount() const
{
    return items().size();
}

int ScriptCollection::getIdByIndex(int index) const
{
    const auto list = items();
    return index >= 0 && index < list.size() ? list[index].first : -1;
}

int ScriptCollection::getIdByName(const QString &name) const
{
    for (const auto &item : items()) {
        if (item.second == name)
            return item.first;
    }
    return -1;
}

QJSValue ScriptCollection::getById(int id)
{
    bool exists = false;
    for (const auto &item : items())
        exists = exists || item.first == id;
    if (!exists)
        return QJSValue(QJSValue::NullValue);
    const auto cached = mWrappers.constFind(id);
    if (cached != mWrappers.constEnd())
        return cached.value();
    ProjectData *project = ProjectData::instance();
    QJSEngine *engine = project->lockAndGetScriptEngine();
    QObject *wrapper = makeWrapper(id);
    // A kept wrapper is a child of this collection, which the engine never deletes; any other
    // is the engine's once no script holds it.
    if (reusesWrappers())
        wrapper->setParent(this);
    const QJSValue value = engine->newQObject(wrapper);
    project->unlockScriptEngine();
    if (reusesWrappers())
        mWrappers.insert(id, value);
    return value;
}
