/*
 * Writes the settings and bookmarks, and on quit also frees the view and bookmarks before posting
 * the quit message. Both paths depend on SettingsLoaded; SaveAndQuit clears it, so any later
 * StoreSettings call writes nothing.
 */
#include "store/shut_down.h"

#include "platform/ports.h"
#include "settings/app_settings.h"
#include "settings/bookmarks.h"
#include "settings/settings_persistence.h"
#include "view/article_view.h"

void StoreSettings() {
    if (!AppSettings.SettingsLoaded) return;
    const uint32_t topLine = AppSettings.View ? uint32_t(AppSettings.View->TopLine) : 0;
    WriteSettings(AppSettings.View ? &topLine : nullptr);
    SaveBookmarks();
}

void SaveAndQuit() {
    if (Ports.Shell) Ports.Shell->DeleteGlyphBitmaps();
    StoreSettings();
    if (AppSettings.View) {
        DestroyArticleView(AppSettings.View, kReleaseView);
        AppSettings.View = nullptr;
    }
    FreeBookmarks();
    AppSettings.SettingsLoaded = false;
    if (Ports.Shell) Ports.Shell->PostQuit(0);
}
