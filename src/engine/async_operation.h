#pragma once
// AsyncOperation: progress of an asynchronous scene load. Await it in a task with
//   co_await Until([op] { return op->isDone; });

namespace Packs {

struct AsyncOperation {
    float progress = 0;   // 0 … 1
    bool isDone = false;  // the new scene is loaded and active
    int sceneIndex = -1;
};

}  // namespace Packs
