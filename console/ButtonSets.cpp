#include "console/ButtonSets.h"

#include "console/Varnock.h"

void ApplyButtonSet(TButtonSet set)
{
    enum TState { E, D, _ }; // enabled, disabled, left as it is
    const TfrmVN& form = *frmVN;
    const struct {
        TState States[bsSearchStopped + 1];
        std::vector<QWidget*> Controls;
    } table[] = {
        // Opened, Closed, Polling, Sending, Stopped, Searching, Search stopped
        {{D, E, _, _, _, _, _}, {form.tbOpenPort}},
        {{E, D, _, _, _, _, _}, {form.tbClosePort}},
        {{E, D, D, D, E, D, E}, {form.btnMdPoll, form.tbStartPoll}},
        {{D, D, E, E, D, D, D}, {form.btnMdStop, form.tbStopPoll}},
        {{E, D, D, D, E, D, E}, {form.btnSend, form.btnSndCnt}},
        {{_, D, E, E, D, E, D}, {form.btnStpCntSnd}},
        {{E, D, D, D, E, D, E}, {form.btnStartFA, form.tbFA}},
        {{D, D, D, D, D, E, D}, {form.btnStopFA, form.tbStopFA}},
    };

    // Enabling comes first, so that the focus can pass from a start button to its stop button.
    for (const TState state : {E, D}) {
        for (const auto& row : table) {
            if (row.States[set] != state)
                continue;
            for (QWidget* control : row.Controls)
                control->setEnabled(state == E);
        }
    }
}
