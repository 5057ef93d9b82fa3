#pragma once
// RemoteConfig: integer settings tuned from the remote configuration. Each entry names the remote
// key (one for iOS, one for every other platform) and the persisted integer it feeds. Init()
// registers the current values as defaults, fetches, activates and writes back every value that
// differs (the persisted value's change events fire). Values persist, so a start without network
// keeps the last applied ones.

#include <string>
#include <utility>
#include <vector>

#include "data_manager/saved_data_int_object.h"
#include "engine/i_device.h"
#include "services/i_remote_config_service.h"

namespace Packs {

struct ConfigData {
    ConfigData(std::string keyAndroid_, std::string keyIOS_, SavedDataIntObject& savedObject)
        : keyAndroid(std::move(keyAndroid_)), keyIOS(std::move(keyIOS_)), savedObject_(&savedObject) {}

    std::string keyAndroid;
    std::string keyIOS;

    const std::string& key(RuntimePlatform platform) const {
        return platform == RuntimePlatform::IPhone ? keyIOS : keyAndroid;
    }
    // The value the remote key sets.
    SavedDataIntObject& savedObject() const { return *savedObject_; }

  private:
    // Set by the constructor; never null.
    SavedDataIntObject* savedObject_;
};

class RemoteConfig {
  public:
    RemoteConfig(IRemoteConfigService& service, RuntimePlatform platform)
        : service_(service), platform_(platform) {}

    std::vector<ConfigData> listConfigData;

    // The entries that take part: a key for this platform and a value object, in list order.
    std::vector<const ConfigData*> ListConfigDataCorrect() const;
    void Init();

  private:
    void OnFetched(FetchOutcome outcome);
    void Apply();

    IRemoteConfigService& service_;
    RuntimePlatform platform_;
};

}  // namespace Packs
