#pragma once
// TextLocalize: binds a label to a localised text. While enabled it shows the text in the selected
// language through actionSetText and follows every language change.
//
//   auto& loc = node.AddComponent<TextLocalize>(language);
//   loc.data = &catalog.Get(TextKeys::ButtonUndo);
//   loc.textView = &label;                      // and/or a callback:
//   loc.actionSetText.Add([](const std::string& s) { ... });

#include <string>

#include "app/current_language.h"
#include "core/event.h"
#include "core/text_localize_data.h"
#include "engine/component.h"
#include "engine/text.h"
#include "ui_kit/scene_callback.h"

namespace Packs {

class TextLocalize : public Cloneable<TextLocalize> {
  public:
    explicit TextLocalize(CurrentLanguage& language) : language_(&language) {}
    TextLocalize(const TextLocalize& other)
        : Cloneable(other),
          actionSetText(other.actionSetText),
          data(other.data),
          upperCaseText(other.upperCaseText),
          textView(other.textView),
          language_(other.language_) {}

    SceneCallback<const std::string&> actionSetText;
    const TextLocalizeData* data = nullptr;
    bool upperCaseText = false;
    // Optional: a label set directly (kept pointing inside a copied template, unlike a callback).
    Text* textView = nullptr;

    // Shows the text in the selected language; without data logs "TEXT_NULL: " and keeps the label.
    void UpdateText();

    void OnCloned(const CloneMap& map) override { textView = map.Map(textView); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    CurrentLanguage* language_;
    Subscription languageSubscription_;
};

}  // namespace Packs
