/*
 * Writes the request's text to the device clipboard and, before Share returns, reports Shared with
 * "clipboard" as the app.
 */
#include "services/clipboard_share_service.h"

namespace Packs {

void ClipboardShareService::Share(const ShareRequest& request,
                                  std::function<void(ShareResult, const std::string& app)> done) {
    std::string text = request.text;
    if (!request.imagePath.empty()) text += "\n" + request.imagePath;
    device_.SetClipboardText(text);
    if (done) done(ShareResult::Shared, "clipboard");
}

}  // namespace Packs
