#pragma once

/// The command states of the main window. The form itself starts out as bsClosed leaves it.
enum TButtonSet {
    bsOpened,
    bsClosed,
    bsPolling,
    bsSending,
    bsStopped,
    bsSearching,
    bsSearchStopped,
};

/// Enables the commands that make sense in that state and disables the others.
void ApplyButtonSet(TButtonSet set);
