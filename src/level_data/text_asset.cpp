/*
 * Holds a named text that is either given at once or read from its path on demand and then kept.
 */
#include "level_data/text_asset.h"

#include "core/log.h"
#include "level_data/text_file.h"

namespace GameComponents {

TextAsset TextAsset::FromText(std::string name, std::string text) {
    TextAsset asset;
    asset.name_ = std::move(name);
    asset.text_ = std::move(text);
    return asset;
}

TextAsset TextAsset::FromFile(std::string name, std::string path) {
    TextAsset asset;
    asset.name_ = std::move(name);
    asset.path_ = std::move(path);
    return asset;
}

const std::string& TextAsset::text() {
    static const std::string kEmpty;
    // An optional tells a file that was read and found empty from one not read yet, so an empty
    // file is not read again.
    if (text_) return *text_;
    if (path_.empty()) return kEmpty;
    TextFileResult file = ReadTextFile(path_);
    if (!file.ok) {
        if (!failureLogged_) Packs::Log::Error("Cannot read text {0}: {1}", path_, file.error);
        failureLogged_ = true;
        return kEmpty;
    }
    text_ = std::move(file.text);
    return *text_;
}

}  // namespace GameComponents
