/*
 * Names the menu's three switches and its pager id, and builds the group from their rows.
 */
#include "config/menu_values.h"

namespace GameComponents {

const ValueTable& MenuValues::Required() {
    static const ValueTable rows = {
        {"soundOn", "bool"},
        {"musicOn", "bool"},
        {"vibrateOn", "bool"},
        {"idPagerActive", "int"},
    };
    return rows;
}

MenuValues MenuValues::From(const ValueRows& rows) {
    // Member order matters: the three switches share one type, and only idPagerActive would fail
    // to compile if misplaced.
    return MenuValues{rows.Bool("soundOn"), rows.Bool("musicOn"), rows.Bool("vibrateOn"),
                      rows.Int("idPagerActive")};
}

std::unique_ptr<MenuValues> MenuValues::Bind(const PersistedValues& values,
                                             std::vector<std::string>& missing) {
    return BindValueGroup<MenuValues>(values, missing);
}

}  // namespace GameComponents
