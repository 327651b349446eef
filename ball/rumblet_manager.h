#pragma once

#include "ball/chara_record.h"
#include "ball/rumblet_id.h"

#include <map>

namespace tw {

// The master record of every character, class-wide and never changed after
// loading: callers copy a record before they change it.
class RumbletManager {
public:
    static constexpr int cRumbletMax = static_cast<int>(RumbletID::Max);

    // Fills the master table; called once per run before any GetData.
    static void LoadCharaData();
    // The master record of `id`. An id the table lacks is logged and gives
    // a default record (id Invalid).
    static const CharaRecord& GetData(RumbletID id);

    // Empties the table, as at program start.
    static void reset();

private:
    static std::map<RumbletID, CharaRecord> charaData;
};

}  // namespace tw
