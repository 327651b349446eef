#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "core/sound_effect.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/quoted_text.h"
#include "engine/base/utf16.h"
#include "engine/sequence/wait.h"
#include "screens/ui_element.h"

#include <string>
#include <utility>

namespace tw {
namespace {

constexpr float cRevealStep = 0.03f;  // seconds of scaled time a character
constexpr float cAloneHeight = 130.0f;
constexpr float cAskingHeight = 200.0f;  // leaves room for the answer buttons

}  // namespace

// The label shows raw prefixes, markup and all: a colour tag types itself out.
engine::Sequence HomeStage::seq_ShowHomeMessage(std::string text, int layout) {
    if (UIElement* panel = mHomeMessage.get()) {
        panel->setHeight(layout == 2 ? cAloneHeight : cAskingHeight);
        panel->setVisible(true);
    }
    engine::Log::info("[HomeStage] message " + engine::quoted(text));
    const std::size_t length = engine::utf16Length(text);
    for (std::size_t count = 1; count < length; ++count) {
        if (UIElement* panel = mHomeMessage.get()) panel->setText(engine::utf16Prefix(text, count));
        if (World* world = mWorld.get()) world->playSE(SoundEffect::Talk);
        if (isTapped()) break;
        co_await engine::wait::seconds(cRevealStep);
    }
    if (UIElement* panel = mHomeMessage.get()) panel->setText(text);
}

void HomeStage::showHomeMessage(std::string text, int layout) {
    (void)startSequence(seq_ShowHomeMessage(std::move(text), layout), "seq_ShowHomeMessage");
}

}  // namespace tw
