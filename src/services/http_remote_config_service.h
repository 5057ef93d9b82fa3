#pragma once
// HttpRemoteConfigService: remote configuration fetched as a JSON document over the engine's web
// requests. The document is one JSON object; every member whose value is an integer is a key
// (other members are ignored). A document that is not such an object, or larger than
// kMaxDocumentBytes, counts as a failed fetch.
//
// The last activated document is kept in a file of the data folder (written through a temporary
// file) and is the active copy at the next start, so a start without network keeps the values.
// A reply 429 counts as throttled for throttleSeconds.

#include <map>
#include <optional>
#include <string>

#include "engine/i_http.h"
#include "services/i_remote_config_service.h"
#include "services/i_service_clock.h"

namespace Packs {

class HttpRemoteConfigService : public IRemoteConfigService {
  public:
    static constexpr std::size_t kMaxDocumentBytes = 64 * 1024;

    struct Options {
        std::string url;
        std::string cacheFilePath;  // empty: no copy kept
        double timeoutSeconds = 10;
        double throttleSeconds = 60;
    };

    HttpRemoteConfigService(IHttp& http, const IServiceClock& clock, Options options);

    void SetDefaults(const Defaults& defaults, std::function<void()> done) override;
    void FetchAsync(std::function<void(FetchOutcome)> done) override;
    void ActivateAsync(std::function<void(bool)> done) override;
    std::vector<std::string> Keys() const override;
    std::int64_t GetLongValue(const std::string& key) const override;
    RemoteConfigInfo Info() const override { return info_; }

    // The integer members of a document, or nothing when it is not a JSON object.
    static std::optional<std::map<std::string, std::int64_t>> ParseDocument(const std::string& text);

  private:
    void LoadCache();
    void SaveCache(const std::string& text);

    IHttp& http_;
    const IServiceClock& clock_;
    Options options_;
    Defaults defaults_;
    std::map<std::string, std::int64_t> active_;
    std::optional<std::map<std::string, std::int64_t>> fetched_;
    std::string fetchedText_;
    RemoteConfigInfo info_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Packs
