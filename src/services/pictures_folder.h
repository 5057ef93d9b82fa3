#pragma once
// PicturesFolder: where the user keeps pictures on this desktop: XDG_PICTURES_DIR from the
// environment, else from "$XDG_CONFIG_HOME/user-dirs.dirs" (or ~/.config/user-dirs.dirs), else
// "$HOME/Pictures"; empty when there is no home folder. Only absolute folders are taken; "$HOME"
// at the start of a value is expanded.
//
//   std::string folder = PicturesFolder::Find(PicturesFolder::Environment());

#include <functional>
#include <string>

namespace Packs {

class PicturesFolder {
  public:
    using Lookup = std::function<std::string(const std::string& name)>;
    // The process environment (empty for an unset name).
    static Lookup Environment();
    static std::string Find(const Lookup& env);
    // The value of XDG_PICTURES_DIR in the text of a user-dirs.dirs file, expanded; empty if none.
    static std::string FromUserDirs(const std::string& text, const std::string& home);
    // A new file name in `folder` that does not exist yet: "<prefix>-<stamp>.png", then with
    // "-2", "-3" ... appended.
    static std::string NewFileName(const std::string& folder, const std::string& prefix,
                                   const std::string& stamp);
};

}  // namespace Packs
