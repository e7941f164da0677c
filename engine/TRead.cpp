#include "engine/TRead.h"

#include "engine/Codec.h"
#include "engine/HexText.h"
#include "engine/Port.h"
#include "engine/Requests.h"
#include "engine/Search.h"
#include "engine/WindowQueue.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr auto RestBetweenReads = 100ms;

/// Null for the exception codes that have no text.
const char* ResultText(int result)
{
    switch (result) {
    case rcValid: return "Valid Response is received";
    case rcIllegalFunction: return "Exception : Illegal Function!";
    case rcIllegalAddress: return "Exception : Illegal Data Address!";
    case 3: return "Exception : Illegal Data Value!";
    case 4: return "Exception : Slave Device Failure!";
    case 5: return "Exception : Acknowledge!";
    case 6: return "Exception : Slave Device Busy!";
    case 8: return "Exception : Memory Parity Error!";
    case 10: return "Exception : Gateway Path Unavailable!";
    case 11: return "Exception : Gateway Target Device Failed to Respond!";
    case rcCRCError: return "Error : CRC error in received frame!";
    case rcUnexpectedSlaveID: return "Discarded frame : Includes unexpected slave ID!";
    case rcInvalidFunction: return "Discarded frame : Includes invalid function code!";
    case rcUnexpectedByteCount: return "Discarded frame : Includes unexpected byte count!";
    case rcValueFieldTooLong:
        return "Discarded frame : Includes value field that is longer than expected!";
    default: return nullptr;
    }
}

/// Without a text, the line keeps the one it has and only changes colour.
void ShowStatus(TColor color, const char* text)
{
    WindowQueue.Post(&TWindow::SetStatusColor, slRead, color);
    if (text)
        WindowQueue.Post(&TWindow::SetStatusText, slRead, WithTime(text));
}

void EndSearch()
{
    WindowQueue.Post(&TWindow::SearchEnded);
    Searching = false;
    SearchSendNext = false;
}

// The Handle functions return the colour of the chunk's monitor line.

TColor HandlePollReply(TByteSpan reply)
{
    const int result = ValidateResponse(ModbusRequest->PollFrame, reply);
    if (result != rcValid && !IsException(result)) {
        ShowStatus(clSilver, ResultText(result));
        return clSilver;
    }

    WindowQueue.Post(&TWindow::EnableReplyTimer, false);
    if (IsException(result)) {
        ShowStatus(clRed, ResultText(result));
        return clRed;
    }

    if (PollAsked) {
        std::ranges::copy(ResponseData(reply), ValueBuffer->begin());
        ValueSource = vsSlave;
    }
    ShowStatus(clTeal, ResultText(result));
    WindowQueue.Post(&TWindow::RedrawValues);
    return clBlack;
}

TColor HandleProbeReply(TAddressSearch& search, TByteSpan reply)
{
    WindowQueue.Post(&TWindow::EnableSearchTimer, false);
    const int result = ValidateResponse(search.ProbeRequest.PollFrame, reply);
    if (result == rcValid) {
        search.SearchState = ssFound;
        ShowStatus(clTeal, ResultText(result));
        EndSearch();
        return clBlack;
    }

    ShowStatus(clRed, IsException(result) ? ResultText(result) : nullptr);
    if (result == rcIllegalFunction)
        search.SearchState = ssIllegalFunction;
    else if (result == rcIllegalAddress)
        search.SearchState = ssIllegalAddress;

    if (SearchStep(search)) {
        SearchSendNext = true;
    } else {
        WindowQueue.Post(&TWindow::SetStatusText, slRead, SearchFailedText);
        EndSearch();
    }
    return clRed;
}

TColor HandleChunk(TByteSpan chunk)
{
    const std::scoped_lock lock(RecordLock);
    if (Polling)
        return HandlePollReply(chunk);
    // A chunk cannot be the answer to a probe that is yet to be built or sent.
    if (Searching && AddressSearch->SearchState != ssStart && !SearchSendNext)
        return HandleProbeReply(*AddressSearch, chunk);
    ShowStatus(clBlack, "A frame is received");
    return clBlack;
}

void Report(TByteSpan chunk)
{
    const TMonitorLock lock;
    const TColor color = HandleChunk(chunk);
    NoteReply(chunk);
    if (MonitorEnabled)
        WindowQueue.Post(&TWindow::AddMonitorLine, FrameToHexText(chunk), color);
}

} // namespace

TRead::TRead(bool createSuspended) : TThread(createSuspended, StopRead)
{
    Start();
}

void TRead::Execute()
{
    while (NextPass()) {
        if (const std::size_t length = ReadPort(*SerialPort)) {
            Report(TByteSpan(SerialPort->ReceiveBuffer).first(length));
            WindowQueue.Flush();
            // A full chunk has ended without the silence that must come before the next frame.
            if (length == MaxChunkLength)
                Sleep(4 * CharacterTime(SerialPort->CommState));
            BytesReported = BytesRead.load();
            WriteWakeup.Ring();
        }
        Sleep(RestBetweenReads);
    }
}
