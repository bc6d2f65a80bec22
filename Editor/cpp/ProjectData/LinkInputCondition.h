#ifndef LINKINPUTCONDITION_H
#define LINKINPUTCONDITION_H

#include "FieldRecord.h"

// One key-input condition of a link: an operation key or a direction input and how it acts.
class LinkInputCondition : public FieldRecord<LinkInputCondition>
{
public:
    LinkInputCondition();

    static const FieldTable<LinkInputCondition> &fields();
    static LinkInputCondition *fromJson(const JsonWrapper &json);

    bool operator==(const LinkInputCondition &other) const { return sameFields(other); }
};

#endif // LINKINPUTCONDITION_H
