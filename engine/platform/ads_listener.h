/*
 * Defines the outcomes of a shown ad and the interface through which a client reports that a
 * placement is ready, started or finished, or that something failed.
 */
#pragma once

#include "engine/base/enum_names.h"

#include <string_view>

namespace engine {

#define AD_SHOW_RESULT_MEMBERS(X) X(Failed) X(Skipped) X(Finished)
TW_ENUM(AdShowResult, int, AD_SHOW_RESULT_MEMBERS)

// What the ads client reports, always from PlatformCallbacks delivery.
class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void onAdsReady(std::string_view placement) = 0;
    // Carries no placement of its own, only the text.
    virtual void onAdsError(std::string_view message) = 0;
    virtual void onAdsStarted(std::string_view placement) = 0;
    virtual void onAdsFinished(std::string_view placement, AdShowResult result) = 0;
};

}  // namespace engine
