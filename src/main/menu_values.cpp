/*
 * Resolves the persisted menu settings, three switches and a page number, into one object.
 * Required names them with their kinds, and Bind fails as a whole when a lookup does.
 */
#include "main/menu_values.h"

namespace GameComponents {

const std::vector<std::pair<std::string, std::string>>& MenuValues::Required() {
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"soundOn", "bool"}, {"musicOn", "bool"}, {"vibrateOn", "bool"}, {"idPagerActive", "int"}};
    return names;
}

std::unique_ptr<MenuValues> MenuValues::Bind(const PersistedValues& values,
                                             std::vector<std::string>& missing) {
    const std::size_t before = missing.size();
    // Generic over the pointer type, so it serves both the bool and the int lookups; the kind text
    // is only for the report.
    auto need = [&](auto* object, const char* name, const char* kind) {
        if (!object) missing.push_back(std::string(name) + " (" + kind + ")");
        return object;
    };
    auto* sound = need(values.Find<Packs::SavedDataBoolObject>("soundOn"), "soundOn", "bool");
    auto* music = need(values.Find<Packs::SavedDataBoolObject>("musicOn"), "musicOn", "bool");
    auto* vibrate = need(values.Find<Packs::SavedDataBoolObject>("vibrateOn"), "vibrateOn", "bool");
    auto* page = need(values.Find<Packs::SavedDataIntObject>("idPagerActive"), "idPagerActive", "int");
    // Compares sizes, since entries added by earlier binds must not fail this one.
    if (missing.size() != before) return nullptr;
    return std::unique_ptr<MenuValues>(new MenuValues{*sound, *music, *vibrate, *page});
}

}  // namespace GameComponents
