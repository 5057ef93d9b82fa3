/*
 * Serves a JSON document from disk through shared pointers to immutable copies, so a caller keeps
 * reading the copy it holds while a later Get swaps in a new one.
 */
#include "operator_file.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "core/log.h"

namespace GameComponents {

std::shared_ptr<const nlohmann::ordered_json> OperatorFile::Get() {
    struct stat st {};
    std::lock_guard lock(mutex_);
    if (::stat(path_.c_str(), &st) != 0) return current_;
    const int64_t mtime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (mtime == mtime_ && st.st_size == size_) return current_;
    // Recorded before parsing, so a copy that fails to parse is neither read nor logged again
    // until its time or size changes.
    mtime_ = mtime;
    size_ = st.st_size;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) {
        Packs::Log::Warning("pipework-scores: {0} is not valid JSON; keeping the last good copy", path_);
        return current_;
    }
    current_ = std::make_shared<const nlohmann::ordered_json>(std::move(parsed));
    return current_;
}

}  // namespace GameComponents
