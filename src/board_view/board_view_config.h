#pragma once
// BoardViewConfig: the scene values of the board views (sizes, colours, durations, draw order,
// label texts and the storage keys of the values they keep), read from assets/config/board_view.json.
// Every field has a default, so a missing entry keeps the default and a bad file logs and keeps all.

#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"

namespace GameComponents {

struct BoardViewConfig {
    struct Cells {
        float thinEdge = 0.035f;
        float boldEdge = 0.14f;
        // On screen grid lines and walls are whole pixels, never thinner than these.
        float thinEdgeMinPixels = 1.0f;
        float boldEdgeMinPixels = 5.0f;
        // A wall is the border colour moved this far towards white, drawn over the grid lines.
        float wallLighten = 0.6f;
        float fillScale = 1.0f;
        float fillAlpha = 0.3f;
        int fillOrder = 1;
        int edgeOrder = 2;
        int wallOrder = 3;
    } cells;
    struct Lines {
        int orderInLayer = 10;
        int orderInLayerTop = 11;
        float lineWidthSquare = 0.36f;
        float lineWidthHexa = 0.3f;
        float cornerRadiusSquare = 0.18f;
        float cornerRadiusHexa = 0.15f;
        float sizePercentLineTop = 0.9f;
        float timeAutoCompleteLine = 1.0f;
    } lines;
    struct Dots {
        float scaleSquareCellView = 0.7f;
        float scaleHexaCellView = 0.6f;
        float scaleSquareLetterView = 0.63f;
        float scaleHexaLetterView = 0.45f;
        float miniScale = 0.5f;
        float labelHeight = 0.5f;
        float labelStroke = 0.09f;
        int ringOrder = 19;
        int bodyOrder = 20;
        int labelOrder = 21;
        int miniOrder = 15;
        std::vector<std::string> letters;
        std::vector<std::string> numbers;
    } dots;
    struct Finger {
        float fullAlpha = 0.45f;
        float blueAlpha = 0.2f;
        float scaleSquareCell = 1.4f;
        int order = 30;
    } finger;
    // The keyboard cursor's ring (radii in cell units).
    struct Cursor {
        float innerRadius = 0.38f;
        float outerRadius = 0.47f;
        Packs::Color idleColor{1, 1, 1, 0.85f};
        Packs::Color holdingColor{1, 0.82f, 0.25f, 1};
        int order = 31;
    } cursor;
    struct Guide {
        float scaleSquareCell = 1.4f;
        float timeAutoCompleteGuide = 1.0f;
        Packs::Color color{1, 1, 1, 0.35f};
        int order = 25;
    } guide;
    struct Hint {
        float scaleSquare = 0.5f;
        float scaleHexa = 0.42f;
        Packs::Color color = Packs::Color::White();
        int order = 22;
    } hint;
    struct Camera {
        float paddingHorizontal = 0.4f;
        float paddingHorizontalIpad = 1.2f;
        float paddingVertical = 0.35f;  // above and below the board, when fitted between the bars
    } camera;
    int backgroundOrder = -100;
    // Storage keys of the kept values, by field name ("isEnableLetter" -> "isEnableLetter").
    std::vector<std::pair<std::string, std::string>> keys;

    // The storage key of a kept value: the configured one, else its field name.
    std::string KeyOf(std::string_view field) const;

    bool Parse(std::string_view text);
    bool LoadFile(const std::string& path);
};

}  // namespace GameComponents
