#pragma once
// ServiceValues: the persisted values of the services (ads policy, settings switches), bound once
// from the scene data's "values" section like GameValues. The settings screen shows the switches:
//   interstitialsOn    full-screen house promotions after wins and between levels
//   analyticsSending   posting analytics batches to the score service (the local file stays)
//   notificationsOn    desktop reminders and in-app banners

#include <memory>
#include <string>
#include <vector>

#include "config/value_binder.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_float_object.h"
#include "data_manager/saved_data_int_object.h"

namespace GameComponents {

struct ServiceValues {
    Packs::SavedDataBoolObject& interstitialsOn;
    Packs::SavedDataBoolObject& analyticsSending;
    Packs::SavedDataBoolObject& notificationsOn;
    Packs::SavedDataIntObject& deltaTimeShowInterstitial;
    Packs::SavedDataFloatObject& lastTimeShowInterstitial;
    Packs::SavedDataIntObject& allowOpenAppAd;
    Packs::SavedDataBoolObject& flagCanRequestPermission;
    Packs::SavedDataIntObject& deltaTimeShowFullAdsAuto;

    static const ValueTable& Required();
    // The group over its checked rows.
    static ServiceValues From(const ValueRows& rows);
    // Binds every member; nullptr when a name is missing or of another kind (each appended to
    // `missing` as "name (kind)").
    static std::unique_ptr<ServiceValues> Bind(const PersistedValues& values,
                                               std::vector<std::string>& missing);
};

}  // namespace GameComponents
