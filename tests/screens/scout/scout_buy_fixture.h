#pragma once

#include "tests/screens/scout/scout_fixture.h"

#include "ball/rumblet_manager.h"
#include "core/touch_input.h"
#include "engine/platform/platform_callbacks.h"
#include "engine/platform/store_client.h"
#include "engine/storage/file_store.h"
#include "screens/scout/progress_snapshot.h"
#include "screens/scout/purchaser.h"

#include <string>
#include <vector>

namespace tw::testing {

// Buying in the shop demo's scene: sequences run on the window to their end
// while a finger taps now and then, as a player reading each message would.
class BuyTest : public ScoutTest {
public:
    static constexpr int cTapGap = 75;  // frames: longer than any message is held

    BuyTest() { resetStore(); }
    ~BuyTest() override { resetStore(); }

    static void resetStore() {
        engine::PlatformCallbacks::reset();
        engine::StoreClient::reset();
    }

    // Taps at a spot clear of every button, from `first` frames on; with
    // answers, between them a press where the capsule's first answer button
    // stands, which takes the raise an owned character is offered.
    static std::string taps(int first = 1, int count = 160, bool answers = false) {
        std::string script;
        for (int i = 0; i < count; ++i) {
            const int f = first + i * cTapGap;
            script += "down +" + std::to_string(f) + " 0 -300 -20\nup +" + std::to_string(f + 1) + " 0\n";
            if (!answers) continue;
            const int answer = f + cTapGap / 2;
            script += "down +" + std::to_string(answer) + " 0 0 -450\nup +" + std::to_string(answer + 1) + " 0\n";
        }
        return script;
    }

    // Runs `sequence` on the window with taps along; false when it outlasts `frames`.
    bool runToEnd(engine::Sequence sequence, int frames = 12000, bool answers = false) {
        world->getRumblet()->setFreeze(true);  // as in the shop: taps move no ball
        play(taps(1, 160, answers));
        const engine::SequenceHandle run = window->startSequence(std::move(sequence), "test");
        for (int f = 0; f < frames && !run.isDone(); ++f) engine.step();
        engine::Input::setSource(nullptr);
        return run.isDone();
    }
    // With answers, owned characters take the raise they are offered.
    bool buy(const PurchaseRewardData& entry, bool answers = false) {
        TouchInput* input = world->getRumblet()->getInput();
        return runToEnd(entry.paymentKind == PaymentKind::Purchase ? window->seq_GrantPack(entry, world, home)
                                                                   : window->seq_BuyWithCurrency(entry, world, home, input),
                        12000, answers);
    }

    SequenceData& data() const { return *world->getSequenceData(); }
    ProgressSnapshot snapshot() const { return ProgressSnapshot::take(data()); }
    const PurchaseRewardData& entry(int category, int index) const {
        return *window->getPurchaser()->findShopData(category, index);
    }
    std::vector<std::uint8_t> saveFile() const {
        return engine::FileStore(temp.path()).read("score.dat").valueOr({});
    }

    // What the hub presented, as "capsule opens: Gao (new)" and "TreasureBox opens: Crown".
    static std::vector<std::string> presentations(const engine::LogCapture& log) {
        std::vector<std::string> shown;
        for (const engine::LogEntry& e : log.entries()) {
            if (e.message.starts_with("[HomeStage] ") && e.message.find(" opens: ") != std::string::npos) {
                shown.push_back(e.message.substr(12));
            }
        }
        return shown;
    }
    static std::string box(ItemID item) { return "TreasureBox opens: " + RumbletManager::GetItemName(item); }
    static std::string box(DecorID decor) { return "TreasureBox opens: " + RumbletManager::GetItemName(decor); }
    static std::string capsule(RumbletID chara, bool isNew) {
        return "capsule opens: " + RumbletManager::GetCharaName(chara) + (isNew ? " (new)" : " (owned)");
    }
};

}  // namespace tw::testing
