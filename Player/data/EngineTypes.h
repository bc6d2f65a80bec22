// The engine types every data record is built from, gathered in one place.
#pragma once

#include "base/CCRef.h"
#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "base/CCString.h"
#include "base/CCInteger.h"
#include "base/CCDouble.h"
#include "base/CCBool.h"
#include "math/Vec2.h"
#include "math/CCGeometry.h"
#include "base/ccTypes.h"
