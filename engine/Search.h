#pragma once

#include "engine/Serialclasses.h"

inline constexpr char SearchFailedText[] = "Failed to find a successfull address...";

/// Sets AddressSearch up afresh and sets Searching. The first step then builds the first probe.
void StartSearch(int slaveID, std::int32_t address, std::int32_t step, TSearchDataType type);

/// Moves the search on by its SearchState and builds the next probe. Gives false, with the old
/// probe left in place, when the search is over. The caller holds RecordLock.
///
/// When a slave has refused all four functions, a new caption for the window is posted to
/// WindowQueue, and the caller sees to it that the queue is performed.
bool SearchStep(TAddressSearch& search);
