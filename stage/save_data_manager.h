#pragma once

#include "ball/chara_record.h"
#include "engine/storage/binary_reader.h"
#include "engine/storage/binary_writer.h"
#include "engine/storage/file_store.h"
#include "engine/storage/result.h"
#include "stage/data_hash.h"
#include "stage/save_image.h"
#include "stage/score_data.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tw {

// Owns the one live ScoreData and moves it to and from "score.dat" in the
// data folder, or to and from bytes for the cloud backup. Every image it
// makes carries a checksum (SaveChecksum) that the loader checks after the
// version and the data hash. Writes are atomic
// (the file is always the old image or the new one); a file that fails a
// check is renamed to "score.dat.bad" (never over an earlier one) before a
// fresh record is written. Nothing throws.
class SaveDataManager {
public:
    static constexpr std::int32_t cVersion = SaveImage::cVersion;
    static constexpr int cHashCharaNum = DataHash::cCharaNum;
    static constexpr const char* cFileName = "score.dat";

    // The live record. Callers read and replace its fields directly; holders
    // of its shared arrays must take them again after a load.
    static inline ScoreData mScoreData;

    // Sets the version to 99 and builds the image. With asBytes it returns
    // the image and leaves the file alone; without, it writes the file and
    // returns an empty vector, or the failure (the record keeps its values).
    static engine::Result<std::vector<std::uint8_t>> Save(bool asBytes);

    // From the file: loads it, or on a missing file or a failed check starts
    // a fresh record and writes it; true. From bytes: parses `image` aside
    // and replaces the live record only when every check passes; the file is
    // never touched. Loaded records are clamped into their ranges.
    static bool Load(bool fromBytes, std::span<const std::uint8_t> image = {});

    static std::int32_t CalcDataHash(const ScoreData& record) { return DataHash::of(record); }
    static std::string GetSavePath();

    static void WriteCharaRecord(engine::BinaryWriter& writer, const CharaRecord& record) {
        SaveImage::writeCharaRecord(writer, record);
    }
    static CharaRecord ReadCharaRecord(engine::BinaryReader& reader) { return SaveImage::readCharaRecord(reader); }

    // A fresh record's language is JP on a Japanese device, else EN. Until a
    // probe is set the device counts as not Japanese.
    static void setJapaneseDeviceProbe(std::function<bool()> isJapanese);

    // Test hook: faults for every later file write of the manager.
    static void injectFileFaults(engine::FileStore::Faults faults);

    // Back to the state before first use: a fresh record (version 0, JP),
    // no probe, no faults. The file is not touched.
    static void reset();

private:
    static engine::FileStore fileStore();
    // The image's read and then its checksum.
    static ImageCheck verify(std::span<const std::uint8_t> image, ScoreData& into);
    static void adopt(ScoreData&& loaded);
    static void logRejection(ImageCheck check);
    static void startFresh(engine::FileStore& store, bool keepRejectedFile);
};

}  // namespace tw
