/*
 * Puts a second class under a taken name in the script action, component and asset registries, and
 * expects each to turn it down, record the clash and name it in the report. The checks run inside
 * a death test's child, and come back as its exit code and error output.
 */
#include "engine/scene/Registrations.h"

#include "engine/assets/AssetTypes.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/script/ScriptAction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

class FirstAction : public InstantAction {
    void Run() override {}
};
class SecondAction : public InstantAction {
    void Run() override {}
};
// Two types rather than one, so that a cast of what the name creates tells which registration was
// kept.
class FirstPart : public Component {};
class SecondPart : public Component {};

// A clash is recorded for good, so it is made in a child process, where it cannot reach the other tests.
TEST(RegistrationsTest, ASecondClassUnderATakenNameIsRecordedAndReportedNamingIt) {
    // The child's checks fold into one flag, which becomes exit code 0 or 1. The asset kind is
    // registered once here and must already fail, because Material holds the name; that makes the
    // third clash.
    EXPECT_EXIT(
        {
            bool fine = Registrations::Clashes().empty();
            fine &= TypeRegistry<ScriptAction>::Register("Twice", [] { return std::make_unique<FirstAction>(); });
            fine &= !TypeRegistry<ScriptAction>::Register("Twice", [] { return std::make_unique<SecondAction>(); });
            fine &= ComponentTypes::Register("TwicePart", typeid(FirstPart), []() -> std::unique_ptr<Component> {
                return std::make_unique<FirstPart>();
            });
            fine &= !ComponentTypes::Register("TwicePart", typeid(SecondPart), []() -> std::unique_ptr<Component> {
                return std::make_unique<SecondPart>();
            });
            fine &= !AssetTypes::Register(Material::Kind, &AssetTypes::DecodeAs<Material>);
            fine &= Registrations::Clashes().size() == 3;
            // The first class keeps the name.
            fine &= dynamic_cast<FirstPart*>(ComponentTypes::Create("TwicePart").get()) != nullptr;
            Registrations::ReportClashes();
            std::exit(fine ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        testing::AllOf(
            testing::HasSubstr("two ScriptAction classes are registered as \"Twice\"; only one of them is used"),
            testing::HasSubstr("two component classes are registered as \"TwicePart\""),
            testing::HasSubstr("two asset classes are registered as \"material\"")));
}

} // namespace
} // namespace engine
