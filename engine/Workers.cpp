#include "engine/Workers.h"

#include "engine/WindowQueue.h"

void StartWorkers()
{
    StopRead = false;
    StopWrite = false;
    BytesRead = 0;
    BytesReported = 0;
    ReadThread = std::make_unique<TRead>(false);
    WriteThread = std::make_unique<TWrite>(true);
}

bool StopWorkers()
{
    for (TFlag* flag : {&StopRead, &StopWrite})
        *flag = true;
    for (TFlag* flag : {&Polling, &SendContinuously, &Searching, &SearchSendNext})
        *flag = false;

    WindowQueue.AnswerDuring([] {
        ReadThread->WaitFor();
        WriteThread->WaitFor();
    });
    WindowQueue.Perform();

    const bool dropped = SendOnce || WritePending || WriteThread->CutShort();
    SendOnce = false;
    WritePending = false;
    ReadThread.reset();
    WriteThread.reset();
    return dropped;
}
