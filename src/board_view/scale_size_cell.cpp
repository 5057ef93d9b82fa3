/*
 * Derives the scales of a dot's body, ring and label from the board kind and border settings.
 * Compute only calculates, and Refresh reads the settings, calls it and applies the result to the
 * nodes. While enabled, a change of any watched setting runs Refresh again.
 */
#include "board_view/scale_size_cell.h"

#include "board_view/board_mesh.h"

namespace GameComponents {

ScaleSizeCell::Sizes ScaleSizeCell::Compute(const ScaleSizeCell& s, bool hexa, bool borderOn,
                                            std::optional<int> neonIndex) {
    Sizes out;
    const Packs::Vector3 v = hexa ? s.scaleHexaCellView : s.scaleSquareCellView;
    out.letterScale = hexa ? s.scaleHexaLetterView : s.scaleSquareLetterView;
    if (borderOn) {
        out.ringShown = true;
        // The ring grows and the body shrinks so that a rim shows: a square cell of 0.7 gets a
        // ring of 0.721 and a body of about 0.673.
        out.ringScale = v * 1.03f;
        // A missing or negative index selects the plain ring.
        out.neonRing = neonIndex && *neonIndex >= 0;
        out.bodyScale = {v.x / 1.04f, v.y / 1.04f, v.z / 1.04f};
    } else {
        out.bodyScale = v;
    }
    return out;
}

void ScaleSizeCell::Refresh() {
    const bool hexa = isHexaLevelPlaying->Value();
    const bool border = isEnableBorderDot->Value();
    std::optional<int> neon;
    if (IndexNeonBorderCell) neon = IndexNeonBorderCell->Value();
    const Sizes sizes = Compute(*this, hexa, border, neon);
    dotViewBG->SetActive(sizes.ringShown);
    // A hidden ring keeps its old scale and mesh; both are set again when it is next shown.
    if (sizes.ringShown) {
        dotViewBG->SetLocalScale(sizes.ringScale);
        if (BoardMesh* ring = dotViewBG->GetComponent<BoardMesh>()) {
            // A neon ring without its own picture falls back to the plain one, and with neither
            // the current mesh stays.
            if (sizes.neonRing && neonBorderSpr) {
                ring->SetMesh(neonBorderSpr);
            } else if (ringSpr) {
                ring->SetMesh(ringSpr);
            }
        }
    }
    cellViewTf->SetLocalScale(sizes.bodyScale);
    letterViewTf->SetLocalScale(sizes.letterScale);
}

void ScaleSizeCell::OnEnable() {
    hexaSubscription_ = isHexaLevelPlaying->OnDataChanged.Scoped([this](bool) { Refresh(); });
    borderSubscription_ = isEnableBorderDot->OnDataChanged.Scoped([this](bool) { Refresh(); });
    if (IndexNeonBorderCell) {
        neonSubscription_ = IndexNeonBorderCell->OnDataChanged.Scoped([this](std::int32_t) { Refresh(); });
    }
    // Catches up with changes made while no subscription was held.
    Refresh();
}

void ScaleSizeCell::OnDisable() {
    hexaSubscription_.Reset();
    borderSubscription_.Reset();
    neonSubscription_.Reset();
}

}  // namespace GameComponents
