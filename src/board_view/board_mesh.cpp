#include "board_view/board_mesh.h"

namespace GameComponents {

MeshData& BoardMesh::EditMesh() {
    if (!own_ || own_ != mesh_) {
        own_ = mesh_ ? std::make_shared<MeshData>(*mesh_) : std::make_shared<MeshData>();
        mesh_ = own_;
    }
    ++version_;
    return *own_;
}

}  // namespace GameComponents
