#ifndef OBJAROUNDCHARACTERVIEWSETTING_H
#define OBJAROUNDCHARACTERVIEWSETTING_H

#include "FieldRecord.h"

// How the object shows through the tiles and objects that cover it.
class ObjAroundCharacterViewSetting : public FieldRecord<ObjAroundCharacterViewSetting>
{
public:
    ObjAroundCharacterViewSetting();

    static const FieldTable<ObjAroundCharacterViewSetting> &fields();
    static ObjAroundCharacterViewSetting *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown propertyName"); }
};

#endif // OBJAROUNDCHARACTERVIEWSETTING_H
