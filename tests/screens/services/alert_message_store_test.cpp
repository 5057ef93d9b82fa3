// What the alert screen shows next: the default title until one is set, texts plain or localised.

#include "screens/services/alert_message_store.h"

#include <gtest/gtest.h>

#include "../../ui_kit/key_texts.h"

namespace {

TEST(AlertMessageStore, ShowsTheDefaultTitleUntilOneIsSet) {
    GameComponents::AlertMessageStore store;
    store.titleDefault = "Notice";
    EXPECT_EQ(store.Title(), "Notice");
    ScreensTest::KeyTexts texts;
    store.setTitle(texts, Packs::TextKeys::ComingSoonTitle);
    store.setMessage("Soon.");
    store.setSubMessage(texts, Packs::TextKeys::ButtonOk);
    EXPECT_EQ(store.Title(), "ComingSoonTitle");
    EXPECT_EQ(store.Message(), "Soon.");
    EXPECT_EQ(store.SubMessage(), "ButtonOk");
}

}  // namespace
