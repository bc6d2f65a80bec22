#include "imgui/imgui_extensions.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace ImGui {

void ForcedClosePopup()
{
    if (GetCurrentContext() && !GetCurrentContext()->OpenPopupStack.empty())
        ClosePopupToLevel(0, true);
}

} // namespace ImGui
