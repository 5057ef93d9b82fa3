/*
 * Shows reminders as libnotify notifications. Create() starts libnotify and asks the notification
 * server to identify itself, so an instance exists only after a server has answered. The
 * destructor shuts libnotify down again, and Show() builds, sends and releases one notification
 * per call.
 */
#include "platform/notify/libnotify_notifier.h"

#include <libnotify/notify.h>

#include "core/log.h"

namespace Packs {

std::unique_ptr<LibnotifyNotifier> LibnotifyNotifier::Create(const std::string& appName) {
    // Without a session bus there is no one to ask (and libnotify would only fail slowly).
    if (!g_getenv("DBUS_SESSION_BUS_ADDRESS") && !g_getenv("XDG_RUNTIME_DIR")) {
        return nullptr;
    }
    if (!notify_is_initted() && !notify_init(appName.c_str())) {
        return nullptr;
    }
    char* name = nullptr;
    char* vendor = nullptr;
    char* version = nullptr;
    char* protocol = nullptr;
    // Starting libnotify does not prove that a server is running, but this query needs an answer
    // from one. On failure the start is undone here, since no object exists yet whose destructor
    // would do it.
    if (!notify_get_server_info(&name, &vendor, &version, &protocol)) {
        notify_uninit();
        return nullptr;
    }
    Log::Info("Desktop Reminders Through {0}", name ? name : "the notification service");
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(protocol);
    return std::unique_ptr<LibnotifyNotifier>(new LibnotifyNotifier());
}

LibnotifyNotifier::~LibnotifyNotifier() {
    if (notify_is_initted()) notify_uninit();
}

bool LibnotifyNotifier::Show(const std::string& title, const std::string& text) {
    NotifyNotification* note = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    if (!note) return false;
    GError* error = nullptr;
    const bool shown = notify_notification_show(note, &error);
    if (error) {
        Log::Warning("Reminder Not Shown: {0}", error->message);
        g_error_free(error);
    }
    g_object_unref(G_OBJECT(note));
    return shown;
}

}  // namespace Packs
