#pragma once
// LetterView: the letter or number label of a dot, for players who tell colours apart by labels.
// Labels are texts drawn with the stroke font; colour index i shows letters[i] / numbers[i], indexes
// beyond the lists repeat their last label.

#include <string>
#include <vector>

#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/component.h"
#include "engine/node.h"

namespace GameComponents {

class LetterView : public Packs::Component {
  public:
    struct Deps {
        Packs::Node& letterView;
        Packs::Node& numberView;
        Packs::SavedDataBoolObject& isEnableLetter;
        Packs::SavedDataBoolObject& isEnableNumber;
    };
    explicit LetterView(const Deps& deps)
        : letterView(&deps.letterView),
          numberView(&deps.numberView),
          isEnableLetter(&deps.isEnableLetter),
          isEnableNumber(&deps.isEnableNumber) {}

    std::vector<std::string> letters;
    std::vector<std::string> numbers;
    Packs::Event<const std::string&> setSpriteLetterEvent;
    Packs::Event<const std::string&> setSpriteNumberEvent;

    void Show(int colorIndex);
    void ForceHide(bool force);

    int currentIndex() const { return currentIndex_; }
    bool forceHidden() const { return forceHide_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void UpdateView();
    void ShowPictures();
    bool LettersOn() const { return isEnableLetter->Value(); }
    bool NumbersOn() const { return isEnableNumber->Value(); }

    bool forceHide_ = false;
    int currentIndex_ = -1;
    Packs::Subscription letterSubscription_;
    Packs::Subscription numberSubscription_;

  private:
    // Set by the constructor; the required ones are never null.
    Packs::Node* letterView;
    Packs::Node* numberView;
    Packs::SavedDataBoolObject* isEnableLetter;
    Packs::SavedDataBoolObject* isEnableNumber;
};

}  // namespace GameComponents
