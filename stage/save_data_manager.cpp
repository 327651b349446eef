/*
 * Turns the live record into a checksummed image for the file or the caller, and turns images back
 * into the live record. Loading parses into a scratch record, verifies it, then clamps it and
 * moves it over the live one, so a rejected image never reaches mScoreData. On the file path a
 * missing or rejected save ends in startFresh, which itself goes through Save. The record, the
 * language probe and the injected faults are static state shared by all calls.
 */
#include "stage/save_data_manager.h"

#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "stage/save_checksum.h"

#include <utility>

namespace tw {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::function<bool()> gIsJapaneseDevice;
engine::FileStore::Faults gFileFaults;

}  // namespace

// A new store per call picks up the current data folder and the faults set last.
engine::FileStore SaveDataManager::fileStore() {
    engine::FileStore store(engine::DataFolder::current());
    store.injectFaults(gFileFaults);
    return store;
}

std::string SaveDataManager::GetSavePath() { return (engine::DataFolder::current() / cFileName).string(); }

engine::Result<Bytes> SaveDataManager::Save(bool asBytes) {
    // The image gets cVersion regardless; this keeps the live record's own field equal to it.
    mScoreData.mVersion = cVersion;
    Bytes image = SaveImage::write(mScoreData);
    // Has to follow the complete image, since the CRC also covers the data hash at its end.
    SaveChecksum::stamp(image);
    if (asBytes) return engine::Result<Bytes>::success(std::move(image));
    engine::Status written = fileStore().write(cFileName, image);
    if (!written) return engine::Result<Bytes>::failure(written.error());
    return engine::Result<Bytes>::success({});
}

// Silent on Passed, so Load can call it before it tests the result.
void SaveDataManager::logRejection(ImageCheck check) {
    switch (check) {
    case ImageCheck::Passed: return;
    case ImageCheck::Malformed: engine::Log::info("[SaveDataManager] Data is short or malformed."); return;
    case ImageCheck::BadVersion:
        engine::Log::info("[SaveDataManager] Version is invalid. ScoreData is initialized.");
        return;
    case ImageCheck::BadHash:
        engine::Log::info("[SaveDataManager] Data Hash is invalid. ScoreData is initialized.");
        return;
    case ImageCheck::BadChecksum:
        engine::Log::info("[SaveDataManager] Checksum is invalid. ScoreData is initialized.");
        return;
    }
}

ImageCheck SaveDataManager::verify(std::span<const std::uint8_t> image, ScoreData& into) {
    std::size_t length = 0;
    const ImageCheck read = SaveImage::read(image, into, &length);
    if (read != ImageCheck::Passed) return read;
    // Cut at the end of the hash, because the checksum slot is found by counting back eight bytes
    // from the span's end; trailing bytes would shift it.
    return SaveChecksum::matches(image.first(length)) ? ImageCheck::Passed : ImageCheck::BadChecksum;
}

void SaveDataManager::adopt(ScoreData&& loaded) {
    // The hash was checked against the stored values, so clamping waits until now; done earlier,
    // it could change a hashed field and fail the check.
    const int clamped = loaded.clampLoadedValues();
    if (clamped > 0) {
        engine::Log::warning("[SaveDataManager] " + std::to_string(clamped) +
                             " loaded values were out of range and have been clamped.");
    }
    mScoreData = std::move(loaded);
}

// Never writes over a rejected file: if it cannot be moved aside, the fresh
// record stays in memory only.
void SaveDataManager::startFresh(engine::FileStore& store, bool keepRejectedFile) {
    if (keepRejectedFile) {
        engine::Result<std::string> aside = store.moveAside(cFileName, ".bad");
        if (!aside) {
            mScoreData = ScoreData();
            engine::Log::warning("[SaveDataManager] The rejected save could not be moved aside; "
                                 "the fresh record is not written yet.");
            return;
        }
        engine::Log::info("[SaveDataManager] The rejected save is kept as " + aside.value() + ".");
    }
    mScoreData = ScoreData();
    // Calling an empty std::function throws, so the probe is tested first.
    const bool japanese = gIsJapaneseDevice && gIsJapaneseDevice();
    mScoreData.mLanguage = japanese ? GameLanguage::JP : GameLanguage::EN;
    engine::Result<Bytes> saved = Save(false);
    // A failed write is only logged; the fresh record stays live and a later Save can try again.
    if (!saved) engine::Log::warning("[SaveDataManager] The fresh record could not be written: " + saved.error());
}

bool SaveDataManager::Load(bool fromBytes, std::span<const std::uint8_t> image) {
    ScoreData scratch;
    if (fromBytes) {
        const ImageCheck check = SaveDataManager::verify(image, scratch);
        logRejection(check);
        if (check != ImageCheck::Passed) return false;
        adopt(std::move(scratch));
        return true;
    }

    engine::FileStore store = fileStore();
    if (!store.exists(cFileName)) {
        startFresh(store, false);
        return true;
    }
    engine::Result<Bytes> bytes = store.read(cFileName);
    // A file that exists but cannot be read counts as Malformed, so it too is moved aside rather
    // than overwritten.
    const ImageCheck check = bytes ? SaveDataManager::verify(bytes.value(), scratch) : ImageCheck::Malformed;
    if (check == ImageCheck::Passed) {
        adopt(std::move(scratch));
        return true;
    }
    logRejection(check);
    startFresh(store, true);
    return true;
}

void SaveDataManager::setJapaneseDeviceProbe(std::function<bool()> isJapanese) {
    gIsJapaneseDevice = std::move(isJapanese);
}

void SaveDataManager::injectFileFaults(engine::FileStore::Faults faults) { gFileFaults = faults; }

void SaveDataManager::reset() {
    mScoreData = ScoreData();
    gIsJapaneseDevice = nullptr;
    gFileFaults = {};
}

}  // namespace tw
