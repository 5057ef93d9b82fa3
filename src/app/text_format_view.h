#pragma once
// TextFormatView: a label showing values in a localised pattern ("Level {0}/{1}").
//
//   auto& view = node.AddComponent<TextFormatView>(language);
//   view.format = &catalog.Get(TextKeys::LevelOfBoard);
//   view.textView = &label;
//   view.SetString({"3", "20"});   // "Level 3/20"

#include <string>
#include <vector>

#include "app/current_language.h"
#include "core/text_localize_data.h"
#include "engine/component.h"
#include "engine/text.h"

namespace Packs {

class TextFormatView : public Cloneable<TextFormatView> {
  public:
    explicit TextFormatView(CurrentLanguage& language) : language_(&language) {}
    TextFormatView(const TextFormatView& other) = default;

    const TextLocalizeData* format = nullptr;
    Text* textView = nullptr;  // optional: a label set directly
    std::vector<std::string> lastInputs_;

    // The pattern in the selected language with slot i replaced by input i, put on textView.
    // Without a pattern the error "TEXT_NULL: " is logged and the label kept.
    void SetString(const std::vector<std::string>& inputs);
    void SetAString(const std::string& input) { SetString({input}); }
    void SetInt(long long input) { SetString({std::to_string(input)}); }
    // The number with at most one decimal ("0.#").
    void SetDouble(double input);
    // The first input as it is, without the pattern.
    void SetFirstString(const std::vector<std::string>& inputs);

    void OnCloned(const CloneMap& map) override { textView = map.Map(textView); }

  private:
    CurrentLanguage* language_;
};

}  // namespace Packs
