/*
 * Reaches game types through the component registry by name, as typed commands and data files do.
 * One test finds static operations of Globals and calls them with words; the other fills a
 * SimpleTween field by field from JSON values. Both need RegisterCoreComponents first, which the
 * fixture's constructor calls.
 */
#include "core/core_registry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "engine/assets/component_registry.h"
#include "support/engine_fixture.h"
#include "util/simple_tween.h"

namespace {

class CoreRegistryTest : public testing_support::EngineTest {
 protected:
  CoreRegistryTest() { RegisterCoreComponents(); }
  ~CoreRegistryTest() override {
    // The operations change static flags, which would otherwise stay set for later tests.
    Globals::UnlockAll = false;
    Globals::ShowLevel = false;
  }
};

TEST_F(CoreRegistryTest, ConsoleOperationsTakeTypedWords) {
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find("Globals");
  ASSERT_NE(type, nullptr);
  const engine::OperationInfo* unlock = type->FindOperation("SetUnlockAll");
  ASSERT_NE(unlock, nullptr);
  EXPECT_TRUE(unlock->isStatic);
  engine::OpArg yes = engine::OpArg::Text("true");
  // A static operation needs no object, hence the null; the braces pass one argument as pointer
  // and count.
  ASSERT_TRUE(unlock->Call(nullptr, {&yes, 1}));
  EXPECT_TRUE(Globals::UnlockAll);

  std::string error;
  engine::OpArg bad = engine::OpArg::Text("maybe");
  EXPECT_FALSE(unlock->Call(nullptr, {&bad, 1}, &error));
  EXPECT_FALSE(error.empty());
  // The refused word must leave the flag as the earlier call set it.
  EXPECT_TRUE(Globals::UnlockAll);

  ASSERT_NE(type->FindOperation("PrintLevel"), nullptr);
  ASSERT_TRUE(type->FindOperation("PrintLevel")->Call(nullptr, {}));
  EXPECT_TRUE(Globals::ShowLevel);
}

TEST_F(CoreRegistryTest, AnAuthoredTweenReadsItsCurveByName) {
  const engine::RecordType* record = engine::ComponentRegistry::Instance().FindRecord(typeid(SimpleTween));
  ASSERT_NE(record, nullptr);
  SimpleTween tween;
  std::string error;
  engine::FieldReader reader(&error);
  record->FindField("easeFunction")->read(&tween, nlohmann::json("BounceEaseOut"), reader);
  record->FindField("time")->read(&tween, nlohmann::json(0.4), reader);
  EXPECT_EQ(error, "");
  EXPECT_EQ(tween.easeFunction, engine::Easings::Functions::BounceEaseOut);
  EXPECT_FLOAT_EQ(tween.time, 0.4f);
  // A number is accepted as well as a name: 12 selects QuinticEaseInOut and replaces the curve
  // read before.
  record->FindField("easeFunction")->read(&tween, nlohmann::json(12), reader);
  EXPECT_EQ(tween.easeFunction, engine::Easings::Functions::QuinticEaseInOut);
}

}  // namespace
