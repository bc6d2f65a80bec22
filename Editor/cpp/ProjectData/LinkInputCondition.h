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

    // The operation key and its trigger word, or the direction input and its directions.
    QString getLabel() const;

    bool operator==(const LinkInputCondition &other) const { return sameFields(other); }
};

#endif // LINKINPUTCONDITION_H
