#pragma once
// AsyncOperation: progress of an asynchronous scene load. Await it in a task with
//   while (!op->isDone) co_await NextFrame();
// (not with Until and a lambda that captures the shared pointer by value: g++ 12 destroys such a
// lambda temporary of a co_await twice, which drops one reference too many).

namespace Packs {

struct AsyncOperation {
    float progress = 0;   // 0 … 1
    bool isDone = false;  // the new scene is loaded and active
    int sceneIndex = -1;
};

}  // namespace Packs
