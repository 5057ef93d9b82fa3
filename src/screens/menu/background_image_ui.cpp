/*
 * Paints the selected background as a stack of plain coloured strips under one child node. Awake
 * builds the strips once, and Refresh recolours them whenever the stored index changes, so a new
 * choice creates no nodes.
 */
#include "screens/menu/background_image_ui.h"

#include "engine/rect_transform.h"

namespace GameComponents {

void BackgroundImageUI::Awake() {
    ImgBG_ = &GetNode().CreateChild("ImgBG");
    auto& frame = ImgBG_->AddComponent<Packs::RectTransform>();
    frame.Stretch();
    // With 24 bands, band 0 spans the height from 23/24 to 1 and band 23 from 0 to 1/24.
    const float share = 1.0f / kBands;
    for (int i = 0; i < kBands; ++i) {
        Packs::Node& band = ImgBG_->CreateChild("Band" + std::to_string(i));
        auto& rect = band.AddComponent<Packs::RectTransform>();
        // Each band a slice of the height, top first (a hair taller, so no seam shows).
        rect.SetAnchors({0, 1 - share * static_cast<float>(i + 1)}, {1, 1 - share * static_cast<float>(i)});
        rect.SetSizeDelta({0, 1});
        rect.SetAnchoredPosition({0, 0});
        auto& image = band.AddComponent<Packs::Image>(Packs::Shape::Rect(), Packs::Color::Black());
        image.SetRaycastTarget(false);
        bands_.push_back(&image);
    }
}

void BackgroundImageUI::OnEnable() {
    changed_ = indexBgTheme_.OnDataChanged.Scoped([this](int) { Refresh(); });
    // Changes made while disabled were not heard, so the current value is read here.
    Refresh();
}

void BackgroundImageUI::Refresh() {
    const BackgroundPicture* picture = backgroundThemeStore_.GetBackgroundSprite(indexBgTheme_.Value());
    shown_ = picture != nullptr;
    if (ImgBG_) ImgBG_->SetActive(shown_);
    if (!picture) return;
    const Packs::Color a = picture->top;
    // A picture that is not a gradient gets the same colour at both ends, so the blend below stays
    // flat.
    const Packs::Color b =
        picture->kind == BackgroundPicture::Kind::Gradient ? picture->bottom : picture->top;
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        // Runs from 0 at the first band to 1 at the last; a single band would divide by zero and
        // takes the top colour.
        const float k =
            bands_.size() > 1 ? static_cast<float>(i) / static_cast<float>(bands_.size() - 1) : 0.0f;
        bands_[i]->SetColor({a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, 1.0f});
    }
}

}  // namespace GameComponents
