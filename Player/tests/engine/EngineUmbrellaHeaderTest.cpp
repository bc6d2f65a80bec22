#include "cocos2d.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The umbrella header must name every public header of the layer (including it here also checks
// that it compiles on its own). The script core and the debug menu host are included on their own,
// so that the rest of the runtime does not compile SpiderMonkey's and ImGui's headers.
TEST(EngineUmbrellaHeader, IncludesEveryHeaderOfTheLayer)
{
    namespace fs = std::filesystem;
    const fs::path root = PLAYER_ENGINE_DIR;
    std::ifstream in(root / "cocos2d.h");
    const std::string umbrella((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(umbrella.empty());
    std::vector<std::string> missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".h" || entry.path().filename() == "cocos2d.h")
            continue;
        const std::string name = fs::relative(entry.path(), root).generic_string();
        if (name.rfind("scripting/", 0) == 0 || name.rfind("imgui/", 0) == 0)
            continue;
        if (umbrella.find("#include \"" + name + "\"") == std::string::npos)
            missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << "first missing: " << (missing.empty() ? "" : missing.front()) << " ("
                                 << missing.size() << " in all)";
}
