#include "devtools/TestEnviroment.h"

#include "core/base/DB.h"
#include "core/config/GameEnviroment.h"
#include "engine/scene/Fields.h"
#include "engine/util/Singletons.h"

namespace devtools {

REGISTER_COMPONENT(TestEnviroment);

namespace {

struct Current {
    TestEnviroment* instance = nullptr;
};

} // namespace

TestEnviroment* TestEnviroment::Instance() {
    return engine::Singletons::Get<Current>().instance;
}

void TestEnviroment::Describe(engine::Fields& fields) {
    fields("SkipNewPlayer", SkipNewPlayer);
    fields("SkipDialog", SkipDialog);
    fields("RoleAnimationAssert", RoleAnimationAssert);
    fields("LevelAnalyseLog", LevelAnalyseLog);
    fields("ManualLanguage", ManualLanguage);
    fields("ManualLoginTest", ManualLoginTest);
    fields("ManualLoadTest", ManualLoadTest);
    fields("ShowGrid", ShowGrid);
    fields("LoginName", LoginName);
    fields("BattlePassOrgionTime", BattlePassOrgionTime);
    fields("editorPerformance", editorPerformance);
    fields("editorMemory", editorMemory);
    fields("ConsencutivePassOrgionTime", ConsencutivePassOrgionTime);
    fields("DebugUserPrice", DebugUserPrice);
    fields("isCaptureScreen", isCaptureScreen);
}

std::string TestEnviroment::GetStringArrayStr(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& item : list)
        text += item + ", ";
    return text;
}

void TestEnviroment::Awake() {
    engine::Singletons::Get<Current>().instance = this;
    testMatch3Pos.clear();
    // TODO(devtools): in developer mode add the frame-rate meter to this object when it has none
    if (!core::DB::HasKey("MoreEffect"))
        core::GameEnviroment::Instance().UseShaderEffects = true;
}

void TestEnviroment::OnDestroy() {
    Current& current = engine::Singletons::Get<Current>();
    if (current.instance == this)
        current.instance = nullptr;
}

} // namespace devtools
