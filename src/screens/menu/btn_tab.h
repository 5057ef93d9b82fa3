#pragma once
// BtnTab: a tab of the themes screen; its background takes colorActive while its page is open.

#include "core/color.h"
#include "engine/component.h"
#include "engine/image.h"

namespace GameComponents {

class BtnTab : public Packs::Component {
  public:
    BtnTab(int id, Packs::Image& bgTab, Packs::Color colorInActive, Packs::Color colorActive)
        : id_(id), bgTab_(bgTab), colorInActive_(colorInActive), colorActive_(colorActive) {}

    void RefreshView(int idActive) { bgTab_.SetColor(idActive == id_ ? colorActive_ : colorInActive_); }
    int Id() const { return id_; }

  private:
    int id_;
    Packs::Image& bgTab_;
    Packs::Color colorInActive_;
    Packs::Color colorActive_;
};

}  // namespace GameComponents
