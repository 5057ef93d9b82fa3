#pragma once
// TextAsset: a configured text with a name, such as a pack's index text (its name is the pack's
// string id). The text is given directly or read from a file on first use, on the calling thread.

#include <optional>
#include <string>

namespace GameComponents {

class TextAsset {
  public:
    TextAsset() = default;
    static TextAsset FromText(std::string name, std::string text);
    static TextAsset FromFile(std::string name, std::string path);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // The text; a file is read on the first call. Empty when the file cannot be read: the first
    // failure is logged with the path, and the next call tries again.
    const std::string& text();

  private:
    std::string name_;
    std::string path_;
    std::optional<std::string> text_;
    bool failureLogged_ = false;
};

}  // namespace GameComponents
