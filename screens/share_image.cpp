/*
 * Keeps a single picture file for sharing. A caller removes the old file, asks for a capture,
 * gives it time to be written and then calls share, which looks for the file again before handing
 * it on. The file is the only state these steps have in common.
 */
#include "screens/share_image.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/platform/share.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/component.h"
#include "engine/storage/build_settings.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_store.h"
#include "screens/format_utility.h"

namespace tw {

// The full path is for Share; the other methods use cFileName, so the two must name the same file.
std::string ShareImage::path() {
    return FormatUtility::format("{0}/share_image.png", engine::DataFolder::current().string());
}

bool ShareImage::remove(std::string_view who) {
    const engine::Status removed = engine::FileStore().remove(cFileName);
    if (!removed.ok()) engine::Log::warning("[" + std::string(who) + "] old share image stays: " + removed.error());
    return removed.ok();
}

bool ShareImage::exists() { return engine::FileStore().exists(cFileName); }

void ShareImage::capture(const engine::Component& host) {
    // Without a capture module no file is written, so after a successful remove, share sends the
    // text alone.
    if (engine::ScreenCapture* capturer = host.findModule<engine::ScreenCapture>()) {
        capturer->capture(host.engine().scenes(), std::string(cFileName));
    } else {
        engine::Log::warning("[" + host.className() + "] no screen capture in this engine");
    }
}

void ShareImage::share(std::string_view who, const std::string& text, bool fresh) {
    const std::string& url = engine::BuildSettings::current().webPageUrl;
    if (fresh && exists()) {
        engine::Log::info("[" + std::string(who) + "] shares the picture: " + text);
        engine::Share::share(text, url, path());
        return;
    }
    engine::Log::info("[" + std::string(who) + "] share image was not written in time");
    engine::Share::share(text, url);
}

}  // namespace tw
