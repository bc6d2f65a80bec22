// The keyboard codes of the editor's input settings (Qt key codes) and of the runtime (the
// engine's keyboard codes).
#pragma once

namespace vexa {
namespace data {
namespace keyCodes {

// The runtime's input value for an input value of the editor: values from 32 up are 32 plus a
// key code and are converted; smaller values are fixed inputs and stay as they are, as do key
// codes the runtime has no key for.
int runtimeInput(int editorInput);

} // namespace keyCodes
} // namespace data
} // namespace vexa
