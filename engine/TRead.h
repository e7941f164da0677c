#pragma once

#include "platform/TThread.h"

/// The receive worker. It treats each chunk that one read returns as one frame, judges it by the
/// poll request or the search probe, and reports the verdict. StopRead ends it.
class TRead final : public TThread {
public:
    explicit TRead(bool createSuspended);

private:
    void Execute() override;
};
