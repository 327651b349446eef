/*
 * Calls GetInstance only for its side effect; the result is discarded.
 */
#include "stage/progress_starter.h"

#include "stage/sequence_data.h"

namespace tw {

void ProgressStarter::awake() { SequenceData::GetInstance(); }

}  // namespace tw
