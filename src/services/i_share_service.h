#pragma once
// IShareService: the system's share sheet: a subject, a text and an optional image file; the
// completion says whether it was shared and to which app, on the main thread.

#include <functional>
#include <string>

namespace Packs {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };
inline const char* ToString(ShareResult result) {
    switch (result) {
        case ShareResult::Shared:
            return "Shared";
        case ShareResult::NotShared:
            return "NotShared";
        case ShareResult::Unknown:
            break;
    }
    return "Unknown";
}

struct ShareRequest {
    std::string subject;
    std::string text;
    std::string imagePath;  // empty: text only
};

class IShareService {
  public:
    virtual ~IShareService() = default;
    virtual void Share(const ShareRequest& request,
                       std::function<void(ShareResult, const std::string& app)> done) = 0;
};

}  // namespace Packs
