#pragma once
// BoardSceneFixture: the board views built by BoardViewFactory in a scene driven by hand, over a
// storage in memory and the shipped theme catalogue.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../level_data/level_builder.h"
#include "board_view/board_view_factory.h"
#include "data_manager/memory_data_storage.h"
#include "engine/camera.h"
#include "engine/scene.h"

namespace TestBoardView {

struct BoardSceneFixture : ::testing::Test {
    Packs::MemoryDataStorage storage;
    GameComponents::BoardViewConfig config;
    GameComponents::ThemeCatalogue catalogue;
    std::unique_ptr<GameComponents::BoardViewValues> values;
    std::unique_ptr<GameComponents::BoardViewStores> stores;
    GameComponents::BoardCellList cellList;
    Packs::Scene scene{nullptr, "board"};
    Packs::Camera* camera = nullptr;
    Packs::Node* board = nullptr;
    GameComponents::BoardViews views;

    void SetUp() override {
        const std::string root = PIPEWORK_SOURCE_DIR;
        ASSERT_TRUE(catalogue.LoadFile(root + "/assets/config/themes.json"));
        ASSERT_TRUE(config.LoadFile(root + "/assets/config/board_view.json"));
        values = std::make_unique<GameComponents::BoardViewValues>(&storage, config);
        stores = std::make_unique<GameComponents::BoardViewStores>(catalogue, *values);
        Packs::Node& cameraNode = scene.Root().CreateChild("Camera");
        cameraNode.SetLocalPosition({0, 0, -10});
        camera = &cameraNode.AddComponent<Packs::Camera>();
        camera->SetPixelSizeOverride({540, 960});
        board = &scene.Root().CreateChild("Board");
        views = GameComponents::BoardViewFactory::Build(*board, *camera, config, *stores, *values, cellList);
    }

    void Frame(float dt) { scene.Update(dt); }

    // A level of rows x cols with every cell of the kind, normalised.
    static GameComponents::LevelData Level(int rows, int cols, GameComponents::CellTypeMap kind) {
        return TestLevels::Grid(rows, cols, static_cast<int>(kind));
    }
};

}  // namespace TestBoardView
