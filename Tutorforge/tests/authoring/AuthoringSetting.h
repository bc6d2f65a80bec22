#ifndef AUTHORINGSETTING_H
#define AUTHORINGSETTING_H

#include "Tutorial/TutorialManager.h"

// The authoring program's setting for as long as it lives: that program's main switches the
// authoring mode on, the shipped program's leaves it off.
class AuthoringSetting
{
public:
    AuthoringSetting() { TutorialManager::setMakingSupported(true); }
    ~AuthoringSetting() { TutorialManager::setMakingSupported(false); }
    AuthoringSetting(const AuthoringSetting &) = delete;
    AuthoringSetting &operator=(const AuthoringSetting &) = delete;
};

#endif // AUTHORINGSETTING_H
