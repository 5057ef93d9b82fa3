#pragma once
// OperatorFile: a JSON document the operator edits while the service runs. It is read again when its
// modification time or size changes; a copy that does not parse is refused (logged once) and the last
// good copy stays in use.

#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace GameComponents {

class OperatorFile {
  public:
    explicit OperatorFile(std::string path) : path_(std::move(path)) {}
    // The current document, or nullptr when there has never been a good copy.
    std::shared_ptr<const nlohmann::ordered_json> Get();
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::mutex mutex_;
    int64_t mtime_ = -1;
    int64_t size_ = -1;
    std::shared_ptr<const nlohmann::ordered_json> current_;
};

}  // namespace GameComponents
