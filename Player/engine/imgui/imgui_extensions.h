#pragma once

// What the debug menu needs of ImGui beyond its own interface.
namespace ImGui {

/** Closes every open popup, modal ones included, without their owners' close calls. */
void ForcedClosePopup();

} // namespace ImGui
