// The keyboard's raw state: one record per runtime key code, made on first use.
#pragma once

#include "base/CCDictionary.h"
#include "base/ccMacros.h"
#include "base/CCRef.h"
#include "input/InputButtonState.h"
#include "input/InputRevision.h"

class InputKeyboardData : public cocos2d::Ref {
public:
    using InputData = InputButtonState;

    static InputKeyboardData* create();
    ~InputKeyboardData() override;

    virtual bool init();
    virtual bool getIgnored() const { return _ignored; }
    virtual void setIgnored(bool ignored)
    {
        _ignored = ignored;
        InputRevision::bump();
    }
    virtual cocos2d::__Dictionary* getInputList() const { return _inputList; }
    virtual void setInputList(cocos2d::__Dictionary* list);

    void reset();
    void update();
    // The key's record, created and stored when missing.
    InputData* getInputData(int keyCode);

    // The runtime key code of an engine key code (0-165); -1 for keys the game ignores.
    static int runtimeKeyCode(int engineKeyCode);

protected:
    InputKeyboardData() = default;

private:
    bool _ignored = false;
    cocos2d::__Dictionary* _inputList = nullptr;
};
