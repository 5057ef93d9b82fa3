/*
 * Runs a HintCaller against a saved hint count that starts at 1. The fixture connects the caller
 * to that count, to an advert-loaded event and to subscribers that each append one word to a
 * shared log, so a single string shows both which events came and in what order. Tests clear the
 * log between steps where only the newest events matter.
 */
#include <gtest/gtest.h>

#include "../data_manager/temp_folder.h"
#include "data_manager/json_data_storage.h"
#include "line_engine/hint_caller.h"

using namespace GameComponents;

namespace {

class HintCallerTest : public ::testing::Test {
  protected:
    HintCallerTest() {
        caller.hintCount = &hints;
        caller.isDebugBuild = false;
        caller.adsRewardLoaded = &rewardLoaded;
        caller.button = [this](bool on) { interactable = on; };
        caller.actionCallHint.Subscribe([this] { log += "hint "; });
        caller.playAdsForTakeHintFreeEvent.Subscribe([this] { log += "ads "; });
        caller.onViewUpdateWhenCanHint.Subscribe([this] { log += "can "; });
        caller.onViewUpdateWhenCannotHint.Subscribe([this] { log += "cannot "; });
    }

    // Order matters here: storage is built from the folder's path, hints takes storage's address,
    // and caller ends up pointing at hints and rewardLoaded, so caller must be destroyed before
    // them.
    PackTests::TempFolder folder;
    Packs::JsonDataStorage storage{folder.Path(), "data.json"};
    Packs::SavedDataIntObject hints{&storage, "HintCount", 1};
    Packs::Event<> rewardLoaded;
    HintCaller caller;
    bool interactable = false;
    std::string log;
};

TEST_F(HintCallerTest, TheLastHintIsSpentThenTheAdvertIsOffered) {
    caller.OnEnable();
    EXPECT_EQ(log, "can ");
    EXPECT_TRUE(interactable);
    log.clear();
    caller.CallHint();
    EXPECT_EQ(hints.Value(), 0);
    EXPECT_EQ(log, "cannot hint ") << "paid (the look updates) before it is performed";
    log.clear();
    // With the count at 0 the call spends nothing, so the value stays 0 instead of going to -1.
    caller.CallHint();
    EXPECT_EQ(hints.Value(), 0);
    EXPECT_EQ(log, "ads ");
}

TEST_F(HintCallerTest, DebugBuildHintsAreFreeUnlessTheSettingIsCleared) {
    caller.isDebugBuild = true;
    caller.CallHint();
    caller.CallHint();
    EXPECT_EQ(hints.Value(), 1);
    EXPECT_EQ(log, "hint hint ");
    caller.ignoreDecreaseHintInEditorOrDebug = false;
    caller.CallHint();
    EXPECT_EQ(hints.Value(), 0);
}

TEST_F(HintCallerTest, LookFollowsTheCountAndTheAdvertWhileEnabled) {
    hints.SetValue(0);
    caller.OnEnable();
    EXPECT_EQ(log, "cannot ");
    hints.SetValue(3);  // a gift or a rewarded advert
    rewardLoaded.Raise();
    EXPECT_EQ(log, "cannot can can ");
    caller.OnDisable();
    hints.SetValue(0);
    rewardLoaded.Raise();
    EXPECT_EQ(log, "cannot can can ");
}

}  // namespace
