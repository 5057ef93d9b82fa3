#pragma once
// ITextAssetLoader: loads a referenced text asset without blocking the main thread.

#include <functional>
#include <string>

namespace GameComponents {

struct TextLoadResult {
    bool ok = false;
    std::string text;   // the whole text when ok
    std::string error;  // why it could not be loaded otherwise
};

class ITextAssetLoader {
  public:
    using Done = std::function<void(TextLoadResult)>;
    virtual ~ITextAssetLoader() = default;
    // Starts loading the text at `path`; `done` runs later on the main thread, exactly once, also when
    // the text cannot be loaded.
    virtual void LoadAsync(const std::string& path, Done done) = 0;
};

}  // namespace GameComponents
