/*
 * Builds the board's node trees detached from the scene, sets up their components, and then hangs
 * them under the parent and camera nodes. Fixed shapes are made once in Pictures and shared.
 * Repeated items (cells, lines, dots, hint marks) come from maker lambdas that hold those pictures
 * and a copy of the config, so the makers still work after Build returns. Inside a dot, data
 * travels by subscription: the view publishes a colour index, a receiver turns it into colours and
 * a picture name, and the meshes take those. Stores and values are used by pointer or reference
 * and must outlive the views.
 */
#include "board_view/board_view_factory.h"

#include <map>
#include <memory>

#include "board_view/board_mesh.h"
#include "board_view/cell_shape.h"
#include "board_view/color_index_to_color.h"
#include "board_view/color_sprite_index_to_color.h"
#include "board_view/default_color_index_view.h"
#include "board_view/dot_animation_clips.h"
#include "board_view/line_band_mesh.h"
#include "board_view/mini_color_index_view.h"
#include "board_view/scale_size_cell.h"
#include "board_view/shape_mesh.h"
#include "board_view/stroke_font.h"
#include "engine/animator.h"

namespace GameComponents {

using Packs::Color;
using Packs::Node;
using MeshPtr = std::shared_ptr<const MeshData>;

namespace {

// Takes the mesh by value so callers can move their scratch mesh in. Finish runs while the mesh is
// still mutable; from then on it is const, which is what lets many nodes share it.
MeshPtr Finished(MeshData mesh) {
    ShapeMesh::Finish(mesh);
    return std::make_shared<const MeshData>(std::move(mesh));
}

// The procedural pictures every copy of an item shares.
struct Pictures {
    // One mesh per cell edge, in the order CellShape::Edges returns them. MakeCell pairs these
    // lists with its edge names by index.
    std::vector<MeshPtr> squareThin, squareBold, hexThin, hexBold;
    MeshPtr squareFill, hexFill, disc, neonRing, tick;
    // Cache of label meshes by text; DotPicture also keeps its rounded square here under a key no
    // ordinary label has.
    std::map<std::string, MeshPtr> labels;
    float labelHeight = 0.5f;
    float labelStroke = 0.09f;

    explicit Pictures(const BoardViewConfig& config)
        : labelHeight(config.dots.labelHeight), labelStroke(config.dots.labelStroke) {
        // Each edge gets a mesh of its own rather than one outline for the whole cell, because a
        // pixel bar must be a single bar and each edge has its own node.
        auto edges = [&](CellTypeMap kind, float thickness) {
            std::vector<MeshPtr> out;
            for (const CellEdge& edge : CellShape::Edges(kind)) {
                MeshData mesh;
                CellShape::AddEdge(mesh, edge, thickness);
                out.push_back(Finished(std::move(mesh)));
            }
            return out;
        };
        squareThin = edges(CellTypeMap::Square, config.cells.thinEdge);
        squareBold = edges(CellTypeMap::Square, config.cells.boldEdge);
        hexThin = edges(CellTypeMap::Hexa, config.cells.thinEdge);
        hexBold = edges(CellTypeMap::Hexa, config.cells.boldEdge);
        MeshData fill;
        CellShape::AddFill(fill, CellTypeMap::Square, config.cells.fillScale);
        squareFill = Finished(std::move(fill));
        // The mesh was moved from, so it is reset before the hexagon is added; AddFill would
        // otherwise add to whatever was left in it.
        fill = {};
        CellShape::AddFill(fill, CellTypeMap::Hexa, config.cells.fillScale);
        hexFill = Finished(std::move(fill));
        MeshData d;
        ShapeMesh::AddDisc(d, {}, 0.5f, 40);
        disc = Finished(std::move(d));
        // The neon ring: a bright band with a glow fading out around it.
        MeshData n;
        ShapeMesh::AddRing(n, {}, 0.4f, 0.5f, 40);
        // Colours run parallel to the vertices. The bright band's vertices are all made white
        // here, before the glow adds its own, so the loop below colours only the glow. The band
        // ends at radius 0.5, exactly where the glow starts.
        n.colors.assign(n.vertices.size(), Color::White());
        ShapeMesh::AddRing(n, {}, 0.5f, 0.68f, 40);
        // Fills the colours in pairs, so it relies on AddRing adding vertices as inner rim, outer
        // rim, inner rim, and so on. Alpha falls from 0.55 to 0 across each pair, which gives the
        // fade.
        while (n.colors.size() < n.vertices.size()) {
            n.colors.push_back(Color(1, 1, 1, 0.55f));  // inner rim of the glow
            n.colors.push_back(Color(1, 1, 1, 0.0f));   // outer rim
        }
        neonRing = Finished(std::move(n));
        MeshData t;
        // Three points make the tick: a short stroke of (0.22, -0.24), then one twice as long,
        // (0.44, 0.48).
        LineBandMesh::Build({{-0.32f, 0.02f}, {-0.1f, -0.22f}, {0.34f, 0.26f}}, 0.14f, 0.07f, t);
        tick = Finished(std::move(t));
    }

    // Builds the mesh for a text at its first use and returns the same one afterwards. The text
    // alone is enough as a key because height and stroke are fixed when Pictures is constructed.
    MeshPtr Label(const std::string& text) {
        auto it = labels.find(text);
        if (it != labels.end()) return it->second;
        MeshData mesh;
        StrokeFont::AddText(mesh, text, labelHeight, labelStroke);
        MeshPtr made = Finished(std::move(mesh));
        labels.emplace(text, made);
        return made;
    }

    // Dot pictures by name: the round dot and a rounded square; unknown names draw the round dot.
    MeshPtr DotPicture(const std::string& name) {
        if (name == "roundedSquare") {
            // The leading control character keeps this key apart from a label that reads
            // "roundedSquare". The hex escape ends at the "r", which is not a hex digit; a name
            // starting with a to f would be swallowed into it.
            auto it = labels.find("\x01roundedSquare");
            if (it != labels.end()) return it->second;
            MeshData mesh;
            ShapeMesh::AddRoundedQuad(mesh, {}, {0.9f, 0.9f}, 0.2f);
            MeshPtr made = Finished(std::move(mesh));
            labels.emplace("\x01roundedSquare", made);
            return made;
        }
        return disc;
    }
};

// Readable label colour on a dot of this colour.
Color LabelColorOn(Color dot) {
    // Weighted brightness, with green counting most and alpha ignored. Pure green gives 0.7152 and
    // gets the dark label; pure red gives 0.2126 and gets the white one. Exactly 0.55 still gets
    // white.
    const float luma = 0.2126f * dot.r + 0.7152f * dot.g + 0.0722f * dot.b;
    return luma > 0.55f ? Color(0.08f, 0.08f, 0.1f, 0.9f) : Color(1, 1, 1, 0.95f);
}

// The returned reference is to a component the node owns, so it lives as long as the node. A null
// mesh is accepted for pictures that arrive later, such as labels and the background.
BoardMesh& AddMesh(Node& node, MeshPtr mesh, int order, Color color = Color::White()) {
    auto& renderer = node.AddComponent<BoardMesh>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetOrderInLayer(order);
    renderer.SetColor(color);
    return renderer;
}

// Builds one cell with its view on the root, a hidden fill child and one child per edge. `thin`
// and `bold` need at least as many entries as `edgeNames`, in the same order, since they are
// indexed without a check.
template <typename View>
std::unique_ptr<Node> MakeCell(const char* name, const std::vector<const char*>& edgeNames,
                               const std::vector<MeshPtr>& thin, const std::vector<MeshPtr>& bold,
                               MeshPtr fill, const BoardViewConfig& config) {
    auto node = std::make_unique<Node>(name);
    auto& view = node->AddComponent<View>();
    view.thinMinPixels = config.cells.thinEdgeMinPixels;
    view.boldMinPixels = config.cells.boldEdgeMinPixels;
    view.thinOrder = config.cells.edgeOrder;
    view.boldOrder = config.cells.wallOrder;
    view.wallLighten = config.cells.wallLighten;
    Node& fillNode = node->CreateChild("cellActiveBG");
    AddMesh(fillNode, fill, config.cells.fillOrder, Color(1, 1, 1, config.cells.fillAlpha));
    // The fill starts hidden, so a new cell shows only its grid lines.
    fillNode.SetActive(false);
    for (std::size_t i = 0; i < edgeNames.size(); ++i) {
        Node& edge = node->CreateChild(edgeNames[i]);
        // Every edge starts as a thin grid line. The bold mesh is only recorded in view.edges,
        // next to the thin one, and the wall order and minimum thickness are given to the view
        // above.
        AddMesh(edge, thin[i], config.cells.edgeOrder).SetPixelBar(config.cells.thinEdgeMinPixels);
        view.edges.push_back({edgeNames[i], thin[i], bold[i]});
    }
    return node;
}

}  // namespace

// The pointers in the result do not own anything: the components belong to nodes handed to
// `parent` and to the camera's node, and the pointers are valid only while those nodes exist.
BoardViews BoardViewFactory::Build(Node& parent, Packs::Camera& camera, const BoardViewConfig& config,
                                   BoardViewStores& stores, BoardViewValues& values, BoardCellList& cellList,
                                   Packs::ScreenAreas* screenAreas) {
    auto pictures = std::make_shared<Pictures>(config);
    BoardViews out;
    ColorStore* colorStore = &stores.colorStore;

    // Theme loader first, so the colour source holds the stored theme before anything draws.
    auto themeOwned = std::make_unique<Node>("Theme");
    Node& themeNode = *themeOwned;
    auto& theme = themeNode.AddComponent<ListenAndLoadTheme>(
        ListenAndLoadTheme::Deps{values.needRefreshThemeInBoard, stores.dotSelectThemeStore,
                                 values.CurrentDotsThemeStore, *colorStore, values.IsCircleDotThemeDefault});
    out.themeLoader = &theme;

    // Cells.
    auto bgOwned = std::make_unique<Node>("BoardBg");
    Node& bgNode = *bgOwned;
    auto& bg = bgNode.AddComponent<BoardBgView>(
        BoardBgView::Deps{stores.colorBorderStore, values.currentBorderColorCellIndex, cellList, *colorStore,
                          values.worldPointTopOfBoard});
    // The shared pointer keeps the meshes alive for as long as the maker exists, and `config` is
    // captured by value because the caller's object may be gone when a cell is made.
    bg.squareCellTemplate.SetMaker([pictures, config] {
        return MakeCell<CellViewSquare>(
            "CellViewSquare", {"topBorder", "rightBorder", "bottomBorder", "leftBorder"},
            pictures->squareThin, pictures->squareBold, pictures->squareFill, config);
    });
    // Six names for six edges: their order must match CellShape::Edges for the hexagon, or an edge
    // would carry its neighbour's name.
    bg.hexaCellTemplate.SetMaker([pictures, config] {
        return MakeCell<CellViewHexa>("CellViewHexa",
                                      {"topBorder", "rightTopBorder", "rightBottomBorder", "bottomBorder",
                                       "leftBottomBorder", "leftTopBorder"},
                                      pictures->hexThin, pictures->hexBold, pictures->hexFill, config);
    });
    out.boardBgView = &bg;

    // Lines.
    auto linesOwned = std::make_unique<Node>("Lines");
    Node& linesNode = *linesOwned;
    auto& lines = linesNode.AddComponent<LineFillView>(LineFillView::Deps{
        *colorStore, values.isHexaPlaying, values.isEnableBorderLine, &values.needRefreshThemeInBoard});
    lines.timeAutoCompleteLine = config.lines.timeAutoCompleteLine;
    lines.colorLineViewTemplate.SetMaker([config] {
        auto node = std::make_unique<Node>("ColorLineView");
        auto& view = node->AddComponent<ColorLineView>();
        view.orderInLayer = config.lines.orderInLayer;
        view.orderInLayerTop = config.lines.orderInLayerTop;
        view.lineWidthSquare = config.lines.lineWidthSquare;
        view.lineWidthHexa = config.lines.lineWidthHexa;
        view.cornerRadiusSquare = config.lines.cornerRadiusSquare;
        view.cornerRadiusHexa = config.lines.cornerRadiusHexa;
        view.sizePercentLineTop = config.lines.sizePercentLineTop;
        // Both meshes start without geometry and take none from Pictures, since a line's shape
        // belongs to that line alone.
        node->AddComponent<BoardMesh>();
        node->CreateChild("top").AddComponent<BoardMesh>();
        return node;
    });
    out.lineFillView = &lines;

    // Mini dots.
    auto miniOwned = std::make_unique<Node>("MiniDots");
    Node& miniNode = *miniOwned;
    auto& mini = miniNode.AddComponent<ColorIndexDotPooler>(&values.needRefreshThemeInBoard);
    mini.template_.SetMaker([pictures, config, colorStore] {
        auto node = std::make_unique<Node>("MiniColorIndexView");
        auto& view = node->AddComponent<MiniColorIndexView>();
        auto& receiver = node->AddComponent<ColorIndexToColor>(*colorStore);
        Node& body = node->CreateChild("Body");
        // The scale sits on the body child, which leaves the root's own transform free for placing
        // the dot.
        body.SetLocalScale(config.dots.miniScale);
        BoardMesh& bodyMesh = AddMesh(body, pictures->disc, config.dots.miniOrder);
        // The lambdas capture references to components, not to the maker's locals, so they stay
        // valid after it returns, as long as the node lives.
        view.actionSetColorIndex.Subscribe([&receiver](int index) { receiver.SetIndex(index); });
        receiver.actionSetColor.Subscribe([&bodyMesh](Color c) { bodyMesh.SetColor(c); });
        return node;
    });
    out.miniDotPooler = &mini;

    // End dots.
    auto dotsOwned = std::make_unique<Node>("Dots");
    Node& dotsNode = *dotsOwned;
    auto& dots = dotsNode.AddComponent<ColorIndexDotPooler>(&values.needRefreshThemeInBoard);
    BoardViewValues* v = &values;
    dots.template_.SetMaker([pictures, config, colorStore, v] {
        auto node = std::make_unique<Node>("DefaultColorIndexView");
        // The animator moves the "Visual" node, whose rest pose is the identity.
        Node& visual = node->CreateChild("Visual");
        auto& animator = visual.AddComponent<Packs::Animator>();
        DotAnimationClips::AddTo(animator);

        // The ring is a full disc drawn behind the body (19 against 20 by default), so only the
        // part reaching past the body shows as a border.
        Node& ring = visual.CreateChild("Ring");
        BoardMesh& ringMesh = AddMesh(ring, pictures->disc, config.dots.ringOrder);
        Node& body = visual.CreateChild("Body");
        BoardMesh& bodyMesh = AddMesh(body, pictures->disc, config.dots.bodyOrder);
        Node& label = visual.CreateChild("Label");
        Node& letter = label.CreateChild("Letter");
        BoardMesh& letterMesh = AddMesh(letter, nullptr, config.dots.labelOrder);
        Node& number = label.CreateChild("Number");
        BoardMesh& numberMesh = AddMesh(number, nullptr, config.dots.labelOrder);
        auto& letters = label.AddComponent<LetterView>(
            LetterView::Deps{letter, number, v->isEnableLetter, v->isEnableNumber});
        letters.letters = config.dots.letters;
        letters.numbers = config.dots.numbers;

        auto& view = node->AddComponent<DefaultColorIndexView>(
            DefaultColorIndexView::Deps{animator, &animator, &letters});
        auto& receiver = node->AddComponent<ColorSpriteIndexToColor>(*colorStore);
        // Sizes go to the body, label and ring below "Visual", so they combine with the animated
        // transform instead of being overwritten by it.
        auto& sizes = node->AddComponent<ScaleSizeCell>(ScaleSizeCell::Deps{
            body, label, ring, v->isHexaPlaying, v->isEnableBorderDot, &v->IndexNeonBorderDot});
        sizes.scaleSquareCellView = {config.dots.scaleSquareCellView, config.dots.scaleSquareCellView, 1};
        sizes.scaleHexaCellView = {config.dots.scaleHexaCellView, config.dots.scaleHexaCellView, 1};
        sizes.scaleSquareLetterView = {config.dots.scaleSquareLetterView, config.dots.scaleSquareLetterView,
                                       1};
        sizes.scaleHexaLetterView = {config.dots.scaleHexaLetterView, config.dots.scaleHexaLetterView, 1};
        sizes.ringSpr = pictures->disc;
        sizes.neonBorderSpr = pictures->neonRing;

        Pictures* pics = pictures.get();
        // One index drives both halves of the dot: the receiver resolves colours and picture, and
        // the letters component picks the texts whose events set the label meshes below.
        view.actionSetColorIndex.Subscribe([&receiver, &letters](int index) {
            receiver.SetIndex(index);
            letters.Show(index);
        });
        receiver.actionSetSprite.Subscribe(
            [&bodyMesh, pics](const std::string& name) { bodyMesh.SetMesh(pics->DotPicture(name)); });
        receiver.actionSetColorSprite.Subscribe([&bodyMesh](Color c) { bodyMesh.SetColor(c); });
        // Letter and number are recoloured together, whichever is showing, so switching between
        // them needs no new colour.
        receiver.actionSetColor.Subscribe([&letterMesh, &numberMesh](Color c) {
            letterMesh.SetColor(LabelColorOn(c));
            numberMesh.SetColor(LabelColorOn(c));
        });
        receiver.actionSetColorBorder.Subscribe([&ringMesh](Color c) { ringMesh.SetColor(c); });
        letters.setSpriteLetterEvent.Subscribe(
            [&letterMesh, pics](const std::string& text) { letterMesh.SetMesh(pics->Label(text)); });
        letters.setSpriteNumberEvent.Subscribe(
            [&numberMesh, pics](const std::string& text) { numberMesh.SetMesh(pics->Label(text)); });
        return node;
    });
    out.colorDotPooler = &dots;

    // Hint marks.
    auto hintOwned = std::make_unique<Node>("HintTicks");
    Node& hintNode = *hintOwned;
    auto& hints = hintNode.AddComponent<HintTickView>(values.isHexaPlaying);
    hints.template_.SetMaker([pictures, config] {
        auto node = std::make_unique<Node>("HintView");
        Node& picture = node->CreateChild("view");
        AddMesh(picture, pictures->tick, config.hint.order, config.hint.color);
        auto& mark = node->AddComponent<HintView>(picture);
        mark.scaleSquare = config.hint.scaleSquare;
        mark.scaleHexa = config.hint.scaleHexa;
        return node;
    });
    out.hintDotPooler = &hints;

    // Completion guide.
    auto guideOwned = std::make_unique<Node>("Guide");
    Node& guideNode = *guideOwned;
    Node& guidePicture = guideNode.CreateChild("Picture");
    auto& guide = guideNode.AddComponent<AutoGuideView>(
        AddMesh(guidePicture, pictures->disc, config.guide.order, config.guide.color));
    guide.scaleSquareCell = config.guide.scaleSquareCell;
    guide.timeAutoCompleteGuide = config.guide.timeAutoCompleteGuide;
    // Set before the node is attached, so the guide does not appear on its own; the finger and
    // cursor nodes below are treated the same way.
    guideNode.SetActive(false);
    out.autoGuideView = &guide;

    // Finger marker.
    auto fingerOwned = std::make_unique<Node>("Finger");
    Node& fingerNode = *fingerOwned;
    Node& fingerPicture = fingerNode.CreateChild("Picture");
    auto& finger = fingerNode.AddComponent<FingerView>(
        FingerView::Deps{*colorStore, AddMesh(fingerPicture, pictures->disc, config.finger.order)});
    finger.fullAlpha = config.finger.fullAlpha;
    finger.blueAlpha = config.finger.blueAlpha;
    finger.scaleSquareCell = config.finger.scaleSquareCell;
    fingerNode.SetActive(false);
    out.fingerView = &finger;

    // Keyboard cursor: a ring just inside the cell.
    auto cursorOwned = std::make_unique<Node>("KeyboardCursor");
    Node& cursorNode = *cursorOwned;
    Node& cursorPicture = cursorNode.CreateChild("Ring");
    MeshData ringMesh;
    // With the default radii the ring ends at 0.47, short of the 0.5 that is half a unit cell. It
    // is used once, so it is not kept in Pictures.
    ShapeMesh::AddRing(ringMesh, {}, config.cursor.innerRadius, config.cursor.outerRadius, 48);
    auto& cursor = cursorNode.AddComponent<BoardCursorView>(
        AddMesh(cursorPicture, Finished(std::move(ringMesh)), config.cursor.order, config.cursor.idleColor));
    cursor.idleColor = config.cursor.idleColor;
    cursor.holdingColor = config.cursor.holdingColor;
    cursorNode.SetActive(false);
    out.cursorView = &cursor;

    // Camera and background.
    Node& cameraNode = camera.GetNode();
    auto camOwned = std::make_unique<Node>("GameViewCamera");
    auto& cam = camOwned->AddComponent<GameViewCamera>(GameViewCamera::Deps{
        camera, values.screenPointTopOfBoardLevel, values.worldPointTopOfBoard, values.sizeUICanvas,
        values.heightViewTopSafeArea, &values.ratioRowColOfLevelBoard, screenAreas});
    cam.paddingHorizontal = config.camera.paddingHorizontal;
    cam.paddingHorizontalIpad = config.camera.paddingHorizontalIpad;
    cam.paddingVertical = config.camera.paddingVertical;
    out.cam = &cam;

    auto backgroundOwned = std::make_unique<Node>("Background");
    Node& backgroundNode = *backgroundOwned;
    BoardMesh& backgroundMesh = AddMesh(backgroundNode, nullptr, 0);
    // Sorting layer is compared before order in layer, so the default of -100 puts the background
    // behind everything in a higher layer, whatever the orders there.
    backgroundMesh.SetSortingLayer(config.backgroundOrder);
    auto& background = backgroundNode.AddComponent<BackgroundImage>(BackgroundImage::Deps{
        stores.backgroundThemeStore, values.currentBackgroundThemeIndex, backgroundMesh, camera});
    // The handler refers to the background component directly, so that node must live as long as
    // the camera component can still raise onChanged.
    cam.onChanged.Subscribe([&background] { background.Rescale(); });
    out.backgroundImage = &background;

    // Attached once configured, so that every component is enabled with its references set.
    parent.AddChild(std::move(themeOwned));
    parent.AddChild(std::move(bgOwned));
    parent.AddChild(std::move(linesOwned));
    parent.AddChild(std::move(miniOwned));
    parent.AddChild(std::move(dotsOwned));
    parent.AddChild(std::move(hintOwned));
    parent.AddChild(std::move(guideOwned));
    parent.AddChild(std::move(fingerOwned));
    parent.AddChild(std::move(cursorOwned));
    // These two go under the camera's node rather than `parent`, so the background moves with the
    // camera.
    cameraNode.AddChild(std::move(camOwned));
    cameraNode.AddChild(std::move(backgroundOwned));
    return out;
}

}  // namespace GameComponents
