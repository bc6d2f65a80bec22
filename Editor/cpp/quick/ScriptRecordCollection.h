#ifndef SCRIPTRECORDCOLLECTION_H
#define SCRIPTRECORDCOLLECTION_H

#include "ProjectData.h"
#include "ProjectData/TreeItem.h"
#include "ScriptCollection.h"

// One of the project's record collections as plug-in scripts see it (Vexa.scenes,
// Vexa.tilesets, Vexa.images): its records in collection order, each wrapped by Wrapper.
template<class Record, class Wrapper>
class ScriptRecordCollection : public ScriptCollection
{
public:
    using ScriptCollection::ScriptCollection;

protected:
    QList<QPair<int, QString>> items() const override
    {
        QList<QPair<int, QString>> list;
        for (const Record *record : ProjectData::instance()->collection<Record>().items)
            list.append({ record->getId(), record->getName() });
        return list;
    }
    QObject *makeWrapper(int id) override { return new Wrapper(id); }
};

#endif // SCRIPTRECORDCOLLECTION_H
