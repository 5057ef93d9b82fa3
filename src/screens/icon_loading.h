#pragma once
// IconLoading: an icon that turns into a spinner while something loads. When enabled the icon shows
// and the spinner hides; showLoading(true) swaps them, showLoading(false) swaps them back.

#include "engine/component.h"
#include "engine/node.h"

namespace Packs {

class IconLoading : public Component {
  public:
    IconLoading(Node& image, Node& imageLoading) : image_(image), imageLoading_(imageLoading) {}

    void showLoading(bool loading);

  protected:
    void OnEnable() override { showLoading(false); }

  private:
    Node& image_;
    Node& imageLoading_;
};

}  // namespace Packs
