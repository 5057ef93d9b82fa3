/*
 * Runs the hint caller on a scene node and appends a word to one string for each event it raises,
 * so a single comparison checks which events came and in what order. A saved hint count decides
 * whether a call performs a hint or offers an advert. When a performer is given it is asked in
 * place of the event, and its answer decides whether the hint is paid for.
 */
#include <gtest/gtest.h>

#include "../data_manager/temp_folder.h"
#include "data_manager/json_data_storage.h"
#include "engine_fixture.h"
#include "game_view/hint_caller.h"

using namespace GameComponents;

namespace {

class HintCallerTest : public Packs::testing::EngineFixture {
  protected:
    // The node is switched off before the component is added, so that the look update made on
    // enabling does not come before the listeners are attached. Tests switch it on when they need
    // that update in the log.
    HintCallerTest() : node(Root().CreateChild("hint")) {
        node.SetActive(false);
        button = &node.AddComponent<Packs::Button>();
        caller = &node.AddComponent<HintCaller>(HintCaller::Deps{hints, button, &rewardLoaded});
        caller->isDebugBuild = false;
        button->onClick.Subscribe([this] { caller->CallHint(); });
        caller->actionCallHint.Subscribe([this] { log += "hint "; });
        caller->playAdsForTakeHintFreeEvent.Subscribe([this] { log += "ads "; });
        caller->onViewUpdateWhenCanHint.Subscribe([this] { log += "can "; });
        caller->onViewUpdateWhenCannotHint.Subscribe([this] { log += "cannot "; });
    }

    // The order matters: the storage takes its path from the folder, and the count is built on the
    // storage.
    PackTests::TempFolder folder;
    Packs::JsonDataStorage storage{folder.Path(), "data.json"};
    Packs::SavedDataIntObject hints{&storage, "HintCount", 1};
    Packs::Event<> rewardLoaded;
    Packs::Node& node;
    Packs::Button* button = nullptr;
    HintCaller* caller = nullptr;
    std::string log;
};

TEST_F(HintCallerTest, TheLastHintIsSpentThenTheAdvertIsOffered) {
    // Set the wrong way round first, so the check below proves that enabling with a hint left
    // makes the button usable.
    button->SetInteractable(false);
    node.SetActive(true);
    EXPECT_EQ(log, "can ");
    EXPECT_TRUE(button->Interactable());
    log.clear();
    button->Click();
    EXPECT_EQ(hints.Value(), 0);
    EXPECT_EQ(log, "cannot hint ") << "paid (the look updates) before it is performed";
    log.clear();
    // With the count at zero the click asks for the advert, performs nothing and does not take the
    // count below zero.
    button->Click();
    EXPECT_EQ(hints.Value(), 0);
    EXPECT_EQ(log, "ads ");
}

TEST_F(HintCallerTest, DebugBuildHintsAreFreeUnlessTheSettingIsCleared) {
    caller->isDebugBuild = true;
    caller->CallHint();
    caller->CallHint();
    EXPECT_EQ(hints.Value(), 1);
    EXPECT_EQ(log, "hint hint ");
    caller->ignoreDecreaseHintInEditorOrDebug = false;
    caller->CallHint();
    EXPECT_EQ(hints.Value(), 0);
}

TEST_F(HintCallerTest, WithAPerformerOnlyAnAcceptedHintIsSpent) {
    hints.SetValue(2);
    // Captured by reference, so changing it later changes the answer of the performer already
    // installed.
    bool accept = false;
    Packs::Node& other = Root().CreateChild("performing hint");
    other.SetActive(false);
    caller = &other.AddComponent<HintCaller>(HintCaller::Deps{hints, nullptr, nullptr, [&] {
                                                                  log += accept ? "took " : "refused ";
                                                                  return accept;
                                                              }});
    caller->isDebugBuild = false;
    caller->actionCallHint.Subscribe([this] { log += "hint "; });
    caller->playAdsForTakeHintFreeEvent.Subscribe([this] { log += "ads "; });
    caller->CallHint();
    EXPECT_EQ(hints.Value(), 2);
    accept = true;
    caller->CallHint();
    EXPECT_EQ(hints.Value(), 1);
    EXPECT_EQ(log, "refused took ") << "the performer replaces actionCallHint";

    caller->isDebugBuild = true;  // free in a debug build, still asked
    caller->CallHint();
    EXPECT_EQ(hints.Value(), 1);
    hints.SetValue(0);
    log.clear();
    caller->CallHint();
    EXPECT_EQ(log, "ads ") << "no hint left: the board is not asked";
}

TEST_F(HintCallerTest, LookFollowsTheCountAndTheAdvertWhileEnabled) {
    hints.SetValue(0);
    node.SetActive(true);
    EXPECT_EQ(log, "cannot ");
    hints.SetValue(3);  // a gift or a rewarded advert
    // Two separate triggers, the change from 0 to 3 and the loaded advert, so "can" is logged
    // twice.
    rewardLoaded.Raise();
    EXPECT_EQ(log, "cannot can can ");
    node.SetActive(false);
    // While the node is off neither trigger updates the look, so the log stays as it was.
    hints.SetValue(0);
    rewardLoaded.Raise();
    EXPECT_EQ(log, "cannot can can ");
}

}  // namespace
