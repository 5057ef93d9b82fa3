#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "engine/component.h"
#include "engine/node.h"
#include "engine_fixture.h"
#include "ui_kit/popup.h"
#include "ui_kit/popup_event.h"
#include "ui_kit/popup_manager.h"
#include "ui_kit/type_name.h"

namespace {

using Packs::Cloneable;
using Packs::Node;
using Packs::Popup;
using Packs::PopupEvent;
using Packs::PopupManager;
using ScreensTest::EngineFixture;
using Journal = std::vector<std::string>;

// Writes every hook, callback and event of a popup into one journal, prefixed with its name.
class TestPopup : public Cloneable<TestPopup, Popup> {
  public:
    TestPopup() = default;
    TestPopup(const TestPopup& other) : Cloneable(other), journal(other.journal) {}
    Journal* journal = nullptr;
    void OnOpen() override { Note("OnOpen"); }
    void OnClose() override { Note("OnClose"); }
    void Init() override {
        Note("Init");
        if (journal == nullptr) return;
        subs.push_back(EventOnOpen.Scoped([this] { Note("EventOnOpen"); }));
        subs.push_back(EventOnClose.Scoped([this] { Note("EventOnClose"); }));
        onOpen.Add([this] { Note("onOpen"); });
        onClose.Add([this] { Note("onClose"); });
    }
    void Note(const std::string& what) {
        if (journal != nullptr) journal->push_back(GetNode().Name() + "." + what);
    }
    std::vector<Packs::Subscription> subs;
};

class OtherPopup : public Cloneable<OtherPopup, Popup> {};
class MissingPopup : public Cloneable<MissingPopup, Popup> {};

// A popup node with a background panel (or without one).
std::unique_ptr<Node> MakePopup(const std::string& name, Journal* journal, bool withPanel = true) {
    auto node = std::make_unique<Node>(name);
    auto& popup = node->AddComponent<TestPopup>();
    popup.journal = journal;
    if (withPanel) popup.bgPopup = &node->CreateChild("Panel");
    return node;
}

struct PopupScene : EngineFixture {
    Journal journal;
    PopupEvent popupEvent;
    PopupManager* manager = nullptr;
    TestPopup* settings = nullptr;
    TestPopup* plain = nullptr;
    OtherPopup* other = nullptr;
    int showChanged = 0;
    Packs::Subscription showChangedSub;

    // Manager children: Settings (with panel), Plain (no panel), Other (another type), a non-popup.
    explicit PopupScene(bool defaultSettings = false) {
        auto root = std::make_unique<Node>("Popups");
        settings = root->AddChild(MakePopup("Settings", &journal)).GetComponent<TestPopup>();
        plain = root->AddChild(MakePopup("Plain", &journal, false)).GetComponent<TestPopup>();
        other = &root->CreateChild("Other").AddComponent<OtherPopup>();
        root->CreateChild("Decoration");
        manager = &root->AddComponent<PopupManager>(
            PopupManager::Deps{popupEvent, defaultSettings ? static_cast<Popup*>(settings) : nullptr});
        Attach(std::move(root));  // Awake: the manager initialises
        showChangedSub = manager->OnPopupShowChanged.Scoped([this] { ++showChanged; });
        journal.clear();
    }
};

TEST(PopupManagerTest, InitCollectsChildPopupsClosesThemAndRegisters) {
    PopupScene s(/*defaultSettings=*/true);
    EXPECT_EQ(s.manager->listPopup, (std::vector<Popup*>{s.settings, s.plain, s.other}));
    EXPECT_TRUE(s.manager->init);
    EXPECT_EQ(s.popupEvent.GetPopupManager(), s.manager);
    // Only the default popup is showing.
    EXPECT_EQ(s.manager->GetShowingPopup(), (std::vector<Popup*>{s.settings}));
    EXPECT_FALSE(s.plain->Showing());
    EXPECT_FALSE(s.other->Showing());
}

TEST(PopupManagerTest, InitRunsOnceWithHooksInOrder) {
    Journal journal;
    PopupEvent popupEvent;
    auto root = std::make_unique<Node>("Popups");
    root->AddChild(MakePopup("A", &journal));
    root->AddChild(MakePopup("B", &journal));
    auto& manager = root->AddComponent<PopupManager>(PopupManager::Deps{popupEvent});
    manager.Init();  // before the scene: lazily, as any lookup would
    manager.Init();
    // Init of each popup, then every popup closed without animation (they start active).
    EXPECT_EQ(journal, (Journal{"A.Init", "B.Init", "A.OnClose", "A.onClose", "B.OnClose", "B.onClose"}));
    EXPECT_EQ(manager.listPopup.size(), 2u);
}

TEST(PopupTest, OpenAnimatesPanelAndRaisesEventOnOpenWhenItEnds) {
    PopupScene s;
    s.settings->Open();
    // Hook and callbacks at once; the event only when the animation ends.
    EXPECT_EQ(s.journal, (Journal{"Settings.OnOpen", "Settings.onOpen"}));
    EXPECT_TRUE(s.settings->Showing());
    EXPECT_EQ(s.settings->GetNode().SiblingIndex(), 3);  // above every other child
    EXPECT_FLOAT_EQ(s.settings->bgPopup->LocalScale().x, 0.0f);
    s.Run(0.1);
    EXPECT_GT(s.settings->bgPopup->LocalScale().x, 0.0f);
    EXPECT_EQ(s.showChanged, 0);
    s.Run(0.2);
    EXPECT_FLOAT_EQ(s.settings->bgPopup->LocalScale().x, 1.0f);
    EXPECT_EQ(s.journal, (Journal{"Settings.OnOpen", "Settings.onOpen", "Settings.EventOnOpen"}));
    EXPECT_EQ(s.showChanged, 1);
    // Opening a showing popup does nothing.
    s.settings->Open();
    s.Run(0.3);
    EXPECT_EQ(s.journal.size(), 3u);
}

TEST(PopupTest, CloseAnimatesThenHidesAndRaisesEventOnClose) {
    PopupScene s;
    s.settings->Open();
    s.Run(0.3);
    s.journal.clear();
    s.showChanged = 0;
    s.settings->Close();
    EXPECT_TRUE(s.settings->Showing());  // closing: still showing during the animation
    EXPECT_TRUE(s.journal.empty());
    s.Run(0.1);
    EXPECT_TRUE(s.settings->Showing());
    // Opening a closing popup does nothing: the close completes.
    s.settings->Open();
    s.Run(0.2);
    EXPECT_FALSE(s.settings->Showing());
    EXPECT_EQ(s.journal, (Journal{"Settings.OnClose", "Settings.EventOnClose", "Settings.onClose"}));
    EXPECT_EQ(s.showChanged, 1);
    // Closing a hidden popup does nothing.
    s.settings->Close();
    s.settings->CloseNoAnim();
    s.Run(0.3);
    EXPECT_EQ(s.journal.size(), 3u);
}

TEST(PopupTest, CloseNoAnimHidesAtOnceWithoutEventOnClose) {
    PopupScene s;
    s.settings->Open();
    s.Run(0.3);
    s.journal.clear();
    s.showChanged = 0;
    s.settings->CloseNoAnim();
    EXPECT_FALSE(s.settings->Showing());
    EXPECT_EQ(s.journal, (Journal{"Settings.OnClose", "Settings.onClose"}));
    EXPECT_EQ(s.showChanged, 0);  // the manager hears nothing
}

TEST(PopupTest, CloseNoAnimDuringCloseAnimationClosesOnce) {
    PopupScene s;
    s.settings->Open();
    s.Run(0.3);
    s.settings->Close();
    s.Run(0.1);
    s.journal.clear();
    s.settings->CloseNoAnim();
    s.Run(0.5);
    EXPECT_FALSE(s.settings->Showing());
    EXPECT_EQ(s.journal, (Journal{"Settings.OnClose", "Settings.onClose"}));
}

TEST(PopupTest, WithoutPanelNoEventOnOpenButCallbacksRunAndCloseIsImmediate) {
    PopupScene s;
    s.plain->Open();
    s.Run(0.5);
    EXPECT_EQ(s.journal, (Journal{"Plain.OnOpen", "Plain.onOpen"}));
    EXPECT_EQ(s.showChanged, 0);
    s.journal.clear();
    s.plain->Close();
    EXPECT_FALSE(s.plain->Showing());
    EXPECT_EQ(s.journal, (Journal{"Plain.OnClose", "Plain.EventOnClose", "Plain.onClose"}));
    EXPECT_EQ(s.showChanged, 1);
}

TEST(PopupTest, WithoutAnimationsPanelJumpsAndEventsComeAtOnce) {
    PopupScene s;
    s.settings->hasAnimOpenPopup = false;
    s.settings->hasAnimClosePopup = false;
    s.settings->bgPopup->SetLocalScale(0.3f);
    s.settings->Open();
    EXPECT_FLOAT_EQ(s.settings->bgPopup->LocalScale().x, 1.0f);
    // The event comes before the hook when there is no animation.
    EXPECT_EQ(s.journal, (Journal{"Settings.EventOnOpen", "Settings.OnOpen", "Settings.onOpen"}));
    s.journal.clear();
    s.settings->Close();
    EXPECT_FALSE(s.settings->Showing());
    EXPECT_EQ(s.journal, (Journal{"Settings.OnClose", "Settings.EventOnClose", "Settings.onClose"}));
    EXPECT_EQ(s.showChanged, 2);
}

TEST(PopupManagerTest, ShowPopupCopiesTemplateOnceAndOpensIt) {
    PopupScene s;
    auto shop = MakePopup("Shop", &s.journal);
    shop->GetComponent<TestPopup>()->journal = &s.journal;
    s.popupEvent.ShowPopup(shop.get());
    s.popupEvent.ShowPopup(shop.get());  // already showing: nothing
    ASSERT_EQ(s.manager->listPopup.size(), 4u);
    Popup* copy = s.manager->listPopup.back();
    EXPECT_NE(copy, shop->GetComponent<Popup>());
    EXPECT_EQ(copy->GetNode().Name(), "Shop");
    EXPECT_EQ(copy->GetNode().Parent(), &s.manager->GetNode());
    EXPECT_EQ(copy->bgPopup->Parent(), &copy->GetNode());  // the copy's own panel
    EXPECT_TRUE(copy->Showing());
    // Made, initialised, closed quietly, then opened once.
    EXPECT_EQ(s.journal,
              (Journal{"Shop.Init", "Shop.OnClose", "Shop.onClose", "Shop.OnOpen", "Shop.onOpen"}));
    // Later lookups find the copy by name.
    EXPECT_EQ(s.manager->GetPopup(shop.get()), copy);
    s.popupEvent.ClosePopup(shop.get());
    s.Run(0.3);
    EXPECT_FALSE(copy->Showing());
    EXPECT_EQ(s.manager->listPopup.size(), 4u);
}

TEST(PopupManagerTest, TemplateNamedLikeAChildOpensThatChild) {
    PopupScene s;
    auto lookalike = MakePopup("Settings", nullptr);
    s.popupEvent.ShowPopup(lookalike.get());
    EXPECT_TRUE(s.settings->Showing());
    EXPECT_EQ(s.manager->listPopup.size(), 3u);
}

TEST(PopupManagerTest, TemplateWithoutPopupGivesNothing) {
    PopupScene s;
    Node notAPopup("Banner");
    const std::size_t children = s.manager->GetNode().ChildCount();
    EXPECT_EQ(s.manager->GetPopup(&notAPopup), nullptr);
    s.popupEvent.ShowPopup(&notAPopup);
    EXPECT_EQ(s.manager->GetNode().ChildCount(), children);
    EXPECT_EQ(s.manager->GetPopup(static_cast<const Node*>(nullptr)), nullptr);
}

TEST(PopupManagerTest, LookupByTypeGivesFirstOrLogsTheTypeName) {
    PopupScene s;
    EXPECT_EQ(s.manager->GetPopup<TestPopup>(), s.settings);
    EXPECT_EQ(s.manager->GetPopup<OtherPopup>(), s.other);
    Packs::LogCapture log;
    EXPECT_EQ(s.manager->GetPopup<MissingPopup>(), nullptr);
    // The type name follows without a space.
    EXPECT_EQ(log.Texts(Packs::LogLevel::Error),
              (std::vector<std::string>{"Cannot Find Popup" + Packs::TypeName<MissingPopup>()}));
    EXPECT_NE(Packs::TypeName<MissingPopup>().find("MissingPopup"), std::string::npos);
}

TEST(PopupManagerTest, ShowingPopupsInListOrderAndCloseAll) {
    PopupScene s;
    s.plain->Open();
    s.settings->Open();
    EXPECT_EQ(s.manager->GetShowingPopup(), (std::vector<Popup*>{s.settings, s.plain}));
    s.manager->CloseAllPopup();
    EXPECT_TRUE(s.manager->GetShowingPopup().empty());
    EXPECT_EQ(s.showChanged, 0);
}

TEST(PopupManagerTest, DestroyedManagerStopsServingTheEvent) {
    PopupScene s;
    auto shop = MakePopup("Shop", nullptr);
    s.manager->GetNode().Destroy();
    s.Frames(1);
    EXPECT_EQ(s.popupEvent.GetPopupManager(), nullptr);
    EXPECT_TRUE(s.popupEvent.OnCallShowPopup.Empty());
    s.popupEvent.ShowPopup(shop.get());  // nobody listens: nothing happens
    Packs::LogCapture log;
    s.popupEvent.ClosePopup(shop.get());
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Warning, "No Popup Manager"));
}

}  // namespace
